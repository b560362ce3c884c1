#include "reports/TfCad_LayoutDinamico.h"

#include "core/TExceptions.h"
#include "core/TRelatorioDinamicoModelo.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSet.h"
#include "lookup/catalogue/TPN_ConsultaComum.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "reports/TCad_LayoutDinamico.h"
#include "reports/TCaixasConsulta.h"
#include "reports/TOtr_LayoutDinamicoPath.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QScopeGuard>
#include <QShowEvent>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_LayoutDinamico> fCad_LayoutDinamico;

namespace {

// The column of the current layout, read afresh: the designer may have moved it meanwhile.
Variant ColunaDoLayout(int pLayout, const QString &pColuna)
{
    return TBaseDadosPadrao::BD()->GetLookup(
        Variant(pLayout), u"ID"_s, u"SYS_RELATORIO_ITEM"_s, pColuna, QString(), nullptr, false);
}

} // namespace

TfCad_LayoutDinamico::TfCad_LayoutDinamico(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"fCad_LayoutDinamico"_s);
    SetCaption(u"Cadastro de Layout Dinâmico"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
    resize(900, 560);
    FCnsLayoutDinamico = TBasePesquisa::Create<TCns_LayoutDinamico>(this);
    FCaixas = new TCaixasConsulta(this);
    Montagem();
    LigarAcoes();
}

TfCad_LayoutDinamico::~TfCad_LayoutDinamico() = default;

void TfCad_LayoutDinamico::Montagem()
{
    Montar(this,
        Coluna {
            Grade {
                { u"Código"_s, Kit(Ed_Codigo, u"Ed_Codigo"_s), u"Cliente"_s,
                    Linha { Kit(BtnEd_Cliente, u"BtnEd_Cliente"_s),
                        Kit(Lbl_LkpCliente, u"Lbl_LkpCliente"_s).Fator(1) } },
                { u"Descrição"_s, Kit(Ed_Descricao, u"Ed_Descricao"_s).Com(MaiusculasAoDigitar), u"Modelo"_s,
                    Kit(CmbBox_Modelo, u"CmbBox_Modelo"_s) },
            },
            Linha {
                Kit(Btn_Pesquisar, u"Btn_Pesquisar"_s).Texto(u"Pesquisar"_s),
                Kit(Btn_LimparPesquisa, u"Btn_LimparPesquisa"_s).Texto(u"Limpar Pesquisa [F4]"_s),
                Estica(),
                Kit(Btn_Novo, u"Btn_Novo"_s).Texto(u"Novo [F2]"_s),
                Kit(Btn_Editar, u"Btn_Editar"_s).Texto(u"Editar [F3]"_s),
            },
            Kit(Grd_Layouts, u"Grd_Layouts"_s)
                .Com([](TPNGrid &pGrade) {
                    pGrade.setEditTriggers(QAbstractItemView::NoEditTriggers);
                    pGrade.setSelectionBehavior(QAbstractItemView::SelectRows);
                })
                .Fator(1),
        });
    // Typed over or emptied, the box's text is the folder name searched for.
    CmbBox_Modelo->setEditable(true);
    CmbBox_Modelo->setInsertPolicy(QComboBox::NoInsert);
    const QList<TPNGridColuna> colunas { { u"ID"_s, u"Código"_s, 70 },
        { u"DESCRICAO"_s, u"Descrição"_s, 320 }, { u"CLIENTE"_s, u"Cliente"_s, 260 },
        { u"MODIFICADO"_s, u"Data Alteração"_s, 140 } };
    QStringList nomes;
    for (const TPNGridColuna &coluna : colunas)
        nomes << coluna.FieldName;
    TPN_Interface::SetField(FCnsLayoutDinamico->DataSource(), nomes, Grd_Layouts, false);
    TPNGridDataLink::De(Grd_Layouts)->DefinirColunas(colunas);
}

void TfCad_LayoutDinamico::LigarAcoes()
{
    FCaixas->Registrar(BtnEd_Cliente, Lbl_LkpCliente, [] { return TPN_ConsultaComum::Cliente(); },
        { u"CADASTRO"_s, u"ID"_s, u"RAZAO_SOCIAL"_s, u"CHK_CLIENTE = 'S'"_s });
    TPN_Botao::LigarClique(Btn_Pesquisar, this, [this] { Btn_PesquisarClick(); });
    TPN_Botao::LigarClique(Btn_LimparPesquisa, this, [this] { Btn_LimparPesquisaClick(); });
    TPN_Botao::LigarClique(Btn_Novo, this, [] { TOtr_LayoutDinamicoPath::LayoutDinamicoPathNovo(); });
    TPN_Botao::LigarClique(Btn_Editar, this, [this] { Btn_EditarClick(); });
    CmbBox_Modelo->OnExit = [this](QObject *) { CmbBox_ModeloExit(); };
    connect(Grd_Layouts, &QAbstractItemView::doubleClicked, this,
        [this] { ExecutarProtegido(this, [this] { Btn_EditarClick(); }); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
}

void TfCad_LayoutDinamico::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    if (pEvento->spontaneous())
        return;
    TPN_Interface::SetupInterface(this);
    PreencherModelos();
}

void TfCad_LayoutDinamico::PreencherModelos()
{
    CmbBox_Modelo->clear();
    CmbBox_Modelo->addItems(TextosModelosOrdenados(ModelosDocumentos()));
    CmbBox_Modelo->setCurrentIndex(0);
    ModeloPorTexto(CmbBox_Modelo->currentText(), FModelo);
}

void TfCad_LayoutDinamico::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    TPN_Interface::KeyDown(Sender, Key, Shift, Btn_Novo, Btn_Editar, nullptr, nullptr, nullptr);
    if (Key == TPNTeclado::VK_F4) {
        Key = 0;
        Btn_LimparPesquisa->click();
    }
}

void TfCad_LayoutDinamico::CmbBox_ModeloExit()
{
    ModeloPorTexto(CmbBox_Modelo->currentText(), FModelo);
}

void TfCad_LayoutDinamico::Btn_PesquisarClick()
{
    const QString codigo = Ed_Codigo->text().trimmed();
    if (!codigo.isEmpty()) {
        bool numero = false;
        FCnsLayoutDinamico->FID = codigo.toInt(&numero);
        if (!numero)
            throw TExceptionValidacao(u"'%1' não é um código válido!"_s.arg(codigo));
    }
    if (const int cliente = TCaixasConsulta::Chave(BtnEd_Cliente); cliente != 0)
        FCnsLayoutDinamico->FCliente = cliente;
    if (const QString descricao = Ed_Descricao->text().trimmed(); !descricao.isEmpty())
        FCnsLayoutDinamico->FDescricao = descricao;
    FCnsLayoutDinamico->FModelo = CmbBox_Modelo->currentText();
    try {
        FCnsLayoutDinamico->Abrir();
    } catch (...) {
        FCnsLayoutDinamico->LimpaFiltro();
        throw;
    }
}

void TfCad_LayoutDinamico::Btn_LimparPesquisaClick()
{
    Ed_Codigo->clear();
    Ed_Descricao->clear();
    FCaixas->Limpar();
    FCnsLayoutDinamico->Fechar(true);
    TPN_Interface::SetFocus(Ed_Codigo);
}

void TfCad_LayoutDinamico::Btn_EditarClick()
{
    const TDataSet *lista = FCnsLayoutDinamico->DtSet();
    if (!lista->Active() || lista->IsEmpty())
        return;
    const int layout = lista->FieldByName(u"ID"_s).AsInteger();
    const Variant pasta = ColunaDoLayout(layout, u"FK_SYS_RELATORIO_PASTA"_s);
    if (pasta.IsNullOrEmpty() || pasta.AsInteger() == 0)
        throw TExceptionValidacao(u"Não foi selecionado o Layout"_s);
    // The grid is empty again however the designer ends: its saves change what the list shows.
    auto fechar = qScopeGuard([this] { FCnsLayoutDinamico->Fechar(true); });
    if (!TOtr_LayoutDinamicoPath::LayoutDinamicoPathEditarLayout(layout, pasta.AsInteger(), FModelo))
        fechar.dismiss();
}

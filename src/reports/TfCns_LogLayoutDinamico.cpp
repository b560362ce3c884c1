#include "reports/TfCns_LogLayoutDinamico.h"

#include "access/TPN_Mensagem.h"
#include "data/dataset/TDataSet.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "reports/TCaixasConsulta.h"
#include "reports/TCns_LogLayoutDinamico.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QShowEvent>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCns_LogLayoutDinamico> fCns_LogLayoutDinamico;

namespace {

constexpr int kInclusaoAlteracao = 0;
constexpr int kExclusao = 1;

} // namespace

TfCns_LogLayoutDinamico::TfCns_LogLayoutDinamico(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"fCns_LogLayoutDinamico"_s);
    SetCaption(u"Log de Layouts Dinâmicos"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
    resize(900, 560);
    FConsulta = TBasePesquisa::Create<TCns_LogLayoutDinamico>(this);
    FCaixas = new TCaixasConsulta(this);
    Montagem();
    LigarAcoes();
}

TfCns_LogLayoutDinamico::~TfCns_LogLayoutDinamico() = default;

void TfCns_LogLayoutDinamico::Montagem()
{
    Montar(this,
        Coluna {
            Grade {
                { u"Tipo"_s, Kit(CmbBox_Tipo, u"CmbBox_Tipo"_s), Estica() },
                { u"Layout"_s, Kit(BtnEd_Layout, u"BtnEd_Layout"_s),
                    Kit(DBLbl_Layout, u"DBLbl_Layout"_s).Fator(1) },
                { u"Relatório"_s, Kit(BtnEd_Relatorio, u"BtnEd_Relatorio"_s),
                    Kit(DBLbl_Relatorio, u"DBLbl_Relatorio"_s).Fator(1) },
            },
            Linha {
                Kit(Btn_Pesquisar, u"Btn_Pesquisar"_s).Texto(u"Pesquisar"_s),
                Kit(Btn_LimparPesquisa, u"Btn_LimparPesquisa"_s).Texto(u"Limpar Pesquisa [F4]"_s),
                Estica(),
                Kit(Btn_Reverter, u"Btn_Reverter"_s).Texto(u"Reverter para essa versão"_s),
            },
            Kit(DBGrd, u"DBGrd"_s)
                .Com([](TPNGrid &pGrade) {
                    pGrade.setEditTriggers(QAbstractItemView::NoEditTriggers);
                    pGrade.setSelectionBehavior(QAbstractItemView::SelectRows);
                })
                .Fator(1),
        });
    CmbBox_Tipo->addItems({ u"Inclusão/Alteração"_s, u"Exclusão"_s });
    CmbBox_Tipo->setCurrentIndex(kInclusaoAlteracao);
    const QList<TPNGridColuna> colunas { { u"MODIFICADO"_s, u"Data"_s, 140 }, { u"ID"_s, u"Codigo"_s, 70 },
        { u"DESCRICAO"_s, u"Descricao"_s, 320 }, { u"TYPE_OPERATION"_s, u"Status"_s, 90 },
        { u"LKP_USUARIO"_s, u"Usuario"_s, 160 } };
    QStringList nomes;
    for (const TPNGridColuna &coluna : colunas)
        nomes << coluna.FieldName;
    TPN_Interface::SetField(FConsulta->DataSource(), nomes, DBGrd, false);
    TPNGridDataLink::De(DBGrd)->DefinirColunas(colunas);
}

void TfCns_LogLayoutDinamico::LigarAcoes()
{
    // Names are read afresh: a revert or the designer may have renamed a layout meanwhile.
    FCaixas->Registrar(BtnEd_Layout, DBLbl_Layout, [] { return TPN_Consulta::LayoutDinamico(QString()); },
        { u"SYS_RELATORIO_ITEM"_s, u"ID"_s, u"DESCRICAO"_s, QString(), false });
    FCaixas->Registrar(BtnEd_Relatorio, DBLbl_Relatorio,
        [] { return TPN_Consulta::RelatorioDinamico(QString()); },
        { u"SYS_RELATORIO"_s, u"ID"_s, u"DESCRICAO"_s, QString(), false });
    TPN_Botao::LigarClique(Btn_Pesquisar, this, [this] { Btn_PesquisarClick(); });
    TPN_Botao::LigarClique(Btn_LimparPesquisa, this, [this] { Btn_LimparPesquisaClick(); });
    TPN_Botao::LigarClique(Btn_Reverter, this, [this] { Btn_ReverterClick(); });
    connect(CmbBox_Tipo, &QComboBox::currentIndexChanged, this,
        [this] { ExecutarProtegido(this, [this] { CmbBox_TipoChange(); }); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
}

void TfCns_LogLayoutDinamico::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    if (pEvento->spontaneous())
        return;
    TPN_Interface::SetupInterface(this);
    if (!FManterPesquisa)
        Btn_LimparPesquisaClick();
    FManterPesquisa = false;
}

void TfCns_LogLayoutDinamico::PesquisarLayout(qint64 pIdLayout)
{
    BtnEd_Layout->setText(QString::number(pIdLayout));
    FCaixas->MostrarDescricao(BtnEd_Layout);
    Btn_PesquisarClick();
    FManterPesquisa = true;
}

void TfCns_LogLayoutDinamico::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == TPNTeclado::VK_F4) {
        Key = 0;
        Btn_LimparPesquisa->click();
        return;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, true);
}

void TfCns_LogLayoutDinamico::CmbBox_TipoChange()
{
    const bool todas = CmbBox_Tipo->currentIndex() == kInclusaoAlteracao;
    BtnEd_Layout->setEnabled(todas);
    BtnEd_Relatorio->setEnabled(todas);
    BtnEd_Layout->clear();
    DBLbl_Layout->clear();
}

void TfCns_LogLayoutDinamico::Btn_PesquisarClick()
{
    FConsulta->Fechar(false);
    FConsulta->FTipo = CmbBox_Tipo->currentIndex() == kExclusao ? u"D"_s : QString();
    FConsulta->FID = TCaixasConsulta::Chave(BtnEd_Layout);
    FConsulta->FIDRelatorio = TCaixasConsulta::Chave(BtnEd_Relatorio);
    FConsulta->Abrir();
}

void TfCns_LogLayoutDinamico::Btn_LimparPesquisaClick()
{
    CmbBox_Tipo->setCurrentIndex(kInclusaoAlteracao);
    CmbBox_TipoChange();
    FCaixas->Limpar();
    FConsulta->Fechar(false);
    if (CmbBox_Tipo->isVisible() && CmbBox_Tipo->isEnabled())
        TPN_Interface::SetFocus(CmbBox_Tipo);
}

void TfCns_LogLayoutDinamico::Btn_ReverterClick()
{
    const TDataSet *versoes = FConsulta->DtSet();
    if (!versoes->Active() || versoes->IsEmpty())
        return;
    if (!TPN_Mensagem::Confirmacao(u"Deseja realmente reverter para essa versão?"_s))
        return;
    FConsulta->ReverterVersaoAtual();
    TPN_Mensagem::Aviso(u"Versão do Layout revertido com sucesso!"_s);
    FConsulta->Fechar(false);
}

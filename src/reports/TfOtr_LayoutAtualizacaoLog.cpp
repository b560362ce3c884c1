#include "reports/TfOtr_LayoutAtualizacaoLog.h"

#include "access/TPN_Mensagem.h"
#include "core/Rtl_DateTime.h"
#include "core/TExceptions.h"
#include "core/TTipoComumEnums.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "lookup/catalogue/TPN_ConsultaComum.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "reports/TCad_LayoutAtualizacaoLog.h"
#include "reports/TCad_LayoutDinamico.h"
#include "reports/TCaixasConsulta.h"
#include "ui_vcl/grids/TGradeLista.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QShowEvent>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfOtr_LayoutAtualizacaoLog> fOtr_LayoutAtualizacaoLog;

namespace {

const QString kMascaraData = u"!99/99/9999;1; "_s;
// The trimmed text of the empty date mask.
const QString kDataVazia = u"/  /"_s;
constexpr double kDiasPadrao = 7;
constexpr int kAtualizado = int(TLytStatusAtualizacaoCliente::TLytSttsAtlz_Atualizado);
constexpr int kNecessitaAtualizacao = int(TLytStatusAtualizacaoCliente::TLytSttsAtlz_NecessitaAtualizacao);

} // namespace

TfOtr_LayoutAtualizacaoLog::TfOtr_LayoutAtualizacaoLog(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"fOtr_LayoutAtualizacaoLog"_s);
    SetCaption(u"Atualização de Relatório/Layout Dinâmico"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
    resize(1000, 600);
    FConsulta = TBasePesquisa::Create<TCns_RelatorioLayout>(this);
    FConsultaLog = TBasePesquisa::Create<TCns_LayoutAtualizacaoLog>(this);
    FTransacao = new TAbsTransaction(this);
    FTransacao->SetAbsDataBase(TBaseDadosPadrao::BD());
    FCadastro = TBaseSistema::Create<TCad_LayoutDinamico>(FTransacao);
    FCadastroLog = TBaseSistema::Create<TCad_LayoutAtualizacaoLog>(FTransacao);
    FCaixas = new TCaixasConsulta(this);
    Montagem();
    LigarAcoes();
}

// The records go before the transaction they borrow, which a child would outlive.
TfOtr_LayoutAtualizacaoLog::~TfOtr_LayoutAtualizacaoLog()
{
    delete FCadastroLog;
    delete FCadastro;
}

void TfOtr_LayoutAtualizacaoLog::Montagem()
{
    const TItem consulta = Coluna {
        Grade {
            { u"Código"_s, Kit(Ed_Codigo, u"Ed_Codigo"_s), u"Cliente"_s,
                Linha {
                    Kit(BtnEd_Cliente, u"BtnEd_Cliente"_s), Kit(Lbl_Cliente, u"Lbl_Cliente"_s).Fator(1) } },
            { u"Descrição"_s, Kit(Ed_Descricao, u"Ed_Descricao"_s).Com(MaiusculasAoDigitar), u"Status"_s,
                Kit(CmbBox_Status, u"CmbBox_Status"_s) },
            { u"Liberação Anterior ao dia"_s, Kit(MskEd_Data, u"MskEd_Data"_s).Com([](TPNMaskEdit &pEdit) {
                 pEdit.AplicarMascara(kMascaraData);
             }),
                Vazio().Ocupar(1, 2) },
        },
        Linha {
            Kit(Btn_Pesquisar, u"Btn_Pesquisar"_s).Texto(u"Pesquisar"_s),
            Kit(Btn_LimparPesquisa, u"Btn_LimparPesquisa"_s).Texto(u"Limpar Pesquisa [F4]"_s),
            Estica(),
        },
        Kit(DBGrd_Consulta, u"DBGrd_Consulta"_s).Com(TGradeLista::SoLeitura).Fator(1),
    };
    const TItem principal = Coluna {
        Linha { u"Status"_s, Kit(DBLbl_Status, u"DBLbl_Status"_s).Fator(1),
            Kit(Btn_AtualizarManualmente, u"Btn_AtualizarManualmente"_s).Texto(u"Atualizar Manualmente"_s) },
        Kit(DBGrid_Log, u"DBGrid_Log"_s).Com(TGradeLista::SoLeitura).Fator(1),
    };
    Montar(this,
        Coluna {
            Kit(PgCtrl_Principal, u"PgCtrl_Principal"_s)
                .Paginas({
                    Pagina(TbSht_Consulta, u"TbSht_Consulta"_s, u"Consulta"_s, consulta),
                    Pagina(TbSht_Principal, u"TbSht_Principal"_s, u"Principal"_s, principal),
                })
                .Fator(1),
        });
    CmbBox_Status->addItems(TextosStatusAtualizacaoCliente());
    CmbBox_Status->setCurrentIndex(kNecessitaAtualizacao);
    TGradeLista::LigarColunas(DBGrd_Consulta, FConsulta->DataSource(),
        { { u"DATA_LIBERACAO"_s, u"Data de Liberação"_s, 140 },
            { u"MODIFICADO"_s, u"Última Modificação"_s, 140 }, { u"ID"_s, u"Código"_s, 70 },
            { u"CLIENTE_ID"_s, u"ID Cliente"_s, 70 }, { u"CLIENTE"_s, u"Cliente"_s, 220 },
            { u"DESCRICAO"_s, u"Descrição"_s, 260 }, { u"MODELO"_s, u"Modelo"_s, 140 } });
    TGradeLista::LigarColunas(DBGrid_Log, FConsultaLog->DataSource(),
        { { u"ID"_s, u"Código"_s, 70 }, { u"DATA_HORA"_s, u"Data da Atualização"_s, 140 },
            { u"LKP_USUARIO"_s, u"Usuário"_s, 160 }, { u"ID_CLIENTE"_s, u"ID Cliente"_s, 70 },
            { u"LKP_CLIENTE"_s, u"Cliente"_s, 220 }, { u"TIPO"_s, u"Tipo"_s, 100 } });
    TPN_Interface::SetField(FCadastro->DataSource(), { u"STATUS_ATU_CLIENTE"_s }, DBLbl_Status);
}

void TfOtr_LayoutAtualizacaoLog::LigarAcoes()
{
    FCaixas->Registrar(BtnEd_Cliente, Lbl_Cliente, [] { return TPN_ConsultaComum::Cliente(); },
        { u"CADASTRO"_s, u"ID"_s, u"RAZAO_SOCIAL"_s, u"CHK_CLIENTE = 'S' AND STATUS = 1"_s });
    TPN_Interface::setLink(Lbl_Cliente, BtnEd_Cliente, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente);
    TPN_Botao::LigarClique(Btn_Pesquisar, this, [this] { Btn_PesquisarClick(); });
    TPN_Botao::LigarClique(Btn_LimparPesquisa, this, [this] { Btn_LimparPesquisaClick(); });
    TPN_Botao::LigarClique(Btn_AtualizarManualmente, this, [this] { Btn_AtualizarManualmenteClick(); });
    connect(DBGrd_Consulta, &QAbstractItemView::doubleClicked, this,
        [this] { PgCtrl_Principal->setCurrentWidget(TbSht_Principal); });
    connect(PgCtrl_Principal, &QTabWidget::currentChanged, this,
        [this] { ExecutarProtegido(this, [this] { PgCtrl_PrincipalChange(); }); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
}

void TfOtr_LayoutAtualizacaoLog::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    if (pEvento->spontaneous())
        return;
    TPN_Interface::SetupInterface(this);
    Btn_LimparPesquisa->click();
    PgCtrl_Principal->setCurrentWidget(TbSht_Consulta);
}

void TfOtr_LayoutAtualizacaoLog::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    TPN_Interface::KeyDown(
        Sender, Key, Shift, nullptr, nullptr, nullptr, nullptr, nullptr, Btn_LimparPesquisa);
}

bool TfOtr_LayoutAtualizacaoLog::TemLinhaAtual() const
{
    const TDataSet *lista = FConsulta->DtSet();
    return lista->Active() && !lista->IsEmpty();
}

double TfOtr_LayoutAtualizacaoLog::DataDigitada()
{
    const QString texto = MskEd_Data->TextoMascarado().trimmed();
    if (texto == kDataVazia)
        return 0;
    TDateTime data = 0;
    if (Rtl::TryStrToDate(texto, data))
        return data;
    TPN_Mensagem::Aviso(u"Data inválida"_s);
    TPN_Interface::SetFocus(MskEd_Data);
    return 0;
}

void TfOtr_LayoutAtualizacaoLog::Btn_PesquisarClick()
{
    if (const QString codigo = Ed_Codigo->text().trimmed(); !codigo.isEmpty()) {
        bool numero = false;
        FConsulta->FID = codigo.toInt(&numero);
        if (!numero) {
            FConsulta->LimpaFiltro();
            throw TExceptionValidacao(u"'%1' não é um código válido!"_s.arg(codigo));
        }
    }
    if (const int cliente = TCaixasConsulta::Chave(BtnEd_Cliente); cliente != 0)
        FConsulta->FCliente = cliente;
    if (const QString descricao = Ed_Descricao->text().trimmed(); !descricao.isEmpty())
        FConsulta->FDescricao = descricao;
    FConsulta->FStatus = CmbBox_Status->currentIndex();
    FConsulta->FData = DataDigitada();
    FConsulta->Abrir();
}

void TfOtr_LayoutAtualizacaoLog::Btn_LimparPesquisaClick()
{
    Ed_Codigo->clear();
    Ed_Descricao->clear();
    FCaixas->Limpar();
    CmbBox_Status->setCurrentIndex(kNecessitaAtualizacao);
    // Release dates are the server's, and so is the day they are compared with.
    const TDateTime semanaPassada = TBaseDadosPadrao::BD()->GetDateTime() - kDiasPadrao;
    MskEd_Data->setText(Rtl::FormatDateTime(u"dd/mm/yyyy"_s, semanaPassada));
    if (Ed_Codigo->isVisible() && Ed_Codigo->isEnabled())
        TPN_Interface::SetFocus(Ed_Codigo);
    FConsulta->Fechar(true);
}

void TfOtr_LayoutAtualizacaoLog::PgCtrl_PrincipalChange()
{
    if (PgCtrl_Principal->currentWidget() == TbSht_Principal)
        CarregarPrincipal();
}

void TfOtr_LayoutAtualizacaoLog::CarregarPrincipal()
{
    const bool temLinha = TemLinhaAtual();
    const int layout = temLinha ? FConsulta->DtSet()->FieldByName(u"LKP_ITEM_ID"_s).AsInteger() : 0;
    FConsultaLog->FRelatorioItem = layout;
    FConsultaLog->Abrir();
    FCadastro->LoadFromDB({ Variant(layout) });
    const TField &status = *FCadastro->Campo(u"STATUS_ATU_CLIENTE"_s);
    Btn_AtualizarManualmente->setVisible(layout != 0 && !FCadastro->DtSet()->IsEmpty() && !status.IsNull()
        && status.AsInteger() == kNecessitaAtualizacao);
}

void TfOtr_LayoutAtualizacaoLog::Btn_AtualizarManualmenteClick()
{
    if (!TemLinhaAtual() || FCadastro->DtSet()->IsEmpty())
        return;
    const TDataSet &linha = *FConsulta->DtSet();
    const TField &cliente = linha.FieldByName(u"CLIENTE_ID"_s);
    if (cliente.IsNull() || cliente.AsString().trimmed().isEmpty())
        throw TExceptionValidacao(
            u"O relatório/layout selecionado não possui cliente vinculado. Primeiro vincule o "
            "cliente para depois dar continuidade!"_s);
    const QString codigo = linha.FieldByName(u"ID"_s).AsString();
    try {
        FCadastroLog->InserirAtualizacaoManual(cliente.AsString().trimmed(), *FCadastro);
    } catch (...) {
        // What another workstation wrote meanwhile is shown, with the button as it now applies.
        try {
            CarregarPrincipal();
        } catch (const Exception &) {
            // The update's failure is the one to report.
        }
        throw;
    }
    Btn_LimparPesquisa->click();
    Ed_Codigo->setText(codigo);
    CmbBox_Status->setCurrentIndex(kAtualizado);
    Btn_Pesquisar->click();
    PgCtrl_Principal->setCurrentWidget(TbSht_Consulta);
}

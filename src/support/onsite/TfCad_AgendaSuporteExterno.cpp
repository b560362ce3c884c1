#include "support/onsite/TfCad_AgendaSuporteExterno.h"

#include "access/TPN_Mensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/Rtl_DateTime.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "support/onsite/TCad_AgendaSuporteExterno.h"
#include "support/onsite/TCns_AgendaSuporteExterno.h"
#include "support/onsite/TTelaSuporteExterno.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QCalendarWidget>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;
using namespace TPNTeclado;
namespace Tela = TTelaSuporteExterno;

QPointer<TfCad_AgendaSuporteExterno> fCad_AgendaSuporteExterno;

namespace {

const QString kCondicaoAtivos = u"STATUS <> "_s + QString::number(2);

} // namespace

TfCad_AgendaSuporteExterno::TfCad_AgendaSuporteExterno(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"fCad_AgendaSuporteExterno"_s);
    SetCaption(u"Agendar Suporte Externo"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
    FConsulta = TBasePesquisa::Create<TCns_AgendaSuporteExterno>(this);
    FCadastro = TBaseSistema::Create<TCad_AgendaSuporteExterno>(this);
    Montar(this,
        Coluna {
            Kit(PgCtrl_Cadastro, u"PgCtrl_Cadastro"_s)
                .Com([](TPNPageControl &pPaginas) {
                    pPaginas.setStyleSheet(u"QTabBar::tab { width: 150px; }"_s);
                })
                .Paginas({
                    Pagina(TabSht_Consulta, u"TabSht_Consulta"_s, u"Consulta"_s, PaginaConsulta()),
                    Pagina(TabSht_Principal, u"TabSht_Principal"_s, u"Principal"_s,
                        Coluna { Kit(ScrlBox_Principal, u"ScrlBox_Principal"_s).Fator(1) }),
                })
                .Fator(1),
            Botoes(),
        });
    auto *conteudo = new QWidget;
    Montar(*this, conteudo, PaginaPrincipal());
    ScrlBox_Principal->setWidgetResizable(true);
    ScrlBox_Principal->setWidget(conteudo);
    LigarCampos();
    LigarAcoes();
    fCad_AgendaSuporteExterno = this;
}

TfCad_AgendaSuporteExterno::~TfCad_AgendaSuporteExterno() = default;

// ---- layout -----------------------------------------------------------------------------------

TItem TfCad_AgendaSuporteExterno::PaginaConsulta()
{
    return Coluna {
        Linha {
            Tela::Calendario(Cld_Calendario, Btn_Hoje),
            Coluna {
                Formulario { { u"Empresa"_s,
                    Linha {
                        Kit(BtnEd_Norvia, u"BtnEd_Norvia"_s), Kit(Lbl_Norvia, u"Lbl_Norvia"_s).Fator(1) } } },
                Linha { Kit(Btn_Atualizar, u"Btn_Atualizar"_s).Texto(u"Atualizar"_s), Estica() },
                Tela::Legenda({ u"Agendado"_s, u"Confirmado"_s, u"Executado"_s, u"Cancelado"_s,
                    u"Em Execução / Aguardando Finalização"_s }),
                Estica(),
            }
                .Fator(1),
        },
        Tela::Grade(DBGrid_Calendario),
    };
}

TItem TfCad_AgendaSuporteExterno::PaginaPrincipal()
{
    const auto comNome = [](TPNButtonEdit *&pCaixa, const QString &pNomeCaixa, TPNLabel *&pNome,
                             const QString &pNomeRotulo) {
        return Linha { Kit(pCaixa, pNomeCaixa), Kit(pNome, pNomeRotulo).Fator(1) };
    };
    return Coluna {
        Formulario {
            { u"Código"_s, Kit(DBEd_ID, u"DBEd_ID"_s) },
            { u"Status"_s, Kit(DBEd_Status, u"DBEd_Status"_s) },
            { u"Data/Hora Inicio"_s,
                Linha { Kit(DBEd_DataInicio, u"DBEd_DataInicio"_s),
                    Kit(DBEd_HoraInicio, u"DBEd_HoraInicio"_s), Estica() } },
            { u"Data/Hora Fim"_s,
                Linha {
                    Kit(DBEd_DataFim, u"DBEd_DataFim"_s), Kit(DBEd_HoraFim, u"DBEd_HoraFim"_s), Estica() } },
            { u"Cliente"_s,
                comNome(DBBtnED_Cliente, u"DBBtnED_Cliente"_s, DBLbl_Cliente, u"DBLbl_Cliente"_s) },
            { u"Vendedor"_s, Kit(DBLbl_Vendedor, u"DBLbl_Vendedor"_s) },
            { u"Cidade do Cliente"_s, Kit(DBLbl_CidadeCliente, u"DBLbl_CidadeCliente"_s) },
            { u"Cad. Suporte"_s,
                comNome(
                    DBBtnEd_CadSuporte, u"DBBtnEd_CadSuporte"_s, DBLbl_CadSuporte, u"DBLbl_CadSuporte"_s) },
            { u"Acompanhante"_s,
                comNome(DBBtnEd_CadAcompanhante, u"DBBtnEd_CadAcompanhante"_s, DBlbl_CadAcompanhante,
                    u"DBlbl_CadAcompanhante"_s) },
            { u"Veiculo"_s,
                comNome(DBBtnEd_Veiculo, u"DBBtnEd_Veiculo"_s, DBLbl_Veiculo, u"DBLbl_Veiculo"_s) },
            { u"Tipo"_s,
                Kit(DBCmbBox_Tipo_Passageiro, u"DBCmbBox_Tipo_Passageiro"_s)
                    .Itens(TTextosSuporteExterno::TipoPassageiro()) },
            { u"Empresa"_s, comNome(DbBtnEd_Norvia, u"DbBtnEd_Norvia"_s, DbLbl_Norvia, u"DbLbl_Norvia"_s) },
            { u"Confirmação"_s, Kit(DBEd_Confirmacao, u"DBEd_Confirmacao"_s) },
            { u"Motivo Chamado"_s, Kit(DBMm_Observacao, u"DBMm_Observacao"_s) },
            { u"Instruções\nAdicionais"_s, Kit(DBMm_InstrucoesAdicionais, u"DBMm_InstrucoesAdicionais"_s) },
            { u"Usuário\nCadastrado Por"_s, Kit(DBLbl_Usuario, u"DBLbl_Usuario"_s) },
        },
        Estica(),
    };
}

TItem TfCad_AgendaSuporteExterno::Botoes()
{
    return Linha {
        Kit(Btn_Novo, u"Btn_Novo"_s).Texto(u"Novo [F2]"_s),
        Kit(Btn_Editar, u"Btn_Editar"_s).Texto(u"Editar [F3]"_s),
        Kit(Btn_Gravar, u"Btn_Gravar"_s).Texto(u"Gravar [F10]"_s),
        Kit(Btn_Cancelar, u"Btn_Cancelar"_s).Texto(u"Cancelar [F9]"_s),
        Kit(Btn_CancelarAgendamento, u"Btn_CancelarAgendamento"_s).Texto(u"Cancelar Agendamento"_s),
        Estica(),
    };
}

void TfCad_AgendaSuporteExterno::LigarCampos()
{
    Tela::LigarGrade(DBGrid_Calendario, FConsulta);
    Tela::PintarLinhas(DBGrid_Calendario, Tela::TCores::Todas);
    const std::pair<QWidget *, QString> campos[] = {
        { DBEd_ID, u"ID"_s },
        { DBEd_Status, u"STATUS"_s },
        { DBEd_DataInicio, u"DATA_INICIO"_s },
        { DBEd_HoraInicio, u"HORA_INICIO"_s },
        { DBEd_DataFim, u"DATA_FIM"_s },
        { DBEd_HoraFim, u"HORA_FIM"_s },
        { DBBtnED_Cliente, u"FK_CLIENTE"_s },
        { DBLbl_Cliente, u"LKP_CLIENTE"_s },
        { DBLbl_Vendedor, u"LKP_VEN_NOME"_s },
        { DBLbl_CidadeCliente, u"LKP_CIDADE"_s },
        { DBBtnEd_CadSuporte, u"FK_CADASTRO_SUPORTE"_s },
        { DBLbl_CadSuporte, u"LKP_CAD_SUPORTE"_s },
        { DBBtnEd_CadAcompanhante, u"FK_CADASTRO_ACOMPANHANTE"_s },
        { DBlbl_CadAcompanhante, u"LKP_CAD_ACOMPANHANTE"_s },
        { DBBtnEd_Veiculo, u"FK_VEICULO"_s },
        { DBLbl_Veiculo, u"LKP_VEICULO"_s },
        { DBCmbBox_Tipo_Passageiro, u"TIPO_PASSAGEIRO"_s },
        { DbBtnEd_Norvia, u"FK_NORVIA"_s },
        { DbLbl_Norvia, u"LKP_NORVIA_FANTASIA"_s },
        { DBEd_Confirmacao, u"CONFIRMACAO"_s },
        { DBMm_Observacao, u"OBSERVACAO"_s },
        { DBMm_InstrucoesAdicionais, u"INSTRUCAO_ADICIONAL"_s },
        { DBLbl_Usuario, u"LKP_USUARIO"_s },
    };
    for (const auto &[controle, campo] : campos)
        TPN_Interface::SetField(FCadastro->DataSource(), { campo }, controle);
    TPN_Interface::setLink(Lbl_Norvia, BtnEd_Norvia, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente);
}

void TfCad_AgendaSuporteExterno::LigarAcoes()
{
    const std::pair<TPNButton *, void (TfCad_AgendaSuporteExterno::*)()> acoes[] = {
        { Btn_Novo, &TfCad_AgendaSuporteExterno::Btn_NovoClick },
        { Btn_Editar, &TfCad_AgendaSuporteExterno::Btn_EditarClick },
        { Btn_Gravar, &TfCad_AgendaSuporteExterno::Btn_GravarClick },
        { Btn_Cancelar, &TfCad_AgendaSuporteExterno::Btn_CancelarClick },
        { Btn_CancelarAgendamento, &TfCad_AgendaSuporteExterno::Btn_CancelarAgendamentoClick },
        { Btn_Atualizar, &TfCad_AgendaSuporteExterno::AbrirAgenda },
    };
    for (const auto &[botao, acao] : acoes)
        TPN_Botao::LigarClique(botao, this, [this, acao] { (this->*acao)(); });
    Tela::LigarHoje(*this, Cld_Calendario, Btn_Hoje);
    connect(Cld_Calendario, &QCalendarWidget::selectionChanged, this,
        [this] { ExecutarProtegido(this, [this] { AbrirAgenda(); }); });
    connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this,
        [this] { ExecutarProtegido(this, [this] { PgCtrl_CadastroChange(); }); });
    connect(DBGrid_Calendario, &QAbstractItemView::doubleClicked, this,
        [this] { ExecutarProtegido(this, [this] { DBGrid_CalendarioDblClick(); }); });
    connect(BtnEd_Norvia, &QLineEdit::editingFinished, this,
        [this] { ExecutarProtegido(this, [this] { BtnEd_NorviaExit(); }); });
    for (TPNButtonEdit *caixa : { DBBtnED_Cliente, DBBtnEd_CadSuporte, DBBtnEd_CadAcompanhante,
             DBBtnEd_Veiculo, DbBtnEd_Norvia, BtnEd_Norvia })
        caixa->OnButtonClick
            = [this, caixa](QObject *) { ExecutarProtegido(this, [&] { ShowPesquisa(caixa); }); };
    for (TPNMaskEdit *hora : { DBEd_HoraInicio, DBEd_HoraFim })
        connect(hora, &QLineEdit::editingFinished, this,
            [this, hora] { ExecutarProtegido(this, [hora] { TPN_Interface::ExitTimeValid(hora); }); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    OnCloseQuery = [this](QObject *Sender, bool &CanClose) { FormCloseQuery(Sender, CanClose); };
}

// ---- showing, keys, closing -------------------------------------------------------------------

void TfCad_AgendaSuporteExterno::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    FormShow();
}

bool TfCad_AgendaSuporteExterno::ControleEmpresaPadrao() const
{
    return GSysCfg().Geral.ControleEmpresaPadrao == TControlaEmpresaPadrao::TCtlEmp_Usuario_Parametros;
}

void TfCad_AgendaSuporteExterno::FormShow()
{
    BtnEd_Norvia->setEnabled(ControleEmpresaPadrao());
    BtnEd_Norvia->setText(QString::number(TDadosGerais::getInstance().EmpresaID()));
    BtnEd_NorviaExit();
    HabilitaForm(false);
}

void TfCad_AgendaSuporteExterno::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == VK_F5)
        if (auto *caixa = qobject_cast<TPNButtonEdit *>(focusWidget())) {
            Key = 0;
            ShowPesquisa(caixa);
            return;
        }
    TPN_Interface::KeyDown(Sender, Key, Shift, Btn_Novo, Btn_Editar, nullptr, Btn_Gravar, Btn_Cancelar);
}

void TfCad_AgendaSuporteExterno::FormCloseQuery(QObject *, bool &CanClose)
{
    CanClose = !FCadastro->EmEdicao();
}

// ---- list -------------------------------------------------------------------------------------

bool TfCad_AgendaSuporteExterno::ListaTemLinha() const
{
    const TDataSet *lista = FConsulta->DtSet();
    return lista && lista->Active() && !lista->IsEmpty();
}

void TfCad_AgendaSuporteExterno::AbrirLista()
{
    FConsulta->NorviaID = FNorviaID;
    FConsulta->Id = FSupId;
    FConsulta->Abrir();
}

void TfCad_AgendaSuporteExterno::AbrirAgenda()
{
    if (Tela::Preenchida(BtnEd_Norvia))
        FNorviaID = Tela::Numero(BtnEd_Norvia);
    FConsulta->Dia = Rtl::FromQDate(Cld_Calendario->selectedDate());
    AbrirLista();
}

void TfCad_AgendaSuporteExterno::GetSuporteExterno(int pSupId)
{
    FSupId = pSupId;
    AbrirLista();
    PgCtrl_Cadastro->setCurrentWidget(TabSht_Principal);
}

void TfCad_AgendaSuporteExterno::PgCtrl_CadastroChange()
{
    if (ListaTemLinha())
        FCadastro->LoadFromDB({ FConsulta->DtSet()->FieldByName(u"SUP_EXTERNO_ID"_s).AsVariant() });
}

void TfCad_AgendaSuporteExterno::DBGrid_CalendarioDblClick()
{
    if (ListaTemLinha())
        PgCtrl_Cadastro->setCurrentWidget(TabSht_Principal);
}

void TfCad_AgendaSuporteExterno::HabilitaForm(bool pEnabled)
{
    for (TPNButton *botao : { Btn_Novo, Btn_Editar, Btn_CancelarAgendamento })
        botao->setEnabled(!pEnabled);
    for (TPNButton *botao : { Btn_Gravar, Btn_Cancelar })
        botao->setEnabled(pEnabled);
    TPN_Interface::HabilitaCampos(ScrlBox_Principal, pEnabled);
    DbBtnEd_Norvia->setEnabled(pEnabled && ControleEmpresaPadrao());
    for (QWidget *sempreDesligado :
        std::initializer_list<QWidget *> { DBEd_ID, DBEd_Status, DBEd_Confirmacao })
        sempreDesligado->setEnabled(false);
    if (pEnabled) {
        if (DBEd_DataInicio->isVisible() && DBEd_DataInicio->isEnabled())
            TPN_Interface::SetFocus(DBEd_DataInicio);
    } else
        PgCtrl_Cadastro->setCurrentWidget(TabSht_Consulta);
}

// ---- buttons ----------------------------------------------------------------------------------

void TfCad_AgendaSuporteExterno::Btn_NovoClick()
{
    PgCtrl_Cadastro->setCurrentWidget(TabSht_Principal);
    HabilitaForm(true);
    FCadastro->Dia = Rtl::FromQDate(Cld_Calendario->selectedDate());
    FCadastro->Incluir();
}

void TfCad_AgendaSuporteExterno::Btn_EditarClick()
{
    if (!ListaTemLinha())
        return;
    const int status = FConsulta->DtSet()->FieldByName(u"SUP_EXTERNO_STATUS"_s).AsInteger();
    if (status == int(TSuporteExternoStatus::SupExt_Executado)
        || status == int(TSuporteExternoStatus::SupExt_Cancelado))
        throw TExceptionValidacao(u"Nao e possivel editar um agendamento cancelado ou executado"_s);
    PgCtrl_Cadastro->setCurrentWidget(TabSht_Principal);
    HabilitaForm(true);
    FCadastro->Editar();
}

void TfCad_AgendaSuporteExterno::Btn_GravarClick()
{
    FCadastro->Gravar();
    FCadastro->SendToDB();
    HabilitaForm(false);
    AbrirAgenda();
}

void TfCad_AgendaSuporteExterno::Btn_CancelarClick()
{
    FCadastro->Cancelar();
    HabilitaForm(false);
}

void TfCad_AgendaSuporteExterno::Btn_CancelarAgendamentoClick()
{
    if (!ListaTemLinha())
        return;
    PgCtrl_Cadastro->setCurrentWidget(TabSht_Principal);
    if (!TPN_Mensagem::Confirmacao(u"Tem certeza que deseja cancelar este agendamento?"_s, false))
        return;
    FCadastro->CancelarAgendamento();
    PgCtrl_Cadastro->setCurrentWidget(TabSht_Consulta);
    AbrirAgenda();
}

// ---- boxes ------------------------------------------------------------------------------------

void TfCad_AgendaSuporteExterno::BtnEd_NorviaExit()
{
    Tela::MostrarNome(BtnEd_Norvia, Lbl_Norvia, u"CHK_EMPRESA = 'S'"_s);
}

void TfCad_AgendaSuporteExterno::ShowPesquisa(TPNButtonEdit *pCaixa)
{
    int chave = 0;
    if (pCaixa == DBBtnED_Cliente)
        chave = TPN_Consulta::Cliente(u"CHK_SISTEMAS = 'S'"_s);
    else if (pCaixa == DBBtnEd_CadSuporte || pCaixa == DBBtnEd_CadAcompanhante)
        chave = TPN_Consulta::Funcionario(kCondicaoAtivos);
    else if (pCaixa == DBBtnEd_Veiculo)
        chave = TPN_ConsultaEspecifica::Veiculo(QString());
    else
        chave = TPN_Consulta::Empresa(kCondicaoAtivos);
    Tela::Escolhido(*this, pCaixa, chave);
    if (pCaixa == BtnEd_Norvia && chave != 0)
        BtnEd_NorviaExit();
}

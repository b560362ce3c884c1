#include "support/onsite/TfOtr_ExecutarSuporteExterno.h"

#include "access/TPN_ControleUsuario.h"
#include "access/TPN_Mensagem.h"
#include "access/T_ModulosSistema.h"
#include "core/Rtl_DateTime.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TField.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "support/desk/T_NovoSuporteMultiplo.h"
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

QPointer<TfOtr_ExecutarSuporteExterno> fOtr_ExecutarSuporteExterno;

namespace {

using Tela::TRotulo;
// The visit's read-only labels; a row without caption joins the one above.
constexpr TRotulo kRotulos[] = {
    { "Código", "DBLbl_ID", "ID" },
    { "Status", "DBLbl_Status", "STATUS" },
    { "Data/Hora Inicio", "DBLbl_DataInicio", "DATA_INICIO" },
    { "", "DBLbl_HoraInicio", "HORA_INICIO" },
    { "Data/Hora Fim", "DBLbl_DataFim", "DATA_FIM" },
    { "", "DBLbl_HoraFim", "HORA_FIM" },
    { "Cliente", "DBLbl_ClienteID", "FK_CLIENTE" },
    { "", "DBLbl_Cliente", "LKP_CLIENTE" },
    { "Cad. Suporte", "DBLbl_CadSuporteID", "FK_CADASTRO_SUPORTE" },
    { "", "DBLbl_CadSuporte", "LKP_CAD_SUPORTE" },
    { "Tec.Acompanhante", "DBLbl_CadAcompanhanteID", "FK_CADASTRO_ACOMPANHANTE" },
    { "", "DBLbl_CadAcompanhante", "LKP_CAD_ACOMPANHANTE" },
    { "Veiculo", "DBLbl_VeiculoID", "FK_VEICULO" },
    { "", "DBLbl_Veiculo", "LKP_VEICULO" },
    { "Suporte", "DBLbl_Suporte", "FK_NEW_SUPORTE" },
    { "", "DBLbl_SuporteUsuario", "LKP_SUP_NOME_USUARIO" },
    { "Empresa", "DBLbl_NorviaID", "FK_NORVIA" },
    { "", "DBLbl_Norvia", "LKP_NORVIA_FANTASIA" },
    { "Usuário\nCadastrado Por", "DBLbl_Usuario", "LKP_USUARIO" },
};

const QString kCondicaoAtivos = u"STATUS <> "_s + QString::number(2);

} // namespace

TfOtr_ExecutarSuporteExterno::TfOtr_ExecutarSuporteExterno(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"fOtr_ExecutarSuporteExterno"_s);
    SetCaption(u"Meus Suportes Externos"_s);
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
                    Pagina(
                        TabSht_Agendamento, u"TabSht_Agendamento"_s, u"Agendamento"_s, PaginaAgendamento()),
                })
                .Fator(1),
        });
    LigarCampos();
    LigarAcoes();
    HabilitaForm(true);
    BtnEd_Norvia->setText(QString::number(TDadosGerais::getInstance().EmpresaID()));
    ExitShowPesquisa(BtnEd_Norvia);
    const Variant funcionario
        = TBaseDadosPadrao::BD()->GetLookup(Variant(TDadosGerais::getInstance().UsuarioAtual().ID), u"ID"_s,
            u"SYS_USUARIO"_s, u"FK_FUNCIONARIO"_s, QString(), nullptr, false);
    BtnEd_Tecnico->setText(funcionario.IsNullOrEmpty() ? QString() : funcionario.AsString());
    ExitShowPesquisa(BtnEd_Tecnico);
    fOtr_ExecutarSuporteExterno = this;
}

TfOtr_ExecutarSuporteExterno::~TfOtr_ExecutarSuporteExterno() = default;

// ---- layout -----------------------------------------------------------------------------------

TItem TfOtr_ExecutarSuporteExterno::PaginaConsulta()
{
    return Coluna {
        Linha {
            Tela::Calendario(Cld_Calendario, Btn_Hoje),
            Coluna {
                Formulario {
                    { u"Empresa"_s,
                        Linha { Kit(BtnEd_Norvia, u"BtnEd_Norvia"_s),
                            Kit(Lbl_Norvia, u"Lbl_Norvia"_s).Fator(1) } },
                    { u"Técnico"_s,
                        Linha { Kit(BtnEd_Tecnico, u"BtnEd_Tecnico"_s),
                            Kit(Lbl_Tecnico, u"Lbl_Tecnico"_s).Fator(1) } },
                },
                Linha { Kit(Btn_Atualizar, u"Btn_Atualizar"_s).Texto(u"Atualizar"_s), Estica() },
                Tela::Legenda({ u"Agendado"_s, u"Em Execução / Aguardando Finalização"_s, u"Executado"_s,
                    u"Cancelado"_s }),
                Estica(),
            }
                .Fator(1),
        },
        Tela::Grade(DBGrid_Calendario),
    };
}

TItem TfOtr_ExecutarSuporteExterno::PaginaAgendamento()
{
    std::vector<TCampo> campos = Tela::LinhasDeRotulos(kRotulos);
    campos.push_back({ u"Motivo Chamado"_s, Kit(DBMm_Observacao, u"DBMm_Observacao"_s) });
    campos.push_back(
        { u"Instruções\nAdicionais"_s, Kit(DBMm_InstrucoesAdicionais, u"DBMm_InstrucoesAdicionais"_s) });
    return Coluna {
        Formulario(campos),
        Linha { Kit(Btn_Executar, u"Btn_Executar"_s).Texto(u"Executar"_s), Estica() },
        Estica(),
    };
}

void TfOtr_ExecutarSuporteExterno::LigarCampos()
{
    Tela::LigarGrade(DBGrid_Calendario, FConsulta);
    Tela::PintarLinhas(DBGrid_Calendario, Tela::TCores::SemConfirmado);
    Tela::LigarRotulos(*this, FCadastro->DataSource(), kRotulos);
    TPN_Interface::SetField(FCadastro->DataSource(), { u"OBSERVACAO"_s }, DBMm_Observacao);
    TPN_Interface::SetField(FCadastro->DataSource(), { u"INSTRUCAO_ADICIONAL"_s }, DBMm_InstrucoesAdicionais);
    for (TPNMemo *memo : { DBMm_Observacao, DBMm_InstrucoesAdicionais })
        memo->setEnabled(false);
    TPN_Interface::setLink(Lbl_Norvia, BtnEd_Norvia, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente);
}

void TfOtr_ExecutarSuporteExterno::LigarAcoes()
{
    TPN_Botao::LigarClique(Btn_Atualizar, this, [this] { AbrirDados(); });
    TPN_Botao::LigarClique(Btn_Executar, this, [this] { Btn_ExecutarClick(); });
    Tela::LigarHoje(*this, Cld_Calendario, Btn_Hoje);
    connect(Cld_Calendario, &QCalendarWidget::selectionChanged, this,
        [this] { ExecutarProtegido(this, [this] { AbrirDados(); }); });
    connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this,
        [this] { ExecutarProtegido(this, [this] { PgCtrl_CadastroChange(); }); });
    connect(DBGrid_Calendario, &QAbstractItemView::doubleClicked, this,
        [this] { ExecutarProtegido(this, [this] { DBGrid_CalendarioDblClick(); }); });
    for (TPNButtonEdit *caixa : { BtnEd_Norvia, BtnEd_Tecnico }) {
        caixa->OnButtonClick
            = [this, caixa](QObject *) { ExecutarProtegido(this, [&] { ShowPesquisa(caixa); }); };
        connect(caixa, &QLineEdit::editingFinished, this,
            [this, caixa] { ExecutarProtegido(this, [&] { ExitShowPesquisa(caixa); }); });
    }
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
}

// ---- showing and keys -------------------------------------------------------------------------

void TfOtr_ExecutarSuporteExterno::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    FormShow();
}

void TfOtr_ExecutarSuporteExterno::FormShow()
{
    const bool altera
        = TPN_ControleUsuario::Permissao(u"FuncAlteraTecnicoEmpresa"_s, T_ModulosSistema::Modulos());
    BtnEd_Norvia->setEnabled(altera);
    BtnEd_Tecnico->setEnabled(altera);
}

void TfOtr_ExecutarSuporteExterno::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == VK_F5)
        for (TPNButtonEdit *caixa : { BtnEd_Norvia, BtnEd_Tecnico })
            if (caixa->hasFocus()) {
                Key = 0;
                ShowPesquisa(caixa);
                return;
            }
    TPN_Interface::KeyDown(Sender, Key, Shift, true);
}

// ---- list and visit ---------------------------------------------------------------------------

bool TfOtr_ExecutarSuporteExterno::ListaTemLinha() const
{
    const TDataSet *lista = FConsulta->DtSet();
    return lista && lista->Active() && !lista->IsEmpty();
}

void TfOtr_ExecutarSuporteExterno::AbrirDados()
{
    if (!Tela::Preenchida(BtnEd_Tecnico))
        throw TExceptionValidacao(u"Selecione um Técnico!"_s);
    if (Tela::Preenchida(BtnEd_Norvia))
        FNorviaID = Tela::Numero(BtnEd_Norvia);
    FConsulta->TecnicoID = Tela::Numero(BtnEd_Tecnico);
    FConsulta->NorviaID = FNorviaID;
    FConsulta->Dia = Rtl::FromQDate(Cld_Calendario->selectedDate());
    FConsulta->Abrir();
}

void TfOtr_ExecutarSuporteExterno::ExitShowPesquisa(TPNButtonEdit *pCaixa)
{
    Tela::MostrarNome(pCaixa, pCaixa == BtnEd_Norvia ? Lbl_Norvia : Lbl_Tecnico);
}

void TfOtr_ExecutarSuporteExterno::ShowPesquisa(TPNButtonEdit *pCaixa)
{
    const int chave = pCaixa == BtnEd_Tecnico ? TPN_Consulta::Funcionario(kCondicaoAtivos)
                                              : TPN_Consulta::Empresa(kCondicaoAtivos);
    Tela::Escolhido(*this, pCaixa, chave);
    if (chave != 0)
        ExitShowPesquisa(pCaixa);
}

Variant TfOtr_ExecutarSuporteExterno::TicketDoTecnico(int pTecnico) const
{
    if (pTecnico == 0 || !ListaTemLinha())
        return Variant::Null();
    const QString tecnico = QString::number(pTecnico);
    return TBaseDadosPadrao::BD()->GetLookup(FConsulta->DtSet()->FieldByName(u"SUP_EXTERNO_ID"_s).AsVariant(),
        u"SE.ID"_s,
        u"SUPORTE_EXTERNO SE join NEW_SUPORTE NS on NS.ID in (SE.FK_NEW_SUPORTE, SE.FK_ACOMPANHANTE_NEW_SUPORTE)"_s,
        u"first 1 case when SE.FK_CADASTRO_SUPORTE = %1 then SE.FK_NEW_SUPORTE "
        "when SE.FK_CADASTRO_ACOMPANHANTE = %1 then SE.FK_ACOMPANHANTE_NEW_SUPORTE end"_s.arg(tecnico),
        u"(SE.FK_CADASTRO_SUPORTE = %1 or SE.FK_CADASTRO_ACOMPANHANTE = %1)"_s.arg(tecnico), nullptr, false);
}

void TfOtr_ExecutarSuporteExterno::PgCtrl_CadastroChange()
{
    if (!ListaTemLinha())
        return;
    FCadastro->LoadFromDB({ FConsulta->DtSet()->FieldByName(u"SUP_EXTERNO_ID"_s).AsVariant() });
    const bool cancelado
        = FCadastro->Campo(u"STATUS"_s)->AsInteger() == int(TSuporteExternoStatus::SupExt_Cancelado);
    Btn_Executar->setEnabled(TicketDoTecnico(Tela::Numero(BtnEd_Tecnico)).IsNullOrEmpty() && !cancelado);
}

void TfOtr_ExecutarSuporteExterno::DBGrid_CalendarioDblClick()
{
    PgCtrl_Cadastro->setCurrentWidget(TabSht_Agendamento);
}

void TfOtr_ExecutarSuporteExterno::HabilitaForm(bool pEnabled)
{
    if (!pEnabled)
        return;
    PgCtrl_Cadastro->setTabEnabled(PgCtrl_Cadastro->indexOf(TabSht_Consulta), true);
    PgCtrl_Cadastro->setCurrentWidget(TabSht_Consulta);
}

void TfOtr_ExecutarSuporteExterno::Btn_ExecutarClick()
{
    if (!ListaTemLinha())
        return;
    // A ticket needs its technician: refused before anything is written.
    if (!Tela::Preenchida(BtnEd_Tecnico))
        throw TExceptionValidacao(u"Selecione um Técnico!"_s);
    if (!TPN_Mensagem::Confirmacao(u"Deseja realmente iniciar este chamado?"_s, true))
        return;
    const Variant visita = FConsulta->DtSet()->FieldByName(u"SUP_EXTERNO_ID"_s).AsVariant();
    // The visit executed is the row the list shows now, whatever was loaded before.
    FCadastro->LoadFromDB({ visita });
    FCadastro->TecnicoID = Variant(Tela::Numero(BtnEd_Tecnico));
    const int suporte = FCadastro->GerarSuporte();
    AbrirDados();
    FConsulta->DtSet()->Locate(u"SUP_EXTERNO_ID"_s, visita);
    T_NovoSuporteMultiplo::IniciarSuporteAguardando(suporte, T_NovoSuporteMultiplo::kExterno);
    PgCtrl_Cadastro->setCurrentWidget(TabSht_Consulta);
}

#include "agenda/appointments/TfOtr_MinhaAgenda.h"

#include "agenda/appointments/TOtr_Agenda.h"
#include "agenda/appointments/TOtr_AgendaScheduler.h"
#include "agenda/appointments/TfCustomEventEditor.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TAbsQuery.h"
#include "data/dataset/TField.h"
#include "integrations/TOtr_GoogleAPI.h"
#include "ui_vcl/scheduler/TScheduler.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "widgets/TPNControles.h"

#include <QMdiSubWindow>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfOtr_MinhaAgenda> fOtr_MinhaAgenda;

namespace {

constexpr int kDuracaoNovo = 30 * 60;

Variant ChaveOuNulo(int pValor)
{
    return pValor == 0 ? Variant::Null() : Variant(pValor);
}

QColor CorEstado(int pEstado)
{
    switch (pEstado) {
    case 1:
        return QColor(95, 158, 160);
    case 2:
        return QColor(255, 99, 71);
    default:
        return Qt::white;
    }
}

} // namespace

TfOtr_MinhaAgenda::TfOtr_MinhaAgenda(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"fOtr_MinhaAgenda"_s);
    SetCaption(u"Minha Agenda"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
    resize(1000, 640);
    FCadastro = new TOtr_Agenda(this);
    Montar();
    PrepararScheduler();
    LigarAcoes();
    fOtr_MinhaAgenda = this;
}

TfOtr_MinhaAgenda::~TfOtr_MinhaAgenda() = default;

QDateTime TfOtr_MinhaAgenda::InicioProposto(const QDateTime &pAgora)
{
    const QTime agora = pAgora.time();
    const QDateTime hora(pAgora.date(), QTime(agora.hour(), 0));
    return hora.addSecs(qint64((agora.minute() / 30) * 30 + 30) * 60);
}

int TfOtr_MinhaAgenda::FuncionarioDoUsuario()
{
    const Variant funcionario = TDadosGerais::getInstance().UsuarioAtual().Funcionario;
    return funcionario.IsNullOrEmpty() ? 0 : funcionario.AsInteger();
}

int TfOtr_MinhaAgenda::EmpresaDaPesquisa()
{
    return GSysCfg().Geral.MultiEmpresa ? 0 : TDadosGerais::getInstance().EmpresaID();
}

// ---- building ---------------------------------------------------------------------------------

void TfOtr_MinhaAgenda::Montar()
{
    cxSchd_Agenda = new TScheduler;
    cxSchd_Agenda->setObjectName(u"cxSchd_Agenda"_s);
    TPN_Layout::Montar(this,
        Coluna {
            Linha {
                Kit(RzButton1, u"RzButton1"_s).Texto(u"Novo Agendamento"_s),
                Kit(Btn_Todos, u"Btn_Todos"_s).Texto(u"Todos os Agendamentos"_s),
                Kit(Btn_Semana, u"Btn_Semana"_s).Texto(u"Semana"_s),
                Kit(Btn_AgendaHoje, u"Btn_AgendaHoje"_s).Texto(u"Hoje"_s),
                Kit(Btn_Mes, u"Btn_Mes"_s).Texto(u"Mês"_s),
                Kit(Btn_Recarregar, u"Btn_Recarregar"_s).Texto(u"Recarregar"_s),
                Kit(SpeedButton1, u"SpeedButton1"_s).Texto(u"Google Agenda"_s).Com([](TPNButton &pBotao) {
                    pBotao.setToolTip(u"Enviar para Google Agenda"_s);
                }),
                Estica(),
            },
            Linha {
                Kit(Btn_Pesquisar, u"Btn_Pesquisar"_s).Texto(u"Pesquisar"_s),
                Kit(Lbl_Filtros, u"Lbl_Filtros"_s).Fator(1),
                u"Status:"_s,
                RotuloNaCor(u"Lbl_Programado"_s, u"Programado"_s, CorEstado(0)),
                RotuloNaCor(u"Lbl_Finalizado"_s, u"Finalizado"_s, CorEstado(1)),
                RotuloNaCor(u"Lbl_Cancelado"_s, u"Cancelado"_s, CorEstado(2)),
            },
            TItem(cxSchd_Agenda).Fator(1),
        });
    Tm_Relodad = new QTimer(this);
    Tm_Relodad->setObjectName(u"Tm_Relodad"_s);
    Tm_Relodad->setInterval(kIntervaloRecarga);
}

// Every dialog of this scheduler is the appointment editor, whatever the process installed.
void TfOtr_MinhaAgenda::PrepararScheduler()
{
    TOtr_AgendaScheduler::MapearArmazenamento(
        *cxSchd_Agenda->Armazenamento(), FCadastro->DataSource(), FCadastro->DtSrcTecn());
    cxSchd_Agenda->SetEditorForm([](QWidget *pDono) -> std::unique_ptr<TSchedulerEditorEvento> {
        return std::make_unique<TfCustomEventEditor>(pDono);
    });
    cxSchd_Agenda->OnAntesEditar = [this](TSchedulerEvento &pEvento) { PrepararNovo(pEvento); };
    cxSchd_Agenda->SetAgruparPorRecurso(false);
    cxSchd_Agenda->SetVisaoTipo(TSchedulerVisaoTipo::svAgenda);
}

void TfOtr_MinhaAgenda::LigarAcoes()
{
    const std::pair<TPNButton *, void (TfOtr_MinhaAgenda::*)()> acoes[] = {
        { RzButton1, &TfOtr_MinhaAgenda::RzButton1Click },
        { Btn_Todos, &TfOtr_MinhaAgenda::Btn_TodosClick },
        { Btn_Semana, &TfOtr_MinhaAgenda::Btn_SemanaClick },
        { Btn_AgendaHoje, &TfOtr_MinhaAgenda::Btn_AgendaHojeClick },
        { Btn_Mes, &TfOtr_MinhaAgenda::Btn_MesClick },
        { Btn_Recarregar, &TfOtr_MinhaAgenda::Reload },
        { SpeedButton1, &TfOtr_MinhaAgenda::SpeedButton1Click },
        { Btn_Pesquisar, &TfOtr_MinhaAgenda::Btn_PesquisarClick },
    };
    for (const auto &[botao, acao] : acoes)
        TPN_Botao::LigarClique(botao, this, [this, acao] { (this->*acao)(); });
    connect(Tm_Relodad, &QTimer::timeout, this, [this] { Tm_RelodadTimer(); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        ExecutarProtegido(this, [&] { FormKeyDown(Sender, Key, Shift); });
    };
}

// ---- life -------------------------------------------------------------------------------------

void TfOtr_MinhaAgenda::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    if (QMdiSubWindow *janela = MdiSubWindow(); janela && !FAtivaNaMoldura) {
        FAtivaNaMoldura = true;
        connect(janela, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates pAntes, Qt::WindowStates pAgora) {
                if ((pAgora & Qt::WindowActive) && !(pAntes & Qt::WindowActive))
                    ExecutarProtegido(this, [this] { FormActivate(); });
            });
    }
    ExecutarProtegido(this, [this] { FormShow(); });
}

void TfOtr_MinhaAgenda::hideEvent(QHideEvent *pEvento)
{
    TPNForm::hideEvent(pEvento);
    ExecutarProtegido(this, [this] { FCadastro->FecharPesquisa(); });
}

// A window of its own is activated by the window system; one in the main window's MDI area
// by its frame (connected as it first shows).
void TfOtr_MinhaAgenda::changeEvent(QEvent *pEvento)
{
    TPNForm::changeEvent(pEvento);
    if (pEvento->type() == QEvent::ActivationChange && !MdiSubWindow() && isVisible() && isActiveWindow())
        ExecutarProtegido(this, [this] { FormActivate(); });
}

void TfOtr_MinhaAgenda::FormShow()
{
    if (!FPreparada) {
        FPreparada = true;
        TPN_Interface::SetupInterface(this);
    }
    LimparFiltros();
    Reload();
    Tm_Relodad->start();
}

// The timer waits while the agenda is searched again, and runs on even when the search fails.
void TfOtr_MinhaAgenda::FormActivate()
{
    Tm_Relodad->stop();
    const auto religar = qScopeGuard([this] { Tm_Relodad->start(); });
    LimparFiltros();
    Reload();
}

void TfOtr_MinhaAgenda::LimparFiltros()
{
    FCadastro->LimparPesquisa();
    FCadastro->LimpaFiltros();
    Lbl_Filtros->clear();
}

void TfOtr_MinhaAgenda::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    TPN_Interface::KeyDown(Sender, Key, Shift, true);
}

// ---- searching --------------------------------------------------------------------------------

void TfOtr_MinhaAgenda::Reload()
{
    FCadastro->Pesquisar(EmpresaDaPesquisa(), FuncionarioDoUsuario(), 0, false);
}

void TfOtr_MinhaAgenda::Tm_RelodadTimer()
{
    try {
        Reload();
    } catch (const std::exception &E) {
        qInfo("Minha Agenda: recarga ignorada: %s", E.what());
    }
}

void TfOtr_MinhaAgenda::Btn_PesquisarClick()
{
    const bool pesquisou = FCadastro->Pesquisar(EmpresaDaPesquisa(), FuncionarioDoUsuario(), 0, true);
    Lbl_Filtros->setText(FCadastro->DescricaoFiltros());
    if (pesquisou)
        Btn_Todos->click();
}

void TfOtr_MinhaAgenda::MostrarDias(const QDate &pDe, const QDate &pAte)
{
    cxSchd_Agenda->SetVisaoTipo(TSchedulerVisaoTipo::svDia);
    QList<QDate> dias;
    for (QDate dia = pDe; dia <= pAte; dia = dia.addDays(1))
        dias << dia;
    cxSchd_Agenda->SelecionarDias(dias);
}

void TfOtr_MinhaAgenda::Btn_AgendaHojeClick()
{
    const QDate hoje = QDate::currentDate();
    MostrarDias(hoje, hoje);
}

void TfOtr_MinhaAgenda::Btn_SemanaClick()
{
    const QDate segunda = QDate::currentDate().addDays(1 - QDate::currentDate().dayOfWeek());
    MostrarDias(segunda, segunda.addDays(6));
}

void TfOtr_MinhaAgenda::Btn_MesClick()
{
    const QDate hoje = QDate::currentDate();
    const QDate primeiro(hoje.year(), hoje.month(), 1);
    MostrarDias(primeiro, primeiro.addMonths(1).addDays(-1));
}

void TfOtr_MinhaAgenda::Btn_TodosClick()
{
    const QDate hoje = QDate::currentDate();
    cxSchd_Agenda->SetVisaoTipo(TSchedulerVisaoTipo::svAgenda);
    cxSchd_Agenda->SelecionarPeriodo(hoje.addMonths(-12), hoje.addMonths(12));
}

// ---- appointments -----------------------------------------------------------------------------

// An occurrence opened on its own keeps its day, its employee and its series' links.
void TfOtr_MinhaAgenda::PrepararNovo(TSchedulerEvento &pEvento) const
{
    if (!pEvento.NovoSemSerie())
        return;
    const Variant funcionario = ChaveOuNulo(FuncionarioDoUsuario());
    pEvento.SetCustomizado(u"FK_FUNCIONARIO"_s, funcionario);
    pEvento.RecursoID = funcionario;
    pEvento.SetCustomizado(u"FK_PEDIDO"_s, ChaveOuNulo(FPedido));
    pEvento.SetCustomizado(u"FK_NOTA_FISCAL"_s, ChaveOuNulo(FNota));
    pEvento.SetCustomizado(u"FK_CONTA"_s, ChaveOuNulo(FConta));
    pEvento.Inicio = InicioProposto(QDateTime::currentDateTime());
    pEvento.Fim = pEvento.Inicio.addSecs(kDuracaoNovo);
}

void TfOtr_MinhaAgenda::RzButton1Click()
{
    const QDateTime inicio = InicioProposto(QDateTime::currentDateTime());
    cxSchd_Agenda->NovoEvento(
        inicio, inicio.addSecs(kDuracaoNovo), ChaveOuNulo(FuncionarioDoUsuario()), false);
}

void TfOtr_MinhaAgenda::GetAgendamento(
    int pEmpresaId, int pClienteId, bool pAgendar, int pPedidoID, int pNotaID, int pContaID)
{
    FCadastro->LimpaFiltros();
    FCadastro->SetPedido(pPedidoID);
    FCadastro->SetNota(pNotaID);
    FCadastro->SetConta(pContaID);
    FCadastro->Pesquisar(pEmpresaId, FuncionarioDoUsuario(), pClienteId, false);
    FPedido = pPedidoID;
    FNota = pNotaID;
    FConta = pContaID;
    Lbl_Filtros->setText(FCadastro->DescricaoFiltros());
    const auto limpar = qScopeGuard([this] { FPedido = FNota = FConta = 0; });
    if (pAgendar)
        RzButton1->click();
}

void TfOtr_MinhaAgenda::GetAgendamento(int, int pAgendamentoId)
{
    Reload();
    for (const TSchedulerEvento &evento : cxSchd_Agenda->Armazenamento()->Eventos())
        if (!evento.ID.IsNullOrEmpty() && evento.ID.AsInteger() == pAgendamentoId) {
            cxSchd_Agenda->EditarEvento(evento);
            return;
        }
}

// ---- Google Calendar --------------------------------------------------------------------------

void TfOtr_MinhaAgenda::SpeedButton1Click()
{
    const QList<QDate> &dias = cxSchd_Agenda->DiasSelecionados();
    const std::vector<TSchedulerEvento> eventos = cxSchd_Agenda->Armazenamento()->Eventos();
    if (eventos.empty() || dias.isEmpty())
        return;
    const QDate primeiro = dias.constFirst();
    const QDate ultimo = dias.constLast();
    TAbsQuery &agenda = *FCadastro->Query();
    TOtr_GoogleAPI &google = TOtr_GoogleAPI::getInstance();
    for (std::size_t i = 0; i < eventos.size(); ++i) {
        const TSchedulerEvento &evento = eventos[i];
        // An occurrence deleted on its own is no event to send.
        if (evento.Excluida() || evento.Fim.date() < primeiro || evento.Inicio.date() > ultimo)
            continue;
        if (!agenda.Locate(u"ID"_s, evento.ID))
            continue;
        // A sign-in the user gave up on says nothing more.
        if (!google.Autenticar(TDadosGerais::getInstance().UsuarioAtual().ID)) {
            if (google.Erro().isEmpty())
                throw EAbort(QString());
            throw TExceptionValidacao(google.Erro());
        }
        google.ExibirProgress = true;
        const TDateTime inicio = agenda.FieldByName(u"START_AGE"_s).AsDateTime();
        const TDateTime fim = agenda.FieldByName(u"FINISH"_s).AsDateTime();
        const bool aviso = i + 1 == eventos.size() && agenda.RecNo() == agenda.RecordCount();
        QString uuid;
        google.EnviarOuAtualizarEventoCalendario(inicio, fim, inicio, fim,
            agenda.FieldByName(u"STATE"_s).AsInteger(), agenda.FieldByName(u"OPTIONS"_s).AsInteger() == 3,
            agenda.FieldByName(u"CAPTION"_s).AsString(), agenda.FieldByName(u"OBSERVACAO"_s).AsString(),
            agenda.FieldByName(u"LOCATION"_s).AsString(), agenda.FieldByName(u"GOOGLE_SYNC_ID"_s).AsString(),
            aviso, uuid);
        if (uuid.trimmed().isEmpty())
            continue;
        agenda.Edit();
        agenda.FieldByName(u"GOOGLE_SYNC_ID"_s).SetAsString(uuid.trimmed());
        agenda.Post();
    }
}

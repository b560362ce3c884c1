// The "Agenda" page of the support customer screen on an embedded database: what each button
// searches, what a new appointment starts with, which deletes are refused, and which
// appointments are drawn apart, driven through the page's buttons and the scheduler.

#include "../setup/SuporteTeste.h"
#include "ClienteSuporteTeste.h"

#include "agenda/appointments/TOtr_Agenda.h"
#include "agenda/appointments/TOtr_AgendaScheduler.h"
#include "agenda/appointments/TfCustomEventEditor.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "services/TTrd_AgendaPendente.h"
#include "support/TMenuDeContexto.h"
#include "support/TRespostasModais.h"
#include "support/TSchedulerTeste.h"
#include "support/customer/TClienteSuporteAgenda.h"
#include "ui_vcl/scheduler/TSchedulerConfiguracao.h"
#include "ui_vcl/scheduler/TSchedulerVisao.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTecnico = 60;
constexpr int kOutroTecnico = 61;

const QString kAvisoOS
    = u"Não é possível excluir um agendamento que possui vinculo com uma Ordem de Serviço!"_s;
const QString kAvisoConta = u"Não é possível excluir um agendamento que possui vinculo com uma conta"_s;
const QString kAvisoRealizado = u"Não é possível excluir um agendamento já realizado!"_s;

class AgendaClienteSuporte : public TestClienteSuporte::TBaseClienteSuporte {
protected:
    void SetUp() override
    {
        TBaseClienteSuporte::SetUp();
        Executar({ "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FUNCIONARIO, STATUS) values (60, "
                   "'ANA "
                   "TECNICA', 'ANA', 'S', 1)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FUNCIONARIO, STATUS) values (61, 'BRUNO "
            "TECNICO', 'BRUNO', 'S', 1)",
            "insert into AGENDA_CATEGORIA (ID, DESCRICAO, COR_FUNDO) values (1, 'VISITA', 255)" });
        TDadosGerais::getInstance().UsuarioAtual().Empresa = Variant(1);
        const QDate hoje = QDate::currentDate();
        // 1 Ana's for 40 today, 2 nobody's for 41 today, 3 Bruno's for 40, 4 Ana's for 40 a
        // year ago (finished, with a service order), 5 nobody's for 40 with an account, 6 of
        // another company.
        Agendamento(1, u"Visita Alfa"_s, kTecnico, 40, hoje, 0);
        Agendamento(2, u"Ligar Beta"_s, 0, 41, hoje, 0);
        Agendamento(3, u"Bruno na Alfa"_s, kOutroTecnico, 40, hoje, 0);
        Agendamento(4, u"Implantação Alfa"_s, kTecnico, 40, hoje.addMonths(-11), 1);
        Agendamento(5, u"Cobrança Alfa"_s, 0, 40, hoje.addDays(1), 0);
        Agendamento(6, u"Outra empresa"_s, kTecnico, 40, hoje, 0, 2);
        Executar(
            { "set generator GEN_AGENDA to 100", "insert into OS (ID, FK_AGENDA, OS_NRO) values (1, 4, 900)",
                "insert into CADASTRO_AGENDA_CONTA (ID, FK_AGENDA, FK_CONTA_PARCELA) values (1, 5, 7)" });
        FAgenda = std::make_unique<TOtr_Agenda>();
        FPagina = std::make_unique<TClienteSuporteAgenda>(*FAgenda, [this] { return FCliente; });
        FPagina->resize(1300, 800);
        FPagina->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FPagina.get()));
    }

    void TearDown() override
    {
        FPagina.reset();
        FAgenda.reset();
        TDadosGerais::getInstance().UsuarioAtual().Empresa = Variant::Null();
        TBaseClienteSuporte::TearDown();
    }

    void Agendamento(int pId, const QString &pCaption, int pFuncionario, int pCliente, const QDate &pDia,
        int pEstado, int pEmpresa = 1)
    {
        FObservador->Executar(
            u"insert into AGENDA (ID, CAPTION, FK_FUNCIONARIO, FK_CADASTRO, FK_EMPRESA, STATE, "
            "START_AGE, FINISH, OPTIONS) values (%1, '%2', %3, %4, %5, %6, '%7 10:00', "
            "'%7 11:00', 1)"_s.arg(pId)
                .arg(pCaption, pFuncionario == 0 ? u"null"_s : QString::number(pFuncionario))
                .arg(pCliente)
                .arg(pEmpresa)
                .arg(pEstado)
                .arg(pDia.toString(u"yyyy-MM-dd"_s)));
    }

    void ComTecnico(bool pTem)
    {
        FObservador->Executar(
            u"update SYS_USUARIO set FK_FUNCIONARIO = %1 where ID = 8"_s.arg(pTem ? u"60"_s : u"null"_s));
    }

    QList<int> Listados() { return Ids(*FAgenda->Query()); }

    void Clicar(TPNButton *pBotao)
    {
        ASSERT_TRUE(pBotao->isEnabled()) << pBotao->text().toStdString();
        QTest::mouseClick(pBotao, Qt::LeftButton);
    }

    const TSchedulerEvento &Evento(int pId)
    {
        for (const TSchedulerEvento &evento : FPagina->cxSchd_Agenda->Armazenamento()->Eventos())
            if (evento.ID.AsInteger() == pId)
                return evento;
        ADD_FAILURE() << "no event " << pId;
        static const TSchedulerEvento vazio;
        return vazio;
    }

    // The context menu on the event's box, and its "Delete" chosen as a person does.
    void ExcluirPeloMenu(int pId)
    {
        TSchedulerVisao *visao = FPagina->cxSchd_Agenda->Visao();
        const QRect area = visao->AreaDoEvento(Variant(pId));
        ASSERT_FALSE(area.isEmpty()) << pId;
        EXPECT_TRUE(
            TestSupport::EscolherNoMenuDeContexto(visao->viewport(), area.center(), u"SchedulerExcluir"_s));
    }

    int FCliente = 40;
    std::unique_ptr<TOtr_Agenda> FAgenda;
    std::unique_ptr<TClienteSuporteAgenda> FPagina;
    TestSupport::TRespostasModais FModais;
};

TEST_F(AgendaClienteSuporte, EachButtonSearchesTheUsersAppointmentsOverItsDays)
{
    ComTecnico(true);
    const QDate hoje = QDate::currentDate();
    const QDate segunda = hoje.addDays(1 - hoje.dayOfWeek());
    struct TCaso {
        const char *Nome;
        TPNButton *Botao;
        QList<int> Listados;
        TSchedulerVisaoTipo Visao;
        QDate Primeiro;
        QDate Ultimo;
    } casos[] = {
        { "Hoje", FPagina->Btn_AgendaHoje, { 1, 2, 4, 5 }, TSchedulerVisaoTipo::svDia, hoje, hoje },
        { "Semana", FPagina->RzButton2, { 1, 2, 4, 5 }, TSchedulerVisaoTipo::svDia, segunda,
            segunda.addDays(6) },
        { "Mês", FPagina->RzButton1, { 1, 2, 4, 5 }, TSchedulerVisaoTipo::svDia,
            QDate(hoje.year(), hoje.month(), 1),
            QDate(hoje.year(), hoje.month(), 1).addMonths(1).addDays(-1) },
        { "Todos os Agendamentos", FPagina->RzButton3, { 1, 4, 5 }, TSchedulerVisaoTipo::svAgenda,
            hoje.addMonths(-12), hoje.addMonths(12) },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        EXPECT_EQ(caso.Botao->text(), QString::fromUtf8(caso.Nome));
        Clicar(caso.Botao);
        EXPECT_EQ(Listados(), caso.Listados);
        EXPECT_EQ(FPagina->cxSchd_Agenda->VisaoTipo(), caso.Visao);
        EXPECT_EQ(FPagina->cxSchd_Agenda->PrimeiroDia(), caso.Primeiro);
        EXPECT_EQ(FPagina->cxSchd_Agenda->UltimoDia(), caso.Ultimo);
    }
}

TEST_F(AgendaClienteSuporte, AUserWithoutEmployeeSeesOnlyUnassignedAppointments)
{
    ComTecnico(false);
    EXPECT_EQ(TClienteSuporteAgendaControle::FuncionarioDoUsuario(), 0);
    FPagina->Entrar();
    EXPECT_TRUE(FPagina->cxSchd_Agenda->isEnabled());
    EXPECT_EQ(Listados(), QList<int>({ 2, 5 }));
    Clicar(FPagina->RzButton3);
    EXPECT_EQ(Listados(), QList<int>({ 5 }));
}

TEST_F(AgendaClienteSuporte, AllAppointmentsWithoutACustomerSearchCustomerZeroThatIsEveryCustomer)
{
    ComTecnico(true);
    FCliente = 0;
    Clicar(FPagina->RzButton3);
    EXPECT_EQ(Listados(), QList<int>({ 1, 2, 4, 5 }));
}

TEST_F(AgendaClienteSuporte, OtherCustomersAppointmentsAreDrawnTransparentAndEachStateHasItsColour)
{
    ComTecnico(true);
    FPagina->Entrar();
    const TClienteSuporteAgendaControle &controle = FPagina->Controle();
    EXPECT_FALSE(FPagina->cxSchd_Agenda->Aparencia(Evento(1)).Transparente);
    EXPECT_TRUE(FPagina->cxSchd_Agenda->Aparencia(Evento(2)).Transparente);
    FCliente = 41;
    EXPECT_TRUE(controle.Transparente(Evento(1)));
    EXPECT_FALSE(controle.Transparente(Evento(2)));
    EXPECT_EQ(FPagina->cxSchd_Agenda->Aparencia(Evento(4)).PincelEstado.color(), QColor(95, 158, 160));
    const std::pair<int, QColor> cores[]
        = { { 0, Qt::white }, { 1, QColor(95, 158, 160) }, { 2, QColor(255, 99, 71) }, { 3, Qt::black } };
    for (const auto &[estado, cor] : cores)
        EXPECT_EQ(TClienteSuporteAgendaControle::CorEstado(estado), cor) << estado;
    EXPECT_EQ(FPagina->findChild<TPNShape *>(u"Shp_OutrosAgendamentos"_s)->BrushColor(),
        TColor(255 | 248 << 8 | 220 << 16));
    EXPECT_EQ(FPagina->findChild<TPNLabel *>(u"Lbl_OutrosAgendamentos"_s)->text(), u"Outros Agendamentos"_s);
}

TEST_F(AgendaClienteSuporte, NewAppointmentOpensTheHouseEditorWithTheCustomerAndTheUsersEmployee)
{
    ComTecnico(true);
    FPagina->Entrar();
    QString cliente;
    QString funcionario;
    FModais.Adicionar([&](QWidget &pJanela) {
        auto *editor = qobject_cast<TfCustomEventEditor *>(&pJanela);
        ASSERT_TRUE(editor);
        cliente = editor->BtnEd_Cliente->text();
        funcionario = editor->BtnEd_Funcionario->text();
        editor->teSubject->setFocus();
        QTest::keyClicks(editor->teSubject, u"Retorno do suporte"_s);
        editor->BtnEd_Categoria->setFocus();
        QTest::keyClicks(editor->BtnEd_Categoria, u"1"_s);
        QTest::keyClick(editor->BtnEd_Categoria, Qt::Key_Tab);
        QTest::mouseClick(editor->btnOk, Qt::LeftButton);
        // A refused OK leaves the editor open: cancelled, so that the failure shows.
        if (editor->isVisible()) {
            ADD_FAILURE() << "the editor refused OK: " << editor->Lbl_Categoria->text().toStdString() << " / "
                          << Perguntas.join(u'|').toStdString();
            QTest::mouseClick(editor->btnCancel, Qt::LeftButton);
        }
    });
    Clicar(FPagina->RzButton4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FModais.Esgotadas() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(cliente, u"40"_s);
    EXPECT_EQ(funcionario, u"60"_s);
    EXPECT_EQ(FModais.Inesperados, 0);
    EXPECT_EQ(
        Valor(
            u"select FK_CADASTRO || '/' || FK_FUNCIONARIO from AGENDA where CAPTION = 'Retorno do suporte'"_s)
            .AsString(),
        u"40/60"_s);
}

// What the editor shows after pressing OK on pSubject typed over the subject: whether it is
// still open, and the subject it holds. The editor is cancelled afterwards.
struct TDepoisDoOk {
    bool Aberto = false;
    QString Assunto;
};

void EscolherCategoria(TfCustomEventEditor &pEditor)
{
    pEditor.BtnEd_Categoria->setFocus();
    pEditor.BtnEd_Categoria->selectAll();
    QTest::keyClicks(pEditor.BtnEd_Categoria, u"1"_s);
    QTest::keyClick(pEditor.BtnEd_Categoria, Qt::Key_Tab);
}

TEST_F(AgendaClienteSuporte, ASaveRefusedForAnotherWorkstationsChangeKeepsTheEditorOpenOnWhatWasTyped)
{
    ComTecnico(true);
    FPagina->Entrar();
    TSchedulerVisao *visao = FPagina->cxSchd_Agenda->Visao();
    visao->RolarPara(QTime(9, 0));
    QCoreApplication::processEvents();
    const QRect area = visao->AreaDoEvento(Variant(1));
    ASSERT_FALSE(area.isEmpty());
    FObservador->Executar(u"update AGENDA set CAPTION = 'Visita Alfa remarcada' where ID = 1"_s);
    TDepoisDoOk depois;
    FModais.Adicionar([&](QWidget &pJanela) {
        auto *editor = qobject_cast<TfCustomEventEditor *>(&pJanela);
        ASSERT_TRUE(editor);
        editor->teSubject->setFocus();
        editor->teSubject->selectAll();
        QTest::keyClicks(editor->teSubject, u"Visita Alfa com contrato"_s);
        EscolherCategoria(*editor);
        QTest::mouseClick(editor->btnOk, Qt::LeftButton);
        depois = { editor->isVisible(), editor->teSubject->text() };
        if (editor->isVisible())
            QTest::mouseClick(editor->btnCancel, Qt::LeftButton);
    });
    QTest::mouseDClick(visao->viewport(), Qt::LeftButton, {}, area.center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return FModais.Esgotadas() && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(depois.Aberto) << "the editor stays open";
    EXPECT_EQ(depois.Assunto, u"Visita Alfa com contrato"_s) << "with what was typed";
    EXPECT_TRUE(Perguntas.join(u'|').contains(TOtr_Agenda::kMensagemAlteradoOutraEstacao))
        << Perguntas.join(u'|').toStdString();
    EXPECT_EQ(Valor(u"select CAPTION from AGENDA where ID = 1"_s).AsString(), u"Visita Alfa remarcada"_s)
        << "the other workstation's change stays";
    EXPECT_EQ(FModais.Inesperados, 0);
}

TEST_F(AgendaClienteSuporte, ANewAppointmentWhoseGeneratedKeyIsTakenIsStoredUnderAFreeOne)
{
    ComTecnico(true);
    FPagina->Entrar();
    FObservador->Executar(u"set generator GEN_AGENDA to 0"_s);
    TDepoisDoOk depois;
    FModais.Adicionar([&](QWidget &pJanela) {
        auto *editor = qobject_cast<TfCustomEventEditor *>(&pJanela);
        ASSERT_TRUE(editor);
        editor->teSubject->setFocus();
        QTest::keyClicks(editor->teSubject, u"Retorno do suporte"_s);
        EscolherCategoria(*editor);
        QTest::mouseClick(editor->btnOk, Qt::LeftButton);
        depois = { editor->isVisible(), editor->teSubject->text() };
        if (editor->isVisible())
            QTest::mouseClick(editor->btnCancel, Qt::LeftButton);
    });
    Clicar(FPagina->RzButton4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FModais.Esgotadas() && !QApplication::activeModalWidget(); }));
    EXPECT_FALSE(depois.Aberto) << Perguntas.join(u'|').toStdString();
    EXPECT_EQ(Valor(u"select ID from AGENDA where CAPTION = 'Retorno do suporte'"_s).AsInteger(), 7)
        << "past the six stored appointments";
    EXPECT_EQ(Valor(u"select CAPTION from AGENDA where ID = 1"_s).AsString(), u"Visita Alfa"_s);
}

TEST_F(AgendaClienteSuporte, ANewEventWithoutEmployeeGetsNoneAndAStoredOneIsLeftAlone)
{
    ComTecnico(false);
    FPagina->Entrar();
    TSchedulerEvento novo = FPagina->cxSchd_Agenda->Armazenamento()->NovoEvento(
        QDateTime::currentDateTime(), QDateTime::currentDateTime().addSecs(1800), Variant(kOutroTecnico));
    FPagina->Controle().PrepararEdicao(novo);
    EXPECT_EQ(novo.Customizado(u"FK_CADASTRO"_s).AsInteger(), 40);
    EXPECT_TRUE(novo.Customizado(u"FK_FUNCIONARIO"_s).IsNull());
    EXPECT_TRUE(novo.RecursoID.IsNull());
    TSchedulerEvento guardado = Evento(2);
    FPagina->Controle().PrepararEdicao(guardado);
    EXPECT_EQ(guardado.Customizado(u"FK_CADASTRO"_s).AsInteger(), 41);
    // An occurrence changed on its own is not in the table yet, but it keeps its series' customer.
    TSchedulerEvento alterada = guardado.ExcecaoDaOcorrencia(kSchedulerTipoAlterada);
    ASSERT_TRUE(alterada.Novo() && alterada.Excecao());
    FPagina->Controle().PrepararEdicao(alterada);
    EXPECT_EQ(alterada.Customizado(u"FK_CADASTRO"_s).AsInteger(), 41);
}

TEST_F(AgendaClienteSuporte, DeletesAreRefusedForServiceOrdersAccountsAndFinishedAppointments)
{
    ComTecnico(true);
    FPagina->Entrar();
    Clicar(FPagina->RzButton3);
    const std::pair<int, QStringList> casos[] = {
        { 1, {} },
        { 4, { kAvisoOS, kAvisoRealizado } },
        { 5, { kAvisoConta } },
    };
    for (const auto &[id, avisos] : casos)
        EXPECT_EQ(FPagina->Controle().ImpedimentosExclusao(Evento(id)), avisos) << id;
    Respostas << false;
    EXPECT_FALSE(FPagina->Controle().PodeExcluir(Evento(1)));
    EXPECT_EQ(Perguntas, QStringList({ u"Deseja excluir o evento?"_s }));
}

TEST_F(AgendaClienteSuporte, DeletingAFinishedAppointmentWithAServiceOrderShowsBothNoticesAndKeepsIt)
{
    ComTecnico(true);
    FPagina->Entrar();
    Clicar(FPagina->RzButton3);
    Respostas << true;
    ExcluirPeloMenu(4);
    EXPECT_EQ(Perguntas, QStringList({ u"Deseja excluir o evento?"_s, kAvisoOS, kAvisoRealizado }));
    EXPECT_EQ(Valor(u"select count(*) from AGENDA where ID = 4"_s).AsInteger(), 1);
}

TEST_F(AgendaClienteSuporte, AConfirmedDeleteOfAPlainAppointmentRemovesItAndARefusedOneKeepsIt)
{
    ComTecnico(true);
    FPagina->Entrar();
    FPagina->cxSchd_Agenda->Visao()->RolarPara(QTime(9, 0));
    Respostas << false;
    ExcluirPeloMenu(1);
    EXPECT_EQ(Valor(u"select count(*) from AGENDA where ID = 1"_s).AsInteger(), 1);
    Respostas << true;
    ExcluirPeloMenu(1);
    EXPECT_EQ(Valor(u"select count(*) from AGENDA where ID = 1"_s).AsInteger(), 0);
    EXPECT_EQ(Perguntas, QStringList({ u"Deseja excluir o evento?"_s, u"Deseja excluir o evento?"_s }));
}

// The editor's own delete goes through the page's rules too.
TEST_F(AgendaClienteSuporte, TheEditorsDeleteButtonIsRefusedForAnAppointmentWithAnAccount)
{
    ComTecnico(true);
    FPagina->Entrar();
    Clicar(FPagina->RzButton3);
    FModais.Adicionar([](QWidget &pJanela) {
        QTest::mouseClick(static_cast<TfCustomEventEditor &>(pJanela).btnDelete, Qt::LeftButton);
    });
    Respostas << true << true;
    TSchedulerVisao *visao = FPagina->cxSchd_Agenda->Visao();
    const QRect area = visao->AreaDoEvento(Variant(5));
    ASSERT_FALSE(area.isEmpty());
    QTest::mouseDClick(visao->viewport(), Qt::LeftButton, {}, area.center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return FModais.Esgotadas() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(Perguntas.mid(1), QStringList({ u"Deseja excluir o evento?"_s, kAvisoConta }));
    EXPECT_EQ(Valor(u"select count(*) from AGENDA where ID = 5"_s).AsInteger(), 1);
}

} // namespace

namespace {

// A weekly appointment with a half-hour reminder, made from the page's context menu on today's
// 11:00, is one AGENDA row with its rule; the customer's list shows it in each of its four
// weeks, and the reminder worker's query raises one reminder per week, 30 minutes ahead.
TEST_F(AgendaClienteSuporte, AWeeklyAppointmentWithAReminderShowsOnFourWeeksAndRaisesFourReminders)
{
    ComTecnico(true);
    FPagina->Entrar();
    TSchedulerVisao &visao = *FPagina->cxSchd_Agenda->Visao();
    visao.RolarPara(QTime(8, 0));
    QCoreApplication::processEvents();
    const int antes = Valor(u"select count(*) from AGENDA"_s).AsInteger();
    FModais.Adicionar([&](QWidget &pJanela) {
        auto *editor = qobject_cast<TfCustomEventEditor *>(&pJanela);
        ASSERT_TRUE(editor);
        editor->teSubject->setFocus();
        QTest::keyClicks(editor->teSubject, u"Acompanhamento semanal"_s);
        EscolherCategoria(*editor);
        TelaTeste::Escolher(editor->cbRecurrenceEnd, u"Após"_s);
        editor->seRecurrenceCount->setFocus();
        editor->seRecurrenceCount->selectAll();
        QTest::keyClicks(editor->seRecurrenceCount, u"4"_s);
        QTest::mouseClick(editor->cbReminder, Qt::LeftButton);
        TelaTeste::Escolher(editor->cbReminderMinutes,
            editor->cbReminderMinutes->itemText(editor->cbReminderMinutes->findData(30)));
        QTest::mouseClick(editor->btnOk, Qt::LeftButton);
        if (editor->isVisible()) {
            ADD_FAILURE() << "the editor refused OK: " << Perguntas.join(u'|').toStdString();
            QTest::mouseClick(editor->btnCancel, Qt::LeftButton);
        }
    });
    ASSERT_TRUE(TestSupport::EscolherNoMenuDeContexto(
        visao.viewport(), TestSupport::PontoDoHorario(visao, QTime(11, 0)), u"SchedulerNovoRecorrente"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return FModais.Esgotadas() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(FModais.Inesperados, 0);

    const QDate hoje = QDate::currentDate();
    const QString dia = QLocale::c().dayName(hoje.dayOfWeek(), QLocale::ShortFormat).left(2).toUpper();
    ASSERT_EQ(Valor(u"select count(*) from AGENDA"_s).AsInteger(), antes + 1);
    EXPECT_EQ(
        Valor(u"select EVENTTYPE || '|' || cast(RECURRENCEINFO as varchar(200)) || '|' || OPTIONS || '|' || "
              "REMINDERMINUTESBEFORESTART || '|' || FK_CADASTRO || '|' || FK_FUNCIONARIO "
              "from AGENDA where CAPTION = 'Acompanhamento semanal'"_s)
            .AsString(),
        u"1|FREQ=WEEKLY;INTERVAL=1;BYDAY=%1;COUNT=4|5|30|40|60"_s.arg(dia));
    const int id = Valor(u"select ID from AGENDA where CAPTION = 'Acompanhamento semanal'"_s).AsInteger();

    // "Todos os Agendamentos" lists the customer's year on each side: the four occurrences.
    Clicar(FPagina->RzButton3);
    visao.Dispor();
    QStringList semanas;
    for (const TSchedulerLinhaAgenda &linha : visao.DisposicaoAgenda())
        if (linha.Evento && linha.Evento->ID.AsInteger() == id)
            semanas << linha.Evento->Inicio.toString(u"dd/MM/yyyy HH:mm"_s);
    QStringList esperadas;
    for (int semana = 0; semana < 4; ++semana)
        esperadas << QDateTime(hoje.addDays(7 * semana), QTime(11, 0)).toString(u"dd/MM/yyyy HH:mm"_s);
    EXPECT_EQ(semanas, esperadas);

    // The worker's reminders over the next five weeks: each occurrence once, 30 minutes ahead.
    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    transacao->StartTransaction();
    QStringList lembretes;
    for (const TTrd_AgendaPendente::TLembrete &lembrete : TTrd_AgendaPendente::Lembretes(
             *transacao, kTecnico, QDateTime(hoje, QTime(0, 0)), QDateTime(hoje.addDays(35), QTime(0, 0))))
        if (lembrete.ID == id)
            lembretes << lembrete.Momento.toString(u"dd/MM/yyyy HH:mm"_s) + u'#'
                    + QString::number(lembrete.Indice);
    // Another employee's series is not the technician's to be reminded of.
    const auto deOutro = TTrd_AgendaPendente::Lembretes(
        *transacao, kOutroTecnico, QDateTime(hoje, QTime(0, 0)), QDateTime(hoje.addDays(35), QTime(0, 0)));
    transacao->Commit();
    QStringList momentos;
    for (int semana = 0; semana < 4; ++semana)
        momentos << QDateTime(hoje.addDays(7 * semana), QTime(10, 30)).toString(u"dd/MM/yyyy HH:mm"_s) + u'#'
                + QString::number(semana);
    EXPECT_EQ(lembretes, momentos);
    EXPECT_TRUE(std::none_of(deOutro.begin(), deOutro.end(),
        [id](const TTrd_AgendaPendente::TLembrete &pLembrete) { return pLembrete.ID == id; }));
}

// "Ir para a Data" from the page's context menu shows the day typed in its dialog.
TEST_F(AgendaClienteSuporte, GoToDateFromThePagesMenuShowsTheDayTyped)
{
    TOtr_AgendaScheduler::INICIALIZAR(); // the program's start-up step: the Portuguese texts
    TSchedulerConfiguracao::SetEditorForm({});
    FPagina->Entrar();
    TSchedulerVisao &visao = *FPagina->cxSchd_Agenda->Visao();
    visao.RolarPara(QTime(8, 0));
    QCoreApplication::processEvents();
    const QDate alvo = QDate::currentDate().addDays(45);
    QString titulo;
    FModais.Adicionar([&](QWidget &pJanela) {
        titulo = pJanela.windowTitle();
        auto *data = pJanela.findChild<QDateEdit *>(u"deData"_s);
        ASSERT_TRUE(data);
        data->setFocus();
        data->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(data, alvo.toString(u"ddMMyyyy"_s));
        QTest::mouseClick(pJanela.findChild<QPushButton *>(u"btnOk"_s), Qt::LeftButton);
    });
    ASSERT_TRUE(TestSupport::EscolherNoMenuDeContexto(
        visao.viewport(), TestSupport::PontoDoHorario(visao, QTime(9, 0)), u"SchedulerIrParaData"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return FModais.Esgotadas() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(titulo, u"Ir para a Data"_s);
    EXPECT_EQ(FPagina->cxSchd_Agenda->DataAtual(), alvo);
    EXPECT_EQ(FModais.Inesperados, 0);
}

// The message column holds 255 characters: one more is refused in Portuguese with the editor
// open and nothing written; 255 are stored whole.
TEST_F(AgendaClienteSuporte, AMessageOf256CharactersIsRefusedAndNothingIsWritten)
{
    ComTecnico(true);
    FPagina->Entrar();
    const int antes = Valor(u"select count(*) from AGENDA"_s).AsInteger();
    bool abertoDepoisDoOk = false;
    int depoisDaRecusa = -1;
    FModais.Adicionar([&](QWidget &pJanela) {
        auto *editor = qobject_cast<TfCustomEventEditor *>(&pJanela);
        ASSERT_TRUE(editor);
        editor->teSubject->setFocus();
        QTest::keyClicks(editor->teSubject, u"Mensagem longa"_s);
        EscolherCategoria(*editor);
        editor->meMessage->setFocus();
        QTest::keyClicks(editor->meMessage, QString(256, u'x'));
        QTest::mouseClick(editor->btnOk, Qt::LeftButton);
        abertoDepoisDoOk = editor->isVisible();
        depoisDaRecusa = Valor(u"select count(*) from AGENDA"_s).AsInteger();
        QTest::keyClick(editor->meMessage, Qt::Key_Backspace);
        QTest::mouseClick(editor->btnOk, Qt::LeftButton);
        if (editor->isVisible())
            QTest::mouseClick(editor->btnCancel, Qt::LeftButton);
    });
    Clicar(FPagina->RzButton4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FModais.Esgotadas() && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(abertoDepoisDoOk);
    EXPECT_EQ(depoisDaRecusa, antes);
    EXPECT_TRUE(Perguntas.contains(u"A mensagem pode ter no máximo 255 caracteres (há 256)!"_s))
        << Perguntas.join(u'|').toStdString();
    EXPECT_EQ(Valor(u"select count(*) from AGENDA"_s).AsInteger(), antes + 1);
    EXPECT_EQ(
        Valor(u"select char_length(OBSERVACAO) from AGENDA where CAPTION = 'Mensagem longa'"_s).AsInteger(),
        255);
}

} // namespace

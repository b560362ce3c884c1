// The appointment editor through the program itself on the demonstration database: the
// administrator logs in, opens "Cadastro" > "Clientes" from the main menu, finds a customer,
// goes to its "Agenda" page and, from the scheduler's context menu, makes a weekly appointment
// of four weeks with a reminder; the row is checked in the database. The support user, her
// right to the customer screen taken away, finds its menu entry disabled: nothing opens and
// nothing is written.
//
// One occurrence of a weekly appointment on its own: the administrator books a call repeating
// weekly four times from now, moves today's occurrence and deletes next week's, each time
// answering "this occurrence" to the scheduler's question; the customer's list of appointments
// then shows the three left, the reminder worker's cycle reminds the moved call as its own and
// the series' reminders skip both occurrences.
//
// The reminder of an appointment, as the administrator meets it in each layout: he double-clicks
// a free hour of the customer's agenda and books a call starting now with a reminder; the
// reminder worker's next cycle raises its alert, which pops up (the dashboard) or waits in the
// alert central (the classic bell); a click on it opens the pending-appointment dialog on that
// appointment, where "Agendamento Realizado" marks it done in the database.

#include "../reports/LayoutTelaTeste.h"
#include "../reports/tst_RelatorioDinamicoTela.h"
#include "DemonstracaoTeste.h"

#include "access/TPN_Mensagem.h"
#include "agenda/appointments/TfCustomEventEditor.h"
#include "agenda/appointments/TfOtr_Agenda.h"
#include "customers/TCad_Cliente.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "services/TAlertEntrada.h"
#include "services/TTrd_AgendaPendente.h"
#include "services/TfOtr_AlertCentral.h"
#include "services/TfOtr_AlertPopup.h"
#include "support/TMenuDeContexto.h"
#include "support/TRespostasModais.h"
#include "support/TSchedulerTeste.h"
#include "support/customer/TClienteSuporteAgenda.h"
#include "support/customer/TfCad_ClienteSuporte.h"
#include "widgets/TPNControles.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include <condition_variable>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

using TLayout = TDemonstracaoTeste::TLayout;

// The login's workers with their waits held by the test instead of slept: the reminder worker
// runs its next cycle when the test asks for it, any other worker waits until the test ends.
class TCiclosDosLembretes {
public:
    static constexpr int kEspera = 15000;

    // For the workers the next login starts.
    void Instalar()
    {
        TTrd_Trabalhador::InstalarAmbiente(
            { {}, [this](const QString &pClasse, int) { return Esperar(pClasse); } });
    }
    // Every wait ends asking its worker to stop, so that the program's way out can join them.
    void Encerrar()
    {
        {
            std::lock_guard trava(FMutex);
            FFim = true;
        }
        FAcordar.notify_all();
    }

    // Once the reminder worker waits after a cycle, one more cycle, run to its end (the main
    // thread's events run meanwhile: the worker raises its alerts there).
    bool RodarCiclo()
    {
        if (!QTest::qWaitFor([this] { return Aguardando(); }, kEspera))
            return false;
        int ciclos = 0;
        {
            std::lock_guard trava(FMutex);
            ciclos = FCiclos;
            ++FPedidos;
        }
        FAcordar.notify_all();
        return QTest::qWaitFor(
            [this, ciclos] {
                std::lock_guard trava(FMutex);
                return FCiclos > ciclos;
            },
            kEspera);
    }

private:
    bool Aguardando()
    {
        std::lock_guard trava(FMutex);
        return FAguardando;
    }

    // On the worker's thread: whether it goes on after this wait.
    bool Esperar(const QString &pClasse)
    {
        std::unique_lock trava(FMutex);
        if (pClasse != u"TTrd_AgendaPendente"_s) {
            FAcordar.wait(trava, [this] { return FFim; });
            return false;
        }
        ++FCiclos;
        FAguardando = true;
        FAcordar.wait(trava, [this] { return FFim || FPedidos > 0; });
        FAguardando = false;
        if (FFim)
            return false;
        --FPedidos;
        return true;
    }

    std::mutex FMutex;
    std::condition_variable FAcordar;
    int FCiclos = 0; // cycles the reminder worker has finished
    int FPedidos = 0;
    bool FAguardando = false;
    bool FFim = false;
};

class AgendaEventoDemonstracao : public TDemonstracaoTeste {
protected:
    int Agendamentos() { return Valor(u"select count(*) from AGENDA"_s).AsInteger(); }

    // "Cadastro" > "Clientes" from the main menu, the first customer a simple search finds, and
    // its "Agenda" page with the scheduler ready.
    void AbrirAgendaDoCliente()
    {
        ASSERT_TRUE(AbrirMenu({ u"Cadastro"_s, u"Clientes"_s }));
        ASSERT_TRUE(TestSupport::AguardarTela([] {
            return fCad_ClienteSuporte && fCad_ClienteSuporte->isVisible();
        })) << Mensagens.join(u'|').toStdString();
        TfCad_ClienteSuporte &tela = *fCad_ClienteSuporte;
        TelaTeste::Clicar(tela.findChild<TPNButton *>(u"Btn_PesquisaSimples"_s));
        auto *grade = tela.findChild<TPNGrid *>(u"Grd_Grade"_s);
        ASSERT_TRUE(grade);
        ASSERT_TRUE(TestSupport::AguardarTela([grade] { return TelaTeste::Linhas(grade) > 0; }))
            << Mensagens.join(u'|').toStdString();
        TelaTeste::DuploClique(grade, 0);
        auto *paginas = tela.findChild<TPNPageControl *>(u"PgCtrl_Cadastro"_s);
        ASSERT_TRUE(paginas);
        const int agenda = paginas->indexOf(tela.findChild<QWidget *>(u"TabSht_Agenda"_s));
        ASSERT_GE(agenda, 0);
        TelaTeste::ClicarAba(paginas, agenda);
        ASSERT_EQ(paginas->currentIndex(), agenda);
        ASSERT_NE(tela.Cadastro()->Campo(u"ID"_s)->AsInteger(), 0);
        TScheduler *scheduler = tela.PaginaAgenda()->cxSchd_Agenda;
        ASSERT_TRUE(TestSupport::AguardarTela(
            [scheduler] { return scheduler->isVisible() && scheduler->isEnabled(); }));
    }

    // The category's code typed in its field, Tab going on.
    static void DigitarCategoria(TfCustomEventEditor &pEditor, const QString &pCategoria)
    {
        pEditor.BtnEd_Categoria->setFocus();
        pEditor.BtnEd_Categoria->selectAll();
        QTest::keyClicks(pEditor.BtnEd_Categoria, pCategoria);
        QTest::keyClick(pEditor.BtnEd_Categoria, Qt::Key_Tab);
    }
    // The reminder ticked with the lead pAntecedencia chosen, then OK (the editor closed with
    // Cancel when it refuses).
    void LembrarEConfirmar(TfCustomEventEditor &pEditor, const QString &pAntecedencia)
    {
        QTest::mouseClick(pEditor.cbReminder, Qt::LeftButton);
        TelaTeste::Escolher(pEditor.cbReminderMinutes, pAntecedencia);
        QTest::mouseClick(pEditor.btnOk, Qt::LeftButton);
        if (pEditor.isVisible()) {
            ADD_FAILURE() << "the editor refused OK: " << Mensagens.join(u'|').toStdString();
            QTest::mouseClick(pEditor.btnCancel, Qt::LeftButton);
        }
    }

    // The workers the test holds end before the program's way out joins them.
    void TearDown() override
    {
        FCiclos.Encerrar();
        TDemonstracaoTeste::TearDown();
        TTrd_Trabalhador::InstalarAmbiente({});
    }

    static inline const QString kAssunto = u"Retornar a ligacao do financeiro"_s;
    static inline const QString kLocal = u"Sra. Lucia, financeiro"_s;
    static inline const QString kObservacao = u"Conferir o boleto de dezembro"_s;

    enum class TAbertura { Popup, Central };

    // pUsuario books a call starting now, with a reminder, on the agenda of the customer screen
    // in pLayout; the worker's next cycle raises its alert and pAbertura opens it: the
    // pending-appointment dialog shows the call, whose "Agendamento Realizado" marks it done.
    void LembrarEAbrir(const QString &pUsuario, TLayout pLayout, TAbertura pAbertura);

    // A point of the day view on an hour slot without an appointment, scrolled into view.
    static QPoint HorarioLivre(TSchedulerVisao &pVisao);
    // The listed alert of the appointment reminder with subject pAssunto; 0 when none.
    static int AlertaListado(const QString &pAssunto)
    {
        for (const TAlert &alerta : TOtr_GlobalAlert::getInstance().AlertList())
            if (alerta.FTipo == TAlrTp_Agenda && alerta.FTitulo == pAssunto)
                return alerta.ID;
        return 0;
    }
    void AbrirPeloPopup(int pAlerta);
    void AbrirPelaCentral(int pAlerta);

    TestSupport::TRespostasModais FModais;
    TCiclosDosLembretes FCiclos;
};

TEST_F(AgendaEventoDemonstracao, TheAdministratorMakesAWeeklyAppointmentFromTheCustomersAgenda)
{
    ASSERT_NE(Entrar(u"ADMIN"_s, TLayout::Classico), 0);
    ASSERT_NO_FATAL_FAILURE(AbrirAgendaDoCliente());
    TfCad_ClienteSuporte &tela = *fCad_ClienteSuporte;
    const int cliente = tela.Cadastro()->Campo(u"ID"_s)->AsInteger();
    TScheduler *scheduler = tela.PaginaAgenda()->cxSchd_Agenda;
    scheduler->Visao()->RolarPara(QTime(8, 0));
    QCoreApplication::processEvents();
    const int antes = Agendamentos();
    FModais.Adicionar([&](QWidget &pJanela) {
        auto *editor = qobject_cast<TfCustomEventEditor *>(&pJanela);
        ASSERT_TRUE(editor) << pJanela.metaObject()->className();
        editor->teSubject->setFocus();
        QTest::keyClicks(editor->teSubject, u"Visita semanal de implantacao"_s);
        DigitarCategoria(*editor, Valor(u"select first 1 ID from AGENDA_CATEGORIA order by ID"_s).AsString());
        TelaTeste::Escolher(editor->cbRecurrenceEnd, u"Após"_s);
        editor->seRecurrenceCount->setFocus();
        editor->seRecurrenceCount->selectAll();
        QTest::keyClicks(editor->seRecurrenceCount, u"4"_s);
        LembrarEConfirmar(*editor, u"1 hora"_s);
    });
    ASSERT_TRUE(TestSupport::EscolherNoMenuDeContexto(scheduler->Visao()->viewport(),
        TestSupport::PontoDoHorario(*scheduler->Visao(), QTime(14, 0)), u"SchedulerNovoRecorrente"_s));
    ASSERT_TRUE(
        TestSupport::AguardarTela([&] { return FModais.Esgotadas() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(FModais.Inesperados, 0);

    ASSERT_EQ(Agendamentos(), antes + 1) << Mensagens.join(u'|').toStdString();
    const QDate dia = scheduler->DataAtual();
    const QString sigla = QLocale::c().dayName(dia.dayOfWeek(), QLocale::ShortFormat).left(2).toUpper();
    EXPECT_EQ(Valor(u"select EVENTTYPE || '|' || cast(RECURRENCEINFO as varchar(200)) || '|' || "
                    "REMINDERMINUTESBEFORESTART || '|' || cast(START_AGE as varchar(24)) || '|' || "
                    "cast(REMINDERDATE as varchar(24)) || '|' || STATE "
                    "from AGENDA where CAPTION = 'Visita semanal de implantacao'"_s)
                  .AsString(),
        u"1|FREQ=WEEKLY;INTERVAL=1;BYDAY=%1;COUNT=4|60|%2 14:00:00.0000|%2 13:00:00.0000|0"_s.arg(
            sigla, dia.toString(u"yyyy-MM-dd"_s)));
    EXPECT_EQ(Valor(u"select FK_CADASTRO from AGENDA where CAPTION = 'Visita semanal de implantacao'"_s)
                  .AsInteger(),
        cliente);
    tela.Close();
}

TEST_F(AgendaEventoDemonstracao, TheSupportUserWithoutTheCustomerScreensRightIsRefusedAndNothingIsWritten)
{
    // Mariana's right to the customer screen taken away (1: "Não").
    FObservador->Executar(u"update SYS_USUARIO_MODULO set PERMISSAO = 1 where FK_USUARIO = "
                          "(select ID from SYS_USUARIO where NOME = 'SUPORTE') and FK_MODULO = "
                          "(select ID from SYS_MODULO where MODULO = 'TfCad_ClienteSuporte')"_s);
    ASSERT_NE(Entrar(u"SUPORTE"_s), 0) << Mensagens.join(u'|').toStdString();
    const int antes = Agendamentos();
    Mensagens.clear();
    // Her layout is the dashboard, whose menu shows the entry she has no right to disabled; a
    // click on it opens nothing.
    EXPECT_FALSE(MenuHabilitado(u"Mn_CadCliente"_s));
    ASSERT_TRUE(AbrirMenu({ u"Cadastro"_s, u"Clientes"_s }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(fCad_ClienteSuporte && fCad_ClienteSuporte->isVisible());
    EXPECT_EQ(Agendamentos(), antes);
}

// The scheduler's question about an occurrence answered "this occurrence" and confirmed.
static void SoEstaOcorrencia(QWidget &pJanela)
{
    ASSERT_EQ(pJanela.objectName(), u"SchedulerOcorrencia"_s) << pJanela.metaObject()->className();
    QTest::mouseClick(pJanela.findChild<QRadioButton *>(u"rbOcorrencia"_s), Qt::LeftButton);
    QTest::mouseClick(pJanela.findChild<QPushButton *>(u"btnOk"_s), Qt::LeftButton);
}

TEST_F(AgendaEventoDemonstracao, OneOccurrenceOfAWeeklyCallIsMovedAndAnotherDeletedOnTheirOwn)
{
    FCiclos.Instalar();
    ASSERT_NE(Entrar(u"ADMIN"_s, TLayout::Classico), 0);
    TOtr_GlobalAlert &alertas = TOtr_GlobalAlert::getInstance();
    ASSERT_TRUE(QTest::qWaitFor([&alertas] { return alertas.Iniciado(); }, TCiclosDosLembretes::kEspera));
    ASSERT_NO_FATAL_FAILURE(AbrirAgendaDoCliente());
    TfCad_ClienteSuporte &tela = *fCad_ClienteSuporte;
    TScheduler *scheduler = tela.PaginaAgenda()->cxSchd_Agenda;
    const QDate hoje = QDate::currentDate();
    const QString assunto = u"Ligacao semanal do fechamento"_s;
    const QString categoria
        = Valor(u"select first 1 ID from AGENDA_CATEGORIA where DESCRICAO = 'LIGAÇÃO' order by ID"_s)
              .AsString();

    // The call, from now to the minute for half an hour, weekly four times, reminded 10 minutes ahead.
    const QTime agora = QTime::currentTime();
    const QTime inicio(agora.hour(), agora.minute());
    const QTime fim = inicio < QTime(23, 29) ? inicio.addSecs(30 * 60) : QTime(23, 59);
    FModais.Adicionar([&](QWidget &pJanela) {
        auto *editor = qobject_cast<TfCustomEventEditor *>(&pJanela);
        ASSERT_TRUE(editor) << pJanela.metaObject()->className();
        TelaTeste::Digitar(editor->teSubject, assunto);
        TestSupport::DigitarHora(editor->teStart, inicio);
        TestSupport::DigitarHora(editor->teEnd, fim);
        DigitarCategoria(*editor, categoria);
        TelaTeste::Escolher(editor->cbRecurrenceEnd, u"Após"_s);
        editor->seRecurrenceCount->setFocus();
        editor->seRecurrenceCount->selectAll();
        QTest::keyClicks(editor->seRecurrenceCount, u"4"_s);
        LembrarEConfirmar(*editor, u"10 minutos"_s);
    });
    ASSERT_TRUE(TestSupport::EscolherNoMenuDeContexto(
        scheduler->Visao()->viewport(), HorarioLivre(*scheduler->Visao()), u"SchedulerNovoRecorrente"_s));
    ASSERT_TRUE(
        TestSupport::AguardarTela([&] { return FModais.Esgotadas() && !QApplication::activeModalWidget(); }));
    const QString daSerie = u" from AGENDA where CAPTION = '%1'"_s.arg(assunto);
    ASSERT_EQ(Valor(u"select count(*)"_s + daSerie).AsInteger(), 1) << Mensagens.join(u'|').toStdString();
    const int serie = Valor(u"select ID"_s + daSerie).AsInteger();

    // Today's occurrence moved within the day (later in the morning, earlier after it), from the
    // customer's list of every appointment.
    const QDateTime primeira(hoje, inicio);
    const QDateTime movida = primeira.addSecs(inicio.hour() < 12 ? 5 * 60 : -60 * 60);
    TelaTeste::Clicar(tela.PaginaAgenda()->RzButton3);
    ASSERT_EQ(scheduler->VisaoTipo(), TSchedulerVisaoTipo::svAgenda);
    const auto ocorrencia = [&](const QDateTime &pInicio) {
        return TestSupport::PontoDoEvento(*scheduler->Visao(), [&](const TSchedulerEvento &pEvento) {
            return pEvento.Caption == assunto && pEvento.Inicio == pInicio;
        });
    };
    const QPoint hojeNaLista = ocorrencia(primeira);
    ASSERT_FALSE(hojeNaLista.isNull()) << "today's occurrence is listed";
    FModais.Adicionar(SoEstaOcorrencia);
    FModais.Adicionar([&](QWidget &pJanela) {
        auto *editor = qobject_cast<TfCustomEventEditor *>(&pJanela);
        ASSERT_TRUE(editor) << pJanela.metaObject()->className();
        EXPECT_EQ(editor->teSubject->text(), assunto);
        TestSupport::DigitarHora(editor->teStart, movida.time());
        TestSupport::DigitarHora(editor->teEnd, movida.time().addSecs(30 * 60));
        QTest::mouseClick(editor->btnOk, Qt::LeftButton);
        if (editor->isVisible()) {
            ADD_FAILURE() << "the editor refused OK: " << Mensagens.join(u'|').toStdString();
            QTest::mouseClick(editor->btnCancel, Qt::LeftButton);
        }
    });
    QTest::mouseDClick(scheduler->Visao()->viewport(), Qt::LeftButton, {}, hojeNaLista);
    ASSERT_TRUE(
        TestSupport::AguardarTela([&] { return FModais.Esgotadas() && !QApplication::activeModalWidget(); }));

    // Next week's occurrence deleted, "Deseja excluir o evento?" answered yes.
    const QDateTime segunda = primeira.addDays(7);
    const QPoint semanaQueVem = ocorrencia(segunda);
    ASSERT_FALSE(semanaQueVem.isNull()) << "next week's occurrence is listed";
    TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
        Exibir(pDialogo);
        if (auto *sim = pDialogo.findChild<QAbstractButton *>(u"Btn_Sim"_s))
            sim->click();
    });
    FModais.Adicionar(SoEstaOcorrencia);
    Mensagens.clear();
    EXPECT_TRUE(TestSupport::EscolherNoMenuDeContexto(
        scheduler->Visao()->viewport(), semanaQueVem, u"SchedulerExcluir"_s));
    ASSERT_TRUE(
        TestSupport::AguardarTela([&] { return FModais.Esgotadas() && !QApplication::activeModalWidget(); }));
    TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) { Exibir(pDialogo); });
    EXPECT_EQ(Mensagens, QStringList { u"Deseja excluir o evento?"_s });
    EXPECT_EQ(FModais.Inesperados, 0);

    // The series stays as it was; each occurrence taken out is a row of its own.
    EXPECT_EQ(Valor(u"select count(*)"_s + daSerie).AsInteger(), 3);
    EXPECT_EQ(Valor(u"select EVENTTYPE || '|' || cast(RECURRENCEINFO as varchar(200)) || '|' || "
                    "cast(START_AGE as varchar(24)) from AGENDA where ID = %1"_s.arg(serie))
                  .AsString()
                  .section(u'|', 0, 0),
        u"1"_s);
    const QString dasExcecoes = u" from AGENDA where PARENTID = %1 and RECURRENCEINDEX = %2"_s.arg(serie);
    EXPECT_EQ(Valor(u"select EVENTTYPE || '|' || cast(START_AGE as varchar(24)) || '|' || "
                    "cast(REMINDERDATE as varchar(24)) || '|' || FK_CATEGORIA || '|' || STATE"_s
                  + dasExcecoes.arg(0))
                  .AsString(),
        u"4|%1.0000|%2.0000|%3|0"_s.arg(movida.toString(u"yyyy-MM-dd HH:mm:ss"_s),
            movida.addSecs(-10 * 60).toString(u"yyyy-MM-dd HH:mm:ss"_s), categoria));
    EXPECT_EQ(
        Valor(u"select EVENTTYPE || '|' || cast(START_AGE as varchar(24))"_s + dasExcecoes.arg(1)).AsString(),
        u"3|%1.0000"_s.arg(segunda.toString(u"yyyy-MM-dd HH:mm:ss"_s)));
    const int movidaID = Valor(u"select ID"_s + dasExcecoes.arg(0)).AsInteger();

    // The list shows the moved call and the last two weeks' occurrences, and nothing else of it.
    QList<QDateTime> listadas;
    for (const TSchedulerEvento *evento : scheduler->Armazenamento()->EventosEntre(
             QDateTime(hoje, QTime(0, 0)), QDateTime(hoje.addDays(29), QTime(0, 0))))
        if (evento->Caption == assunto)
            listadas << evento->Inicio;
    EXPECT_EQ(listadas, (QList<QDateTime> { movida, primeira.addDays(14), primeira.addDays(21) }));
    EXPECT_TRUE(ocorrencia(primeira).isNull());
    EXPECT_TRUE(ocorrencia(segunda).isNull());
    EXPECT_FALSE(ocorrencia(movida).isNull());

    // The worker's next cycle reminds the moved call as the appointment it is (it is due); the
    // series has reminders left for the last two occurrences only.
    ASSERT_TRUE(FCiclos.RodarCiclo());
    ASSERT_TRUE(QTest::qWaitFor([&] { return AlertaListado(assunto) != 0; }, TCiclosDosLembretes::kEspera))
        << Mensagens.join(u'|').toStdString();
    QStringList lembrados;
    for (const TAlert &alerta : alertas.AlertList())
        if (alerta.FTipo == TAlrTp_Agenda && alerta.FTitulo == assunto)
            lembrados << alerta.FMetaData;
    EXPECT_EQ(lembrados, QStringList { u"{\"id\":\"%1\"}"_s.arg(movidaID) });
    std::unique_ptr<TAbsTransaction> leitura(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    leitura->StartTransaction();
    QList<int> indices;
    for (const TTrd_AgendaPendente::TLembrete &lembrete : TTrd_AgendaPendente::Lembretes(
             *leitura, 0, QDateTime(hoje, QTime(0, 0)), QDateTime(hoje.addDays(29), QTime(0, 0))))
        if (lembrete.ID == serie)
            indices << lembrete.Indice;
    leitura->Commit();
    EXPECT_EQ(indices, (QList<int> { 2, 3 }));
    tela.Close();
}

QPoint AgendaEventoDemonstracao::HorarioLivre(TSchedulerVisao &pVisao)
{
    const int x = TSchedulerVisao::kLarguraRegua + 40;
    for (const int hora : { 8, 12, 16, 20, 0, 4 }) {
        pVisao.RolarPara(QTime(hora, 0));
        QCoreApplication::processEvents();
        for (int y = 0; y < pVisao.viewport()->height(); y += 4) {
            QDateTime inicio;
            Variant recurso;
            bool diaInteiro = false;
            if (pVisao.HorarioEm(QPoint(x, y), inicio, recurso, diaInteiro) && !diaInteiro
                && !pVisao.EventoEm(QPoint(x, y)))
                return { x, y };
        }
    }
    ADD_FAILURE() << "every hour of the day view holds an appointment";
    return {};
}

void AgendaEventoDemonstracao::AbrirPeloPopup(int pAlerta)
{
    TfOtr_AlertPopup *popup = TOtr_GlobalAlert::getInstance().AlertList().value(pAlerta).FPopup;
    ASSERT_TRUE(popup && popup->isVisible());
    auto *entrada = qobject_cast<TAlertEntrada *>(popup->ScrollBox->widget());
    ASSERT_TRUE(entrada);
    EXPECT_EQ(entrada->Lbl_Assunto->text(), kAssunto);
    QTest::mouseClick(entrada->Lbl_Mensagem, Qt::LeftButton);
}

// The bell of the classic layout's modular bar opens the central, whose list shows the reminder.
void AgendaEventoDemonstracao::AbrirPelaCentral(int pAlerta)
{
    auto *sino = FMain->findChild<QToolButton *>(u"JvArwBtn_Alerta"_s);
    ASSERT_TRUE(sino && sino->isVisible());
    QTest::mouseClick(sino, Qt::LeftButton);
    TfOtr_AlertCentral &central = TOtr_GlobalAlert::getInstance().AlertCentral();
    ASSERT_TRUE(TestSupport::AguardarTela([&central] { return central.isVisible(); }))
        << Mensagens.join(u'|').toStdString();
    TAlertEntrada *entrada = TOtr_GlobalAlert::getInstance().AlertList().value(pAlerta).FMainPanel;
    ASSERT_TRUE(entrada);
    central.ScrollBox->ensureWidgetVisible(entrada);
    QCoreApplication::processEvents();
    ASSERT_TRUE(entrada->isVisible());
    EXPECT_EQ(entrada->Lbl_Assunto->text(), kAssunto);
    QTest::mouseClick(entrada->Lbl_Mensagem, Qt::LeftButton);
}

void AgendaEventoDemonstracao::LembrarEAbrir(const QString &pUsuario, TLayout pLayout, TAbertura pAbertura)
{
    FCiclos.Instalar();
    ASSERT_NE(Entrar(pUsuario, pLayout), 0);
    ASSERT_EQ(Layout(), pLayout);
    ASSERT_EQ(TTrd_Trabalhador::Iniciados(u"TTrd_AgendaPendente"_s), 1) << "the login starts the reminders";
    TOtr_GlobalAlert &alertas = TOtr_GlobalAlert::getInstance();
    ASSERT_TRUE(QTest::qWaitFor([&alertas] { return alertas.Iniciado(); }, TCiclosDosLembretes::kEspera));
    ASSERT_NO_FATAL_FAILURE(AbrirAgendaDoCliente());
    TfCad_ClienteSuporte &tela = *fCad_ClienteSuporte;
    const int cliente = tela.Cadastro()->Campo(u"ID"_s)->AsInteger();
    const QString razaoSocial = tela.Cadastro()->Campo(u"RAZAO_SOCIAL"_s)->AsString();
    TScheduler *scheduler = tela.PaginaAgenda()->cxSchd_Agenda;
    const QDate hoje = QDate::currentDate();
    ASSERT_EQ(scheduler->DataAtual(), hoje) << "the page opens on today";

    // Now, to the minute, for half an hour (up to the day's last minute).
    const QTime agora = QTime::currentTime();
    const QTime inicio(agora.hour(), agora.minute());
    const QTime fim = inicio < QTime(23, 29) ? inicio.addSecs(30 * 60) : QTime(23, 59);
    const QString categoria
        = Valor(u"select first 1 ID from AGENDA_CATEGORIA where DESCRICAO = 'LIGAÇÃO' order by ID"_s)
              .AsString();
    ASSERT_FALSE(categoria.isEmpty());
    FModais.Adicionar([&](QWidget &pJanela) {
        auto *editor = qobject_cast<TfCustomEventEditor *>(&pJanela);
        ASSERT_TRUE(editor) << pJanela.metaObject()->className();
        TelaTeste::Digitar(editor->teSubject, kAssunto);
        TelaTeste::Digitar(editor->teLocation, kLocal);
        TestSupport::DigitarHora(editor->teStart, inicio);
        TestSupport::DigitarHora(editor->teEnd, fim);
        DigitarCategoria(*editor, categoria);
        editor->meMessage->setFocus();
        QTest::keyClicks(editor->meMessage, kObservacao);
        LembrarEConfirmar(*editor, u"10 minutos"_s);
    });
    const QPoint livre = HorarioLivre(*scheduler->Visao());
    QTest::mouseDClick(scheduler->Visao()->viewport(), Qt::LeftButton, {}, livre);
    ASSERT_TRUE(
        TestSupport::AguardarTela([&] { return FModais.Esgotadas() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(FModais.Inesperados, 0);

    const QString daLigacao = u" from AGENDA where CAPTION = '%1'"_s.arg(kAssunto);
    ASSERT_EQ(Valor(u"select count(*)"_s + daLigacao).AsInteger(), 1) << Mensagens.join(u'|').toStdString();
    const int agendamento = Valor(u"select ID"_s + daLigacao).AsInteger();
    const QString dia = hoje.toString(u"yyyy-MM-dd"_s);
    // The user's employee, which the editor keeps only when the party is an employee: the
    // demonstration administrator's person record is not marked as an employee, so his call is
    // nobody's.
    const int funcionario
        = Valor(u"select coalesce(max(C.ID), 0) from SYS_USUARIO U join CADASTRO C on "
                "C.ID = U.FK_FUNCIONARIO and C.CHK_FUNCIONARIO = 'S' where U.NOME = '%1'"_s.arg(pUsuario))
              .AsInteger();
    EXPECT_EQ(Valor(u"select STATE || '|' || FK_CADASTRO || '|' || FK_CATEGORIA || '|' || "
                    "coalesce(FK_FUNCIONARIO, 0) || '|' || "
                    "cast(START_AGE as varchar(24)) || '|' || cast(FINISH as varchar(24)) || '|' || "
                    "REMINDERMINUTESBEFORESTART || '|' || bin_and(OPTIONS, 4) || '|' || LOCATION"_s
                  + daLigacao)
                  .AsString(),
        u"0|%1|%2|%3|%4 %5:00.0000|%4 %6:00.0000|10|4|%7"_s.arg(QString::number(cliente), categoria,
            QString::number(funcionario), dia, inicio.toString(u"HH:mm"_s), fim.toString(u"HH:mm"_s),
            kLocal));

    // The reminder worker's next cycle: the call is due, its alert comes in.
    ASSERT_TRUE(FCiclos.RodarCiclo());
    int alerta = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&alerta] { return (alerta = AlertaListado(kAssunto)) != 0; }, TCiclosDosLembretes::kEspera))
        << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(alertas.AlertList().value(alerta).FMetaData, u"{\"id\":\"%1\"}"_s.arg(agendamento));
    EXPECT_EQ(alertas.AlertList().value(alerta).FMensagem, kObservacao);
    EXPECT_EQ(Valor(u"select count(*) from ALERTA where ID = %1"_s.arg(alerta)).AsInteger(), 1);

    struct {
        bool Aberto = false;
        QString Titulo, Cabecalho, Cliente, Contato, Observacao;
    } dialogo;
    FModais.Adicionar([&](QWidget &pJanela) {
        auto *agenda = qobject_cast<TfOtr_Agenda *>(&pJanela);
        ASSERT_TRUE(agenda) << pJanela.metaObject()->className();
        // The bound controls show the row once their binding's batch has run.
        EXPECT_TRUE(
            TestSupport::AguardarTela([agenda] { return !agenda->DBLbl_Cad_RazaoSocial->text().isEmpty(); }));
        dialogo = { true, agenda->windowTitle(), agenda->Lbl_Titulo->text(),
            agenda->DBLbl_Cad_RazaoSocial->text(), agenda->DBLbl_ContatoFone->text(),
            agenda->DBMm_Observacao->toPlainText() };
        QTest::mouseClick(agenda->Btn_Realizado, Qt::LeftButton);
    });
    Mensagens.clear();
    if (pAbertura == TAbertura::Popup)
        ASSERT_NO_FATAL_FAILURE(AbrirPeloPopup(alerta));
    else
        ASSERT_NO_FATAL_FAILURE(AbrirPelaCentral(alerta));
    ASSERT_TRUE(TestSupport::AguardarTela([&] {
        return FModais.Esgotadas() && !QApplication::activeModalWidget();
    })) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(FModais.Inesperados, 0);
    ASSERT_TRUE(dialogo.Aberto);
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
    const QString doCliente = u"%1-%2"_s.arg(cliente).arg(razaoSocial);
    EXPECT_EQ(dialogo.Titulo, u"Contato :"_s + doCliente);
    EXPECT_EQ(dialogo.Cabecalho,
        u"Agendamento Pendente - %1 %2 às %3"_s.arg(
            hoje.toString(u"dd/MM/yyyy"_s), inicio.toString(u"HH:mm"_s), fim.toString(u"HH:mm"_s)));
    EXPECT_EQ(dialogo.Cliente, doCliente);
    EXPECT_EQ(dialogo.Contato, kLocal);
    EXPECT_EQ(dialogo.Observacao, kObservacao);

    // Done, and the alert is gone from the list and the database.
    EXPECT_EQ(Valor(u"select STATE"_s + daLigacao).AsInteger(), 1);
    EXPECT_EQ(AlertaListado(kAssunto), 0);
    EXPECT_EQ(Valor(u"select count(*) from ALERTA where ID = %1"_s.arg(alerta)).AsInteger(), 0);
    tela.Close();
}

// Mariana's own theme row chooses the dashboard; her call is hers, and its reminder hers alone.
TEST_F(AgendaEventoDemonstracao, ADueCallsReminderPopsUpOnTheDashboardAndOpensTheCall)
{
    LembrarEAbrir(u"SUPORTE"_s, TLayout::Dashboard, TAbertura::Popup);
}

TEST_F(AgendaEventoDemonstracao, ADueCallsReminderWaitsInTheClassicAlertCentralAndOpensTheCall)
{
    LembrarEAbrir(u"ADMIN"_s, TLayout::Classico, TAbertura::Central);
}

} // namespace

// "Minha Agenda" as a person uses it, offscreen on an embedded database: whose appointments it
// shows (the user's employee's and everyone's; everyone's only without employee; every
// company's with MultiEmpresa), the period buttons, the new appointment at the next half hour,
// the filters of "Pesquisar" dropped when the window is activated again, the reload of the
// timer that ignores errors, and the sending of the week's appointments to the loopback
// Google Calendar.

#include "../../integrations/tst_TOtr_GoogleAPI.h"
#include "../AgendaTeste.h"

#include "agenda/appointments/TOtr_Agenda.h"
#include "agenda/appointments/TfCustomEventEditor.h"
#include "agenda/appointments/TfOtr_FiltrosAgenda.h"
#include "agenda/appointments/TfOtr_MinhaAgenda.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "data/TAbsQuery.h"
#include "support/TRespostasModais.h"
#include "ui_vcl/scheduler/TScheduler.h"

#include <QApplication>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

#include <nlohmann/json.hpp>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class MinhaAgenda : public TestAgenda::TBaseAgenda, protected TestGoogle::TAmbienteGoogle {
protected:
    void SetUp() override
    {
        TBaseAgenda::SetUp();
        TSysCfgGlobals::INICIALIZAR();
        GSysCfg().Geral.MultiEmpresa = false;
        Executar(
            { "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS) values (2, 'FILIAL', 'S', 1)" });
        TDadosGerais::getInstance().UsuarioAtual().Funcionario = Variant(kAna);
        Instalar();
    }
    void TearDown() override
    {
        FTela.reset();
        Remover();
        GSysCfg().Geral.MultiEmpresa = false;
        TBaseAgenda::TearDown();
    }

    void Abrir()
    {
        FTela = std::make_unique<TfOtr_MinhaAgenda>();
        FTela->resize(1100, 800);
        FTela->show();
    }
    // An appointment of pDia at pHora for an hour; pFuncionario "null" for everyone's.
    void Marcar(int pId, const QString &pCaption, const QString &pFuncionario, int pEmpresa,
        const QDate &pDia, const char *pHora = "09:00", const QString &pExtras = {},
        const QString &pValores = {})
    {
        const QString inicio = pDia.toString(u"yyyy-MM-dd"_s) + u' ' + QString::fromLatin1(pHora);
        Executar(
            QStringLiteral("insert into AGENDA (ID, CAPTION, FK_FUNCIONARIO, FK_EMPRESA, STATE, OPTIONS, "
                           "START_AGE, FINISH%6) values (%1, '%2', %3, %4, 0, 0, timestamp '%5', "
                           "dateadd(1 hour to timestamp '%5')%7)")
                .arg(pId)
                .arg(pCaption, pFuncionario)
                .arg(pEmpresa)
                .arg(inicio, pExtras, pValores));
    }
    void Executar(const QString &pSql) { FObservador->Executar(pSql); }
    using TBaseAgenda::Executar;

    QStringList Mostrados() const
    {
        QStringList captions;
        for (const TSchedulerEvento &evento : FTela->cxSchd_Agenda->Armazenamento()->Eventos())
            captions << evento.Caption;
        captions.sort();
        return captions;
    }
    static QDate Hoje() { return QDate::currentDate(); }
    static QDate Segunda() { return Hoje().addDays(1 - Hoje().dayOfWeek()); }

    std::unique_ptr<TfOtr_MinhaAgenda> FTela;
    TestSupport::TRespostasModais FRespostas;
};

TEST(MinhaAgendaInicio, ANewAppointmentStartsAtTheNextHalfHour)
{
    const QDate dia(2026, 3, 10);
    const struct {
        QTime Agora;
        QDateTime Inicio;
    } casos[] = {
        { QTime(14, 10), QDateTime(dia, QTime(14, 30)) },
        { QTime(14, 30), QDateTime(dia, QTime(15, 0)) },
        { QTime(10, 0), QDateTime(dia, QTime(10, 30)) },
        { QTime(10, 29, 59), QDateTime(dia, QTime(10, 30)) },
        { QTime(14, 10, 45), QDateTime(dia, QTime(14, 30)) }, // seconds dropped
        { QTime(23, 30), QDateTime(dia.addDays(1), QTime(0, 0)) }, // the next day, not hour 24
        { QTime(23, 59, 59), QDateTime(dia.addDays(1), QTime(0, 0)) },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(TfOtr_MinhaAgenda::InicioProposto(QDateTime(dia, caso.Agora)), caso.Inicio)
            << caso.Agora.toString().toStdString();
}

TEST_F(MinhaAgenda, ShowsTheEmployeesAndEveryonesAppointmentsOfTheCompanyOrOfEveryCompany)
{
    Marcar(1, u"Da Ana"_s, u"20"_s, 1, Hoje());
    Marcar(2, u"De todos"_s, u"null"_s, 1, Hoje());
    Marcar(3, u"Do Bruno"_s, u"21"_s, 1, Hoje());
    Marcar(4, u"Da Ana na filial"_s, u"20"_s, 2, Hoje());
    const struct {
        Variant Funcionario;
        bool MultiEmpresa;
        QStringList Esperados;
    } casos[] = {
        { Variant(kAna), false, { u"Da Ana"_s, u"De todos"_s } },
        { Variant::Null(), false, { u"De todos"_s } },
        { Variant(kAna), true, { u"Da Ana"_s, u"Da Ana na filial"_s, u"De todos"_s } },
    };
    for (const auto &caso : casos) {
        TDadosGerais::getInstance().UsuarioAtual().Funcionario = caso.Funcionario;
        GSysCfg().Geral.MultiEmpresa = caso.MultiEmpresa;
        Abrir();
        EXPECT_EQ(Mostrados(), caso.Esperados) << caso.MultiEmpresa;
        FTela.reset();
    }
}

TEST_F(MinhaAgenda, ThePeriodButtonsShowTodayTheWeekTheMonthAndAYearEitherSide)
{
    Abrir();
    const QDate primeiro(Hoje().year(), Hoje().month(), 1);
    const struct {
        TPNButton *TfOtr_MinhaAgenda::*Botao;
        TSchedulerVisaoTipo Visao;
        QDate De;
        QDate Ate;
    } casos[] = {
        { &TfOtr_MinhaAgenda::Btn_AgendaHoje, TSchedulerVisaoTipo::svDia, Hoje(), Hoje() },
        { &TfOtr_MinhaAgenda::Btn_Semana, TSchedulerVisaoTipo::svDia, Segunda(), Segunda().addDays(6) },
        { &TfOtr_MinhaAgenda::Btn_Mes, TSchedulerVisaoTipo::svDia, primeiro,
            primeiro.addMonths(1).addDays(-1) },
        { &TfOtr_MinhaAgenda::Btn_Todos, TSchedulerVisaoTipo::svAgenda, Hoje().addMonths(-12),
            Hoje().addMonths(12) },
    };
    for (const auto &caso : casos) {
        TPNButton *botao = FTela.get()->*caso.Botao;
        QTest::mouseClick(botao, Qt::LeftButton);
        SCOPED_TRACE(botao->text().toStdString());
        EXPECT_EQ(FTela->cxSchd_Agenda->VisaoTipo(), caso.Visao);
        ASSERT_FALSE(FTela->cxSchd_Agenda->DiasSelecionados().isEmpty());
        EXPECT_EQ(FTela->cxSchd_Agenda->DiasSelecionados().constFirst(), caso.De);
        EXPECT_EQ(FTela->cxSchd_Agenda->DiasSelecionados().constLast(), caso.Ate);
    }
}

TEST_F(MinhaAgenda, NovoAgendamentoProposesTheNextHalfHourForTheUsersEmployee)
{
    Abrir();
    const QDateTime antes = TfOtr_MinhaAgenda::InicioProposto(QDateTime::currentDateTime());
    QDateTime inicio;
    QDateTime fim;
    QString funcionario;
    FRespostas.Adicionar([&](QWidget &pJanela) {
        auto *editor = qobject_cast<TfCustomEventEditor *>(&pJanela);
        if (!editor) {
            ADD_FAILURE() << "not the appointment editor";
            pJanela.close();
            return;
        }
        inicio = QDateTime(editor->deStart->date(), editor->teStart->time());
        fim = QDateTime(editor->deEnd->date(), editor->teEnd->time());
        funcionario = editor->BtnEd_Funcionario->text();
        QTest::mouseClick(editor->btnCancel, Qt::LeftButton);
    });
    QTest::mouseClick(FTela->RzButton1, Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return FRespostas.Esgotadas() && !QApplication::activeModalWidget(); }));
    const QDateTime depois = TfOtr_MinhaAgenda::InicioProposto(QDateTime::currentDateTime());
    EXPECT_TRUE(inicio == antes || inicio == depois) << inicio.toString().toStdString();
    EXPECT_EQ(inicio.secsTo(fim), 30 * 60);
    EXPECT_EQ(funcionario, QString::number(kAna));
}

// The filter dialog narrows the search; activating the window again drops the filters.
TEST_F(MinhaAgenda, TheFiltersOfPesquisarLastUntilTheWindowIsActivatedAgain)
{
    Marcar(1, u"Visita ao cliente"_s, u"20"_s, 1, Hoje());
    Marcar(2, u"Ligação"_s, u"null"_s, 1, Hoje());
    Abrir();
    FTela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FTela.get()));
    FRespostas.Adicionar([](QWidget &pJanela) {
        auto *filtros = qobject_cast<TfOtr_FiltrosAgenda *>(&pJanela);
        if (!filtros) {
            ADD_FAILURE() << "not the filter dialog";
            pJanela.close();
            return;
        }
        filtros->Ed_Assunto->setFocus();
        QTest::keyClicks(filtros->Ed_Assunto, u"Visita"_s);
        QTest::mouseClick(filtros->Btn_Pesquisar, Qt::LeftButton);
    });
    QTest::mouseClick(FTela->Btn_Pesquisar, Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return FRespostas.Esgotadas() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(Mostrados(), QStringList { u"Visita ao cliente"_s });
    EXPECT_TRUE(FTela->Lbl_Filtros->text().contains(u"Visita"_s)) << FTela->Lbl_Filtros->text().toStdString();
    EXPECT_EQ(FTela->cxSchd_Agenda->VisaoTipo(), TSchedulerVisaoTipo::svAgenda) << "\"Todos\" pressed";

    QWidget outra;
    outra.show();
    outra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&outra));
    FTela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FTela.get()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Mostrados().size() == 2; }))
        << Mostrados().join(u'|').toStdString();
    EXPECT_TRUE(FTela->Lbl_Filtros->text().isEmpty());
    EXPECT_TRUE(FTela->Cadastro()->Assunto().isEmpty());
    EXPECT_TRUE(FTela->Timer()->isActive());
}

TEST_F(MinhaAgenda, TheTimersReloadBringsNewAppointmentsAndIgnoresErrors)
{
    Abrir();
    EXPECT_EQ(FTela->Timer()->interval(), 30 * 60 * 1000);
    FTela->Timer()->setInterval(20);
    Marcar(7, u"Marcada em outra estação"_s, u"null"_s, 1, Hoje());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Mostrados().contains(u"Marcada em outra estação"_s); }));

    Perguntas.clear();
    TBaseDadosPadrao::BD()->Desconectar(true);
    QTest::qWait(100);
    EXPECT_TRUE(Perguntas.isEmpty()) << Perguntas.join(u'\n').toStdString();
    EXPECT_TRUE(FTela->Timer()->isActive());
    ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
}

// The loopback Google: the week's appointments sent, the others not; an appointment sent
// before updates its event; a refused event keeps the row's id.
TEST_F(MinhaAgenda, TheWeeksAppointmentsGoToTheCalendarAndKeepTheirEventIds)
{
    ASSERT_TRUE(TOtr_GoogleAPI::getInstance().Autenticar(kAdmin))
        << TOtr_GoogleAPI::getInstance().Erro().toStdString();
    Marcar(1, u"Visita"_s, u"20"_s, 1, Segunda(), "09:00");
    Executar(QStringLiteral("insert into AGENDA (ID, CAPTION, FK_EMPRESA, STATE, OPTIONS, START_AGE, FINISH) "
                            "values (2, 'Plantão', 1, 0, 3, timestamp '%1 00:00', timestamp '%2 00:00')")
                 .arg(Segunda().addDays(2).toString(u"yyyy-MM-dd"_s),
                     Segunda().addDays(3).toString(u"yyyy-MM-dd"_s)));
    Marcar(3, u"Cancelada"_s, u"20"_s, 1, Segunda().addDays(3), "15:00");
    Executar(u"update AGENDA set STATE = 2 where ID = 3"_s);
    Marcar(4, u"Mês que vem"_s, u"20"_s, 1, Hoje().addDays(40));
    Abrir();
    QTest::mouseClick(FTela->Btn_Semana, Qt::LeftButton);
    FDialogos.Dialogos.clear();
    Perguntas.clear();
    QTest::mouseClick(FTela->SpeedButton1, Qt::LeftButton);

    const QMap<QString, QByteArray> eventos = FGoogle.Eventos();
    EXPECT_EQ(eventos.size(), 3) << "the appointment of next month stays out";
    const auto sincronizado
        = [this](int pId) { return Valor(u"select GOOGLE_SYNC_ID from AGENDA where ID = %1"_s.arg(pId)); };
    for (const int id : { 1, 2, 3 })
        EXPECT_TRUE(eventos.contains(sincronizado(id).AsString())) << id;
    EXPECT_TRUE(sincronizado(4).IsNull());
    using TJson = nlohmann::json;
    const TJson plantao = TJson::parse(eventos.value(sincronizado(2).AsString()).toStdString());
    EXPECT_TRUE(plantao["start"].contains("date")) << plantao.dump();
    const TJson cancelada = TJson::parse(eventos.value(sincronizado(3).AsString()).toStdString());
    EXPECT_EQ(cancelada["status"], "cancelled");
    EXPECT_EQ(cancelada["start"]["timeZone"], "America/Sao_Paulo");

    // Moved at another workstation and sent again: the same event, updated.
    const QString visita = sincronizado(1).AsString();
    Executar(u"update AGENDA set CAPTION = 'Visita remarcada' where ID = 1"_s);
    QTest::mouseClick(FTela->Btn_Recarregar, Qt::LeftButton);
    QTest::mouseClick(FTela->SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(sincronizado(1).AsString(), visita);
    EXPECT_EQ(FGoogle.Eventos().size(), 3);
    EXPECT_EQ(TJson::parse(FGoogle.Eventos().value(visita).toStdString())["summary"], "Visita remarcada");

    FGoogle.Alterar([](auto &pRoteiro) { pRoteiro.StatusCalendario = 500; });
    Perguntas.clear();
    QTest::mouseClick(FTela->SpeedButton1, Qt::LeftButton);
    EXPECT_TRUE(Perguntas.join(u'\n').contains(u"Erro ao enviar evento: [500]"_s))
        << Perguntas.join(u'\n').toStdString();
    EXPECT_EQ(sincronizado(1).AsString(), visita) << "a failed call keeps the calendar's id";
}

} // namespace

// The appointment editor through the program itself on the demonstration database: the
// administrator logs in, opens "Cadastro" > "Clientes" from the main menu, finds a customer,
// goes to its "Agenda" page and, from the scheduler's context menu, makes a weekly appointment
// of four weeks with a reminder; the row is checked in the database. The support user, her
// right to the customer screen taken away, finds its menu entry disabled: nothing opens and
// nothing is written.

#include "../reports/LayoutTelaTeste.h"
#include "../reports/tst_RelatorioDinamicoTela.h"
#include "DemonstracaoTeste.h"

#include "agenda/appointments/TfCustomEventEditor.h"
#include "customers/TCad_Cliente.h"
#include "widgets/TPNControles.h"
#include "support/TMenuDeContexto.h"
#include "support/TRespostasModais.h"
#include "support/TSchedulerTeste.h"
#include "support/customer/TClienteSuporteAgenda.h"
#include "support/customer/TfCad_ClienteSuporte.h"

#include <QSpinBox>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using TLayout = TDemonstracaoTeste::TLayout;

class AgendaEventoDemonstracao : public TDemonstracaoTeste {
protected:
    int Agendamentos() { return Valor(u"select count(*) from AGENDA"_s).AsInteger(); }

    TestSupport::TRespostasModais FModais;
};

TEST_F(AgendaEventoDemonstracao, TheAdministratorMakesAWeeklyAppointmentFromTheCustomersAgenda)
{
    ASSERT_NE(Entrar(u"ADMIN"_s, TLayout::Classico), 0);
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
    const int cliente = tela.Cadastro()->Campo(u"ID"_s)->AsInteger();
    ASSERT_NE(cliente, 0);

    TScheduler *scheduler = tela.PaginaAgenda()->cxSchd_Agenda;
    ASSERT_TRUE(
        TestSupport::AguardarTela([scheduler] { return scheduler->isVisible() && scheduler->isEnabled(); }));
    scheduler->Visao()->RolarPara(QTime(8, 0));
    QCoreApplication::processEvents();
    const int antes = Agendamentos();
    FModais.Adicionar([&](QWidget &pJanela) {
        auto *editor = qobject_cast<TfCustomEventEditor *>(&pJanela);
        ASSERT_TRUE(editor) << pJanela.metaObject()->className();
        editor->teSubject->setFocus();
        QTest::keyClicks(editor->teSubject, u"Visita semanal de implantacao"_s);
        editor->BtnEd_Categoria->setFocus();
        editor->BtnEd_Categoria->selectAll();
        QTest::keyClicks(editor->BtnEd_Categoria,
            Valor(u"select first 1 ID from AGENDA_CATEGORIA order by ID"_s).AsString());
        QTest::keyClick(editor->BtnEd_Categoria, Qt::Key_Tab);
        TelaTeste::Escolher(editor->cbRecurrenceEnd, u"Após"_s);
        editor->seRecurrenceCount->setFocus();
        editor->seRecurrenceCount->selectAll();
        QTest::keyClicks(editor->seRecurrenceCount, u"4"_s);
        QTest::mouseClick(editor->cbReminder, Qt::LeftButton);
        TelaTeste::Escolher(editor->cbReminderMinutes, u"1 hora"_s);
        QTest::mouseClick(editor->btnOk, Qt::LeftButton);
        if (editor->isVisible()) {
            ADD_FAILURE() << "the editor refused OK: " << Mensagens.join(u'|').toStdString();
            QTest::mouseClick(editor->btnCancel, Qt::LeftButton);
        }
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

} // namespace

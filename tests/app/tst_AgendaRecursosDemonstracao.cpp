// The personal agenda and the resources through the program itself on the demonstration
// database. The administrator opens "Minha Agenda" from the classic modular bar: his billing
// call and the meeting of everyone, not the support technician's visit; the period buttons;
// a new appointment at the next half hour, saved; the filters of "Pesquisar" dropped once
// the window is activated again. He registers a projector in "Cadastro" > "Outros" >
// "Recursos para Agendamento", cannot delete the booked meeting room, and books the room in
// "Agendamento de Recursos", refused over its booking and taken in a free hour. He books a
// weekly call in "Minha Agenda" and moves next week's occurrence alone: it stays on its own day.
// The support
// technician opens both resource screens from the dashboard's menu; the tester, who has not
// been given them, is refused.

#include "../agenda/resources/TelaRecurso.h"
#include "../reports/tst_RelatorioDinamicoTela.h"
#include "DemonstracaoTeste.h"

#include "../support/TSchedulerTeste.h"
#include "agenda/appointments/TOtr_Agenda.h"
#include "agenda/appointments/TfCustomEventEditor.h"
#include "agenda/appointments/TfOtr_FiltrosAgenda.h"
#include "agenda/appointments/TfOtr_MinhaAgenda.h"
#include "agenda/resources/TfCad_Recurso.h"
#include "agenda/resources/TfCad_RecursoAgendamento.h"
#include "agenda/resources/TfCustomEventEditorRecurso.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/scheduler/TScheduler.h"
#include "ui_vcl/scheduler/TSchedulerVisao.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTimeEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace TelaRecurso;

namespace {

using TLayout = TDemonstracaoTeste::TLayout;

class AgendaRecursosDemonstracao : public TDemonstracaoTeste {
protected:
    void TearDown() override
    {
        for (QPointer<TPNForm> tela : { QPointer<TPNForm>(fOtr_MinhaAgenda.data()),
                 QPointer<TPNForm>(fCad_Recurso.data()), QPointer<TPNForm>(fCad_RecursoAgendamento.data()) })
            delete tela.data();
        TDemonstracaoTeste::TearDown();
    }

    QStringList Mostrados() const
    {
        QStringList captions;
        for (const TSchedulerEvento &evento : fOtr_MinhaAgenda->cxSchd_Agenda->Armazenamento()->Eventos())
            captions << evento.Caption;
        return captions;
    }
    int Inteiro(const QString &pSql) { return Valor(pSql).AsInteger(); }

    // The modal window that pAcao opens, handed to pPasso (closed when it is not a T).
    template <class T> void NaJanela(const std::function<void()> &pAcao, std::function<void(T &)> pPasso)
    {
        FModais.Adicionar([pPasso](QWidget &pJanela) {
            auto *janela = qobject_cast<T *>(&pJanela);
            if (!janela) {
                ADD_FAILURE() << "not the expected window: " << pJanela.metaObject()->className();
                pJanela.close();
                return;
            }
            pPasso(*janela);
        });
        pAcao();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return FModais.Esgotadas() && !QApplication::activeModalWidget(); }));
        EXPECT_EQ(FModais.Inesperados, 0);
    }

    // The viewport point of the booking screen's slot of pRecurso at pInicio.
    QPoint Horario(TScheduler &pScheduler, int pRecurso, const QDateTime &pInicio)
    {
        TSchedulerVisao &visao = *pScheduler.Visao();
        for (int x = 4; x < visao.viewport()->width(); x += 8)
            for (int y = 0; y < visao.viewport()->height(); ++y) {
                QDateTime inicio;
                Variant recurso;
                bool diaInteiro = false;
                if (visao.HorarioEm({ x, y }, inicio, recurso, diaInteiro) && !diaInteiro && inicio == pInicio
                    && !recurso.IsNullOrEmpty() && recurso.AsInteger() == pRecurso)
                    return QPoint(x, y + 4);
            }
        ADD_FAILURE() << "no slot at " << pInicio.toString().toStdString();
        return {};
    }

    TestSupport::TRespostasModais FModais;
};

TEST_F(AgendaRecursosDemonstracao, TheAdministratorWorksHisAgendaFromTheModularBar)
{
    ASSERT_NE(Entrar(u"ADMIN"_s, TLayout::Classico), 0);
    ASSERT_EQ(Layout(), TLayout::Classico);
    auto *botao = FMain->findChild<QToolButton *>(u"JvArwBtn_MinhaAgenda"_s);
    ASSERT_TRUE(botao);
    QTest::mouseClick(botao, Qt::LeftButton);
    ASSERT_TRUE(TestSupport::AguardarTela([] { return fOtr_MinhaAgenda && fOtr_MinhaAgenda->isVisible(); }))
        << Mensagens.join(u'|').toStdString();
    TfOtr_MinhaAgenda &agenda = *fOtr_MinhaAgenda;
    EXPECT_TRUE(Mostrados().contains(u"Cobrar as parcelas em atraso da FAT-2041"_s))
        << Mostrados().join(u'|').toStdString();
    EXPECT_TRUE(Mostrados().contains(u"Reunião semanal da equipe"_s));
    EXPECT_FALSE(Mostrados().contains(u"Visita de implantação do módulo fiscal"_s)) << "the technician's own";

    const QDate hoje = QDate::currentDate();
    QTest::mouseClick(agenda.Btn_AgendaHoje, Qt::LeftButton);
    EXPECT_EQ(agenda.cxSchd_Agenda->DiasSelecionados(), QList<QDate> { hoje });
    QTest::mouseClick(agenda.Btn_Semana, Qt::LeftButton);
    EXPECT_EQ(agenda.cxSchd_Agenda->DiasSelecionados().size(), 7);
    EXPECT_EQ(agenda.cxSchd_Agenda->DiasSelecionados().constFirst().dayOfWeek(), 1);
    QTest::mouseClick(agenda.Btn_Mes, Qt::LeftButton);
    EXPECT_EQ(agenda.cxSchd_Agenda->DiasSelecionados().size(), hoje.daysInMonth());
    QTest::mouseClick(agenda.Btn_Todos, Qt::LeftButton);
    EXPECT_EQ(agenda.cxSchd_Agenda->VisaoTipo(), TSchedulerVisaoTipo::svAgenda);
    EXPECT_EQ(agenda.cxSchd_Agenda->DiasSelecionados().constFirst(), hoje.addMonths(-12));

    const int categoria = Inteiro(u"select ID from AGENDA_CATEGORIA where DESCRICAO = 'LIGAÇÃO'"_s);
    const QDateTime antes = TfOtr_MinhaAgenda::InicioProposto(QDateTime::currentDateTime());
    NaJanela<TfCustomEventEditor>([&] { QTest::mouseClick(agenda.RzButton1, Qt::LeftButton); },
        [&](TfCustomEventEditor &pEditor) {
            QTest::keyClicks(pEditor.teSubject, u"Ligar para o contador"_s);
            QTest::keyClicks(pEditor.BtnEd_Categoria, QString::number(categoria));
            QTest::mouseClick(pEditor.btnOk, Qt::LeftButton);
            if (pEditor.isVisible()) {
                ADD_FAILURE() << Mensagens.join(u'|').toStdString();
                QTest::mouseClick(pEditor.btnCancel, Qt::LeftButton);
            }
        });
    const QDateTime depois = TfOtr_MinhaAgenda::InicioProposto(QDateTime::currentDateTime());
    const QDateTime gravado = Rtl::ToQDateTime(
        Valor(u"select START_AGE from AGENDA where CAPTION = 'Ligar para o contador'"_s).AsDateTime());
    EXPECT_TRUE(gravado == antes || gravado == depois) << gravado.toString().toStdString();
    EXPECT_EQ(
        Inteiro(
            u"select datediff(minute from START_AGE to FINISH) from AGENDA where CAPTION = 'Ligar para o contador'"_s),
        30);
    EXPECT_TRUE(Mostrados().contains(u"Ligar para o contador"_s)) << Mostrados().join(u'|').toStdString();

    NaJanela<TfOtr_FiltrosAgenda>([&] { QTest::mouseClick(agenda.Btn_Pesquisar, Qt::LeftButton); },
        [](TfOtr_FiltrosAgenda &pFiltros) {
            pFiltros.Ed_Assunto->setFocus();
            QTest::keyClicks(pFiltros.Ed_Assunto, u"contador"_s);
            QTest::mouseClick(pFiltros.Btn_Pesquisar, Qt::LeftButton);
        });
    EXPECT_EQ(Mostrados(), QStringList { u"Ligar para o contador"_s });
    EXPECT_FALSE(agenda.Lbl_Filtros->text().isEmpty());

    // Another screen of the main window, then back to the agenda: every appointment again.
    ASSERT_TRUE(AbrirMenu({ u"Cadastro"_s, u"Outros"_s, u"Recursos para Agendamento"_s }));
    ASSERT_TRUE(TestSupport::AguardarTela([] { return fCad_Recurso && fCad_Recurso->isVisible(); }))
        << Mensagens.join(u'|').toStdString();
    FMain->MDIClient()->setActiveSubWindow(agenda.MdiSubWindow());
    EXPECT_TRUE(TestSupport::AguardarTela([&] { return Mostrados().size() > 1; }))
        << Mostrados().join(u'|').toStdString();
    EXPECT_TRUE(agenda.Lbl_Filtros->text().isEmpty());
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
}

// An occurrence opened on its own has no id yet: it must not be taken for a new appointment,
// which starts at the next half hour of today.
TEST_F(AgendaRecursosDemonstracao, ALaterOccurrenceMovedInMinhaAgendaStaysOnItsOwnDay)
{
    ASSERT_NE(Entrar(u"ADMIN"_s, TLayout::Classico), 0);
    auto *botao = FMain->findChild<QToolButton *>(u"JvArwBtn_MinhaAgenda"_s);
    ASSERT_TRUE(botao);
    QTest::mouseClick(botao, Qt::LeftButton);
    ASSERT_TRUE(TestSupport::AguardarTela([] { return fOtr_MinhaAgenda && fOtr_MinhaAgenda->isVisible(); }))
        << Mensagens.join(u'|').toStdString();
    TfOtr_MinhaAgenda &agenda = *fOtr_MinhaAgenda;
    const QString assunto = u"Conferencia semanal do caixa"_s;
    const int categoria = Inteiro(u"select ID from AGENDA_CATEGORIA where DESCRICAO = 'LIGAÇÃO'"_s);
    NaJanela<TfCustomEventEditor>([&] { QTest::mouseClick(agenda.RzButton1, Qt::LeftButton); },
        [&](TfCustomEventEditor &pEditor) {
            QTest::keyClicks(pEditor.teSubject, assunto);
            QTest::keyClicks(pEditor.BtnEd_Categoria, QString::number(categoria));
            TestSupport::Escolher(pEditor.cbRecurrence, u"Semanal"_s);
            TestSupport::Escolher(pEditor.cbRecurrenceEnd, u"Após"_s);
            pEditor.seRecurrenceCount->setFocus();
            pEditor.seRecurrenceCount->selectAll();
            QTest::keyClicks(pEditor.seRecurrenceCount, u"4"_s);
            QTest::mouseClick(pEditor.btnOk, Qt::LeftButton);
            if (pEditor.isVisible()) {
                ADD_FAILURE() << Mensagens.join(u'|').toStdString();
                QTest::mouseClick(pEditor.btnCancel, Qt::LeftButton);
            }
        });
    const QString daSerie = u" from AGENDA where CAPTION = '%1' and PARENTID is null"_s.arg(assunto);
    ASSERT_EQ(Inteiro(u"select count(*)"_s + daSerie), 1) << Mensagens.join(u'|').toStdString();
    const int serie = Inteiro(u"select ID"_s + daSerie);
    const QDateTime primeira = Rtl::ToQDateTime(Valor(u"select START_AGE"_s + daSerie).AsDateTime());

    // Next week's occurrence, from the list of every appointment, moved to another hour of its day.
    const QDateTime segunda = primeira.addDays(7);
    const QTime hora = primeira.time() == QTime(7, 0) ? QTime(6, 0) : QTime(7, 0);
    QTest::mouseClick(agenda.Btn_Todos, Qt::LeftButton);
    const QPoint ponto
        = TestSupport::PontoDoEvento(*agenda.cxSchd_Agenda->Visao(), [&](const TSchedulerEvento &pEvento) {
              return pEvento.Caption == assunto && pEvento.Inicio == segunda;
          });
    ASSERT_FALSE(ponto.isNull()) << "next week's occurrence is listed";
    FModais.Adicionar([](QWidget &pJanela) {
        ASSERT_EQ(pJanela.objectName(), u"SchedulerOcorrencia"_s) << pJanela.metaObject()->className();
        QTest::mouseClick(pJanela.findChild<QRadioButton *>(u"rbOcorrencia"_s), Qt::LeftButton);
        QTest::mouseClick(pJanela.findChild<QPushButton *>(u"btnOk"_s), Qt::LeftButton);
    });
    QDate aberta;
    NaJanela<TfCustomEventEditor>(
        [&] { QTest::mouseDClick(agenda.cxSchd_Agenda->Visao()->viewport(), Qt::LeftButton, {}, ponto); },
        [&](TfCustomEventEditor &pEditor) {
            aberta = pEditor.deStart->date();
            // The end first when the call moves later, so that it never ends before it starts.
            const bool maisTarde = hora > primeira.time();
            if (maisTarde)
                TestSupport::DigitarHora(pEditor.teEnd, hora.addSecs(30 * 60));
            TestSupport::DigitarHora(pEditor.teStart, hora);
            // A call booked late in the evening ends on the next day: it now ends on its own.
            if (pEditor.deEnd->date() != aberta)
                TestSupport::DigitarData(pEditor.deEnd, aberta);
            if (!maisTarde)
                TestSupport::DigitarHora(pEditor.teEnd, hora.addSecs(30 * 60));
            QTest::mouseClick(pEditor.btnOk, Qt::LeftButton);
            if (pEditor.isVisible()) {
                ADD_FAILURE() << Mensagens.join(u'|').toStdString();
                QTest::mouseClick(pEditor.btnCancel, Qt::LeftButton);
            }
        });
    EXPECT_EQ(aberta, segunda.date()) << "the editor opens on the occurrence's own day";

    // The occurrence is a row of its own on its day; the series and its other weeks are untouched.
    const QString daOcorrencia = u" from AGENDA where PARENTID = %1"_s.arg(serie);
    ASSERT_EQ(Inteiro(u"select count(*)"_s + daOcorrencia), 1) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Valor(u"select EVENTTYPE || '|' || RECURRENCEINDEX || '|' || cast(START_AGE as varchar(24)) || "
                    "'|' || cast(FINISH as varchar(24)) || '|' || FK_CATEGORIA"_s
                  + daOcorrencia)
                  .AsString(),
        u"4|1|%1 %2:00.0000|%1 %3:00.0000|%4"_s.arg(segunda.date().toString(u"yyyy-MM-dd"_s),
            hora.toString(u"HH:mm"_s), hora.addSecs(30 * 60).toString(u"HH:mm"_s),
            QString::number(categoria)));
    EXPECT_EQ(Rtl::ToQDateTime(Valor(u"select START_AGE"_s + daSerie).AsDateTime()), primeira);
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
}

TEST_F(AgendaRecursosDemonstracao, TheAdministratorRegistersAResourceAndBooksTheMeetingRoom)
{
    ASSERT_NE(Entrar(u"ADMIN"_s, TLayout::Classico), 0);
    ASSERT_TRUE(AbrirMenu({ u"Cadastro"_s, u"Outros"_s, u"Recursos para Agendamento"_s }));
    ASSERT_TRUE(TestSupport::AguardarTela([] { return fCad_Recurso && fCad_Recurso->isVisible(); }))
        << Mensagens.join(u'|').toStdString();
    TfCad_Recurso &recursos = *fCad_Recurso;
    const auto botao = [&](const char *pNome) {
        return recursos.findChild<QAbstractButton *>(QString::fromLatin1(pNome));
    };
    Clicar(botao("Btn_Novo"));
    Digitar(recursos.DBEd_Descricao, u"projetor"_s);
    Clicar(botao("Btn_Gravar"));
    ASSERT_FALSE(recursos.EmEdicao()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Inteiro(u"select count(*) from RECURSO where DESCRICAO = 'PROJETOR'"_s), 1);

    const int sala = Inteiro(u"select ID from RECURSO where DESCRICAO = 'SALA DE REUNIÕES'"_s);
    Digitar(recursos.Ed_Codigo, QString::number(sala));
    Clicar(botao("BtBtn_Pesquisar"));
    ASSERT_TRUE(TestSupport::AguardarTela(
        [&] { return Linhas(recursos.findChild<TPNGrid *>(u"Grd_Grade"_s)) == 1; }));
    // "Deseja realmente excluir o recurso?" answered yes.
    TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
        Exibir(pDialogo);
        if (auto *sim = pDialogo.findChild<QAbstractButton *>(u"Btn_Sim"_s))
            sim->click();
    });
    Clicar(botao("Btn_Excluir"));
    TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) { Exibir(pDialogo); });
    EXPECT_TRUE(Mensagens.join(u'|').contains(u"Não é possível excluir um recurso que já foi utilizado!"_s))
        << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Inteiro(u"select count(*) from RECURSO where ID = %1"_s.arg(sala)), 1);
    Mensagens.clear();

    ASSERT_TRUE(AbrirMenu({ u"Cadastro"_s, u"Outros"_s, u"Agendamento de Recursos"_s }));
    ASSERT_TRUE(TestSupport::AguardarTela([] {
        return fCad_RecursoAgendamento && fCad_RecursoAgendamento->isVisible();
    })) << Mensagens.join(u'|').toStdString();
    TfCad_RecursoAgendamento &reservas = *fCad_RecursoAgendamento;
    Digitar(reservas.Mult_Recursos->EdPesquisa(), QString::number(sala));
    QTest::keyClick(reservas.Mult_Recursos->EdPesquisa(), Qt::Key_Return);
    Clicar(reservas.Btn_Pesquisar);
    ASSERT_TRUE(reservas.cxSchd_Recurso->isEnabled()) << Mensagens.join(u'|').toStdString();
    const QDate segunda = Rtl::ToQDate(
        Valor(u"select current_date - extract(weekday from current_date) + 1 from RDB$DATABASE"_s)
            .AsDateTime());
    reservas.cxSchd_Recurso->SelecionarDias({ segunda });
    reservas.cxSchd_Recurso->Visao()->RolarPara(QTime(8, 0));
    const int mariana = Inteiro(u"select FK_FUNCIONARIO from SYS_USUARIO where NOME = 'SUPORTE'"_s);
    const auto reservar = [&](const QTime &pHora, bool pAceita) {
        NaJanela<TfCustomEventEditorRecurso>(
            [&] {
                QTest::mouseDClick(reservas.cxSchd_Recurso->Visao()->viewport(), Qt::LeftButton, {},
                    Horario(*reservas.cxSchd_Recurso, sala, QDateTime(segunda, pHora)));
            },
            [&](TfCustomEventEditorRecurso &pEditor) {
                QTest::keyClicks(pEditor.teSubject, u"Treinamento da equipe"_s);
                QTest::keyClicks(pEditor.BtnEd_Funcionario, QString::number(mariana));
                QTest::mouseClick(pEditor.btnOk, Qt::LeftButton);
                EXPECT_EQ(pEditor.isVisible(), !pAceita) << pHora.toString().toStdString();
                if (pEditor.isVisible())
                    QTest::mouseClick(pEditor.btnCancel, Qt::LeftButton);
            });
    };
    reservar(QTime(11, 0), false); // where the Monday meeting of 10:00 to 11:00 ends
    EXPECT_TRUE(Mensagens.join(u'|').contains(u"Já existe um agendamento no horário selecionado!"_s))
        << Mensagens.join(u'|').toStdString();
    reservar(QTime(15, 0), true);
    EXPECT_EQ(
        Inteiro(u"select count(*) from RECURSO_AGENDAMENTO where FK_RECURSO = %1 and FK_RESPONSAVEL = %2 and "
                "CAPTION = 'Treinamento da equipe' and extract(hour from START_AGE) = 15"_s.arg(sala)
                    .arg(mariana)),
        1);
    EXPECT_EQ(
        Inteiro(u"select count(*) from RECURSO_AGENDAMENTO where CAPTION = 'Treinamento da equipe'"_s), 1);
}

TEST_F(AgendaRecursosDemonstracao, TheSupportTechnicianOpensTheResourceScreensAndTheTesterIsRefused)
{
    ASSERT_NE(Entrar(u"SUPORTE"_s), 0) << Mensagens.join(u'|').toStdString();
    for (const auto &[entrada, aberta] :
        { std::pair<QString, std::function<bool()>> {
              u"Recursos para Agendamento"_s, [] { return fCad_Recurso && fCad_Recurso->isVisible(); } },
            { u"Agendamento de Recursos"_s,
                [] { return fCad_RecursoAgendamento && fCad_RecursoAgendamento->isVisible(); } } }) {
        ASSERT_TRUE(AbrirMenu({ u"Cadastro"_s, u"Outros"_s, entrada }));
        EXPECT_TRUE(TestSupport::AguardarTela(aberta))
            << entrada.toStdString() << Mensagens.join(u'|').toStdString();
    }
    Encerrar();

    ASSERT_NE(Entrar(u"TESTADOR"_s, TLayout::Classico), 0);
    Mensagens.clear();
    delete fCad_Recurso.data();
    for (const char *entrada : { "Mn_CadRecurso", "Mn_CadRecursoAgendamento" })
        EXPECT_FALSE(MenuHabilitado(QString::fromLatin1(entrada))) << entrada;
    ASSERT_TRUE(AbrirMenu({ u"Cadastro"_s, u"Outros"_s, u"Recursos para Agendamento"_s }));
    QTest::qWait(50);
    EXPECT_FALSE(fCad_Recurso && fCad_Recurso->isVisible());
}

} // namespace

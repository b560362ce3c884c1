// The resource booking screen as a person uses it, offscreen on an embedded database: the
// resources picked as chips by their codes, one scheduler column each; a booking made in an
// empty slot, one refused over the room's 10:00 to 11:00 booking, the same hour taken on
// another resource, the existing booking saved unmoved, and a delete answered no.

#include "RecursoTeste.h"

#include "agenda/resources/TfCad_RecursoAgendamento.h"
#include "agenda/resources/TfCustomEventEditorRecurso.h"
#include "support/TRespostasModais.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/scheduler/TScheduler.h"
#include "ui_vcl/scheduler/TSchedulerVisao.h"

#include <QApplication>
#include <QTimeEdit>

#include <functional>

using namespace Qt::StringLiterals;
using namespace TelaRecurso;

namespace {

class TelaAgendamentoRecursos : public TestRecurso::TBaseRecurso {
protected:
    void SetUp() override
    {
        TBaseRecurso::SetUp();
        FTela = std::make_unique<TfCad_RecursoAgendamento>();
        FTela->resize(1100, 800);
        FTela->show();
    }
    void TearDown() override
    {
        FTela.reset();
        TBaseRecurso::TearDown();
    }

    void Escolher(int pRecurso)
    {
        TPNEdit *pesquisa = FTela->Mult_Recursos->EdPesquisa();
        Digitar(pesquisa, QString::number(pRecurso));
        QTest::keyClick(pesquisa, Qt::Key_Return);
    }
    QStringList Colunas() const
    {
        QStringList nomes;
        for (const TSchedulerRecurso &recurso : FTela->cxSchd_Recurso->RecursosVisiveis())
            nomes << recurso.Nome;
        return nomes;
    }
    void PesquisarSala()
    {
        Escolher(kSala);
        Escolher(kNotebook);
        Clicar(FTela->Btn_Pesquisar);
        FTela->cxSchd_Recurso->SelecionarDias({ QDate(2026, 3, 10) });
        FTela->cxSchd_Recurso->Visao()->RolarPara(QTime(8, 0));
    }

    // The viewport point of the slot of resource pRecurso that starts at pHora.
    QPoint Horario(int pRecurso, const char *pHora)
    {
        TSchedulerVisao &visao = *FTela->cxSchd_Recurso->Visao();
        QWidget *tela = visao.viewport();
        for (int x = 4; x < tela->width(); x += 8)
            for (int y = 0; y < tela->height(); ++y) {
                QDateTime inicio;
                Variant recurso;
                bool diaInteiro = false;
                if (visao.HorarioEm({ x, y }, inicio, recurso, diaInteiro) && !diaInteiro
                    && inicio == Dia(pHora) && !recurso.IsNullOrEmpty() && recurso.AsInteger() == pRecurso)
                    return QPoint(x, y + 4);
            }
        ADD_FAILURE() << "no slot of " << pRecurso << " at " << pHora;
        return {};
    }

    // Double-clicks pPonto and hands the booking editor that opens to pPasso.
    void EditarEm(const QPoint &pPonto, std::function<void(TfCustomEventEditorRecurso &)> pPasso)
    {
        FRespostas.Adicionar([pPasso](QWidget &pJanela) {
            auto *editor = qobject_cast<TfCustomEventEditorRecurso *>(&pJanela);
            if (!editor) {
                ADD_FAILURE() << "not the booking editor";
                pJanela.close();
                return;
            }
            pPasso(*editor);
        });
        QTest::mouseDClick(FTela->cxSchd_Recurso->Visao()->viewport(), Qt::LeftButton, {}, pPonto);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return FRespostas.Esgotadas() && !QApplication::activeModalWidget(); }));
        EXPECT_EQ(FRespostas.Inesperados, 0);
    }
    // OK, then the editor's state: the message it showed, or "fechou" when it closed.
    QString Salvar(TfCustomEventEditorRecurso &pEditor)
    {
        Perguntas.clear();
        QTest::mouseClick(pEditor.btnOk, Qt::LeftButton);
        if (!pEditor.isVisible())
            return u"fechou"_s;
        const QString mensagem = Perguntas.join(u'\n');
        QTest::mouseClick(pEditor.btnCancel, Qt::LeftButton);
        return mensagem;
    }
    int Reservas(const QString &pCondicao)
    {
        return Valor(u"select count(*) from RECURSO_AGENDAMENTO where "_s + pCondicao).AsInteger();
    }

    std::unique_ptr<TfCad_RecursoAgendamento> FTela;
    TestSupport::TRespostasModais FRespostas;
};

TEST_F(TelaAgendamentoRecursos, TheSearchNeedsAResourceAndShowsOneColumnPerChosenResource)
{
    EXPECT_FALSE(FTela->cxSchd_Recurso->isEnabled());
    Clicar(FTela->Btn_Pesquisar);
    EXPECT_TRUE(Perguntas.join(u'\n').contains(u"É necessário selecionar o Recurso"_s))
        << Perguntas.join(u'\n').toStdString();
    EXPECT_FALSE(FTela->cxSchd_Recurso->isEnabled());

    Escolher(kSala);
    Escolher(99);
    Escolher(kSala);
    Escolher(kNotebook);
    EXPECT_EQ(
        FTela->Mult_Recursos->RetornarListaLookup(), QStringList({ u"SALA DE REUNIÕES"_s, u"NOTEBOOK"_s }))
        << "an unknown code adds nothing, a repeated one once";
    EXPECT_TRUE(FTela->Mult_Recursos->EditText().isEmpty());
    Clicar(FTela->Btn_Pesquisar);
    EXPECT_TRUE(FTela->cxSchd_Recurso->isEnabled());
    EXPECT_EQ(FTela->Recursos(), QList<int>({ kSala, kNotebook }));
    QStringList colunas = Colunas();
    colunas.sort();
    EXPECT_EQ(colunas, QStringList({ u"NOTEBOOK"_s, u"SALA DE REUNIÕES"_s }));
    EXPECT_EQ(FTela->cxSchd_Recurso->Armazenamento()->Eventos().size(), 1u);

    QTest::keyClick(FTela.get(), Qt::Key_F4);
    EXPECT_EQ(FTela->Mult_Recursos->Count(), 0);
    EXPECT_FALSE(FTela->cxSchd_Recurso->isEnabled());
}

TEST_F(TelaAgendamentoRecursos, ABookingIsRefusedOverTheRoomsMeetingAndTakenBesideIt)
{
    PesquisarSala();
    EditarEm(Horario(kSala, "11:00"), [&](TfCustomEventEditorRecurso &pEditor) {
        EXPECT_EQ(pEditor.BtnEd_Recurso->text(), QString::number(kSala));
        EXPECT_EQ(pEditor.Lbl_Recurso->text(), u"SALA DE REUNIÕES"_s);
        EXPECT_EQ(pEditor.Lbl_ID->text(), u"0"_s);
        EXPECT_EQ(pEditor.cbTipo->count(), 6);
        QTest::keyClicks(pEditor.teSubject, u"Entrevista"_s);
        EXPECT_TRUE(Salvar(pEditor).contains(u"É necessário selecionar o funcionário!"_s));
    });
    EditarEm(Horario(kSala, "11:00"), [&](TfCustomEventEditorRecurso &pEditor) {
        QTest::keyClicks(pEditor.teSubject, u"Entrevista"_s);
        Digitar(pEditor.BtnEd_Funcionario, QString::number(kBruno));
        EXPECT_TRUE(Salvar(pEditor).contains(u"Já existe um agendamento no horário selecionado!"_s))
            << "11:00 is where the meeting ends";
    });
    EXPECT_EQ(Reservas(u"1 = 1"_s), 1);

    for (const auto &[recurso, hora] : { std::pair { kNotebook, "11:00" }, { kSala, "11:30" } })
        EditarEm(Horario(recurso, hora), [&](TfCustomEventEditorRecurso &pEditor) {
            QTest::keyClicks(pEditor.teSubject, u"Processo seletivo"_s);
            Digitar(pEditor.BtnEd_Funcionario, QString::number(kBruno));
            pEditor.cbTipo->setFocus();
            QTest::keyClick(pEditor.cbTipo, Qt::Key_Down);
            QTest::keyClick(pEditor.cbTipo, Qt::Key_Down);
            QTest::keyClick(pEditor.cbTipo, Qt::Key_Down);
            EXPECT_EQ(Salvar(pEditor), u"fechou"_s) << recurso << ' ' << hora;
        });
    EXPECT_EQ(Reservas(u"FK_RESPONSAVEL = 21 and TIPO = 3 and FK_USUARIO = 7 and STATE = 0 and "
                       "CAPTION = 'Processo seletivo'"_s),
        2);
    EXPECT_EQ(Reservas(u"FK_RECURSO = 4 and START_AGE = timestamp '2026-03-10 11:00'"_s), 1);
    EXPECT_EQ(Reservas(u"FK_RECURSO = 3 and START_AGE = timestamp '2026-03-10 11:30'"_s), 1);
}

TEST_F(TelaAgendamentoRecursos, TheMeetingSavedUnmovedDoesNotConflictWithItselfAndADeleteAnsweredNoKeepsIt)
{
    PesquisarSala();
    const QPoint reuniao = FTela->cxSchd_Recurso->Visao()->AreaDoEvento(Variant(kReserva)).center();
    EditarEm(reuniao, [&](TfCustomEventEditorRecurso &pEditor) {
        EXPECT_EQ(pEditor.Lbl_ID->text(), QString::number(kReserva));
        EXPECT_EQ(pEditor.Lbl_Funcionario->text(), u"ANA"_s);
        EXPECT_EQ(pEditor.cbTipo->currentText(), u"Reunião Cliente"_s);
        EXPECT_EQ(pEditor.icbShowTimeAs->currentText(), u"Programado"_s);
        Digitar(pEditor.teSubject, u"Reuniao de vendas do trimestre"_s);
        EXPECT_EQ(Salvar(pEditor), u"fechou"_s);
    });
    EXPECT_EQ(Reservas(u"CAPTION = 'Reuniao de vendas do trimestre'"_s), 1);

    // The editor's own question yes, the screen's "Deseja excluir o evento?" no.
    Perguntas.clear();
    TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
        Aceitar = Perguntas.isEmpty();
        Responder(pDialogo);
    });
    EditarEm(FTela->cxSchd_Recurso->Visao()->AreaDoEvento(Variant(kReserva)).center(),
        [&](TfCustomEventEditorRecurso &pEditor) { QTest::mouseClick(pEditor.btnDelete, Qt::LeftButton); });
    ASSERT_EQ(Perguntas.size(), 2) << Perguntas.join(u'\n').toStdString();
    EXPECT_TRUE(Perguntas[1].contains(u"Deseja excluir o evento?"_s)) << Perguntas[1].toStdString();
    EXPECT_EQ(Reservas(u"ID = 1"_s), 1);
}

} // namespace

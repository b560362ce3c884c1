// The task timeline offscreen on an embedded database: the usual lives of a task as the steps
// shown and those entered, the later moment of a status entered twice, a first row that is no
// "Aguardando Análise", and reloading (another task, an empty one, the same one twice).

#include "TarefaTeste.h"

#include "development/tasks/TFrm_TarefaLog.h"

using namespace Qt::StringLiterals;

namespace {

class LinhaDoTempo : public TTarefaTeste {
protected:
    void SetUp() override
    {
        TTarefaTeste::SetUp();
        FFrame = std::make_unique<TFrm_TarefaLog>();
        FFrame->resize(1500, 120);
        FFrame->show();
    }
    void TearDown() override
    {
        FFrame.reset();
        TTarefaTeste::TearDown();
    }

    // A task whose history is exactly pStatus, one row a day from the 1st of March.
    int ComHistorico(const QList<int> &pStatus)
    {
        const int tarefa = TarefaGravada();
        Executar(u"delete from TAREFA_STATUS_LOG where FK_TAREFA = %1"_s.arg(tarefa));
        int dia = 1;
        for (int status : pStatus)
            Executar(u"insert into TAREFA_STATUS_LOG (ID, FK_TAREFA, STATUS, DATA_HORA) values "
                     "(next value for GEN_TAREFA_STATUS_LOG, %1, %2, '2026-03-%3 10:00:00')"_s.arg(tarefa)
                         .arg(status)
                         .arg(dia++, 2, 10, QChar(u'0')));
        return tarefa;
    }
    QStringList Momentos() const
    {
        QStringList momentos;
        for (QObject *filho : FFrame->Pn_Principal->children())
            if (auto *etapa = qobject_cast<TPNPanel *>(filho))
                momentos << etapa->findChild<TPNLabel *>(u"Lbl_Data"_s)->text();
        return momentos;
    }

    std::unique_ptr<TFrm_TarefaLog> FFrame;
};

TEST_F(LinhaDoTempo, TheUsualLivesOfATaskShowTheirStepsAndGreyTheOnesNotEntered)
{
    struct TCaso {
        const char *Vida;
        QList<int> Historico;
        QList<int> Mostradas;
        QList<int> Entradas;
    };
    const QList<TCaso> casos {
        { "not analysed", { 0 }, { 0, 1, 4, 5, 6, 7, 8, 9 }, { 0 } },
        { "approved, in development", { 0, 1, 4, 5 }, { 0, 1, 4, 5, 6, 7, 8, 9 }, { 0, 1, 4, 5 } },
        { "rejected, not resubmitted", { 0, 2 }, { 0, 2 }, { 0, 2 } },
        { "rejected, re-analysed and approved", { 0, 2, 3, 1 }, { 0, 1, 4, 5, 6, 7, 8, 9 }, { 0, 1 } },
        { "rejected, awaiting re-analysis", { 0, 2, 3 }, { 0, 2, 3, 4, 5, 6, 7, 8, 9 }, { 0, 2, 3 } },
        { "first row approved", { 1 }, { 0, 1, 4, 5, 6, 7, 8, 9 }, { 1 } },
    };
    for (const TCaso &caso : casos) {
        FFrame->LoadFrame(ComHistorico(caso.Historico));
        EXPECT_EQ(FFrame->EtapasMostradas(), caso.Mostradas) << caso.Vida;
        EXPECT_EQ(FFrame->EtapasEntradas(), caso.Entradas) << caso.Vida;
    }
}

TEST_F(LinhaDoTempo, StepsSitSideBySideWithTheirNamesAndGreyedIcons)
{
    FFrame->LoadFrame(ComHistorico({ 0, 1 }));
    const auto etapas = FFrame->Pn_Principal->findChildren<TPNPanel *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(etapas.size(), 8);
    EXPECT_EQ(etapas[0]->geometry(), QRect(0, 0, 100, 100));
    EXPECT_EQ(etapas[1]->geometry(), QRect(100, 0, 140, 100));
    EXPECT_EQ(etapas[2]->geometry(), QRect(240, 0, 140, 100));
    EXPECT_EQ(etapas[2]->findChild<TPNLabel *>(u"Lbl_Status"_s)->text(), u"Aguardando Desenvolvimento"_s);
    EXPECT_FALSE(etapas[2]->findChild<TPNImage *>(u"Img_Status"_s)->isEnabledTo(etapas[2]));
    EXPECT_EQ(FFrame->Pn_Principal->minimumWidth(), 100 + 7 * 140);
    EXPECT_EQ(Momentos().first(), u"01/03/2026 10:00:00"_s);
    EXPECT_EQ(Momentos().last(), QString());
}

TEST_F(LinhaDoTempo, AStatusEnteredTwiceShowsItsLaterMoment)
{
    FFrame->LoadFrame(ComHistorico({ 0, 1, 4, 5, 6, 7, 5, 6, 7 }));
    EXPECT_EQ(FFrame->EtapasEntradas(), (QList<int> { 0, 1, 4, 5, 6, 7 }));
    // Days 4..9: "Em Teste" entered on the 6th and again on the 9th.
    EXPECT_EQ(Momentos().at(5), u"09/03/2026 10:00:00"_s);
    EXPECT_EQ(Momentos().at(3), u"07/03/2026 10:00:00"_s);
}

TEST_F(LinhaDoTempo, AnEmptyHistoryOrNoTaskClearsWhatWasDrawnAndTwoLoadsDrawOnce)
{
    const int tarefa = ComHistorico({ 0, 1 });
    FFrame->LoadFrame(tarefa);
    FFrame->LoadFrame(tarefa);
    EXPECT_EQ(FFrame->EtapasMostradas().size(), 8);
    EXPECT_EQ(FFrame->Pn_Principal->findChildren<TPNLabel *>().size(), 16);
    FFrame->LoadFrame(ComHistorico({}));
    EXPECT_TRUE(FFrame->Pn_Principal->findChildren<QWidget *>().isEmpty());
    FFrame->LoadFrame(tarefa);
    FFrame->LoadFrame(0);
    EXPECT_TRUE(FFrame->Pn_Principal->findChildren<QWidget *>().isEmpty());
    // The icon templates survive every load.
    EXPECT_NE(FFrame->findChild<TPNImage *>(u"Img_EmTeste_Disable"_s), nullptr);
}

} // namespace

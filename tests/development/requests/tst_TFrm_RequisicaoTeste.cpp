// The per-tester history of a request, offscreen on an embedded database: a tab per tester
// with the error mark, one blank tab without runs, fewer tabs on the next request, open runs
// left out on request, and the tab change listing that tester's runs.

#include "RequisicaoTeste.h"

#include "development/requests/TFrm_RequisicaoTeste.h"

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

class HistoricoTestes : public TRequisicaoTeste {
protected:
    void SetUp() override
    {
        TRequisicaoTeste::SetUp();
        FFrame = std::make_unique<TFrm_RequisicaoTeste>();
        FFrame->resize(700, 500);
        FFrame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FFrame.get()));
    }
    void TearDown() override
    {
        FFrame.reset();
        TRequisicaoTeste::TearDown();
    }

    void Execucao(
        int pRequisicao, int pTestador, int pStatus, const QString &pInicio, const QString &pObs = {})
    {
        Executar(
            u"insert into REQUISICAO_TESTE (ID, FK_REQUISICAO, FK_USUARIO, STATUS, ERRO_TIPO, DATA_INICIO, "
            "OBSERVACAO) values (gen_id(GEN_REQUISICAO_TESTE_ID, 1), %1, %2, %3, %4, '%5', '%6')"_s
                .arg(pRequisicao)
                .arg(pTestador)
                .arg(pStatus)
                .arg(pStatus == 2 ? 0 : -1)
                .arg(pInicio, pObs));
    }
    void Analise(int pRequisicao, int pTestador, int pStatusTeste)
    {
        Executar(u"insert into REQUISICAO_TESTE_ANALISE (ID, FK_REQUISICAO, FK_USUARIO_TESTE, STATUS, "
                 u"STATUS_TESTE) "
                 "values (gen_id(GEN_REQUISICAO_TESTE_ANALISE, 1), %1, %2, 0, %3)"_s.arg(pRequisicao)
                     .arg(pTestador)
                     .arg(pStatusTeste));
    }
    QStringList Abas() const
    {
        QStringList abas;
        for (int i = 0; i < FFrame->PgCtrl_Informacoes->count(); ++i)
            abas << FFrame->PgCtrl_Informacoes->tabText(i);
        return abas;
    }
    // The observation of each run listed, top to bottom.
    QStringList Listadas() const
    {
        QStringList obs;
        for (TPNMemo *memo : FFrame->CtrlGd_Tester_1->findChildren<TPNMemo *>(u"DBMemo_Observacao"_s))
            obs << memo->toPlainText();
        return obs;
    }

    std::unique_ptr<TFrm_RequisicaoTeste> FFrame;
};

TEST_F(HistoricoTestes, ATabPerTesterMarkedWhenHisTestFoundAnErrorAndTheRunsOfEach)
{
    const int requisicao = RequisicaoGravada(1);
    Execucao(requisicao, kPedro, 1, u"2026-03-01 09:00"_s, u"P1"_s);
    Execucao(requisicao, kPedro, 1, u"2026-03-03 09:00"_s, u"P2"_s);
    Execucao(requisicao, kPaulo, 2, u"2026-03-02 09:00"_s, u"A1"_s);
    Execucao(requisicao, kOtavio, 1, u"2026-03-02 09:00"_s, u"O1"_s);
    Analise(requisicao, kPaulo, 2);
    Analise(requisicao, kOtavio, 4);
    FFrame->Carregar(requisicao);
    EXPECT_EQ(Abas(), (QStringList { u"PEDRO"_s, u"PAULO (ERRO)"_s, u"OTAVIO"_s }));
    EXPECT_EQ(FFrame->Testador(1), kPaulo);
    EXPECT_EQ(FFrame->PgCtrl_Informacoes->currentIndex(), 0);
    EXPECT_EQ(Listadas(), (QStringList { u"P2"_s, u"P1"_s })) << "newest start first";
    ClicarAba(FFrame->PgCtrl_Informacoes, 1);
    EXPECT_EQ(Listadas(), QStringList { u"A1"_s });
    const auto status = FFrame->CtrlGd_Tester_1->findChild<TPNLabel *>(u"Lbl_STATUS"_s);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), u"Erro"_s);
    // Tab names never carry the tester.
    for (int i = 0; i < FFrame->PgCtrl_Informacoes->count(); ++i)
        EXPECT_FALSE(FFrame->PgCtrl_Informacoes->widget(i)->objectName().contains(QString::number(kPaulo)));
}

TEST_F(HistoricoTestes, WithoutRunsOneBlankTabAndAShorterRequestDropsTabs)
{
    const int tres = RequisicaoGravada(1);
    for (int testador : { kPedro, kPaulo, kOtavio })
        Execucao(tres, testador, 1, u"2026-03-01 09:00"_s, u"R"_s);
    const int um = RequisicaoGravada(1);
    Execucao(um, kPaulo, 1, u"2026-03-01 09:00"_s, u"U"_s);
    const int nenhum = RequisicaoGravada(1);
    FFrame->Carregar(tres);
    ClicarAba(FFrame->PgCtrl_Informacoes, 2);
    FFrame->Carregar(um);
    EXPECT_EQ(Abas(), QStringList { u"PAULO"_s });
    EXPECT_EQ(Listadas(), QStringList { u"U"_s });
    FFrame->Carregar(nenhum);
    EXPECT_EQ(Abas(), QStringList { QString() });
    EXPECT_EQ(FFrame->Testador(0), 0);
    EXPECT_TRUE(Listadas().isEmpty()) << "no other request's runs";
}

TEST_F(HistoricoTestes, TheOpenRunsFilterKeepsTheTabButEmptiesItsList)
{
    const int requisicao = RequisicaoGravada(1);
    Execucao(requisicao, kPedro, 0, u"2026-03-01 09:00"_s, u"ABERTO"_s);
    Execucao(requisicao, kPaulo, 1, u"2026-03-01 09:00"_s, u"FEITO"_s);
    FFrame->FFiltroNaoIniciado = true;
    FFrame->Carregar(requisicao);
    EXPECT_EQ(Abas(), (QStringList { u"PEDRO"_s, u"PAULO"_s }));
    EXPECT_TRUE(Listadas().isEmpty());
    ClicarAba(FFrame->PgCtrl_Informacoes, 1);
    EXPECT_EQ(Listadas(), QStringList { u"FEITO"_s });
    FFrame->FFiltroNaoIniciado = false;
    ClicarAba(FFrame->PgCtrl_Informacoes, 0);
    EXPECT_EQ(Listadas(), QStringList { u"ABERTO"_s });
}

} // namespace

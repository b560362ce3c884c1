// Finishing and contesting a request on an embedded database: the status each move writes
// (by the team's test flag and the task's kind), the analysis rows and testers' runs it marks,
// the questions it asks and what an answer of no or a failure leaves behind.

#include "RequisicaoTeste.h"

#include "core/TRequisicaoStatus.h"
#include "core/TTarefaStatus.h"
#include "data/TAbsDataBase.h"
#include "development/requests/TAcoesRequisicao.h"

using namespace Qt::StringLiterals;
using namespace TRequisicaoStatus;
using namespace TTarefaStatus;

namespace {

class AcoesRequisicao : public TRequisicaoTeste {
protected:
    void Teste(int pID, int pRequisicao, int pUsuario, int pStatus)
    {
        Executar(
            u"insert into REQUISICAO_TESTE (ID, FK_REQUISICAO, FK_USUARIO, DATA_INICIO, ERRO_TIPO, STATUS) "
            "values (%1, %2, %3, current_timestamp, 0, %4)"_s.arg(pID)
                .arg(pRequisicao)
                .arg(pUsuario)
                .arg(pStatus));
    }
    void Analise(int pID, int pRequisicao, int pTester, int pStatusTeste)
    {
        Executar(
            u"insert into REQUISICAO_TESTE_ANALISE (ID, FK_REQUISICAO, FK_USUARIO_TESTE, FK_USUARIO_ANALISE, "
            "STATUS, STATUS_TESTE) values (%1, %2, %3, 3, 1, %4)"_s.arg(pID)
                .arg(pRequisicao)
                .arg(pTester)
                .arg(pStatusTeste));
    }
    int Status(const char *pTabela, int pID) { return Coluna(pTabela, "STATUS", pID).AsInteger(); }

    // Counts the questions asked, answering each with FResposta.
    TAcoesRequisicao::TPerguntas Perguntas()
    {
        return { .FinalizarComoGenerica =
                     [this] {
                         ++FGenerica;
                         return FResposta;
                     },
            .Documentacao =
                [this](TCad_Requisicao &pRequisicao) {
                    ++FDocumentacao;
                    C(pRequisicao, "DOCUMENTACAO").SetAsString(u"S"_s);
                    C(pRequisicao, "DOCUMENTACAO_JUSTIFICATIVA").SetAsString(u"MUDOU A TELA DE NOTAS"_s);
                    return FResposta;
                } };
    }
    int FGenerica = 0;
    int FDocumentacao = 0;
    bool FResposta = true;
};

TEST_F(AcoesRequisicao, FinishingFromDevelopmentGoesToTestOrStraightToFinished)
{
    struct TCaso {
        const char *Nome;
        int TesteEquipe;
        int TipoTarefa;
        int Esperado;
        int TarefaEsperada;
    };
    const QList<TCaso> casos {
        { "team tests", 0, 1, ReqSt_Teste, TrfSts_AguardandoTeste },
        { "team does not test", 1, 1, ReqSt_TesteFinalizado, TrfSts_AguardandoVersao },
        { "automated test of a testing team", 0, 7, ReqSt_TesteFinalizado, TrfSts_AguardandoVersao },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        Executar(u"update PROG_EQUIPE set TESTE = %1 where ID = 1"_s.arg(caso.TesteEquipe));
        const auto [tarefa, id] = TarefaComRequisicao(TrfSts_EmDesenvolvimento, ReqSt_Desenvolvimento);
        Executar(u"update TAREFA set TIPO = %1 where ID = %2"_s.arg(caso.TipoTarefa).arg(tarefa));
        EXPECT_EQ(TAcoesRequisicao::Finalizar(id, Perguntas()), TAcoesRequisicao::TResultado::Finalizada);
        EXPECT_EQ(Status("REQUISICAO", id), caso.Esperado);
        EXPECT_FALSE(Coluna("REQUISICAO", "DATA_FIM", id).IsNull());
        EXPECT_EQ(StatusTarefa(tarefa), caso.TarefaEsperada);
    }
    EXPECT_EQ(FGenerica + FDocumentacao, 0) << "a generic request of a customer without specific systems";
}

// Only the analysis rows in error are re-evaluated; the end date stays as it was.
TEST_F(AcoesRequisicao, FinishingATestErrorReevaluatesItsFailedAnalysisRows)
{
    const auto [tarefa, id] = TarefaComRequisicao(TrfSts_EmTeste, ReqSt_ErroTeste);
    Analise(801, id, kPaulo, 2);
    Analise(802, id, kOtavio, 1);
    EXPECT_EQ(TAcoesRequisicao::Finalizar(id, Perguntas()), TAcoesRequisicao::TResultado::Reavaliada);
    EXPECT_EQ(Status("REQUISICAO", id), ReqSt_ReavaliadoTeste);
    EXPECT_TRUE(Coluna("REQUISICAO", "DATA_FIM", id).IsNull());
    EXPECT_EQ(Coluna("REQUISICAO_TESTE_ANALISE", "STATUS_TESTE", 801).AsInteger(), 3);
    EXPECT_EQ(Coluna("REQUISICAO_TESTE_ANALISE", "STATUS_TESTE", 802).AsInteger(), 1);
    EXPECT_EQ(StatusTarefa(tarefa), TrfSts_AguardandoTeste);
}

TEST_F(AcoesRequisicao, OnlyRequestsInDevelopmentOrTestErrorAreFinishedAndOnlyErrorsContested)
{
    EXPECT_EQ(
        Mensagem([] { TAcoesRequisicao::Finalizar(0, {}); }), u"Não há Requisições para ser Finalizadas!"_s);
    EXPECT_EQ(Mensagem([] { TAcoesRequisicao::Contestar(0, {}); }), u"Não há Requisições para Contestar!"_s);
    for (int status : { 1, 3, 4, 5, 6, 7 }) {
        SCOPED_TRACE(status);
        const int id = RequisicaoGravada(status);
        EXPECT_EQ(Mensagem([&] { TAcoesRequisicao::Finalizar(id, Perguntas()); }),
            u"Somente Requisições em Desenvolvimento ou em Erro Teste podem ser finalizadas!"_s);
        EXPECT_EQ(Mensagem([&] {
            TAcoesRequisicao::Contestar(id, [] { return Variant(u"MOTIVO BEM LONGO AQUI"_s); });
        }),
            u"Somente Requisições em Erro podem ser Contestadas!"_s);
        EXPECT_EQ(Status("REQUISICAO", id), status);
    }
    const int emDesenvolvimento = RequisicaoGravada(0);
    EXPECT_EQ(
        Mensagem([&] { TAcoesRequisicao::Contestar(emDesenvolvimento, [] { return Variant(u"X"_s); }); }),
        u"Somente Requisições em Erro podem ser Contestadas!"_s);
}

// A generic request of a customer with specific systems asks first; "no" changes nothing.
TEST_F(AcoesRequisicao, AGenericRequestOfACustomerWithSpecificSystemsAsksFirst)
{
    Executar(u"update CADASTRO set TIPO_SISTEMA = 1 where ID = 500"_s);
    const auto [tarefa, id] = TarefaComRequisicao(TrfSts_EmDesenvolvimento, ReqSt_Desenvolvimento);
    FResposta = false;
    EXPECT_EQ(TAcoesRequisicao::Finalizar(id, Perguntas()), TAcoesRequisicao::TResultado::Desistiu);
    EXPECT_EQ(FGenerica, 1);
    EXPECT_EQ(Status("REQUISICAO", id), ReqSt_Desenvolvimento);
    EXPECT_TRUE(Coluna("REQUISICAO", "DATA_FIM", id).IsNull());

    FResposta = true;
    EXPECT_EQ(TAcoesRequisicao::Finalizar(id, Perguntas()), TAcoesRequisicao::TResultado::Finalizada);
    EXPECT_EQ(FGenerica, 2);
    EXPECT_EQ(FDocumentacao, 0);
    EXPECT_EQ(Status("REQUISICAO", id), ReqSt_Teste);
    EXPECT_EQ(StatusTarefa(tarefa), TrfSts_AguardandoTeste);
}

// A specific request always shows the documentation dialog, whatever the customer; cancelled,
// nothing of it is written.
TEST_F(AcoesRequisicao, ASpecificRequestWritesTheDocumentationDialogsAnswerOnlyWhenConfirmed)
{
    const auto [tarefa, id] = TarefaComRequisicao(TrfSts_EmDesenvolvimento, ReqSt_Desenvolvimento, 20, 1);
    FResposta = false;
    EXPECT_EQ(TAcoesRequisicao::Finalizar(id, Perguntas()), TAcoesRequisicao::TResultado::Desistiu);
    EXPECT_EQ(FDocumentacao, 1);
    EXPECT_EQ(Coluna("REQUISICAO", "DOCUMENTACAO", id).AsString(), u"N"_s);
    EXPECT_EQ(Status("REQUISICAO", id), ReqSt_Desenvolvimento);

    FResposta = true;
    EXPECT_EQ(TAcoesRequisicao::Finalizar(id, Perguntas()), TAcoesRequisicao::TResultado::Finalizada);
    EXPECT_EQ(FGenerica, 0);
    EXPECT_EQ(Coluna("REQUISICAO", "DOCUMENTACAO", id).AsString(), u"S"_s);
    EXPECT_EQ(Coluna("REQUISICAO", "DOCUMENTACAO_JUSTIFICATIVA", id).AsString(), u"MUDOU A TELA DE NOTAS"_s);
    EXPECT_EQ(Status("REQUISICAO", id), ReqSt_Teste);
}

// 14 characters after trimming are refused and 15 accepted; cancelled, nothing happens.
TEST_F(AcoesRequisicao, AContestNeedsAReasonOfFifteenCharacters)
{
    const auto [tarefa, id] = TarefaComRequisicao(TrfSts_EmTeste, ReqSt_ErroTeste);
    EXPECT_FALSE(TAcoesRequisicao::Contestar(id, [] { return Variant::Null(); }));
    EXPECT_EQ(
        Mensagem([&] { TAcoesRequisicao::Contestar(id, [] { return Variant(u"  14 CARACTERES!  "_s); }); }),
        u"Digite o motivo da contestação (mínimo 15 caracteres)."_s);
    EXPECT_EQ(Status("REQUISICAO", id), ReqSt_ErroTeste);
    EXPECT_EQ(Coluna("REQUISICAO", "PROBLEMA", id).AsString(), u"SOLUCAO %1"_s.arg(id));

    EXPECT_TRUE(TAcoesRequisicao::Contestar(id, [] { return Variant(u" 15 CARACTERES!! "_s); }));
    EXPECT_EQ(Status("REQUISICAO", id), ReqSt_ErroContestado);
    EXPECT_EQ(Coluna("REQUISICAO", "PROBLEMA", id).AsString(),
        u"SOLUCAO %1\r\n\r\nErro Contestado: \r\n 15 CARACTERES!! "_s.arg(id));
    EXPECT_EQ(StatusTarefa(tarefa), TrfSts_AguardandoTeste);
}

// The newest failed run of each tester of a failed analysis row is contested; his older one,
// another tester's run and a passing analysis row are not. A tester without a failed run still
// has his analysis row contested.
TEST_F(AcoesRequisicao, AContestMarksEachFailedTestersNewestFailedRunAndHisAnalysisRow)
{
    const auto [tarefa, id] = TarefaComRequisicao(TrfSts_EmTeste, ReqSt_ErroTeste);
    Analise(801, id, kPaulo, 2);
    Analise(802, id, kOtavio, 2);
    Analise(803, id, kLuiza, 1);
    Teste(701, id, kPaulo, 2);
    Teste(702, id, kPaulo, 2);
    Teste(703, id, kPaulo, 1);
    Teste(704, id, kLuiza, 2);
    EXPECT_TRUE(TAcoesRequisicao::Contestar(id, [] { return Variant(u"O ERRO E DE CONFIGURACAO"_s); }));
    EXPECT_EQ(Status("REQUISICAO_TESTE", 701), 2);
    EXPECT_EQ(Status("REQUISICAO_TESTE", 702), 3);
    EXPECT_EQ(Status("REQUISICAO_TESTE", 703), 1);
    EXPECT_EQ(Status("REQUISICAO_TESTE", 704), 2);
    EXPECT_EQ(Coluna("REQUISICAO_TESTE_ANALISE", "STATUS_TESTE", 801).AsInteger(), 5);
    EXPECT_EQ(Coluna("REQUISICAO_TESTE_ANALISE", "STATUS_TESTE", 802).AsInteger(), 5);
    EXPECT_EQ(Coluna("REQUISICAO_TESTE_ANALISE", "STATUS_TESTE", 803).AsInteger(), 1);
}

// The request's write fails: the run keeps its error, the analysis row and the request too.
TEST_F(AcoesRequisicao, AFailedContestWritesNothing)
{
    const auto [tarefa, id] = TarefaComRequisicao(TrfSts_EmTeste, ReqSt_ErroTeste);
    Analise(801, id, kPaulo, 2);
    Teste(701, id, kPaulo, 2);
    TAbsDataBase &banco = *TBaseDadosPadrao::BD();
    banco.ExecuteSQL(nullptr, u"create exception TESTE_CONTESTA 'sem contestar'"_s, {});
    banco.ExecuteSQL(nullptr,
        u"create trigger TESTE_REQ_CONTESTA for REQUISICAO before update as begin "
        "if (new.STATUS = 6) then exception TESTE_CONTESTA; end"_s,
        {});
    EXPECT_FALSE(Mensagem([&] {
        TAcoesRequisicao::Contestar(id, [] { return Variant(u"O ERRO E DE CONFIGURACAO"_s); });
    }).isEmpty());
    EXPECT_EQ(Status("REQUISICAO", id), ReqSt_ErroTeste);
    EXPECT_EQ(Status("REQUISICAO_TESTE", 701), 2);
    EXPECT_EQ(Coluna("REQUISICAO_TESTE_ANALISE", "STATUS_TESTE", 801).AsInteger(), 2);
}

} // namespace

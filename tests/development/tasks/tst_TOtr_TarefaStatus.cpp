// The task status moves on an embedded database: what a request's save does to its task for
// every request status, version status and kind; a request of two tasks undoing its whole
// save; the version going to test handing its unfinished work to the chosen version before
// its tasks go to test, with the question asked inside the move or before it and nothing
// written when it is cancelled; the version's release skipping specific requests; and every
// move undone with the owner's transaction.

#include "../requests/RequisicaoTeste.h"

#include "core/TRequisicaoStatus.h"
#include "core/TTarefaStatus.h"
#include "data/TAbsTransaction.h"
#include "development/tasks/TOtr_TarefaStatus.h"

using namespace Qt::StringLiterals;
using namespace TTarefaStatus;

namespace {

class TarefaStatus : public TRequisicaoTeste {
protected:
    // The move object of a record-less caller, on a transaction of its own.
    std::unique_ptr<TOtr_TarefaStatus> Movimento()
    {
        return std::make_unique<TOtr_TarefaStatus>(FTransacao.get());
    }
    void SetUp() override
    {
        TRequisicaoTeste::SetUp();
        FTransacao.reset(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    }
    void TearDown() override
    {
        FTransacao.reset();
        TRequisicaoTeste::TearDown();
    }

    // "table:id:FK_VERSAO:STATUS" of every row of the tables a version move touches.
    QString Retrato()
    {
        return Valor(
            u"select list(L, ' ') from (select 'VP:' || ID || ':' || coalesce(FK_VERSAO, 0) || ':' || "
            "STATUS L from VERSAO_PROGRAMA union all select 'R:' || ID || ':' || coalesce(FK_VERSAO, 0) "
            "|| ':' || STATUS from REQUISICAO union all select 'T:' || ID || ':' || coalesce(FK_VERSAO, 0) "
            "|| ':' || STATUS from TAREFA order by 1)"_s)
            .AsString();
    }
    void Programa(int pID, int pVersao, int pStatus)
    {
        Executar(
            u"insert into VERSAO_PROGRAMA (ID, DESCRICAO, FK_VERSAO, STATUS) values (%1, 'BUILD %1', %2, %3)"_s
                .arg(pID)
                .arg(pVersao)
                .arg(pStatus));
    }
    void TarefaNaVersao(int pTarefa, int pVersao)
    {
        Executar(u"update TAREFA set FK_VERSAO = %1 where ID = %2"_s.arg(pVersao).arg(pTarefa));
    }

    std::unique_ptr<TAbsTransaction> FTransacao;
};

// Request status 0..7, version status 0..2 and request kind 0..1: the task, in test before the
// save, goes back to awaiting test for 1, 3 and 6, on to awaiting the version or available for
// 4, and stays for the others.
TEST_F(TarefaStatus, OGravarDaRequisicaoLevaATarefaConformeStatusEVersao)
{
    for (int versaoStatus = 0; versaoStatus <= 2; ++versaoStatus) {
        const int versao = Versao(versaoStatus);
        for (int tipo = 0; tipo <= 1; ++tipo)
            for (int status = 0; status <= 7; ++status) {
                SCOPED_TRACE(
                    QString(u"request %1, version %2, kind %3"_s.arg(status).arg(versaoStatus).arg(tipo))
                        .toStdString());
                const auto [tarefa, requisicao] = TarefaComRequisicao(TrfSts_EmTeste, 0, versao, tipo);
                GravarStatus(requisicao, status);
                int esperado = TrfSts_EmTeste;
                if (TRequisicaoStatus::AguardaTeste(status))
                    esperado = TrfSts_AguardandoTeste;
                else if (status == TRequisicaoStatus::ReqSt_TesteFinalizado)
                    esperado = versaoStatus == 2 ? TrfSts_Disponivel : TrfSts_AguardandoVersao;
                EXPECT_EQ(StatusTarefa(tarefa), esperado);
                EXPECT_EQ(Coluna("REQUISICAO", "STATUS", requisicao).AsInteger(), status);
            }
    }
}

TEST_F(TarefaStatus, UmaRequisicaoSemTarefaNaoMoveNada)
{
    const int requisicao = RequisicaoGravada(0);
    const int outra = TarefaGravada(TrfSts_EmDesenvolvimento);
    GravarStatus(requisicao, TRequisicaoStatus::ReqSt_TesteFinalizado);
    EXPECT_EQ(Coluna("REQUISICAO", "STATUS", requisicao).AsInteger(), 4);
    EXPECT_EQ(StatusTarefa(outra), TrfSts_EmDesenvolvimento);
}

TEST_F(TarefaStatus, UmaRequisicaoDeDuasTarefasDesfazTodoOGravar)
{
    const auto [primeira, requisicao] = TarefaComRequisicao(TrfSts_EmDesenvolvimento, 0);
    const int segunda = TarefaGravada(TrfSts_EmDesenvolvimento);
    Vincular(segunda, requisicao);
    auto registro = Carregada(requisicao);
    registro->Editar();
    C(*registro, "STATUS").SetAsInteger(TRequisicaoStatus::ReqSt_Teste);
    C(*registro, "PROBLEMA").SetAsString(u"NOVA SOLUCAO"_s);
    registro->Gravar();
    EXPECT_THROW(registro->SendToDB(), Exception);
    EXPECT_EQ(Coluna("REQUISICAO", "STATUS", requisicao).AsInteger(), 0);
    EXPECT_EQ(Coluna("REQUISICAO", "PROBLEMA", requisicao).AsString(), u"SOLUCAO %1"_s.arg(requisicao));
    EXPECT_EQ(StatusTarefa(primeira), TrfSts_EmDesenvolvimento);
    EXPECT_EQ(StatusTarefa(segunda), TrfSts_EmDesenvolvimento);
}

TEST_F(TarefaStatus, ALiberacaoDaVersaoSoLevaAsTarefasDeRequisicoesGenericas)
{
    const int versao = Versao(1);
    const int outraVersao = Versao(1);
    const int generica = TarefaComRequisicao(TrfSts_AguardandoVersao, 4, versao, 0).first;
    const int semVersao = TarefaComRequisicao(TrfSts_AguardandoVersao, 4, 0, 0).first;
    const int especifica = TarefaComRequisicao(TrfSts_AguardandoVersao, 4, versao, 1).first;
    const int daOutra = TarefaComRequisicao(TrfSts_AguardandoVersao, 4, outraVersao, 0).first;
    const int emTeste = TarefaComRequisicao(TrfSts_EmTeste, 7, versao, 0).first;
    const int semRequisicao = TarefaGravada(TrfSts_AguardandoVersao);
    Movimento()->ExecutarTarefaStatusParaDisponivel(versao);
    EXPECT_EQ(StatusTarefa(generica), TrfSts_Disponivel);
    EXPECT_EQ(StatusTarefa(semVersao), TrfSts_Disponivel);
    EXPECT_EQ(StatusTarefa(especifica), TrfSts_AguardandoVersao);
    EXPECT_EQ(StatusTarefa(daOutra), TrfSts_AguardandoVersao);
    EXPECT_EQ(StatusTarefa(emTeste), TrfSts_EmTeste);
    EXPECT_EQ(StatusTarefa(semRequisicao), TrfSts_AguardandoVersao);
}

// The version's unfinished work, as it is before the move: builds and requests in development,
// tasks awaiting analysis, other rows of it that stay, and tasks awaiting test.
class VersaoParaTeste : public TarefaStatus {
protected:
    void SetUp() override
    {
        TarefaStatus::SetUp();
        FVersao = Versao(0);
        FProxima = Versao(0);
        FOutra = Versao(0);
        Programa(1, FVersao, 1);
        Programa(2, FVersao, 0);
        Programa(3, FOutra, 1);
        // Its request still in development goes to the next version; its task awaiting test
        // then no longer counts for this one.
        std::tie(FTarefaDesenvolvimento, FRequisicaoDesenvolvimento)
            = TarefaComRequisicao(TrfSts_AguardandoTeste, 0, FVersao);
        std::tie(FTarefaTeste, FRequisicaoTeste) = TarefaComRequisicao(TrfSts_AguardandoTeste, 1, FVersao);
        FTarefaSemVersao = TarefaComRequisicao(TrfSts_AguardandoTeste, 3, 0).first;
        FTarefaOutraVersao = TarefaComRequisicao(TrfSts_AguardandoTeste, 1, FOutra).first;
        FTarefaErro = TarefaComRequisicao(TrfSts_EmTeste, 2, FVersao).first;
        FAguardandoAnalise = TarefaGravada(TrfSts_AguardandoAnalise);
        FAprovada = TarefaGravada(TrfSts_AnaliseAprovada);
        for (int tarefa :
            { FAguardandoAnalise, FAprovada, FTarefaDesenvolvimento, FTarefaTeste, FTarefaErro })
            TarefaNaVersao(tarefa, FVersao);
        FAntes = Retrato();
    }

    void ConferirMovimento()
    {
        EXPECT_EQ(Coluna("VERSAO_PROGRAMA", "FK_VERSAO", 1).AsInteger(), FProxima);
        EXPECT_EQ(Coluna("VERSAO_PROGRAMA", "FK_VERSAO", 2).AsInteger(), FVersao);
        EXPECT_EQ(Coluna("VERSAO_PROGRAMA", "FK_VERSAO", 3).AsInteger(), FOutra);
        EXPECT_EQ(Coluna("REQUISICAO", "FK_VERSAO", FRequisicaoDesenvolvimento).AsInteger(), FProxima);
        EXPECT_EQ(Coluna("REQUISICAO", "FK_VERSAO", FRequisicaoTeste).AsInteger(), FVersao);
        EXPECT_EQ(Coluna("TAREFA", "FK_VERSAO", FAguardandoAnalise).AsInteger(), FProxima);
        EXPECT_EQ(Coluna("TAREFA", "FK_VERSAO", FAprovada).AsInteger(), FVersao);
        EXPECT_EQ(StatusTarefa(FTarefaDesenvolvimento), TrfSts_AguardandoTeste)
            << "its request left the version";
        EXPECT_EQ(StatusTarefa(FTarefaTeste), TrfSts_EmTeste);
        EXPECT_EQ(StatusTarefa(FTarefaSemVersao), TrfSts_EmTeste);
        EXPECT_EQ(StatusTarefa(FTarefaOutraVersao), TrfSts_AguardandoTeste);
        EXPECT_EQ(StatusTarefa(FTarefaErro), TrfSts_EmTeste);
        EXPECT_EQ(StatusTarefa(FAguardandoAnalise), TrfSts_AguardandoAnalise);
    }

    int FVersao = 0, FProxima = 0, FOutra = 0;
    int FTarefaDesenvolvimento = 0, FRequisicaoDesenvolvimento = 0, FTarefaTeste = 0, FRequisicaoTeste = 0;
    int FTarefaSemVersao = 0, FTarefaOutraVersao = 0, FTarefaErro = 0, FAguardandoAnalise = 0, FAprovada = 0;
    QString FAntes;
};

TEST_F(VersaoParaTeste, PerguntaAVersaoEmDesenvolvimentoEMoveOQueFaltaAntesDoTeste)
{
    const auto resposta = ResponderVersao(FProxima);
    Movimento()->ExecutarTarefaStatusParaTeste(FVersao);
    EXPECT_EQ(FConsultas,
        QStringList { u"Versão para requisições em desenvolvimento|STATUS = 0 and ID <> %1"_s.arg(FVersao) })
        << "the version going to test is not offered";
    ConferirMovimento();
}

TEST_F(VersaoParaTeste, AVersaoPerguntadaAntesDaTransacaoMoveSemPerguntarDeNovo)
{
    const auto resposta = ResponderVersao(FProxima);
    const int escolhida = TOtr_TarefaStatus::VersaoParaDesenvolvimento();
    EXPECT_EQ(escolhida, FProxima);
    FTransacao->StartTransaction();
    Movimento()->ExecutarTarefaStatusParaTeste(FVersao, escolhida);
    EXPECT_EQ(Retrato(), FAntes) << "nothing is seen before the caller commits";
    FTransacao->Commit();
    EXPECT_EQ(FConsultas.size(), 1);
    ConferirMovimento();
}

TEST_F(VersaoParaTeste, APerguntaCanceladaNaoGravaNadaNasDuasFormas)
{
    const QString mensagem = u"Selecione uma versão para requisições em desenvolvimento"_s;
    for (const Variant &cancelada : { Variant::Null(), Variant(0) }) {
        const auto resposta = ResponderVersao(cancelada);
        EXPECT_EQ(Mensagem([&] { Movimento()->ExecutarTarefaStatusParaTeste(FVersao); }), mensagem);
        EXPECT_EQ(Mensagem([&] { TOtr_TarefaStatus::VersaoParaDesenvolvimento(); }), mensagem);
    }
    EXPECT_EQ(Mensagem([&] { Movimento()->ExecutarTarefaStatusParaTeste(FVersao, 0); }), mensagem);
    EXPECT_EQ(Mensagem([&] { Movimento()->ExecutarTarefaStatusParaTeste(FVersao, FVersao); }), mensagem)
        << "the version going to test cannot take its own work";
    EXPECT_FALSE(FTransacao->InTransaction());
    EXPECT_EQ(Retrato(), FAntes);
}

TEST_F(VersaoParaTeste, OMovimentoSeDesfazComATransacaoDoDono)
{
    FTransacao->StartTransaction();
    Movimento()->ExecutarTarefaStatusParaTeste(FVersao, FProxima);
    Movimento()->ExecutarTarefaStatusParaDisponivel(FVersao);
    FTransacao->Rollback();
    EXPECT_EQ(Retrato(), FAntes);
}

} // namespace

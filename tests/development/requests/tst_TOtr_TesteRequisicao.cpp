// A tester's run of a request on an embedded database, without the screen: the start (new run,
// resume, the free analysis row taken except for import tasks, the refusals), the outcomes with
// what each writes to the run, the analysis row, the request and the task, the cancel, the
// refusal, the questions that stop an outcome, and two testers on one free row.

#include "OutraEstacaoTeste.h"
#include "RequisicaoTeste.h"

#include "core/TDadosGerais.h"
#include "core/TRequisicaoStatus.h"
#include "core/TTarefaStatus.h"
#include "core/TTarefaTipo.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsTransaction.h"
#include "development/requests/TOtr_TesteRequisicao.h"

#include <deque>

using namespace Qt::StringLiterals;
using namespace TRequisicaoStatus;
using namespace TTarefaStatus;
using namespace TTarefaTipo;
using TDesfecho = TOtr_TesteRequisicao::TDesfecho;

namespace {

class TesteRequisicao : public TRequisicaoTeste {
protected:
    void SetUp() override
    {
        TRequisicaoTeste::SetUp();
        Logar(kPaulo, u"PAULO"_s);
        std::tie(FTarefa, FReq) = TarefaComRequisicao(TrfSts_AguardandoTeste, ReqSt_Teste);
        FTeste = std::make_unique<TOtr_TesteRequisicao>(nullptr);
    }
    void TearDown() override
    {
        FTeste.reset();
        TRequisicaoTeste::TearDown();
    }

    static void Logar(int pID, const QString &pNome)
    {
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        logado.ID = pID;
        logado.Nome = pNome;
    }

    // An approved analysis row of the request for pTester (Null: free) at pStatusTeste.
    int Analise(const Variant &pTester, int pStatusTeste = 0, int pReq = 0)
    {
        const int id = ++FUltimaAnalise;
        Executar(u"insert into REQUISICAO_TESTE_ANALISE (ID, FK_REQUISICAO, FK_USUARIO_TESTE, "
                 "FK_USUARIO_ANALISE, STATUS, STATUS_TESTE) values (%1, %2, %3, 3, 1, %4)"_s.arg(id)
                     .arg(pReq == 0 ? FReq : pReq)
                     .arg(pTester.IsNullOrEmpty() ? u"null"_s : QString::number(pTester.AsInteger()))
                     .arg(pStatusTeste));
        return id;
    }
    void RunAberto(int pTester, const QString &pObservacao = QString())
    {
        Executar(
            u"insert into REQUISICAO_TESTE (ID, FK_REQUISICAO, FK_USUARIO, DATA_INICIO, STATUS, ERRO_TIPO, "
            "OBSERVACAO) values (gen_id(GEN_REQUISICAO_TESTE_ID, 1), %1, %2, current_timestamp, 0, -1, "
            "'%3')"_s.arg(FReq)
                .arg(pTester)
                .arg(pObservacao));
    }

    // "STATUS/ERRO_TIPO/with end" of every run of the request, oldest first.
    QString Runs()
    {
        const Variant lista = Valor(u"select list(R, ',') from (select FK_USUARIO || ':' || STATUS || '/' || "
                                    "ERRO_TIPO || '/' || trim(iif(DATA_FIM is null, 'aberto', 'fim')) R from "
                                    "REQUISICAO_TESTE where FK_REQUISICAO = %1 order by ID)"_s.arg(FReq));
        return lista.IsNull() ? QString() : lista.AsString();
    }
    Variant TesterDaAnalise(int pAnalise)
    {
        return Coluna("REQUISICAO_TESTE_ANALISE", "FK_USUARIO_TESTE", pAnalise);
    }
    int StatusTeste(int pAnalise)
    {
        return Coluna("REQUISICAO_TESTE_ANALISE", "STATUS_TESTE", pAnalise).AsInteger();
    }
    int StatusRequisicao() { return Coluna("REQUISICAO", "STATUS", FReq).AsInteger(); }

    void Observar(const QString &pTexto)
    {
        C(*FTeste->FCadastroRequisicaoTeste, "OBSERVACAO").SetAsString(pTexto);
    }

    // Answers given in order (true: yes); the questions asked are kept.
    TOtr_TesteRequisicao::TPerguntas Respostas(std::deque<bool> pSim, quint8 pTipoErro = 1)
    {
        auto respostas = std::make_shared<std::deque<bool>>(std::move(pSim));
        return { .Confirmar =
                     [this, respostas](const QString &pPergunta, bool) {
                         FPerguntas << pPergunta;
                         if (respostas->empty())
                             return true;
                         const bool sim = respostas->front();
                         respostas->pop_front();
                         return sim;
                     },
            .TipoErro =
                [this, pTipoErro] {
                    ++FTiposPedidos;
                    return pTipoErro;
                } };
    }

    int FTarefa = 0;
    int FReq = 0;
    int FUltimaAnalise = 0;
    int FTiposPedidos = 0;
    QStringList FPerguntas;
    std::unique_ptr<TOtr_TesteRequisicao> FTeste;
};

TEST_F(TesteRequisicao, StartRefusesWithoutRowAndForErrorOrFinishedRows)
{
    EXPECT_EQ(Mensagem([&] { FTeste->IniciarTeste(0, Variant()); }), u"Selecione uma Requisição!"_s);
    for (int status : { 2, 4 })
        EXPECT_EQ(Mensagem([&] { FTeste->IniciarTeste(FReq, Variant(status)); }),
            u"Não é possivel iniciar o teste para esta Requisição!"_s)
            << status;
    EXPECT_FALSE(FTeste->EmTeste());
    EXPECT_EQ(Runs(), QString());
}

TEST_F(TesteRequisicao, ANewRunTakesTheFreeRowAndStaysUnderWay)
{
    const int livre = Analise(Variant());
    FTeste->IniciarTeste(FReq, Variant(0));
    EXPECT_TRUE(FTeste->EmTeste());
    EXPECT_TRUE(FTeste->FCadastroRequisicaoTeste->EmEdicao());
    EXPECT_EQ(TesterDaAnalise(livre).AsInteger(), kPaulo);
    EXPECT_EQ(Runs(), u"21:0/-1/aberto"_s);
    EXPECT_FALSE(Coluna(
        "REQUISICAO_TESTE", "DATA_INICIO", Valor(u"select max(ID) from REQUISICAO_TESTE"_s).AsInteger())
                     .IsNull());
    EXPECT_EQ(C(*FTeste->FCadastroAnalise, "ID").AsInteger(), livre) << "the tester's row is the current one";
}

TEST_F(TesteRequisicao, AFreeRowOfAnImportTaskStaysFree)
{
    Executar(u"update TAREFA set TIPO = %1 where ID = %2"_s.arg(TrfTp_Importacao).arg(FTarefa));
    const int livre = Analise(Variant());
    FTeste->IniciarTeste(FReq, Variant(0));
    EXPECT_TRUE(TesterDaAnalise(livre).IsNull());
    EXPECT_EQ(Runs(), u"21:0/-1/aberto"_s);
}

TEST_F(TesteRequisicao, TheTestersOwnOpenRunIsResumedWithoutASecondRow)
{
    const int minha = Analise(Variant(kPaulo), 1);
    const int livre = Analise(Variant());
    RunAberto(kPaulo, u"metade feita"_s);
    FTeste->IniciarTeste(FReq, Variant(1));
    EXPECT_TRUE(FTeste->EmTeste());
    EXPECT_EQ(C(*FTeste->FCadastroRequisicaoTeste, "OBSERVACAO").AsString(), u"metade feita"_s);
    EXPECT_EQ(Runs(), u"21:0/-1/aberto"_s);
    EXPECT_TRUE(TesterDaAnalise(livre).IsNull()) << "the analysis rows are not touched";
    EXPECT_EQ(StatusTeste(minha), 1);
}

TEST_F(TesteRequisicao, AnotherTestersRunOrAFinishedOwnRowStopsTheStart)
{
    Analise(Variant(kPaulo));
    RunAberto(kOtavio);
    EXPECT_EQ(Mensagem([&] { FTeste->IniciarTeste(FReq, Variant(0)); }),
        u"O usuario: OTAVIO já está efetuando o teste dessa alteração!"_s);
    EXPECT_FALSE(FTeste->EmTeste());

    Executar(u"delete from REQUISICAO_TESTE"_s);
    Executar(u"insert into REQUISICAO_TESTE (ID, FK_REQUISICAO, FK_USUARIO, DATA_INICIO, DATA_FIM, STATUS, "
             "ERRO_TIPO) values (gen_id(GEN_REQUISICAO_TESTE_ID, 1), %1, %2, current_timestamp, "
             "current_timestamp, 1, -1)"_s.arg(FReq)
                 .arg(kOtavio));
    Executar(
        u"update REQUISICAO_TESTE_ANALISE set STATUS_TESTE = 4 where FK_USUARIO_TESTE = %1"_s.arg(kPaulo));
    // The list row may be older than the database: the check reads the stored row.
    EXPECT_EQ(Mensagem([&] { FTeste->IniciarTeste(FReq, Variant(0)); }),
        u"O usuario: OTAVIO já está efetuando o teste dessa alteração!"_s);
}

// Both workstations loaded the request while its analysis row was free; the first start takes
// it, the second is told who is testing and writes nothing.
TEST_F(TesteRequisicao, TwoTestersOnOneFreeRowOneGetsIt)
{
    const int livre = Analise(Variant());
    TAbsDataBase estacaoB(nullptr);
    ASSERT_TRUE(TestSupport::ConectarTeste(estacaoB, FPath));
    {
        auto outro = std::make_unique<TOtr_TesteRequisicao>(nullptr, &estacaoB);
        Logar(kOtavio, u"OTAVIO"_s);
        outro->CarregaRequisicao(FReq);
        Logar(kPaulo, u"PAULO"_s);
        FTeste->CarregaRequisicao(FReq);
        FTeste->IniciarTeste(FReq, Variant(0));
        Logar(kOtavio, u"OTAVIO"_s);
        EXPECT_EQ(Mensagem([&] { outro->IniciarTeste(FReq, Variant(0)); }),
            u"O usuario: PAULO já está efetuando o teste dessa alteração!"_s);
        EXPECT_FALSE(outro->EmTeste());
        Logar(kPaulo, u"PAULO"_s);
    }
    estacaoB.Desconectar(true);
    EXPECT_EQ(TesterDaAnalise(livre).AsInteger(), kPaulo);
    EXPECT_EQ(Runs(), u"21:0/-1/aberto"_s);
}

// The other start is still writing when this one tries the row: it is refused at once, and this
// workstation writes no run.
TEST_F(TesteRequisicao, AFreeRowBeingTakenElsewhereIsRefused)
{
    const int livre = Analise(Variant());
    TAbsDataBase estacaoB(nullptr);
    ASSERT_TRUE(TestSupport::ConectarTeste(estacaoB, FPath));
    {
        std::unique_ptr<TAbsTransaction> emCurso(estacaoB.GetNewAbsTransaction());
        emCurso->StartTransaction();
        EXPECT_EQ(estacaoB.ExecuteSQLLinhas(emCurso.get(),
                      u"update REQUISICAO_TESTE_ANALISE set FK_USUARIO_TESTE = ? where ID = ? and "
                      "FK_USUARIO_TESTE is null"_s,
                      { Variant(kOtavio), Variant(livre) }),
            1);
        EXPECT_EQ(Mensagem([&] { FTeste->IniciarTeste(FReq, Variant(0)); }),
            u"O usuario: outro usuário já está efetuando o teste dessa alteração!"_s);
        EXPECT_FALSE(FTeste->EmTeste());
        emCurso->Rollback();
    }
    estacaoB.Desconectar(true);
    EXPECT_EQ(Runs(), QString());
    EXPECT_TRUE(TesterDaAnalise(livre).IsNull());
}

TEST_F(TesteRequisicao, OutcomesActOnlyDuringARun)
{
    Analise(Variant(kPaulo));
    FTeste->CarregaRequisicao(FReq);
    for (TDesfecho desfecho :
        { TDesfecho::Sucesso, TDesfecho::Erro, TDesfecho::EmTeste, TDesfecho::Cancelar })
        EXPECT_EQ(Mensagem([&] { FTeste->FinalizaTeste(desfecho, Respostas({})); }), QString());
    EXPECT_TRUE(FPerguntas.isEmpty());
    EXPECT_EQ(StatusRequisicao(), ReqSt_Teste);
}

TEST_F(TesteRequisicao, AnEmptyObservationStopsSuccessAndError)
{
    Analise(Variant(kPaulo));
    FTeste->IniciarTeste(FReq, Variant(0));
    Observar(u"   "_s);
    for (TDesfecho desfecho : { TDesfecho::Sucesso, TDesfecho::Erro })
        EXPECT_EQ(Mensagem([&] { FTeste->FinalizaTeste(desfecho, Respostas({})); }),
            u"Por favor preencher o campo Observação"_s);
    EXPECT_TRUE(FTeste->EmTeste());
}

// Run, analysis row, request and task after each outcome. Another tester's row still waiting
// keeps a success from finishing the request; one he refused is no longer his to test, so it
// neither holds the request back nor counts as a run under way.
TEST_F(TesteRequisicao, OutcomeTables)
{
    constexpr int kSemOutro = -1;
    struct TCaso {
        const char *Nome;
        TDesfecho Desfecho;
        int StatusTarefa;
        int OutroTester; // STATUS_TESTE of another tester's row, kSemOutro for none
        QString Run;
        int Analise;
        int Requisicao;
        int Tarefa;
    };
    const TCaso casos[] = {
        { "success, another tester waiting", TDesfecho::Sucesso, TrfSts_AguardandoTeste, 0, u"21:1/-1/fim"_s, 4,
            ReqSt_Teste, TrfSts_AguardandoTeste },
        { "success, another tester under way", TDesfecho::Sucesso, TrfSts_AguardandoTeste, 1,
            u"21:1/-1/fim"_s, 4, ReqSt_Teste, TrfSts_AguardandoTeste },
        { "success, another tester passed it", TDesfecho::Sucesso, TrfSts_AguardandoTeste, 4,
            u"21:1/-1/fim"_s, 4, ReqSt_TesteFinalizado, TrfSts_AguardandoVersao },
        { "success, another tester refused it", TDesfecho::Sucesso, TrfSts_AguardandoTeste, 6,
            u"21:1/-1/fim"_s, 4, ReqSt_TesteFinalizado, TrfSts_AguardandoVersao },
        { "success of the last tester", TDesfecho::Sucesso, TrfSts_AguardandoTeste, kSemOutro,
            u"21:1/-1/fim"_s, 4, ReqSt_TesteFinalizado, TrfSts_AguardandoVersao },
        { "error", TDesfecho::Erro, TrfSts_AguardandoTeste, kSemOutro, u"21:2/3/fim"_s, 2, ReqSt_ErroTeste,
            TrfSts_EmTeste },
        { "error on a task awaiting its version", TDesfecho::Erro, TrfSts_AguardandoVersao, kSemOutro,
            u"21:2/3/fim"_s, 2, ReqSt_ErroTeste, TrfSts_AguardandoVersao },
        { "in test, first tester", TDesfecho::EmTeste, TrfSts_AguardandoTeste, kSemOutro,
            u"21:4/-1/aberto"_s, 1, ReqSt_TesteIniciado, TrfSts_EmTeste },
        { "in test, another tester refused it", TDesfecho::EmTeste, TrfSts_AguardandoTeste, 6,
            u"21:4/-1/aberto"_s, 1, ReqSt_TesteIniciado, TrfSts_EmTeste },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        std::tie(FTarefa, FReq) = TarefaComRequisicao(caso.StatusTarefa, ReqSt_Teste);
        const int minha = Analise(Variant(kPaulo));
        if (caso.OutroTester != kSemOutro)
            Analise(Variant(kOtavio), caso.OutroTester);
        FTeste = std::make_unique<TOtr_TesteRequisicao>(nullptr);
        FTeste->IniciarTeste(FReq, Variant(0));
        Observar(u"Nota emitida sem erro"_s);
        FTeste->FinalizaTeste(caso.Desfecho, Respostas({ true }, 3));
        EXPECT_FALSE(FTeste->EmTeste());
        EXPECT_EQ(Runs(), caso.Run);
        EXPECT_EQ(StatusTeste(minha), caso.Analise);
        EXPECT_EQ(StatusRequisicao(), caso.Requisicao);
        EXPECT_EQ(StatusTarefa(FTarefa), caso.Tarefa);
    }
}

TEST_F(TesteRequisicao, AnErrorAlertsTheDeveloperOnce)
{
    Analise(Variant(kPaulo));
    FTeste->IniciarTeste(FReq, Variant(0));
    Observar(u"Nota rejeitada"_s);
    FTeste->FinalizaTeste(TDesfecho::Erro, Respostas({}, 6));
    EXPECT_EQ(FTiposPedidos, 1);
    const QStringList alertas = Alertas();
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas.first().startsWith(u"%1:24:"_s.arg(kPedro))) << alertas.first().toStdString();
    EXPECT_TRUE(alertas.first().endsWith(u"{\"id\":%1}"_s.arg(FReq))) << alertas.first().toStdString();
    EXPECT_EQ(Runs(), u"21:2/6/fim"_s);
}

// Closing the error-kind dialog shows it again until a kind is chosen.
TEST_F(TesteRequisicao, AClosedErrorKindDialogIsShownAgainUntilAKindIsChosen)
{
    const int minha = Analise(Variant(kPaulo));
    FTeste->IniciarTeste(FReq, Variant(0));
    Observar(u"Nota rejeitada"_s);
    TOtr_TesteRequisicao::TPerguntas perguntas = Respostas({});
    std::deque<quint8> tipos { 255, 255, 3 };
    perguntas.TipoErro = [&] {
        const quint8 tipo = tipos.front();
        tipos.pop_front();
        return tipo;
    };
    FTeste->FinalizaTeste(TDesfecho::Erro, perguntas);
    EXPECT_TRUE(tipos.empty()) << "asked three times";
    EXPECT_FALSE(FTeste->EmTeste());
    EXPECT_EQ(Runs(), u"21:2/3/fim"_s);
    EXPECT_EQ(StatusTeste(minha), 2);
    EXPECT_EQ(StatusRequisicao(), ReqSt_ErroTeste);
}

TEST_F(TesteRequisicao, SecondTesterInTestLeavesTheRequestStatus)
{
    Analise(Variant(kOtavio), 1);
    const int minha = Analise(Variant(kPaulo));
    FTeste->IniciarTeste(FReq, Variant(0));
    FTeste->FinalizaTeste(TDesfecho::EmTeste, Respostas({}));
    EXPECT_EQ(StatusTeste(minha), 1);
    EXPECT_EQ(StatusRequisicao(), ReqSt_Teste);
    // The task is written first; the request, saved at "Aguardando Teste", has the last word.
    EXPECT_EQ(StatusTarefa(FTarefa), TrfSts_AguardandoTeste);
    // The run left open status, so the next start writes a new one.
    FTeste->IniciarTeste(FReq, Variant(1));
    EXPECT_EQ(Runs(), u"21:4/-1/aberto,21:0/-1/aberto"_s);
}

TEST_F(TesteRequisicao, DecliningTheFinishSavesTheObservationAndKeepsTheRunOpen)
{
    const int minha = Analise(Variant(kPaulo));
    FTeste->IniciarTeste(FReq, Variant(0));
    Observar(u"Falta conferir o XML"_s);
    FTeste->FinalizaTeste(TDesfecho::Sucesso, Respostas({ false }));
    EXPECT_EQ(FPerguntas, QStringList { u"Deseja realmente finalizar a requisição?"_s });
    EXPECT_FALSE(FTeste->EmTeste());
    EXPECT_EQ(Runs(), u"21:0/-1/aberto"_s);
    EXPECT_EQ(Valor(u"select OBSERVACAO from REQUISICAO_TESTE"_s).AsString(), u"Falta conferir o XML"_s);
    EXPECT_EQ(StatusTeste(minha), 0);
}

// "anexo" in any letter case asks, unless the task has an attachment; a "No" ends the outcome
// silently with nothing written.
TEST_F(TesteRequisicao, TheAttachmentQuestion)
{
    EXPECT_TRUE(TOtr_TesteRequisicao::MencionaAnexo(u"segue em anexo"_s));
    EXPECT_TRUE(TOtr_TesteRequisicao::MencionaAnexo(u"  ver Anexo  "_s));
    EXPECT_TRUE(TOtr_TesteRequisicao::MencionaAnexo(u"ANEXOS"_s));
    EXPECT_FALSE(TOtr_TesteRequisicao::MencionaAnexo(u"nada a declarar"_s));

    const int minha = Analise(Variant(kPaulo));
    FTeste->IniciarTeste(FReq, Variant(0));
    Observar(u"print em aNeXo"_s);
    // The success asks first whether to finish; the error asks about the attachment at once.
    for (auto [desfecho, respostas] : { std::pair { TDesfecho::Sucesso, std::deque<bool> { true, false } },
             std::pair { TDesfecho::Erro, std::deque<bool> { false } } }) {
        FPerguntas.clear();
        EXPECT_THROW(FTeste->FinalizaTeste(desfecho, Respostas(respostas)), EAbort);
        EXPECT_TRUE(FPerguntas.last().startsWith(u"Na Observacao foi detectada a palavra ANEXO,\r"_s));
        EXPECT_TRUE(FTeste->EmTeste());
    }
    EXPECT_EQ(Runs(), u"21:0/-1/aberto"_s);
    EXPECT_EQ(StatusTeste(minha), 0);

    FTeste->FTarefaAnexo->Incluir();
    FTeste->FTarefaAnexo->NewFile(Arquivo(u"tela.png"_s));
    FTeste->FTarefaAnexo->Gravar();
    FTeste->FTarefaAnexo->SendToDB();
    FPerguntas.clear();
    FTeste->FinalizaTeste(TDesfecho::Erro, Respostas({}));
    EXPECT_TRUE(FPerguntas.isEmpty());
    EXPECT_EQ(Runs(), u"21:2/1/fim"_s);
}

// The cancel still writes the task with what the tester typed during the run: the referenced
// task, the attachment deleted and the number of references.
TEST_F(TesteRequisicao, CancelDeletesTheRunKeepsTheAssignmentAndSavesTheEvidence)
{
    const int livre = Analise(Variant());
    FTeste->CarregaRequisicao(FReq);
    FTeste->FTarefaAnexo->Incluir();
    FTeste->FTarefaAnexo->NewFile(Arquivo(u"log.txt"_s));
    FTeste->FTarefaAnexo->Gravar();
    FTeste->FTarefaAnexo->SendToDB();
    FTeste->IniciarTeste(FReq, Variant(0));
    Observar(u"comecei"_s);
    FTeste->FTarefaAnexo->Excluir();
    const int referenciada = TarefaGravada();
    FTeste->FTarefaReferenciada->Incluir();
    C(*FTeste->FTarefaReferenciada, "FK_TAREFA_REFERENCIADA").SetAsInteger(referenciada);
    FTeste->FTarefaReferenciada->Gravar();

    FTeste->FinalizaTeste(TDesfecho::Cancelar, Respostas({ false }));
    EXPECT_EQ(FPerguntas, QStringList { u"Deseja efetuar o cancelamento deste Teste?"_s });
    EXPECT_TRUE(FTeste->EmTeste()) << "a No keeps the run";

    FTeste->FinalizaTeste(TDesfecho::Cancelar, Respostas({ true }));
    EXPECT_FALSE(FTeste->EmTeste());
    EXPECT_EQ(Runs(), QString());
    EXPECT_EQ(TesterDaAnalise(livre).AsInteger(), kPaulo);
    EXPECT_EQ(Contar(u"TAREFA_ANEXO"_s, u"FK_TAREFA = %1"_s.arg(FTarefa)), 0);
    EXPECT_EQ(Contar(u"TAREFA_REFERENCIADA"_s,
                  u"FK_TAREFA = %1 and FK_TAREFA_REFERENCIADA = %2"_s.arg(FTarefa).arg(referenciada)),
        1);
    EXPECT_EQ(Coluna("TAREFA", "QTDE_REFERENCIA", FTarefa).AsInteger(), 1);
    EXPECT_EQ(StatusRequisicao(), ReqSt_Teste);
}

// The same tester's other workstation ended the run meanwhile, only saved its observation, or
// put it "Em Teste" without touching the observation: the cancel leaves the run as that
// workstation left it, says so, and still writes the task.
TEST_F(TesteRequisicao, ACancelLeavesARunAnotherWorkstationEndedOrChanged)
{
    Analise(Variant(kPaulo));
    const struct {
        const char *Caso;
        TDesfecho Outra;
        std::deque<bool> Respostas;
        bool Observa;
        QString Runs;
    } casos[] = {
        { "finished with success", TDesfecho::Sucesso, { true }, true, u"21:1/-1/fim"_s },
        { "observation saved, still open", TDesfecho::Sucesso, { false }, true, u"21:0/-1/aberto"_s },
        { "put in test, observation untouched", TDesfecho::EmTeste, {}, false, u"21:4/-1/aberto"_s },
    };
    TOutraEstacao estacao(FPath);
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        Executar(u"delete from REQUISICAO_TESTE"_s);
        Executar(u"update REQUISICAO_TESTE_ANALISE set STATUS_TESTE = 0"_s);
        Executar(u"update REQUISICAO set STATUS = %1 where ID = %2"_s.arg(ReqSt_Teste).arg(FReq));
        FTeste->IniciarTeste(FReq, Variant(0));
        estacao.Fazer([&] {
            TOtr_TesteRequisicao outra(nullptr);
            outra.IniciarTeste(FReq, Variant(0));
            if (caso.Observa)
                C(*outra.FCadastroRequisicaoTeste, "OBSERVACAO").SetAsString(u"conferido na outra"_s);
            outra.FinalizaTeste(caso.Outra, Respostas(caso.Respostas));
        });

        FTeste->FTarefaReferenciada->Incluir();
        C(*FTeste->FTarefaReferenciada, "FK_TAREFA_REFERENCIADA").SetAsInteger(TarefaGravada());
        FTeste->FTarefaReferenciada->Gravar();
        EXPECT_EQ(Mensagem([&] { FTeste->FinalizaTeste(TDesfecho::Cancelar, Respostas({ true })); }),
            TOtr_TesteRequisicao::MensagemRunAlterada());
        EXPECT_FALSE(FTeste->EmTeste());
        EXPECT_EQ(Runs(), caso.Runs);
        EXPECT_EQ(Contar(u"TAREFA_REFERENCIADA"_s, u"FK_TAREFA = %1"_s.arg(FTarefa)),
            Coluna("TAREFA", "QTDE_REFERENCIA", FTarefa).AsInteger());
        EXPECT_GT(Contar(u"TAREFA_REFERENCIADA"_s, u"FK_TAREFA = %1"_s.arg(FTarefa)), 0);
    }
}

TEST_F(TesteRequisicao, EvidenceOfARunIsWrittenWithItsOutcome)
{
    Analise(Variant(kPaulo));
    FTeste->IniciarTeste(FReq, Variant(0));
    Observar(u"referencia registrada"_s);
    const int referenciada = TarefaGravada();
    FTeste->FTarefaReferenciada->Incluir();
    C(*FTeste->FTarefaReferenciada, "FK_TAREFA_REFERENCIADA").SetAsInteger(referenciada);
    FTeste->FTarefaReferenciada->Gravar();
    FTeste->FinalizaTeste(TDesfecho::EmTeste, Respostas({}));
    EXPECT_EQ(Contar(u"TAREFA_REFERENCIADA"_s,
                  u"FK_TAREFA = %1 and FK_TAREFA_REFERENCIADA = %2"_s.arg(FTarefa).arg(referenciada)),
        1);
    EXPECT_EQ(Coluna("TAREFA", "QTDE_REFERENCIA", FTarefa).AsInteger(), 1);
}

TEST_F(TesteRequisicao, RefusalOnlyBeforeTheStart)
{
    EXPECT_EQ(Mensagem([&] { FTeste->RecusarTeste(0, Variant(), Respostas({})); }),
        u"Nenhum registro foi selecionado!"_s);
    EXPECT_EQ(Mensagem([&] { FTeste->RecusarTeste(FReq, Variant(1), Respostas({})); }),
        u"Teste já foi iniciado!"_s);
    const int minha = Analise(Variant(kPaulo));
    FTeste->RecusarTeste(FReq, Variant(), Respostas({ false }));
    EXPECT_EQ(StatusTeste(minha), 0);
    FTeste->RecusarTeste(FReq, Variant(0), Respostas({ true }));
    EXPECT_EQ(FPerguntas.last(), u"Deseja realmente Recusar esse teste?"_s);
    EXPECT_EQ(StatusTeste(minha), 6);
    EXPECT_EQ(Coluna("REQUISICAO_TESTE_ANALISE", "STATUS", minha).AsInteger(), 0);
}

// The current analysis row: the tester's first row not refused, else the last one loaded.
TEST_F(TesteRequisicao, AnalysisRowPositioning)
{
    const int recusada = Analise(Variant(kPaulo), 6);
    const int livre = Analise(Variant());
    FTeste->CarregaRequisicao(FReq);
    EXPECT_EQ(C(*FTeste->FCadastroAnalise, "ID").AsInteger(), livre);
    const int minha = Analise(Variant(kPaulo));
    Analise(Variant());
    FTeste->CarregaRequisicao(FReq);
    EXPECT_EQ(C(*FTeste->FCadastroAnalise, "ID").AsInteger(), minha);
    EXPECT_NE(minha, recusada);
    EXPECT_EQ(FTeste->Tarefa(), FTarefa);
}

} // namespace

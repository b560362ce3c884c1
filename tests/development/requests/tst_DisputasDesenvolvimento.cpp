// Two workstations deciding on one task, request, run or version at the same moment, through
// the records the screens use: the hand-over, the approval, the developer's start, the test
// supervisor's assignment of one tester, a tester's start on a free or an assigned row, a cancel of a run the
// same tester finished elsewhere, and a version released while one of its requests is finished. The write
// decides: the loser is told plainly what the other did, nothing more is written, and repeating the save (F10
// again) is refused the same way. Tried on the embedded database with the other workstation's write held open
// or done first, and with two programs on a Firebird server (TServidorFirebirdTeste), fifty times each, both
// at once.

#include "../tasks/TarefaNaTelaTeste.h"
#include "OutraEstacaoTeste.h"
#include "RequisicaoTeste.h"

#include "access/TPN_TraducaoErro.h"
#include "core/TDadosGerais.h"
#include "core/TRequisicaoStatus.h"
#include "core/TTarefaStatus.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "development/requests/TAcoesRequisicao.h"
#include "development/requests/TOtr_RequisicaoTesteAnalise.h"
#include "development/requests/TOtr_TesteRequisicao.h"
#include "development/tasks/TExecucaoTarefa.h"
#include "development/tasks/TOtr_AnaliseTarefa.h"
#include "development/tasks/TfCad_Tarefa.h"
#include "development/versions/TCad_Versao.h"
#include "support/TServidorFirebirdTeste.h"
#include "widgets/TPNControles.h"

#include "../../ui_vcl/AmbienteToolkit.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <map>
#include <memory>
#include <optional>
#include <thread>

using namespace Qt::StringLiterals;
using namespace TRequisicaoStatus;
using namespace TTarefaStatus;
using TestSupport::TServidorFirebirdTeste;
using TDesfecho = TOtr_TesteRequisicao::TDesfecho;

namespace {

constexpr int kAdmin = 3;
constexpr int kPedro = 20;
constexpr int kPaulo = 21;
constexpr int kOtavio = 23;

void Logar(int pID)
{
    static const std::map<int, QString> nomes { { kAdmin, u"ADMIN"_s }, { kPedro, u"PEDRO"_s },
        { kPaulo, u"PAULO"_s }, { kOtavio, u"OTAVIO"_s } };
    TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
    logado.ID = pID;
    logado.Nome = nomes.at(pID);
}

// What the user is shown when pAcao fails (a validation as it is, anything else as the
// exception dialog translates it); nothing when it went through.
std::optional<QString> Tentar(const std::function<void()> &pAcao)
{
    try {
        pAcao();
    } catch (const TExceptionValidacao &E) {
        return E.Message();
    } catch (const std::exception &E) {
        return TPN_TraducaoErro::Traduzir(E).value_or(QString::fromUtf8(E.what()));
    }
    return std::nullopt;
}

// A message a person can read: Portuguese of the program, no engine text.
::testing::AssertionResult Simples(const QString &pMensagem)
{
    for (const QString &tecnico : { u"EFbError"_s, u"SQL"_s, u"deadlock"_s, u"conflict"_s, u"lock"_s,
             u"Dataset"_s, u"Erro não identificado"_s, u"isc_"_s })
        if (pMensagem.contains(tecnico, Qt::CaseInsensitive))
            return ::testing::AssertionFailure() << "engine text: " << pMensagem.toStdString();
    if (pMensagem.trimmed().isEmpty())
        return ::testing::AssertionFailure() << "an empty message";
    return ::testing::AssertionSuccess();
}

TOtr_TesteRequisicao::TPerguntas SempreSim()
{
    return { .Confirmar = [](const QString &, bool) { return true; }, .TipoErro = [] { return quint8(1); } };
}

// One workstation's part in a contest: Preparar is what the user reads and types on the
// screen, Gravar the click that writes (and, repeated, the retry). Both run on the thread's
// default connection as the logged-in user.
struct TJogada {
    std::function<void()> Preparar;
    std::function<void()> Gravar;
};

TJogada Repassar(int pTarefa, int pDesenvolvedor)
{
    auto tela = std::make_shared<std::unique_ptr<TTarefaNaTela>>();
    return { [=] {
                *tela = std::make_unique<TTarefaNaTela>(pTarefa);
                (*tela)->NovoRepasse(pDesenvolvedor);
            },
        [=] { TOtr_AnaliseTarefa::GravarRepasse(*(*tela)->Tarefa, *(*tela)->Repasse); } };
}

TJogada Aprovar(int pTarefa)
{
    auto tela = std::make_shared<std::unique_ptr<TTarefaNaTela>>();
    return { [=] {
                *tela = std::make_unique<TTarefaNaTela>(pTarefa);
                (*tela)->Aprovar();
                (*tela)->Tarefa->Gravar();
            },
        [=] { TOtr_AnaliseTarefa::GravarAnalise(*(*tela)->Tarefa); } };
}

TJogada AprovarERepassar(int pTarefa, int pDesenvolvedor)
{
    auto tela = std::make_shared<std::unique_ptr<TTarefaNaTela>>();
    return { [=] {
                *tela = std::make_unique<TTarefaNaTela>(pTarefa);
                (*tela)->Aprovar();
                (*tela)->NovoRepasse(pDesenvolvedor);
                (*tela)->Tarefa->Gravar();
            },
        [=] { TOtr_AnaliseTarefa::GravarAprovadaERepassada(*(*tela)->Tarefa); } };
}

TJogada Iniciar(int pTarefa)
{
    return { [] {}, [=] { TExecucaoTarefa::Iniciar(pTarefa); } };
}

TJogada IniciarTeste(int pRequisicao)
{
    auto teste = std::make_shared<std::unique_ptr<TOtr_TesteRequisicao>>();
    return { [=] {
                *teste = std::make_unique<TOtr_TesteRequisicao>(nullptr);
                (*teste)->CarregaRequisicao(pRequisicao);
            },
        [=] { (*teste)->IniciarTeste(pRequisicao, Variant(0)); } };
}

// The test supervisor answering yes to every question of his analysis.
TOtr_RequisicaoTesteAnalise::TPerguntas AnaliseSim()
{
    return { .Confirmar = [](const QString &, bool) { return true; },
        .Observacao = [] { return std::optional<QString>(u"Sem impacto"_s); } };
}

// A supervisor's analysis of request pRequisicao giving it to tester pTester, approved.
TJogada AtribuirTestador(int pRequisicao, int pTester)
{
    auto analise = std::make_shared<std::unique_ptr<TOtr_RequisicaoTesteAnalise>>();
    const TOtr_RequisicaoTesteAnalise::TPerguntas sim = AnaliseSim();
    return { [=] {
                *analise = std::make_unique<TOtr_RequisicaoTesteAnalise>(nullptr);
                (*analise)->Analisar(pRequisicao);
                (*analise)->NovaAnalise();
                (*analise)->FCadastro->Campo(u"OBSERVACAO"_s)->SetAsString(u"Conferir o total"_s);
                (*analise)->GravarAnalise(QString::number(pTester), sim);
            },
        [=] {
            // Read again after a refusal, the analysis has nothing left to approve.
            if (!(*analise)->Aprovar(sim))
                throw TExceptionValidacao(u"A requisição não está em análise."_s);
        } };
}

// A run's buttons do nothing once it is no longer under way.
const QString kForaDoTeste = u"O teste não está em andamento."_s;

// The tester's own open run resumed, then ended with pDesfecho.
TJogada EncerrarRun(int pRequisicao, TDesfecho pDesfecho)
{
    auto teste = std::make_shared<std::unique_ptr<TOtr_TesteRequisicao>>();
    return { [=] {
                *teste = std::make_unique<TOtr_TesteRequisicao>(nullptr);
                (*teste)->IniciarTeste(pRequisicao, Variant(0));
                (*teste)->FCadastroRequisicaoTeste->Campo(u"OBSERVACAO"_s)->SetAsString(u"conferido"_s);
            },
        [=] {
            if (!(*teste)->EmTeste())
                throw TExceptionValidacao(kForaDoTeste);
            (*teste)->FinalizaTeste(pDesfecho, SempreSim());
        } };
}

TJogada LiberarVersao(int pVersao)
{
    auto versao = std::make_shared<std::unique_ptr<TCad_Versao>>();
    return { [=] {
                versao->reset(TBaseSistema::Create<TCad_Versao>(nullptr));
                (*versao)->LoadFromDB({ Variant(pVersao) });
                (*versao)->Editar();
                (*versao)->Campo(u"STATUS"_s)->SetAsInteger(2);
                (*versao)->ValidarEtapa();
                (*versao)->Gravar();
            },
        [=] { (*versao)->SendToDB(); } };
}

// The request of version pVersao finished by its developer.
TJogada FinalizarRequisicao(int pVersao)
{
    auto requisicao = std::make_shared<std::unique_ptr<TCad_Requisicao>>();
    return { [=] {
                requisicao->reset(TBaseSistema::Create<TCad_Requisicao>(nullptr));
                (*requisicao)
                    ->LoadFromDB({ TBaseDadosPadrao::BD()->GetLookup(Variant(pVersao), u"FK_VERSAO"_s,
                        u"REQUISICAO"_s, u"ID"_s, QString(), nullptr, false) });
                if ((*requisicao)->DtSet()->IsEmpty())
                    throw TExceptionValidacao(u"A versão %1 não tem requisição."_s.arg(pVersao));
                (*requisicao)->Editar();
                (*requisicao)->Campo(u"STATUS"_s)->SetAsInteger(ReqSt_TesteFinalizado);
                (*requisicao)->Gravar();
            },
        [=] { (*requisicao)->SendToDB(); } };
}

// The contests of the two programs: what each side does to subject pID, and who it is.
enum class TCenario : int {
    Repasse,
    Aprovacao,
    Inicio,
    AtribuicaoTestador,
    TesteLivre,
    DoisTestadores,
    CancelarRun,
    Liberacao
};

struct TLado {
    int Usuario;
    std::function<TJogada(int)> Jogada;
};

std::pair<TLado, TLado> Lados(TCenario pCenario)
{
    switch (pCenario) {
    case TCenario::Repasse:
        return { { kOtavio, [](int pID) { return Repassar(pID, kPedro); } },
            { kAdmin, [](int pID) { return Repassar(pID, kPaulo); } } };
    case TCenario::Aprovacao:
        return { { kOtavio, [](int pID) { return AprovarERepassar(pID, kPedro); } },
            { kAdmin, [](int pID) { return Aprovar(pID); } } };
    case TCenario::Inicio:
        return { { kPedro, Iniciar }, { kPaulo, Iniciar } };
    case TCenario::AtribuicaoTestador:
        return { { kAdmin, [](int pID) { return AtribuirTestador(pID, kOtavio); } },
            { kPedro, [](int pID) { return AtribuirTestador(pID, kOtavio); } } };
    case TCenario::TesteLivre:
    case TCenario::DoisTestadores:
        return { { kPaulo, IniciarTeste }, { kOtavio, IniciarTeste } };
    case TCenario::CancelarRun:
        return { { kPaulo, [](int pID) { return EncerrarRun(pID, TDesfecho::Sucesso); } },
            { kPaulo, [](int pID) { return EncerrarRun(pID, TDesfecho::Cancelar); } } };
    case TCenario::Liberacao:
        return { { kAdmin, LiberarVersao }, { kPedro, FinalizarRequisicao } };
    }
    return {};
}

class Disputas : public TRequisicaoTeste {
protected:
    void SetUp() override
    {
        TRequisicaoTeste::SetUp();
        // The fixture's version 20 was typed with its ID, past the generator: the versions
        // made here take theirs from beyond it.
        Executar(u"alter sequence GEN_VERSAO restart with 1000"_s);
    }
    void TearDown() override
    {
        Logar(kAdmin);
        TRequisicaoTeste::TearDown();
    }

    // A task of version pVersao waiting for analysis with its pending solicitation item: where
    // every contest's chain starts. What follows it is written by the desks' own records.
    int EmAnalise(int pVersao = 20)
    {
        const int id = TarefaGravada(TrfSts_AguardandoAnalise);
        Executar(u"update TAREFA set FK_VERSAO = %1 where ID = %2"_s.arg(pVersao).arg(id));
        Executar(u"insert into TAREFA_ITEM (ID, FK_TAREFA, STATUS, DESCRICAO_SOLICITACAO, DATA_SOLICITACAO, "
                 "FK_USUARIO_SOLICITACAO) values (gen_id(GEN_TAREFA_ITEM, 1), %1, 0, 'NAO EMITE', "
                 "current_timestamp, 3)"_s.arg(id));
        return id;
    }
    // Approved by pAnalista on the analysis queue ("Aprovar").
    int Aprovada(int pAnalista = kAdmin)
    {
        const int id = EmAnalise();
        Logar(pAnalista);
        TTarefaNaTela tela(id);
        tela.Aprovar();
        tela.Tarefa->Gravar();
        TOtr_AnaliseTarefa::GravarAnalise(*tela.Tarefa);
        return id;
    }
    // Reproved by ADMIN on the analysis queue, then asked again by him, its requester, on the
    // "Tarefa" screen: the new solicitation item saved there puts it back for analysis.
    int EmReanalise()
    {
        using namespace TelaTeste;
        const int id = EmAnalise();
        Logar(kAdmin);
        {
            TTarefaNaTela analise(id);
            analise.Decidir(TrfSts_AnaliseReprovada);
            analise.Tarefa->Gravar();
            TOtr_AnaliseTarefa::GravarAnalise(*analise.Tarefa);
        }
        TfCad_Tarefa tela;
        tela.show();
        QApplication::setActiveWindow(&tela);
        Digitar(tela.Ed_ID, QString::number(id));
        Clicar(Componente(tela, "BtBtn_Pesquisar"));
        auto *lista = Componente<TPNGrid>(tela, "Grd_Grade");
        EXPECT_TRUE(QTest::qWaitFor([&] { return Linhas(lista) == 1; }, 3000));
        ClicarLinha(lista, 0);
        Clicar(Componente(tela, "Btn_Editar"));
        Clicar(tela.Btn_ItemNovo);
        Clicar(tela.Btn_ItemGravar);
        Clicar(Componente(tela, "Btn_Gravar"));
        EXPECT_FALSE(tela.EmEdicao()) << Dialogos.join(u'\n').toStdString();
        return id;
    }
    // Approved and handed to PEDRO by ADMIN on the analysis queue ("Aprovar e Repassar"), ready
    // to start by any developer.
    int Repassada(int pVersao = 20)
    {
        const int id = EmAnalise(pVersao);
        Logar(kAdmin);
        TTarefaNaTela tela(id);
        tela.Aprovar();
        tela.NovoRepasse(kPedro);
        tela.Tarefa->Gravar();
        TOtr_AnaliseTarefa::GravarAprovadaERepassada(*tela.Tarefa);
        return id;
    }
    // A request in test, started and finished by PEDRO, its task awaiting the test, given by
    // ADMIN's approved test analysis to pTestadores (0: a free row; none: not analysed yet).
    int EmTeste(const QList<int> &pTestadores, int pVersao = 20)
    {
        const int tarefa = Repassada(pVersao);
        Logar(kPedro);
        const int requisicao = TExecucaoTarefa::Iniciar(tarefa);
        EXPECT_EQ(TAcoesRequisicao::Finalizar(requisicao, {}), TAcoesRequisicao::TResultado::Finalizada);
        Logar(kAdmin);
        if (pTestadores.isEmpty())
            return requisicao;
        TOtr_RequisicaoTesteAnalise analise(nullptr);
        analise.Analisar(requisicao);
        for (int testador : pTestadores) {
            analise.NovaAnalise();
            analise.FCadastro->Campo(u"OBSERVACAO"_s)->SetAsString(u"Conferir o total"_s);
            EXPECT_TRUE(analise.GravarAnalise(testador == 0 ? QString() : QString::number(testador), AnaliseSim()));
        }
        EXPECT_TRUE(analise.Aprovar(AnaliseSim()));
        return requisicao;
    }
    // PAULO's request in test with the run he started on "Meus Testes", still open.
    int RunAberta()
    {
        const int requisicao = EmTeste({ kPaulo });
        Logar(kPaulo);
        TOtr_TesteRequisicao(nullptr).IniciarTeste(requisicao, Variant(0));
        Logar(kAdmin);
        return requisicao;
    }
    // A version made by ADMIN on its record; its ID.
    int NovaVersao()
    {
        Logar(kAdmin);
        std::unique_ptr<TCad_Versao> versao(TBaseSistema::Create<TCad_Versao>(nullptr));
        versao->Incluir();
        versao->Campo(u"DESCRICAO"_s)->SetAsString(u"9.%1"_s.arg(++FVersoes));
        versao->ValidarEtapa();
        versao->Gravar();
        versao->SendToDB();
        return versao->Campo(u"ID"_s)->AsInteger();
    }
    // A version taken to test by ADMIN on its record once a request of it was finished by its
    // developer, the request's task now in test; the version's ID.
    int VersaoComRequisicao(int &pRequisicao)
    {
        if (FProximaVersao == 0)
            FProximaVersao = NovaVersao();
        const int id = NovaVersao();
        pRequisicao = EmTeste({}, id);
        std::unique_ptr<TCad_Versao> versao(TBaseSistema::Create<TCad_Versao>(nullptr));
        versao->LoadFromDB({ Variant(id) });
        versao->Editar();
        versao->Campo(u"STATUS"_s)->SetAsInteger(1);
        versao->ValidarEtapa();
        versao->SetVersaoDesenvolvimento(FProximaVersao);
        versao->Gravar();
        versao->SendToDB();
        return id;
    }
    int FVersoes = 0;
    // The version that receives the work still in development of those taken to test.
    int FProximaVersao = 0;
    // The subject of pCenario a contest is about.
    int Sujeito(TCenario pCenario)
    {
        int requisicao = 0;
        switch (pCenario) {
        case TCenario::Repasse:
            return Aprovada();
        case TCenario::Aprovacao:
            return EmAnalise();
        case TCenario::Inicio:
            return Repassada();
        case TCenario::AtribuicaoTestador:
            return EmTeste({});
        case TCenario::TesteLivre:
            return EmTeste({ 0 });
        case TCenario::DoisTestadores:
            return EmTeste({ kPaulo, kOtavio });
        case TCenario::CancelarRun:
            return RunAberta();
        case TCenario::Liberacao:
            return VersaoComRequisicao(requisicao);
        }
        return 0;
    }

    int Repasses(int pTarefa) { return Contar(u"TAREFA_REQUISICAO"_s, u"FK_TAREFA = %1"_s.arg(pTarefa)); }
    int Runs(int pRequisicao)
    {
        return Contar(u"REQUISICAO_TESTE"_s, u"FK_REQUISICAO = %1"_s.arg(pRequisicao));
    }
    int TarefaDaRequisicao(int pRequisicao)
    {
        return Valor(u"select FK_TAREFA from TAREFA_REQUISICAO where FK_REQUISICAO = %1"_s.arg(pRequisicao))
            .AsInteger();
    }
    int TarefaDaVersao(int pVersao)
    {
        return Valor(
            u"select TR.FK_TAREFA from TAREFA_REQUISICAO TR join REQUISICAO R on R.ID = TR.FK_REQUISICAO "
            "where R.FK_VERSAO = %1"_s.arg(pVersao))
            .AsInteger();
    }
    int RequisicaoDaVersao(int pVersao)
    {
        return Valor(u"select ID from REQUISICAO where FK_VERSAO = %1"_s.arg(pVersao)).AsInteger();
    }

    // What a contest over pID must leave whoever won: pGanhou is the side that won (0 or 1;
    // -1 when both had to go through).
    void ConferirSujeito(TCenario pCenario, int pID, int pGanhou)
    {
        SCOPED_TRACE(pID);
        switch (pCenario) {
        case TCenario::Repasse:
            EXPECT_EQ(StatusTarefa(pID), TrfSts_AguardandoDesenvolvimento);
            EXPECT_EQ(Repasses(pID), 1);
            EXPECT_EQ(Valor(u"select FK_DESENVOLVEDOR from TAREFA_REQUISICAO where FK_TAREFA = %1"_s.arg(pID))
                          .AsInteger(),
                pGanhou == 0 ? kPedro : kPaulo);
            break;
        case TCenario::Aprovacao:
            EXPECT_EQ(
                StatusTarefa(pID), pGanhou == 0 ? TrfSts_AguardandoDesenvolvimento : TrfSts_AnaliseAprovada);
            EXPECT_EQ(Repasses(pID), pGanhou == 0 ? 1 : 0);
            break;
        case TCenario::Inicio:
            EXPECT_EQ(StatusTarefa(pID), TrfSts_EmDesenvolvimento);
            EXPECT_EQ(
                Valor(u"select count(*) from REQUISICAO R join TAREFA_REQUISICAO TR on TR.FK_REQUISICAO = "
                      "R.ID where TR.FK_TAREFA = %1 and R.FK_PROGRAMADOR = %2"_s.arg(pID)
                          .arg(pGanhou == 0 ? kPedro : kPaulo))
                    .AsInteger(),
                1);
            break;
        case TCenario::AtribuicaoTestador:
            EXPECT_EQ(Contar(u"REQUISICAO_TESTE_ANALISE"_s, u"FK_REQUISICAO = %1"_s.arg(pID)), 1);
            EXPECT_EQ(
                Contar(u"REQUISICAO_TESTE_ANALISE"_s,
                    u"FK_REQUISICAO = %1 and FK_USUARIO_TESTE = %2 and FK_USUARIO_ANALISE = %3"_s.arg(pID)
                        .arg(kOtavio)
                        .arg(pGanhou == 0 ? kAdmin : kPedro)),
                1);
            break;
        case TCenario::TesteLivre:
        case TCenario::DoisTestadores:
            EXPECT_EQ(Runs(pID), 1);
            EXPECT_EQ(Contar(u"REQUISICAO_TESTE"_s,
                          u"FK_REQUISICAO = %1 and STATUS = 0 and FK_USUARIO = %2"_s.arg(pID).arg(
                              pGanhou == 0 ? kPaulo : kOtavio)),
                1);
            break;
        case TCenario::CancelarRun:
            // The success keeps its finished run; the cancel leaves none.
            EXPECT_EQ(Contar(u"REQUISICAO_TESTE"_s, u"FK_REQUISICAO = %1 and STATUS = 1"_s.arg(pID)),
                pGanhou == 0 ? 1 : 0);
            EXPECT_EQ(Runs(pID), pGanhou == 0 ? 1 : 0);
            break;
        case TCenario::Liberacao:
            EXPECT_EQ(Coluna("VERSAO", "STATUS", pID).AsInteger(), 2);
            EXPECT_EQ(
                Coluna("REQUISICAO", "STATUS", RequisicaoDaVersao(pID)).AsInteger(), ReqSt_TesteFinalizado);
            EXPECT_EQ(StatusTarefa(TarefaDaVersao(pID)), TrfSts_Disponivel)
                << "never left waiting on a released version";
            break;
        }
    }
};

// One side's contest played on this thread: prepared, then written, and repeated once when it
// lost; the messages shown, empty when it won.
struct TPartida {
    std::optional<QString> Primeira;
    std::optional<QString> Repetida;
};

TPartida Jogar(const TJogada &pJogada)
{
    TPartida partida;
    partida.Primeira = Tentar(pJogada.Gravar);
    if (partida.Primeira)
        partida.Repetida = Tentar(pJogada.Gravar);
    return partida;
}

// The second workstation writes first, after both read the subject: the late one is told by
// whom and nothing of its own is written, again when it repeats the save.
TEST_F(Disputas, ASaveOvertakenByAnotherWorkstationIsToldWhyAndWritesNothingEvenWhenRepeated)
{
    const struct {
        const char *Caso;
        TCenario Cenario;
        QString Perda; // %1 the subject
        QString Repetida = QString(); // when the retry is told otherwise
    } casos[] = {
        { "hand-over after hand-over", TCenario::Repasse, u"A tarefa %1 já foi repassada por OTAVIO."_s },
        { "approval after approval and hand-over", TCenario::Aprovacao,
            u"A tarefa %1 já foi repassada por OTAVIO."_s },
        { "start after start", TCenario::Inicio, u"Essa tarefa já foi iniciada!"_s },
        { "the same tester after the same tester", TCenario::AtribuicaoTestador,
            u"Já possui um teste para este Tester!"_s, u"A requisição não está em análise."_s },
        { "free row after free row", TCenario::TesteLivre,
            u"O usuario: PAULO já está efetuando o teste dessa alteração!"_s },
        { "own row after another tester's start", TCenario::DoisTestadores,
            u"O usuario: PAULO já está efetuando o teste dessa alteração!"_s },
        // The cancel ends the run here: there is nothing left to cancel again.
        { "cancel after success", TCenario::CancelarRun, TOtr_TesteRequisicao::MensagemRunAlterada(),
            kForaDoTeste },
    };
    TOutraEstacao outra(FPath);
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        const int id = Sujeito(caso.Cenario);
        const auto [primeiro, segundo] = Lados(caso.Cenario);
        const TJogada ganha = primeiro.Jogada(id);
        const TJogada perde = segundo.Jogada(id);
        Logar(primeiro.Usuario);
        ganha.Preparar();
        Logar(segundo.Usuario);
        outra.Fazer(perde.Preparar);
        Logar(primeiro.Usuario);
        EXPECT_EQ(Tentar(ganha.Gravar), std::nullopt);
        Logar(segundo.Usuario);
        TPartida partida;
        outra.Fazer([&] { partida = Jogar(perde); });
        const QString perda = caso.Perda.contains(u"%1"_s) ? caso.Perda.arg(id) : caso.Perda;
        EXPECT_EQ(partida.Primeira.value_or(QString()), perda);
        EXPECT_EQ(partida.Repetida.value_or(QString()), caso.Repetida.isEmpty() ? perda : caso.Repetida)
            << "the retry";
        ConferirSujeito(caso.Cenario, id, 0);
    }
}

TEST_F(Disputas, TheAnalystWhoOvertookIsNamedByWhatHeDid)
{
    const int aprovada = Aprovada(kOtavio);
    EXPECT_EQ(TOtr_AnaliseTarefa::MensagemTarefaMovida(aprovada),
        u"A tarefa %1 já foi analisada por OTAVIO."_s.arg(aprovada));
    const int iniciada = Repassada();
    Logar(kPedro);
    TExecucaoTarefa::Iniciar(iniciada);
    EXPECT_EQ(TOtr_AnaliseTarefa::MensagemTarefaMovida(iniciada),
        u"A tarefa %1 já foi iniciada no desenvolvimento."_s.arg(iniciada));
    const int reanalise = EmReanalise();
    EXPECT_EQ(TOtr_AnaliseTarefa::MensagemTarefaMovida(reanalise),
        u"A tarefa %1 foi alterada em outra estação e está em \"Aguardando Reanálise\"."_s.arg(reanalise));
}

// The other workstation's write is still open when this one saves: this one waits for it to
// end and then decides on what it committed, with no engine error in between.
TEST_F(Disputas, ASaveWaitsForAnotherWorkstationsWriteInFlightAndDecidesOnWhatItCommitted)
{
    int requisicaoDaVersao = 0;
    const int versao = VersaoComRequisicao(requisicaoDaVersao);
    const int versaoLiberada = VersaoComRequisicao(requisicaoDaVersao);
    const int requisicaoLiberada = requisicaoDaVersao;
    const int tarefa = Repassada();
    const int requisicaoDoOutro = RequisicaoGravada(ReqSt_Desenvolvimento);
    const int teste = EmTeste({ kPaulo, kOtavio });
    const struct {
        const char *Caso;
        QStringList Outra; // the other workstation's statements, committed a moment later
        int Usuario;
        TJogada Jogada;
        std::optional<QString> Esperado;
    } casos[] = {
        { "a start while another start writes",
            { u"select ID from TAREFA where ID = %1 with lock"_s.arg(tarefa),
                u"update TAREFA_REQUISICAO set FK_REQUISICAO = %1 where FK_TAREFA = %2"_s
                    .arg(requisicaoDoOutro)
                    .arg(tarefa),
                u"update TAREFA set STATUS = 5 where ID = %1"_s.arg(tarefa) },
            kPaulo, Iniciar(tarefa), u"Essa tarefa já foi iniciada!"_s },
        { "a tester's start while another tester's start writes",
            { u"select ID from REQUISICAO where ID = %1 with lock"_s.arg(teste),
                u"insert into REQUISICAO_TESTE (ID, FK_REQUISICAO, FK_USUARIO, DATA_INICIO, STATUS, "
                u"ERRO_TIPO) "
                "values (gen_id(GEN_REQUISICAO_TESTE_ID, 1), %1, %2, current_timestamp, 0, -1)"_s.arg(teste)
                    .arg(kOtavio) },
            kPaulo, IniciarTeste(teste), u"O usuario: OTAVIO já está efetuando o teste dessa alteração!"_s },
        { "a finish while its version is released",
            { u"update VERSAO set STATUS = 2 where ID = %1"_s.arg(versao) }, kPedro,
            FinalizarRequisicao(versao), std::nullopt },
        { "a release while one of its requests is finished",
            { u"select ID from VERSAO where ID = %1 with lock"_s.arg(versaoLiberada),
                u"update REQUISICAO set STATUS = 4 where ID = %1"_s.arg(requisicaoLiberada),
                u"update TAREFA set STATUS = 8 where ID = %1"_s.arg(TarefaDaRequisicao(requisicaoLiberada)) },
            kAdmin, LiberarVersao(versaoLiberada), std::nullopt },
    };
    TAbsDataBase outra(nullptr);
    ASSERT_TRUE(TestSupport::ConectarTeste(outra, FPath));
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        Logar(caso.Usuario);
        caso.Jogada.Preparar();
        std::unique_ptr<TAbsTransaction> escrevendo(outra.GetNewAbsTransaction());
        escrevendo->StartTransaction();
        for (const QString &sql : caso.Outra)
            outra.ExecuteSQL(escrevendo.get(), sql, {});
        std::thread fim([&] {
            QThread::msleep(400);
            escrevendo->Commit();
        });
        const std::optional<QString> mensagem = Tentar(caso.Jogada.Gravar);
        fim.join();
        EXPECT_EQ(mensagem, caso.Esperado);
    }
    outra.Desconectar(true);
    EXPECT_EQ(Contar(u"REQUISICAO"_s,
                  u"ID in (select FK_REQUISICAO from TAREFA_REQUISICAO where FK_TAREFA = %1)"_s.arg(tarefa)),
        1);
    EXPECT_EQ(Runs(teste), 1);
    EXPECT_EQ(StatusTarefa(TarefaDaVersao(versao)), TrfSts_Disponivel);
    EXPECT_EQ(StatusTarefa(TarefaDaVersao(versaoLiberada)), TrfSts_Disponivel);
}

const QString kFilho = u"DisputasFilho.JogaCadaRodada"_s;
const QString kParCenario = u"CENARIO"_s;
const QString kParLado = u"LADO"_s;
const QString kParSujeitos = u"SUJEITOS"_s;
const QString kParBarreira = u"BARREIRA"_s;
constexpr int kRodadas = 50;

// Both programs, on each of fifty subjects at once, for every contest: in each round exactly
// one wins (both, for a release during a finish, which must leave the task available), the
// other is told plainly, a repeated save of the loser is refused again, and nothing is
// duplicated or lost.
TEST_F(Disputas, TwoProgramsOnAServerContendFiftyTimesForEachClaim)
{
    const QString semServidor = TServidorFirebirdTeste::Iniciar();
    if (!semServidor.isEmpty())
        GTEST_SKIP() << semServidor.toStdString();
    const TCenario cenarios[]
        = { TCenario::Repasse, TCenario::Aprovacao, TCenario::Inicio, TCenario::AtribuicaoTestador,
              TCenario::TesteLivre, TCenario::DoisTestadores, TCenario::CancelarRun, TCenario::Liberacao };
    std::map<TCenario, QList<int>> sujeitos;
    for (TCenario cenario : cenarios)
        for (int rodada = 0; rodada < kRodadas; ++rodada)
            sujeitos[cenario] << Sujeito(cenario);
    FObservador.reset();
    TBaseDadosPadrao::BD()->Desconectar(true);
    const QString banco = TServidorFirebirdTeste::Raiz() + u"/disputas.fdb"_s;
    QFile::remove(banco);
    ASSERT_TRUE(QFile::copy(FPath, banco));

    std::map<TCenario, std::map<int, TPartida>> partidas[2];
    for (TCenario cenario : cenarios) {
        SCOPED_TRACE(int(cenario));
        QStringList ids;
        for (int id : sujeitos[cenario])
            ids << QString::number(id);
        QDir barreira(TServidorFirebirdTeste::Raiz() + u"/barreira%1"_s.arg(int(cenario)));
        barreira.removeRecursively();
        ASSERT_TRUE(barreira.mkpath(u"."_s));
        std::unique_ptr<QProcess> programas[2];
        for (int lado = 0; lado < 2; ++lado)
            programas[lado] = TServidorFirebirdTeste::IniciarFilho(kFilho, banco,
                { { kParCenario, QString::number(int(cenario)) }, { kParLado, QString::number(lado) },
                    { kParSujeitos, ids.join(u',') }, { kParBarreira, barreira.absolutePath() } });
        for (int lado = 0; lado < 2; ++lado) {
            QString saida;
            ASSERT_TRUE(TServidorFirebirdTeste::FilhoPassou(*programas[lado], kFilho, saida));
            // "<id>\t<first message or +>\t<retry message>"
            for (const QString &linha : saida.split(u'\n')) {
                const QStringList partes = linha.split(u'\t');
                if (partes.size() != 4 || partes[0] != u"RODADA"_s)
                    continue;
                TPartida &partida = partidas[lado][cenario][partes[1].toInt()];
                if (partes[2] != u"+"_s)
                    partida.Primeira = partes[2];
                if (!partes[3].isEmpty())
                    partida.Repetida = partes[3];
            }
        }
    }

    FObservador
        = std::make_unique<TestSupport::TObservador>(TServidorFirebirdTeste::Params(u"disputas.fdb"_s));
    for (TCenario cenario : cenarios) {
        SCOPED_TRACE(int(cenario));
        for (int id : sujeitos[cenario]) {
            ASSERT_TRUE(partidas[0][cenario].count(id) && partidas[1][cenario].count(id)) << id;
            const TPartida &a = partidas[0][cenario][id];
            const TPartida &b = partidas[1][cenario][id];
            if (cenario == TCenario::Liberacao) {
                EXPECT_EQ(a.Primeira, std::nullopt) << a.Primeira.value_or(QString()).toStdString();
                EXPECT_EQ(b.Primeira, std::nullopt) << b.Primeira.value_or(QString()).toStdString();
                ConferirSujeito(cenario, id, -1);
                continue;
            }
            EXPECT_NE(a.Primeira.has_value(), b.Primeira.has_value()) << "exactly one wins " << id;
            const TPartida &perdedor = a.Primeira ? a : b;
            for (const std::optional<QString> &mensagem : { perdedor.Primeira, perdedor.Repetida }) {
                ASSERT_TRUE(mensagem.has_value()) << "a retry of the loser never goes through";
                EXPECT_TRUE(Simples(*mensagem));
            }
            ConferirSujeito(cenario, id, a.Primeira ? 1 : 0);
        }
    }
    FObservador.reset();
    TServidorFirebirdTeste::Parar();
}

// Waits for the other program at round pRodada: each side marks its arrival with a file.
bool Encontrar(const QString &pPasta, int pRodada, int pLado)
{
    QFile(pPasta + u"/%1.%2"_s.arg(pRodada).arg(pLado)).open(QIODevice::WriteOnly);
    const QString outro = pPasta + u"/%1.%2"_s.arg(pRodada).arg(1 - pLado);
    QElapsedTimer espera;
    espera.start();
    while (!QFile::exists(outro)) {
        if (espera.hasExpired(30000))
            return false;
        QThread::usleep(200);
    }
    return true;
}

QString Linha(const std::optional<QString> &pMensagem)
{
    return pMensagem ? QString(*pMensagem).replace(u'\t', u' ').replace(u'\n', u' ') : QString();
}

// The second program of the test above: one side of one contest, round after round.
TEST(DisputasFilho, JogaCadaRodada)
{
    const TestSupport::TFilhoServidor filho = TServidorFirebirdTeste::Filho();
    if (!filho.Iniciado())
        GTEST_SKIP() << "run by TwoProgramsOnAServerContendFiftyTimesForEachClaim";
    TestToolkit::IniciarParaCadastros();
    // The records reach the program's default connection.
    TAbsDataBase &base = *TBaseDadosPadrao::BD();
    ASSERT_TRUE(filho.Conectar(base));
    const int lado = filho.Parametro(kParLado).toInt();
    const auto lados = Lados(TCenario(filho.Parametro(kParCenario).toInt()));
    const TLado &eu = lado == 0 ? lados.first : lados.second;
    Logar(eu.Usuario);
    QByteArray saida;
    for (const QString &sujeito : filho.Parametro(kParSujeitos).split(u',')) {
        const int id = sujeito.toInt();
        const TJogada jogada = eu.Jogada(id);
        const std::optional<QString> preparo = Tentar(jogada.Preparar);
        ASSERT_EQ(preparo, std::nullopt) << id << ": " << preparo.value_or(QString()).toStdString();
        ASSERT_TRUE(Encontrar(filho.Parametro(kParBarreira), id, lado)) << "the other program never came";
        const TPartida partida = Jogar(jogada);
        saida += (u"RODADA\t%1\t%2\t%3\n"_s.arg(id).arg(
                      partida.Primeira ? Linha(partida.Primeira) : u"+"_s, Linha(partida.Repetida)))
                     .toUtf8();
    }
    base.Desconectar(true);
    fputs(saida.constData(), stdout);
    fflush(stdout);
}

} // namespace

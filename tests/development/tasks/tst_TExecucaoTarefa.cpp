// Starting and refusing a task handed to development, on an embedded database: the request a
// start creates (the version and system it falls back on, the solution template, the kind of
// the customer's systems), that any developer may start a task handed over, the customers
// refused, one write for request, hand-over link and task status, and a refusal's right,
// question and single write.

#include "../requests/RequisicaoTeste.h"

#include "access/TPermissaoPadrao.h"
#include "access/T_ModulosSistema.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "core/TRequisicaoStatus.h"
#include "core/TTarefaStatus.h"
#include "data/TAbsDataBase.h"
#include "development/tasks/TExecucaoTarefa.h"

using namespace Qt::StringLiterals;
using namespace TTarefaStatus;

namespace {

class ExecucaoTarefa : public TRequisicaoTeste {
protected:
    void SetUp() override
    {
        TRequisicaoTeste::SetUp();
        Executar(
            u"insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (1, 1, %1)"_s.arg(kPedro));
        Logar(kPedro, u"PEDRO"_s, TUsuarioTipo::UsTp_Usuario);
    }
    static void Logar(int pUsuario, const QString &pNome, TUsuarioTipo pTipo)
    {
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        logado.ID = pUsuario;
        logado.Nome = pNome;
        logado.Tipo = pTipo;
    }

    // A task waiting for development handed to pDesenvolvedor (0: to nobody, free for its team).
    int Entregue(int pDesenvolvedor, int pCadastro = 500)
    {
        const int tarefa = TarefaGravada(TrfSts_AguardandoDesenvolvimento);
        Executar(u"update TAREFA set FK_CADASTRO = %1 where ID = %2"_s.arg(pCadastro).arg(tarefa));
        Executar(u"insert into TAREFA_REQUISICAO (ID, FK_TAREFA, FK_DESENVOLVEDOR, FK_ANALISTA) values "
                 "(gen_id(GEN_TAREFA_REQUISICAO, 1), %1, %2, 3)"_s.arg(tarefa)
                     .arg(pDesenvolvedor == 0 ? u"null"_s : QString::number(pDesenvolvedor)));
        return tarefa;
    }
    int Requisicoes() { return Contar(u"REQUISICAO"_s, u"1 = 1"_s); }
    // The stored rights read as at login: PEDRO a plain user without any right, ADMIN the
    // administrator.
    void CarregarPermissoes()
    {
        Executar(u"update SYS_USUARIO set TIPO = 0 where ID = %1"_s.arg(kPedro));
        TSysCfgGlobals::INICIALIZAR();
        GSysCfgLoader().Load(GSysCfg());
        TPermissaoPadrao::CopiarModulos(&T_ModulosSistema::Modulos(), &T_ModulosSistema::ModulosExcecoes());
        FPermissoes = true;
    }
    void TearDown() override
    {
        if (FPermissoes)
            TPermissaoPadrao::INICIALIZAR();
        TRequisicaoTeste::TearDown();
    }
    bool FPermissoes = false;
    Variant Link(int pTarefa)
    {
        return Valor(u"select max(FK_REQUISICAO) from TAREFA_REQUISICAO where FK_TAREFA = %1"_s.arg(pTarefa));
    }
};

TEST_F(ExecucaoTarefa, TheTemplateHasThirtyFiveCharactersWithCarriageReturnsOnly)
{
    const QString modelo = TExecucaoTarefa::ModeloProblema();
    EXPECT_EQ(modelo.size(), 35);
    EXPECT_EQ(modelo, u"Caminho: \r\rUnits/Forms: \r\rSolução: "_s);
    EXPECT_FALSE(modelo.contains(u'\n'));
}

// No version on the task: the highest version; the kind
// from the customer's systems; the developer, start and status are the request's own defaults.
TEST_F(ExecucaoTarefa, AStartWritesRequestLinkAndStatusFallingBackOnTheHighestVersion)
{
    Executar(u"insert into VERSAO (ID, DESCRICAO) values (35, '3.5')"_s);
    Executar(u"update CADASTRO set TIPO_SISTEMA = 1 where ID = 500"_s);
    const int tarefa = Entregue(kPedro);
    Executar(u"update TAREFA set FK_VERSAO = null where ID = %1"_s.arg(tarefa));
    const int id = TExecucaoTarefa::Iniciar(tarefa);
    ASSERT_GT(id, 0);
    EXPECT_EQ(StatusTarefa(tarefa), TrfSts_EmDesenvolvimento);
    EXPECT_EQ(Link(tarefa).AsInteger(), id);
    EXPECT_EQ(Coluna("REQUISICAO", "FK_VERSAO", id).AsInteger(), 35);
    EXPECT_EQ(Coluna("REQUISICAO", "FK_SISTEMA", id).AsInteger(), 10);
    EXPECT_EQ(Coluna("REQUISICAO", "FK_CADASTRO", id).AsInteger(), 500);
    EXPECT_EQ(Coluna("REQUISICAO", "FK_PROGRAMADOR", id).AsInteger(), kPedro);
    EXPECT_EQ(Coluna("REQUISICAO", "STATUS", id).AsInteger(), TRequisicaoStatus::ReqSt_Desenvolvimento);
    EXPECT_EQ(Coluna("REQUISICAO", "TIPO", id).AsInteger(), 1);
    EXPECT_EQ(Coluna("REQUISICAO", "PROBLEMA", id).AsString(), TExecucaoTarefa::ModeloProblema());
    EXPECT_FALSE(Coluna("REQUISICAO", "DATA_INICIO", id).IsNull());
}

TEST_F(ExecucaoTarefa, TheTasksOwnVersionAndSystemAreKept)
{
    Executar(u"insert into VERSAO (ID, DESCRICAO) values (35, '3.5')"_s);
    Executar(u"insert into SISTEMA (ID, DESCRICAO) values (5, 'OUTRO')"_s);
    const int tarefa = Entregue(kPedro);
    const int id = TExecucaoTarefa::Iniciar(tarefa);
    EXPECT_EQ(Coluna("REQUISICAO", "FK_VERSAO", id).AsInteger(), 20);
    EXPECT_EQ(Coluna("REQUISICAO", "FK_SISTEMA", id).AsInteger(), 10);
    EXPECT_EQ(Coluna("REQUISICAO", "TIPO", id).AsInteger(), 0);
}

// A task without system gets the first system for its request, so that it is the task's own rule
// that refuses the start, not the request's; nothing is written.
TEST_F(ExecucaoTarefa, ATaskWithoutSystemIsRefusedByItsOwnRuleAfterTheRequestTookTheFirstSystem)
{
    const int tarefa = Entregue(kPedro);
    Executar(u"update TAREFA set FK_SISTEMA = null where ID = %1"_s.arg(tarefa));
    const int antes = Requisicoes();
    const QString mensagem = Mensagem([&] { TExecucaoTarefa::Iniciar(tarefa); });
    EXPECT_TRUE(mensagem.contains(u"Informe o Sistema!"_s)) << mensagem.toStdString();
    EXPECT_FALSE(mensagem.contains(u"Informe o sistema ."_s)) << mensagem.toStdString();
    EXPECT_EQ(Requisicoes(), antes);
    EXPECT_EQ(StatusTarefa(tarefa), TrfSts_AguardandoDesenvolvimento);
    EXPECT_TRUE(Link(tarefa).IsNull());
}

// Each refusal leaves the task waiting, its hand-over without request and no request written.
TEST_F(ExecucaoTarefa, StartsRefusedWriteNothing)
{
    struct TCaso {
        const char *Nome;
        std::function<int()> Tarefa;
        QString Mensagem;
    };
    const QList<TCaso> casos {
        { "no task", [] { return 0; }, u"Nenhum registro foi selecionado!"_s },
        { "a task that does not exist", [] { return 99999; }, u"Nenhum registro foi selecionado!"_s },
        { "a hand-over refused meanwhile",
            [this] {
                const int tarefa = Entregue(kPedro);
                Executar(u"delete from TAREFA_REQUISICAO where FK_TAREFA = %1"_s.arg(tarefa));
                return tarefa;
            },
            u"Esta tarefa não foi entregue ao desenvolvimento!"_s },
        { "blocked customer", [this] { return Entregue(kPedro, 503); }, u"Cliente Negativado!"_s },
        { "inactive customer", [this] { return Entregue(kPedro, 501); }, u"Cliente Inativo"_s },
        { "already started",
            [this] {
                const int tarefa = Entregue(kPedro);
                Executar(u"update TAREFA_REQUISICAO set FK_REQUISICAO = %1 where FK_TAREFA = %2"_s
                             .arg(RequisicaoGravada(0))
                             .arg(tarefa));
                return tarefa;
            },
            u"Essa tarefa já foi iniciada!"_s },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        const int tarefa = caso.Tarefa();
        const int antes = Requisicoes();
        EXPECT_EQ(Mensagem([&] { TExecucaoTarefa::Iniciar(tarefa); }), caso.Mensagem);
        EXPECT_EQ(Requisicoes(), antes);
        if (tarefa != 0 && tarefa != 99999) {
            EXPECT_EQ(StatusTarefa(tarefa), TrfSts_AguardandoDesenvolvimento);
        }
    }
}

// Whoever the task was handed to, and whatever its team, the developer shown it starts it: a
// free task of his team, one of another team, one handed to another developer, and one of a
// customer released after a block.
TEST_F(ExecucaoTarefa, ADeveloperStartsAnyTaskHandedOverToDevelopment)
{
    Executar(u"insert into PROG_EQUIPE (ID, DESCRICAO, STATUS) values (3, 'FISCAL', 0)"_s);
    const int deOutraEquipe = Entregue(0);
    Executar(u"update TAREFA set FK_EQUIPE = 3 where ID = %1"_s.arg(deOutraEquipe));
    for (int tarefa : { Entregue(0), deOutraEquipe, Entregue(kPaulo), Entregue(kPedro, 504) }) {
        SCOPED_TRACE(tarefa);
        const int id = TExecucaoTarefa::Iniciar(tarefa);
        EXPECT_EQ(Link(tarefa).AsInteger(), id);
        EXPECT_EQ(StatusTarefa(tarefa), TrfSts_EmDesenvolvimento);
        EXPECT_EQ(
            Valor(u"select FK_PROGRAMADOR from REQUISICAO where ID = %1"_s.arg(id)).AsInteger(), kPedro);
    }
}

// A write of the start fails: nothing of it stays, and the same start succeeds once the cause
// is gone. A failure while making the request names it; one while linking it or moving the
// task comes as it is.
TEST_F(ExecucaoTarefa, AFailedStartLeavesTheTaskWaitingWithoutRequest)
{
    TAbsDataBase &banco = *TBaseDadosPadrao::BD();
    banco.ExecuteSQL(nullptr, u"create exception TESTE_INICIO 'sem inicio'"_s, {});
    const struct {
        const char *Caso;
        QString Gatilho;
        bool Prefixo;
    } casos[] = {
        { "the request", u"for REQUISICAO before insert as begin exception TESTE_INICIO; end"_s, true },
        { "the task",
            u"for TAREFA before update as begin if (new.STATUS = 5) then exception TESTE_INICIO; end"_s,
            false },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        const int tarefa = Entregue(kPedro);
        const int antes = Requisicoes();
        banco.ExecuteSQL(nullptr, u"create trigger TESTE_GATILHO "_s + caso.Gatilho, {});
        const QString mensagem = Mensagem([&] { TExecucaoTarefa::Iniciar(tarefa); });
        EXPECT_EQ(mensagem.startsWith(u"Erro ao Gerar a Requisição!\r"_s), caso.Prefixo)
            << mensagem.toStdString();
        EXPECT_TRUE(mensagem.contains(u"sem inicio"_s)) << mensagem.toStdString();
        EXPECT_EQ(Requisicoes(), antes);
        EXPECT_TRUE(Link(tarefa).IsNull());
        EXPECT_EQ(StatusTarefa(tarefa), TrfSts_AguardandoDesenvolvimento);

        banco.ExecuteSQL(nullptr, u"drop trigger TESTE_GATILHO"_s, {});
        const int id = TExecucaoTarefa::Iniciar(tarefa);
        EXPECT_EQ(Link(tarefa).AsInteger(), id);
        EXPECT_EQ(Requisicoes(), antes + 1);
    }
}

// Without the right nothing changes and nothing is asked; with it a "no" changes nothing and
// a "yes" sends the task back without any hand-over row.
TEST_F(ExecucaoTarefa, ARefusalNeedsTheRightAndTheAnswerAndWritesStatusAndDeleteTogether)
{
    CarregarPermissoes();
    const int tarefa = Entregue(kPedro);
    EXPECT_EQ(Mensagem([&] { TExecucaoTarefa::Recusar(tarefa); }),
        u"Este usuário não tem pemissão para Recusar a tarefa !"_s);
    EXPECT_FALSE(Mostrou(u"Deseja realmente Recusar está tarefa?"_s));
    EXPECT_EQ(StatusTarefa(tarefa), TrfSts_AguardandoDesenvolvimento);
    EXPECT_EQ(Contar(u"TAREFA_REQUISICAO"_s, u"FK_TAREFA = %1"_s.arg(tarefa)), 1);

    Logar(kUsuario, u"ADMIN"_s, TUsuarioTipo::UsTp_Administrador);
    FSim = false;
    EXPECT_FALSE(TExecucaoTarefa::Recusar(tarefa));
    EXPECT_TRUE(Mostrou(u"Deseja realmente Recusar está tarefa?"_s));
    EXPECT_EQ(StatusTarefa(tarefa), TrfSts_AguardandoDesenvolvimento);

    FSim = true;
    EXPECT_TRUE(TExecucaoTarefa::Recusar(tarefa));
    EXPECT_EQ(StatusTarefa(tarefa), TrfSts_AnaliseAprovada);
    EXPECT_EQ(Contar(u"TAREFA_REQUISICAO"_s, u"FK_TAREFA = %1"_s.arg(tarefa)), 0);
}

TEST_F(ExecucaoTarefa, AStartedTaskIsNotRefusedAndAFailedDeleteUndoesTheStatus)
{
    Logar(kUsuario, u"ADMIN"_s, TUsuarioTipo::UsTp_Administrador);
    FSim = true;
    const int iniciada = Entregue(kPedro);
    Executar(
        u"update TAREFA_REQUISICAO set FK_REQUISICAO = %1 where FK_TAREFA = %2"_s.arg(RequisicaoGravada(0))
            .arg(iniciada));
    EXPECT_EQ(Mensagem([&] { TExecucaoTarefa::Recusar(iniciada); }), u"Essa tarefa já foi iniciada!"_s);
    EXPECT_EQ(StatusTarefa(iniciada), TrfSts_AguardandoDesenvolvimento);

    const int tarefa = Entregue(kPedro);
    TAbsDataBase &banco = *TBaseDadosPadrao::BD();
    banco.ExecuteSQL(nullptr, u"create exception TESTE_RECUSA 'sem recusa'"_s, {});
    banco.ExecuteSQL(nullptr,
        u"create trigger TESTE_ENTREGA_RECUSA for TAREFA_REQUISICAO before delete as begin "
        "exception TESTE_RECUSA; end"_s,
        {});
    EXPECT_FALSE(Mensagem([&] { TExecucaoTarefa::Recusar(tarefa); }).isEmpty());
    EXPECT_EQ(StatusTarefa(tarefa), TrfSts_AguardandoDesenvolvimento);
    EXPECT_EQ(Contar(u"TAREFA_REQUISICAO"_s, u"FK_TAREFA = %1"_s.arg(tarefa)), 1);
}

} // namespace

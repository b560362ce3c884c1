// The follow-up's stage queries on a real embedded database with a seeded version history: the
// version's window up to its test or to its release (today without either), the rows repeated
// per approved item, the project screen's rule and counters, the failed-test branch that
// ignores the window, the finished tasks' conditions, and a version without its start.

#include "AcompanhamentoTeste.h"

#include "development/requests/TCns_EtapasAcompanhamento.h"

#include <functional>

namespace {

class EtapasAcompanhamento : public TAcompanhamentoTeste {
protected:
    // Task pID (status pStatus, of project pProjeto) with request pID started at pInicio and
    // finished at pFim, handed to Pedro, and one approved item analysed long before.
    void ComRequisicao(int pID, const char *pInicio, int pStatus = 5, const char *pFim = "null",
        int pStatusRequisicao = 0, int pProjeto = 0)
    {
        Tarefa({ .ID = pID, .Status = pStatus, .Projeto = pProjeto });
        Requisicao({ .ID = pID, .Status = pStatusRequisicao, .Versao = 30, .Inicio = pInicio, .Fim = pFim });
        Repasse(pID, pID, kPedro, pID);
        Item(pID * 10, pID, 1, "'2026-01-15 10:00:00'");
    }

    // Version 30 entered development on 01/03, test on 20/03 and was released on 10/04.
    void HistoricoCompleto()
    {
        Historico(30, 0, "'2026-03-01 10:00:00'");
        Historico(30, 1, "'2026-03-20 15:00:00'");
        Historico(30, 2, "'2026-04-10 09:00:00'");
    }

    template <class TConsulta>
    QList<int> Listar(const char *pChave, const std::function<void(TConsulta &)> &pFiltro = {})
    {
        auto consulta = Consulta<TConsulta>();
        if (pFiltro)
            pFiltro(*consulta);
        return Ordenado(Abrir(*consulta, pChave));
    }
};

TEST_F(EtapasAcompanhamento, TheVersionWindowEndsAtTheTestForTasksAndAtTheReleaseForTheRest)
{
    HistoricoCompleto();
    ComRequisicao(2001, "'2026-03-01 08:00:00'");
    ComRequisicao(2002, "'2026-03-20 23:00:00'");
    ComRequisicao(2003, "'2026-03-21 08:00:00'");
    ComRequisicao(2004, "'2026-04-11 08:00:00'");
    ComRequisicao(2005, "'2026-02-28 08:00:00'");
    // Approved, not yet in development: placed by the item's analysis.
    Tarefa({ .ID = 2006, .Status = 1 });
    Item(20060, 2006, 1, "'2026-03-05 10:00:00'");
    Tarefa({ .ID = 2007, .Status = 1 });
    Item(20070, 2007, 1, "'2026-03-25 10:00:00'");
    // Finished: placed by the request's end (tasks) or start (requests, runs).
    ComRequisicao(2011, "'2026-03-10 08:00:00'", 8, "'2026-03-20 18:00:00'", 4);
    ComRequisicao(2012, "'2026-03-10 08:00:00'", 8, "'2026-03-21 08:00:00'", 4);
    Execucao(1, 2011, kOtavio);
    Execucao(2, 2012, kOtavio);

    const auto versao = [](auto &c) { c.FVersao = 30; };
    EXPECT_EQ(Listar<TCns_TarefaDesenvolvimento>("ID", versao), (QList<int> { 2001, 2002 }));
    EXPECT_EQ(Listar<TCns_TarefaDesenvolvimento>("ID"), (QList<int> { 2001, 2002, 2003, 2004, 2005 }));
    EXPECT_EQ(Listar<TCns_TarefaAguardandoDesenvolvimento>("ID", versao), QList<int> { 2006 });
    EXPECT_EQ(Listar<TCns_TarefaFinalizada>("ID", versao), QList<int> { 2011 });
    EXPECT_EQ(Listar<TCns_ReqDesenvolvimentoAcompanhamento>("ID", versao), (QList<int> { 2001, 2002, 2003 }));
    EXPECT_EQ(
        Listar<TCns_TarefaLogDesenvAcompanhamento>("FK_TAREFA", versao), (QList<int> { 2001, 2002, 2003 }));
    EXPECT_EQ(Listar<TCns_ReqFinalizadaAcompanhamento>("ID", versao), (QList<int> { 2011, 2012 }));
    EXPECT_EQ(Listar<TCns_TarefaLogFinaliAcompanhamento>("FK_TAREFA", versao), (QList<int> { 2011, 2012 }));
    EXPECT_EQ(
        Listar<TCns_RequisicaoTesteAcompanhamento>("FK_REQUISICAO", versao), (QList<int> { 2011, 2012 }));
}

TEST_F(EtapasAcompanhamento, WithoutATestOrReleaseTheWindowRunsToToday)
{
    Historico(30, 0, "'2026-03-01 10:00:00'");
    ComRequisicao(2021, "current_timestamp");
    ComRequisicao(2022, "dateadd(2 day to current_timestamp)");
    const auto versao = [](auto &c) { c.FVersao = 30; };
    EXPECT_EQ(Listar<TCns_TarefaDesenvolvimento>("ID", versao), QList<int> { 2021 });
    EXPECT_EQ(Listar<TCns_ReqDesenvolvimentoAcompanhamento>("ID", versao), QList<int> { 2021 });
}

TEST_F(EtapasAcompanhamento, AVersionWithoutItsStartStopsTheOpeningNamingIt)
{
    Historico(30, 1, "'2026-03-20 15:00:00'");
    ComRequisicao(2031, "'2026-03-10 08:00:00'");
    auto consulta = Consulta<TCns_ReqDesenvolvimentoAcompanhamento>();
    consulta->FVersao = 30;
    EXPECT_EQ(Mensagem([&] { consulta->Abrir(); }),
        u"A versão 3.0 não tem a data de entrada em desenvolvimento no seu histórico."_s);
    EXPECT_EQ(consulta->FVersao, 0);
    EXPECT_EQ(Abrir(*consulta), QList<int> { 2031 }) << "the next opening without the version";
}

TEST_F(EtapasAcompanhamento, RowsRepeatPerApprovedItemAndTheTaskListDropsExactRepeats)
{
    ComRequisicao(2041, "'2026-03-10 08:00:00'");
    Item(20411, 2041, 1);
    Item(20412, 2041, 0);
    ComRequisicao(2042, "'2026-03-10 08:00:00'", 8, "'2026-03-15 08:00:00'", 4);
    Item(20421, 2042, 1);
    Tarefa({ .ID = 2043, .Status = 1 });
    Item(20431, 2043, 1);
    Item(20432, 2043, 1);
    // In development without an approved item: in no list.
    Tarefa({ .ID = 2044, .Status = 4 });
    Item(20441, 2044, 0);

    EXPECT_EQ(Listar<TCns_TarefaDesenvolvimento>("ID"), QList<int> { 2041 });
    EXPECT_EQ(Listar<TCns_ReqDesenvolvimentoAcompanhamento>("ID"), (QList<int> { 2041, 2041 }));
    EXPECT_EQ(Listar<TCns_TarefaLogDesenvAcompanhamento>("FK_TAREFA"), (QList<int> { 2041, 2041 }));
    EXPECT_EQ(Listar<TCns_TarefaAguardandoDesenvolvimento>("ID"), (QList<int> { 2043, 2043 }));
    EXPECT_EQ(Listar<TCns_TarefaFinalizada>("ID"), (QList<int> { 2042, 2042 }));
    EXPECT_EQ(Listar<TCns_ReqFinalizadaAcompanhamento>("ID"), (QList<int> { 2042, 2042 }));
}

TEST_F(EtapasAcompanhamento, TasksSentBackByAFailedTestAreInDevelopmentWhateverTheWindow)
{
    HistoricoCompleto();
    ComRequisicao(2051, "'2026-01-05 08:00:00'", 7, "null", 2);
    ComRequisicao(2052, "'2026-01-05 08:00:00'", 7, "null", 1);
    Tarefa({ .ID = 2053, .Status = 7, .Equipe = 2 });
    Requisicao({ .ID = 2053, .Status = 2, .Versao = 30, .Inicio = "'2026-01-05 08:00:00'" });
    Repasse(2053, 2053, kPedro, 2053);
    Item(20530, 2053, 1);

    EXPECT_EQ(Listar<TCns_TarefaDesenvolvimento>("ID", [](auto &c) { c.FVersao = 30; }),
        (QList<int> { 2051, 2053 }));
    EXPECT_EQ(Listar<TCns_TarefaDesenvolvimento>("ID",
                  [](auto &c) {
                      c.FVersao = 30;
                      c.FEquipe = 1;
                  }),
        QList<int> { 2051 });
    auto tarefas = Consulta<TCns_TarefaDesenvolvimento>();
    tarefas->Abrir();
    EXPECT_EQ(Na(*tarefas, 2051, "STATUS_REQUISICAO").AsInteger(), 2);
    EXPECT_EQ(Na(*tarefas, 2051, "DESENVOLVEDOR").AsString(), u"PEDRO"_s);
    EXPECT_EQ(Na(*tarefas, 2051, "STATUS").DisplayText(), u"Em Teste"_s);
}

TEST_F(EtapasAcompanhamento, TheProjectScreenListsItsProjectsTasksInEveryStatusWithTheirCounters)
{
    // Project 1: four tasks, one available, one without any item, one waiting for a version.
    ComRequisicao(2061, "'2026-03-10 08:00:00'", 5, "null", 0, 1);
    ComRequisicao(2062, "'2026-03-10 08:00:00'", 9, "'2026-03-12 08:00:00'", 4, 1);
    Tarefa({ .ID = 2063, .Status = 4, .Projeto = 1 });
    Tarefa({ .ID = 2064, .Status = 8, .Projeto = 1 });
    Item(20640, 2064, 0);
    ComRequisicao(2065, "'2026-03-10 08:00:00'", 5, "null", 0, 2);
    // Another project's task sent back by a failed test stays out of project 1's list.
    ComRequisicao(2066, "'2026-03-10 08:00:00'", 7, "null", 2, 2);

    const auto doProjeto = [](auto &c) {
        c.ModoProjeto = true;
        c.FProjeto = 1;
    };
    EXPECT_EQ(Listar<TCns_TarefaDesenvolvimento>("ID", doProjeto), (QList<int> { 2061, 2062, 2063, 2064 }));
    EXPECT_EQ(Listar<TCns_ReqDesenvolvimentoAcompanhamento>("ID", doProjeto), (QList<int> { 2061, 2062 }));
    EXPECT_EQ(Listar<TCns_TarefaLogDesenvAcompanhamento>("FK_TAREFA", doProjeto),
        (QList<int> { 2061, 2062, 2063, 2064 }));
    EXPECT_EQ(Listar<TCns_TarefaDesenvolvimento>("ID", [](auto &c) { c.FProjeto = 1; }),
        (QList<int> { 2061, 2065, 2066 }))
        << "elsewhere the project only counts";

    auto tarefas = Consulta<TCns_TarefaDesenvolvimento>();
    tarefas->ModoProjeto = true;
    tarefas->FProjeto = 1;
    tarefas->Abrir();
    EXPECT_TRUE(tarefas->ModoProjeto) << "a lasting mode";
    for (const char *campo : { "TOTAL", "CONTAGEM_TAREFA", "PERCENTUAL" })
        EXPECT_EQ(Coluna(*tarefas->DtSet(), campo).first(),
            (QMap<QString, int> { { u"TOTAL"_s, 4 }, { u"CONTAGEM_TAREFA"_s, 2 }, { u"PERCENTUAL"_s, 50 } })
                .value(QString::fromLatin1(campo)))
            << campo;
    // Still the project screen, without a project: every task with an approved item.
    EXPECT_EQ(Ordenado(Abrir(*tarefas)), (QList<int> { 2061, 2062, 2065, 2066 }));
    for (const char *campo : { "TOTAL", "CONTAGEM_TAREFA", "PERCENTUAL" })
        EXPECT_EQ(Coluna(*tarefas->DtSet(), campo), (QList<int> { 0, 0, 0, 0 })) << "no project: " << campo;
}

TEST_F(EtapasAcompanhamento, FinishedTasksNeedARequestNotInErrorAndIgnoreTheSubject)
{
    ComRequisicao(2071, "'2026-03-10 08:00:00'", 8, "'2026-03-15 08:00:00'", 4);
    ComRequisicao(2072, "'2026-03-10 08:00:00'", 7, "null", 2);
    Tarefa({ .ID = 2073, .Status = 9 });
    Item(20730, 2073, 1);
    ComRequisicao(2074, "'2026-03-10 08:00:00'", 6, "'2026-03-25 08:00:00'", 1);
    EXPECT_EQ(Listar<TCns_TarefaFinalizada>("ID", [](auto &c) { c.FAssunto = u"NADA"_s; }),
        (QList<int> { 2071, 2074 }));
    const auto periodo = [](auto &c) {
        c.FDataIni = Rtl::EncodeDate(2026, 3, 15);
        c.FDataFim = Rtl::EncodeDate(2026, 3, 20);
    };
    EXPECT_EQ(Listar<TCns_TarefaFinalizada>("ID", periodo), QList<int> { 2071 });
    EXPECT_EQ(Listar<TCns_ReqFinalizadaAcompanhamento>("ID", periodo), QList<int> { 2071 });
    auto tarefas = Consulta<TCns_TarefaFinalizada>();
    tarefas->Abrir();
    EXPECT_EQ(Na(*tarefas, 2071, "REUNIAO_VERSAO").DisplayText(), u"Não"_s);
    EXPECT_EQ(Na(*tarefas, 2071, "TIPO").DisplayText(), u"Nova Função"_s);
    auto requisicoes = Consulta<TCns_ReqFinalizadaAcompanhamento>();
    requisicoes->Abrir();
    EXPECT_EQ(Na(*requisicoes, 2072, "STATUS").DisplayText(), u"Erro no Teste"_s);
    EXPECT_EQ(Coluna(*requisicoes->DtSet(), "ID").first(), 2072) << "requests in test error first";
    EXPECT_EQ(Na(*requisicoes, 2072, "TIPO").DisplayText(), u"Genérico"_s);
}

TEST_F(EtapasAcompanhamento, TheVersionHistoryListsEachVersionsStagesInOrder)
{
    HistoricoCompleto();
    Historico(20, 0, "'2026-02-01 10:00:00'");
    auto historico = Consulta<TCns_VersaoLog>();
    EXPECT_EQ(Abrir(*historico, "FK_VERSAO"), (QList<int> { 20, 30, 30, 30 }));
    EXPECT_EQ(Textos(*historico->DtSet(), "STATUS"),
        (QStringList { u"Em Desenvolvimento"_s, u"Em Desenvolvimento"_s, u"Em Teste"_s, u"Disponível"_s }));
    EXPECT_EQ(
        Textos(*historico->DtSet(), "VERSAO_DESC"), (QStringList { u"1.0"_s, u"3.0"_s, u"3.0"_s, u"3.0"_s }));
    historico->FVersao = 30;
    EXPECT_EQ(Abrir(*historico, "STATUS"), (QList<int> { 0, 1, 2 }));
    historico->FID = 2;
    EXPECT_EQ(Abrir(*historico, "STATUS"), QList<int> { 1 });
}

} // namespace

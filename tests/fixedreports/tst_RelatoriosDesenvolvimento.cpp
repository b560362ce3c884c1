// The request, test and task reports on a real database, where the joins decide how often a
// row comes: a request without a task is in no list and one with two tasks comes twice; a task
// with three items gives three rows; runs that are alike print once; each filter narrows the
// rows as its report says; and a PDF of every layout carries the texts of its codes.

#include "DesenvolvimentoRelatorioTeste.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TDadosGerais.h"
#include "fixedreports/TDMRel_Tarefa.h"
#include "fixedreports/TDMrel_Teste.h"
#include "fixedreports/TmDMRel_RequiAnalitico.h"
#include "fixedreports/TmDMRel_RequiEmpresa.h"
#include "fixedreports/TmDMRel_RequiSintetico.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace TestDesenvolvimentoRel;

namespace {

class RelatoriosDesenvolvimento : public TDesenvolvimentoRelTeste {
protected:
    template <class T>
    static std::unique_ptr<T> Requisicoes(const std::function<void(TmDMRel_Requisicao &)> &pFiltro = {})
    {
        auto modulo = std::make_unique<T>();
        if (pFiltro)
            pFiltro(*modulo);
        modulo->Montar();
        return modulo;
    }
    static std::unique_ptr<TDMrel_Teste> Testes(const std::function<void(TDMrel_Teste &)> &pFiltro = {})
    {
        auto modulo = std::make_unique<TDMrel_Teste>();
        if (pFiltro)
            pFiltro(*modulo);
        modulo->MontarConsulta();
        return modulo;
    }
    static std::unique_ptr<TDMRel_Tarefa> Tarefas(const std::function<void(TDMRel_Tarefa &)> &pFiltro = {})
    {
        auto modulo = std::make_unique<TDMRel_Tarefa>();
        if (pFiltro)
            pFiltro(*modulo);
        modulo->Montar(*modulo->ppLbl_EmpresaSolicit);
        return modulo;
    }
};

TEST_F(RelatoriosDesenvolvimento, RequestsComeOncePerLinkedTaskAndNeverWithoutOne)
{
    EXPECT_EQ(Coluna(*Requisicoes<TmDMRel_RequiSintetico>()->Query, u"ID"_s),
        (QStringList { u"1004"_s, u"1002"_s, u"1001"_s, u"1001"_s }))
        << "by customer name, the latest end first";
    EXPECT_EQ(Coluna(*Requisicoes<TmDMRel_RequiEmpresa>()->Query, u"ID"_s),
        (QStringList { u"1001"_s, u"1001"_s, u"1004"_s, u"1002"_s }))
        << "by customer key, the latest end first";
    auto analitico = Requisicoes<TmDMRel_RequiAnalitico>();
    const QStringList ids = Coluna(*analitico->Query, u"ID"_s);
    EXPECT_FALSE(ids.contains(u"1003"_s));
    EXPECT_EQ(ids.count(u"1001"_s), 4) << "two tasks times two runs";
    EXPECT_EQ(ids.count(u"1002"_s), 3) << "one block per item of its task";
    EXPECT_EQ(ids.count(u"1004"_s), 3);
}

TEST_F(RelatoriosDesenvolvimento, AnAnalyticRequestWithoutRunsPrintsThatItsTestHasNotBegun)
{
    auto modulo = Requisicoes<TmDMRel_RequiAnalitico>([](auto &m) { m.FId = 1002; });
    EXPECT_EQ(Coluna(*modulo->Query, u"OBSERVACAO"_s), QStringList(3, u"Teste de Requisição não Iniciado"_s));
    EXPECT_EQ(Coluna(*modulo->Query, u"TID"_s), QStringList(3, QString()));
    EXPECT_EQ(Coluna(*modulo->Query, u"DESC_SOLICITACAO"_s),
        (QStringList { u"Primeiro item"_s, u"Segundo item"_s, u"Terceiro item"_s }));
    const QString texto = TextoImpresso(*modulo->ppRep_RequisicaoAnalitico);
    EXPECT_TRUE(texto.contains(u"teste de requisição não iniciado"_s)) << texto.toStdString();
    EXPECT_FALSE(texto.contains(u"Teste de Requisição não Iniciado"_s));
}

TEST_F(RelatoriosDesenvolvimento, RequestFiltersNarrowTheRows)
{
    struct TCaso {
        const char *Nome;
        std::function<void(TmDMRel_Requisicao &)> Filtro;
        QStringList Ids;
    };
    const QList<TCaso> casos {
        { "request", [](auto &m) { m.FId = 1004; }, { u"1004"_s } },
        { "customer", [this](auto &m) { m.FCliente = FPadaria; }, { u"1001"_s, u"1001"_s } },
        { "systems",
            [this](auto &m) {
                m.FSistemaIDs = { FPdv, FLoja };
            },
            { u"1004"_s, u"1002"_s } },
        { "task types", [](auto &m) { m.FTarefaTipoIDs = { 1 }; }, { u"1001"_s } },
        { "status",
            [](auto &m) {
                m.FStatusFiltrar = true;
                m.FStatus = 4;
            },
            { u"1002"_s } },
        // Request 1004 is in "Teste Iniciado" but failed a run: the failure decides.
        { "failed in test",
            [](auto &m) {
                m.FStatusFiltrar = true;
                m.FStatus = 4;
                m.FFiltrarTarefaComErro = true;
            },
            { u"1004"_s, u"1001"_s, u"1001"_s } },
        { "system type", [](auto &m) { m.FTipo = 1; }, { u"1004"_s } },
        { "programming start",
            [](auto &m) {
                m.FPeriodo = TRequisicaoPeriodo::PerRq_DataInicio;
                m.FDataIni = Rtl::EncodeDate(2026, 3, 10);
                m.FDataFim = Rtl::EncodeDate(2026, 3, 14);
            },
            { u"1004"_s, u"1002"_s } },
        { "programming end",
            [](auto &m) {
                m.FPeriodo = TRequisicaoPeriodo::PerRq_DataFinal;
                m.FDataIni = Rtl::EncodeDate(2026, 3, 5);
                m.FDataFim = Rtl::EncodeDate(2026, 3, 5);
            },
            { u"1001"_s, u"1001"_s } },
        { "no period with both dates",
            [](auto &m) {
                m.FPeriodo = TRequisicaoPeriodo::PerRq_NaoFiltrar;
                m.FDataIni = Rtl::EncodeDate(2026, 3, 5);
                m.FDataFim = Rtl::EncodeDate(2026, 3, 5);
            },
            { u"1004"_s, u"1002"_s, u"1001"_s, u"1001"_s } },
        { "project", [this](auto &m) { m.FProjeto = FProjeto; }, { u"1002"_s } },
        { "programmer", [this](auto &m) { m.FProgramador = FTeo; }, {} },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        EXPECT_EQ(Coluna(*Requisicoes<TmDMRel_RequiSintetico>(caso.Filtro)->Query, u"ID"_s), caso.Ids);
    }
}

TEST_F(RelatoriosDesenvolvimento, ThreeSystemsMakeOneInConditionInChipOrder)
{
    TmDMRel_RequiSintetico modulo;
    modulo.FSistemaIDs = { FPdv, FGestao, FLoja };
    EXPECT_EQ(modulo.GerarFiltro().count(u" in "_s), 1);
    EXPECT_TRUE(
        modulo.GerarFiltro().contains(u"REQ.FK_SISTEMA in (%1,%2,%3)"_s.arg(FPdv).arg(FGestao).arg(FLoja)))
        << modulo.GerarFiltro().toStdString();
    TmDMRel_RequiEmpresa empresa;
    empresa.FId = 7;
    empresa.FCliente = 9;
    empresa.FProgramador = 11;
    EXPECT_EQ(empresa.GerarFiltro(), u"(REQ.ID = 7) and (CAD.ID = 9) and (REQ.FK_PROGRAMADOR = 11)"_s);
}

TEST_F(RelatoriosDesenvolvimento, AlikeTestRunsPrintOnceWithTheirLatestDates)
{
    auto modulo = Testes([](auto &m) { m.FReq = 1004; });
    EXPECT_EQ(Coluna(*modulo->Query, u"LKP_TESTER"_s), (QStringList { u"TANIA"_s, u"TEO"_s }));
    EXPECT_EQ(Coluna(*modulo->Query, u"LKP_FIM"_s).constFirst(), u"18/03/2026 11:00:00"_s);
    EXPECT_FALSE(Coluna(*Testes()->Query, u"ID"_s).contains(u"1002"_s)) << "a request without runs";
    EXPECT_FALSE(Coluna(*Testes()->Query, u"ID"_s).contains(u"1003"_s)) << "a request without a task";
}

TEST_F(RelatoriosDesenvolvimento, TestFiltersNarrowTheRowsAndNameThemselvesInTheSubtitle)
{
    struct TCaso {
        const char *Nome;
        std::function<void(TDMrel_Teste &)> Filtro;
        int Linhas;
        QString Subtitulo;
    };
    const auto periodo = [](TTipoTesteData pTipo, int pInicio, int pFim) {
        return [=](TDMrel_Teste &m) {
            m.FFiltroData = pTipo;
            m.FDataIni = Rtl::EncodeDate(2026, 3, pInicio);
            m.FDataFin = Rtl::EncodeDate(2026, 3, pFim);
        };
    };
    const QList<TCaso> casos {
        { "none", {}, 6, u"Relatório Analítico"_s },
        // Téo's run has no end: it is never in a "Fim Teste" list.
        { "end of test", periodo(TTipoTesteData::TstDt_DataFinal, 1, 31), 5,
            u"Relatório Analítico - Testes finalizados entre 01/03/2026 e 31/03/2026"_s },
        { "start of test", periodo(TTipoTesteData::TstDt_DataInicio, 20, 20), 1,
            u"Relatório Analítico - Testes iniciados entre 20/03/2026 e 20/03/2026"_s },
        { "period reversed", periodo(TTipoTesteData::TstDt_DataInicio, 20, 1), 6, u"Relatório Analítico"_s },
        { "tester", [this](auto &m) { m.FTester = FTeo; }, 1, u"Relatório Analítico - Tester: TEO"_s },
        { "unknown tester", [](auto &m) { m.FTester = 999; }, 0, u"Relatório Analítico"_s },
        { "customer", [this](auto &m) { m.FCliente = FPadaria; }, 4,
            u"Relatório Analítico - Cliente: PADARIA"_s },
        { "system", [this](auto &m) { m.FSistema = FPdv; }, 2, u"Relatório Analítico - Sistema: PDV"_s },
        { "version", [this](auto &m) { m.FVersao = FVersao; }, 6, u"Relatório Analítico - Versão: 3.1"_s },
        { "status",
            [](auto &m) {
                m.FStatus = 7;
                m.FStatusFiltrar = true;
            },
            2, u"Relatório Analítico - Apenas Teste Iniciado"_s },
        { "system type", [](auto &m) { m.FSistemaTipo = 0; }, 4, u"Relatório Analítico - Apenas Genérico"_s },
        { "task type", [](auto &m) { m.FReqTipo = 1; }, 2, u"Relatório Analítico - Apenas Nova Função"_s },
        { "project", [this](auto &m) { m.FProjeto = FProjeto; }, 0,
            u"Relatório Analítico - Apenas Projeto NFS-E"_s },
        { "request", [](auto &m) { m.FReq = 1001; }, 4, u"Relatório Analítico - Req. ID: 1001"_s },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        auto modulo = Testes(caso.Filtro);
        EXPECT_EQ(Coluna(*modulo->Query, u"ID"_s).size(), caso.Linhas);
        EXPECT_EQ(modulo->ppLblSub_Analitico->Caption, caso.Subtitulo);
    }
}

TEST_F(RelatoriosDesenvolvimento, TasksComeOncePerItemAndLinkedRequest)
{
    EXPECT_EQ(Coluna(*Tarefas()->FQuery, u"ID"_s).size(), 7);
    EXPECT_EQ(
        Coluna(*Tarefas([](auto &m) { m.FTarefaID = 1003; })->FQuery, u"ID"_s), QStringList(3, u"1003"_s));
}

TEST_F(RelatoriosDesenvolvimento, TaskFiltersFollowTheRequestWhereThereIsOne)
{
    struct TCaso {
        const char *Nome;
        std::function<void(TDMRel_Tarefa &)> Filtro;
        QStringList Ids;
    };
    const QList<TCaso> casos {
        // Task 1002 is of LOJA but its request of GESTAO; task 1003 the other way round; task
        // 1005 has no request and keeps its own GESTAO.
        { "system of the request, else the task's", [this](auto &m) { m.FSistemaIDs = { FGestao }; },
            { u"1001"_s, u"1002"_s, u"1005"_s } },
        { "the request's system only", [this](auto &m) { m.FSistemaIDs = { FLoja }; },
            QStringList(3, u"1003"_s) },
        { "system type drops tasks without requests", [](auto &m) { m.FTipoSistema = 1; }, { u"1004"_s } },
        { "status", [](auto &m) { m.FStatus = 0; }, { u"1005"_s } },
        { "type", [](auto &m) { m.FTipo = 3; }, { u"1005"_s } },
        { "customer and project",
            [this](auto &m) {
                m.FCliente = FMercado;
                m.FProjeto = FProjeto;
            },
            QStringList(3, u"1003"_s) },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        QStringList ids = Coluna(*Tarefas(caso.Filtro)->FQuery, u"ID"_s);
        ids.sort();
        EXPECT_EQ(ids, caso.Ids);
    }
}

TEST_F(RelatoriosDesenvolvimento, OnlyTheByTypeReportFiltersByType)
{
    for (const auto &gerar : { &TDMRel_Tarefa::GerarAnalitico, &TDMRel_Tarefa::GerarHistorico }) {
        QPointer<TDMRel_Tarefa> modulo = new TDMRel_Tarefa;
        modulo->FTipo = 3;
        (modulo->*gerar)();
        EXPECT_EQ(modulo->FTipo, -1);
        EXPECT_FALSE(modulo->FQuery->SQL().Text().contains(u"Tr.TIPO ="_s));
    }
}

TEST_F(RelatoriosDesenvolvimento, CompanyLabelsNameTheCompanyTheirReportsAskFor)
{
    Executar(u"update CADASTRO set CHK_EMPRESA = 'S' where ID = %1"_s.arg(FPadaria));
    GSysCfg().Geral.CfgDefault().EmpresaId = 0;
    EXPECT_TRUE(Tarefas()->ppLbl_EmpresaSolicit->Caption.isEmpty()) << "no default company";
    GSysCfg().Geral.CfgDefault().EmpresaId = FPadaria;
    EXPECT_EQ(Tarefas()->ppLbl_EmpresaSolicit->Caption, u"PADARIA"_s);
    auto analitico = Requisicoes<TmDMRel_RequiAnalitico>();
    EXPECT_EQ(analitico->ppLbl_ReqAnalitico_Empresa->Caption, u"PADARIA"_s);
    EXPECT_EQ(analitico->ppLbl_ReqAnalitico_Empresa1->Caption, u"PADARIA"_s);
    // The request reports name only one of the house's own companies.
    GSysCfg().Geral.CfgDefault().EmpresaId = FMercado;
    EXPECT_TRUE(Requisicoes<TmDMRel_RequiSintetico>()->ppLbl_ReqSintetico_Empresa->Caption.isEmpty());
    // The test report names the company the user is logged in to.
    TDadosGerais::getInstance().SetEmpresaID(FMercado);
    EXPECT_EQ(Testes()->lbl_FANTASIA->Caption, u"MERCADO"_s);
}

TEST_F(RelatoriosDesenvolvimento, EveryLayoutWritesAPdfWithTheTextsOfItsCodes)
{
    struct TCaso {
        const char *Nome;
        std::function<std::pair<QObject *, TRptReport *>()> Modulo;
        QStringList Textos;
    };
    const QList<TCaso> casos {
        { "analytic requests",
            [] {
                auto *m = Requisicoes<TmDMRel_RequiAnalitico>().release();
                return std::pair<QObject *, TRptReport *> { m, m->ppRep_RequisicaoAnalitico };
            },
            { u"RELATÓRIO DE REQUISIÇÕES"_s, u"Relatório Analítico"_s, u"MERCADO"_s, u"Erro no Teste"_s,
                u"Erro"_s, u"Sucesso"_s, u"Importação"_s, u"solução em maiúsculas"_s, u"Teste Iniciado"_s } },
        { "synthetic requests",
            [] {
                auto *m = Requisicoes<TmDMRel_RequiSintetico>().release();
                return std::pair<QObject *, TRptReport *> { m, m->ppRep_RequisicaoSintetico };
            },
            { u"Relatório Sintético"_s, u"PADARIA"_s, u"Nova Função"_s, u"Teste Finalizado"_s,
                u"Genérico"_s } },
        { "requests per customer",
            [] {
                auto *m = Requisicoes<TmDMRel_RequiEmpresa>().release();
                return std::pair<QObject *, TRptReport *> { m, m->ppRep_RequisicaoEmpresa };
            },
            { u"Por Empresa"_s, u"MERCADO"_s, u"solução em maiúsculas"_s } },
        { "tests",
            [] {
                auto *m = Testes().release();
                return std::pair<QObject *, TRptReport *> { m, m->ppRep_TesteSintetico };
            },
            { u"RELATÓRIO DE TESTE"_s, u"Erro na Função Desenvolvida - Func Erro"_s,
                u"Erro nos Dados da Requisição - Dados Erro"_s, u"Sem Erro"_s, u"Teste Iniciado"_s } },
        { "task analytic",
            [] {
                auto *m = Tarefas().release();
                return std::pair<QObject *, TRptReport *> { m, m->ppRep_TarefaSolicitacaoAnalitico };
            },
            { u"RELATÓRIO DE TAREFAS - SOLICITAÇÕES"_s, u"Em Teste"_s, u"Erro Crítico"_s,
                u"Terceiro item"_s } },
        { "task history",
            [] {
                auto *m = Tarefas().release();
                return std::pair<QObject *, TRptReport *> { m, m->ppRep_TarefaHistorico };
            },
            { u"Histórico de Solicitações"_s, u"ANA"_s, u"Aprovado"_s } },
        { "tasks by type",
            [] {
                auto *m = Tarefas([](auto &t) { t.FTipo = 0; }).release();
                return std::pair<QObject *, TRptReport *> { m, m->ppRep_SolicitacaoTipo };
            },
            { u"Tipo: Erro"_s, u"Erro no boleto"_s } },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        const auto [modulo, relatorio] = caso.Modulo();
        const QString texto = TextoPdf(modulo, *relatorio, QString::fromUtf8(caso.Nome));
        for (const QString &esperado : caso.Textos)
            EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();
    }
}

} // namespace

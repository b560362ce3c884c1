// The request list on a real embedded database: every filter for one opening, the analysis
// status that keeps requests without analysis, the period that needs both dates, the test
// screen's joins (one row per assignment, the user's own run) against the general ones, the
// orderings of each mode, the urgency and the tester list read with the rows.

#include "AcompanhamentoTeste.h"

#include "development/requests/TCns_Requisicao.h"

#include <functional>

namespace {

class ListaRequisicoes : public TAcompanhamentoTeste {
protected:
    static constexpr int kR1 = 1, kR2 = 2, kR3 = 3, kR4 = 4;

    // Four requests that tell every filter apart; the logged-in user (3) develops R4 and is
    // its tester.
    void SemearLista()
    {
        Tarefa({ .ID = 1001, .Status = 5, .Tipo = 0, .Projeto = 1, .Assunto = "NOTA FISCAL" });
        Tarefa({ .ID = 1002,
            .Status = 7,
            .Tipo = 2,
            .Equipe = 2,
            .Projeto = 2,
            .Assunto = "PINGO D'AGUA",
            .Reuniao = 1 });
        Tarefa({ .ID = 1004, .Status = 6, .Tipo = 3 });
        Requisicao({ .ID = kR1, .Status = 0, .Problema = "SOLUCAO DA NOTA" });
        Requisicao({ .ID = kR2,
            .Status = 2,
            .Versao = 30,
            .Programador = 21,
            .Cliente = 504,
            .Sistema = 2401,
            .Tipo = 1,
            .Inicio = "'2026-03-15 09:00:00'",
            .Fim = "'2026-03-18 17:00:00'",
            .Problema = "ERRO D'AGUA" });
        Requisicao(
            { .ID = kR3, .Status = 4, .Inicio = "'2026-03-15 14:00:00'", .Fim = "'2026-03-20 10:00:00'" });
        Requisicao({ .ID = kR4, .Status = 1, .Programador = 3, .Inicio = "'2026-03-11 09:00:00'" });
        Repasse(1, 1001, kPedro, kR1);
        Repasse(2, 1002, kPaulo, kR2);
        Repasse(4, 1004, 3, kR4);
        Execucao(1, kR1, kPaulo);
        Execucao(2, kR2, kOtavio, 2);
        Analise(1, kR1, kLuiza, 0);
        Analise(2, kR2, 0, 1);
        Analise(4, kR4, 3, 1);
    }

    QList<int> Listar(
        const std::function<void(TCns_Requisicao &)> &pFiltro, TModoRequisicao pModo = TModoRequisicao::Geral)
    {
        auto lista = Consulta<TCns_Requisicao>();
        lista->Modo = pModo;
        pFiltro(*lista);
        return Abrir(*lista);
    }
};

TEST_F(ListaRequisicoes, EachFilterKeepsItsRequestsForOneOpening)
{
    SemearLista();
    using F = TCns_Requisicao;
    const QList<std::tuple<const char *, std::function<void(F &)>, QList<int>>> casos {
        { "no filter", [](F &) {}, { kR1, kR2, kR3, kR4 } },
        { "system", [](F &c) { c.Sistema = 2401; }, { kR2 } },
        { "id", [](F &c) { c.ID = kR3; }, { kR3 } },
        { "version", [](F &c) { c.Versao = 30; }, { kR2 } },
        { "status",
            [](F &c) {
                c.StatusFiltrar = true;
                c.Status = 4;
            },
            { kR3 } },
        { "status without StatusFiltrar", [](F &c) { c.Status = 4; }, { kR1, kR2, kR3, kR4 } },
        { "waiting for or in test", [](F &c) { c.FiltraStatus = true; }, { kR2, kR4 } },
        { "waiting for or in test, or finished",
            [](F &c) {
                c.FiltraStatus = true;
                c.IncluiFinalizadas = true;
            },
            { kR2, kR3, kR4 } },
        { "finished ones alone add nothing", [](F &c) { c.IncluiFinalizadas = true; }, { kR1, kR2, kR3, kR4 } },
        { "the logged-in developer", [](F &c) { c.FiltraUsuarioLogado = true; }, { kR4 } },
        { "developer", [](F &c) { c.Programador = kPaulo; }, { kR2 } },
        { "approved for the logged-in tester", [](F &c) { c.FiltraAnalise = true; }, { kR4 } },
        { "free analysis rows",
            [](F &c) {
                c.FiltraAnalise = true;
                c.TesteLivre = true;
            },
            { kR2 } },
        { "tester of the newest run", [](F &c) { c.Tester = kOtavio; }, { kR2 } },
        { "tester of the analysis row", [](F &c) { c.TesterAnalise = kLuiza; }, { kR1 } },
        { "customer", [](F &c) { c.Empresa = 504; }, { kR2 } },
        { "solution words, a quote matched literally", [](F &c) { c.Analise = u"d'agua"_s; }, { kR2 } },
        { "start day", [](F &c) { c.DataIni = Rtl::EncodeDate(2026, 3, 15); }, { kR2, kR3 } },
        { "end day", [](F &c) { c.DataFim = Rtl::EncodeDate(2026, 3, 20); }, { kR3 } },
        { "period of the start",
            [](F &c) {
                c.Periodo = true;
                c.DataIni = Rtl::EncodeDate(2026, 3, 13);
                c.DataFim = Rtl::EncodeDate(2026, 3, 15);
            },
            { kR2, kR3 } },
        { "period with one date adds nothing",
            [](F &c) {
                c.Periodo = true;
                c.DataIni = Rtl::EncodeDate(2026, 3, 15);
            },
            { kR1, kR2, kR3, kR4 } },
        { "task", [](F &c) { c.TarefaId = 1001; }, { kR1 } },
        { "project", [](F &c) { c.Projeto = 2; }, { kR2 } },
        { "request kind", [](F &c) { c.Tipo = 1; }, { kR2 } },
        { "analysis awaiting, or none", [](F &c) { c.StatusAnalise = 0; }, { kR1, kR3 } },
        { "analysis approved", [](F &c) { c.StatusAnalise = 1; }, { kR2, kR4 } },
        { "analysis without tests filters nothing", [](F &c) { c.StatusAnalise = 2; },
            { kR1, kR2, kR3, kR4 } },
        { "import tasks", [](F &c) { c.TipoCns = TTipoCns::TTpCns_Imp; }, { kR2 } },
        { "all but import tasks", [](F &c) { c.TipoCns = TTipoCns::TTpCns_DifImp; }, { kR1, kR4 } },
        { "one team", [](F &c) { c.Equipe = { 2 }; }, { kR2 } },
        { "two teams",
            [](F &c) {
                c.Equipe = { 1, 2 };
            },
            { kR1, kR2, kR4 } },
        { "several versions",
            [](F &c) {
                c.MultVersao = { 30, 99 };
            },
            { kR2 } },
        { "task kind", [](F &c) { c.TipoTarefa = 3; }, { kR4 } },
        { "company group", [](F &c) { c.Grupo = 7; }, { kR2 } },
        { "version meeting", [](F &c) { c.ReuniaoVersao = 1; }, { kR2 } },
        { "subject words", [](F &c) { c.Assunto = u"pingo"_s; }, { kR2 } },
    };
    for (const auto &[nome, filtro, esperado] : casos)
        EXPECT_EQ(Ordenado(Listar(filtro)), esperado) << nome;
}

TEST_F(ListaRequisicoes, AnOpeningClearsEveryFilterButTheMode)
{
    SemearLista();
    auto lista = Consulta<TCns_Requisicao>();
    lista->Modo = TModoRequisicao::ImportacaoTeste;
    lista->Versao = 30;
    lista->Equipe = { 2 };
    lista->MultVersao = { 30 };
    lista->Analise = u"ERRO"_s;
    lista->TipoCns = TTipoCns::TTpCns_Imp;
    lista->StatusAnalise = 1;
    ASSERT_EQ(Abrir(*lista), QList<int> { kR2 });
    EXPECT_EQ(lista->Versao, 0);
    EXPECT_TRUE(lista->Equipe.isEmpty());
    EXPECT_TRUE(lista->MultVersao.isEmpty());
    EXPECT_TRUE(lista->Analise.isEmpty());
    EXPECT_EQ(lista->TipoCns, TTipoCns::TTpCns_All);
    EXPECT_EQ(lista->StatusAnalise, TCns_Requisicao::kSemFiltro);
    EXPECT_EQ(lista->Modo, TModoRequisicao::ImportacaoTeste);
    EXPECT_EQ(Ordenado(Abrir(*lista)), (QList<int> { kR1, kR2, kR3, kR4 }));
}

TEST_F(ListaRequisicoes, TheTestScreenListsOneRowPerAssignmentWithItsOwnRun)
{
    // Request 5: two testers assigned, a refused assignment, runs by Pedro, the user, Pedro.
    // Request 6: two free rows alike, listed once everywhere.
    Tarefa({ .ID = 1005, .Status = 6 });
    Tarefa({ .ID = 1006, .Status = 6 });
    Requisicao({ .ID = 5, .Status = 1 });
    Requisicao({ .ID = 6, .Status = 1 });
    Repasse(5, 1005, kPedro, 5);
    Repasse(6, 1006, kPedro, 6);
    Analise(51, 5, kPaulo);
    Analise(52, 5, kLuiza);
    Analise(53, 5, kOtavio, 1, 6);
    Analise(61, 6, 0);
    Analise(62, 6, 0);
    Execucao(51, 5, kPedro);
    Execucao(52, 5, 3);
    Execucao(53, 5, kPedro);

    struct TCaso {
        TModoRequisicao Modo;
        QList<int> Linhas;
        QStringList Testers;
        int Execucao;
    };
    for (const TCaso &caso : {
             TCaso { TModoRequisicao::Geral, { 5, 6 }, { u"PAULO, LUIZA"_s, u""_s }, kPedro },
             TCaso { TModoRequisicao::MeusTestes, { 5, 5, 6 },
                 { u"PAULO, LUIZA"_s, u"PAULO, LUIZA"_s, u""_s }, 3 },
             TCaso { TModoRequisicao::ImportacaoTeste, { 5, 6 }, { u"PAULO, LUIZA"_s, u""_s }, kPedro },
         }) {
        auto lista = Consulta<TCns_Requisicao>();
        lista->Modo = caso.Modo;
        EXPECT_EQ(Ordenado(Abrir(*lista)), caso.Linhas) << int(caso.Modo);
        QMap<int, QStringList> porRequisicao;
        TDataSet &linhas = *lista->DtSet();
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            porRequisicao[linhas.FieldByName(u"ID"_s).AsInteger()]
                << linhas.FieldByName(u"LKP_ANALISE_TESTER"_s).DisplayText();
        EXPECT_EQ(porRequisicao.value(5) + porRequisicao.value(6), caso.Testers) << int(caso.Modo);
        EXPECT_EQ(Na(*lista, 5, "LKP_TESTE_ID").AsInteger(), caso.Execucao) << int(caso.Modo);
    }
}

TEST_F(ListaRequisicoes, EachModeHasItsOrder)
{
    // Errors in test first, then in development, then the rest, newest start first; the test
    // screens put the hardest tasks first.
    Tarefa({ .ID = 1011, .Dificuldade = 1 });
    Tarefa({ .ID = 1012, .Dificuldade = 5 });
    Tarefa({ .ID = 1013, .Dificuldade = 1 });
    Tarefa({ .ID = 1014, .Dificuldade = 1 });
    Requisicao({ .ID = 11, .Status = 1, .Inicio = "'2026-03-01 08:00:00'" });
    Requisicao({ .ID = 12, .Status = 1, .Inicio = "'2026-03-02 08:00:00'" });
    Requisicao({ .ID = 13, .Status = 0, .Inicio = "'2026-03-03 08:00:00'" });
    Requisicao({ .ID = 14, .Status = 2, .Inicio = "'2026-03-04 08:00:00'" });
    for (int i = 11; i <= 14; ++i)
        Repasse(i, 1000 + i, kPedro, i);
    EXPECT_EQ(Listar([](TCns_Requisicao &) {}), (QList<int> { 14, 13, 12, 11 }));
    for (TModoRequisicao modo : { TModoRequisicao::MeusTestes, TModoRequisicao::ImportacaoTeste })
        EXPECT_EQ(Listar([](TCns_Requisicao &) {}, modo), (QList<int> { 12, 14, 13, 11 })) << int(modo);
}

TEST_F(ListaRequisicoes, UrgencyScoresErrorsNotYetWaitingForAVersionAndRequestsWithoutTaskScoreNothing)
{
    struct TCaso {
        int Tarefa;
        int Tipo;
        int Status;
        int Incidencia;
        int Risco;
    };
    // Priority 1, impact 3, registered four months ago; an empty incidence counts as 0.
    const QList<TCaso> casos { { 1021, 0, 5, 2, 10 }, { 1022, 3, 7, 2, 10 }, { 1023, 0, 8, 2, 0 },
        { 1024, 1, 5, 2, 0 }, { 1025, 0, 5, -1, 8 } };
    for (const TCaso &caso : casos) {
        Tarefa({ .ID = caso.Tarefa,
            .Status = caso.Status,
            .Tipo = caso.Tipo,
            .Data = "dateadd(-4 month to current_timestamp)",
            .Impacto = 3,
            .Incidencia = caso.Incidencia,
            .Prioridade = 1 });
        Requisicao({ .ID = caso.Tarefa - 1000 });
        Repasse(caso.Tarefa, caso.Tarefa, kPedro, caso.Tarefa - 1000);
    }
    Requisicao({ .ID = 99 });
    auto lista = Consulta<TCns_Requisicao>();
    lista->Abrir();
    for (const TCaso &caso : casos)
        EXPECT_EQ(Na(*lista, caso.Tarefa - 1000, "RISCO").AsInteger(), caso.Risco) << caso.Tarefa;
    EXPECT_EQ(Na(*lista, 99, "RISCO").AsInteger(), 0);
    EXPECT_TRUE(Na(*lista, 99, "ID_TAREFA").IsNull());
    EXPECT_TRUE(Na(*lista, 99, "LKP_EQUIPE").IsNull());
}

TEST_F(ListaRequisicoes, CodedColumnsShowTheirTextsAndTheSolutionItsFirstWords)
{
    SemearLista();
    auto lista = Consulta<TCns_Requisicao>();
    lista->Abrir();
    EXPECT_EQ(Na(*lista, kR2, "STATUS").DisplayText(), u"Erro no Teste"_s);
    EXPECT_EQ(Na(*lista, kR2, "TIPO").DisplayText(), u"Específico"_s);
    EXPECT_EQ(Na(*lista, kR2, "STATUS_ANALISE").DisplayText(), u"Análise Aprovada"_s);
    EXPECT_EQ(Na(*lista, kR2, "LKP_STATUS_ANALISE_TESTE").DisplayText(), u"Aguardando Teste"_s);
    EXPECT_EQ(Na(*lista, kR2, "PROBLEMA").AsString(), u"ERRO D'AGUA..."_s);
    EXPECT_EQ(Na(*lista, kR2, "OBSERVACAO").AsString(), u"ERRO D'AGUA"_s);
    EXPECT_EQ(Na(*lista, kR2, "LKP_PROJETO").AsString(), u"PIX"_s);
    EXPECT_EQ(Na(*lista, kR2, "LKP_EQUIPE").AsString(), u"ANTIGA"_s);
    EXPECT_EQ(Na(*lista, kR2, "LKP_TESTE").AsString(), u"OTAVIO"_s);
    EXPECT_EQ(Na(*lista, kR3, "STATUS_ANALISE").DisplayText(), QString());
    EXPECT_EQ(Na(*lista, kR3, "LKP_ANALISE_TESTER").DisplayText(), QString());
    EXPECT_EQ(Na(*lista, kR1, "LKP_ANALISE_TESTER").DisplayText(), u"LUIZA"_s);
    EXPECT_EQ(lista->DtSet()->FieldCount(), 33);
}

} // namespace

// The follow-up's general task search on a real embedded database: every filter for one
// opening, the whole end day of the period and nothing of the next, a period of one date or
// backwards ignored, an item's text found in any case, both orderings, a task handed over
// twice listed twice, the version's stage and the developer it was handed to.

#include "AcompanhamentoTeste.h"

#include "development/requests/TCns_TarefaGeral.h"

#include <functional>

namespace {

class BuscaTarefas : public TAcompanhamentoTeste {
protected:
    void SemearBusca()
    {
        Tarefa({ .ID = 1001,
            .Status = 0,
            .Tipo = 0,
            .Projeto = 1,
            .Assunto = "NOTA FISCAL",
            .Data = "'2026-01-10 10:00:00'",
            .Impacto = 2,
            .Incidencia = 2 });
        Tarefa({ .ID = 1002,
            .Status = 4,
            .Tipo = 1,
            .Cliente = 504,
            .Usuario = 20,
            .Sistema = 2401,
            .Versao = 30,
            .Equipe = 2,
            .Projeto = 2,
            .Assunto = "PINGO D'AGUA",
            .Data = "'2026-01-31 23:59:59'",
            .Reuniao = 1 });
        Tarefa({ .ID = 1003,
            .Status = 3,
            .Tipo = 3,
            .Versao = 0,
            .Equipe = 0,
            .Data = "'2026-02-01 00:00:00'",
            .Impacto = 1,
            .Incidencia = 1 });
        Tarefa({ .ID = 1004, .Status = 5, .Tipo = 2, .Sistema = 0, .Data = "'2026-02-15 08:00:00'" });
        Requisicao({ .ID = 2, .Versao = 20 });
        Requisicao({ .ID = 4, .Versao = 30 });
        Repasse(21, 1002, kPedro, 2);
        Repasse(22, 1002, kPaulo);
        Repasse(4, 1004, kPedro, 4);
        Execucao(1, 4, kOtavio);
        Item(1, 1001, 0, "null", "a nota não sai", "");
        Item(3, 1003, 1, "current_timestamp", "ITEM", "erro de calculo");
        Historico(20, 0, "'2026-01-01 08:00:00'");
    }

    QList<int> Buscar(const std::function<void(TCns_TarefaGeral &)> &pFiltro)
    {
        auto busca = Consulta<TCns_TarefaGeral>();
        pFiltro(*busca);
        return Abrir(*busca);
    }
};

TEST_F(BuscaTarefas, EachFilterKeepsItsTasksOncePerHandOverRow)
{
    SemearBusca();
    using F = TCns_TarefaGeral;
    const TDate jan10 = Rtl::EncodeDate(2026, 1, 10), jan31 = Rtl::EncodeDate(2026, 1, 31),
                fev01 = Rtl::EncodeDate(2026, 2, 1);
    const QList<std::tuple<const char *, std::function<void(F &)>, QList<int>>> casos {
        { "no filter", [](F &) {}, { 1001, 1002, 1002, 1003, 1004 } },
        { "code", [](F &c) { c.FID = 1003; }, { 1003 } },
        { "customer", [](F &c) { c.FCliente = 504; }, { 1002, 1002 } },
        { "registrant", [](F &c) { c.FUsuario = kPedro; }, { 1002, 1002 } },
        { "developer of the hand-over", [](F &c) { c.FUsuarioP = kPaulo; }, { 1002 } },
        { "tester of the request", [](F &c) { c.FUsuarioT = kOtavio; }, { 1004 } },
        { "the request's version, else the task's", [](F &c) { c.FVersao = 30; }, { 1002, 1004 } },
        { "version of the request", [](F &c) { c.FVersao = 20; }, { 1001, 1002 } },
        { "project", [](F &c) { c.FProjeto = 2; }, { 1002, 1002 } },
        { "the task's own system", [](F &c) { c.FSistema = 10; }, { 1001, 1003 } },
        { "company group", [](F &c) { c.FGrupo = 7; }, { 1002, 1002 } },
        { "subject, a quote matched literally", [](F &c) { c.FAssunto = u"d'agua"_s; }, { 1002, 1002 } },
        { "an item's solicitation in lower case", [](F &c) { c.FDescricao = u"Nota"_s; }, { 1001 } },
        { "an item's analysis", [](F &c) { c.FDescricao = u"CALCULO"_s; }, { 1003 } },
        { "a quote in the description", [](F &c) { c.FDescricao = u"d'agua"_s; }, {} },
        { "status", [](F &c) { c.FStatus = 4; }, { 1002, 1002 } },
        { "version meeting", [](F &c) { c.FReuniaoVersao = 1; }, { 1002, 1002 } },
        { "kind", [](F &c) { c.FTipo = 3; }, { 1003 } },
        { "one team", [](F &c) { c.FEquipes = { 2 }; }, { 1002, 1002 } },
        { "two teams",
            [](F &c) {
                c.FEquipes = { 1, 2 };
            },
            { 1001, 1002, 1002, 1004 } },
        { "the end day whole",
            [=](F &c) {
                c.FDataIni = jan31;
                c.FDataFin = jan31;
            },
            { 1002, 1002 } },
        { "a period of days",
            [=](F &c) {
                c.FDataIni = jan10;
                c.FDataFin = jan31;
            },
            { 1001, 1002, 1002 } },
        { "midnight of the day after is not the end day",
            [=](F &c) {
                c.FDataIni = fev01;
                c.FDataFin = fev01;
            },
            { 1003 } },
        { "one date alone is ignored", [=](F &c) { c.FDataIni = jan31; }, { 1001, 1002, 1002, 1003, 1004 } },
        { "a period backwards is ignored",
            [=](F &c) {
                c.FDataIni = fev01;
                c.FDataFin = jan10;
            },
            { 1001, 1002, 1002, 1003, 1004 } },
    };
    for (const auto &[nome, filtro, esperado] : casos)
        EXPECT_EQ(Ordenado(Buscar(filtro)), esperado) << nome;
}

TEST_F(BuscaTarefas, NewestRegistrationFirstOrHighestUrgencyFirstAndAnOpeningClearsTheFilters)
{
    SemearBusca();
    auto busca = Consulta<TCns_TarefaGeral>();
    EXPECT_EQ(Abrir(*busca), (QList<int> { 1004, 1003, 1002, 1002, 1001 }));

    busca->FOrdenacao = TOrderTarefa::TOrderTrf_Risco;
    busca->FEquipes = { 1, 2 };
    busca->FAssunto = u"A"_s;
    const QList<int> urgentes = Abrir(*busca);
    EXPECT_EQ(busca->FOrdenacao, TOrderTarefa::TOrderTrf_Data);
    EXPECT_TRUE(busca->FEquipes.isEmpty());
    EXPECT_TRUE(busca->FAssunto.isEmpty());
    ASSERT_EQ(urgentes.size(), 4);
    EXPECT_EQ(urgentes.first(), 1001);
    // Errors waiting for analysis score their incidence, impact and months; the others 0.
    const int meses
        = Valor(u"select datediff(month, timestamp '2026-01-10 10:00:00', current_date) from RDB$DATABASE"_s)
              .AsInteger();
    EXPECT_EQ(Na(*busca, 1001, "RISCO").AsInteger(), 4 + meses);
    for (int zero : { 1002, 1004 })
        EXPECT_EQ(Na(*busca, zero, "RISCO").AsInteger(), 0) << zero;

    busca->FOrdenacao = TOrderTarefa::TOrderTrf_Risco;
    const QList<int> todas = Abrir(*busca);
    EXPECT_EQ(todas.mid(0, 2), (QList<int> { 1001, 1003 }));
}

TEST_F(BuscaTarefas, RowsShowTheStageOfTheVersionTheHandedOverDeveloperAndTheCodedTexts)
{
    SemearBusca();
    Tarefa({ .ID = 1005, .Status = 4 });
    Repasse(5, 1005, 0);
    Tarefa({ .ID = 1006, .Status = 1 });
    auto busca = Consulta<TCns_TarefaGeral>();
    busca->Abrir();
    EXPECT_EQ(Na(*busca, 1001, "StatusVersao").AsString(), u"Em Desenvolvimento"_s);
    EXPECT_TRUE(Na(*busca, 1003, "StatusVersao").IsNull()) << "no version";
    EXPECT_TRUE(Na(*busca, 1002, "StatusVersao").IsNull()) << "a version without history";
    EXPECT_EQ(Na(*busca, 1004, "Desenvolvedor_Repassado").AsString(), u"PEDRO"_s);
    EXPECT_EQ(Na(*busca, 1005, "Desenvolvedor_Repassado").AsString(), u"Tarefa Livre"_s);
    EXPECT_EQ(Na(*busca, 1006, "Desenvolvedor_Repassado").AsString(), u"Tarefa Livre"_s);
    EXPECT_TRUE(Na(*busca, 1001, "Desenvolvedor_Repassado").IsNull()) << "still waiting for analysis";
    EXPECT_EQ(Na(*busca, 1004, "STATUS").DisplayText(), u"Em Desenvolvimento"_s);
    EXPECT_EQ(Na(*busca, 1004, "TIPO").DisplayText(), u"Importação"_s);
    EXPECT_EQ(Na(*busca, 1004, "FK_SISTEMA_GERAL").AsInteger(), 10) << "the request's system";
    EXPECT_EQ(Na(*busca, 1004, "Sistema_Geral").AsString(), u"GESTAO"_s);
    EXPECT_TRUE(Na(*busca, 1004, "Sistema").IsNull());
    EXPECT_EQ(Na(*busca, 1002, "REUNIAO_VERSAO").DisplayText(), u"Sim"_s);
    EXPECT_EQ(Na(*busca, 1001, "REUNIAO_VERSAO").DisplayText(), u"Não"_s);
    EXPECT_EQ(Na(*busca, 1002, "LKP_EQUIPE").AsString(), u"ANTIGA"_s);
    EXPECT_EQ(busca->DtSet()->FieldByName(u"RISCO"_s).Index(), 25) << "the urgency order names column 26";

    // The version went to test and then became available: its stage now, not its first.
    Historico(20, 1, "'2026-02-01 08:00:00'");
    Historico(20, 2, "'2026-02-10 08:00:00'");
    busca->Abrir();
    EXPECT_EQ(Na(*busca, 1001, "StatusVersao").AsString(), u"Disponível"_s);
}

} // namespace

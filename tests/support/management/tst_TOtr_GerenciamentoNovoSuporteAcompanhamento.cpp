// The support figures of a period, each from its own small set of tickets on an embedded
// database.

#include "GerenciamentoSuporteTeste.h"

#include "support/management/TOtr_GerenciamentoNovoSuporteAcompanhamento.h"

using namespace Qt::StringLiterals;

namespace {

class Acompanhamento : public TGerenciamentoSuporteTeste {
protected:
    // The figures of department pDepartamento over 2 to 4 March 2026.
    const TInfoAcompanhamento &Calcular(int pDepartamento = 10)
    {
        FAcompanhamento = std::make_unique<TOtr_GerenciamentoNovoSuporteAcompanhamento>(nullptr);
        FAcompanhamento->ExecuteInformacoes(pDepartamento, Rtl::EncodeDateTime(2026, 3, 2, 15, 0, 0, 0),
            Rtl::EncodeDateTime(2026, 3, 4, 9, 30, 0, 0));
        return *FAcompanhamento->Informacoes();
    }

    std::unique_ptr<TOtr_GerenciamentoNovoSuporteAcompanhamento> FAcompanhamento;
};

TEST_F(Acompanhamento, AnEmptyPeriodGivesZerosAndFiveChannelEntries)
{
    Finalizado(3, 1, u"2026-03-01 23:59:59.999"_s);
    Finalizado(3, 1, u"2026-03-05 00:00:00.000"_s);
    const TInfoAcompanhamento &info = Calcular();
    for (int valor : { info.AtendimentoFinalizadoSucesso, info.AtendimentoFinalizadoSemSolucao,
             info.AtendimentoAguardando, info.MediaSuporteHora, info.MediaAtendimentos,
             info.TotalSuporteTotal, info.TotalSuporteSucesso, info.TotalSuporteSemSolucao })
        EXPECT_EQ(valor, 0);
    EXPECT_EQ(info.TempoMedioEspera, 0);
    EXPECT_TRUE(info.TotalSuporte.isEmpty());
    EXPECT_TRUE(info.PercentuaLSuporte.isEmpty());
    EXPECT_TRUE(info.MediaAtendimento.isEmpty());
    EXPECT_EQ(info.Contato, (QMap<int, int> { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 }, { 4, 0 } }));
}

TEST_F(Acompanhamento, ThePeriodRunsFromMidnightOfTheFirstDayToMidnightAfterTheLast)
{
    const struct {
        const char16_t *Fim;
        bool Dentro;
    } casos[] = { { u"2026-03-01 23:59:59.999", false }, { u"2026-03-02 00:00:00.000", true },
        { u"2026-03-04 23:59:59.059", true }, { u"2026-03-04 23:59:59.500", true },
        { u"2026-03-04 23:59:59.999", true }, { u"2026-03-05 00:00:00.000", false } };
    for (const auto &caso : casos) {
        SCOPED_TRACE(QString::fromUtf16(caso.Fim).toStdString());
        Executar(u"delete from NEW_SUPORTE"_s);
        Finalizado(3, 1, QString::fromUtf16(caso.Fim));
        EXPECT_EQ(Calcular().AtendimentoFinalizadoSucesso, caso.Dentro ? 1 : 0);
    }
}

TEST_F(Acompanhamento, CountsByStateOfOrdinaryTicketsOnly)
{
    Finalizado(3, 1, u"2026-03-02 10:00:00"_s);
    Finalizado(3, 2, u"2026-03-03 10:00:00"_s);
    Finalizado(4, 1, u"2026-03-03 11:00:00"_s);
    Finalizado(1, 1, u"2026-03-03 11:00:00"_s);
    Finalizado(2, 1, u"2026-03-03 11:00:00"_s);
    Finalizado(0, 1, u"2026-03-03 11:00:00"_s);
    Finalizado(3, 1, u"2026-03-03 11:00:00"_s, u"TIPO_SUPORTE = 2"_s);
    Finalizado(3, 1, u"2026-03-03 11:00:00"_s, QString(), u"20"_s);
    const TInfoAcompanhamento &info = Calcular();
    EXPECT_EQ(info.AtendimentoFinalizadoSucesso, 2);
    EXPECT_EQ(info.AtendimentoFinalizadoSemSolucao, 1);
    EXPECT_EQ(info.AtendimentoAguardando, 2);
}

TEST_F(Acompanhamento, EveryDepartmentIncludesTicketsWithoutDepartment)
{
    Finalizado(3, 1, u"2026-03-02 10:00:00"_s);
    Finalizado(3, 1, u"2026-03-02 10:00:00"_s, QString(), u"20"_s);
    Finalizado(4, 1, u"2026-03-02 10:00:00"_s, QString(), u"null"_s);
    EXPECT_EQ(Calcular(10).AtendimentoFinalizadoSucesso, 1);
    EXPECT_EQ(Calcular(10).AtendimentoFinalizadoSemSolucao, 0);
    const TInfoAcompanhamento &todos
        = Calcular(TOtr_GerenciamentoNovoSuporteAcompanhamento::kTodosDepartamentos);
    EXPECT_EQ(todos.AtendimentoFinalizadoSucesso, 2);
    EXPECT_EQ(todos.AtendimentoFinalizadoSemSolucao, 1);
}

TEST_F(Acompanhamento, GradeZeroCountsButStaysOutOfTheGradeTotals)
{
    Finalizado(3, 0, u"2026-03-02 10:00:00"_s);
    Finalizado(4, 0, u"2026-03-02 10:20:00"_s);
    Finalizado(3, 1, u"2026-03-02 11:00:00"_s);
    Finalizado(4, 2, u"2026-03-02 11:00:00"_s);
    Finalizado(4, 2, u"2026-03-02 11:30:00"_s);
    const TInfoAcompanhamento &info = Calcular();
    EXPECT_EQ(info.AtendimentoFinalizadoSucesso, 2);
    EXPECT_EQ(info.AtendimentoFinalizadoSemSolucao, 3);
    EXPECT_FALSE(info.TotalSuporte.contains(0));
    EXPECT_EQ(info.TotalSuporte.value(1).TotalSucesso, 1);
    EXPECT_EQ(info.TotalSuporte.value(2).TotalSemSolucao, 2);
    EXPECT_EQ(info.TotalSuporteTotal, 3);
    EXPECT_EQ(info.TotalSuporteSucesso, 1);
    EXPECT_EQ(info.TotalSuporteSemSolucao, 2);
    EXPECT_EQ(info.MediaAtendimento.value(0), 2) << "two tickets in the group of hour 10";
    EXPECT_EQ(info.MediaSuporteHora, 2) << "5 over the groups of hours 10 and 11, truncated";
}

TEST_F(Acompanhamento, FiveTicketsInTwoHourGroupsGiveAMeanOfTwoPerHour)
{
    for (const char16_t *fim : { u"2026-03-02 09:10:00", u"2026-03-02 09:40:00", u"2026-03-02 14:00:00",
             u"2026-03-02 14:30:00", u"2026-03-02 14:30:00" })
        Finalizado(3, 1, QString::fromUtf16(fim));
    Finalizado(1, 1, u"2026-03-02 16:00:00"_s);
    const TInfoAcompanhamento &info = Calcular();
    EXPECT_EQ(info.MediaSuporteHora, 2);
    EXPECT_EQ(info.MediaAtendimento, (QMap<int, double> { { 1, 2 } }));
}

TEST_F(Acompanhamento, HourGroupsCountAcrossTheDaysOfThePeriod)
{
    Finalizado(3, 1, u"2026-03-02 09:10:00"_s);
    Finalizado(3, 2, u"2026-03-03 09:40:00"_s);
    Finalizado(3, 2, u"2026-03-04 09:50:00"_s);
    const TInfoAcompanhamento &info = Calcular();
    EXPECT_EQ(info.MediaSuporteHora, 3);
    EXPECT_EQ(info.MediaAtendimento, (QMap<int, double> { { 1, 1 }, { 2, 2 } }));
}

TEST_F(Acompanhamento, SevenIntervalsOverThreeTicketsGiveTwoAttendancesEach)
{
    const int quantos[] = { 1, 2, 4 };
    for (int intervalos : quantos) {
        const int suporte = Finalizado(3, 1, u"2026-03-02 10:00:00"_s);
        for (int i = 0; i < intervalos; ++i)
            Intervalo(suporte, 1, u"2026-03-01 10:00:00"_s, u"2026-03-01 10:05:00"_s);
    }
    Finalizado(3, 1, u"2026-03-02 10:00:00"_s);
    EXPECT_EQ(Calcular().MediaAtendimentos, 2) << "a ticket without interval is not joined";
}

TEST_F(Acompanhamento, TheMeanIntervalWalksTheNewestThirtyEndingsOfThePeriod)
{
    const int suporte = Finalizado(3, 1, u"2026-03-03 10:00:00"_s);
    Intervalo(suporte, 1, u"2026-03-02 07:00:00"_s, u"2026-03-02 08:00:00"_s);
    for (int i = 1; i <= 30; ++i)
        Intervalo(
            suporte, 1, u"2026-03-03 09:00:00"_s, u"2026-03-03 09:%1:00"_s.arg(i, 2, 10, QLatin1Char('0')));
    Intervalo(suporte, 1, u"2026-03-05 09:00:00"_s, u"2026-03-05 09:30:00"_s);
    Intervalo(suporte, 1, u"2026-03-04 09:00:00"_s, u"2026-03-04 09:30:00"_s, 20);
    EXPECT_DOUBLE_EQ(Calcular().TempoMedioEspera, 29 * 60 / 30.0);
    EXPECT_DOUBLE_EQ(
        Calcular(TOtr_GerenciamentoNovoSuporteAcompanhamento::kTodosDepartamentos).TempoMedioEspera,
        (24 * 3600 + 30 * 60 - 120) / 30.0)
        << "every department: the newest is department 20's, the 30th the second of the hour";
}

TEST_F(Acompanhamento, OnTimeSharesCompareTheLengthInMinutesWithTheGradesLimit)
{
    // Department 6: grade 1 ten minutes, grade 2 twenty, grade 3 thirty, administrator five.
    const int suporte = Finalizado(3, 1, u"2026-03-03 10:00:00"_s);
    Intervalo(suporte, 1, u"2026-03-03 09:00:00"_s, u"2026-03-03 09:10:00"_s);
    Intervalo(suporte, 1, u"2026-03-03 09:00:00"_s, u"2026-03-03 09:10:01"_s);
    Intervalo(suporte, 1, u"2026-03-03 09:00:00"_s, u"2026-03-03 09:02:00"_s);
    Intervalo(suporte, 3, u"2026-03-03 09:00:00"_s, u"2026-03-03 09:29:00"_s);
    Intervalo(suporte, 0, u"2026-03-03 09:00:00"_s, u"2026-03-03 09:01:00"_s);
    const TInfoAcompanhamento &info = Calcular();
    EXPECT_EQ(info.PercentuaLSuporte.value(1).TotalPercentualNoTempo, 66);
    EXPECT_EQ(info.PercentuaLSuporte.value(1).TotalPercentualAcimaTempo, 33);
    EXPECT_EQ(info.PercentuaLSuporte.value(3).TotalPercentualNoTempo, 100);
    ASSERT_TRUE(info.PercentuaLSuporte.contains(0));
    EXPECT_EQ(info.PercentuaLSuporte.value(0).TotalPercentualNoTempo, 0);
    EXPECT_EQ(info.PercentuaLSuporte.value(0).TotalPercentualAcimaTempo, 0);
}

// The interval figures read the kind each interval keeps of its ticket, and the attendances per
// ticket the number of intervals each ticket keeps: both follow later changes.
TEST_F(Acompanhamento, TheIntervalsFollowTheirTicketsKindAndTheTicketCountsThem)
{
    const int suporte = Finalizado(3, 1, u"2026-03-03 10:00:00"_s);
    Intervalo(suporte, 1, u"2026-03-03 09:00:00"_s, u"2026-03-03 09:05:00"_s);
    Intervalo(suporte, 1, u"2026-03-03 09:10:00"_s, u"2026-03-03 09:30:00"_s);
    // The ticket's intervals that keep kind pTipo.
    const auto comTipo = [&](int pTipo) {
        return Valor(u"select count(*) from NEW_SUPORTE_ATENDIMENTO where FK_NEW_SUPORTE = %1 "
                     "and TIPO_SUPORTE = %2"_s.arg(suporte).arg(pTipo))
            .AsInteger();
    };
    const TInfoAcompanhamento &antes = Calcular();
    EXPECT_EQ(antes.MediaAtendimentos, 2);
    EXPECT_EQ(antes.PercentuaLSuporte.value(1).TotalPercentualNoTempo, 50);
    EXPECT_DOUBLE_EQ(antes.TempoMedioEspera, 25 * 60 / 2.0);

    Executar(u"update NEW_SUPORTE set TIPO_SUPORTE = 2 where ID = %1"_s.arg(suporte));
    EXPECT_EQ(comTipo(2), 2);
    const TInfoAcompanhamento &interno = Calcular();
    EXPECT_EQ(interno.AtendimentoFinalizadoSucesso, 0);
    EXPECT_EQ(interno.MediaAtendimentos, 0);
    EXPECT_TRUE(interno.PercentuaLSuporte.isEmpty());
    EXPECT_EQ(interno.TempoMedioEspera, 0);

    Executar(u"update NEW_SUPORTE set TIPO_SUPORTE = 0, FK_CADASTRO_DEPARTAMENTO = 20 where ID = %1"_s.arg(suporte));
    EXPECT_EQ(comTipo(0), 2);
    const TInfoAcompanhamento &transferido = Calcular();
    EXPECT_EQ(transferido.AtendimentoFinalizadoSucesso, 0) << "the ticket counts in its new department";
    EXPECT_EQ(transferido.PercentuaLSuporte.value(1).TotalPercentualNoTempo, 50)
        << "each interval stays in the department it was worked in";
    EXPECT_EQ(Calcular(20).MediaAtendimentos, 2);

    Intervalo(suporte, 1, u"2026-03-03 09:40:00"_s, u"2026-03-03 09:45:00"_s);
    Intervalo(suporte, 1, u"2026-03-03 09:50:00"_s, u"2026-03-03 09:55:00"_s);
    EXPECT_EQ(Calcular(20).MediaAtendimentos, 4);
    Executar(u"delete from NEW_SUPORTE_ATENDIMENTO where FK_NEW_SUPORTE = %1 and DATA_INICIAL > '2026-03-03 09:30'"_s
                 .arg(suporte));
    EXPECT_EQ(Calcular(20).MediaAtendimentos, 2);
    EXPECT_EQ(Coluna(suporte, u"CACHE_ATENDIMENTOS"_s), u"2"_s);
}

TEST_F(Acompanhamento, ATicketStoredAfterItsIntervalsGivesThemItsKindAndCountsThem)
{
    const int suporte = 9000;
    Intervalo(suporte, 1, u"2026-03-03 09:00:00"_s, u"2026-03-03 09:05:00"_s);
    Intervalo(suporte, 1, u"2026-03-03 09:10:00"_s, u"2026-03-03 09:30:00"_s);
    Intervalo(suporte, 1, u"2026-03-03 09:40:00"_s, u"2026-03-03 09:45:00"_s);
    Executar(u"insert into NEW_SUPORTE (ID, FK_EMPRESA, FK_CADASTRO_DEPARTAMENTO, STATUS, TIPO_SUPORTE, GRAU, "
             "DATA_INICIAL, DATA_FINAL) values (%1, 503, 10, 3, 0, 1, '2026-03-03 08:55:00', "
             "'2026-03-03 10:00:00')"_s.arg(suporte));
    EXPECT_EQ(Valor(u"select count(*) from NEW_SUPORTE_ATENDIMENTO where FK_NEW_SUPORTE = %1 "
                    "and TIPO_SUPORTE = 0"_s.arg(suporte))
                  .AsInteger(),
        3);
    const TInfoAcompanhamento &info = Calcular();
    EXPECT_EQ(info.MediaAtendimentos, 3);
    EXPECT_EQ(info.PercentuaLSuporte.value(1).TotalPercentualNoTempo, 66);
}

TEST_F(Acompanhamento, ChannelsCountEveryStateOfThePeriod)
{
    Finalizado(3, 1, u"2026-03-02 10:00:00"_s, u"CONTATADO_POR = 1"_s);
    Finalizado(1, 1, u"2026-03-02 10:00:00"_s, u"CONTATADO_POR = 1"_s);
    Finalizado(4, 1, u"2026-03-02 10:00:00"_s, u"CONTATADO_POR = 3"_s);
    Finalizado(4, 1, u"2026-03-02 10:00:00"_s, u"CONTATADO_POR = -1"_s);
    EXPECT_EQ(Calcular().Contato, (QMap<int, int> { { 0, 0 }, { 1, 2 }, { 2, 0 }, { 3, 1 }, { 4, 0 } }));
}

TEST_F(Acompanhamento, AFailedRunRaisesAndKeepsThePreviousFigures)
{
    Finalizado(3, 1, u"2026-03-02 10:00:00"_s);
    const TInfoAcompanhamento &antes = Calcular();
    EXPECT_EQ(antes.AtendimentoFinalizadoSucesso, 1);
    // The on-time step, after the counts, reads a limit the database no longer has.
    Executar(u"alter table SUPORTE_DEPARTAMENTO drop TEMPO_GRAU_6"_s);
    const int suporte = Finalizado(4, 1, u"2026-03-02 11:00:00"_s);
    Intervalo(suporte, 1, u"2026-03-02 09:00:00"_s, u"2026-03-02 10:00:00"_s);
    EXPECT_FALSE(Mensagem([&] {
        FAcompanhamento->ExecuteInformacoes(10, Rtl::EncodeDate(2026, 3, 2), Rtl::EncodeDate(2026, 3, 2));
    }).isEmpty());
    EXPECT_EQ(FAcompanhamento->Informacoes()->AtendimentoFinalizadoSucesso, 1);
    EXPECT_EQ(FAcompanhamento->Informacoes()->AtendimentoFinalizadoSemSolucao, 0) << "no new figure mixed in";
}

} // namespace

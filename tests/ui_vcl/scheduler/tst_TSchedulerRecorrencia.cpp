// The repeat rule of a recurring event: the text it is stored as, the texts of other forms it
// leaves alone, and the occurrences it gives over a period.

#include "ui_vcl/scheduler/TSchedulerRecorrencia.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

const QDateTime kTerca(QDate(2026, 3, 10), QTime(9, 0)); // a Tuesday

TSchedulerRecorrencia Regra(TSchedulerFrequencia pFrequencia, int pIntervalo = 1, QList<int> pDias = {},
    int pQuantidade = 0, QDate pAte = {})
{
    TSchedulerRecorrencia regra;
    regra.Frequencia = pFrequencia;
    regra.Intervalo = pIntervalo;
    regra.DiasSemana = std::move(pDias);
    regra.Quantidade = pQuantidade;
    regra.Ate = pAte;
    return regra;
}

// "index@dd/MM HH:mm" of each occurrence.
QStringList Ocorrencias(const TSchedulerRecorrencia &pRegra, const QDateTime &pInicio, const QDateTime &pDe,
    const QDateTime &pAte, qint64 pDuracao = 3600)
{
    QStringList textos;
    for (const auto &[indice, inicio] : pRegra.OcorrenciasEntre(pInicio, pDuracao, pDe, pAte))
        textos << QString::number(indice) + u'@' + inicio.toString(u"dd/MM HH:mm"_s);
    return textos;
}

TEST(TSchedulerRecorrencia, EachRuleGivesItsOccurrencesInThePeriod)
{
    const QDateTime marco(QDate(2026, 3, 1), QTime(0, 0));
    const QDateTime ano(QDate(2027, 3, 1), QTime(0, 0));
    const struct {
        const char *Caso;
        TSchedulerRecorrencia Regra;
        QDateTime Inicio, De, Ate;
        QStringList Esperadas;
    } casos[] = {
        { "weekly on Tuesday and Thursday, four in all",
            Regra(TSchedulerFrequencia::sfSemanal, 1, { 2, 4 }, 4), kTerca, marco, ano,
            { u"0@10/03 09:00"_s, u"1@12/03 09:00"_s, u"2@17/03 09:00"_s, u"3@19/03 09:00"_s } },
        { "weekly without days repeats on the start's day, every other week",
            Regra(TSchedulerFrequencia::sfSemanal, 2), kTerca, marco,
            QDateTime(QDate(2026, 4, 1), QTime(0, 0)), { u"0@10/03 09:00"_s, u"1@24/03 09:00"_s } },
        { "a Sunday and a Monday come in the week's order from Sunday",
            Regra(TSchedulerFrequencia::sfSemanal, 1, { 1, 7 }, 3), kTerca, marco, ano,
            { u"0@15/03 09:00"_s, u"1@16/03 09:00"_s, u"2@22/03 09:00"_s } },
        { "every second day up to a last day",
            Regra(TSchedulerFrequencia::sfDiaria, 2, {}, 0, QDate(2026, 3, 16)), kTerca, marco, ano,
            { u"0@10/03 09:00"_s, u"1@12/03 09:00"_s, u"2@14/03 09:00"_s, u"3@16/03 09:00"_s } },
        { "monthly on the 31st skips the months without one", Regra(TSchedulerFrequencia::sfMensal, 1, {}, 3),
            QDateTime(QDate(2026, 1, 31), QTime(8, 0)), QDateTime(QDate(2026, 1, 1), QTime(0, 0)), ano,
            { u"0@31/01 08:00"_s, u"1@31/03 08:00"_s, u"2@31/05 08:00"_s } },
        { "yearly on the 29th of February only in leap years", Regra(TSchedulerFrequencia::sfAnual, 1, {}, 2),
            QDateTime(QDate(2024, 2, 29), QTime(8, 0)), QDateTime(QDate(2024, 1, 1), QTime(0, 0)),
            QDateTime(QDate(2033, 1, 1), QTime(0, 0)), { u"0@29/02 08:00"_s, u"1@29/02 08:00"_s } },
        { "a period in the middle keeps the series' own indexes",
            Regra(TSchedulerFrequencia::sfSemanal, 1, { 2 }), kTerca,
            QDateTime(QDate(2026, 3, 24), QTime(0, 0)), QDateTime(QDate(2026, 4, 1), QTime(0, 0)),
            { u"2@24/03 09:00"_s, u"3@31/03 09:00"_s } },
        { "an occurrence still going on at the period's start is in it",
            Regra(TSchedulerFrequencia::sfDiaria), kTerca, QDateTime(QDate(2026, 3, 11), QTime(9, 30)),
            QDateTime(QDate(2026, 3, 12), QTime(9, 0)), { u"1@11/03 09:00"_s } },
        { "no rule, no occurrence", Regra(TSchedulerFrequencia::sfNenhuma), kTerca, marco, ano, {} },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(Ocorrencias(caso.Regra, caso.Inicio, caso.De, caso.Ate), caso.Esperadas) << caso.Caso;
}

TEST(TSchedulerRecorrencia, TheRuleIsStoredAsACalendarRepeatRuleAndReadBack)
{
    const struct {
        TSchedulerRecorrencia Regra;
        const char *Texto;
    } casos[] = {
        { Regra(TSchedulerFrequencia::sfSemanal, 1, { 2 }, 4), "FREQ=WEEKLY;INTERVAL=1;BYDAY=TU;COUNT=4" },
        { Regra(TSchedulerFrequencia::sfSemanal, 2, { 5, 7, 1 }), "FREQ=WEEKLY;INTERVAL=2;BYDAY=SU,MO,FR" },
        { Regra(TSchedulerFrequencia::sfDiaria, 3, {}, 0, QDate(2026, 4, 30)),
            "FREQ=DAILY;INTERVAL=3;UNTIL=20260430" },
        { Regra(TSchedulerFrequencia::sfMensal), "FREQ=MONTHLY;INTERVAL=1" },
        { Regra(TSchedulerFrequencia::sfAnual, 1, {}, 5), "FREQ=YEARLY;INTERVAL=1;COUNT=5" },
    };
    for (const auto &caso : casos) {
        EXPECT_EQ(caso.Regra.Texto(), QByteArray(caso.Texto));
        const std::optional<TSchedulerRecorrencia> lida = TSchedulerRecorrencia::Ler(caso.Texto);
        ASSERT_TRUE(lida) << caso.Texto;
        EXPECT_EQ(lida->Texto(), QByteArray(caso.Texto));
    }
    // Another calendar's spelling of the same rule.
    const auto lida = TSchedulerRecorrencia::Ler("RRULE:freq=weekly;byday=tu;count=4;wkst=SU");
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->Texto(), QByteArray("FREQ=WEEKLY;INTERVAL=1;BYDAY=TU;COUNT=4"));
    EXPECT_TRUE(TSchedulerRecorrencia().Texto().isEmpty());
}

TEST(TSchedulerRecorrencia, WhatTheSchedulerCannotKeepIsNotReadAsARule)
{
    for (const char *texto :
        { "", "serie-1", "FREQ=HOURLY", "FREQ=MONTHLY;BYSETPOS=-1;BYDAY=FR", "FREQ=WEEKLY;BYDAY=XX",
            "FREQ=DAILY;INTERVAL=0", "FREQ=DAILY;COUNT=x", "INTERVAL=2", "FREQ=DAILY;UNTIL=2026" })
        EXPECT_FALSE(TSchedulerRecorrencia::Ler(texto)) << texto;
}

} // namespace

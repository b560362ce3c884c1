#pragma once
// The repeat rule of a recurring event and the occurrences it gives. The rule travels in the
// event's recurrence column as the text of a calendar repeat rule ("FREQ=WEEKLY;INTERVAL=1;
// BYDAY=MO,WE;COUNT=4", the form calendars exchange), so another program can read it too. The
// series' own row keeps the first occurrence's start and finish; every other occurrence is the
// same span moved to the rule's days, computed whenever it is needed and never stored.
//
// No ui here: the reminder worker expands series with it as the scheduler's views do.

#include <QByteArray>
#include <QDateTime>
#include <QList>

#include <optional>

enum class TSchedulerFrequencia : quint8 { sfNenhuma, sfDiaria, sfSemanal, sfMensal, sfAnual };

struct TSchedulerRecorrencia {
    TSchedulerFrequencia Frequencia = TSchedulerFrequencia::sfNenhuma;
    int Intervalo = 1; // every n days, weeks, months or years
    QList<int> DiasSemana; // weekly only: Qt's day numbers (1 Monday .. 7 Sunday); none: the start's day
    int Quantidade = 0; // occurrences in all, the first one included; 0: no count
    QDate Ate; // the last day an occurrence may start on; invalid: no end date

    bool Ativa() const { return Frequencia != TSchedulerFrequencia::sfNenhuma; }

    QByteArray Texto() const;
    // The rule of a stored column; nullopt when it holds nothing this scheduler reads (another
    // program's format, or no rule), which then stays in the column untouched.
    static std::optional<TSchedulerRecorrencia> Ler(const QByteArray &pTexto);

    // Starts of the occurrences of a series that begins at pInicio and lasts pDuracaoSeg each,
    // that cover part of [pDe, pAte), in order, with the index of each in the series.
    struct TOcorrencia {
        int Indice;
        QDateTime Inicio;
    };
    QList<TOcorrencia> OcorrenciasEntre(
        const QDateTime &pInicio, qint64 pDuracaoSeg, const QDateTime &pDe, const QDateTime &pAte) const;

    bool operator==(const TSchedulerRecorrencia &) const = default;
};

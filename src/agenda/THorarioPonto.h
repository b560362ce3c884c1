#pragma once
// A time of a work schedule or of its day tally, as the schedule tables store it: a
// TDateTime whose fraction is the time of day and whose whole part 1 marks a time on the
// next day. The value 0 (00:00) stands for a time that is not used. Compared by the minute
// and millisecond, never as floating-point fractions, so that two loaded 12:00 are equal.

#include "core/Rtl_DateTime.h"

#include <QString>

#include <compare>

class TField;

class THorarioPonto {
public:
    constexpr THorarioPonto() = default;
    explicit THorarioPonto(TDateTime pValor);
    // A null field is a time not used.
    static THorarioPonto DoCampo(const TField &pCampo);
    // "hh:mm" (or any time text of the run-time library) as a time on the line's own day;
    // EConvertError for a text that is no time.
    static THorarioPonto DoTexto(const QString &pTexto);
    static THorarioPonto DeMinutos(int pMinutos);

    TDateTime Valor() const { return TDateTime(FMilissegundos) / kMilissegundosDia; }
    qint64 Milissegundos() const { return FMilissegundos; }
    bool Usado() const { return FMilissegundos != 0; }
    bool DiaSeguinte() const { return FMilissegundos >= kMilissegundosDia; }
    // The same time of day, on the line's own day.
    THorarioPonto HoraDoDia() const;
    // The same time of day, on the next day.
    THorarioPonto NoDiaSeguinte() const;
    // One day later than this value, whatever its day.
    THorarioPonto MaisUmDia() const;
    // "hh:mm" of the time of day: a next-day time shows only its time.
    QString Texto() const;

    auto operator<=>(const THorarioPonto &) const = default;

    static constexpr qint64 kMilissegundosDia = 86'400'000;

private:
    qint64 FMilissegundos = 0;
};

// The time from pEntrada to pSaida, 0 when either is not used (a pair not worked).
THorarioPonto DuracaoPar(THorarioPonto pEntrada, THorarioPonto pSaida);
// "hh:mm" of a duration of at most a few days, hours counted past 24.
QString TextoDuracao(THorarioPonto pDuracao);

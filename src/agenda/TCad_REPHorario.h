#pragma once
// Work schedules as the personal settings show them: the header (REPN_HORARIO), its weekday
// lines (REPN_HORARIO_DIAS, kind 0 "Normal") and its dated shifts (REPN_HORARIO_GRADE, kind 1
// "Turno"). Each line holds up to three pairs of entry and exit times; a time of 00:00 is not
// used, and a whole day part of 1 marks a time on the next day. CARGA_HORARIA shows the
// line's workload: the sum of its complete pairs.

#include "data/TBaseSistema.h"

#include <QStringList>

// "Domingo" .. "Sábado" for 1 .. 7.
const QStringList &TextosDiaSemana();
// "Dia Útil", "Feriado", "Folga em Dia Útil".
const QStringList &TextosTipoDiaGrade();

class TCad_REPHorario : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    static constexpr int TipoNormal = 0;
    static constexpr int TipoTurno = 1;

protected:
    void CreateBefore() override;
};

class TCad_REPHorarioDias : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
};

class TCad_REPHorarioGrade : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // Shows only the shifts of that year and month; 0 leaves that part out.
    void Filtrar(int pAno, int pMes);

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;

private:
    int FAno = 0;
    int FMes = 0;
};

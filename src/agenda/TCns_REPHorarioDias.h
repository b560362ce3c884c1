#pragma once
// The weekday lines of one work schedule, read only, with the schedule settings the day
// tally needs and each line's workload in seconds (CARGA_HORARIA). DIA_SEMANA shows and takes
// the weekday names.

#include "data/TBasePesquisa.h"
#include "data/dataset/TDataSet.h"

class TCns_REPHorarioDias : public TBaseConsulta {
    Q_OBJECT

public:
    using TBaseConsulta::TBaseConsulta;

    int FId = 0;
    int FDSemana = 0;

    // The lines of schedule pID (none for 0), ordered by schedule and weekday.
    void Abrir(int pID);
    void LimpaFiltro() override;

private:
    using TBaseConsulta::Abrir;
    void LigarDiaSemana();
};

#pragma once
// The support tasks by department, company group, subject, customer, requesting user, request
// period, state and kind, newest first, with the names of the people and places they refer to
// and the technician of the ticket each generated. The request and query screens list them.

#include "core/Rtl_DateTime.h"
#include "data/TBasePesquisa.h"

class TCns_TarefaSuporte : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    // The state and kind that filter nothing.
    static constexpr int kTodos = 255;

    int FID = 0; // kept, filters nothing
    int FDepartamentoID = 0;
    int FGrupoID = 0;
    int FEmpresaID = 0;
    int FUsuarioID = 0;
    QString FAssunto;
    // The request dates, both set and in order, or no period.
    TDateTime FDataIni = 0;
    TDateTime FDataFim = 0;
    int FStatus = kTodos;
    int FTipo = kTodos;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;
};

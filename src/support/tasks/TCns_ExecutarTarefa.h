#pragma once
// The tasks waiting for the logged-in user on the execution screen: waiting tasks of his
// department (of every department when his employee record has none) that nobody has taken or
// that name him; a user without an employee record sees only the tasks without a responsible.
// Each row tells whether the customer is blocked for debt (LKP_OPERACAO 0) and its status
// (LKP_STATUS 2: inactive). Newest first.

#include "data/TBasePesquisa.h"

class TCns_ExecutarTarefa : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    // 0: the filter is not used.
    int FID = 0;
    int FClienteID = 0;
    int FGrpEmpresaID = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;
};

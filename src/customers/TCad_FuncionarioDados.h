#pragma once
// An employee's data (CADASTRO_FUNCIONARIO), a detail of his party record: its table, keys,
// generator and lookups (department, job role, work schedule, service address), with nothing
// checked on save. The employees screen writes his department, role and admission with it; the
// staff record of the agenda (TCad_CadastroFuncionario) adds the checks of its own fields.

#include "data/TBaseSistema.h"

class TCad_FuncionarioDados : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
};

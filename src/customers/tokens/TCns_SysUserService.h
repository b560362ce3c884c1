#pragma once
// The service users of the house's services (SYS_USER_SERVICE) with the company's name and
// its group, in login order. SERVICO: 0 tablet, 6 Pix; STATUS: 0 active.

#include "data/TBasePesquisa.h"

class TCns_SysUserService : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    enum TServico : int { Servico_Tablet = 0, Servico_Pix = 6 };
    enum TStatus : int { Status_Ativo = 0 };

    // 0 for any company; -1 for any service or status.
    int Empresa = 0;
    int Servico = -1;
    int Status = -1;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
};

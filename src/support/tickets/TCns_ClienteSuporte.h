#pragma once
// What the attendance screen shows of the customer while a ticket is worked: the systems the
// customer uses and the equipment the customer bought from the house.

#include "data/TBasePesquisa.h"

// DESCRICAO: the system of each of the customer's CADASTRO_SISTEMA rows.
class TCns_ClienteSuporteSistema : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    // The customer; 0 lists every customer's systems.
    int ID = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override { ID = 0; }
};

// ID_PRODUTO, DESCRICAO, QUANTIDADE, DATA: the goods (no services) of the customer's settled
// or invoiced sales orders of the house company, newest first. The house company is the
// setting "SUPORTE_EMPRESA_EQUIPAMENTO" (5 by default).
class TCns_ClienteSuporteEquipamento : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    // The customer; 0 lists every customer's equipment.
    int ID = 0;

    static int EmpresaDosPedidos();

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override { ID = 0; }
};

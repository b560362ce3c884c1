#pragma once
// The search of the house's own companies: the party search restricted to CHK_EMPRESA 'S'.

#include "customers/TCns_Cadastro.h"

class TCns_Empresa : public TCns_Cadastro {
    Q_OBJECT

public:
    using TCns_Cadastro::TCns_Cadastro;

    QString RetornaFiltro() override;
};

#pragma once
// The list of service orders (tickets of kind 4) of the service-order screen, newest first:
// by the start's day, customer, technician and a part of the protocol. The typed protocol
// text reaches the statement only as a bound value.

#include "support/tickets/TCns_NovoSuporte.h"

class TCns_NovoSuporteUsuarioExternoManual : public TCns_NovoSuporte {
    Q_OBJECT

public:
    using TCns_NovoSuporte::TCns_NovoSuporte;

    // The technician's party (FK_TECNICO), 0 for any. It hides the base's own-technician read,
    // which this list never uses.
    int Tecnico = 0;
    // Part of PROTOCOLO_CONSULTA; empty for any.
    QString Protocolo;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
};

#pragma once
// The ticket history: the tickets of a customer (or of any filters of the ticket lists) with
// their latest solution and tag names, newest finished or started first. Besides the lists'
// filters it searches by consultation protocol or by free text over the protocol, subject,
// tag names and every attendance's solution; both searches find only tickets that were
// attended at least once. The typed texts are bound values.

#include "support/history/TParametrosPesquisa.h"
#include "support/tickets/TCns_NovoSuporte.h"

class TCns_NovoSuporteHistorico : public TCns_NovoSuporte {
    Q_OBJECT

public:
    using TCns_NovoSuporte::TCns_NovoSuporte;

    // The customer follow-up item (ACOMPANHAMENTO_ITEM.ID) the ticket belongs to.
    int AcompanhamentoID = 0;
    // Kept upper-cased once the statement is built.
    QString Protocolo;
    // Ignored while Protocolo is set.
    QString Dinamico;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;

private:
    void FiltrarTextos(QString &pFiltro);

    TParametrosPesquisa FParametros;
};

#pragma once
// What the queries of a customer's tokens share: the token rows with the customer's name,
// filtered by key, customer, description (contained), code (exact, whatever its case) and
// the customer's company group; every filter value is bound.

#include "data/TBasePesquisa.h"

class TCns_TokenCliente : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    int ID = 0;
    int Cliente = 0;
    QString Descricao;
    // Compared ignoring case, without wildcards.
    QString Token;
    // The company group of the customer.
    int Grupo = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;

protected:
    // The select and from clauses, with the token table under Alias() and the customer as CAD.
    virtual QString Origem() const = 0;
    // The alias of the token table.
    virtual QString Alias() const = 0;
    // The text after "order by".
    virtual QString Ordem() const = 0;
    void AtribuirParametros(TAbsQuery &pQuery) override;
};

#pragma once
// The instalments attached to a billing appointment that still have a balance, oldest due
// first, with their account, order and invoice.

#include "data/TBasePesquisa.h"
#include "data/dataset/TDataSet.h"

class TCns_CadastroAgendaContaParcela : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    int AgendaID() const { return FAgendaID; }
    void SetAgendaID(int pValue) { FAgendaID = pValue; }

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;

private:
    int FAgendaID = 0;
};

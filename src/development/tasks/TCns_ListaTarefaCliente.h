#pragma once
// What a version delivers to a customer: one text per development request (the task's subject
// and ": ", then the first 500 characters of the request's problem) of the requests whose test
// is finished or whose task is available, of the customer on either the task's or the request's
// side, and of the version likewise. Filters serve one opening: Abrir clears them.

#include "data/TBasePesquisa.h"
#include "data/dataset/TDataSet.h"

class TCns_ListaTarefaCliente : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    int IDCadastro = 0;
    int IDVersao = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
};

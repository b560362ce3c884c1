#pragma once
// The test runs of requests, newest start first, with their testers: by request, by tester and
// only the runs no longer open. Every filter serves one opening.

#include "data/TBasePesquisa.h"

class TCns_RequisicaoTeste : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    int RequisicaoID = 0;
    int UsuarioID = 0;
    bool NaoIniciado = false;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    // STATUS and ERRO_TIPO shown as their texts, on the first row.
    void AfterOpenDtSet() override;
};

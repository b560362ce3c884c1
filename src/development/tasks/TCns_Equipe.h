#pragma once
// The developer team query: teams by code, part of the name, test flag and status, in code
// order. Every filter serves one opening.

#include "data/TBasePesquisa.h"

class TCns_Equipe : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    static constexpr int kSemFiltro = -1;

    int ID = 0;
    QString Descricao;
    int Teste = kSemFiltro;
    int Status = kSemFiltro;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    // TESTE and STATUS shown as their texts.
    void AfterOpenDtSet() override;
};

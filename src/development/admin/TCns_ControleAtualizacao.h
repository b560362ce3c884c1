#pragma once
// The update control's list: each customer's system (CADASTRO_SISTEMA) with the newest build
// released to it, by the rule of the customer registry: a generic system takes the newest
// generic build, a specific one the newest build of the customer's company group. Narrowed by
// system, company group and the version of that newest build; ordered by customer and system.

#include "data/TBasePesquisa.h"

class TCns_ControleAtualizacao : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    int Sistema = 0;
    int Grupo = 0;
    int Versao = 0;
    // By the newest build's version first (the customers-per-version report), else by customer.
    bool PorVersao = false;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;

    // Binds into pQuery, whose text RetornaSQL made, the filters its text asks for.
    static void Atribuir(TAbsQuery &pQuery, int pSistema, int pGrupo, int pVersao);

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
};

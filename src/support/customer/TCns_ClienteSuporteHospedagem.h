#pragma once
// The hosting of a customer's online store (CADASTRO_HOSPEDAGEM) with its plan, the store's
// version and build, the server it runs on and whether the store is in production. A hosting
// whose plan is missing is not listed; the deactivation date shows only while the hosting is
// inactive.

#include "data/TBasePesquisa.h"

#include <QStringList>

class TCns_ClienteSuporteHospedagem : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    // The customer; 0 lists every customer's hosting.
    int Cliente = 0;

    // STATUS: 0 "Ativo", 1 "Inativo".
    static const QStringList &TextosStatus();
    // ECM_LOJA_PRODUCAO: "Loja " and 0 "Em Desenvolvimento" or 1 "Em Produção".
    static const QStringList &TextosLojaProducao();

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;
};

#pragma once
// The coded columns of PARAMETROS_IMPRESSO: flags shown as "Sim"/"Não" and integer columns
// storing the position of a text in their own list. The settings wizard offers the point-of-sale
// theme names from the same list.

#include "config/TCfg_ParametroCodigos.h"

class TCfg_ParametroImpressoCodigos {
public:
    TCfg_ParametroImpressoCodigos() = delete;

    static const QList<TColunaCodificada> &Tabela();
    // nullptr for a column that is not coded (name in any case).
    static const TColunaCodificada *Codigo(const QString &pColuna);
};

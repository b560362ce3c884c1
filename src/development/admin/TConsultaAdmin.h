#pragma once
// One value read with bound parameters inside a record's own save transaction, so a rule that
// looks at other rows sees what that save will meet.

#include "core/Rtl_Variant.h"

#include <QList>
#include <QString>

class TAbsTransaction;

namespace TConsultaAdmin {

// The first column of the first row of pSql, its parameters P1, P2, ... taken from pParametros
// in order; null when no row comes back.
Variant Valor(TAbsTransaction &pTransacao, const QString &pSql, const QList<Variant> &pParametros);

} // namespace TConsultaAdmin

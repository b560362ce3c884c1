#pragma once
// What the support set-up's queries share: the statement with its optional condition and
// order, as the lists show it, and the description searched as "contains" through a bound
// parameter, so that what the user types never becomes statement text.

#include <QString>

class TAbsQuery;

namespace TFiltrosSuporte {

// pSelect, then a line break, "where " and pFiltro when there is one, then a line break and
// "order by " pOrdem.
QString Montar(const QString &pSelect, const QString &pFiltro, const QString &pOrdem);
// The condition "pCampo containing the parameter DESCRICAO" when pDescricao is not empty.
void FiltrarDescricao(QString &pFiltro, const QString &pCampo, const QString &pDescricao);
// Binds pDescricao into the statement when its text asks for it.
void AtribuirDescricao(TAbsQuery &pQuery, const QString &pDescricao);

} // namespace TFiltrosSuporte

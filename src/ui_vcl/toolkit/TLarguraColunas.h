#pragma once
// The widths of a row of columns that share a width: each column as wide as its text needs and
// at least as wide as it was designed, so that no title or value is cut while there is room.

#include <QList>

namespace TLarguraColunas {

// With pEspaco the room the columns share (0: as much as they need): what the widened columns
// take past it comes first from the columns wider than their texts, down to their texts; with
// pCaberNoEspaco, what still passes it is taken from the widest columns, which then cut.
QList<int> Distribuir(
    const QList<int> &pProjetadas, const QList<int> &pNecessarias, int pEspaco, bool pCaberNoEspaco = false);

} // namespace TLarguraColunas

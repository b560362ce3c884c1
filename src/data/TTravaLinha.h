#pragma once
// The row two workstations decide on, locked first in the save's own transaction: of two saves
// that move it, the second waits for the first to end (TEsperaLinha) and then reads what the
// first committed, so a check made after the lock cannot be overtaken before the commit.

#include <QString>

class TAbsTransaction;

namespace TTravaLinha {

enum class TTrava : quint8 {
    Travada, // locked by this transaction until it ends
    Mudou, // no row of that key meets pCondicao any more
    Ocupada, // still held by another workstation after the wait
};

// Locks the row of pTabela whose ID is pID when it meets pCondicao (fixed SQL text over the
// table's columns, empty for none), inside pTransacao (started when it is not).
TTrava Travar(
    TAbsTransaction &pTransacao, const QString &pTabela, int pID, const QString &pCondicao = QString());
// The same for a row the write cannot do without: TExceptionValidacao pMudou when no row of
// that key meets pCondicao, TExceptionRegistroAlterado pOcupada when it stayed held.
void TravarOuRecusar(TAbsTransaction &pTransacao, const QString &pTabela, int pID, const QString &pMudou,
    const QString &pOcupada, const QString &pCondicao = QString());

} // namespace TTravaLinha

#pragma once
// The kind of note a memo holds, for the search of the notes already saved for that kind of
// document. It lives on the memo under the memo's name followed by "_MemoLookup", so the
// toolkit finds it from the memo alone; a memo without one holds general notes.

#include "core/TTipoComumEnums.h"

#include <QObject>

class TMemoLookup : public QObject {
    Q_OBJECT
public:
    // Raises EComponentError when AOwner already carries one (the name is fixed by the owner's),
    // EArgumentNilException without an owner.
    TMemoLookup(QObject *AOwner, TObservacaoTipo pTipo);

    TObservacaoTipo GetTipo() const { return FTipo; }

    // The component of pOwner; nullptr when it has none.
    static TMemoLookup *De(const QObject *pOwner);

private:
    TObservacaoTipo FTipo;
};

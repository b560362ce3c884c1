#pragma once
// Tells the memo buttons of the screen toolkit which kind of note a memo holds, so that they
// can search the notes already saved for that kind of document. It lives among the memo's
// children under the memo's name followed by "_MemoLookup", so the toolkit finds it from the
// memo alone.

#include "core/TTipoComumEnums.h"

#include <QObject>

class TMemoLookup : public QObject {
    Q_OBJECT

public:
    // Raises EComponentError when AOwner already has one.
    TMemoLookup(QObject *AOwner, TObservacaoTipo pTipo);

    TObservacaoTipo GetTipo() const { return FTipo; }

    // The kind of pMemo's note: its lookup's kind, ObsTp_Geral without one.
    static TObservacaoTipo TipoDe(const QObject *pMemo);
    static QString NomePara(const QObject *pMemo);

private:
    TObservacaoTipo FTipo;
};

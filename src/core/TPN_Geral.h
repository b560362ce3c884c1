#pragma once
// The general static toolbox. Sections: look-ups in small in-line lists; grouping of
// search words.

#include "core/TTipoComum.h"

#include <QList>
#include <QString>
#include <QStringList>

class TPN_Geral {
public:
    TPN_Geral() = delete;

    // Look-ups: indexes are 0-based, -1 when absent; none of them raises.
    static int GetIndexOf(const QString& pValue, const TArrayOfString& pArray);
    static int GetIndexOf(int pValue, const TArrayOfInteger& pArray);
    static bool Contains(int pValue, const TArrayOfInteger& pArray);
    // The ID of the first record named pNomeValue.
    static int GetIDOf(const QString& pNomeValue, const QList<TRegistro>& pArray);
    // The index (not a field) of the first record whose CODIGO is pNomeValue.
    static int GetIDOf(const QString& pNomeValue, const QList<TRecordInformacoesVeiculos>& pArray);
    static QString GetNomeOf(int pIDValue, const QList<TRegistro>& pArray);

    // Splits words into groups at separator words (case of a-z ignored; an empty separator
    // never matches). Words are trimmed, empty words skipped, empty groups never produced.
    static void SeparaArray(const TArrayOfString& pChaveEntrada, QList<TArrayOfString>& pChaveSaida,
        const QString& pSeparador1, const QString& pSeparador2 = QString(),
        const QString& pSeparador3 = QString());
};

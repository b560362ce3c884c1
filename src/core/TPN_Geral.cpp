#include "core/TPN_Geral.h"

#include "core/TPN_String.h"

#include <algorithm>

namespace {

template <typename TRecord, typename TMatch> int IndexOfFirst(const QList<TRecord> &pArray, TMatch pMatch)
{
    const auto found = std::find_if(pArray.cbegin(), pArray.cend(), pMatch);
    return found == pArray.cend() ? -1 : static_cast<int>(found - pArray.cbegin());
}

bool IsSeparator(const QString &pWord, const QStringList &pSeparators)
{
    return std::any_of(pSeparators.cbegin(), pSeparators.cend(), [&](const QString &separator) {
        return !separator.isEmpty() && TPN_String::SameTextAscii(pWord, separator);
    });
}

} // namespace

int TPN_Geral::GetIndexOf(const QString &pValue, const TArrayOfString &pArray)
{
    return static_cast<int>(pArray.indexOf(pValue));
}

int TPN_Geral::GetIndexOf(int pValue, const TArrayOfInteger &pArray)
{
    return static_cast<int>(pArray.indexOf(pValue));
}

bool TPN_Geral::Contains(int pValue, const TArrayOfInteger &pArray)
{
    return GetIndexOf(pValue, pArray) >= 0;
}

int TPN_Geral::GetIDOf(const QString &pNomeValue, const QList<TRegistro> &pArray)
{
    const int index = IndexOfFirst(pArray, [&](const TRegistro &r) { return r.Nome == pNomeValue; });
    return index < 0 ? -1 : pArray.at(index).ID;
}

int TPN_Geral::GetIDOf(const QString &pNomeValue, const QList<TRecordInformacoesVeiculos> &pArray)
{
    return IndexOfFirst(
        pArray, [&](const TRecordInformacoesVeiculos &r) { return r.CODIGO.ToString() == pNomeValue; });
}

QString TPN_Geral::GetNomeOf(int pIDValue, const QList<TRegistro> &pArray)
{
    const int index = IndexOfFirst(pArray, [&](const TRegistro &r) { return r.ID == pIDValue; });
    return index < 0 ? QString() : pArray.at(index).Nome;
}

void TPN_Geral::SeparaArray(const TArrayOfString &pChaveEntrada, QList<TArrayOfString> &pChaveSaida,
    const QString &pSeparador1, const QString &pSeparador2, const QString &pSeparador3)
{
    const QStringList separators { pSeparador1, pSeparador2, pSeparador3 };
    pChaveSaida.clear();
    TArrayOfString group;
    const auto closeGroup = [&] {
        if (!group.isEmpty())
            pChaveSaida.append(group);
        group.clear();
    };
    for (const QString &entry : pChaveEntrada) {
        const QString word = TPN_String::Trim(entry);
        if (word.isEmpty())
            continue;
        if (IsSeparator(word, separators))
            closeGroup();
        else
            group.append(word);
    }
    closeGroup();
}

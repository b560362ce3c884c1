#pragma once
// Small steps shared by the configuration loader's section files.

#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"

#include <QStringList>

#include <memory>

namespace SysCfgLeitura {

// Statement texts keep the carriage return as line break.
inline QString Linhas(const QStringList &pLinhas)
{
    return pLinhas.join(QStringLiteral("\r"));
}

inline std::unique_ptr<TAbsSQL> NovoComando(TAbsTransaction *pTransacao, const QString &pSQL)
{
    std::unique_ptr<TAbsSQL> comando(pTransacao->GetNewAbsSQL());
    comando->SQL().SetText(pSQL);
    return comando;
}

// The stored ordinal, unchecked: a value beyond the members is kept as it is.
template <typename TEnum> TEnum ComoEnum(int pOrdinal)
{
    return static_cast<TEnum>(pOrdinal);
}

// A null column gives 255, the value no member has.
template <typename TEnum> TEnum ComoEnumOu255(const TField &pCampo)
{
    return static_cast<TEnum>(pCampo.IsNull() ? 255 : pCampo.AsInteger());
}

} // namespace SysCfgLeitura

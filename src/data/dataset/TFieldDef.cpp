#include "data/dataset/TFieldDef.h"

namespace TFieldKind {

bool IsString(TFieldType pType)
{
    switch (pType) {
    case ftString:
    case ftFixedChar:
    case ftWideString:
    case ftFixedWideChar:
    case ftMemo:
    case ftFmtMemo:
    case ftWideMemo:
    case ftGuid:
        return true;
    default:
        return false;
    }
}

bool IsSizedString(TFieldType pType)
{
    return IsString(pType) && pType != ftMemo && pType != ftFmtMemo && pType != ftWideMemo;
}

bool IsInteger(TFieldType pType)
{
    switch (pType) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
    case ftShortint:
    case ftByte:
        return true;
    default:
        return IsLargeInt(pType);
    }
}

bool IsLargeInt(TFieldType pType)
{
    return pType == ftLargeint || pType == ftLongWord;
}

bool IsFloat(TFieldType pType)
{
    return pType == ftFloat || pType == ftSingle || pType == ftExtended;
}

bool IsDecimal(TFieldType pType)
{
    return pType == ftBCD || pType == ftFMTBcd;
}

bool IsNumeric(TFieldType pType)
{
    return IsInteger(pType) || IsFloat(pType) || IsDecimal(pType) || pType == ftCurrency;
}

bool IsDateTime(TFieldType pType)
{
    return pType == ftDate || pType == ftTime || pType == ftDateTime || pType == ftTimeStamp;
}

bool IsBlob(TFieldType pType)
{
    return pType == ftBlob || pType == ftGraphic || pType == ftBytes || pType == ftVarBytes;
}

bool IsKnown(TFieldType pType)
{
    return IsString(pType) || IsNumeric(pType) || IsDateTime(pType) || IsBlob(pType) || pType == ftBoolean;
}

} // namespace TFieldKind

QStringList SplitFieldNames(const QString &pFields)
{
    QStringList names;
    for (const QString &part : pFields.split(QLatin1Char(';'))) {
        const QString name = part.trimmed();
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

TFieldDef &TFieldDefs::Add(const QString &pName, TFieldType pDataType, int pSize, bool pRequired)
{
    TFieldDef def;
    def.Name = pName;
    def.DataType = pDataType;
    def.Size = pSize;
    def.Required = pRequired;
    Add(def);
    return FItems.last();
}

void TFieldDefs::Add(const TFieldDef &pDef)
{
    if (pDef.Name.trimmed().isEmpty())
        throw EDatabaseError(QStringLiteral("Field name missing"));
    if (IndexOf(pDef.Name) >= 0)
        throw EDatabaseError(QStringLiteral("Duplicate name '%1' in TFieldDefs").arg(pDef.Name));
    if (!TFieldKind::IsKnown(pDef.DataType))
        throw EDatabaseError(QStringLiteral("Field '%1' is of an unknown type").arg(pDef.Name));
    FItems.append(pDef);
}

int TFieldDefs::IndexOf(const QString &pName) const
{
    for (int i = 0; i < FItems.size(); ++i)
        if (FItems[i].Name.compare(pName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TFieldDef *TFieldDefs::Find(const QString &pName)
{
    const int index = IndexOf(pName);
    return index < 0 ? nullptr : &FItems[index];
}

const TFieldDef *TFieldDefs::Find(const QString &pName) const
{
    const int index = IndexOf(pName);
    return index < 0 ? nullptr : &FItems[index];
}

QStringList TIndexDef::FieldList() const
{
    return SplitFieldNames(Fields);
}

bool TIndexDef::IsDescending(const QString &pFieldName) const
{
    if (Options.testFlag(ixDescending))
        return true;
    return SplitFieldNames(DescFields).contains(pFieldName, Qt::CaseInsensitive);
}

TIndexDef &TIndexDefs::Add(const TIndexDef &pDef)
{
    if (pDef.Name.trimmed().isEmpty())
        throw EDatabaseError(QStringLiteral("Index name missing"));
    if (Find(pDef.Name))
        throw EDatabaseError(QStringLiteral("Duplicate name '%1' in TIndexDefs").arg(pDef.Name));
    FItems.append(pDef);
    return FItems.last();
}

void TIndexDefs::Remove(const QString &pName)
{
    FItems.removeIf(
        [&](const TIndexDef &pDef) { return pDef.Name.compare(pName, Qt::CaseInsensitive) == 0; });
}

TIndexDef *TIndexDefs::Find(const QString &pName)
{
    for (TIndexDef &def : FItems)
        if (def.Name.compare(pName, Qt::CaseInsensitive) == 0)
            return &def;
    return nullptr;
}

const TIndexDef *TIndexDefs::Find(const QString &pName) const
{
    return const_cast<TIndexDefs *>(this)->Find(pName);
}

#include "data/dataset/TField.h"

#include "core/Rtl_Ansi.h"
#include "core/Rtl_DateTime.h"
#include "data/dataset/TDataSet.h"

namespace {

QString dateTimeText(TFieldType pType, TDateTime pValue)
{
    switch (pType) {
    case ftDate:
        return Rtl::DateToStr(pValue);
    case ftTime:
        return Rtl::TimeToStr(pValue);
    default:
        return Rtl::DateTimeToStr(pValue);
    }
}

TDateTime dateTimeOf(TFieldType pType, const QString &pText)
{
    switch (pType) {
    case ftDate:
        return Rtl::StrToDate(pText);
    case ftTime:
        return Rtl::StrToTime(pText);
    default:
        return Rtl::StrToDateTime(pText);
    }
}

} // namespace

TField::TField(TDataSet *pDataSet, int pIndex, const TFieldDef &pDef)
    : FDataSet(pDataSet)
    , FIndex(pIndex)
    , FFieldName(pDef.Name)
    , FDataType(pDef.DataType)
    , FSize(pDef.Size)
    , FPrecision(pDef.Precision)
    , FRequired(pDef.Required)
    , FReadOnly(pDef.ReadOnly)
    , FGuardaTexto(pDef.GuardaTexto)
    , FAlignment(
          TFieldKind::IsNumeric(pDef.DataType) ? TAlignment::taRightJustify : TAlignment::taLeftJustify)
{
}

void TField::SetVisible(bool pVisible)
{
    if (FVisible == pVisible)
        return;
    FVisible = pVisible;
    FDataSet->FieldLayoutChanged();
}

void TField::SetAlignment(TAlignment pAlignment)
{
    if (FAlignment == pAlignment)
        return;
    FAlignment = pAlignment;
    FDataSet->FieldLayoutChanged();
}

void TField::SetDisplayLabel(const QString &pLabel)
{
    FDisplayLabel = pLabel;
    FDataSet->FieldLayoutChanged();
}

void TField::SetDisplayFormat(const QString &pFormat)
{
    FDisplayFormat = pFormat;
    FDataSet->FieldLayoutChanged();
}

bool TField::IsNull() const
{
    return FDataSet->FieldValue(FIndex).IsNullOrEmpty();
}

Variant TField::AsVariant() const
{
    return FDataSet->FieldValue(FIndex);
}

void TField::SetAsVariant(const Variant &pValue)
{
    FDataSet->SetFieldValue(*this, pValue);
}

QString TField::AsString() const
{
    const Variant value = AsVariant();
    if (value.IsNullOrEmpty())
        return QString();
    if (TFieldKind::IsDateTime(FDataType))
        return dateTimeText(FDataType, value.AsDateTime());
    if (TFieldKind::IsBlob(FDataType))
        return Rtl::FromAnsi(value.Value().toByteArray());
    return value.AsString();
}

void TField::SetAsString(const QString &pText)
{
    if (TFieldKind::IsString(FDataType)) {
        const bool cortar = TFieldKind::IsSizedString(FDataType) && FSize > 0 && !FGuardaTexto;
        SetAsVariant(Variant(cortar ? pText.left(FSize) : pText));
        return;
    }
    if (TFieldKind::IsBlob(FDataType)) {
        SetAsVariant(Variant(Rtl::ToAnsi(pText)));
        return;
    }
    const QString text = pText.trimmed();
    if (text.isEmpty()) {
        Clear();
        return;
    }
    if (TFieldKind::IsInteger(FDataType))
        SetAsVariant(Variant(Rtl::StrToInt64(text)));
    else if (TFieldKind::IsNumeric(FDataType))
        SetAsVariant(Variant(Rtl::StrToFloat(text)));
    else if (TFieldKind::IsDateTime(FDataType))
        SetAsVariant(Variant::DateTime(dateTimeOf(FDataType, text)));
    else
        SetAsVariant(Variant(text));
}

int TField::AsInteger() const
{
    const Variant value = AsVariant();
    return value.IsNullOrEmpty() ? 0 : value.AsInteger();
}

qint64 TField::AsLargeInt() const
{
    const Variant value = AsVariant();
    return value.IsNullOrEmpty() ? 0 : value.AsInt64();
}

double TField::AsFloat() const
{
    const Variant value = AsVariant();
    return value.IsNullOrEmpty() ? 0 : value.AsFloat();
}

bool TField::AsBoolean() const
{
    const Variant value = AsVariant();
    return value.IsNullOrEmpty() ? false : value.AsBoolean();
}

TDateTime TField::AsDateTime() const
{
    const Variant value = AsVariant();
    return value.IsNullOrEmpty() ? 0 : value.AsDateTime();
}

QByteArray TField::AsBytes() const
{
    const Variant value = AsVariant();
    if (value.IsNullOrEmpty())
        return QByteArray();
    if (value.Value().typeId() == QMetaType::QByteArray)
        return value.Value().toByteArray();
    return Rtl::ToAnsi(value.AsString());
}

QString TField::FormattedText(bool pDisplay) const
{
    const Variant value = AsVariant();
    if (value.IsNullOrEmpty())
        return QString();
    if (TFieldKind::IsNumeric(FDataType)) {
        const QString &format = pDisplay || FEditFormat.isEmpty() ? FDisplayFormat : FEditFormat;
        if (!format.isEmpty())
            return Rtl::FormatFloat(format, value.AsFloat());
    } else if (TFieldKind::IsDateTime(FDataType)) {
        if (pDisplay && !FDisplayFormat.isEmpty())
            return Rtl::FormatDateTime(FDisplayFormat, value.AsDateTime());
    } else if (TFieldKind::IsBlob(FDataType) && pDisplay) {
        return QStringLiteral("(BLOB)");
    }
    return AsString();
}

QString TField::Text() const
{
    QString text = FormattedText(false);
    if (OnGetText)
        OnGetText(const_cast<TField *>(this), text, false);
    return text;
}

QString TField::DisplayText() const
{
    QString text = FormattedText(true);
    if (OnGetText)
        OnGetText(const_cast<TField *>(this), text, true);
    return text;
}

void TField::SetText(const QString &pText)
{
    if (OnSetText)
        OnSetText(this, pText);
    else
        SetAsString(pText);
}

void TField::Change()
{
    if (OnChange)
        OnChange(this);
}

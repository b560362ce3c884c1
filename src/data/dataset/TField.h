#pragma once
// One column of an open dataset, seen through the dataset's current row. Reading gives the
// edit buffer while the row is in edit or insert, the stored row otherwise. Writing is only
// allowed in edit or insert; it runs OnValidate (which may refuse by raising, leaving the
// old value) and then OnChange. Texts follow the original platform: a null number reads as
// 0, its text as ""; an empty text typed into a number or a date clears it to null.

#include "core/Rtl_Variant.h"
#include "data/dataset/TFieldDef.h"

#include <functional>

class TDataSet;

class TField {
public:
    using TFieldNotifyEvent = std::function<void(TField *)>;
    using TFieldGetTextEvent = std::function<void(TField *, QString &pText, bool pDisplayText)>;
    using TFieldSetTextEvent = std::function<void(TField *, const QString &pText)>;

    TField(TDataSet *pDataSet, int pIndex, const TFieldDef &pDef);

    TDataSet *DataSet() const { return FDataSet; }
    int Index() const { return FIndex; } // position among the dataset's fields
    const QString &FieldName() const { return FFieldName; }
    TFieldType DataType() const { return FDataType; }
    int Size() const { return FSize; }
    int Precision() const { return FPrecision; }
    void SetPrecision(int pPrecision) { FPrecision = pPrecision; }
    bool Required() const { return FRequired; }
    void SetRequired(bool pRequired) { FRequired = pRequired; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool pReadOnly) { FReadOnly = pReadOnly; }
    // A column the record stamps on every save (the last user who saved): the last save wins,
    // so an optimistic update writes it without comparing its loaded value.
    bool SemConflito() const { return FSemConflito; }
    void SetSemConflito(bool pSemConflito) { FSemConflito = pSemConflito; }
    // See TFieldDef::GuardaTexto. A record turns it off for a column whose text stands for
    // bytes (a password it scrambles), which must reach the table as they are.
    bool GuardaTexto() const { return FGuardaTexto; }
    void SetGuardaTexto(bool pGuardaTexto) { FGuardaTexto = pGuardaTexto; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool pVisible); // grids show visible fields only
    QString DisplayLabel() const { return FDisplayLabel.isEmpty() ? FFieldName : FDisplayLabel; }
    void SetDisplayLabel(const QString &pLabel);
    int DisplayWidth() const { return FDisplayWidth; }
    void SetDisplayWidth(int pWidth) { FDisplayWidth = pWidth; }
    // FormatFloat masks for numbers (",0.00"), FormatDateTime formats for dates.
    const QString &DisplayFormat() const { return FDisplayFormat; }
    void SetDisplayFormat(const QString &pFormat);
    const QString &EditFormat() const { return FEditFormat; }
    void SetEditFormat(const QString &pFormat) { FEditFormat = pFormat; }
    // Numbers sit right and everything else left until a record says otherwise.
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment pAlignment);
    // Kept for the bound edit controls ("99/99/9999;1; ").
    const QString &EditMask() const { return FEditMask; }
    void SetEditMask(const QString &pMask) { FEditMask = pMask; }

    bool IsNull() const;
    void Clear() { SetAsVariant(Variant::Null()); }
    Variant AsVariant() const;
    void SetAsVariant(const Variant &pValue);
    Variant Value() const { return AsVariant(); }
    void SetValue(const Variant &pValue) { SetAsVariant(pValue); }
    QString AsString() const;
    void SetAsString(const QString &pText);
    int AsInteger() const;
    void SetAsInteger(int pValue) { SetAsVariant(Variant(pValue)); }
    qint64 AsLargeInt() const;
    void SetAsLargeInt(qint64 pValue) { SetAsVariant(Variant(pValue)); }
    double AsFloat() const;
    void SetAsFloat(double pValue) { SetAsVariant(Variant(pValue)); }
    double AsCurrency() const { return AsFloat(); }
    void SetAsCurrency(double pValue) { SetAsFloat(pValue); }
    bool AsBoolean() const;
    void SetAsBoolean(bool pValue) { SetAsVariant(Variant(pValue)); }
    TDateTime AsDateTime() const;
    void SetAsDateTime(TDateTime pValue) { SetAsVariant(Variant::DateTime(pValue)); }
    QByteArray AsBytes() const;
    void SetAsBytes(const QByteArray &pValue) { SetAsVariant(Variant(pValue)); }

    // The text a user edits (EditFormat) and the text a grid shows (DisplayFormat); both
    // go through OnGetText when it is set.
    QString Text() const;
    QString DisplayText() const;
    // Typed text: through OnSetText when set, else as AsString.
    void SetText(const QString &pText);

    TFieldNotifyEvent OnChange;
    TFieldNotifyEvent OnValidate;
    TFieldGetTextEvent OnGetText;
    TFieldSetTextEvent OnSetText;

    bool HasChangeEvents() const { return OnChange || OnValidate; }
    // Called by the dataset after it stored a value.
    void Change();

private:
    QString FormattedText(bool pDisplay) const;

    TDataSet *FDataSet;
    int FIndex;
    QString FFieldName;
    TFieldType FDataType;
    int FSize;
    int FPrecision;
    bool FRequired;
    bool FReadOnly;
    bool FSemConflito = false;
    bool FGuardaTexto;
    bool FVisible = true;
    TAlignment FAlignment;
    QString FDisplayLabel;
    int FDisplayWidth = 0;
    QString FDisplayFormat;
    QString FEditFormat;
    QString FEditMask;
};

#pragma once
// Field and index definitions: what a dataset is created from. Names are compared without
// regard to case, as everywhere in the data layer.

#include "data/dataset/TDataSetTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

struct TFieldDef {
    QString Name;
    TFieldType DataType = ftUnknown;
    int Size = 0; // characters of a text; decimals (scale) of a BCD
    int Precision = 0; // total digits of a BCD; display digits of a float (0 = default)
    bool Required = false;
    bool ReadOnly = false;
    // A table column a record writes: its text is never cut to Size on the way in, so that
    // the record set can refuse it whole (TDtSetTemp).
    bool GuardaTexto = false;
};

class TFieldDefs {
public:
    // Raises EDatabaseError for an empty or duplicate name or an unknown kind.
    TFieldDef &Add(const QString &pName, TFieldType pDataType, int pSize = 0, bool pRequired = false);
    void Add(const TFieldDef &pDef);
    void Clear() { FItems.clear(); }
    int Count() const { return FItems.size(); }
    int IndexOf(const QString &pName) const;
    TFieldDef *Find(const QString &pName);
    const TFieldDef *Find(const QString &pName) const;
    TFieldDef &operator[](int pIndex) { return FItems[pIndex]; }
    const TFieldDef &operator[](int pIndex) const { return FItems[pIndex]; }
    const QList<TFieldDef> &Items() const { return FItems; }

private:
    QList<TFieldDef> FItems;
};

struct TIndexDef {
    QString Name;
    QString Fields; // field names separated by ";"
    QString DescFields; // the fields among them sorted descending
    TIndexOptions Options;

    QStringList FieldList() const;
    bool IsDescending(const QString &pFieldName) const;
};

class TIndexDefs {
public:
    // Raises EDatabaseError for an empty or duplicate name.
    TIndexDef &Add(const TIndexDef &pDef);
    void Remove(const QString &pName);
    void Clear() { FItems.clear(); }
    int Count() const { return FItems.size(); }
    TIndexDef *Find(const QString &pName);
    const TIndexDef *Find(const QString &pName) const;
    const QList<TIndexDef> &Items() const { return FItems; }

private:
    QList<TIndexDef> FItems;
};

// Splits "A;B; C" into trimmed, non-empty names.
QStringList SplitFieldNames(const QString &pFields);

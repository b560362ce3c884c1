#pragma once
// The description of the one table a record class edits: keys and generator, the columns
// sorted by role, the numeric columns, the lookups that fill display columns, the connection
// and transaction to use, the four statement texts and the master/detail link.

#include "core/TTipoComum.h"

#include <QList>
#include <QString>

#include "data/dataset/TDataSetTypes.h"

#include <memory>

class TAbsDataBase;
class TAbsMemDataSet;
class TAbsTransaction;

struct TAbsNumeric {
    QString FieldName;
    QString FieldType; // the column's domain
    int CasasDecimais = 0;
};

struct TAbsLookupsResult {
    QString LookupField;
    QString FieldResult;
    TFieldType FieldResultType {};
    int FieldResultSize = 0;
    bool FieldResultRequired = false;
    TTipoLookup LookupType = TTipoLookup::TpLk_Generico;
};

using TAbsLookupsResultList = QList<TAbsLookupsResult>;

struct TAbsLookups {
    QString LookupTable;
    QString LookupKey;
    QString FieldKey;
    QString LookupCondicao;
    TAbsLookupsResultList LookupsResult;
};

using TAbsNumericList = QList<TAbsNumeric>;
using TAbsLookupsList = QList<TAbsLookups>;

// One column as the metadata cache of the connection reports it; every text is compared
// trimmed.
struct TAbsDefColuna {
    QString CAMPO;
    QString CALCULADO; // "S" computed, "N" stored
    bool isFK = false; // the column takes part in a key or unique constraint
    QString TIPO; // the domain
    QString ID64; // "S" for the 64-bit key domain
    QString EHNUMERO; // "S" for a numeric column
    int CASAS = 0;
};

struct TAbsDefTabela {
    QString TableName;
    QString Generator;
    QString GeneratorField;
    TDynamicStringArray PrimaryKeys;
    TDynamicStringArray Fields;
    TDynamicStringArray FieldsCaculado;
    bool PrimaryKeyIs64 = false;
    TDynamicStringArray ForeignKeys;
    TDynamicStringArray DomainSimNao;
    // The record set keeps a copy of the definition that must see the record object's lists,
    // so copies share them; the last holder frees them.
    std::shared_ptr<TAbsNumericList> FieldNumeric = std::make_shared<TAbsNumericList>();
    std::shared_ptr<TAbsLookupsList> FieldLookups = std::make_shared<TAbsLookupsList>();
    TAbsDataBase *DataBase = nullptr; // borrowed
    TAbsTransaction *Transaction = nullptr; // borrowed
    QString SQL_Select;
    QString SQL_Insert;
    QString SQL_Update;
    QString SQL_Delete;
    QString FieldKeyMaster;
    QString FieldKeyDetail;

    // Keys as given: no trimming, no change of case.
    void SetPrimaryKeys(const TDynamicStringArray &pKeys);
    void ClearPrimaryKeys();

    // Adds a display column to the lookup of the same table, lookup key, key column and
    // condition (compared trimmed and upper-cased), or starts a new lookup with it.
    void AddLookup(const QString &pLookupTable, const QString &pLookupKey, const QString &pLookupField,
        const QString &pFieldKey, const QString &pFieldResult, TFieldType pFieldResultType,
        int pFieldResultSize, const QString &pLookupCondicao, bool pFieldResultRequired,
        TTipoLookup pLookupType);
    // Drops a display column an ancestor added, and the lookup once it has none left.
    void RemoveLookup(const QString &pLookupTable, const QString &pLookupKey, const QString &pLookupField,
        const QString &pFieldKey, const QString &pFieldResult);
    void ClearLookups();

    // Sorts the columns by role, appending to what the arrays already hold.
    void LoadDefTabela(const QList<TAbsDefColuna> &pColunas);
    // The same for the columns of TableName that pDataBase's column cache reports; they are
    // read through pMetadados, the record object's work table, which keeps them.
    void LoadDefTabela(TAbsDataBase &pDataBase, TAbsMemDataSet &pMetadados);
};

#pragma once
// The framework's static database helper: statement texts built from a table definition or a
// column list, WHERE-clause builders, and the rules the dataset helpers share.
//
// Statement lines are separated by a single carriage return. Table and column names placed
// in a text come from code, never from input; values a user typed reach a text only through
// the filter builders, as quoted literals, numbers or dates.

#include "core/Rtl_DateTime.h"
#include "core/Rtl_Variant.h"
#include "core/TTipoComum.h"
#include "data/TAbsDefTabela.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <nlohmann/json.hpp>

class TAbsDataBase;
class TAbsQuery;
class TAbsSQL;
class TAbsTransaction;
class TDataSet;
class TField;

// What the combo helpers fill: the texts shown and, item by item, the value kept for each.
// The screen layer hands its combo boxes in through it, so this area needs no widgets.
class TItensCombo {
public:
    virtual ~TItensCombo() = default;
    // The component name, which error messages give.
    virtual QString Name() const = 0;
    virtual void Clear() = 0;
    virtual void AddItem(const QString &pItem, const QString &pValue) = 0;
};

// Any Qt combo box: items as its texts, values as their item data.
template <typename TComboBox> class TItensComboQt final : public TItensCombo {
public:
    explicit TItensComboQt(TComboBox &pComboBox)
        : FComboBox(pComboBox)
    {
    }
    QString Name() const override { return FComboBox.objectName(); }
    void Clear() override { FComboBox.clear(); }
    void AddItem(const QString &pItem, const QString &pValue) override
    {
        FComboBox.addItem(pItem, QVariant(pValue));
    }

private:
    TComboBox &FComboBox;
};

class TPN_DataBase {
public:
    TPN_DataBase() = delete;

    // ------------------------------------------------------------------------------------------
    // Statement texts. Table and column names are upper-cased; key names are used as they
    // stand. Every value is the parameter named after its column (":NOME").

    static QString GetSQLInsert(const TAbsDefTabela &pDefTabela);
    static QString GetSQLInsert(const QString &pTblName, const TDynamicStringArray &pFields);
    // A column list from the catalogue: "where " and pWhere follow the set list unless pWhere
    // is empty.
    static QString GetSQLUpdate(
        const QString &pTblName, const TDynamicStringArray &pFields, const QString &pWhere);
    // The same without every column whose trimmed name the list holds, ignoring case.
    static QString GetSQLUpdate(const QString &pTblName, const TDynamicStringArray &pFields,
        const QString &pWhere, const QStringList &pNaoAdicionar);
    // Every column of the definition, keys included, with the key condition.
    static QString GetSQLUpdate(const TAbsDefTabela &pDefTabela);
    static QString GetSQLDelete(const QString &pTblName, const QString &pWhere);
    static QString GetSQLDelete(const TAbsDefTabela &pDefTabela);
    // The key condition: one "(KEY = :KEY)" term per primary key, joined with "and".
    static QString GetSQLFiltro(const TAbsDefTabela &pDefTabela);
    // The database matches the rows by the table's primary key.
    static QString GetSQLUpdateOrInsert(const QString &pTblName, const TDynamicStringArray &pFields);

    // The same texts over the table's columns from the catalogue: every column that is not
    // computed, upper-cased, in column order.
    static QString GetSQLInsert(TAbsDataBase *pDtBs, const QString &pTblName);
    static QString GetSQLUpdate(TAbsDataBase *pDtBs, const QString &pTblName, const QString &pWhere);
    static QString GetSQLUpdate(TAbsDataBase *pDtBs, const QString &pTblName, const QString &pWhere,
        const QStringList &pNaoAdicionar);
    // pWhere is not written: the database matches the rows by the table's primary key.
    static QString GetSQLUpdateOrInsert(TAbsDataBase *pDtBs, const QString &pTblName, const QString &pWhere);

    // A SQL numeric literal: up to 15 significant digits, "." as decimal separator, no
    // grouping, whatever the process format settings are.
    static QString FloatToDBStr(double pValue);

    // ------------------------------------------------------------------------------------------
    // Dataset helpers. A nil transaction means the calling thread's default connection.

    // Adds the field definitions of the definition's table, read in its transaction (or in a
    // private one of its connection), each marked as a column the record writes (GuardaTexto).
    static void SetFieldInDtSet(const TAbsDefTabela &pDefTabela, TDataSet &pDtSet);
    // Adds one definition per origin definition: the same name, kind (a time stamp becomes a
    // date-time) and size, not required. A definition the destination refuses raises.
    static void SetFieldInDtSet(const TDataSet &pDtSetOrigem, TDataSet &pDtSetDestino);
    // The same without the definitions whose upper-cased name NaoCopiar holds (given in upper
    // case); kinds are kept as they are and refused definitions are skipped.
    static void SetFieldInDtSet(
        const TDataSet &pDtSetOrigem, TDataSet &pDtSetDestino, const TArrayOfString &NaoCopiar);
    // The definitions of pSQL's result columns, from preparing it in a private transaction that
    // is rolled back: names trimmed and upper-cased, expressions read-only only with
    // pFieldReadOnlyActived. Refused definitions are skipped.
    static void SetFieldInSQL(bool pClear, const QString &pSQL, TDataSet &pDtSet, bool pFieldReadOnlyActived,
        TAbsTransaction *FTrans);
    static void SetFieldInSQL(
        const QString &pSQL, TDataSet &pDtSet, bool pFieldReadOnlyActived, TAbsTransaction *FTrans);

    // Default values of a prepared insert: 0 for the numeric columns that are neither computed
    // nor keys, "N" for the yes/no flags, then Null for the foreign keys. Each column must have
    // its parameter in the text; a missing one raises, the values set before it stay.
    static void SetValoresPadroes(TAbsDataBase *pDtBs, TAbsQuery &pDataSet, const QString &pTblName);
    static void SetValoresPadroes(TAbsDataBase *pDtBs, TAbsSQL &pDataSet, const QString &pTblName);

    // Copies the current row of pOrigem into the row pDestino is editing, by field name: a
    // Boolean takes the texts "TRUE" and "FALSE" in any case and with blanks around; a 64-bit
    // integer is copied as such; anything else as a variant. Null stays Null.
    static void SendDtSetToDtSet(const TDataSet &pOrigem, TDataSet &pDestino);
    // The same without the fields NaoCopiar names; with HabilitaOnChange the values are
    // written with the destination's change handler taken off.
    static void SendDtSetToDtSet(
        const TDataSet &pOrigem, TDataSet &pDestino, const TArrayOfString &NaoCopiar, bool HabilitaOnChange);

    // ------------------------------------------------------------------------------------------
    // Rules the dataset helpers apply to a field.

    // How a field's class is judged by the validity test.
    enum class TFieldValidFamily { Outro, Numerico, Texto, Data };
    // Null is invalid; a number must be above 0, a text not blank, a date within the years
    // 1900 to 2100; any other value is valid.
    static bool FieldValueValid(const Variant &pValue, TFieldValidFamily pFamily);
    // Edit format of a decimal field with pCasasDecimais places ("0.00" when not above 0); its
    // display format is "," followed by it.
    static QString ExtendedEditFormat(int pCasasDecimais);
    static QString ExtendedDisplayFormat(int pCasasDecimais);

    // The family of a field for the validity test: numbers, fixed-size texts (not memos), and
    // dates, date-times and time stamps (a time of day has no year to test).
    static TFieldValidFamily FieldValidFamily(TFieldType pDataType);
    // Whether the field holds a valid value; an invalid one that is not Null has its bound
    // control focused when pFocusControl is set.
    static bool FieldValid(TField &Sender, bool pFocusControl);
    // An invalid value raises TExceptionValidacao with pMensagem, unless pMensagem is empty.
    static bool FieldValid(TField &Sender, const QString &pMensagem, bool pFocusControl);
    // The field's kind, a 64-bit integer reported as a float; TExceptionErroInterno for an
    // unknown kind.
    static TFieldType FieldGetDataType(const TField &pField);
    // Edit and display formats of TDadosGerais::CasasDecimaisControleInterno places.
    static void SetExtendedFieldMask(TField &pNumericField);
    // Focuses the control bound to a field; the screen layer installs it.
    using TFocarCampo = std::function<void(TField &pField)>;
    static void InstalarFocarCampo(TFocarCampo pFocarCampo);
    // Nothing happens until the screen layer has installed it.
    static void FocarCampo(TField &pField);

    // ------------------------------------------------------------------------------------------
    // Filter builders. Each appends one parenthesised term to pFiltro: the first as
    // "(" condition ")", the next ones after " and " or " or  " (two blanks). Field texts are
    // SQL expressions from code, written unchanged.

    static void Filtro(QString &pFiltro, const QString &pCondicao, bool pAnd);

    // Dates as 'mm/dd/yyyy' (with " hh:mm:ss" for date-times), joined with "and". Diferente adds
    // nothing.
    static void FiltraData(
        QString &pFiltro, const QString &pFieldDate, TDate pData, TNumericoFiltro pTipoFiltro);
    static void FiltraData(QString &pFiltro, const QString &pFieldDate, TDate pDtInicial, TDate pDtFinal);
    static void FiltraDataHora(
        QString &pFiltro, const QString &pFieldDate, TDateTime pData, TNumericoFiltro pTipoFiltro);
    static void FiltraDataHora(
        QString &pFiltro, const QString &pFieldDate, TDateTime pDtInicial, TDateTime pDtFinal);

    // An IN list per 1,500 values, the lists joined with "or". No values match no row.
    static void FiltraNros(
        QString &pFiltro, const QString &pFieldNro, const TArrayOfInteger &pValues, bool pAnd);
    // The list form refuses more than 1,500 values; a null list holds none.
    static void FiltraNros(QString &pFiltro, const QString &pFieldNro, const QList<int> *pValues, bool pAnd);

    // pNumero must be a plain decimal number ("-12.5"); anything else raises
    // TExceptionValidacao and leaves the filter unchanged.
    static void FiltraNro(QString &pFiltro, const QString &pFieldNro, const QString &pNumero,
        TNumericoFiltro pTipoFiltro, bool pAnd);
    static void FiltraNro(
        QString &pFiltro, const QString &pFieldNro, double pNumero, TNumericoFiltro pTipoFiltro, bool pAnd);
    static void FiltraNro(QString &pFiltro, const QString &pFieldNro, double pNroInicial, double pNroFinal);

    // "%" and "_" in pStr keep their LIKE meaning: query screens let users type them.
    static void FiltraStr(QString &pFiltro, const QString &pFieldStr, const QString &pStr, bool pAnd);
    static void FiltraStr(QString &pFiltro, const QString &pFieldStr, const QString &pStr,
        TStringFiltro pTipoFiltro, bool pAnd);
    // One "contains" term per segment of pStr cut at the one-character separator pParam.
    static void FiltraStrParam(
        QString &pFiltro, const QString &pFieldStr, const QString &pStr, const QString &pParam, bool pAnd);

    // The free-text search of the query screens: the text with every character other than
    // unaccented letters, digits and blanks turned into the "_" wildcard, matched against each
    // column as text by its kind; the terms are grouped and the group joined with "and".
    static void FiltroGenerico(QString &pFiltro, const QString &pFiltroGenerico);
    static void FiltroGenerico(QString &pFiltro, const QString &pFiltroGenerico,
        const TArrayOfString &pValues, const QList<TStringFiltro> &pTipoFiltro);

    // ------------------------------------------------------------------------------------------
    // Structure of the database, read from its catalogue. A transaction given is used and
    // its connection asked; otherwise pDtBs, otherwise the calling thread's default
    // connection. Nearly every answer is computed once per connection and kept until
    // ClearMetadataCache; names enter the memo key unchanged, so "cliente" and "CLIENTE" are
    // two entries. Catalogue names stand in upper case: the queries that compare a name
    // unchanged answer empty for a lower-case one.

    // nullptr drops the answers of every connection.
    static void ClearMetadataCache(TAbsDataBase *pDataBase);

    static bool TableExists(const QString &pTableName, TAbsTransaction *pTrans = nullptr);
    static bool FieldExists(
        const QString &pTableName, const QString &pFieldName, TAbsTransaction *pTrans = nullptr);
    // Columns of the indexed constraints (primary key, unique, foreign keys) in the order the
    // database gives them; a column in two constraints is listed twice.
    static TDynamicStringArray GetKeys(const QString &pTabela, TAbsTransaction *pTrans = nullptr);
    static QStringList GetKeysToTList(const QString &pTabela, TAbsTransaction *pTrans = nullptr);
    // Without the names pKeyNaoAdd holds, compared exactly.
    static QStringList GetKeysToTList(
        const QString &pTabela, const QStringList &pKeyNaoAdd, TAbsTransaction *pTrans = nullptr);
    // pPrimaryKeyAndTableName is "COLUMN|TABLE", compared ignoring case.
    static bool GetPrimaryKeyIs64(TAbsDataBase *pDtBs, const QString &pPrimaryKeyAndTableName);
    // Replaces pStrLst with the numeric columns of the table, in column order. pTblName must
    // be a plain identifier; an unknown table raises.
    static void GetFieldsNumeric(TAbsDataBase *pDtBs, const QString &pTblName, QStringList &pStrLst,
        bool pSomenteNaoCalculado, bool pSomenteNaoChave, TAbsTransaction *pTrans = nullptr);
    // Replaces pStrLst with the yes/no flag columns.
    static void GetFieldsD_SIM_NAO(
        TAbsDataBase *pDtBs, const QString &pTblName, QStringList &pStrLst, bool pSomenteNaoCalculado);
    // Appends the columns of the table's foreign-key indices to pStrLst.
    static void getFieldsFk(TAbsDataBase *pDtBs, const QString &pTblName, QStringList &pStrLst);
    static TDynamicStringArray GetDSimNao(const QString &pTabela, TAbsTransaction *pTrans = nullptr);
    // Columns of the decimal domains.
    static TDynamicStringArray GetFieldsDDecimal(
        const QString &pTableName, TAbsTransaction *pTrans = nullptr);
    // From the connection's column cache; the session's internal decimal places for a blank
    // name or when the cache fails.
    static int GetCasaDecimais(
        const QString &pTableName, const QString &pFieldName, TAbsTransaction *pTrans = nullptr);
    // ",0." followed by one "0" per decimal place.
    static QString GetCasaDecimaisMascara(
        const QString &pTableName, const QString &pFieldName, TAbsTransaction *pTrans = nullptr);

    // A SQL string literal, inner quotes doubled.
    static QString QuotedStr(const QString &pValue);
    // A name that may stand unquoted in a statement text: a letter, then letters, digits,
    // "_" or "$", at most 63 characters.
    static bool IsIdentificador(const QString &pNome);

    // ------------------------------------------------------------------------------------------
    // Business days: neither Saturday nor Sunday nor a holiday of the company in FERIADO (rows
    // of a company, or of every company when FK_EMPRESA is Null; kinds 2 and 6 do not count).
    // A transaction only chooses the database: its connection, or the calling thread's
    // default connection. Weekends are settled without reading the database; a holiday found
    // is kept in the connection's lookup cache.

    static bool Feriado(TDateTime pData, int pEmpresa, TAbsTransaction *pTrans = nullptr);
    // On the default connection.
    static bool DiaUtil(TDate pDate, int pEmpresa);
    // The first business day on or after pDataInicial shifted by pDiasAContar calendar days,
    // keeping the time of day.
    static TDate ProximoDiaUtil(
        int pDiasAContar, TDateTime pDataInicial, int pEmpresa, TAbsTransaction *pTrans = nullptr);
    static TDate ProximoDiaUtil(TDateTime pDataInicial, int pEmpresa, TAbsTransaction *pTrans = nullptr);
    // The first business day on or before pDataInicial shifted back by pDiasAContar days.
    static TDate AnteriorDiaUtil(
        int pDiasAContar, TDateTime pDataInicial, int pEmpresa, TAbsTransaction *pTrans = nullptr);
    // The pDiaUtilDoMes-th business day of the month (0 counts as 1), counted from the last
    // day of the month before, whose time of day (23:59:59.999) it keeps; a negative count
    // gives that day.
    static TDate ProximoDiaUtilSequencial(
        int pDiaUtilDoMes, int pMes, int pAno, int pEmpresa, TAbsTransaction *pTrans = nullptr);

    // ------------------------------------------------------------------------------------------
    // Rows of a table without a query class. Table (or FROM expression), column (or
    // expression), condition and order are program text, written into the statement as they
    // stand; a value that comes from input goes in pValores, bound by position to the "?" or
    // ":NAME" placeholders of the condition. A transaction given runs the query, otherwise a new
    // one of the calling thread's default connection. Values are the texts of the first
    // column, in the order the rows come; an error rolls back and passes unchanged.

    // The values that are not blank, joined with "|" (with CR when pEnter), not trimmed.
    static QString GetRegsInSQL(const QString &pTabela, const QString &pCampo, const QString &pWhere,
        TAbsTransaction *pTrans = nullptr, bool pEnter = false, const QList<Variant> &pValores = {});
    // One element per row, blank values included.
    static TDynamicStringArray GetArrayRegsInSQL(const QString &pTabela, const QString &pCampo,
        const QString &pWhere, TAbsTransaction *pTrans = nullptr, const QList<Variant> &pValores = {});
    static QStringList GetListRegsInSQL(const QString &pTabela, const QString &pCampo, const QString &pWhere,
        TAbsTransaction *pTrans = nullptr, const QList<Variant> &pValores = {});
    static QStringList GetTListRegsInSQL(const QString &pTabela, const QString &pCampo, const QString &pWhere,
        TAbsTransaction *pTrans = nullptr, const QList<Variant> &pValores = {});
    // Every column of every row (FIRST and SKIP when above 0), one object per row: Null as
    // null, small integers, floats and decimals as numbers, Booleans as such, dates as
    // "yyyy\mm\dd", times as "HH:MM:SS.zzz", anything else (64-bit integers too) as its text.
    static nlohmann::ordered_json getJsonArrayRegsInSQL(const QString &pTabela, const QString &pWhere,
        int pFirst, int pSkip, TAbsTransaction *pTrans = nullptr, const QList<Variant> &pValores = {});

    // The values of one field from the first row to the end, as "(v1, v2)"; empty without
    // rows. Text values are quoted SQL literals, inner quotes doubled; others their text.
    static QString RetornaSeqNumero(TDataSet &pDtSet, const QString &pFieldPK);
    // From the current row to the end.
    static QString RetornaSeqNumero(TAbsSQL &pDtSet, const QString &pField);
    // The rows of pSQL, program text, run on a new transaction of the default connection.
    static QString RetornaSeqNumero(const QString &pSQL, const QString &pField);

    // Fills the combo box with the rows of the table: pField as the text, ID as the value.
    // A failure raises TExceptionErroInterno naming the combo box; the items added so far stay.
    static void PopulaComboBox(TItensCombo &pComboBox, const QString &pTableName, const QString &pField,
        const QString &pWhere, const QString &pOrder, const QList<Variant> &pValores = {});
};

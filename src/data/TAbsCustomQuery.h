#pragma once
// What a query and a statement share: the attachment to a transaction and its connection,
// the SQL text with its parameters, running a text by its command kind, and the rows that
// came back with access to their fields by name. Rows are kept in memory unless the query
// reads one way only, in which case only the current row is kept.

#include "core/Rtl_Variant.h"
#include "data/TAbsSQLTextProxy.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

class TAbsCustomQuery;
class TAbsDataBase;
class TAbsTransaction;
class TFbAttachment;
class TFbStatement;
class TFbTransaction;

// One column of the current row. A field of a row that is not there reads as Null.
class TAbsField {
public:
    TAbsField(const TAbsCustomQuery *pQuery, int pIndex);

    QString FieldName() const;
    bool IsNull() const;
    Variant AsVariant() const;
    Variant Value() const { return AsVariant(); }
    // Null reads as "", 0 or 0.0, like a dataset field.
    QString AsString() const;
    int AsInteger() const;
    qint64 AsLargeInt() const;
    double AsFloat() const;
    TDateTime AsDateTime() const;

private:
    const TAbsCustomQuery *FQuery;
    int FIndex;
};

// One named parameter of the text; unassigned and cleared values are sent as Null.
class TAbsParam {
public:
    explicit TAbsParam(Variant &pValue)
        : FValue(pValue)
    {
    }

    const Variant &Value() const { return FValue; }
    void SetValue(const Variant &pValue) { FValue = pValue; }
    void SetAsString(const QString &pValue) { FValue = Variant(pValue); }
    void SetAsInteger(int pValue) { FValue = Variant(pValue); }
    void SetAsLargeInt(qint64 pValue) { FValue = Variant(pValue); }
    void SetAsFloat(double pValue) { FValue = Variant(pValue); }
    void SetAsDateTime(TDateTime pValue) { FValue = Variant::DateTime(pValue); }
    void Clear() { FValue = Variant::Null(); }

private:
    Variant &FValue;
};

class TAbsCustomQuery : public QObject {
    Q_OBJECT

public:
    // Receives the class name, the object name and the text of every command sent.
    using TRastreio
        = std::function<void(const QString &pClasse, const QString &pObjeto, const QString &pMensagem)>;

    explicit TAbsCustomQuery(QObject *AOwner = nullptr);
    ~TAbsCustomQuery() override;

    TAbsDataBase *AbsDataBase() const;
    void SetAbsDataBase(TAbsDataBase *pAbsDataBase);
    TAbsTransaction *AbsTransaction() const;
    // Also attaches to the transaction's connection when it has one.
    void SetAbsTransaction(TAbsTransaction *pAbsTransaction);

    TAbsSQLTextProxy &SQL() { return FSQLProxy; }
    const TAbsSQLTextProxy &SQL() const { return FSQLProxy; }
    void SetSQL(const QStringList &pLines) { FSQLProxy.Assign(pLines); }

    // Raises for a name the text does not hold.
    TAbsParam ParamByName(const QString &pName);
    // Distinct parameter names of the text, upper-cased, in order of first use.
    QStringList ParamNames() const;
    // Values by position instead of by name: one per placeholder ("?" or ":NAME"), in text order.
    bool ParamBindByPosition() const { return FParamBindByPosition; }
    void SetParamBindByPosition(bool pValue);
    void SetParamValues(const QList<Variant> &pValues) { FPositionalValues = pValues; }

    // Prepares the text in the attached transaction and loads the result columns.
    void Prepare();
    void Unprepare();
    bool Prepared() const;
    // Runs the text without rows.
    void ExecSQL();

    bool Active() const { return FActive; }
    bool Eof() const { return FEof; }
    void First();
    void Next();
    // Rows read so far; all rows unless the query reads one way only.
    int RecordCount() const;
    int FieldCount() const { return int(FFieldNames.size()); }
    TAbsField Fields(int pIndex) const;
    // Raises for a name that is not a result column.
    TAbsField FieldByName(const QString &pName) const;
    int FieldIndex(const QString &pName) const;

    static void InstalarRastreio(TRastreio pRastreio);

protected:
    // "Não foi iniciado a transação!" when there is no started transaction.
    void VerificarTransacao() const;
    // Opens a row-returning text and executes any other.
    void ExecutarPorTipo();
    void FecharCursor();

    bool FUniDirectional = false;

private:
    friend class TAbsField;

    TFbTransaction &TransacaoServidor() const;
    TFbStatement &PrepararSeNecessario();
    bool RetornaLinhas() const;
    void AplicarParametros();
    void Rastrear() const;
    void Abrir();
    void Executar();
    QList<Variant> LinhaAtual() const;
    void LiberarComando();
    void TextoAlterado();
    Variant ValorDoCampo(int pIndex) const;

    QPointer<TAbsDataBase> FAbsDataBase;
    QPointer<TAbsTransaction> FAbsTransaction;
    TAbsSQLTextProxy FSQLProxy;
    std::map<QString, Variant> FParamValues; // node-based: a TAbsParam keeps its reference
    bool FParamBindByPosition = false;
    QList<Variant> FPositionalValues;
    std::unique_ptr<TFbStatement> FStatement;
    TFbAttachment *FStatementAttachment = nullptr;
    QStringList FFieldNames;
    QList<bool> FTrimmedText; // text columns whose trailing blanks are dropped
    QList<QList<Variant>> FRows;
    int FRecNo = 0;
    bool FActive = false;
    bool FEof = true;
};

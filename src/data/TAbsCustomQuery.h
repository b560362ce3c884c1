#pragma once
// What a query and a statement share: the attachment to a transaction and its connection,
// the SQL text with its parameters, running a text by its command kind, and the rows that
// came back as a dataset. Preparing loads the field definitions from the result columns;
// opening fills the dataset store with every row, so that grids, filters, indexes and
// bookmarks work on the result as on any memory table. A query that reads one way only
// keeps the current row and the one after it: rows read cannot be revisited. A query that
// reads on demand stores a rowset at the opening and the rest as the dataset needs it.

#include "core/Rtl_Variant.h"
#include "data/TAbsSQLTextProxy.h"
#include "data/dataset/TDataSet.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class TAbsDataBase;
class TAbsTransaction;
class TFbAttachment;
struct TFbColumn;
class TFbStatement;
class TFbTransaction;
class TabsUpdateSQL;

// One named parameter of the text; unassigned and cleared values are sent as Null.
class TAbsParam {
public:
    explicit TAbsParam(Variant &pValue)
        : FValue(pValue)
    {
    }

    const Variant &Value() const { return FValue; }
    void SetValue(const Variant &pValue) { FValue = pValue; }
    void SetValue(Variant &&pValue) { FValue = std::move(pValue); }
    void SetAsString(const QString &pValue) { FValue = Variant(pValue); }
    void SetAsInteger(int pValue) { FValue = Variant(pValue); }
    void SetAsLargeInt(qint64 pValue) { FValue = Variant(pValue); }
    void SetAsFloat(double pValue) { FValue = Variant(pValue); }
    void SetAsDateTime(TDateTime pValue) { FValue = Variant::DateTime(pValue); }
    void Clear() { FValue = Variant::Null(); }

private:
    Variant &FValue;
};

// How a dataset's row is read again after it was written (see TabsUpdateSQL).
enum class TUpdateRefreshMode : quint8 { rmManual, rmOnDemand, rmAll };
using enum TUpdateRefreshMode;

class TAbsCustomQuery : public TDataSet {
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

    // Prepares the text in the attached transaction and loads the field definitions of the
    // result columns.
    void Prepare();
    void Unprepare();
    bool Prepared() const;
    // Runs the text without rows.
    void ExecSQL();
    // Rows the last run inserted, updated or deleted, as the server counts them; 0 before a run.
    qint64 RowsAffected() const;

    // Rows read at the opening and at each later read; 0, the default, reads every row at the
    // opening. While rows are unread the cursor stays open, and the transaction has them read
    // before it ends. A one-way query, or one filtered or sorted as it opens, reads them all.
    void SetFetchOnDemand(int pRowsetSize) { FRowsetSize = qMax(0, pRowsetSize); }
    int RowsetSize() const { return FRowsetSize; }
    // Closes the cursor of the unread rows, which stay unread (their transaction is ending
    // without them, as when its connection was lost).
    void EncerrarLeitura();

    TUpdateRefreshMode RefreshMode() const { return FRefreshMode; }
    void SetRefreshMode(TUpdateRefreshMode pMode) { FRefreshMode = pMode; }

    static void InstalarRastreio(TRastreio pRastreio);

    // The object that writes posted and deleted rows (TabsUpdateSQL::SetDataSet sets it).
    TabsUpdateSQL *UpdateObject() const;
    void SetUpdateObject(TabsUpdateSQL *pUpdateObject);

protected:
    // "Não foi iniciado a transação!" when there is no started transaction.
    void VerificarTransacao() const;
    // Opens a row-returning text and executes any other.
    void ExecutarPorTipo();

    void DoAfterOpen() override;
    void DoAfterClose() override;
    void DoAfterScroll() override;
    // With an update object the row is written after the handler and before it is stored.
    void DoBeforePost() override;
    void DoBeforeDelete() override;
    // A one-way query moves its window as it scrolls.
    bool HearsScrolls() const override;
    bool RowsPending() const override { return FLeituraPendente; }
    void FetchRows(int pMax) override;

    bool FUniDirectional = false;

private:
    enum class TCarga : quint8 { Nenhuma, Cursor, LinhaExecutada };
    // How a result column goes into its store column: typed, straight from the statement's
    // message, when the store keeps the kind the column gives; through a Variant otherwise.
    enum class TLeitura : quint8 { Variante, Int32, Int64, Double, DataHora, Logico, Texto };

    TFbTransaction &TransacaoServidor() const;
    TFbStatement &PrepararSeNecessario();
    void CarregarDefinicoes();
    bool RetornaLinhas() const;
    void AplicarParametros();
    void Rastrear() const;
    void Abrir();
    void Executar();
    void AbrirDataSet(TCarga pCarga);
    void CarregarLinhas();
    bool BuscarLinha();
    void AvancarJanela();
    void ArmazenarLinhaAtual();
    void PlanejarLeituras(const TDataSetStore &pStore);
    static TLeitura LeituraDaColuna(const TFbColumn &pColuna, TDataSetStore::TStorage pGuarda);
    void LerColuna(TDataSetStore &pStore, int pSlot, int pColuna);
    void LiberarComando();
    void TextoAlterado();

    QPointer<TAbsDataBase> FAbsDataBase;
    QPointer<TAbsTransaction> FAbsTransaction;
    TAbsSQLTextProxy FSQLProxy;
    mutable std::optional<QStringList> FParamNames; // of the current text
    std::map<QString, Variant> FParamValues; // node-based: a TAbsParam keeps its reference
    // Into FParamValues, one per placeholder of the prepared text.
    std::vector<const Variant *> FValoresPorPosicao;
    bool FParamBindByPosition = false;
    QList<Variant> FPositionalValues;
    std::unique_ptr<TFbStatement> FStatement;
    TFbAttachment *FStatementAttachment = nullptr;
    QList<bool> FTrimmedText; // text columns whose trailing blanks are dropped
    std::vector<TLeitura> FLeituras; // per column, made at the first row of each opening
    QString FTexto; // every fetched text passes through this one buffer
    TCarga FCarga = TCarga::Nenhuma;
    int FLinhasPassadas = 0; // rows a one-way query has left behind
    int FRowsetSize = 0;
    bool FLeituraPendente = false;
    QPointer<TAbsTransaction> FTransacaoDaLeitura; // that of the unread rows
    TUpdateRefreshMode FRefreshMode = rmOnDemand;
    QPointer<TabsUpdateSQL> FUpdateObject;
};

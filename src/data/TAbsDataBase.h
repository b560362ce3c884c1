#pragma once
// One connection to a Firebird database and everything work on it needs: a read-write and
// a read-only transaction, internal query and statements, single-row lookups with their
// cache, generators, the server clock, column metadata, the database-event listener and
// the listeners of every (re)connection. A connection object is used by one thread.

#include "core/Rtl_Variant.h"
#include "core/TNotifyEvent.h"
#include "data/TConexao.h"
#include "data/fb/EFbError.h"
#include "data/fb/TFbAttachment.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

class TAbsEvent;
class TAbsQuery;
class TAbsSQL;
class TAbsTransaction;
class TAbsTransactionReadOnly;
class TCacheTBase;
class TSysCfg;

struct TCacheLockup {
    TDateTime DataHora = 0; // 0 marks the entry expired
    QString Table; // upper-cased
    Variant Valor;
};

struct TCacheLockupMult {
    TDateTime DataHora = 0;
    QString Table;
    QList<Variant> Valor;
};

class TAbsDataBase : public QObject {
    Q_OBJECT

public:
    using TAfterConnect = std::function<void(TAbsDataBase *pDataBase)>;
    using TAfterConnectConfig = std::function<void(TAbsDataBase *pDataBase, TSysCfg *pSysCfg)>;
    // The current configuration, handed to the configuration listeners; the configuration
    // area installs it at start-up.
    using TProvedorSysCfg = std::function<TSysCfg *()>;
    // Re-attaches the alert system after the default connection connected again; the
    // alert area installs it at start-up.
    using TReconectarAlerta = std::function<void()>;
    using TRelogio = std::function<TDateTime()>;

    // Owned by the application object.
    TAbsDataBase();
    explicit TAbsDataBase(QObject *AOwner);
    TAbsDataBase(QObject *AOwner, bool pDisconectOnDemand);
    ~TAbsDataBase() override;

    bool Conectar(int pPorta, const QString &pIP, const QString &pPath, const QString &pUsuario,
        const QString &pSenha, const QString &pCharacterSet, const QString &pSenhaCript);
    bool Conectar(const TConexao &pConexao);
    // What Conectar hands the client: the password deciphered when pSenhaCript is exactly
    // "S"; a host's port only when the host carries none of its own; WIN1252 by default; the
    // installation's time-outs, in seconds: "BANCO_TEMPO_CONEXAO" for a server to answer a new
    // connection (30), "BANCO_TEMPO_ESPERA" for a call of the main thread to be answered before
    // it is aborted as a lost connection (60; 0 waits for ever).
    static TFbConnectParams MontarParametrosConexao(int pPorta, const QString &pIP, const QString &pPath,
        const QString &pUsuario, const QString &pSenha, const QString &pCharacterSet,
        const QString &pSenhaCript);
    // A wrong user or password gets the system's own message; other errors stay as they are.
    static EFbError TraduzirErroConexao(const EFbError &pErro);
    void SetConexaoPadrao(const TConexao &pConexao);
    // Without pForcar a failed close propagates; with it nothing is raised.
    void Desconectar(bool pForcar);
    bool Connected() const;
    bool TestConnected();
    bool FullTestConnected();
    void DesconectarInativo(bool pHabilitado, int pMiliSegundos);

    void AddOnConectAfter(TAfterConnect pAfterConnect) { FListAfterConnect.append(std::move(pAfterConnect)); }
    void AddOnConectAfterConfig(TAfterConnectConfig pAfterConnectConfig)
    {
        FListAfterConnectConfig.append(std::move(pAfterConnectConfig));
    }

    TDateTime GetDateTime();
    int GetAutoIncrement(const QString &pAutoIncrement);
    int GetAutoIncrement(const QString &pAutoIncrement, TAbsTransaction *pTrans);
    qint64 GetAutoIncrementInt64(const QString &pAutoIncrement);
    int GetAutoIncrementNbr(const QString &pAutoIncrement);
    QString GetAutoIncrementStr(const QString &pAutoIncrement);

    void GetFields(const QString &pTblName, QStringList &pStrLst, bool pSomenteNaoCalculado = false,
        TAbsTransaction *pTrans = nullptr);
    // Appends to what pStrLst holds.
    void GetFieldsFromSQL(const QString &pSQL, QStringList &pStrLst);
    // "COLUMN|TABLE" of every column holding 64-bit ids.
    void GetFieldsDID64(QStringList &pStrLst);
    bool FieldCalculated(const QString &pTblName, const QString &pField);

    // One column of the row whose pLookupKey equals pKeyValue; Null for an empty key or no
    // row. pLookupField, pLookupTbl, pLookupKey and pCondicao are SQL written by the
    // program, never user input; the key value is bound.
    Variant GetLookup(const Variant &pKeyValue, const QString &pLookupKey, const QString &pLookupTbl,
        const QString &pLookupField, const QString &pCondicao = QString(),
        TAbsTransaction *pTransaction = nullptr, bool pCache = true);
    // Several columns of that row, one value per field in order.
    QList<Variant> GetLookup(const Variant &pKeyValue, const QString &pLookupKey, const QString &pLookupTbl,
        const QStringList &pLookupField, const QString &pCondicao = QString(),
        TAbsTransaction *pTransaction = nullptr, bool pCache = true);
    static bool CacheAllowed(const QString &pTable, const QString &pField);
    // Expires the cached lookups of every table whose name contains pTable.
    void CacheInvalidate(const QString &pTable);

    // Runs pSQL with its parameters bound by position to pValues, which must match them in
    // number; the transaction's bracket is inner when the caller has it open.
    bool ExecuteSQL(TAbsTransaction *pTransaction, const QString &pSQL, const QList<Variant> &pValues);
    // The same, answering the rows the statement inserted, updated or deleted: a guarded move
    // ("update ... where ID = ? and STATUS = ?") is won only by the statement that changed the row.
    qint64 ExecuteSQLLinhas(
        TAbsTransaction *pTransaction, const QString &pSQL, const QList<Variant> &pValues);
    // The same on a pool thread with a connection of its own; returns at once. A failure
    // there goes to the error tracker.
    bool ExecuteSQLSegundoPlano(
        TAbsTransaction *pTransaction, const QString &pSQL, const QList<Variant> &pValues);

    TAbsTransaction *GetNewAbsTransaction();
    TAbsTransactionReadOnly *GetNewAbsTransactionReadOnly();
    // The connection's own read-write transaction, for callers that join it.
    TAbsTransaction *Transaction() const { return FTransaction; }
    // Tells the server the logged-in user; only on the main thread and for a user id not 0.
    void SetUserContexto();

    static void INICIALIZAR();
    static void InstalarProvedorSysCfg(TProvedorSysCfg pProvedor);
    static void InstalarReconectarAlerta(TReconectarAlerta pReconectar);

    const TConexao &UltimaConexao() const { return FUltimaConexao; }
    bool CacheEnabled() const { return FCacheEnabled; }
    void SetCacheEnabled(bool pValue) { FCacheEnabled = pValue; }
    int CacheMinutes() const { return FCacheMinutes; }
    void SetCacheMinutes(int pValue) { FCacheMinutes = pValue; }
    TCacheTBase &CacheTBase() { return *FCacheTBase; }
    // The clock of the lookup cache.
    void SetRelogio(TRelogio pRelogio) { FRelogio = std::move(pRelogio); }

    // The open attachment, or nullptr.
    TFbAttachment *DtBs() const { return FDtBs.get(); }
    TAbsEvent *Event() const { return FEvent; }

    TNotifyEvent ConnectBefore;
    TNotifyEvent ConnectAfter;

Q_SIGNALS:
    // Before the attachment goes: transactions, statements and the event listener drop
    // their server objects.
    void ConexaoFechando();

protected:
    TAbsTransaction *FTransaction;
    TAbsTransactionReadOnly *FTransactionReadOnly;
    TAbsSQL *FStrPrc_Generator;
    TAbsQuery *FQuery;
    TAbsSQL *FSQL;
    TAbsSQL *FSQLRead;
    QString FIP;
    QString FDataBase;
    TConexao FUltimaConexao;
    QList<TAfterConnectConfig> FListAfterConnectConfig;
    QList<TAfterConnect> FListAfterConnect;
    bool FCacheEnabled = true;
    int FCacheMinutes = 7;
    QHash<QString, TCacheLockup> FCacheLockup;
    QHash<QString, TCacheLockupMult> FCacheLockupMult;
    std::unique_ptr<TCacheTBase> FCacheTBase;

private:
    void FecharConexao(bool pForcar);
    void PassoDaThreadPrincipal();
    Variant ProximoValorGenId(const QString &pAutoIncrement);
    bool UsarCache(
        TAbsTransaction *pTransaction, bool pCache, const QString &pTable, const QString &pField) const;
    bool Expirado(TDateTime pDataHora) const;
    bool ConsultarLookup(const Variant &pKeyValue, const QString &pLookupKey, const QString &pLookupTbl,
        const QString &pSelect, const QString &pCondicao, TAbsTransaction *pTransaction,
        QList<Variant> &pValores);

    std::unique_ptr<TFbAttachment> FDtBs;
    TAbsEvent *FEvent;
    TRelogio FRelogio;
};

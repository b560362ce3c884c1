#pragma once
// The table-definition preloader. On a thread with a connection of its own it reads a
// ready-made description of every user table of the default database (write texts, keys,
// flag and decimal columns) and the vehicle makers and models of the service orders, and
// keeps them for look-up by table name. Every change of the preloader is made on the main
// thread; nothing in the program starts a load yet.

#include "core/TTipoComum.h"

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

class TAbsDataBase;
class TAbsQuery;
class TAbsTransaction;

struct T_TabelaDefinicoes {
    QString TableName;
    QString SQL_Insert;
    QString SQL_Update; // its condition is "%s", to be filled by formatting
    QString SQL_Delete; // likewise
    TDynamicStringArray Keys;
    TArrayOfRecordPadrao CasasDescimais; // DESCRICAO the column, CODIGO its decimal places
    TDynamicStringArray DSimNao;
    TDynamicStringArray DDecimal; // in column order
};

struct TDBDef_OsMontadora {
    int ID = 0;
    QString Descricao;
};

struct TDBDef_OsModelo {
    int ID = 0;
    QString Descricao;
    TDBDef_OsMontadora *Montadora = nullptr; // one of the makers of the same TDBDef_Os
};

// The makers and models of the service-order vehicles; the string lists hold the id as text
// and the description of each, parallel to the objects, in the order added.
struct TDBDef_Os {
    std::vector<std::unique_ptr<TDBDef_OsMontadora>> Montadoras;
    std::vector<std::unique_ptr<TDBDef_OsModelo>> Modelos;
    QStringList MontadorasIDStr;
    QStringList MontadorasDescStr;
    QStringList ModelosIDStr;
    QStringList ModelosDescStr;

    // The maker with pID, appended with pDescricao when there is none yet.
    TDBDef_OsMontadora &Montadora(int pID, const QString &pDescricao);
    void AddModelo(int pID, const QString &pDescricao, TDBDef_OsMontadora &pMontadora);
};

class T_DBLoaderDef;

// Frees itself once finished. Its connection is registered as the thread's default
// connection while it runs.
class T_DBLoaderThead : public QThread {
    Q_OBJECT

public:
    explicit T_DBLoaderThead(T_DBLoaderDef *pDestino);

    // The current read ends at its next row and a pause at once; what was cut short is not
    // handed over.
    void Terminate();

    QString FIP;
    QString FPath;
    QString FSenha;
    QString FUsuario;
    int FPorta = 0;

protected:
    void run() override;

private:
    bool Terminated() const { return isInterruptionRequested(); }
    std::unique_ptr<TAbsDataBase> Conectar() const;
    void Carregar(TAbsDataBase &pBase);
    void LerTabelas(
        TAbsDataBase &pBase, TAbsTransaction &pTransacao, TAbsQuery &pTabelas, TAbsQuery &pLeitura);
    // False when a stop request cut the reads short.
    bool LerDefinicao(
        TAbsDataBase &pBase, TAbsTransaction &pTransacao, TAbsQuery &pLeitura, const QString &pTabela);
    bool LerCasasDecimais(TAbsQuery &pLeitura);
    bool LerListasOS(TAbsQuery &pLeitura);
    void Reportar(std::exception_ptr pErro);
    // Runs pPasso on the main thread from its event loop, in the order posted.
    void NaThreadPrincipal(std::function<void(T_DBLoaderDef &pDestino)> pPasso);
    void Pausa(int pMiliSegundos);

    T_TabelaDefinicoes FAddNaLista;
    std::shared_ptr<TDBDef_Os> FTempOS;
    QPointer<T_DBLoaderDef> FDestino;
    QMutex FLockPausa;
    QWaitCondition FPausa;
};

class T_DBLoaderDef : public QObject {
    Q_OBJECT

public:
    // Raises TExceptionErroInterno "Violação de Padrão Singleton" while the instance exists.
    explicit T_DBLoaderDef(QObject *AOwner = nullptr);
    // Stops a load still running, waiting for it a bounded time only.
    ~T_DBLoaderDef() override;

    // Creates the single instance (no owner).
    static void INICIALIZAR();
    // The single instance; nullptr before INICIALIZAR.
    static T_DBLoaderDef *Instancia();

    // Main thread only. Starts a load from the last connection data of the default
    // connection; returns at once. A second load appends a second set.
    void Carregar();
    // Main thread only. The first definition of pTabela, compared ignoring case, when
    // pConexao is the calling thread's default connection; otherwise nullptr.
    const T_TabelaDefinicoes *Pesquisar(const QString &pTabela, TAbsDataBase *pConexao) const;
    void AddNaLista(T_TabelaDefinicoes pDefinicao);
    qsizetype Count() const { return static_cast<qsizetype>(FListaDef.size()); }

    const TDBDef_Os &ConfigOS() const { return *FConfigOS; }
    void SetConfigOS(std::shared_ptr<TDBDef_Os> pConfigOS);

    // Asks the last load started to stop and waits up to pMiliSegundos for its thread; true
    // when no load is left running.
    bool Parar(int pMiliSegundos);

Q_SIGNALS:
    void DefinicaoAdicionada(const QString &pTableName);
    // On the main thread, after everything the load handed over; also after a failed load.
    void CargaTerminada();

private:
    QPointer<T_DBLoaderThead> FThead;
    std::vector<std::unique_ptr<T_TabelaDefinicoes>> FListaDef;
    std::shared_ptr<TDBDef_Os> FConfigOS;
};

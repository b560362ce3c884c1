#pragma once
// The default connection: the one every data object, query and lookup uses when it is not
// handed one. On the main thread it is a single instance, created on first use and
// connected by the login; a worker thread gets the connection it registered under its
// thread key, so that no connection is shared between threads.
//
// It can also write a trace of every SQL command sent, to "SQLNorvia_<minute>.log" in the
// install folder. The trace holds statement texts and parameter values, so it is off
// unless switched on.

#include "data/TAbsDataBase.h"

#include <QStringList>

class TBaseDadosPadrao : public TAbsDataBase {
    Q_OBJECT

public:
    // The registry key of the calling worker, in place of its thread id.
    using TGetEspecificoID = std::function<QString()>;

    TBaseDadosPadrao();
    ~TBaseDadosPadrao() override;

    // The calling thread's connection. An unregistered worker gets
    // TExceptionRecursoNaoDisponivel, reported to the error tracker before it is raised.
    static TAbsDataBase *BD();

    // Registering another connection under a key frees the one registered before.
    static TAbsDataBase *RegisterTThread(const QString &pThreadID, TAbsDataBase *pDb);
    static TAbsDataBase *RegisterTThread(quint32 pThreadID, TAbsDataBase *pDb);
    // Hands the connection back to the caller, who frees it; nullptr for an unknown key.
    static TAbsDataBase *UnRegisterTThread(const QString &pThreadID);
    static TAbsDataBase *UnRegisterTThread(quint32 pThreadID);
    static TAbsDataBase *GetRegisterTThread(const QString &pThreadID);
    static TAbsDataBase *GetRegisterTThread(quint32 pThreadID);
    // Install before any worker asks for its connection.
    static void AddonGetEspecificoID(TGetEspecificoID pEventSession);
    static void INICIALIZAR();

    bool LogGerar() const { return FLogGerar; }
    void SetLogGerar(bool pValue);
    // Name of the trace file of the current minute.
    static QString NomeArquivoLog();

private:
    void Rastrear(const QString &pClasse, const QString &pObjeto, const QString &pMensagem);
    // Appends the collected lines to the trace file and empties the list.
    void SalvarLog();

    QStringList FStr;
    bool FLogGerar = false;
};

#pragma once
// The configuration trees and loaders of the process: one pair for the main thread and one
// for each worker thread that registered itself, keyed by its thread id in decimal. A worker
// that uses configuration registers right after registering its connection and unregisters
// when its work ends, also when the work fails.

#include <QString>

class TAbsDataBase;
class TSysCfg;
class TSysCfgLoader;

class TSysCfgGlobals {
public:
    TSysCfgGlobals() = delete;

    // Creates the main thread's pair and the empty registry; reads nothing.
    static void INICIALIZAR();
};

// The calling thread's tree and loader. An unregistered worker gets
// TExceptionRecursoNaoDisponivel, reported to the error tracker before it is raised.
TSysCfg &GSysCfg();
TSysCfgLoader &GSysCfgLoader();

// Creates and loads the thread's pair; a thread already registered keeps its pair. A failed
// load returns false and leaves the pair registered.
bool SysCfgRegisterTThread(quint32 pThreadId, TAbsDataBase *pBase);
bool SysCfgRegisterTThread(const QString &pThreadId, TAbsDataBase *pBase);
// Frees the thread's pair; an id never registered returns true.
bool SysCfgUnRegisterTThread(quint32 pThreadId);
bool SysCfgUnRegisterTThread(const QString &pThreadId);
// nullptr when the key is not registered.
TSysCfg *SysCfgGetTThread(const QString &pThreadId);
TSysCfgLoader *SysCfgLoaderGetTThread(const QString &pThreadId);

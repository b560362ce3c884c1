#include "config/TSysCfgGlobals.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgLoader.h"
#include "core/TErrorReportSink.h"
#include "core/TExceptions.h"
#include "core/TPN_Geral.h"
#include "data/TAbsDataBase.h"

#include <QMutex>

#include <map>
#include <memory>

namespace {

constexpr int kClienteIdRelatorio = 9999;

struct TRegistroSysCfg {
    std::unique_ptr<TSysCfg> Principal;
    std::unique_ptr<TSysCfgLoader> LoaderPrincipal;
    std::map<QString, std::unique_ptr<TSysCfg>> Arvores;
    std::map<QString, std::unique_ptr<TSysCfgLoader>> Loaders;
    QMutex Lock;
};

TRegistroSysCfg &Registro()
{
    static TRegistroSysCfg registro;
    return registro;
}

QString ChaveDaThreadAtual()
{
    return QString::number(TPN_Geral::GetCurrentThreadID());
}

template <typename T> T *Procurar(const std::map<QString, std::unique_ptr<T>> &pMapa, const QString &pChave)
{
    QMutexLocker locker(&Registro().Lock);
    const auto item = pMapa.find(pChave);
    return item == pMapa.end() ? nullptr : item->second.get();
}

[[noreturn]] void RecusarThreadNaoRegistrada(const QString &pMensagem, const QString &pUsuario)
{
    const TExceptionRecursoNaoDisponivel erro(pMensagem);
    TErrorReportSink::Send(erro, kClienteIdRelatorio, pUsuario);
    throw erro;
}

template <typename T> T &Principal(const std::unique_ptr<T> &pPrincipal)
{
    if (!pPrincipal)
        throw TExceptionErroInterno::CreateErroInterno(TErroInternoMsg::ErrIntMsg_RecursoNaoDisponivel);
    return *pPrincipal;
}

} // namespace

void TSysCfgGlobals::INICIALIZAR()
{
    TRegistroSysCfg &registro = Registro();
    QMutexLocker locker(&registro.Lock);
    registro.Principal = std::make_unique<TSysCfg>();
    registro.LoaderPrincipal = std::make_unique<TSysCfgLoader>();
    registro.Arvores.clear();
    registro.Loaders.clear();
    // Every (re)connection hands the calling thread's configuration to its listeners.
    TAbsDataBase::InstalarProvedorSysCfg([] { return &GSysCfg(); });
}

TSysCfg &GSysCfg()
{
    if (TPN_Geral::IsMainThread())
        return Principal(Registro().Principal);
    if (TSysCfg *arvore = SysCfgGetTThread(ChaveDaThreadAtual()))
        return *arvore;
    RecusarThreadNaoRegistrada(
        QStringLiteral("GSysCfg dentro de TTheard - Use a função register, e unregister por favor!!!"),
        QStringLiteral("GSysCfg em TTheard"));
}

TSysCfgLoader &GSysCfgLoader()
{
    if (TPN_Geral::IsMainThread())
        return Principal(Registro().LoaderPrincipal);
    if (TSysCfgLoader *loader = SysCfgLoaderGetTThread(ChaveDaThreadAtual()))
        return *loader;
    RecusarThreadNaoRegistrada(
        QStringLiteral("GSysCfgLoader dentro de TTheard - Use a função register, e unregister por favor!!!"),
        QStringLiteral("GSysCfgLoader em TTheard"));
}

bool SysCfgRegisterTThread(quint32 pThreadId, TAbsDataBase *pBase)
{
    return SysCfgRegisterTThread(QString::number(pThreadId), pBase);
}

// The lock is held for the whole load, so registrations run one after the other.
bool SysCfgRegisterTThread(const QString &pThreadId, TAbsDataBase *pBase)
{
    TRegistroSysCfg &registro = Registro();
    QMutexLocker locker(&registro.Lock);
    if (registro.Arvores.count(pThreadId))
        return true;
    try {
        TSysCfg &arvore = *registro.Arvores.emplace(pThreadId, std::make_unique<TSysCfg>()).first->second;
        TSysCfgLoader &loader
            = *registro.Loaders.emplace(pThreadId, std::make_unique<TSysCfgLoader>(nullptr, pBase))
                   .first->second;
        loader.Load(arvore);
        return true;
    } catch (...) {
        return false;
    }
}

bool SysCfgUnRegisterTThread(quint32 pThreadId)
{
    return SysCfgUnRegisterTThread(QString::number(pThreadId));
}

// Entries leave the maps before they are freed, so no map ever holds a freed pair.
bool SysCfgUnRegisterTThread(const QString &pThreadId)
{
    std::unique_ptr<TSysCfg> arvore;
    std::unique_ptr<TSysCfgLoader> loader;
    TRegistroSysCfg &registro = Registro();
    QMutexLocker locker(&registro.Lock);
    if (auto item = registro.Arvores.find(pThreadId); item != registro.Arvores.end()) {
        arvore = std::move(item->second);
        registro.Arvores.erase(item);
    }
    if (auto item = registro.Loaders.find(pThreadId); item != registro.Loaders.end()) {
        loader = std::move(item->second);
        registro.Loaders.erase(item);
    }
    return true;
}

TSysCfg *SysCfgGetTThread(const QString &pThreadId)
{
    return Procurar(Registro().Arvores, pThreadId);
}

TSysCfgLoader *SysCfgLoaderGetTThread(const QString &pThreadId)
{
    return Procurar(Registro().Loaders, pThreadId);
}

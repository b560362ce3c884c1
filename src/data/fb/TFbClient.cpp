#include "data/fb/TFbClient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <ibase.h>
#include <vector>

namespace {

QString DataFolder()
{
    if (const QString pasta = qEnvironmentVariable("CALDRIX_DATA"); !pasta.isEmpty())
        return pasta;
    const QString dados = qEnvironmentVariable("XDG_DATA_HOME");
    return (dados.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : dados)
        + QStringLiteral("/caldrix");
}

// Made private to the user, as the engine's own lock folder is to its account.
void PrepareEmbeddedLock()
{
    if (!qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        return;
    const QString pasta = TFbClient::EmbeddedLockFolder();
    if (QDir().mkpath(pasta))
        QFile::setPermissions(pasta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("FIREBIRD_LOCK", QFile::encodeName(pasta));
}

} // namespace

QString TFbClient::EmbeddedLockFolder()
{
    if (const QString pasta = qEnvironmentVariable("FIREBIRD_LOCK"); !pasta.isEmpty())
        return pasta;
    // A runtime folder inherited from another account (su without a login) is not writable.
    if (const QFileInfo execucao(qEnvironmentVariable("XDG_RUNTIME_DIR"));
        !execucao.filePath().isEmpty() && execucao.isDir() && execucao.isWritable())
        return execucao.filePath() + QStringLiteral("/caldrix-firebird");
    return DataFolder() + QStringLiteral("/firebird-lock");
}

bool TFbClient::IsFileInUse(const EFbError &pError)
{
    return pError.HasCode(isc_io_error) && pError.Arguments().value(0) == QLatin1String("lock");
}

Firebird::IMaster *TFbClient::Master()
{
    static Firebird::IMaster *master = [] {
        PrepareEmbeddedLock();
        return Firebird::fb_get_master_interface();
    }();
    return master;
}

Firebird::IProvider *TFbClient::Provider()
{
    // The dispatcher routes a path without a host to the embedded engine and the rest
    // to the remote provider, so one code path serves both.
    static Firebird::IProvider *provider = Master()->getDispatcher();
    return provider;
}

Firebird::IUtil *TFbClient::Util()
{
    static Firebird::IUtil *util = Master()->getUtilInterface();
    return util;
}

namespace {

// Status objects come from the client library's heap; a fetch makes two calls a row, so each
// thread keeps the ones it has used. Calls nest (a call's code may call again), hence several.
class TStatusSobrando {
public:
    ~TStatusSobrando()
    {
        for (Firebird::IStatus *status : FLivres)
            status->dispose();
    }

    Firebird::IStatus *Tomar()
    {
        if (FLivres.empty())
            return TFbClient::Master()->getStatus();
        Firebird::IStatus *status = FLivres.back();
        FLivres.pop_back();
        // A failed call leaves its errors behind; the wrapper of the next call would take
        // them for its own.
        status->init();
        return status;
    }

    void Devolver(Firebird::IStatus *pStatus)
    {
        if (FLivres.size() < MaximoGuardado)
            FLivres.push_back(pStatus);
        else
            pStatus->dispose();
    }

private:
    static constexpr size_t MaximoGuardado = 8;
    std::vector<Firebird::IStatus *> FLivres;
};

thread_local TStatusSobrando GStatusSobrando;

} // namespace

TFbClient::TStatus::TStatus()
    : FStatus(GStatusSobrando.Tomar())
    , FWrapper(FStatus)
{
}

TFbClient::TStatus::~TStatus()
{
    GStatusSobrando.Devolver(FStatus);
}

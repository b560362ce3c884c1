#include "TestDatabase.h"

#include "data/TDbSchema.h"
#include "data/fb/TFbClient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>

namespace TestSupport {

namespace {

struct TWorkArea {
    TWorkArea()
        : Dir(QDir::tempPath() + QStringLiteral("/caldrix-db-XXXXXX"))
    {
        // Each program gets its own lock folder: programs running in parallel share no
        // database, so they need not share the engine's lock files either.
        QDir(Dir.path()).mkpath(QStringLiteral("lock"));
        qputenv("FIREBIRD_LOCK", QFile::encodeName(Dir.filePath(QStringLiteral("lock"))));
        qputenv("FIREBIRD_TMP", QFile::encodeName(Dir.path()));
    }
    QTemporaryDir Dir;
};

TWorkArea &workArea()
{
    static TWorkArea area;
    return area;
}

// Set before the engine reads its environment, which happens at its first use.
const bool environmentReady = (workArea(), true);

// Stops the embedded engine before the program's files go away.
class TEngineShutdown : public ::testing::Environment {
public:
    void TearDown() override
    {
        TFbClient::Call([](TFbStatusWrapper *pStatus) {
            TFbClient::Provider()->shutdown(pStatus, 0, fb_shutrsn_app_stopped);
        });
    }
};

const auto *engineShutdown = ::testing::AddGlobalTestEnvironment(new TEngineShutdown);

QString createTemplate()
{
    const QString path = workArea().Dir.filePath(QStringLiteral("template.fdb"));
    std::unique_ptr<TFbAttachment> attachment = TFbAttachment::CreateDatabase(TestDatabase::Params(path));
    TDbSchema::ApplyFolder(*attachment, TestDatabase::SchemaDir());
    attachment->Detach();
    return path;
}

// The build's template where ctest names it, else one of this program's own.
QString templateDatabase()
{
    const QString built = qEnvironmentVariable("CALDRIX_TEMPLATE_DB");
    if (!built.isEmpty() && QFileInfo::exists(built))
        return built;
    return createTemplate();
}

} // namespace

QString TestDatabase::WorkDir()
{
    return workArea().Dir.path();
}

QString TestDatabase::SchemaDir()
{
    return QStringLiteral(CALDRIX_SCHEMA_DIR);
}

QString TestDatabase::NewDatabase()
{
    static const QString templatePath = templateDatabase();
    static std::atomic<int> counter { 0 };
    const QString path = workArea().Dir.filePath(QStringLiteral("db%1.fdb").arg(++counter));
    if (!QFile::copy(templatePath, path))
        qFatal("cannot copy the template database to %s", qPrintable(path));
    return path;
}

TFbConnectParams TestDatabase::Params(const QString &pPath, const QString &pCharSet)
{
    TFbConnectParams params;
    params.Path = pPath;
    params.User = QStringLiteral("SYSDBA");
    params.CharSet = pCharSet;
    return params;
}

std::unique_ptr<TFbAttachment> TestDatabase::Connect(const QString &pPath, const QString &pCharSet)
{
    return TFbAttachment::Connect(Params(pPath, pCharSet));
}

} // namespace TestSupport

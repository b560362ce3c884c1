#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TestSupport {

QString SourceDir()
{
    return qEnvironmentVariable("CALDRIX_SOURCE_DIR");
}

QString WriteFile(const QString &pPath, const QByteArray &pContent)
{
    QDir().mkpath(QFileInfo(pPath).absolutePath());
    QFile file(pPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write test file %s", qPrintable(pPath));
    file.write(pContent);
    return pPath;
}

} // namespace TestSupport

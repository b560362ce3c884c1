#pragma once
// Fresh embedded databases for tests. The schema is applied once per build to a template (once
// per test program where ctest does not name the build's); every database handed out is a file
// copy of it in the program's own folder.

#include "data/fb/TFbAttachment.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <ostream>

namespace TestSupport {

class TestDatabase {
public:
    // Folder of this test program's databases and engine lock files.
    static QString WorkDir();
    // The source tree's schema/ folder (its demo rows under demo/), whatever the build's
    // compiler makes of source paths.
    static QString SchemaDir();
    // Path of a new copy of the template database.
    static QString NewDatabase();
    static TFbConnectParams Params(const QString &pPath, const QString &pCharSet = QStringLiteral("WIN1252"));
    static std::unique_ptr<TFbAttachment> Connect(
        const QString &pPath, const QString &pCharSet = QStringLiteral("WIN1252"));
};

} // namespace TestSupport

// Readable QString values in assertion messages.
inline void PrintTo(const QString &pText, std::ostream *pStream)
{
    *pStream << '"' << pText.toStdString() << '"';
}

inline void PrintTo(const QStringList &pList, std::ostream *pStream)
{
    *pStream << '[' << pList.join(QStringLiteral("|")).toStdString() << ']';
}

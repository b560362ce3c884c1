#pragma once
// Small helpers shared by the test programs.

#include <QString>
#include <QTemporaryDir>

namespace TestSupport {

// Folder of the source tree, for fixtures kept under tests/.
QString SourceDir();

// Writes pContent (UTF-8) to pPath, creating missing folders; returns pPath.
QString WriteFile(const QString &pPath, const QByteArray &pContent);

} // namespace TestSupport

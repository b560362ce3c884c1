#pragma once
// Builds zip archives for tests, with entry names exactly as given (including names that a
// careful reader must refuse).

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace TestSupport {

using TEntradaZipTeste = QPair<QByteArray, QByteArray>; // name, content
QByteArray CriarZip(const QList<TEntradaZipTeste> &pEntradas);

} // namespace TestSupport

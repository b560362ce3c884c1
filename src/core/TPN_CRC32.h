#pragma once
// CRC-32 of IEEE 802.3 (the one of zlib and zip files). Screen codes are built from it, and
// they are shown to users and stored with module permissions, so the values must not change.

#include "core/Rtl_Ansi.h"

#include <QString>
#include <QtGlobal>

// The table is built once, by whichever thread needs it first.
void BuildCrc32Table();
// Advances a running value over the bytes, without the final inversion.
quint32 UpdateCrc32(quint32 pValue, const void *pBuffer, qsizetype pCount);
quint32 BufferCrc32(const void *pBuffer, qsizetype pCount);
qint32 StringCrc32(const AnsiString &pValue);

// Eight upper-case hex digits of the CRC-32 of the upper-cased 8-bit class name.
QString GetCodigoTela(const QString &pClassName);

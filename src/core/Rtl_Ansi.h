#pragma once
// 8-bit texts in the system's ANSI code page (Windows-1252). Stored formats, digests and
// ciphers work on these bytes, so conversions happen once, here, at the boundary.

#include <QByteArray>
#include <QString>

using AnsiString = QByteArray;
using AnsiChar = char;

namespace Rtl {

// Unicode text to Windows-1252; characters the code page lacks become '?'.
AnsiString ToAnsi(const QString &pText);
// Windows-1252 bytes to Unicode; the five undefined bytes map to the same code points.
QString FromAnsi(const AnsiString &pText);
// The same into pText, whose buffer is reused when it has the room (a fetch decodes every
// text of every row into one buffer).
void FromAnsi(QByteArrayView pBytes, QString &pText);
// One character of the code page.
QChar AnsiToChar(AnsiChar pChar);
AnsiChar CharToAnsi(QChar pChar);
// True when every character of pText has its own byte in the code page, so that ToAnsi
// maps none of them to '?'.
bool CabeEmAnsi(const QString &pText);

} // namespace Rtl

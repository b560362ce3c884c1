#pragma once
// The 8-bit twin of TPN_String for texts in the ANSI code page. Every byte is one character
// of the code page and the rules are TPN_String's, so each routine reads its text as Unicode,
// applies the Unicode routine and writes the result back: the conversion is lossless both
// ways and byte comparisons equal character comparisons.

#include "core/Rtl_Ansi.h"
#include "core/TPN_String.h"

#include <QByteArrayList>
#include <QList>

class TPN_AnsiString {
public:
    TPN_AnsiString() = delete;

    static AnsiString DecimalCharacterToDot(const AnsiString &pNro);
    static AnsiString DecimalCharacterToDot(double pNro);
    static AnsiString RetornaSeqNumero(const TArrayOfInteger &pArray);
    static AnsiString RetornaSeqNumero(const TArrayOfInteger &pArray, int pInicio, int pFim);
    static AnsiString RetornaSeqNumero(const QStringList &pList);

    static AnsiString DropCharacter(const QList<AnsiChar> &pCharacter, const AnsiString &pAnsiString);
    static AnsiString ChangeCharacter(AnsiChar pOldChar, AnsiChar pNewChar, const AnsiString &pAnsiString);
    static AnsiString AddCharacter(
        AnsiChar pCharacter, const AnsiString &pAnsiString, int pSize, TLeftRight pPosition);
    static AnsiString GetNumber(const AnsiString &pStr);
    static int StrLin(const AnsiString &pAnsiString, const QByteArrayList &pAnsiStrings);
    static AnsiString ArrayOfStrToStr(const QByteArrayList &pStr, AnsiChar pQuebraLinha);

    static bool StrIn(const AnsiString &pAnsiString, const QByteArrayList &pAnsiStrings, bool pTodos = false);
    static AnsiString SemAcento(const AnsiString &str);
    static AnsiString Alinhar(int pTam, AnsiChar pCharacter, const AnsiString &pStr, TAlinhamento pAlign);
    static bool StrInStr(const AnsiString &pAnsiStringIn, const AnsiString &pAnsiString);
    static AnsiString PathComDelimitador(const AnsiString &pValue);
};

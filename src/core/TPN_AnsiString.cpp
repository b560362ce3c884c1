#include "core/TPN_AnsiString.h"

using Rtl::AnsiToChar;
using Rtl::FromAnsi;
using Rtl::ToAnsi;

namespace {

QStringList FromAnsiList(const QByteArrayList &pList)
{
    QStringList result;
    result.reserve(pList.size());
    for (const AnsiString &item : pList)
        result.append(FromAnsi(item));
    return result;
}

} // namespace

AnsiString TPN_AnsiString::DecimalCharacterToDot(const AnsiString &pNro)
{
    return ToAnsi(TPN_String::DecimalCharacterToDot(FromAnsi(pNro)));
}

AnsiString TPN_AnsiString::DecimalCharacterToDot(double pNro)
{
    return ToAnsi(TPN_String::DecimalCharacterToDot(pNro));
}

AnsiString TPN_AnsiString::RetornaSeqNumero(const TArrayOfInteger &pArray)
{
    return ToAnsi(TPN_String::RetornaSeqNumero(pArray));
}

AnsiString TPN_AnsiString::RetornaSeqNumero(const TArrayOfInteger &pArray, int pInicio, int pFim)
{
    return ToAnsi(TPN_String::RetornaSeqNumero(pArray, pInicio, pFim));
}

AnsiString TPN_AnsiString::RetornaSeqNumero(const QStringList &pList)
{
    return ToAnsi(TPN_String::RetornaSeqNumero(pList));
}

AnsiString TPN_AnsiString::DropCharacter(const QList<AnsiChar> &pCharacter, const AnsiString &pAnsiString)
{
    QList<QChar> characters;
    characters.reserve(pCharacter.size());
    for (const AnsiChar c : pCharacter)
        characters.append(AnsiToChar(c));
    return ToAnsi(TPN_String::DropCharacter(characters, FromAnsi(pAnsiString)));
}

AnsiString TPN_AnsiString::ChangeCharacter(
    AnsiChar pOldChar, AnsiChar pNewChar, const AnsiString &pAnsiString)
{
    return ToAnsi(
        TPN_String::ChangeCharacter(AnsiToChar(pOldChar), AnsiToChar(pNewChar), FromAnsi(pAnsiString)));
}

AnsiString TPN_AnsiString::AddCharacter(
    AnsiChar pCharacter, const AnsiString &pAnsiString, int pSize, TLeftRight pPosition)
{
    return ToAnsi(TPN_String::AddCharacter(AnsiToChar(pCharacter), FromAnsi(pAnsiString), pSize, pPosition));
}

AnsiString TPN_AnsiString::GetNumber(const AnsiString &pStr)
{
    return ToAnsi(TPN_String::GetNumber(FromAnsi(pStr)));
}

int TPN_AnsiString::StrLin(const AnsiString &pAnsiString, const QByteArrayList &pAnsiStrings)
{
    return static_cast<int>(pAnsiStrings.indexOf(pAnsiString));
}

AnsiString TPN_AnsiString::ArrayOfStrToStr(const QByteArrayList &pStr, AnsiChar pQuebraLinha)
{
    return ToAnsi(TPN_String::ArrayOfStrToStr(FromAnsiList(pStr), AnsiToChar(pQuebraLinha)));
}

bool TPN_AnsiString::StrIn(const AnsiString &pAnsiString, const QByteArrayList &pAnsiStrings, bool pTodos)
{
    return TPN_String::StrIn(FromAnsi(pAnsiString), FromAnsiList(pAnsiStrings), pTodos);
}

AnsiString TPN_AnsiString::SemAcento(const AnsiString &str)
{
    return ToAnsi(TPN_String::SemAcento(FromAnsi(str)));
}

AnsiString TPN_AnsiString::Alinhar(int pTam, AnsiChar pCharacter, const AnsiString &pStr, TAlinhamento pAlign)
{
    return ToAnsi(TPN_String::Alinhar(pTam, AnsiToChar(pCharacter), FromAnsi(pStr), pAlign));
}

bool TPN_AnsiString::StrInStr(const AnsiString &pAnsiStringIn, const AnsiString &pAnsiString)
{
    return TPN_String::StrInStr(FromAnsi(pAnsiStringIn), FromAnsi(pAnsiString));
}

AnsiString TPN_AnsiString::PathComDelimitador(const AnsiString &pValue)
{
    return ToAnsi(TPN_String::PathComDelimitador(FromAnsi(pValue)));
}

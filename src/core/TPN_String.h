#pragma once
// Text routines the whole system calls: digits only, accents and special characters out,
// the «(1,2,3)» lists of IN clauses, fixed-width padding, membership tests, split and join.
// Positions in a text are 1-based (0: not found); indexes into sequences are 0-based (-1).

#include "core/Rtl_Ansi.h"
#include "core/Rtl_Variant.h"
#include "core/TTipoComum.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// Side of the padding of AddCharacter.
enum class TLeftRight : quint8 { taLeftJustify, taRightJustify };

class TPN_String {
public:
    TPN_String() = delete;

    // Character filters and replacements.
    static QString GetNumber(const QString &pStr);
    static QString GetNumbersAndLetters(const QString &pStr);
    static QString DropCharacter(const QList<QChar> &pCharacter, const QString &pString);
    static QString ChangeCharacter(QChar pOldChar, QChar pNewChar, const QString &pString);
    static QString ChangeCharStr(QChar pOldChar, const QString &pNewStr, const QString &pString);
    static QString DecimalCharacterToDot(const QString &pNro);
    static QString DecimalCharacterToDot(double pNro);
    static QString SemAcento(const QString &str);
    static QString SemCaracteresEspeciais(const QString &pStr);
    static QString SubstituiCaracteresEspeciais(const QString &pStr, QChar pNewChar);
    // A control character (NUL, bell, escape, the C1 range) is no text a person means; with
    // pLinhas tabs and line breaks are text too (a memo's). SemControles answers pTexto itself,
    // without copying it, when it holds none.
    static bool EhControle(QChar pCaractere, bool pLinhas);
    static bool TemControles(QStringView pTexto, bool pLinhas);
    static QString SemControles(const QString &pTexto, bool pLinhas);
    static AnsiString TrataStringToJason(const AnsiString &pString);
    static QString PathComDelimitador(const QString &pValue);

    // Padding and alignment.
    static QString AddCharacter(QChar pCharacter, const QString &pString, int pSize, TLeftRight pPosition);
    // A value outside the members (255) means no alignment: the text comes back unchanged.
    static QString Alinhar(int pTam, QChar pCharacter, const QString &pStr, TAlinhamento pAlign);
    static QString Alinhar(const QString &pStr, int pMax, TAlinhamento pAlign);

    // Membership and search.
    static bool StrIn(const QString &pString, const TArrayOfString &pStrings, bool pTodos = false);
    // The string-list form ignores the case of a-z. It takes the list by address so that a
    // call says which of the two comparisons it wants; a null list holds nothing.
    static bool StrIn(const QString &pString, const QStringList *pStrings, bool pTodos = false);
    static int StrLin(const QString &pString, const TArrayOfString &pStrings);
    static bool StrInStr(const QString &pStringIn, const QString &pString);
    static int LastPos(const QString &ASubstr, const QString &AStr);

    // Lists. A list of integers and a sequence of integers share one form.
    static QString RetornaSeqNumero(const TArrayOfInteger &pArray);
    static QString RetornaSeqNumero(const TArrayOfInteger &pArray, int pInicio, int pFim);
    static QString RetornaSeqNumero(const QStringList &pList);
    static QString RetornaSeq(const TArrayOfString &pArray);
    static QString GetArrayOfIntegerToString(const TArrayOfInteger &pArray, bool pComParentesis);
    static QString ArrayOfStrToStr(const TArrayOfString &pStr, QChar pQuebraLinha);
    static QStringList StrToStrlist(const QString &pStr, QChar pQuebraLinha);
    static TArrayOfString StrToArrayStr(const QString &pString, QChar pDelimiter);
    static TArrayOfInteger StrToArray(const QString &pString, QChar pDelimiter);
    static TArrayOfString GetArrayOfStr(const QString &pStr, QChar pSeparatorChar);

    // Other operations.
    static QString VariantToStr(const Variant &pVariant, const QString &pPadrao);
    static bool SaveToFile(const QString &pFileName, const QString &pConteudo);
    static QChar RandomLetter();

    // Run-time text primitives the helpers share: blanks are the characters up to code 32,
    // and case folding touches only a-z.
    static QString Trim(const QString &pStr);
    static bool IsBlank(const QString &pStr);
    static QString UpperCaseAscii(const QString &pStr);
    static bool SameTextAscii(const QString &pA, const QString &pB);
};

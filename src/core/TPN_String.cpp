#include "core/TPN_String.h"

#include "core/Rtl_Format.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace {

const QString kAcentuados = QStringLiteral("áàãâäÁÀÃÂÄéèêëÉÈÊËíìîïÍÌÎÏóòõôöÓÒÕÔÖúùûüÚÙÛÜçÇ");
const QString kSemAcento = QStringLiteral("aaaaaAAAAAeeeeEEEEiiiiIIIIoooooOOOOOuuuuUUUUcC");

constexpr QChar kPathDelimiter = u'\\';
constexpr QChar kQuoteChar = u'"';

bool IsDigit(QChar pChar)
{
    return pChar >= u'0' && pChar <= u'9';
}

bool IsLetter(QChar pChar)
{
    return (pChar >= u'A' && pChar <= u'Z') || (pChar >= u'a' && pChar <= u'z');
}

bool IsBlankChar(QChar pChar)
{
    return pChar.unicode() <= 32;
}

// Backspace, space, digits and letters; everything else, accented letters included, is special.
bool IsPlainChar(QChar pChar)
{
    return pChar == u'\b' || pChar == u' ' || IsDigit(pChar) || IsLetter(pChar);
}

QString KeepOnly(const QString &pStr, bool (*pKeep)(QChar))
{
    QString result;
    for (const QChar c : pStr)
        if (pKeep(c))
            result.append(c);
    return result;
}

QString ReplaceSpecial(const QString &pStr, QChar pNewChar)
{
    QString result = pStr;
    for (QChar &c : result)
        if (!IsPlainChar(c))
            c = pNewChar;
    return TPN_String::Trim(result);
}

// An empty result takes the next element without a separator, so empty texts at the start
// of a sequence vanish while later ones leave two separators side by side.
QString JoinItems(const QStringList &pItems, const QString &pSeparator)
{
    QString result;
    for (const QString &item : pItems) {
        if (result.isEmpty())
            result = item;
        else
            result += pSeparator + item;
    }
    return result;
}

QString InParentheses(const QString &pText)
{
    return pText.isEmpty() ? pText : u'(' + pText + u')';
}

QStringList IntegersAsTexts(const TArrayOfInteger &pArray)
{
    QStringList result;
    result.reserve(pArray.size());
    for (const int value : pArray)
        result.append(QString::number(value));
    return result;
}

// A quoted item starts at pPos (on the opening quote): doubled quotes stand for one, and an
// item without its closing quote runs to the end. pPos ends just after the closing quote.
QString ExtractQuoted(const QString &pText, qsizetype &pPos)
{
    QString item;
    ++pPos;
    while (pPos < pText.size()) {
        const QChar c = pText.at(pPos++);
        if (c != kQuoteChar) {
            item.append(c);
        } else if (pPos < pText.size() && pText.at(pPos) == kQuoteChar) {
            item.append(kQuoteChar);
            ++pPos;
        } else {
            break;
        }
    }
    return item;
}

// Delimited-list reading of the run-time's string lists: with pStrict only the delimiter
// ends an item; otherwise blanks end items too and runs of blanks around items are skipped.
// A delimiter at the very end adds one empty item.
QStringList SplitDelimited(const QString &pText, QChar pDelimiter, bool pStrict)
{
    QStringList result;
    const qsizetype size = pText.size();
    qsizetype pos = 0;
    const auto skipBlanks = [&] {
        if (!pStrict)
            while (pos < size && IsBlankChar(pText.at(pos)))
                ++pos;
    };
    skipBlanks();
    while (pos < size) {
        if (pText.at(pos) == kQuoteChar) {
            result.append(ExtractQuoted(pText, pos));
        } else {
            const qsizetype start = pos;
            while (pos < size && pText.at(pos) != pDelimiter && (pStrict || !IsBlankChar(pText.at(pos))))
                ++pos;
            result.append(pText.mid(start, pos - start));
        }
        skipBlanks();
        if (pos < size && pText.at(pos) == pDelimiter) {
            ++pos;
            if (pos == size)
                result.append(QString());
            skipBlanks();
        }
    }
    return result;
}

// The file read as lines, as the run-time's string lists load it: CR, LF and CR LF all end
// a line, and a final line break starts no further line.
std::optional<QStringList> ReadLines(QFile &pFile)
{
    if (!pFile.open(QIODevice::ReadOnly))
        return std::nullopt;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = QString::fromUtf8(pFile.readAll()).split(lineBreak);
    pFile.close();
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool WriteLines(QFile &pFile, const QStringList &pLines)
{
    if (!pFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray data;
    for (const QString &line : pLines)
        data += line.toUtf8() + '\n';
    const bool written = pFile.write(data) == data.size();
    pFile.close();
    return written && pFile.error() == QFileDevice::NoError;
}

} // namespace

QString TPN_String::GetNumber(const QString &pStr)
{
    return KeepOnly(pStr, IsDigit);
}

QString TPN_String::GetNumbersAndLetters(const QString &pStr)
{
    return KeepOnly(pStr, [](QChar c) { return IsDigit(c) || IsLetter(c); });
}

QString TPN_String::DropCharacter(const QList<QChar> &pCharacter, const QString &pString)
{
    QString result;
    for (const QChar c : pString)
        if (!pCharacter.contains(c))
            result.append(c);
    return result;
}

QString TPN_String::ChangeCharacter(QChar pOldChar, QChar pNewChar, const QString &pString)
{
    return QString(pString).replace(pOldChar, pNewChar);
}

QString TPN_String::ChangeCharStr(QChar pOldChar, const QString &pNewStr, const QString &pString)
{
    return QString(pString).replace(pOldChar, pNewStr);
}

QString TPN_String::DecimalCharacterToDot(const QString &pNro)
{
    return ChangeCharacter(u',', u'.', pNro);
}

QString TPN_String::DecimalCharacterToDot(double pNro)
{
    return DecimalCharacterToDot(Rtl::FloatToStr(pNro));
}

QString TPN_String::SemAcento(const QString &str)
{
    QString result = str;
    for (QChar &c : result) {
        const qsizetype index = kAcentuados.indexOf(c);
        if (index >= 0)
            c = kSemAcento.at(index);
    }
    return result;
}

QString TPN_String::SemCaracteresEspeciais(const QString &pStr)
{
    return ReplaceSpecial(SemAcento(pStr), u' ');
}

QString TPN_String::SubstituiCaracteresEspeciais(const QString &pStr, QChar pNewChar)
{
    return ReplaceSpecial(pStr, pNewChar);
}

bool TPN_String::EhControle(QChar pCaractere, bool pLinhas)
{
    if (pLinhas
        && (pCaractere == u'\t' || pCaractere == u'\n' || pCaractere == u'\r'
            || pCaractere == QChar::ParagraphSeparator || pCaractere == QChar::LineSeparator))
        return false;
    return pCaractere.category() == QChar::Other_Control;
}

bool TPN_String::TemControles(QStringView pTexto, bool pLinhas)
{
    return std::any_of(pTexto.cbegin(), pTexto.cend(), [pLinhas](QChar c) { return EhControle(c, pLinhas); });
}

QString TPN_String::SemControles(const QString &pTexto, bool pLinhas)
{
    if (!TemControles(pTexto, pLinhas))
        return pTexto;
    QString limpo;
    limpo.reserve(pTexto.size());
    for (const QChar caractere : pTexto)
        if (!EhControle(caractere, pLinhas))
            limpo.append(caractere);
    return limpo;
}

AnsiString TPN_String::TrataStringToJason(const AnsiString &pString)
{
    AnsiString result = pString;
    for (const char c : { '\n', '\r', '"', '[', ']', '>', '<' })
        result.replace(c, ' ');
    return result;
}

QString TPN_String::PathComDelimitador(const QString &pValue)
{
    const QString result = Trim(pValue);
    if (result.isEmpty() || result.endsWith(kPathDelimiter))
        return result;
    return result + kPathDelimiter;
}

QString TPN_String::AddCharacter(QChar pCharacter, const QString &pString, int pSize, TLeftRight pPosition)
{
    const qsizetype size = std::max(pSize, 0);
    if (pString.size() > size)
        return pString.left(size);
    const QString fill(size - pString.size(), pCharacter);
    return pPosition == TLeftRight::taLeftJustify ? fill + pString : pString + fill;
}

QString TPN_String::Alinhar(int pTam, QChar pCharacter, const QString &pStr, TAlinhamento pAlign)
{
    const qsizetype width = std::max(pTam, 0);
    switch (pAlign) {
    case TAlinhamento::alnDireita:
        return AddCharacter(pCharacter, pStr, pTam, TLeftRight::taLeftJustify);
    case TAlinhamento::alnEsquerda:
        return AddCharacter(pCharacter, pStr, pTam, TLeftRight::taRightJustify);
    case TAlinhamento::alnCentralizado: {
        if (pStr.size() >= width)
            return pStr;
        const qsizetype front = (width - pStr.size()) / 2;
        const QString text = QString(front, pCharacter) + pStr;
        return text + QString(width - text.size(), pCharacter);
    }
    }
    return pStr;
}

QString TPN_String::Alinhar(const QString &pStr, int pMax, TAlinhamento pAlign)
{
    return Alinhar(pMax, u' ', pStr, pAlign);
}

bool TPN_String::StrIn(const QString &pString, const TArrayOfString &pStrings, bool pTodos)
{
    if (pStrings.isEmpty())
        return false;
    const auto equal = [&](const QString &item) { return item == pString; };
    return pTodos ? std::all_of(pStrings.cbegin(), pStrings.cend(), equal)
                  : std::any_of(pStrings.cbegin(), pStrings.cend(), equal);
}

bool TPN_String::StrIn(const QString &pString, const QStringList *pStrings, bool pTodos)
{
    if (!pStrings || pStrings->isEmpty())
        return false;
    const QString wanted = UpperCaseAscii(pString);
    const auto equal = [&](const QString &item) { return UpperCaseAscii(item) == wanted; };
    return pTodos ? std::all_of(pStrings->cbegin(), pStrings->cend(), equal)
                  : std::any_of(pStrings->cbegin(), pStrings->cend(), equal);
}

int TPN_String::StrLin(const QString &pString, const TArrayOfString &pStrings)
{
    return static_cast<int>(pStrings.indexOf(pString));
}

bool TPN_String::StrInStr(const QString &pStringIn, const QString &pString)
{
    if (IsBlank(pStringIn) || IsBlank(pString))
        return false;
    return pString.contains(pStringIn);
}

int TPN_String::LastPos(const QString &ASubstr, const QString &AStr)
{
    if (ASubstr.isEmpty() || AStr.isEmpty())
        return 0;
    // The last match start found from the end is the last one found stepping forward one
    // character at a time, overlaps included.
    return static_cast<int>(UpperCaseAscii(AStr).lastIndexOf(UpperCaseAscii(ASubstr))) + 1;
}

QString TPN_String::RetornaSeqNumero(const TArrayOfInteger &pArray)
{
    return InParentheses(JoinItems(IntegersAsTexts(pArray), QStringLiteral(",")));
}

QString TPN_String::RetornaSeqNumero(const TArrayOfInteger &pArray, int pInicio, int pFim)
{
    // Bounds outside the sequence are kept to it rather than read past its ends.
    const qsizetype first = std::max<qsizetype>(pInicio, 0);
    const qsizetype last = std::min<qsizetype>(pFim, pArray.size() - 1);
    if (last < first)
        return QString();
    return RetornaSeqNumero(pArray.mid(first, last - first + 1));
}

QString TPN_String::RetornaSeqNumero(const QStringList &pList)
{
    return RetornaSeq(pList);
}

QString TPN_String::RetornaSeq(const TArrayOfString &pArray)
{
    return InParentheses(JoinItems(pArray, QStringLiteral(",")));
}

QString TPN_String::GetArrayOfIntegerToString(const TArrayOfInteger &pArray, bool pComParentesis)
{
    if (pComParentesis)
        return RetornaSeqNumero(pArray);
    return JoinItems(IntegersAsTexts(pArray), QStringLiteral(", "));
}

QString TPN_String::ArrayOfStrToStr(const TArrayOfString &pStr, QChar pQuebraLinha)
{
    return JoinItems(pStr, QString(pQuebraLinha));
}

QStringList TPN_String::StrToStrlist(const QString &pStr, QChar pQuebraLinha)
{
    QStringList result = pStr.split(pQuebraLinha);
    if (result.last().isEmpty())
        result.removeLast();
    return result;
}

TArrayOfString TPN_String::StrToArrayStr(const QString &pString, QChar pDelimiter)
{
    return SplitDelimited(Trim(pString), pDelimiter, true);
}

TArrayOfInteger TPN_String::StrToArray(const QString &pString, QChar pDelimiter)
{
    TArrayOfInteger result;
    for (const QString &item : SplitDelimited(Trim(pString), pDelimiter, false))
        result.append(Rtl::StrToInt(item));
    return result;
}

TArrayOfString TPN_String::GetArrayOfStr(const QString &pStr, QChar pSeparatorChar)
{
    TArrayOfString result;
    if (pStr.isEmpty())
        return result;
    result.append(QString());
    for (const QChar c : pStr) {
        if (c == pSeparatorChar)
            result.append(QString());
        else if (c != u'\0' && c != u' ')
            result.last().append(c);
    }
    return result;
}

QString TPN_String::VariantToStr(const Variant &pVariant, const QString &pPadrao)
{
    if (pVariant.IsNull())
        return pPadrao;
    try {
        return pVariant.AsString();
    } catch (const Exception &) {
        return pPadrao;
    }
}

bool TPN_String::SaveToFile(const QString &pFileName, const QString &pConteudo)
{
    const qsizetype slash = pFileName.lastIndexOf(u'/');
    if (slash < 0 || !QDir().mkpath(pFileName.left(slash + 1)))
        throw Exception(QStringLiteral("Unable to create directory"));

    QFile file(pFileName);
    QStringList lines;
    if (file.exists()) {
        const auto existing = ReadLines(file);
        if (!existing)
            return false;
        lines = *existing;
    }
    lines.append(pConteudo);
    return WriteLines(file, lines);
}

QChar TPN_String::RandomLetter()
{
    // The process-wide generator, seeded once and safe across threads: reseeding from the
    // clock on every call would repeat the letter for calls within one clock tick.
    return QChar(u'A' + QRandomGenerator::global()->bounded(26));
}

QString TPN_String::Trim(const QString &pStr)
{
    qsizetype first = 0;
    qsizetype last = pStr.size();
    while (first < last && IsBlankChar(pStr.at(first)))
        ++first;
    while (last > first && IsBlankChar(pStr.at(last - 1)))
        --last;
    return pStr.mid(first, last - first);
}

bool TPN_String::IsBlank(const QString &pStr)
{
    return std::all_of(pStr.cbegin(), pStr.cend(), IsBlankChar);
}

QString TPN_String::UpperCaseAscii(const QString &pStr)
{
    QString result = pStr;
    for (QChar &c : result)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return result;
}

bool TPN_String::SameTextAscii(const QString &pA, const QString &pB)
{
    return UpperCaseAscii(pA) == UpperCaseAscii(pB);
}

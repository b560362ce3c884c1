#include "core/Rtl_Format.h"
#include "core/TPN_AnsiString.h"
#include "core/TPN_String.h"

#include "support/TestSupport.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString u8(const char *pText)
{
    return QString::fromUtf8(pText);
}

// Switches the process-wide settings to Brazilian use for one test, as the login does.
class BrazilianSettings {
public:
    BrazilianSettings()
        : FSaved(Rtl::FormatSettings())
    {
        Rtl::FormatSettings().DecimalSeparator = u',';
        Rtl::FormatSettings().ThousandSeparator = u'.';
    }
    ~BrazilianSettings() { Rtl::FormatSettings() = FSaved; }

private:
    Rtl::TFormatSettings FSaved;
};

} // namespace

TEST(TPN_String, CharacterFilters)
{
    EXPECT_EQ(TPN_String::GetNumber(u8("1.234-5/6")), u8("123456"));
    EXPECT_EQ(TPN_String::GetNumber(QString()), QString());
    EXPECT_EQ(TPN_String::GetNumber(u8("²3٤")), u8("3")); // only ASCII digits
    EXPECT_EQ(TPN_String::GetNumbersAndLetters(u8("Ab-1 ç_Z9")), u8("Ab1Z9"));
    EXPECT_EQ(TPN_String::DropCharacter({ '.', '-', '/' }, u8("12.345.678/0001-90")), u8("12345678000190"));
    EXPECT_EQ(TPN_String::DropCharacter({}, u8("a.b")), u8("a.b"));
    EXPECT_EQ(TPN_String::ChangeCharacter(u'a', u'o', u8("banana")), u8("bonono"));
}

TEST(TPN_String, ChangeCharStrInsertsTextWithoutRescanning)
{
    EXPECT_EQ(TPN_String::ChangeCharStr(u',', u8("; "), u8("a,b,c,d")), u8("a; b; c; d"));
    EXPECT_EQ(TPN_String::ChangeCharStr(u',', QString(), u8("a,,b")), u8("ab"));
    EXPECT_EQ(TPN_String::ChangeCharStr(u',', u8(",,"), u8("a,b")), u8("a,,b"));
}

TEST(TPN_String, DecimalCharacterToDot)
{
    EXPECT_EQ(TPN_String::DecimalCharacterToDot(u8("1.234,56")), u8("1.234.56"));
    const BrazilianSettings brazilian;
    EXPECT_EQ(TPN_String::DecimalCharacterToDot(0.5), u8("0.5"));
    EXPECT_EQ(TPN_String::DecimalCharacterToDot(1234.5), u8("1234.5"));
    EXPECT_EQ(TPN_AnsiString::DecimalCharacterToDot(1234.5), AnsiString("1234.5"));
    EXPECT_EQ(TPN_AnsiString::DecimalCharacterToDot(AnsiString("1,5")), AnsiString("1.5"));
}

TEST(TPN_String, AccentsAndSpecialCharacters)
{
    EXPECT_EQ(TPN_String::SemAcento(u8("áàãâäÁÀÃÂÄéèêëÉÈÊËíìîïÍÌÎÏóòõôöÓÒÕÔÖúùûüÚÙÛÜçÇ")),
        u8("aaaaaAAAAAeeeeEEEEiiiiIIIIoooooOOOOOuuuuUUUUcC"));
    EXPECT_EQ(TPN_String::SemAcento(u8("ñýÿ São")), u8("ñýÿ Sao"));
    EXPECT_EQ(TPN_String::SemCaracteresEspeciais(u8("  Ação – nº 5!  ")), u8("Acao   n  5"));
    EXPECT_EQ(TPN_String::SemCaracteresEspeciais(u8("a\bb")), u8("a\bb")); // backspace is plain
    EXPECT_EQ(TPN_String::SubstituiCaracteresEspeciais(u8("Ação"), u'_'), u8("A__o"));
    EXPECT_EQ(TPN_String::SubstituiCaracteresEspeciais(u8("!a!"), u' '), u8("a"));
}

TEST(TPN_String, TrataStringToJasonBlanksOnlyItsSevenCharacters)
{
    EXPECT_EQ(TPN_String::TrataStringToJason(AnsiString("a\nb\rc\"d[e]f>g<h\\i\tj")),
        AnsiString("a b c d e f g h\\i\tj"));
}

TEST(TPN_String, PathComDelimitador)
{
    const struct {
        const char *in;
        const char *out;
    } cases[] = { { " C:\\dados ", "C:\\dados\\" }, { "C:\\", "C:\\" }, { "  \t", "" }, { "", "" },
        { "x", "x\\" } };
    for (const auto &c : cases) {
        EXPECT_EQ(TPN_String::PathComDelimitador(u8(c.in)), u8(c.out)) << c.in;
        EXPECT_EQ(TPN_AnsiString::PathComDelimitador(AnsiString(c.in)), AnsiString(c.out)) << c.in;
    }
}

TEST(TPN_String, AddCharacterPadsOrCuts)
{
    const struct {
        const char *text;
        int size;
        TLeftRight side;
        const char *out;
    } cases[] = {
        { "123", 5, TLeftRight::taLeftJustify, "00123" },
        { "123", 5, TLeftRight::taRightJustify, "12300" },
        { "123", 2, TLeftRight::taLeftJustify, "12" },
        { "123", 3, TLeftRight::taRightJustify, "123" },
        { "", 2, TLeftRight::taLeftJustify, "00" },
        { "123", -1, TLeftRight::taLeftJustify, "" },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TPN_String::AddCharacter(u'0', u8(c.text), c.size, c.side), u8(c.out)) << c.text << c.size;
        EXPECT_EQ(TPN_AnsiString::AddCharacter('0', AnsiString(c.text), c.size, c.side), AnsiString(c.out));
    }
}

TEST(TPN_String, AlinharWithFillCharacter)
{
    const struct {
        int width;
        const char *text;
        TAlinhamento align;
        const char *out;
    } cases[] = {
        { 5, "abcdefg", TAlinhamento::alnDireita, "abcde" },
        { 5, "abcdefg", TAlinhamento::alnEsquerda, "abcde" },
        { 6, "ab", TAlinhamento::alnDireita, "****ab" },
        { 6, "ab", TAlinhamento::alnEsquerda, "ab****" },
        { 4, "abcd", TAlinhamento::alnCentralizado, "abcd" },
        { 3, "abcde", TAlinhamento::alnCentralizado, "abcde" },
        { 10, "abcd", TAlinhamento::alnCentralizado, "***abcd***" },
        { 10, "abc", TAlinhamento::alnCentralizado, "***abc****" },
        { 4, "abc", TAlinhamento::alnCentralizado, "abc*" },
        { 0, "ab", TAlinhamento::alnDireita, "" },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TPN_String::Alinhar(c.width, u'*', u8(c.text), c.align), u8(c.out)) << c.width << c.text;
        EXPECT_EQ(TPN_AnsiString::Alinhar(c.width, '*', AnsiString(c.text), c.align), AnsiString(c.out));
    }
}

TEST(TPN_String, AlinharWithSpacesAndNoAlignment)
{
    EXPECT_EQ(TPN_String::Alinhar(u8("ab"), 5, TAlinhamento::alnDireita), u8("   ab"));
    EXPECT_EQ(TPN_String::Alinhar(u8("ab"), 5, TAlinhamento::alnCentralizado), u8(" ab  "));
    const auto none = static_cast<TAlinhamento>(255);
    EXPECT_EQ(TPN_String::Alinhar(u8("abcdefg"), 3, none), u8("abcdefg"));
    EXPECT_EQ(TPN_String::Alinhar(u8("ab"), 5, none), u8("ab"));
}

TEST(TPN_String, StrInOverSequences)
{
    EXPECT_TRUE(TPN_String::StrIn(u8("A"), { u8("a"), u8("A") }));
    EXPECT_FALSE(TPN_String::StrIn(u8("A"), { u8("A"), u8("a") }, true));
    EXPECT_TRUE(TPN_String::StrIn(u8("A"), { u8("A"), u8("A") }, true));
    EXPECT_FALSE(TPN_String::StrIn(u8("A"), TArrayOfString()));
    EXPECT_FALSE(TPN_String::StrIn(u8("A"), TArrayOfString(), true));

    TArrayOfString many(299, u8("x"));
    many.append(u8("A"));
    EXPECT_TRUE(TPN_String::StrIn(u8("A"), many));

    EXPECT_TRUE(TPN_AnsiString::StrIn(AnsiString("\xC9"), { AnsiString("\xE9"), AnsiString("\xC9") }));
    EXPECT_FALSE(TPN_AnsiString::StrIn(AnsiString("A"), { AnsiString("a") }));
    EXPECT_FALSE(TPN_AnsiString::StrIn(AnsiString("A"), QByteArrayList(), true));
}

TEST(TPN_String, StrInOverStringListFoldsOnlyAsciiCase)
{
    const QStringList list { u8("alfa"), u8("ÉGUA") };
    EXPECT_TRUE(TPN_String::StrIn(u8("ALFA"), &list));
    EXPECT_FALSE(TPN_String::StrIn(u8("égua"), &list));
    EXPECT_TRUE(TPN_String::StrIn(u8("ÉgUA"), &list));
    EXPECT_FALSE(TPN_String::StrIn(u8("ALFA"), &list, true));
    const QStringList same { u8("abc"), u8("ABC") };
    EXPECT_TRUE(TPN_String::StrIn(u8("aBc"), &same, true));
    const QStringList empty;
    EXPECT_FALSE(TPN_String::StrIn(u8("a"), &empty));
    EXPECT_FALSE(TPN_String::StrIn(u8("a"), static_cast<const QStringList *>(nullptr)));
}

TEST(TPN_String, StrLinAndStrInStr)
{
    EXPECT_EQ(TPN_String::StrLin(u8("b"), { u8("a"), u8("b"), u8("b") }), 1);
    EXPECT_EQ(TPN_String::StrLin(u8("B"), { u8("a"), u8("b") }), -1);
    EXPECT_EQ(TPN_AnsiString::StrLin(AnsiString("b"), { AnsiString("a"), AnsiString("b") }), 1);

    const struct {
        const char *in;
        const char *text;
        bool found;
    } cases[] = { { "", "abc", false }, { "  ", "a  b", false }, { "a", "", false }, { "bc", "abcd", true },
        { "B", "abc", false }, { "cd", "abcd", true }, { "abcde", "abcd", false }, { "b ", "ab c", true } };
    for (const auto &c : cases) {
        EXPECT_EQ(TPN_String::StrInStr(u8(c.in), u8(c.text)), c.found) << c.in << " in " << c.text;
        EXPECT_EQ(TPN_AnsiString::StrInStr(AnsiString(c.in), AnsiString(c.text)), c.found);
    }
}

TEST(TPN_String, LastPosIsOneBasedAndCountsOverlaps)
{
    const struct {
        const char *sub;
        const char *text;
        int pos;
    } cases[] = { { "an", "BANANA", 4 }, { "x", "abc", 0 }, { "aa", "aaa", 2 }, { "", "abc", 0 },
        { "a", "", 0 }, { "A", "a", 1 }, { "é", "É", 0 } };
    for (const auto &c : cases)
        EXPECT_EQ(TPN_String::LastPos(u8(c.sub), u8(c.text)), c.pos) << c.sub << " in " << c.text;
}

TEST(TPN_String, JoinsDropLeadingEmptiesButKeepLaterOnes)
{
    EXPECT_EQ(TPN_String::RetornaSeqNumero(TArrayOfInteger { 1, 2, 3 }), u8("(1,2,3)"));
    EXPECT_EQ(TPN_String::RetornaSeqNumero(TArrayOfInteger { 7 }), u8("(7)"));
    EXPECT_EQ(TPN_String::RetornaSeqNumero(TArrayOfInteger()), QString());
    EXPECT_EQ(TPN_String::RetornaSeqNumero(TArrayOfInteger { -1, 0 }), u8("(-1,0)"));
    EXPECT_EQ(TPN_String::RetornaSeqNumero(QStringList { u8(""), u8("a") }), u8("(a)"));
    EXPECT_EQ(TPN_String::RetornaSeqNumero(QStringList { u8("'x'"), u8(""), u8("b") }), u8("('x',,b)"));
    EXPECT_EQ(TPN_String::RetornaSeq({ u8(""), u8(""), u8("a"), u8("") }), u8("(a,)"));
    EXPECT_EQ(TPN_String::RetornaSeq({ u8(""), u8("") }), QString());
    EXPECT_EQ(TPN_String::GetArrayOfIntegerToString({ 1, 2 }, false), u8("1, 2"));
    EXPECT_EQ(TPN_String::GetArrayOfIntegerToString({ 1, 2 }, true), u8("(1,2)"));
    EXPECT_EQ(TPN_String::GetArrayOfIntegerToString({}, false), QString());
    EXPECT_EQ(TPN_String::ArrayOfStrToStr({ u8("a"), u8(""), u8("b") }, u'\r'), u8("a\r\rb"));
    EXPECT_EQ(TPN_String::ArrayOfStrToStr({ u8(""), u8("a") }, u'|'), u8("a"));

    EXPECT_EQ(TPN_AnsiString::RetornaSeqNumero(TArrayOfInteger { 1, 2 }), AnsiString("(1,2)"));
    EXPECT_EQ(TPN_AnsiString::RetornaSeqNumero(QStringList { u8("'São'"), u8("'Zé'") }),
        AnsiString("('S\xE3o','Z\xE9')"));
    EXPECT_EQ(TPN_AnsiString::ArrayOfStrToStr({ AnsiString("\xE1"), AnsiString(""), AnsiString("b") }, ';'),
        AnsiString("\xE1;;b"));
}

TEST(TPN_String, RetornaSeqNumeroOfARange)
{
    const TArrayOfInteger values { 10, 20, 30, 40 };
    const struct {
        int first;
        int last;
        const char *out;
    } cases[] = { { 1, 2, "(20,30)" }, { 0, 3, "(10,20,30,40)" }, { 2, 2, "(30)" }, { 2, 1, "" },
        { -5, 0, "(10)" }, { 3, 99, "(40)" }, { 4, 9, "" } };
    for (const auto &c : cases) {
        EXPECT_EQ(TPN_String::RetornaSeqNumero(values, c.first, c.last), u8(c.out))
            << c.first << ".." << c.last;
        EXPECT_EQ(TPN_AnsiString::RetornaSeqNumero(values, c.first, c.last), AnsiString(c.out));
    }
}

TEST(TPN_String, StrToStrlistKeepsInnerEmptiesOnly)
{
    EXPECT_EQ(
        TPN_String::StrToStrlist(u8("a;b;;c;"), u';'), (QStringList { u8("a"), u8("b"), u8(""), u8("c") }));
    EXPECT_EQ(TPN_String::StrToStrlist(QString(), u';'), QStringList());
    EXPECT_EQ(TPN_String::StrToStrlist(u8(";"), u';'), QStringList { QString() });
    EXPECT_EQ(TPN_String::StrToStrlist(u8("a b"), u';'), QStringList { u8("a b") });
}

TEST(TPN_String, GetArrayOfStrDropsSpacesAndNuls)
{
    EXPECT_EQ(TPN_String::GetArrayOfStr(u8("a b;c;"), u';'), (TArrayOfString { u8("ab"), u8("c"), u8("") }));
    EXPECT_EQ(TPN_String::GetArrayOfStr(QString(), u';'), TArrayOfString());
    EXPECT_EQ(TPN_String::GetArrayOfStr(u8(";;"), u';'), (TArrayOfString { u8(""), u8(""), u8("") }));
    EXPECT_EQ(TPN_String::GetArrayOfStr(QString(u8("x") + QChar(0) + u8("y\t")), u';'),
        TArrayOfString { u8("xy\t") });
}

TEST(TPN_String, StrToArrayStrSplitsAtTheDelimiterOnly)
{
    const struct {
        const char *in;
        TArrayOfString out;
    } cases[] = {
        { " a b,c ", { u8("a b"), u8("c") } },
        { "\"x,y\",z", { u8("x,y"), u8("z") } },
        { "\"say \"\"hi\"\"\",b", { u8("say \"hi\""), u8("b") } },
        { "a,,b,", { u8("a"), u8(""), u8("b"), u8("") } },
        { "\"open", { u8("open") } },
        { "", {} },
    };
    for (const auto &c : cases)
        EXPECT_EQ(TPN_String::StrToArrayStr(u8(c.in), u','), c.out) << c.in;
}

TEST(TPN_String, StrToArraySplitsAtDelimiterAndBlanks)
{
    const struct {
        const char *in;
        char delimiter;
        TArrayOfInteger out;
    } cases[] = {
        { "1,2,3", ',', { 1, 2, 3 } },
        { "  1 ,  2\t3 ", ',', { 1, 2, 3 } },
        { "-4;$10", ';', { -4, 16 } },
        { "", ',', {} },
    };
    for (const auto &c : cases)
        EXPECT_EQ(TPN_String::StrToArray(u8(c.in), QChar(c.delimiter)), c.out) << c.in;
}

TEST(TPN_String, StrToArrayRaisesOnTheBadItem)
{
    const struct {
        const char *in;
        const char *item;
    } cases[] = { { "1,x,3", "'x'" }, { "1,,2", "''" }, { "1,2,", "''" } };
    for (const auto &c : cases) {
        try {
            TPN_String::StrToArray(u8(c.in), u',');
            ADD_FAILURE() << c.in;
        } catch (const EConvertError &e) {
            EXPECT_TRUE(e.Message().contains(u8(c.item))) << e.what();
        }
    }
}

TEST(TPN_String, VariantToStr)
{
    EXPECT_EQ(TPN_String::VariantToStr(Variant::Null(), u8("-")), u8("-"));
    EXPECT_EQ(TPN_String::VariantToStr(Variant(), u8("-")), QString());
    EXPECT_EQ(TPN_String::VariantToStr(Variant(12), u8("-")), u8("12"));
    EXPECT_EQ(TPN_String::VariantToStr(Variant(u8("Ação")), u8("-")), u8("Ação"));
}

TEST(TPN_String, SaveToFileCreatesFoldersAndAppendsLines)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u8("a/b/log.txt"));

    EXPECT_TRUE(TPN_String::SaveToFile(path, u8("primeira")));
    EXPECT_TRUE(TPN_String::SaveToFile(path, u8("ação")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), u8("primeira\nação\n"));
}

TEST(TPN_String, SaveToFileAppendsAfterALastLineWithoutBreak)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = TestSupport::WriteFile(dir.filePath(u8("x.txt")), "um\r\ndois");
    EXPECT_TRUE(TPN_String::SaveToFile(path, u8("tres")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("um\ndois\ntres\n"));
}

TEST(TPN_String, SaveToFileFailures)
{
    EXPECT_THROW(TPN_String::SaveToFile(u8("sem_pasta.txt"), u8("x")), Exception);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder standing where the file should be: the write fails and is reported as false.
    const QString path = dir.filePath(u8("ocupado"));
    ASSERT_TRUE(QDir().mkpath(path + u8("/dentro")));
    EXPECT_FALSE(TPN_String::SaveToFile(path, u8("x")));
    // A file standing where a folder should be created.
    const QString file = TestSupport::WriteFile(dir.filePath(u8("arquivo")), "x");
    EXPECT_THROW(TPN_String::SaveToFile(file + u8("/sub/log.txt"), u8("x")), Exception);
}

TEST(TPN_String, RandomLetterDrawsEveryUpperCaseLetter)
{
    QSet<QChar> seen;
    for (int i = 0; i < 5000 && seen.size() < 26; ++i) {
        const QChar letter = TPN_String::RandomLetter();
        ASSERT_TRUE(letter >= u'A' && letter <= u'Z') << int(letter.unicode());
        seen.insert(letter);
    }
    EXPECT_EQ(seen.size(), 26);
}

TEST(TPN_AnsiString, WorksOnCodePageBytes)
{
    // «Ação ÉÑ» in Windows-1252.
    const AnsiString text("A\xE7\xE3o \xC9\xD1");
    EXPECT_EQ(TPN_AnsiString::SemAcento(text), AnsiString("Acao E\xD1"));
    EXPECT_EQ(TPN_AnsiString::GetNumber(AnsiString("\xB9"
                                                   "1.2\xB2")),
        AnsiString("12"));
    EXPECT_EQ(TPN_AnsiString::DropCharacter({ '\xE7', 'o' }, text), AnsiString("A\xE3 \xC9\xD1"));
    EXPECT_EQ(TPN_AnsiString::ChangeCharacter('\xE3', '\x80', text), AnsiString("A\xE7\x80o \xC9\xD1"));
    // Bytes the code page leaves undefined pass through unchanged.
    EXPECT_EQ(TPN_AnsiString::ChangeCharacter('a', 'b',
                  AnsiString("\x81\x8D"
                             "a")),
        AnsiString("\x81\x8D"
                   "b"));
    EXPECT_EQ(TPN_AnsiString::Alinhar(5, '\xB7', AnsiString("\xE9"), TAlinhamento::alnCentralizado),
        AnsiString("\xB7\xB7\xE9\xB7\xB7"));
}

// What the text boxes and the record layer leave out of a text: C0 and C1 controls and DEL; tabs
// and line breaks only where lines are text.
TEST(TPN_String, SemControlesLeavesOutControlCharactersAndKeepsLinesOnlyWhereAsked)
{
    const struct {
        QString Texto;
        QString UmaLinha;
        QString Linhas;
    } casos[] = {
        { QString(QChar(0)), QString(), QString() },
        { QStringLiteral("A\x1b[31mB"), QStringLiteral("A[31mB"), QStringLiteral("A[31mB") },
        { QStringLiteral("a\tb\r\nc\u2028d"), QStringLiteral("abc\u2028d"),
            QStringLiteral("a\tb\r\nc\u2028d") },
        { QStringLiteral("x\u007fy\u0085z"), QStringLiteral("xyz"), QStringLiteral("xyz") },
        { QStringLiteral("ação €"), QStringLiteral("ação €"), QStringLiteral("ação €") },
    };
    for (const auto &caso : casos) {
        EXPECT_EQ(TPN_String::SemControles(caso.Texto, false), caso.UmaLinha) << caso.Texto.toStdString();
        EXPECT_EQ(TPN_String::SemControles(caso.Texto, true), caso.Linhas) << caso.Texto.toStdString();
        EXPECT_EQ(TPN_String::TemControles(caso.Texto, true), caso.Texto != caso.Linhas);
    }
    const QString limpo = QString::fromLatin1("sem controles");
    EXPECT_TRUE(TPN_String::SemControles(limpo, false).isSharedWith(limpo)) << "a clean text is not copied";
}

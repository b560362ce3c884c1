#include "core/TPN_Sistema.h"

#include "core/Rtl_DateTime.h"
#include "core/Rtl_Format.h"
#include "core/TExceptions.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <functional>
#include <iterator>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <thread>

namespace {

using TestSupport::WriteFile;

QString u8(const char *pText)
{
    return QString::fromUtf8(pText);
}

QStringList Sorted(QStringList pList)
{
    pList.sort();
    return pList;
}

// Every file under pRoot with its modification time, by path relative to pRoot.
QMap<QString, QDateTime> Tree(const QString &pRoot)
{
    QMap<QString, QDateTime> result;
    const QDir root(pRoot);
    std::function<void(const QString &)> walk = [&](const QString &pFolder) {
        for (const QFileInfo &entry :
            QDir(pFolder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (entry.isDir())
                walk(entry.filePath());
            else
                result.insert(root.relativeFilePath(entry.filePath()), entry.lastModified());
        }
    };
    walk(pRoot);
    return result;
}

// Moves every file's modification time into the past, so that a rewrite shows.
void AgeFiles(const QString &pRoot)
{
    const QDateTime past = QDateTime::currentDateTime().addDays(-10);
    for (const QString &relative : Tree(pRoot).keys()) {
        QFile file(pRoot + u'/' + relative);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(past, QFileDevice::FileModificationTime));
    }
}

QString Backslashed(const QString &pPath)
{
    return QString(pPath).replace(u'/', u'\\');
}

TEST(TPN_SistemaNames, GetUIDIsAnUpperCaseGuidWithOrWithoutBraces)
{
    const QRegularExpression bare(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    const QString without = TPN_Sistema::GetUID(false);
    const QString with = TPN_Sistema::GetUID(true);
    EXPECT_EQ(without.size(), 36);
    EXPECT_TRUE(bare.match(without).hasMatch()) << without.toStdString();
    ASSERT_EQ(with.size(), 38);
    EXPECT_TRUE(with.startsWith(u'{') && with.endsWith(u'}'));
    EXPECT_TRUE(bare.match(with.mid(1, 36)).hasMatch()) << with.toStdString();
    EXPECT_NE(TPN_Sistema::GetUID(false), without);
}

TEST(TPN_SistemaNames, FoldersAndNamesHaveTheirLinuxForm)
{
    EXPECT_TRUE(TPN_Sistema::GetTempDir().endsWith(u'/'));
    EXPECT_TRUE(QFileInfo(TPN_Sistema::GetTempDir()).isDir());
    EXPECT_EQ(QFileInfo(TPN_Sistema::GetTempDir()).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0)
        << "the temporary folder is private";
    const QString computer = TPN_Sistema::GeNomeComputador();
    EXPECT_LE(computer.size(), 15);
    EXPECT_FALSE(computer.contains(u'.'));
    EXPECT_FALSE(TPN_Sistema::GetUsuarioWindows().isEmpty());
    const QString ip = TPN_Sistema::GetIP();
    if (!ip.isEmpty()) {
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(ip).hasMatch());
    }
}

TEST(TPN_SistemaNames, ThisProgramIsCaldrix)
{
    EXPECT_EQ(TPN_Sistema::getSistema(), TTipoModuloSistema::TpMdlSistTipo_Caldrix);
    EXPECT_EQ(TPN_Sistema::getNomeSistema(), QStringLiteral("Caldrix"));
}

TEST(TPN_SistemaFormat, BrazilianSettingsFormatNumbersAndDates)
{
    const Rtl::TFormatSettings saved = Rtl::FormatSettings();
    EXPECT_TRUE(TPN_Sistema::SetFormatSettingPtBR());
    const Rtl::TFormatSettings applied = Rtl::FormatSettings();
    Rtl::FormatSettings() = saved;

    EXPECT_EQ(Rtl::FormatFloat(QStringLiteral(",0.00"), 1234.5, applied), QStringLiteral("1.234,50"));
    EXPECT_EQ(Rtl::FormatDateTime(applied.ShortDateFormat, Rtl::EncodeDate(2024, 3, 5), applied),
        QStringLiteral("05/03/2024"));
    EXPECT_EQ(Rtl::FormatDateTime(QStringLiteral("t"), Rtl::EncodeTime(9, 5, 7, 0), applied),
        QStringLiteral("09:05:07"));
    EXPECT_EQ(applied.CurrencyString, QStringLiteral("R$"));
    EXPECT_EQ(applied.CurrencyFormat, 0);
    EXPECT_EQ(applied.LongDateFormat, QStringLiteral("dd 'de' mmmm 'de' yyyy"));
    // Names stay as they were.
    EXPECT_EQ(applied.LongMonthNames, saved.LongMonthNames);
    EXPECT_EQ(applied.LongDayNames, saved.LongDayNames);
}

class TPN_SistemaFiles : public ::testing::Test {
protected:
    QString Path(const QString &pRelative) const { return FDir.path() + u'/' + pRelative; }
    QTemporaryDir FDir;
};

TEST_F(TPN_SistemaFiles, CopyingAFolderOntoItselfDoesNothing)
{
    WriteFile(Path("src/a.txt"), "a");
    WriteFile(Path("src/sub/b.txt"), "b");
    AgeFiles(Path("src"));
    const auto before = Tree(Path("src"));
    ASSERT_TRUE(QFile::link(Path("src"), Path("alias")));

    for (const QString &other : { Path("src"), Path("src/"), QString(Backslashed(Path("src")) + u'\\'),
             Path("./src"), Path("alias") }) {
        TPN_Sistema::CopiarArquivos(Path("src"), other);
        EXPECT_EQ(Tree(Path("src")), before) << other.toStdString();
    }
}

TEST_F(TPN_SistemaFiles, CopyingATreeCopiesOnlyChangedFilesAgain)
{
    WriteFile(Path("src/a.txt"), "a");
    WriteFile(Path("src/sub/deep/b.txt"), "b");
    WriteFile(Path("src/.hidden"), "h");
    TPN_Sistema::CopiarArquivos(Backslashed(Path("src")), Path("dst/new/parents"));
    const QString target = Path("dst/new/parents");
    EXPECT_EQ(Tree(target).keys(), QStringList({ ".hidden", "a.txt", "sub/deep/b.txt" }));

    AgeFiles(target);
    const auto aged = Tree(target);
    TPN_Sistema::CopiarArquivos(Path("src"), target);
    EXPECT_EQ(Tree(target), aged);

    WriteFile(Path("src/sub/deep/b.txt"), "changed");
    TPN_Sistema::CopiarArquivos(Path("src"), target + u'/');
    const auto after = Tree(target);
    EXPECT_EQ(after.value("a.txt"), aged.value("a.txt"));
    EXPECT_NE(after.value("sub/deep/b.txt"), aged.value("sub/deep/b.txt"));
    EXPECT_EQ(TPN_Sistema::getStrFromFile(target + "/sub/deep/b.txt"), QStringLiteral("changed\r\n"));
}

// Names that differ only in case are different folders on this file system.
TEST_F(TPN_SistemaFiles, CopyingToAFolderNamedInOtherCaseCopies)
{
    WriteFile(Path("dados/a.txt"), "a");
    TPN_Sistema::CopiarArquivos(Path("dados"), Path("DADOS"));
    EXPECT_TRUE(QFileInfo::exists(Path("DADOS/a.txt")));
}

// Regression: a destination inside the source once copied its own copies without end.
TEST_F(TPN_SistemaFiles, CopyingIntoOwnSubfolderEnds)
{
    WriteFile(Path("src/a.txt"), "a");
    TPN_Sistema::CopiarArquivos(Path("src"), Path("src/backup"));
    EXPECT_EQ(Tree(Path("src")).keys(), QStringList({ "a.txt", "backup/a.txt" }));
}

// While alive, files of this process cannot grow beyond pBytes: a full disk, even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t pBytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &FSaved);
        FSignal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit { pBytes, FSaved.rlim_max };
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &FSaved);
        std::signal(SIGXFSZ, FSignal);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit FSaved {};
    void (*FSignal)(int) = nullptr;
};

// A copy that fails keeps the previous file, leaves no temporary file behind, does not stop the
// other files, and is raised naming the file.
TEST_F(TPN_SistemaFiles, AFailedCopyKeepsTheOldFileAndIsReported)
{
    const QByteArray big(256 * 1024, 'n');
    const struct {
        const char *name;
        std::function<void()> prepare;
        const char *failed; // relative to the destination
        std::function<void()> check;
    } cases[] = {
        { "disk full while writing",
            [&] {
                WriteFile(Path("src/big.bin"), big);
                WriteFile(Path("dst/big.bin"), "old");
            },
            "big.bin", [&] { EXPECT_EQ(TPN_Sistema::getStrFromFile(Path("dst/big.bin")), "old\r\n"); } },
        { "a folder stands where the file goes",
            [&] {
                WriteFile(Path("src/busy.txt"), "new");
                WriteFile(Path("dst/busy.txt/inside.txt"), "kept");
            },
            "busy.txt",
            [&] { EXPECT_EQ(TPN_Sistema::getStrFromFile(Path("dst/busy.txt/inside.txt")), "kept\r\n"); } },
        { "a file stands where the folder goes",
            [&] {
                WriteFile(Path("src/sub/deep.txt"), "new");
                WriteFile(Path("dst/sub"), "old");
            },
            "sub", [&] { EXPECT_EQ(TPN_Sistema::getStrFromFile(Path("dst/sub")), "old\r\n"); } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir(Path("src")).removeRecursively() && QDir(Path("dst")).removeRecursively());
        c.prepare();
        WriteFile(Path("src/other.txt"), "other");
        QString message;
        {
            const FileSizeLimit limit(64 * 1024);
            try {
                TPN_Sistema::CopiarArquivos(Path("src"), Path("dst"));
            } catch (const EFCreateError &e) {
                message = e.Message();
            }
        }
        EXPECT_TRUE(
            message.startsWith(QStringLiteral("Cannot create file \"%1/%2\".").arg(Path("dst"), c.failed)))
            << message.toStdString();
        EXPECT_EQ(message.count(QLatin1String("Cannot create file")), 1) << message.toStdString();
        c.check();
        EXPECT_EQ(TPN_Sistema::getStrFromFile(Path("dst/other.txt")), "other\r\n");
        const QStringList left = Tree(Path("dst")).keys();
        EXPECT_TRUE(left.filter(QRegularExpression(QStringLiteral("^(big\\.bin|busy\\.txt|other\\.txt)\\.")))
                        .isEmpty())
            << left.join(u' ').toStdString();
    }
}

TEST_F(TPN_SistemaFiles, ACopyReplacesTheFileWithTheSourcePermissions)
{
    WriteFile(Path("src/run.sh"), "new");
    WriteFile(Path("dst/run.sh"), "old");
    ASSERT_TRUE(
        QFile::setPermissions(Path("src/run.sh"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_TRUE(QFile::setPermissions(Path("dst/run.sh"), QFile::ReadOwner));
    TPN_Sistema::CopiarArquivos(Path("src"), Path("dst"));
    EXPECT_EQ(TPN_Sistema::getStrFromFile(Path("dst/run.sh")), "new\r\n");
    EXPECT_EQ(
        QFile::permissions(Path("dst/run.sh")) & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(QDir(Path("dst")).entryList(QDir::Files | QDir::Hidden), QStringList({ "run.sh" }));
}

TEST_F(TPN_SistemaFiles, ApagarDiretorioRemovesTheWholeTree)
{
    WriteFile(Path("gone/a.txt"), "a");
    WriteFile(Path("gone/.hidden"), "h");
    WriteFile(Path("gone/sub/deep/b.txt"), "b");
    WriteFile(Path("kept/c.txt"), "c");
    ASSERT_TRUE(QFile::link(Path("kept"), Path("gone/sub/link")));
    TPN_Sistema::ApagarDiretorio(Backslashed(Path("gone")));
    EXPECT_FALSE(QFileInfo::exists(Path("gone")));
    EXPECT_TRUE(QFileInfo::exists(Path("kept/c.txt"))) << "a link is removed, not followed";

    EXPECT_NO_THROW(TPN_Sistema::ApagarDiretorio(Path("never-there")));
}

TEST_F(TPN_SistemaFiles, ApagarDiretorioRaisesTheSystemError)
{
    const QString file = WriteFile(Path("plain.txt"), "x");
    try {
        TPN_Sistema::ApagarDiretorio(file);
        FAIL() << "no error";
    } catch (const EOSError &e) {
        EXPECT_EQ(e.Message(),
            QStringLiteral("System Error.  Code: %1.\r\n%2").arg(ENOTDIR).arg(qt_error_string(ENOTDIR)));
    }
    EXPECT_TRUE(QFileInfo::exists(file));
}

TEST_F(TPN_SistemaFiles, GetFileSizeOfTheFirstMatchingFile)
{
    WriteFile(Path("b.txt"), "12345");
    WriteFile(Path("a.txt"), "123");
    WriteFile(Path("c.LOG"), "1234567");
    QDir().mkpath(Path("folder.txt"));
    const struct {
        QString name;
        qint64 size;
    } cases[] = {
        { Path("b.txt"), 5 },
        { Backslashed(Path("b.txt")), 5 },
        { Path("*.txt"), 3 },
        { Path("?.log"), 7 },
        { Path("missing.txt"), -1 },
        { Path("B.TXT"), -1 },
        { Path("folder.txt"), -1 },
        { Path("nowhere/*.txt"), -1 },
    };
    for (const auto &c : cases)
        EXPECT_EQ(TPN_Sistema::GetFileSize(c.name), c.size) << c.name.toStdString();
}

TEST_F(TPN_SistemaFiles, GetStrFromFileEndsEveryLineWithCrLf)
{
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        { "", "" },
        { "one", "one\r\n" },
        { "one\ntwo", "one\r\ntwo\r\n" },
        { "one\r\ntwo\r\n", "one\r\ntwo\r\n" },
        { "one\rtwo", "one\r\ntwo\r\n" },
        { "\n\n", "\r\n\r\n" },
        { "S\xc3\xa3o", u8("São\r\n") },
        { "\xef\xbb\xbfS\xc3\xa3o", u8("São\r\n") },
        { "S\xe3o", u8("São\r\n") },
    };
    for (const auto &c : cases) {
        const QString file = WriteFile(Path("text.txt"), c.bytes);
        EXPECT_EQ(TPN_Sistema::getStrFromFile(file), c.text) << c.bytes.toStdString();
    }
    EXPECT_EQ(TPN_Sistema::getStrFromFile(Path("missing.txt")), QString());
}

TEST_F(TPN_SistemaFiles, ListarArquivosByPatternAndCount)
{
    for (const char *name : { "b.pdf", "a.PDF", "c.txt", "noext" })
        WriteFile(Path(QString::fromLatin1(name)), "x");
    QDir().mkpath(Path("folder.pdf"));

    const struct {
        QString dir;
        bool full;
        QString pattern;
        int first;
        QStringList expected;
    } cases[] = {
        { FDir.path(), false, "*.pdf", 0, { "a.PDF", "b.pdf" } },
        { FDir.path(), false, "*.pdf", 1, { "a.PDF" } },
        { FDir.path(), false, "*.*", 0, { "a.PDF", "b.pdf", "c.txt", "noext" } },
        { FDir.path(), false, "?.txt", 2, { "c.txt" } },
        { FDir.path(), false, "*.doc", 0, {} },
        { FDir.path(), false, "noext.*", 0, { "noext" } },
        { FDir.path(), false, "C.*", 0, { "c.txt" } },
        { FDir.path(), true, "c.txt", 0, { FDir.path() + "/c.txt" } },
        { Backslashed(FDir.path()), true, "c.txt", 0, { FDir.path() + "/c.txt" } },
    };
    for (const auto &c : cases) {
        const auto list = TPN_Sistema::ListarArquivos(c.dir, c.full, c.pattern, c.first);
        ASSERT_TRUE(list);
        EXPECT_EQ(*list, c.expected) << c.pattern.toStdString() << " " << c.first;
    }
}

TEST_F(TPN_SistemaFiles, ListarArquivosIntoAListWalksMatchingFolders)
{
    WriteFile(Path("root/a.txt"), "x");
    WriteFile(Path("root/b.log"), "x");
    WriteFile(Path("root/inner.txt/c.txt"), "x");
    WriteFile(Path("root/inner.txt/d.log"), "x");
    WriteFile(Path("root/skipped/e.txt"), "x");
    const QString root = Path("root/");

    QStringList flat;
    TPN_Sistema::ListarArquivos(Path("root"), flat, false, "*.txt", false);
    EXPECT_EQ(flat, QStringList({ "a.txt" }));

    QStringList deep;
    TPN_Sistema::ListarArquivos(Path("root"), deep, true, "*.txt", false);
    EXPECT_EQ(deep, QStringList({ "a.txt", "inner.txt", root + "inner.txt/c.txt" }));

    QStringList shown;
    TPN_Sistema::ListarArquivos(Backslashed(Path("root")), shown, true, "*.*", true);
    EXPECT_EQ(Sorted(shown),
        Sorted({ root + "a.txt", root + "b.log", root + "inner.txt", root + "inner.txt/c.txt",
            root + "inner.txt/d.log", root + "skipped", root + "skipped/e.txt" }));
}

TEST_F(TPN_SistemaFiles, ListarDiretoriosKeepsFoldersOnly)
{
    WriteFile(Path("file.txt"), "x");
    QDir().mkpath(Path("beta"));
    QDir().mkpath(Path("alpha.d"));
    auto names = TPN_Sistema::ListarDiretorios(FDir.path(), false);
    EXPECT_EQ(*names, QStringList({ "alpha.d", "beta" }));
    auto full = TPN_Sistema::ListarDiretorios(FDir.path(), true);
    EXPECT_EQ(*full, QStringList({ Path("alpha.d"), Path("beta") }));
}

TEST(TPN_SistemaXml, ExtrairStrXMLTakesTheFirstElement)
{
    const struct {
        QString xml;
        QString tag;
        QString expected;
    } cases[] = {
        { "<r><a>1</a><a>2</a></r>", "a", "1" },
        { "<a></a>", "a", "" },
        { "<r><b>x</b></r>", "a", "" },
        { "<r><a>never closed</r>", "a", "" },
        { "</a><a>late</a>", "a", "" },
        { "<A>case</A>", "a", "" },
        { "<nfe><chave>3524</chave></nfe>", "chave", "3524" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(TPN_Sistema::ExtrairStrXML(c.xml, c.tag), c.expected) << c.xml.toStdString();
}

// The store writes into a folder of the test, never into the user's own settings.
class TPN_SistemaStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        FSavedConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", FDir.path().toLocal8Bit());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FDir.path());
    }
    void TearDown() override
    {
        if (FSavedConfigHome.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", FSavedConfigHome);
    }
    QTemporaryDir FDir;
    QByteArray FSavedConfigHome;
};

TEST_F(TPN_SistemaStore, RegistryValueRoundTrip)
{
    const QString key = QStringLiteral("Software\\Norvia\\Teste");
    const QString value = QStringLiteral("Endereco");
    EXPECT_FALSE(TPN_Sistema::RegistroValorExiste(HKEY::HKEY_CURRENT_USER, key, value));

    TPN_Sistema::RegistroChaveSet(HKEY::HKEY_CURRENT_USER, key, value, QStringLiteral("/opt/caldrix"));
    EXPECT_TRUE(TPN_Sistema::RegistroValorExiste(HKEY::HKEY_CURRENT_USER, key, value));
    EXPECT_FALSE(TPN_Sistema::RegistroValorExiste(HKEY::HKEY_CURRENT_USER, key, QStringLiteral("Outro")));
    QSettings stored(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Norvia Sistemas"));
    EXPECT_EQ(stored.value("Software/Norvia/Teste/Endereco").toString(), QStringLiteral("\"/opt/caldrix\""));
    EXPECT_TRUE(stored.fileName().startsWith(FDir.path()));

    TPN_Sistema::RegistroChaveDel(HKEY::HKEY_CURRENT_USER, key, value);
    EXPECT_FALSE(TPN_Sistema::RegistroValorExiste(HKEY::HKEY_CURRENT_USER, key, value));
    EXPECT_NO_THROW(TPN_Sistema::RegistroChaveDel(HKEY::HKEY_CURRENT_USER, key, value));

    // Deleting the unnamed value keeps the key's other values.
    TPN_Sistema::RegistroChaveSet(HKEY::HKEY_CURRENT_USER, key, value, QStringLiteral("x"));
    TPN_Sistema::RegistroChaveSet(HKEY::HKEY_CURRENT_USER, key, QString(), QStringLiteral("y"));
    EXPECT_TRUE(TPN_Sistema::RegistroValorExiste(HKEY::HKEY_CURRENT_USER, key, QString()));
    TPN_Sistema::RegistroChaveDel(HKEY::HKEY_CURRENT_USER, key, QString());
    EXPECT_FALSE(TPN_Sistema::RegistroValorExiste(HKEY::HKEY_CURRENT_USER, key, QString()));
    EXPECT_TRUE(TPN_Sistema::RegistroValorExiste(HKEY::HKEY_CURRENT_USER, key, value));
}

TEST_F(TPN_SistemaStore, AutostartOfAMissingExecutableWritesNothing)
{
    try {
        TPN_Sistema::ApplicativoInicializarAutomaticamente(FDir.path() + "/missing");
        FAIL() << "no error";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), u8("Executavel não encontrado!"));
    }
    EXPECT_FALSE(QFileInfo::exists(FDir.path() + "/autostart"));
}

TEST_F(TPN_SistemaStore, AutostartEntryStartsTheQuotedExecutable)
{
    const QString exe = WriteFile(FDir.path() + "/bin dir/caldrix$1", "#!/bin/sh\n");
    TPN_Sistema::ApplicativoInicializarAutomaticamente(exe);
    const QString entry = TPN_Sistema::getStrFromFile(FDir.path() + "/autostart/Norviacaldrix$1.desktop");
    EXPECT_TRUE(entry.startsWith(QStringLiteral("[Desktop Entry]\r\n"))) << entry.toStdString();
    EXPECT_TRUE(entry.contains(QStringLiteral("\r\nName=Norviacaldrix$1\r\n"))) << entry.toStdString();
    EXPECT_TRUE(entry.contains(
        QStringLiteral("\r\nExec=\"") + FDir.path() + QStringLiteral("/bin dir/caldrix\\\\$1\"\r\n")))
        << entry.toStdString();
}

TEST_F(TPN_SistemaStore, AutostartFailureIsPrefixed)
{
    const QString exe = WriteFile(FDir.path() + "/caldrix", "#!/bin/sh\n");
    WriteFile(FDir.path() + "/autostart", "a file where the folder belongs");
    try {
        TPN_Sistema::ApplicativoInicializarAutomaticamente(exe);
        FAIL() << "no error";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Falha ao gerar chave no registro\r")))
            << e.Message().toStdString();
    }
}

class TPN_SistemaProcess : public TPN_SistemaFiles { };

TEST_F(TPN_SistemaProcess, ExecuteCMDStartsProgramsWithoutAShell)
{
    EXPECT_TRUE(TPN_Sistema::ExecuteCMD(0, "open", "/bin/true", "", "", 0, false, false));
    EXPECT_FALSE(TPN_Sistema::ExecuteCMD(0, "open", Path("missing-program"), "", "", 5, true, false));
    EXPECT_FALSE(TPN_Sistema::ExecuteCMD(0, "open", "", "", "", 0, false, false));
    EXPECT_FALSE(
        TPN_Sistema::ExecuteCMD(0, "open", "/bin/true", "", Path("missing-folder"), 0, false, false));

    // Relative names land in the working folder; a quoted parameter stays one argument.
    ASSERT_TRUE(TPN_Sistema::ExecuteCMD(
        0, "open", "/usr/bin/touch", "\"one;touch two\" three", Backslashed(FDir.path()), 0, false, true));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(Path("three")); }, 10000));
    EXPECT_TRUE(QFileInfo::exists(Path("one;touch two")));
    EXPECT_FALSE(QFileInfo::exists(Path("two")));
}

TEST_F(TPN_SistemaProcess, ProcessStartAndStop)
{
    TProcessInformation none;
    EXPECT_FALSE(TPN_Sistema::ProcessStop(none));
    EXPECT_FALSE(TPN_Sistema::ProcessStart(none, Qt::WindowNoState, Path("missing-program")));
    EXPECT_FALSE(TPN_Sistema::ProcessStart(none, Qt::WindowNoState, ""));

    TProcessInformation info;
    ASSERT_TRUE(TPN_Sistema::ProcessStart(info, Qt::WindowMinimized, "/bin/sleep 600"));
    ASSERT_GT(info.dwProcessId, 0);
    const QString stat = QStringLiteral("/proc/%1/stat").arg(info.dwProcessId);
    EXPECT_TRUE(TPN_Sistema::ProcessStop(info));
    const auto ended = [&] {
        QFile file(stat);
        if (!file.open(QIODevice::ReadOnly))
            return true;
        const QByteArray text = file.readAll();
        return text.mid(text.lastIndexOf(')') + 2, 1) == "Z";
    };
    EXPECT_TRUE(QTest::qWaitFor(ended, 10000));
}

// Whether a process whose arguments hold pMarker is still running (an ended one that nobody
// has reaped yet shows no arguments).
bool ProcessRunning(const QString &pMarker)
{
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(pMarker.toUtf8()))
            return true;
    }
    return false;
}

// Process handles refused, as a container's system-call filter or an exhausted descriptor
// table refuses them: the start answers false and the started program does not stay behind.
TEST_F(TPN_SistemaProcess, ProcessStartWithoutAHandleFailsAndLeavesNothingRunning)
{
    const QString marker = QStringLiteral("0.%1").arg(QRandomGenerator::global()->bounded(1000000000u));
    bool started = true;
    bool filtered = false;
    TProcessInformation info;
    // The filter binds only the thread that installs it, so the rest of the suite is untouched.
    std::thread([&] {
        sock_filter rules[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_pidfd_open, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (ENOSYS & SECCOMP_RET_DATA)),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        sock_fprog program { static_cast<unsigned short>(std::size(rules)), rules };
        filtered = ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
            && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
        if (filtered)
            started = TPN_Sistema::ProcessStart(info, Qt::WindowNoState, "/bin/sleep 600 " + marker);
    }).join();
    ASSERT_TRUE(filtered) << "this kernel refuses system-call filters";
    EXPECT_FALSE(started);
    EXPECT_EQ(info.dwProcessId, 0);
    EXPECT_FALSE(TPN_Sistema::ProcessStop(info));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ProcessRunning(marker); }, 10000));
}

} // namespace

namespace {

// Every page and file the system opens passes here: only web pages and existing local files
// reach the desktop's opener.
TEST(TPN_SistemaLinkTo, OpensWebPagesAndLocalFilesAndRefusesEveryOtherScheme)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("mapa.html"));
    WriteFile(arquivo, "<html></html>");
    QList<QUrl> abertos;
    TPN_Sistema::InstalarAbridor([&](const QUrl &pUrl) {
        abertos << pUrl;
        return true;
    });
    const struct {
        QString Endereco;
        QString Aberto; // empty: refused
        QString Mensagem;
    } casos[] = {
        { QStringLiteral("http://exemplo.com/a?B=1"), QStringLiteral("http://exemplo.com/a?B=1"), {} },
        { QStringLiteral("https://Exemplo.com/Caminho"), QStringLiteral("https://exemplo.com/Caminho"), {} },
        { QStringLiteral("www.norvia.com.br/Wiki"), QStringLiteral("http://www.norvia.com.br/Wiki"), {} },
        { arquivo, QUrl::fromLocalFile(arquivo).toString(), {} },
        { QUrl::fromLocalFile(arquivo).toString(), QUrl::fromLocalFile(arquivo).toString(), {} },
        { QStringLiteral("javascript:alert(1)"), {},
            QStringLiteral("Endereço não permitido: o tipo \"javascript:\" não é aberto pelo sistema.") },
        { QStringLiteral("data:text/html,<b>x</b>"), {},
            QStringLiteral("Endereço não permitido: o tipo \"data:\" não é aberto pelo sistema.") },
        { QStringLiteral("smb://servidor/pasta"), {},
            QStringLiteral("Endereço não permitido: o tipo \"smb:\" não é aberto pelo sistema.") },
        { pasta.filePath(QStringLiteral("falta.pdf")), {},
            QStringLiteral("Arquivo não encontrado: ") + pasta.filePath(QStringLiteral("falta.pdf")) },
        { QStringLiteral("exemplo sem esquema"), {},
            QStringLiteral("Endereço inválido: exemplo sem esquema") },
    };
    for (const auto &caso : casos) {
        abertos.clear();
        QString mensagem;
        try {
            TPN_Sistema::LinkTo(caso.Endereco);
        } catch (const TExceptionValidacao &e) {
            mensagem = e.Message();
        }
        EXPECT_EQ(mensagem, caso.Mensagem) << caso.Endereco.toStdString();
        if (caso.Aberto.isEmpty())
            EXPECT_TRUE(abertos.isEmpty()) << caso.Endereco.toStdString();
        else
            EXPECT_EQ(abertos, QList<QUrl> { QUrl(caso.Aberto) }) << caso.Endereco.toStdString();
    }
    TPN_Sistema::InstalarAbridor({});
}

// A machine with nothing to open a page or a file is no internal error: the user reads what is
// missing and what to do instead.
TEST(TPN_SistemaLinkTo, WithNothingToOpenItTheUserIsToldWhatIsMissingAndWhatToDo)
{
    QTemporaryDir pasta;
    const QString planilha = pasta.filePath(QStringLiteral("custos.ods"));
    WriteFile(planilha, "x");
    TPN_Sistema::InstalarAbridor([](const QUrl &) { return false; });
    const struct {
        QString Endereco;
        QString Mensagem;
    } casos[] = {
        { QStringLiteral("https://exemplo.com/a"),
            QStringLiteral(
                "Não foi possível abrir o endereço https://exemplo.com/a: nenhum navegador de internet "
                "foi encontrado neste computador.\rInstale um navegador (ou escolha o navegador "
                "padrão do computador) e tente de novo, ou copie o endereço e abra-o em outro "
                "computador.") },
        { QStringLiteral("www.exemplo.com"),
            QStringLiteral("Não foi possível abrir o endereço www.exemplo.com: nenhum navegador de internet "
                           "foi encontrado neste computador.\rInstale um navegador (ou escolha o navegador "
                           "padrão do computador) e tente de novo, ou copie o endereço e abra-o em outro "
                           "computador.") },
        { planilha,
            QStringLiteral(
                "Não foi possível abrir o arquivo custos.ods: nenhum programa deste computador abre "
                "arquivos \".ods\".\rInstale um programa que abra esses arquivos e tente de novo, "
                "ou copie o arquivo e abra-o em outro computador.") },
    };
    for (const auto &caso : casos) {
        QString mensagem;
        try {
            TPN_Sistema::LinkTo(caso.Endereco);
        } catch (const TExceptionValidacao &e) {
            mensagem = e.Message();
        }
        EXPECT_EQ(mensagem, caso.Mensagem) << caso.Endereco.toStdString();
    }
    EXPECT_FALSE(TPN_Sistema::AbrirLink(QStringLiteral("https://exemplo.com")));
    TPN_Sistema::LinkTo(QString());
    TPN_Sistema::InstalarAbridor({});
}

} // namespace

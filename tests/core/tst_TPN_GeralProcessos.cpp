#include "core/TExceptions.h"
#include "core/TPN_Geral.h"
#include "core/TPN_Process.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <future>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// A copy of sleep under a name no other process has, longer than the kernel's 15-character
// command name, so that counts are exact and the full executable name is what is compared.
class TSleeperProgram {
public:
    TSleeperProgram()
    {
        QFile::setPermissions(
            FDir.path(), QFile::permissions(FDir.path()) | QFile::ExeOther | QFile::ReadOther);
        FPath = FDir.filePath(Name());
        if (!QFile::copy(QStandardPaths::findExecutable(QStringLiteral("sleep")), FPath))
            qFatal("cannot copy sleep");
        QFile::setPermissions(FPath, QFile::permissions(FPath) | QFile::ExeOther | QFile::ReadOther);
    }
    ~TSleeperProgram()
    {
        for (auto &process : FProcesses) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
    static QString Name() { return QStringLiteral("CaldrixSleeperTest_%1").arg(getpid()); }

    // pUid 0 keeps this process's user; another value starts the program as that user.
    qint64 Start(uid_t pUid = 0)
    {
        auto process = std::make_unique<QProcess>();
        process->setProgram(FPath);
        process->setArguments({ QStringLiteral("60") });
        if (pUid != 0)
            process->setChildProcessModifier([pUid] {
                if (setgid(pUid) != 0 || setuid(pUid) != 0)
                    _exit(127);
            });
        process->start();
        if (!process->waitForStarted(5000))
            qFatal("cannot start the sleeper");
        const qint64 pid = process->processId();
        FProcesses.push_back(std::move(process));
        return pid;
    }

private:
    QTemporaryDir FDir;
    QString FPath;
    std::vector<std::unique_ptr<QProcess>> FProcesses;
};

TEST(GeralProcessos, FindsAndCountsProcessesByExactName)
{
    TSleeperProgram sleeper;
    const QString name = TSleeperProgram::Name();
    EXPECT_EQ(TPN_Geral::findProcess(name), 0);
    EXPECT_EQ(TPN_Geral::countProcess(name), 0);

    const qint64 first = sleeper.Start();
    const qint64 second = sleeper.Start();
    const int found = TPN_Geral::findProcess(name);
    EXPECT_TRUE(found == first || found == second) << found;
    EXPECT_EQ(TPN_Geral::countProcess(name), 2);
    EXPECT_EQ(TPN_Geral::CountProcessForCurrentUser(name), 2);

    const QString otherCase = name.toLower();
    EXPECT_EQ(TPN_Geral::findProcess(otherCase), 0);
    EXPECT_EQ(TPN_Geral::countProcess(otherCase), 0);
    EXPECT_EQ(TPN_Geral::CountProcessForCurrentUser(otherCase), 0);
    EXPECT_EQ(TPN_Geral::countProcess(name.left(15)), 0);
}

TEST(GeralProcessos, CountForCurrentUserLeavesOutOtherUsersProcesses)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "starting a process as another user needs root";
    constexpr uid_t nobody = 65534;
    TSleeperProgram sleeper;
    const QString name = TSleeperProgram::Name();
    sleeper.Start();
    sleeper.Start(nobody); // after the own one in the walk
    EXPECT_EQ(TPN_Geral::countProcess(name), 2);
    EXPECT_EQ(TPN_Geral::CountProcessForCurrentUser(name), 1);
}

class ExecutarEsperar : public ::testing::Test {
protected:
    QTemporaryDir FFolder;
    QString Path(const QString &pName) const { return FFolder.filePath(pName); }
};

TEST_F(ExecutarEsperar, WaitsForTheProgramInTheWorkingFolderWithoutAShell)
{
    ASSERT_TRUE(
        TPN_Geral::ExecutarEsperar(QStringLiteral("sh -c \"sleep 0.2; touch feito\""), 0, FFolder.path()));
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("feito"))));

    // Quotes group an argument; separators and substitutions stay plain text.
    ASSERT_TRUE(
        TPN_Geral::ExecutarEsperar(QStringLiteral("touch \"com espaço\" a;b $(id)"), 1, FFolder.path()));
    for (const char *file : { "com espaço", "a;b", "$(id)" })
        EXPECT_TRUE(QFile::exists(Path(QString::fromUtf8(file)))) << file;
}

TEST_F(ExecutarEsperar, KeepsTheMainEventLoopServedWhileWaiting)
{
    bool timerRanDuringTheWait = false;
    bool waiting = true;
    QTimer::singleShot(0, [&] { timerRanDuringTheWait = waiting; });
    TPN_Geral::ExecutarEsperar(QStringLiteral("sleep 0.3"), 0, FFolder.path());
    waiting = false;
    EXPECT_TRUE(timerRanDuringTheWait);
}

TEST_F(ExecutarEsperar, WaitsOnAWorkerThreadToo)
{
    auto run = std::async(std::launch::async, [this] {
        return TPN_Geral::ExecutarEsperar(
            QStringLiteral("sh -c \"sleep 0.2; touch worker\""), 0, FFolder.path());
    });
    ASSERT_EQ(run.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_TRUE(run.get());
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("worker"))));
}

TEST_F(ExecutarEsperar, ProgramThatCannotStartIsAnInternalError)
{
    const struct {
        QString command;
        QString folder;
    } cases[] = {
        { QStringLiteral("caldrix-programa-inexistente --x"), FFolder.path() },
        { QStringLiteral("touch nada"), FFolder.filePath(QStringLiteral("pasta-inexistente")) },
        { QStringLiteral("   "), FFolder.path() },
    };
    for (const auto &c : cases) {
        try {
            TPN_Geral::ExecutarEsperar(c.command, 0, c.folder);
            ADD_FAILURE() << qPrintable(c.command);
        } catch (const TExceptionErroInterno &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Erro ao tentar executar um programa externo!"));
        }
    }
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("pasta-inexistente/nada"))));
}

TEST(GeralProcessos, ForceForegroundWindowRestoresAMinimisedWindow)
{
    EXPECT_FALSE(TPN_Geral::ForceForegroundWindow(nullptr));
    QWidget window;
    window.resize(200, 100);
    window.show();
    window.showMinimized();
    ASSERT_TRUE(window.isMinimized());
    EXPECT_TRUE(TPN_Geral::ForceForegroundWindow(window.windowHandle()));
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(TPN_Geral::ForceForegroundWindow(window.windowHandle()));
}

TEST(GeralProcessos, ConsoleIsTheProgramKindNotTheStandardInput)
{
    EXPECT_FALSE(TPN_Geral::IsConsole());
    TPN_Process::SetProgramKind(TProgramKind::Console);
    EXPECT_TRUE(TPN_Geral::IsConsole());
    TPN_Process::SetProgramKind(TProgramKind::Gui);
    EXPECT_FALSE(TPN_Geral::IsConsole());
}

TEST(GeralProcessos, SysWow64FolderInsideTheWindowsFolder)
{
    const QByteArray saved = qgetenv("windir");
    QTemporaryDir windows;
    const struct {
        bool makeFolder;
        bool setVariable;
        bool expected;
    } cases[] = { { true, true, true }, { false, true, false }, { true, false, false } };
    for (const auto &c : cases) {
        QDir(windows.path()).rmdir(QStringLiteral("SysWOW64"));
        if (c.makeFolder)
            QDir(windows.path()).mkdir(QStringLiteral("SysWOW64"));
        if (c.setVariable)
            qputenv("windir", QFile::encodeName(windows.path()));
        else
            qunsetenv("windir");
        EXPECT_EQ(TPN_Geral::SysWow64FolderExists(), c.expected) << c.makeFolder << c.setVariable;
    }
    if (saved.isNull())
        qunsetenv("windir");
    else
        qputenv("windir", saved);
}

} // namespace

#include "core/TPN_Geral.h"

#include "core/TExceptions.h"
#include "core/TPN_Process.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QThread>
#include <QWindow>

#include <functional>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

bool IsOnMainThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

void WaitUntilFinished(QProcess &pProcess)
{
    if (!IsOnMainThread()) {
        pProcess.waitForFinished(-1);
        return;
    }
    // The screens keep painting while the program runs, but nothing the user does reaches them.
    QEventLoop loop;
    QObject::connect(&pProcess, &QProcess::finished, &loop, &QEventLoop::quit);
    if (pProcess.state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QString ReadLink(const QString &pPath)
{
    QByteArray buffer(4096, '\0');
    const ssize_t length = readlink(QFile::encodeName(pPath).constData(), buffer.data(), buffer.size());
    if (length <= 0)
        return {};
    return QFile::decodeName(buffer.left(length));
}

QByteArray ReadProcFile(const QString &pPath)
{
    QFile file(pPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The executable's file name without folder: from the executable link when this process may read
// it, else from the first argument, else the kernel's (possibly shortened) command name.
QString ExecutableName(const QString &pProcDir)
{
    QString target = ReadLink(pProcDir + QStringLiteral("/exe"));
    target.remove(QRegularExpression(QStringLiteral(" \\(deleted\\)$")));
    if (!target.isEmpty())
        return QFileInfo(target).fileName();
    const QByteArray commandLine = ReadProcFile(pProcDir + QStringLiteral("/cmdline"));
    const QByteArray firstArgument = commandLine.left(commandLine.indexOf('\0'));
    if (!firstArgument.isEmpty())
        return QFileInfo(QFile::decodeName(firstArgument)).fileName();
    return QFile::decodeName(ReadProcFile(pProcDir + QStringLiteral("/comm"))).trimmed();
}

std::optional<QString> ProcessOwnerName(const QString &pProcDir)
{
    struct stat info { };
    if (stat(QFile::encodeName(pProcDir).constData(), &info) != 0)
        return std::nullopt;
    return TPN_Process::AccountName(info.st_uid);
}

// Calls pVisit with each running process's folder under /proc and its executable name until pVisit
// answers false. False when the process list cannot be read.
bool WalkProcesses(const std::function<bool(const QString &, qint64, const QString &)> &pVisit)
{
    QDir proc(QStringLiteral("/proc"));
    if (!proc.exists() || !proc.isReadable())
        return false;
    const QStringList entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        const QString procDir = proc.filePath(entry);
        if (!pVisit(procDir, pid, ExecutableName(procDir)))
            break;
    }
    return true;
}

} // namespace

bool TPN_Geral::ExecutarEsperar(const QString &pComando, quint16 WindowState, const QString &pDiretorioPadrao)
{
    Q_UNUSED(WindowState);
    QStringList arguments = QProcess::splitCommand(pComando);
    if (arguments.isEmpty())
        throw TExceptionErroInterno(QStringLiteral("Erro ao tentar executar um programa externo!"));
    QProcess process;
    process.setProgram(arguments.takeFirst());
    process.setArguments(arguments);
    process.setWorkingDirectory(pDiretorioPadrao);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(-1))
        throw TExceptionErroInterno(QStringLiteral("Erro ao tentar executar um programa externo!"));
    WaitUntilFinished(process);
    return true;
}

int TPN_Geral::findProcess(const QString &pProcessName)
{
    qint64 found = 0;
    const bool read = WalkProcesses([&](const QString &, qint64 pid, const QString &name) {
        if (name != pProcessName)
            return true;
        found = pid;
        return false;
    });
    return read ? static_cast<int>(found) : -1;
}

int TPN_Geral::countProcess(const QString &pProcessName)
{
    int count = 0;
    const bool read = WalkProcesses([&](const QString &, qint64, const QString &name) {
        count += name == pProcessName ? 1 : 0;
        return true;
    });
    return read ? count : -1;
}

int TPN_Geral::CountProcessForCurrentUser(const QString &pProcessName)
{
    const std::optional<QString> currentUser = TPN_Process::AccountName(geteuid());
    if (!currentUser)
        return -1;
    int count = 0;
    const bool read = WalkProcesses([&](const QString &procDir, qint64, const QString &name) {
        if (name == pProcessName) {
            const std::optional<QString> owner = ProcessOwnerName(procDir);
            count += owner && owner->trimmed() == currentUser->trimmed() ? 1 : 0;
        }
        return true;
    });
    return read ? count : -1;
}

bool TPN_Geral::ForceForegroundWindow(QWindow *hwnd)
{
    if (!hwnd)
        return false;
    if (hwnd->windowStates() & Qt::WindowMinimized)
        hwnd->setWindowStates(hwnd->windowStates() & ~Qt::WindowMinimized);
    if (hwnd->isActive())
        return true;
    hwnd->raise();
    hwnd->requestActivate();
    // Activation arrives from the window system as an event; let it in without taking user input.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return hwnd->isActive() && !(hwnd->windowStates() & Qt::WindowMinimized);
}

bool TPN_Geral::Is64Bits()
{
    const QString architecture = QSysInfo::currentCpuArchitecture();
    return architecture == QStringLiteral("x86_64") || architecture == QStringLiteral("ia64");
}

bool TPN_Geral::IsConsole()
{
    return TPN_Process::ProgramKind() == TProgramKind::Console;
}

bool TPN_Geral::SysWow64FolderExists()
{
    const QString windowsFolder = qEnvironmentVariable("windir");
    return !windowsFolder.isEmpty()
        && QFileInfo(QDir(windowsFolder).filePath(QStringLiteral("SysWOW64"))).isDir();
}

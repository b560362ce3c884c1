#include "core/TPN_Process.h"

#include <QFileInfo>
#include <QProcess>

#include <atomic>
#include <pwd.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {
std::atomic<TProgramKind> GProgramKind { TProgramKind::Gui };

// Asked for and started on the main thread only.
std::optional<TReinicio> &Reinicio()
{
    static std::optional<TReinicio> reinicio;
    return reinicio;
}
} // namespace

void TPN_Process::SetProgramKind(TProgramKind pKind)
{
    GProgramKind.store(pKind);
}

TProgramKind TPN_Process::ProgramKind()
{
    return GProgramKind.load();
}

std::optional<QString> TPN_Process::AccountName(uid_t pUid)
{
    const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry {};
    passwd *found = nullptr;
    if (::getpwuid_r(pUid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return std::nullopt;
    return QString::fromLocal8Bit(found->pw_name);
}

bool TPN_Process::PedirReinicio(const TReinicio &pReinicio)
{
    const QFileInfo programa(pReinicio.Programa);
    if (!programa.isFile() || !programa.isExecutable())
        return false;
    Reinicio() = pReinicio;
    return true;
}

std::optional<TReinicio> TPN_Process::ReinicioPedido()
{
    return Reinicio();
}

bool TPN_Process::ExecutarReinicioPedido()
{
    const std::optional<TReinicio> reinicio = std::exchange(Reinicio(), std::nullopt);
    return reinicio && QProcess::startDetached(reinicio->Programa, reinicio->Argumentos, reinicio->Pasta);
}

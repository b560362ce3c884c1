#include "core/TPN_Process.h"

#include <atomic>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace {
std::atomic<TProgramKind> GProgramKind { TProgramKind::Gui };
}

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

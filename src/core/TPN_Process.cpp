#include "core/TPN_Process.h"

#include <atomic>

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

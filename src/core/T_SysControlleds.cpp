#include "core/T_SysControlleds.h"

#include <vector>

namespace {
std::vector<T_SysControlleds::THookCreator> &Creators()
{
    static std::vector<T_SysControlleds::THookCreator> creators;
    return creators;
}
}

void T_SysControlleds::RegisterCreator(THookCreator pCreator)
{
    if (pCreator)
        Creators().push_back(std::move(pCreator));
}

void T_SysControlleds::INICIALIZAR()
{
    for (const auto &create : Creators())
        create();
}

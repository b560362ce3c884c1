#pragma once
// Creates the start-up hooks of the system at start-up. The hooks belong to higher areas,
// which this one may not include, so each such area hands over a creator per hook during its
// own set-up, in the order the hooks must be registered; INICIALIZAR then runs them in that order.

#include <functional>

class T_SysControlleds {
public:
    using THookCreator = std::function<void()>;

    static void RegisterCreator(THookCreator pCreator);
    static void INICIALIZAR();
};

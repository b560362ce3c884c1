#include "platform/TDPIAwarenessManager.h"

#include <gtest/gtest.h>

TEST(DPIAwareness, StartUpCompletesAndEverySwitchReportsFailure)
{
    TDPIAwarenessInitialization::INICIALIZAR();
    const struct {
        const char *name;
        bool (*apply)();
    } switches[] = {
        { "process unaware", &TDPIAwarenessManager::SetProcessDpiAwarenessUnaware },
        { "process aware", &TDPIAwarenessManager::SetProcessDpiAwarenessAware },
        { "process per monitor", &TDPIAwarenessManager::SetProcessDpiAwarenessAwarePerMonitor },
        { "process per monitor v2", &TDPIAwarenessManager::SetProcessDpiAwarenessAwarePerMonitorV2 },
        { "process unaware GDI", &TDPIAwarenessManager::SetProcessDpiAwarenessUnawareGDI },
        { "thread unaware", &TDPIAwarenessManager::SetThreadDpiAwarenessUnaware },
        { "thread aware", &TDPIAwarenessManager::SetThreadDpiAwarenessAware },
        { "thread per monitor", &TDPIAwarenessManager::SetThreadDpiAwarenessAwarePerMonitor },
        { "thread per monitor v2", &TDPIAwarenessManager::SetThreadDpiAwarenessAwarePerMonitorV2 },
        { "thread unaware GDI", &TDPIAwarenessManager::SetThreadDpiAwarenessUnawareGDI },
    };
    for (const auto &s : switches)
        EXPECT_FALSE(s.apply()) << s.name;
}

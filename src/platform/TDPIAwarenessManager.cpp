#include "platform/TDPIAwarenessManager.h"

bool TDPIAwarenessManager::SetProcessDpiAwarenessUnaware()
{
    return false;
}

bool TDPIAwarenessManager::SetProcessDpiAwarenessAware()
{
    return false;
}

bool TDPIAwarenessManager::SetProcessDpiAwarenessAwarePerMonitor()
{
    return false;
}

bool TDPIAwarenessManager::SetProcessDpiAwarenessAwarePerMonitorV2()
{
    return false;
}

bool TDPIAwarenessManager::SetProcessDpiAwarenessUnawareGDI()
{
    return false;
}

bool TDPIAwarenessManager::SetThreadDpiAwarenessUnaware()
{
    return false;
}

bool TDPIAwarenessManager::SetThreadDpiAwarenessAware()
{
    return false;
}

bool TDPIAwarenessManager::SetThreadDpiAwarenessAwarePerMonitor()
{
    return false;
}

bool TDPIAwarenessManager::SetThreadDpiAwarenessAwarePerMonitorV2()
{
    return false;
}

bool TDPIAwarenessManager::SetThreadDpiAwarenessUnawareGDI()
{
    return false;
}

void TDPIAwarenessInitialization::INICIALIZAR()
{
    TDPIAwarenessManager::SetProcessDpiAwarenessUnawareGDI();
}

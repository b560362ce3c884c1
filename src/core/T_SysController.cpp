#include "core/T_SysController.h"

#include "core/TExceptions.h"
#include "core/TPN_Geral.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace {
std::unique_ptr<T_SysController> GInstance;

constexpr int PriorityValue(T_SysControlledPriority pPriority)
{
    return static_cast<int>(pPriority);
}
}

QString T_SysControlled::ClassName() const
{
    // typeid names the real class even when a subclass forgot its Q_OBJECT.
    const char *mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return QString::fromLatin1(status == 0 && demangled ? demangled.get() : mangled);
}

void T_SysControlled::AfterConstruction()
{
    Event = SysCntrlldEv_Undefined;
    Priority = T_SysControlledPriority::SysCntrlldPrrt_Medium;
}

void T_SysControlled::Register(std::unique_ptr<T_SysControlled> pHook)
{
    T_SysController::GetInstance().Add(std::move(pHook));
}

T_SysController::T_SysController()
{
    if (GInstance)
        throw EExceptionSingleton(QStringLiteral("Classe: T_SysController"));
}

T_SysController::~T_SysController() = default;

T_SysController &T_SysController::GetInstance()
{
    if (!GInstance)
        GInstance = std::make_unique<T_SysController>();
    return *GInstance;
}

void T_SysController::Add(std::unique_ptr<T_SysControlled> pControlledInicialization)
{
    if (pControlledInicialization)
        FControlleds.push_back(std::move(pControlledInicialization));
}

void T_SysController::Remove(T_SysControlled *pControlledInicialization)
{
    std::erase_if(FControlleds,
        [pControlledInicialization](const auto &hook) { return hook.get() == pControlledInicialization; });
}

int T_SysController::Count() const
{
    return static_cast<int>(FControlleds.size());
}

void T_SysController::EventStart(T_SysControlledEvents pEvent)
{
    if (TPN_Geral::IsConsole())
        return;
    for (int priority = PriorityValue(T_SysControlledPriority::SysCntrlldPrrt_VeryHigh);
         priority >= PriorityValue(T_SysControlledPriority::SysCntrlldPrrt_VeryLow); --priority)
        RunPriority(static_cast<T_SysControlledPriority>(priority), pEvent);
}

void T_SysController::RunPriority(T_SysControlledPriority pPriority, T_SysControlledEvents pEvent)
{
    // Hooks added while a pass runs wait for the next pass; a hook removed meanwhile shortens it.
    const std::size_t countAtStart = FControlleds.size();
    for (std::size_t i = 0; i < countAtStart && i < FControlleds.size(); ++i) {
        T_SysControlled *hook = FControlleds[i].get();
        if (hook->Event == SysCntrlldEv_Undefined)
            throw EExceptionInternalError(QStringLiteral("Falha na implementação: ") + hook->ClassName()
                + QStringLiteral(".Event não definida"));
        if (hook->Priority == pPriority && hook->Event == pEvent)
            hook->Execute();
    }
}

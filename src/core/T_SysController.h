#pragma once
// A small in-process event bus for start-up: hooks name one moment of start-up they react to
// and a priority; whoever reaches that moment fires it, and the registry runs the matching
// hooks from the highest priority down, without the firer knowing who listens.

#include <QObject>

#include <memory>
#include <vector>

enum class T_SysControlledEvents : quint8 {
    SysCntrlldEv_LoadIni,
    SysCntrlldEv_LoginBefore,
    SysCntrlldEv_LoginAfter
};

// Every hook holds this until its class sets a real event.
inline constexpr auto SysCntrlldEv_Undefined = static_cast<T_SysControlledEvents>(255);

enum class T_SysControlledPriority : quint8 {
    SysCntrlldPrrt_VeryLow,
    SysCntrlldPrrt_Low,
    SysCntrlldPrrt_Medium,
    SysCntrlldPrrt_High,
    SysCntrlldPrrt_VeryHigh
};

// Base of the start-up hooks. A hook is made only through Create, which runs AfterConstruction
// once the object is complete and then hands it to the controller, which owns it from then on.
class T_SysControlled : public QObject {
    Q_OBJECT
public:
    T_SysControlledPriority Priority = T_SysControlledPriority::SysCntrlldPrrt_Medium;
    T_SysControlledEvents Event = SysCntrlldEv_Undefined;

    template <class THook> static THook *Create();

    virtual void Execute() = 0;
    // The hook's own class name, as the internal-error message shows it.
    QString ClassName() const;

protected:
    T_SysControlled() = default;
    // Subclasses call the inherited one first and then set their own Event and Priority.
    virtual void AfterConstruction();

private:
    static void Register(std::unique_ptr<T_SysControlled> pHook);
};

class T_SysController {
public:
    // Raises EExceptionSingleton when the single instance already exists.
    T_SysController();
    T_SysController(const T_SysController &) = delete;
    T_SysController &operator=(const T_SysController &) = delete;
    ~T_SysController();

    static T_SysController &GetInstance();

    void Add(std::unique_ptr<T_SysControlled> pControlledInicialization);
    // Unregisters and frees the hook.
    void Remove(T_SysControlled *pControlledInicialization);
    int Count() const;
    // The first registered hook that is a THook or a descendant of it; nullptr when none.
    template <class THook> THook *GetByClass() const;
    void EventStart(T_SysControlledEvents pEvent);

private:
    void RunPriority(T_SysControlledPriority pPriority, T_SysControlledEvents pEvent);

    std::vector<std::unique_ptr<T_SysControlled>> FControlleds;
};

template <class THook> THook *T_SysControlled::Create()
{
    std::unique_ptr<THook> hook(new THook());
    THook *result = hook.get();
    static_cast<T_SysControlled *>(result)->AfterConstruction();
    Register(std::move(hook));
    return result;
}

template <class THook> THook *T_SysController::GetByClass() const
{
    for (const auto &controlled : FControlleds)
        if (auto *hook = dynamic_cast<THook *>(controlled.get()))
            return hook;
    return nullptr;
}

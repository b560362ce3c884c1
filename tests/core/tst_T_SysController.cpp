#include "core/TExceptions.h"
#include "core/TPN_Process.h"
#include "core/T_SysControlleds.h"
#include "core/T_SysController.h"

#include <gtest/gtest.h>

using Ev = T_SysControlledEvents;
using Pr = T_SysControlledPriority;

namespace {
QStringList GRan;
}

// Configured after creation, so one class serves every event and priority of a table.
class TRecordingHook : public T_SysControlled {
public:
    QString Name;
    void Execute() override { GRan << Name; }
};

// Sets its event and priority where a hook must: in AfterConstruction, after the inherited one.
class TLoginAfterHighHook : public TRecordingHook {
protected:
    void AfterConstruction() override
    {
        TRecordingHook::AfterConstruction();
        Event = Ev::SysCntrlldEv_LoginAfter;
        Priority = Pr::SysCntrlldPrrt_High;
    }
};

class TForgetfulHook : public T_SysControlled {
public:
    void Execute() override { GRan << QStringLiteral("forgetful"); }
};

// The inherited AfterConstruction runs after the constructor and resets what it set.
class TConstructorSetHook : public T_SysControlled {
public:
    TConstructorSetHook() { Event = Ev::SysCntrlldEv_LoadIni; }
    void Execute() override { GRan << QStringLiteral("constructor"); }
};

class TFailingHook : public TRecordingHook {
public:
    void Execute() override { throw TExceptionValidacao(QStringLiteral("Falhou!")); }
};

class TDerivedRecordingHook : public TRecordingHook { };

class TDestructionWatchHook : public TRecordingHook {
public:
    bool *FDestroyed = nullptr;
    ~TDestructionWatchHook() override { *FDestroyed = true; }
};

class SysController : public ::testing::Test {
protected:
    void SetUp() override { GRan.clear(); }
    void TearDown() override
    {
        TPN_Process::SetProgramKind(TProgramKind::Gui);
        auto &controller = T_SysController::GetInstance();
        while (auto *hook = controller.GetByClass<T_SysControlled>())
            controller.Remove(hook);
    }

    template <class THook = TRecordingHook> THook *AddHook(const char *pName, Ev pEvent, Pr pPriority)
    {
        auto *hook = T_SysControlled::Create<THook>();
        hook->Name = QString::fromLatin1(pName);
        hook->Event = pEvent;
        hook->Priority = pPriority;
        return hook;
    }

    static QStringList Fire(Ev pEvent)
    {
        GRan.clear();
        T_SysController::GetInstance().EventStart(pEvent);
        return GRan;
    }
};

TEST_F(SysController, RunsHooksByPriorityThenRegistrationOrder)
{
    // The system's own hook table, with one Medium hook added to show it falls between High and Low.
    AddHook("1", Ev::SysCntrlldEv_LoginAfter, Pr::SysCntrlldPrrt_Low);
    AddHook("2", Ev::SysCntrlldEv_LoginBefore, Pr::SysCntrlldPrrt_VeryHigh);
    AddHook("3", Ev::SysCntrlldEv_LoginAfter, Pr::SysCntrlldPrrt_Low);
    AddHook("4", Ev::SysCntrlldEv_LoginAfter, Pr::SysCntrlldPrrt_Low);
    AddHook("5", Ev::SysCntrlldEv_LoginAfter, Pr::SysCntrlldPrrt_High);
    AddHook("6", Ev::SysCntrlldEv_LoginAfter, Pr::SysCntrlldPrrt_High);
    AddHook("7", Ev::SysCntrlldEv_LoginAfter, Pr::SysCntrlldPrrt_High);
    AddHook("8", Ev::SysCntrlldEv_LoginAfter, Pr::SysCntrlldPrrt_Low);
    AddHook("medium", Ev::SysCntrlldEv_LoginAfter, Pr::SysCntrlldPrrt_Medium);
    AddHook("lowest", Ev::SysCntrlldEv_LoginAfter, Pr::SysCntrlldPrrt_VeryLow);
    EXPECT_EQ(T_SysController::GetInstance().Count(), 10);

    EXPECT_EQ(Fire(Ev::SysCntrlldEv_LoginAfter),
        QStringList({ "5", "6", "7", "medium", "1", "3", "4", "8", "lowest" }));
    EXPECT_EQ(Fire(Ev::SysCntrlldEv_LoginBefore), QStringList({ "2" }));
    EXPECT_EQ(Fire(Ev::SysCntrlldEv_LoadIni), QStringList());
    // Hooks stay registered and run again each time their event fires.
    EXPECT_EQ(Fire(Ev::SysCntrlldEv_LoginBefore), QStringList({ "2" }));
}

TEST_F(SysController, HookSetsItsOwnEventInAfterConstruction)
{
    auto *hook = T_SysControlled::Create<TLoginAfterHighHook>();
    hook->Name = QStringLiteral("own");
    AddHook("low", Ev::SysCntrlldEv_LoginAfter, Pr::SysCntrlldPrrt_Low);
    EXPECT_EQ(Fire(Ev::SysCntrlldEv_LoginAfter), QStringList({ "own", "low" }));
}

TEST_F(SysController, NoHooksMeansNothingHappens)
{
    EXPECT_EQ(T_SysController::GetInstance().Count(), 0);
    EXPECT_NO_THROW(Fire(Ev::SysCntrlldEv_LoginAfter));
}

TEST_F(SysController, HookWithoutEventRaisesOnEveryEvent)
{
    // A VeryHigh hook before it still runs; the check stops the pass at the faulty hook.
    AddHook("before", Ev::SysCntrlldEv_LoginBefore, Pr::SysCntrlldPrrt_VeryHigh);
    T_SysControlled::Create<TForgetfulHook>();
    AddHook("after", Ev::SysCntrlldEv_LoginBefore, Pr::SysCntrlldPrrt_VeryHigh);
    for (Ev event : { Ev::SysCntrlldEv_LoadIni, Ev::SysCntrlldEv_LoginBefore, Ev::SysCntrlldEv_LoginAfter }) {
        GRan.clear();
        try {
            T_SysController::GetInstance().EventStart(event);
            ADD_FAILURE() << "no error for event " << static_cast<int>(event);
        } catch (const EExceptionInternalError &e) {
            EXPECT_EQ(
                e.Message(), QStringLiteral("Falha na implementação: TForgetfulHook.Event não definida"));
        }
        const QStringList expected
            = event == Ev::SysCntrlldEv_LoginBefore ? QStringList({ "before" }) : QStringList();
        EXPECT_EQ(GRan, expected);
    }
}

TEST_F(SysController, EventSetInTheConstructorIsResetToUndefined)
{
    T_SysControlled::Create<TConstructorSetHook>();
    try {
        T_SysController::GetInstance().EventStart(Ev::SysCntrlldEv_LoadIni);
        ADD_FAILURE() << "no error";
    } catch (const EExceptionInternalError &e) {
        EXPECT_EQ(
            e.Message(), QStringLiteral("Falha na implementação: TConstructorSetHook.Event não definida"));
    }
}

TEST_F(SysController, HookErrorReachesTheFirerAndStopsLaterHooks)
{
    AddHook("first", Ev::SysCntrlldEv_LoginAfter, Pr::SysCntrlldPrrt_High);
    AddHook<TFailingHook>("failing", Ev::SysCntrlldEv_LoginAfter, Pr::SysCntrlldPrrt_High);
    AddHook("same priority", Ev::SysCntrlldEv_LoginAfter, Pr::SysCntrlldPrrt_High);
    AddHook("lower priority", Ev::SysCntrlldEv_LoginAfter, Pr::SysCntrlldPrrt_Low);
    GRan.clear();
    EXPECT_THROW(T_SysController::GetInstance().EventStart(Ev::SysCntrlldEv_LoginAfter), TExceptionValidacao);
    EXPECT_EQ(GRan, QStringList({ "first" }));
}

TEST_F(SysController, ConsoleProcessRunsNothingNotEvenTheEventCheck)
{
    AddHook("hook", Ev::SysCntrlldEv_LoginAfter, Pr::SysCntrlldPrrt_High);
    T_SysControlled::Create<TForgetfulHook>();
    TPN_Process::SetProgramKind(TProgramKind::Console);
    for (Ev event : { Ev::SysCntrlldEv_LoadIni, Ev::SysCntrlldEv_LoginBefore, Ev::SysCntrlldEv_LoginAfter })
        EXPECT_EQ(Fire(event), QStringList());
}

TEST_F(SysController, SecondControllerIsASingletonViolation)
{
    T_SysController::GetInstance();
    try {
        T_SysController second;
        ADD_FAILURE() << "second controller created";
    } catch (const EExceptionSingleton &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Classe: T_SysController"));
    }
    EXPECT_EQ(&T_SysController::GetInstance(), &T_SysController::GetInstance());
}

TEST_F(SysController, GetByClassFindsTheFirstRegisteredDescendant)
{
    auto &controller = T_SysController::GetInstance();
    EXPECT_EQ(controller.GetByClass<TRecordingHook>(), nullptr);
    T_SysControlled::Create<TForgetfulHook>();
    auto *derived
        = AddHook<TDerivedRecordingHook>("derived", Ev::SysCntrlldEv_LoadIni, Pr::SysCntrlldPrrt_Low);
    auto *base = AddHook("base", Ev::SysCntrlldEv_LoadIni, Pr::SysCntrlldPrrt_Low);
    EXPECT_EQ(controller.GetByClass<TRecordingHook>(), derived);
    EXPECT_EQ(controller.GetByClass<TDerivedRecordingHook>(), derived);
    controller.Remove(derived);
    EXPECT_EQ(controller.GetByClass<TRecordingHook>(), base);
    EXPECT_EQ(controller.GetByClass<TFailingHook>(), nullptr);
}

TEST_F(SysController, RemoveUnregistersAndFreesTheHook)
{
    bool destroyed = false;
    auto *watched
        = AddHook<TDestructionWatchHook>("watched", Ev::SysCntrlldEv_LoadIni, Pr::SysCntrlldPrrt_Low);
    watched->FDestroyed = &destroyed;
    AddHook("other", Ev::SysCntrlldEv_LoadIni, Pr::SysCntrlldPrrt_Low);
    T_SysController::GetInstance().Remove(watched);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(T_SysController::GetInstance().Count(), 1);
    EXPECT_EQ(Fire(Ev::SysCntrlldEv_LoadIni), QStringList({ "other" }));
}

TEST_F(SysController, InitializerCreatesTheHandedOverHooksInOrder)
{
    T_SysControlleds::RegisterCreator(
        [] { T_SysControlled::Create<TLoginAfterHighHook>()->Name = QStringLiteral("first"); });
    T_SysControlleds::RegisterCreator(
        [] { T_SysControlled::Create<TLoginAfterHighHook>()->Name = QStringLiteral("second"); });
    T_SysControlleds::INICIALIZAR();
    EXPECT_EQ(T_SysController::GetInstance().Count(), 2);
    EXPECT_EQ(Fire(Ev::SysCntrlldEv_LoginAfter), QStringList({ "first", "second" }));
}

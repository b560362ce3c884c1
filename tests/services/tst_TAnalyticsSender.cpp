// The analytics sender of this product line: the login hook and the screen and event calls
// return at once, start no work and leave the installation's folder as it was.

#include "core/T_SysController.h"
#include "services/TAnalyticsSender.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

TEST(AnalyticsSender, LoginHookAndCallsDoNothing)
{
    QTemporaryDir raiz;
    qputenv("CALDRIX_ROOT", raiz.path().toUtf8());
    auto *gancho = T_SysControlled::Create<T_SysControlledInicializationAnalyticsSender>();
    EXPECT_EQ(gancho->Event, T_SysControlledEvents::SysCntrlldEv_LoginAfter);
    EXPECT_EQ(gancho->Priority, T_SysControlledPriority::SysCntrlldPrrt_High);
    gancho->Execute();
    TAnalyticsSender::SendTela(QStringLiteral("TfCad_Usuario"), QStringLiteral("Usuários"));
    TAnalyticsSender::SendEvento(QStringLiteral("conecta_google"));
    EXPECT_EQ(QThreadPool::globalInstance()->activeThreadCount(), 0);
    EXPECT_TRUE(QDir(raiz.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    qunsetenv("CALDRIX_ROOT");
}

#include "config/TSysCfgGlobals.h"

#include "config/TSysCfg.h"
#include "core/TPN_Geral.h"
#include "data/tst_TAbsHelpers.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// The session is never created in this program, so the load of a worker's tree fails.
TEST(TSysCfgRegistroFalha, FailedLoadReturnsFalseAndLeavesThePairRegistered)
{
    TSysCfgGlobals::INICIALIZAR();
    const QString path = TestSupport::TestDatabase::NewDatabase();
    std::thread worker([&] {
        TAbsDataBase base(nullptr);
        ASSERT_TRUE(TestSupport::ConectarTeste(base, path));
        const quint32 id = TPN_Geral::GetCurrentThreadID();
        EXPECT_FALSE(SysCfgRegisterTThread(id, &base));
        TSysCfg *arvore = SysCfgGetTThread(QString::number(id));
        ASSERT_NE(arvore, nullptr);
        EXPECT_EQ(&GSysCfg(), arvore);
        EXPECT_TRUE(arvore->Carregado);
        EXPECT_NE(SysCfgLoaderGetTThread(QString::number(id)), nullptr);
        EXPECT_TRUE(SysCfgRegisterTThread(id, &base));
        EXPECT_TRUE(SysCfgUnRegisterTThread(id));
        base.Desconectar(true);
    });
    worker.join();
}

} // namespace

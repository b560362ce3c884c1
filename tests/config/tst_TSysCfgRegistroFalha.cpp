#include "config/TSysCfgGlobals.h"

#include "config/TSysCfg.h"
#include "core/TPN_Geral.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// The session is never created in this program, so the load of a worker's tree fails.
TEST(TSysCfgRegistroFalha, FailedLoadReturnsFalseAndLeavesThePairRegistered)
{
    TSysCfgGlobals::INICIALIZAR();
    std::thread worker([] {
        const quint32 id = TPN_Geral::GetCurrentThreadID();
        EXPECT_FALSE(SysCfgRegisterTThread(id, nullptr));
        TSysCfg *arvore = SysCfgGetTThread(QString::number(id));
        ASSERT_NE(arvore, nullptr);
        EXPECT_EQ(&GSysCfg(), arvore);
        EXPECT_TRUE(arvore->Carregado);
        EXPECT_NE(SysCfgLoaderGetTThread(QString::number(id)), nullptr);
        EXPECT_TRUE(SysCfgRegisterTThread(id, nullptr));
        EXPECT_TRUE(SysCfgUnRegisterTThread(id));
    });
    worker.join();
}

} // namespace

#include "config/TSysCfgGlobals.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgLoader.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TErrorReportSink.h"
#include "core/TExceptions.h"
#include "core/TPN_Geral.h"
#include "data/TBaseDadosPadrao.h"
#include "data/tst_TAbsHelpers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <latch>
#include <thread>

namespace {

using TestSupport::ConectarTeste;

struct TRelato {
    QString Mensagem;
    int ClienteId = 0;
    QString Usuario;
};

// Runs pWork on a new thread with a connection of its own to pPath, and waits for it.
void NaThread(const QString &pPath, const std::function<void(TAbsDataBase &pBase, quint32 pId)> &pWork)
{
    std::thread thread([&] {
        TAbsDataBase base(nullptr);
        ASSERT_TRUE(ConectarTeste(base, pPath));
        pWork(base, TPN_Geral::GetCurrentThreadID());
        base.Desconectar(true);
    });
    thread.join();
}

class TSysCfgGlobalsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static QTemporaryDir raiz;
        qputenv("CALDRIX_ROOT", raiz.path().toUtf8());
        TConstanteInitialization::INICIALIZAR();
        TDadosGerais::INICIALIZAR();
        FPath = TestSupport::TestDatabase::NewDatabase();
    }
    void SetUp() override
    {
        TSysCfgGlobals::INICIALIZAR();
        TDadosGerais::getInstance().SetEmpresaID(3);
    }
    void TearDown() override { TErrorReportSink::Install(nullptr); }

    static inline QString FPath;
};

TEST_F(TSysCfgGlobalsTest, MainThreadGetsTheMainPairBeforeAnyLoad)
{
    TSysCfg &principal = GSysCfg();
    EXPECT_EQ(&GSysCfg(), &principal);
    EXPECT_FALSE(principal.Carregado);
    EXPECT_EQ(principal.Geral.CfgDefault().EmpresaId, 0);
    EXPECT_TRUE(principal.Geral.MultiEmpresa == false);
    EXPECT_EQ(GSysCfgLoader().Base(), TBaseDadosPadrao::BD());
}

TEST_F(TSysCfgGlobalsTest, RegisteredWorkersGetTheirOwnLoadedTrees)
{
    TSysCfg *principal = &GSysCfg();
    TSysCfg *arvores[2] = {};
    std::latch registrados(2);
    std::thread trabalhadores[2];
    for (int i = 0; i < 2; ++i)
        trabalhadores[i] = std::thread([&, i] {
            NaThread(FPath, [&](TAbsDataBase &pBase, quint32 pId) {
                ASSERT_TRUE(SysCfgRegisterTThread(pId, &pBase));
                arvores[i] = &GSysCfg();
                EXPECT_EQ(SysCfgGetTThread(QString::number(pId)), arvores[i]);
                EXPECT_EQ(&GSysCfgLoader(), SysCfgLoaderGetTThread(QString::number(pId)));
                EXPECT_EQ(GSysCfgLoader().Base(), &pBase);
                EXPECT_TRUE(arvores[i]->Carregado);
                EXPECT_EQ(arvores[i]->Geral.CfgDefault().EmpresaId, 3);
                // Both trees exist at once, so their addresses tell them apart.
                registrados.arrive_and_wait();
                EXPECT_TRUE(SysCfgUnRegisterTThread(pId));
                EXPECT_EQ(SysCfgGetTThread(QString::number(pId)), nullptr);
            });
        });
    for (std::thread &trabalhador : trabalhadores)
        trabalhador.join();
    EXPECT_NE(arvores[0], principal);
    EXPECT_NE(arvores[1], principal);
    EXPECT_NE(arvores[0], arvores[1]);
    EXPECT_FALSE(principal->Carregado);
}

TEST_F(TSysCfgGlobalsTest, RegisteringTwiceLoadsOnceAndKeepsThePair)
{
    const QString chave = QStringLiteral("4812");
    NaThread(FPath, [&](TAbsDataBase &pBase, quint32) {
        EXPECT_TRUE(SysCfgRegisterTThread(chave, &pBase));
        TSysCfg *arvore = SysCfgGetTThread(chave);
        ASSERT_NE(arvore, nullptr);
        arvore->Geral.CfgDefault().EmpresaId = 99;
        EXPECT_TRUE(SysCfgRegisterTThread(chave, &pBase));
        EXPECT_EQ(SysCfgGetTThread(chave), arvore);
        EXPECT_EQ(arvore->Geral.CfgDefault().EmpresaId, 99);
        EXPECT_TRUE(SysCfgUnRegisterTThread(chave));
    });
}

TEST_F(TSysCfgGlobalsTest, UnregisteringAnUnknownIdReturnsTrueAndChangesNothing)
{
    NaThread(FPath, [&](TAbsDataBase &pBase, quint32) {
        SysCfgRegisterTThread(QStringLiteral("10"), &pBase);
        EXPECT_TRUE(SysCfgUnRegisterTThread(QStringLiteral("11")));
        EXPECT_TRUE(SysCfgUnRegisterTThread(quint32 { 12 }));
        EXPECT_NE(SysCfgGetTThread(QStringLiteral("10")), nullptr);
        EXPECT_TRUE(SysCfgUnRegisterTThread(QStringLiteral("10")));
    });
}

TEST_F(TSysCfgGlobalsTest, UnregisteredWorkerIsRefusedAndReportedFirst)
{
    std::vector<TRelato> relatos;
    TErrorReportSink::Install([&](const std::exception &pErro, int pClienteId, const QString &pUsuario) {
        relatos.push_back({ QString::fromUtf8(pErro.what()), pClienteId, pUsuario });
    });
    const struct {
        std::function<void()> Acesso;
        QString Mensagem;
        QString Usuario;
    } casos[] = {
        { [] { GSysCfg(); },
            QStringLiteral("GSysCfg dentro de TTheard - Use a função register, e unregister por favor!!!"),
            QStringLiteral("GSysCfg em TTheard") },
        { [] { GSysCfgLoader(); },
            QStringLiteral(
                "GSysCfgLoader dentro de TTheard - Use a função register, e unregister por favor!!!"),
            QStringLiteral("GSysCfgLoader em TTheard") },
    };
    for (const auto &caso : casos) {
        relatos.clear();
        QString levantada;
        NaThread(FPath, [&](TAbsDataBase &pBase, quint32 pId) {
            SysCfgRegisterTThread(pId, &pBase);
            caso.Acesso();
            SysCfgUnRegisterTThread(pId);
            EXPECT_TRUE(relatos.empty());
            try {
                caso.Acesso();
            } catch (const TExceptionRecursoNaoDisponivel &e) {
                levantada = e.Message();
            }
        });
        EXPECT_EQ(levantada, caso.Mensagem);
        ASSERT_EQ(relatos.size(), 1u);
        EXPECT_EQ(relatos[0].Mensagem, caso.Mensagem);
        EXPECT_EQ(relatos[0].ClienteId, 9999);
        EXPECT_EQ(relatos[0].Usuario, caso.Usuario);
    }
}

} // namespace

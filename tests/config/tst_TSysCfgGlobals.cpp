#include "config/TSysCfgGlobals.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgLoader.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TErrorReportSink.h"
#include "core/TExceptions.h"
#include "core/TPN_Geral.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

struct TRelato {
    QString Mensagem;
    int ClienteId = 0;
    QString Usuario;
};

// Runs pWork on a new thread and waits for it.
void NaThread(const std::function<void()> &pWork)
{
    std::thread thread(pWork);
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
    }
    void SetUp() override
    {
        TSysCfgGlobals::INICIALIZAR();
        TDadosGerais::getInstance().SetEmpresaID(3);
    }
    void TearDown() override { TErrorReportSink::Install(nullptr); }
};

TEST_F(TSysCfgGlobalsTest, MainThreadGetsTheMainPairBeforeAnyLoad)
{
    TSysCfg &principal = GSysCfg();
    EXPECT_EQ(&GSysCfg(), &principal);
    EXPECT_FALSE(principal.Carregado);
    EXPECT_EQ(principal.Geral.CfgDefault.EmpresaId, 0);
    EXPECT_EQ(GSysCfgLoader().Base(), nullptr);
}

TEST_F(TSysCfgGlobalsTest, RegisteredWorkerGetsItsOwnLoadedTree)
{
    TSysCfg *principal = &GSysCfg();
    TSysCfg *arvores[2] = {};
    TSysCfgLoader *loaders[2] = {};
    quint32 ids[2] = {};
    auto *base = reinterpret_cast<TAbsDataBase *>(0x1);
    for (int i = 0; i < 2; ++i)
        NaThread([&, i] {
            ids[i] = TPN_Geral::GetCurrentThreadID();
            ASSERT_TRUE(SysCfgRegisterTThread(ids[i], base));
            arvores[i] = &GSysCfg();
            loaders[i] = &GSysCfgLoader();
        });
    ASSERT_NE(ids[0], ids[1]);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(arvores[i], principal);
        EXPECT_TRUE(arvores[i]->Carregado);
        EXPECT_EQ(arvores[i]->Geral.CfgDefault.EmpresaId, 3);
        EXPECT_EQ(loaders[i]->Base(), base);
        EXPECT_EQ(SysCfgGetTThread(QString::number(ids[i])), arvores[i]);
        EXPECT_EQ(SysCfgLoaderGetTThread(QString::number(ids[i])), loaders[i]);
    }
    EXPECT_NE(arvores[0], arvores[1]);
    EXPECT_FALSE(principal->Carregado);
    EXPECT_TRUE(SysCfgUnRegisterTThread(ids[0]));
    EXPECT_TRUE(SysCfgUnRegisterTThread(ids[1]));
    EXPECT_EQ(SysCfgGetTThread(QString::number(ids[0])), nullptr);
}

TEST_F(TSysCfgGlobalsTest, RegisteringTwiceLoadsOnceAndKeepsThePair)
{
    const QString chave = QStringLiteral("4812");
    NaThread([&] { EXPECT_TRUE(SysCfgRegisterTThread(chave, nullptr)); });
    TSysCfg *arvore = SysCfgGetTThread(chave);
    ASSERT_NE(arvore, nullptr);
    arvore->Geral.CfgDefault.EmpresaId = 99;
    NaThread([&] { EXPECT_TRUE(SysCfgRegisterTThread(chave, nullptr)); });
    EXPECT_EQ(SysCfgGetTThread(chave), arvore);
    EXPECT_EQ(arvore->Geral.CfgDefault.EmpresaId, 99);
    EXPECT_TRUE(SysCfgUnRegisterTThread(chave));
}

TEST_F(TSysCfgGlobalsTest, UnregisteringAnUnknownIdReturnsTrueAndChangesNothing)
{
    NaThread([] { SysCfgRegisterTThread(QStringLiteral("10"), nullptr); });
    EXPECT_TRUE(SysCfgUnRegisterTThread(QStringLiteral("11")));
    EXPECT_TRUE(SysCfgUnRegisterTThread(quint32 { 12 }));
    EXPECT_NE(SysCfgGetTThread(QStringLiteral("10")), nullptr);
    EXPECT_TRUE(SysCfgUnRegisterTThread(QStringLiteral("10")));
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
        NaThread([&] {
            const quint32 id = TPN_Geral::GetCurrentThreadID();
            SysCfgRegisterTThread(id, nullptr);
            caso.Acesso();
            SysCfgUnRegisterTThread(id);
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

#include "core/TConstanteInitialization.h"
#include "core/TIniFile.h"
#include "core/TProxyCfgIni.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ProxyCfgIni : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("CALDRIX_ROOT", FRoot.path().toUtf8());
        TConstanteInitialization::INICIALIZAR();
    }
    static QByteArray Conteudo()
    {
        QFile file(TProxyCfgIni::ArquivoIni());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir FRoot;
};

} // namespace

TEST_F(ProxyCfgIni, AMissingFileIsCreatedWithEmptyValuesAndMeansNoProxy)
{
    ASSERT_FALSE(QFile::exists(TProxyCfgIni::ArquivoIni()));
    const TProxyConfigs configs = TProxyCfgIni::RetornaConfigsProxy();
    EXPECT_TRUE(configs.Proxy_Host.isEmpty());
    EXPECT_EQ(configs.Proxy_port, 0);
    EXPECT_FALSE(configs.Proxy_Utiliza);
    const TIniFile ini(TProxyCfgIni::ArquivoIni());
    EXPECT_EQ(ini.ReadSection(QStringLiteral("PROXY_CONFIGS")),
        QStringList({ "PROXY_HOST", "PROXY_PORT", "PROXY_USER", "PROXY_PASS", "PROXY_UTILIZA" }));
    EXPECT_EQ(ini.ReadString(QStringLiteral("PROXY_CONFIGS"), QStringLiteral("PROXY_UTILIZA"), {}),
        QStringLiteral("N"));
}

TEST_F(ProxyCfgIni, SavedSettingsComeBackAndThePasswordIsNeverWrittenInClear)
{
    TProxyCfgIni::GravaConfigsProxy(
        QStringLiteral("proxy.local"), 3128, QStringLiteral("ana"), QStringLiteral("segredo-ç"), true);
    const TProxyConfigs configs = TProxyCfgIni::RetornaConfigsProxy();
    EXPECT_EQ(configs.Proxy_Host, QStringLiteral("proxy.local"));
    EXPECT_EQ(configs.Proxy_port, 3128);
    EXPECT_EQ(configs.Proxy_user, QStringLiteral("ana"));
    EXPECT_EQ(configs.Proxy_pass, QStringLiteral("segredo-ç"));
    EXPECT_TRUE(configs.Proxy_Utiliza);
    EXPECT_FALSE(Conteudo().contains("segredo"));
}

TEST_F(ProxyCfgIni, HandWrittenFilesKeepWorkingAndOnlyAnUpperCaseSMeansUse)
{
    TestSupport::WriteFile(TProxyCfgIni::ArquivoIni(),
        "[PROXY_CONFIGS]\nPROXY_HOST=10.0.0.1\nPROXY_PORT=abc\nPROXY_PASS=manual\nPROXY_UTILIZA=s\n");
    const TProxyConfigs configs = TProxyCfgIni::RetornaConfigsProxy();
    EXPECT_EQ(configs.Proxy_Host, QStringLiteral("10.0.0.1"));
    EXPECT_EQ(configs.Proxy_port, 0);
    EXPECT_EQ(configs.Proxy_pass, QStringLiteral("manual"));
    EXPECT_FALSE(configs.Proxy_Utiliza);
}

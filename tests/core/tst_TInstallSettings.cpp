#include "core/TInstallSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class TInstallSettingsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        TInstallSettings::Clear();
        qunsetenv("CALDRIX_INSTALACAO");
    }

    QString Escrever(const QByteArray &pConteudo)
    {
        const QString arquivo = FPasta.filePath(QStringLiteral("Instalacao.ini"));
        QFile saida(arquivo);
        EXPECT_TRUE(saida.open(QIODevice::WriteOnly));
        saida.write(pConteudo);
        return arquivo;
    }

    QTemporaryDir FPasta;
};

TEST_F(TInstallSettingsTest, TheInstallationFileSetsItsKeysAndLeavesTheOthersAtTheirDefaults)
{
    TInstallSettings::Carregar(Escrever("[GERAL]\r\nPIX_URL=http://outra\r\n"
                                        "[INSTALACAO]\r\nPIX_URL=http://127.0.0.1:8443/api\r\n"
                                        "kiosk_salt=Sal=com=iguais\r\n"));
    EXPECT_EQ(TInstallSettings::Get(QStringLiteral("PIX_URL"), QStringLiteral("padrao")),
        QStringLiteral("http://127.0.0.1:8443/api"));
    EXPECT_EQ(TInstallSettings::Get(QStringLiteral("KIOSK_SALT"), QString()), QStringLiteral("Sal=com=iguais"));
    EXPECT_EQ(TInstallSettings::Get(QStringLiteral("FIREBIRD_SENHA_PADRAO"), QStringLiteral("padrao")),
        QStringLiteral("padrao"));
}

TEST_F(TInstallSettingsTest, AMissingFileSetsNothing)
{
    TInstallSettings::Carregar(FPasta.filePath(QStringLiteral("nenhum.ini")));
    TInstallSettings::Carregar(FPasta.path());
    EXPECT_EQ(TInstallSettings::Get(QStringLiteral("PIX_URL"), QStringLiteral("padrao")), QStringLiteral("padrao"));
}

TEST_F(TInstallSettingsTest, TheFileLiesBesideTheConfigurationUnlessTheEnvironmentNamesAnother)
{
    const QString norvia = FPasta.filePath(QStringLiteral("Norvia.ini"));
    EXPECT_EQ(TInstallSettings::ArquivoDaInstalacao(norvia), FPasta.filePath(QStringLiteral("Instalacao.ini")));
    qputenv("CALDRIX_INSTALACAO", "/etc/caldrix/instalacao.ini");
    EXPECT_EQ(TInstallSettings::ArquivoDaInstalacao(norvia), QStringLiteral("/etc/caldrix/instalacao.ini"));
}

} // namespace

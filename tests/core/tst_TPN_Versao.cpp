#include "core/TPN_Versao.h"

#include "core/TExceptions.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

QByteArray Executavel()
{
    return QCoreApplication::applicationFilePath().toUtf8();
}

TEST(TPN_Versao, RunningProgramCarriesTheProjectVersionAndItsSystemCode)
{
    TPN_Versao::INICIALIZAR();
    const TVersaoSistema versao = TPN_Versao::GetCurrentVersion();
    EXPECT_TRUE(versao.Cached);
    EXPECT_EQ(TPN_Versao::GetVersion(versao), QByteArray("2099.12.31.8752"));

    const TVersaoExtendido textos = TPN_Versao::GetCurrentVersionInformation();
    EXPECT_TRUE(textos.Cached);
    EXPECT_EQ(textos.InternalName, QStringLiteral("2001"));
    EXPECT_EQ(textos.FileVersion, QStringLiteral("2099.12.31.8752"));
    EXPECT_TRUE(textos.Comments.isEmpty());
    EXPECT_TRUE(TPN_Versao::IsCurrentInternalName(TTipoModuloSistema::TpMdlSistTipo_Caldrix));
    EXPECT_FALSE(TPN_Versao::IsCurrentInternalName(TTipoModuloSistema::TpMdlSistTipo_Produto00));
}

TEST(TPN_Versao, GetVersionJoinsTheFourNumbers)
{
    EXPECT_EQ(
        TPN_Versao::GetVersion(TVersaoSistema { 2099, 12, 31, 8752, false }), QByteArray("2099.12.31.8752"));
    EXPECT_EQ(TPN_Versao::GetVersion(TVersaoSistema()), QByteArray("0.0.0.0"));
}

TEST(TPN_Versao, RunningProgramIsRecognisedWhateverCaseAndBlanksOnceCached)
{
    TPN_Versao::INICIALIZAR();
    TPN_Versao::GetCurrentVersion();
    TPN_Versao::GetCurrentVersionInformation();
    const QByteArray outroNome = "  " + Executavel().toLower() + "  ";
    EXPECT_EQ(TPN_Versao::GetVersion(TPN_Versao::GetEXEVersion(outroNome)), QByteArray("2099.12.31.8752"));
    EXPECT_EQ(TPN_Versao::GetEXEVersionInformation(QString::fromUtf8(outroNome).toUpper()).InternalName,
        QStringLiteral("2001"));
}

TEST(TPN_Versao, OtherFilesHaveNoVersionRecordAndMissingFilesAreRefused)
{
    QTemporaryDir pasta;
    const QString arquivo = TestSupport::WriteFile(pasta.filePath(QStringLiteral("outro.exe")), "MZ");
    const TVersaoSistema versao = TPN_Versao::GetEXEVersion(arquivo.toUtf8());
    EXPECT_EQ(TPN_Versao::GetVersion(versao), QByteArray("0.0.0.0"));
    EXPECT_TRUE(TPN_Versao::GetEXEVersionInformation(arquivo).InternalName.isEmpty());

    try {
        TPN_Versao::GetEXEVersion(pasta.filePath(QStringLiteral("ausente.exe")).toUtf8());
        FAIL() << "no exception";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Arquivo não existe"));
    }
    EXPECT_TRUE(TPN_Versao::GetEXEVersionInformation(pasta.filePath(QStringLiteral("ausente.exe")))
                    .ProductName.isEmpty());
}

TEST(TPN_Versao, ConcurrentFirstUseFillsTheCachesConsistently)
{
    TPN_Versao::INICIALIZAR();
    std::vector<QByteArray> versoes(8);
    std::vector<QString> nomes(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < versoes.size(); ++i)
        threads.emplace_back([&, i] {
            versoes[i] = TPN_Versao::GetVersion(TPN_Versao::GetCurrentVersion());
            nomes[i] = TPN_Versao::GetCurrentVersionInformation().InternalName;
        });
    for (std::thread &thread : threads)
        thread.join();
    for (size_t i = 0; i < versoes.size(); ++i) {
        EXPECT_EQ(versoes[i], QByteArray("2099.12.31.8752"));
        EXPECT_EQ(nomes[i], QStringLiteral("2001"));
    }
}

class TPN_VersaoApk : public ::testing::Test {
protected:
    // A stand-in packaging tool that checks it received its arguments one by one.
    QString Ferramenta(const QByteArray &pSaida)
    {
        const QString caminho = TestSupport::WriteFile(FPasta.filePath(QStringLiteral("aapt")),
            "#!/bin/sh\n"
            "[ \"$1\" = dump ] && [ \"$2\" = badging ] && [ $# -eq 3 ] || exit 1\n"
            "printf '%s\\n' \"package: apk=$3\"\n"
            "cat <<'FIM'\n"
                + pSaida + "\nFIM\n");
        QFile::setPermissions(caminho, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return caminho;
    }
    QTemporaryDir FPasta;
};

TEST_F(TPN_VersaoApk, ReadsCodeAndNameFromTheBadgingOutput)
{
    const QString aapt = Ferramenta(
        "package: name='br.com.norvia' versionCode='57' versionName='5.7' platformBuildVersionName='9'");
    const QString apk = FPasta.filePath(QStringLiteral("app com espaço; \"aspas\".apk"));
    EXPECT_EQ(TPN_Versao::GetAPKVersionCode(aapt, apk), QStringLiteral("57"));
    EXPECT_EQ(TPN_Versao::GetAPKVersionName(aapt, apk), QStringLiteral("5.7"));
}

TEST_F(TPN_VersaoApk, EmptyWhenTheValueIsAbsentOrTheToolCannotRun)
{
    const QString aapt = Ferramenta("package: name='br.com.norvia'");
    EXPECT_TRUE(TPN_Versao::GetAPKVersionCode(aapt, QStringLiteral("x.apk")).isEmpty());
    EXPECT_TRUE(
        TPN_Versao::GetAPKVersionName(FPasta.filePath(QStringLiteral("nao_existe")), QStringLiteral("x.apk"))
            .isEmpty());
}

} // namespace

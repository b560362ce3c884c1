#include "core/TZipArquivo.h"

#include "support/TZipTeste.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using TestSupport::CriarZip;

QByteArray Conteudo(const QString &pArquivo)
{
    QFile arquivo(pArquivo);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray("<ausente>");
}

TEST(TZipArquivo, OnlyNamesThatStayInsideTheFolderAreSafe)
{
    const struct {
        const char *Nome;
        bool Seguro;
    } casos[] = {
        { "nfe.xsd", true },
        { "NFe/v4/leiaute.xsd", true },
        { "NFe\\leiaute.xsd", true },
        { "pasta/", true },
        { "a..b.xsd", true },
        { "", false },
        { "../fora.xsd", false },
        { "..\\fora.xsd", false },
        { "NFe/../../fora.xsd", false },
        { "NFe\\..\\..\\fora.xsd", false },
        { "..", false },
        { "/etc/passwd", false },
        { "\\fora.xsd", false },
        { "C:\\Windows\\fora.dll", false },
        { "C:fora.dll", false },
    };
    for (const auto &c : casos)
        EXPECT_EQ(TZipArquivo::CaminhoSeguro(QString::fromUtf8(c.Nome)), c.Seguro) << c.Nome;
}

class TZipArquivoExtrair : public ::testing::Test {
protected:
    QString Zip(const QList<TestSupport::TEntradaZipTeste> &pEntradas)
    {
        return TestSupport::WriteFile(FPasta.filePath(QStringLiteral("a.zip")), CriarZip(pEntradas));
    }
    QString Destino(const char *pNome) const { return FPasta.filePath(QStringLiteral("destino/")) + pNome; }

    QTemporaryDir FPasta;
};

TEST_F(TZipArquivoExtrair, UnpacksKeepingFoldersAndAsksBeforeReplacing)
{
    TestSupport::WriteFile(Destino("preso.xsd"), "antigo");
    TestSupport::WriteFile(Destino("livre.xsd"), "antigo");
    QStringList perguntas;
    const auto resultado = TZipArquivo::Extrair(
        Zip({ { "raiz.xsd", "r" }, { "NFe/v4/leiaute.xsd", "l" }, { "Win\\barra.xsd", "b" }, { "vazia/", {} },
            { "preso.xsd", "novo" }, { "livre.xsd", "novo" } }),
        FPasta.filePath(QStringLiteral("destino")), [&](const QString &pArquivo) {
            perguntas << QFileInfo(pArquivo).fileName();
            return pArquivo.endsWith(QLatin1String("livre.xsd"));
        });
    EXPECT_EQ(resultado, TZipArquivo::TResultado::Extraido);
    EXPECT_EQ(Conteudo(Destino("raiz.xsd")), "r");
    EXPECT_EQ(Conteudo(Destino("NFe/v4/leiaute.xsd")), "l");
    EXPECT_EQ(Conteudo(Destino("Win/barra.xsd")), "b");
    EXPECT_TRUE(QDir(Destino("vazia")).exists());
    EXPECT_EQ(Conteudo(Destino("preso.xsd")), "antigo");
    EXPECT_EQ(Conteudo(Destino("livre.xsd")), "novo");
    perguntas.sort();
    EXPECT_EQ(perguntas, QStringList({ "livre.xsd", "preso.xsd" }));
}

TEST_F(TZipArquivoExtrair, OneNameLeavingTheFolderRefusesTheWholeArchive)
{
    for (const char *fuga : { "../fora.xsd", "NFe\\..\\..\\fora.xsd", "/tmp/fora.xsd" }) {
        const QString zip = Zip({ { "primeiro.xsd", "p" }, { fuga, "mal" } });
        EXPECT_EQ(TZipArquivo::Extrair(zip, FPasta.filePath(QStringLiteral("destino/sub")), {}),
            TZipArquivo::TResultado::CaminhoInvalido)
            << fuga;
        EXPECT_FALSE(QFile::exists(Destino("sub/primeiro.xsd"))) << fuga;
        EXPECT_FALSE(QFile::exists(Destino("fora.xsd"))) << fuga;
        EXPECT_FALSE(QFile::exists(FPasta.filePath(QStringLiteral("fora.xsd")))) << fuga;
    }
}

TEST_F(TZipArquivoExtrair, WhatIsNoZipIsNotOpened)
{
    const QString arquivo = TestSupport::WriteFile(FPasta.filePath(QStringLiteral("a.zip")), "não é zip");
    EXPECT_EQ(TZipArquivo::Extrair(arquivo, FPasta.filePath(QStringLiteral("destino")), {}),
        TZipArquivo::TResultado::NaoAbriu);
    EXPECT_EQ(TZipArquivo::Extrair(FPasta.filePath(QStringLiteral("nada.zip")),
                  FPasta.filePath(QStringLiteral("destino")), {}),
        TZipArquivo::TResultado::NaoAbriu);
}

} // namespace

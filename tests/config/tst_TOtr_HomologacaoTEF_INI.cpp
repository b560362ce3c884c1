#include "config/TOtr_HomologacaoTEF_INI.h"

#include "support/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class TOtr_HomologacaoTEF_INITest : public ::testing::Test {
protected:
    QString Arquivo(const QByteArray &pConteudo)
    {
        return TestSupport::WriteFile(FPasta.filePath(QStringLiteral("TefHomologacao.ini")), pConteudo);
    }

    QTemporaryDir FPasta;
    TOtr_HomologacaoTEF_INI FHomologacao;
};

TEST_F(TOtr_HomologacaoTEF_INITest, ReadsTheCnpjAndTheLastValidDay)
{
    FHomologacao.LoadIni(Arquivo("[GERAL]\nCNPJ=12.345.678/0001-95\nDATA_VALIDADE=31/12/2030\n"));
    EXPECT_EQ(FHomologacao.CNPJ, QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(FHomologacao.DataValidade, Rtl::EncodeDate(2030, 12, 31));
}

TEST_F(TOtr_HomologacaoTEF_INITest, WhatIsMissingGivesEmptyAndZero)
{
    const struct {
        const char *Nome;
        QByteArray Conteudo;
    } casos[] = {
        { "no GERAL section", "[OUTRA]\nCNPJ=1\nDATA_VALIDADE=01/01/2030\n" },
        { "no keys", "[GERAL]\n" },
        { "a date that is no date", "[GERAL]\nDATA_VALIDADE=2030-13-45\n" },
    };
    for (const auto &c : casos) {
        FHomologacao.CNPJ = QStringLiteral("anterior");
        FHomologacao.DataValidade = 1;
        FHomologacao.LoadIni(Arquivo(c.Conteudo));
        EXPECT_EQ(FHomologacao.CNPJ, QString()) << c.Nome;
        EXPECT_EQ(FHomologacao.DataValidade, 0) << c.Nome;
    }
}

TEST_F(TOtr_HomologacaoTEF_INITest, WithoutTheFileNothingChanges)
{
    EXPECT_EQ(FHomologacao.CNPJ, QString());
    EXPECT_EQ(FHomologacao.DataValidade, 0);
    FHomologacao.CNPJ = QStringLiteral("mantido");
    FHomologacao.LoadIni(FPasta.filePath(QStringLiteral("TefHomologacao.ini")));
    FHomologacao.LoadIni();
    EXPECT_EQ(FHomologacao.CNPJ, QStringLiteral("mantido"));
}

} // namespace

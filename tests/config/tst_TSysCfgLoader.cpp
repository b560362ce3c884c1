#include "config/TSysCfgLoader.h"

#include "config/TSysCfg.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/T_ConfiguracaoIni.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray Conteudo(const QString &pArquivo)
{
    QFile arquivo(pArquivo);
    arquivo.open(QIODevice::ReadOnly);
    return arquivo.readAll();
}

class TSysCfgLoaderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static QTemporaryDir raiz;
        qputenv("CALDRIX_ROOT", raiz.path().toUtf8());
        TConstanteInitialization::INICIALIZAR();
        QDir().mkpath(PastaBase);
        TDadosGerais::INICIALIZAR();
    }
    void SetUp() override
    {
        FTerminal = FPasta.path();
        ConfiguracoesBase = { TCfcDatabase(), TCfcDatabase() };
        ConfiguracoesBase[1].TerminalPath = FTerminal + QLatin1Char('/');
        TDadosGerais::getInstance().SetIndexBase(1);
        TDadosGerais::getInstance().SetEmpresaID(5);
    }
    void Carregar()
    {
        TSysCfg cfg;
        TSysCfgLoader().Load(cfg);
        EXPECT_TRUE(cfg.Carregado);
        EXPECT_EQ(cfg.Geral.CfgDefault.EmpresaId, 5);
    }
    QString Em(const QString &pNome) const { return FTerminal + QLatin1Char('/') + pNome; }

    QTemporaryDir FPasta;
    QString FTerminal;
};

TEST_F(TSysCfgLoaderTest, SingleTerminalIniBecomesTheCompanyFile)
{
    TestSupport::WriteFile(Em(QStringLiteral("TERMINAL.INI")), "[TERMINAL]\nTERMINAL_ID=4\n");
    Carregar();
    EXPECT_FALSE(QFile::exists(Em(QStringLiteral("TERMINAL.INI"))));
    EXPECT_EQ(
        Conteudo(Em(QStringLiteral("TERMINAL_EMPRESA_5.ini"))), QByteArray("[TERMINAL]\nTERMINAL_ID=4\n"));
    const TDadosGerais &sessao = TDadosGerais::getInstance();
    EXPECT_EQ(sessao.PathTerminalIni(), Em(QStringLiteral("TERMINAL_EMPRESA_5.ini")));
    EXPECT_EQ(sessao.PathDadosPAFIni(), Em(QStringLiteral("DadosPAF.ini")));
    EXPECT_EQ(ConfiguracoesBase[1].TerminalPath, FTerminal);
}

TEST_F(TSysCfgLoaderTest, ExistingCompanyFileWinsAndTheSingleFileStays)
{
    TestSupport::WriteFile(Em(QStringLiteral("TERMINAL.INI")), "antigo");
    TestSupport::WriteFile(Em(QStringLiteral("TERMINAL_EMPRESA_5.ini")), "empresa");
    Carregar();
    EXPECT_EQ(Conteudo(Em(QStringLiteral("TERMINAL_EMPRESA_5.ini"))), QByteArray("empresa"));
    EXPECT_TRUE(QFile::exists(Em(QStringLiteral("TERMINAL.INI"))));
    EXPECT_EQ(TDadosGerais::getInstance().PathTerminalIni(), Em(QStringLiteral("TERMINAL_EMPRESA_5.ini")));
}

TEST_F(TSysCfgLoaderTest, WithoutAnyFileThePathNamesTheCompanyFile)
{
    Carregar();
    EXPECT_FALSE(QFile::exists(Em(QStringLiteral("TERMINAL_EMPRESA_5.ini"))));
    EXPECT_EQ(TDadosGerais::getInstance().PathTerminalIni(), Em(QStringLiteral("TERMINAL_EMPRESA_5.ini")));
}

TEST_F(TSysCfgLoaderTest, BlankTerminalFolderMeansTheInstallFolder)
{
    ConfiguracoesBase[1].TerminalPath = QStringLiteral("   ");
    Carregar();
    const QString pasta = PastaBase.chopped(1);
    EXPECT_EQ(ConfiguracoesBase[1].TerminalPath, pasta);
    EXPECT_EQ(
        TDadosGerais::getInstance().PathTerminalIni(), pasta + QStringLiteral("/TERMINAL_EMPRESA_5.ini"));
}

TEST_F(TSysCfgLoaderTest, ATreeLoadsOnce)
{
    TSysCfg cfg;
    TSysCfgLoader loader;
    loader.Load(cfg);
    TestSupport::WriteFile(Em(QStringLiteral("TERMINAL.INI")), "depois");
    TDadosGerais::getInstance().SetEmpresaID(6);
    loader.Load(cfg);
    EXPECT_EQ(cfg.Geral.CfgDefault.EmpresaId, 5);
    EXPECT_TRUE(QFile::exists(Em(QStringLiteral("TERMINAL.INI"))));
    EXPECT_FALSE(QFile::exists(Em(QStringLiteral("TERMINAL_EMPRESA_6.ini"))));
}

} // namespace

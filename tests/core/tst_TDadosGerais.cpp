#include "core/TDadosGerais.h"

#include "core/TConstanteInitialization.h"
#include "core/TExceptions.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class TDadosGeraisTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        qputenv("CALDRIX_ROOT", "/srv/caldrix-teste");
        TConstanteInitialization::INICIALIZAR();
    }
};

TEST_F(TDadosGeraisTest, InstallFolderAndFileNamesHangOffTheConfiguredRoot)
{
    EXPECT_EQ(PastaBase, QStringLiteral("/srv/caldrix-teste/NORVIA/"));
    EXPECT_EQ(ArquivoPesquisaIni, QStringLiteral("/srv/caldrix-teste/NORVIA/PESQUISA.INI"));
    EXPECT_EQ(ArquivoLog, QStringLiteral("/srv/caldrix-teste/NORVIA/norvia.log"));
    EXPECT_EQ(MascaraValor, QStringLiteral(",0.00"));

    qputenv("CALDRIX_ROOT", "");
    EXPECT_EQ(TConstanteInitialization::GetPastaInstalacao(), QDir::homePath() + QStringLiteral("/NORVIA/"));
    qputenv("CALDRIX_ROOT", "/srv/caldrix-teste");
}

// One test, because the session can be created only once per process.
TEST_F(TDadosGeraisTest, SessionIsASingletonWithItsStartingValues)
{
    EXPECT_THROW(TDadosGerais::getInstance(), TExceptionErroInterno);
    TDadosGerais::INICIALIZAR();
    TDadosGerais &sessao = TDadosGerais::getInstance();

    EXPECT_EQ(sessao.EmpresaID(), 0);
    EXPECT_EQ(sessao.GeralCasasDecimais(), 2);
    EXPECT_EQ(sessao.CasasDecimaisControleInterno(), 0);
    EXPECT_FALSE(sessao.SistemaTouch());
    EXPECT_FALSE(sessao.SistemaTouchNew());
    EXPECT_FALSE(sessao.TecladoTouch());
    EXPECT_FALSE(sessao.SistemaTouchFontePadrao());
    EXPECT_FALSE(sessao.HomologacaoOnly());
    EXPECT_EQ(sessao.ConfiguracaoOriginalIniEmpresa(), 0);
    EXPECT_EQ(sessao.PathTerminalIni(), QStringLiteral("/srv/caldrix-teste/NORVIA/TERMINAL.INI"));
    EXPECT_EQ(sessao.PathDadosPAFIni(), QStringLiteral("/srv/caldrix-teste/NORVIA/DadosPAF.ini"));
    EXPECT_EQ(sessao.Sistema().ClienteId, 0);
    EXPECT_TRUE(sessao.UsuarioAtual().Empresa.IsEmpty());

    sessao.SetEmpresaID(7);
    EXPECT_EQ(sessao.Empresa().Id, 7);

    try {
        TDadosGerais segunda;
        FAIL() << "no exception";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Violação de Padrão Singleton"));
    }
    EXPECT_EQ(&TDadosGerais::getInstance(), &sessao);
    EXPECT_THROW(TDadosGerais::INICIALIZAR(), TExceptionErroInterno);
}

TEST_F(TDadosGeraisTest, NewTouchLayoutStaysOffInThisProgram)
{
    TDadosGerais &sessao = TDadosGerais::getInstance();
    sessao.SetSistemaTouchNew(true);
    EXPECT_FALSE(sessao.SistemaTouchNew());
}

} // namespace

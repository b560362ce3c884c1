// Remembered legend colours on a real database: the key, the UUID and the value of the row,
// and the default when nothing was remembered.

#include "config/TPN_DADOS.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TPN_Criptografia.h"
#include "data/TBaseDadosPadrao.h"
#include "data/tst_TAbsHelpers.h"
#include "ui_vcl/TPN_CorPadrao.h"
#include "ui_vcl/dialogs/Tf_SeletorCorPadrao.h"

#include <gtest/gtest.h>

namespace {

class TPN_CorPadraoTest : public TestSupport::TBancoPadraoTeste {
protected:
    static void SetUpTestSuite()
    {
        TDadosGerais::INICIALIZAR();
        IniciarCacheCores();
    }
    void SetUp() override
    {
        TBancoPadraoTeste::SetUp();
        TDadosGerais::getInstance().UsuarioAtual().ID = 4;
    }
};

TEST_F(TPN_CorPadraoTest, StoresTheShapeColourUnderItsKeyAndDigest)
{
    const int id
        = TPN_CorPadrao::SetValor(QStringLiteral(" TfCfg_Exemplo "), QStringLiteral("Shp_Verde"), 0x00FF00);

    const auto coluna = [&](const char *pColuna) {
        return FObservador
            ->Valor(QStringLiteral("select %1 from SYS_ATUALIZACAO where ID = %2")
                        .arg(QLatin1String(pColuna))
                        .arg(id))
            .AsString();
    };
    EXPECT_EQ(coluna("PARAMETRO"), QStringLiteral("[XSHP]TFCFG_EXEMPLO|#|SHP_VERDE"));
    EXPECT_EQ(
        coluna("UUID"), QString::fromLatin1(TPN_Criptografia::CriptografarMD5("TFCFG_EXEMPLO|#|SHP_VERDE")));
    EXPECT_EQ(coluna("VALOR"), QStringLiteral("65280"));
    EXPECT_EQ(coluna("FK_SYS_USUARIO"), QStringLiteral("4"));
    EXPECT_EQ(
        TPN_CorPadrao::Get(QStringLiteral("TfCfg_Exemplo"), QStringLiteral("Shp_Verde"), 0xFF), 0x00FF00);
}

TEST_F(TPN_CorPadraoTest, WithoutARememberedColourTheDefaultComesBack)
{
    EXPECT_EQ(
        TPN_CorPadrao::Get(QStringLiteral("TfCfg_Exemplo"), QStringLiteral("Shp_Azul"), 0xFF0000), 0xFF0000);
    TDadosGerais::getInstance().UsuarioAtual().ID = 5;
    TPN_CorPadrao::SetValor(QStringLiteral("TfCfg_Exemplo"), QStringLiteral("Shp_Azul"), 0x0000FF);
    TDadosGerais::getInstance().UsuarioAtual().ID = 4;
    EXPECT_EQ(
        TPN_CorPadrao::Get(QStringLiteral("TfCfg_Exemplo"), QStringLiteral("Shp_Azul"), 0xFF0000), 0xFF0000);
}

TEST(TPN_CorPadraoChave, BlankNamesAreRefused)
{
    EXPECT_EQ(TPN_CorPadrao::Chave(QStringLiteral("TfX"), QStringLiteral(" Shp ")),
        QStringLiteral("[XShp]TFX|#|SHP"));
    try {
        TPN_CorPadrao::Chave(QStringLiteral(" "), QStringLiteral("Shp"));
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Formulario deve ser informado."));
    }
    try {
        TPN_CorPadrao::Chave(QStringLiteral("TfX"), QString());
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Shape deve ser informado."));
    }
}

} // namespace

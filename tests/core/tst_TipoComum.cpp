#include "core/Rtl_Format.h"
#include "core/TTipoComum.h"
#include "core/TTipoComumInitialization.h"

#include <gtest/gtest.h>

TEST(TipoComum, StoredOrdinalsKeepTheirMeaning)
{
    EXPECT_EQ(static_cast<TRelDinamicoTipoLkp>(71), TRelDinamicoTipoLkp::RelDinTpLkp_Usuario);
    EXPECT_EQ(static_cast<TRelDinamicoTipoLkp>(119), TRelDinamicoTipoLkp::RelDinTpLkp_Equipe);
    EXPECT_EQ(static_cast<TDashboardItem>(53), TDashboardItem::TDshbdIt_PontosVersao);
    EXPECT_EQ(static_cast<TSysTheme>(3), TSysTheme::TSysTheme_Dashboard2);

    // Yes is 0 in one and 1 in the other.
    EXPECT_EQ(static_cast<int>(TSimNao::tSim), 0);
    EXPECT_EQ(static_cast<int>(TSimNaoEnumerado::tSimEnumerado), 1);
    EXPECT_EQ(static_cast<int>(TSimNaoEnumerado::tNaoEnumerado), 0);
}

TEST(TipoComum, CaldrixProductLineHasItsCodeAndName)
{
    const auto ordinal = static_cast<int>(TTipoModuloSistema::TpMdlSistTipo_Caldrix);
    EXPECT_EQ(ordinal, 13);
    EXPECT_EQ(TiposModuloSistema[ordinal].Codigo, 2001);
    EXPECT_STREQ(TiposModuloSistema[ordinal].Nome, "Caldrix");
}

TEST(TipoComum, InitializationSetsDateFormatAndProtocolKeys)
{
    Rtl::FormatSettings().ShortDateFormat = QStringLiteral("yyyy-mm-dd");
    Teclas() = TTeclasPadrao { 1, 1, 1, 1, 1, 1, 1 };

    TTipoComumInitialization::INICIALIZAR();

    EXPECT_EQ(Rtl::FormatSettings().ShortDateFormat, QStringLiteral("dd/mm/yyyy"));
    const struct {
        const char *key;
        quint16 actual;
        quint16 expected;
    } cases[] = {
        { "Novo", Teclas().Novo, 113 },
        { "Editar", Teclas().Editar, 114 },
        { "Excluir", Teclas().Excluir, 0 },
        { "Gravar", Teclas().Gravar, 121 },
        { "Cancelar", Teclas().Cancelar, 120 },
        { "Fechar", Teclas().Fechar, 27 },
        { "LimparPesquisa", Teclas().LimparPesquisa, 115 },
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.key;
}

// Literals of built-in tables are checked by the compiler; these fill each text exactly.
const TSysModulo kModuloExemplo { "",
    "CADASTRO DE NOTIFICAÇÃO PARA CLIENTES ...................................... FIM", // 80
    "TfCad_NotificacaoCliente..........................", // 50
    TTipoModulo::TpMdl_AcessoTela, TTipoModuloGrupo::TpMdlGrp_Cadastro, TTipoModuloSubGrupo::TpMdlSbGrp_Geral,
    TTipoModuloSistema::TpMdlSistTipo_Caldrix, TTipoModuloPermissao::PrmssMdl_Acesso_Novo_Editar_Excluir,
    {} };

TEST(TipoComum, BuiltInModuleTextsAreWindows1252)
{
    EXPECT_EQ(kModuloExemplo.DESCRICAO.Length(), 80);
    EXPECT_EQ(kModuloExemplo.MODULO.Length(), 50);
    EXPECT_TRUE(kModuloExemplo.CODIGO.IsEmpty());
    EXPECT_EQ(kModuloExemplo.DESCRICAO.ToAnsi().mid(20, 2), QByteArray("\xC7\xC3"));
    EXPECT_TRUE(kModuloExemplo.DESCRICAO.ToString().startsWith(QStringLiteral("CADASTRO DE NOTIFICAÇÃO ")));
}

TEST(TipoComum, ModuleTextsRefuseMoreThanTheirCapacity)
{
    // Accented letters count as one character, as in the stored 8-bit text.
    const auto texto
        = [](int pLength) -> QString { return QString(pLength - 1, QLatin1Char('A')) + QChar(0xC7); };

    TSysModulo modulo;
    modulo.CODIGO = TShortAnsiString<5>(texto(5));
    modulo.DESCRICAO = TShortAnsiString<80>(texto(80));
    modulo.MODULO = TShortAnsiString<50>(texto(50));
    EXPECT_EQ(modulo.CODIGO.ToString(), texto(5));
    EXPECT_EQ(modulo.DESCRICAO.ToString(), texto(80));
    EXPECT_EQ(modulo.MODULO.ToString(), texto(50));

    EXPECT_THROW(TShortAnsiString<5>(texto(6)), TExceptionErroInterno);
    EXPECT_THROW(TShortAnsiString<80>(texto(81)), TExceptionErroInterno);
    EXPECT_THROW(TShortAnsiString<50>(texto(51)), TExceptionErroInterno);
    EXPECT_THROW(TShortAnsiString<7>(AnsiString("12345678")), TExceptionErroInterno);
}

TEST(TipoComum, ShortTextsCompareByContent)
{
    TShortAnsiString<7> codigo(QStringLiteral("ABCDEFG"));
    codigo = TShortAnsiString<7>(QStringLiteral("AB"));
    EXPECT_EQ(codigo, TShortAnsiString<7>("AB"));
    EXPECT_NE(codigo, TShortAnsiString<7>("ABC"));
}

#include "../data/tst_TAbsHelpers.h"

#include "config/TCfg_ParametroImpresso.h"
#include "config/TCfg_RelDinCustomizado.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/Rtl_Ansi.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "core/TPN_Criptografia.h"
#include "data/TAbsDtSet.h"
#include "data/T_ControleTBaseRegistro.h"

#include <QTemporaryDir>

#include <memory>

using TestSupport::ConectarTeste;
using TestSupport::TObservador;

namespace {

class CfgParametroImpresso : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!T_ControleTBaseRegistro::Instancia())
            T_ControleTBaseRegistro::INICIALIZAR();
        static QTemporaryDir raiz;
        qputenv("CALDRIX_ROOT", raiz.path().toUtf8());
        TConstanteInitialization::INICIALIZAR();
        TDadosGerais::INICIALIZAR();
        TSysCfgGlobals::INICIALIZAR();
    }

    void SetUp() override
    {
        FDb = std::make_unique<TAbsDataBase>();
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FCaminho);
        ASSERT_TRUE(ConectarTeste(*FDb, FCaminho));
        FObservador->Executar(QStringLiteral(
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS) values (2, 'LOJA CENTRO', 'S', 1)"));
        Estado(QStringLiteral("BA"));
    }

    void TearDown() override { FRegistro.reset(); }

    static void Estado(const QString &pUF) { GSysCfg().Empresa(2).UF = pUF; }

    TCfg_ParametroImpresso &Registro()
    {
        if (!FRegistro)
            FRegistro.reset(TBaseSistema::Create<TCfg_ParametroImpresso>(nullptr, FDb.get()));
        return *FRegistro;
    }

    // A new row of company 2 with the defaults a user starts from.
    TCfg_ParametroImpresso &Novo()
    {
        Registro().Incluir();
        Campo("FK_EMPRESA").SetAsInteger(2);
        return Registro();
    }

    TField &Campo(const char *pNome) { return *Registro().Campo(QString::fromLatin1(pNome)); }

    QString MensagemAoGravar()
    {
        try {
            Registro().Gravar();
        } catch (const TExceptionValidacao &E) {
            return E.Message();
        }
        return QString();
    }

    Variant NoBanco(const char *pColuna)
    {
        return FObservador->Valor(
            QStringLiteral("select %1 from PARAMETROS_IMPRESSO where FK_EMPRESA = 2").arg(QLatin1String(pColuna)));
    }

    QString FCaminho;
    std::unique_ptr<TObservador> FObservador;
    std::unique_ptr<TAbsDataBase> FDb;
    std::unique_ptr<TCfg_ParametroImpresso> FRegistro;
};

TEST_F(CfgParametroImpresso, NewRowShowsItsDefaultsAsTheUserReadsThem)
{
    TInstallSettings::Set(QStringLiteral("REGISTRO_INPI_PONTO_EMPRESA"), QStringLiteral("BR512023001234-5"));
    Novo();
    TInstallSettings::Remove(QStringLiteral("REGISTRO_INPI_PONTO_EMPRESA"));
    EXPECT_EQ(Campo("REGISTRO_INPI_PONTO_EMPRESA").AsString(), QStringLiteral("BR512023001234-5"));
    EXPECT_EQ(Campo("REGISTRO_INPI_PONTO_FUNCIONARIO").AsString(), QString());
    const struct {
        const char *Campo;
        const char *Texto;
    } esperados[] = {
        { "NFE_AMBIENTE", "Homologação" }, { "NFCE_AMBIENTE", "Homologação" }, { "MDFE_AMBIENTE", "Homologação" },
        { "NFSE_AMBIENTE", "Homologação" }, { "NFE_VERSAO", "4.00" }, { "NFCE_VERSAO", "4.00 QrCode 2.0" },
        { "MODELO_LAYOUT_DANFE", "Novo" }, { "GNRE_LAYOUT", "Layout 2.00" }, { "ENCOMENDA_TIPOIMP", "Layout" },
        { "REMESSA_TIPOIMP", "Layout" }, { "DOCAUXILIAR_TIPOIMP", "Layout" }, { "AJUSTE_TIPOIMP", "Layout" },
        { "PEDIDOVENDA_TIPOIMP", "Fixo" }, { "CATALOGO_TIPOIMP", "Fixo" }, { "ORDEM_SERVICO_TIPOIMP", "Layout" },
        { "COB_ELET_TIPOIMP", "Dinâmico" }, { "SITEMERCADO_UTILIZA", "Não" }, { "IMPRIME_DANFE_IMPORTACAO", "Sim" },
        { "PDV_VENDA_SEM_ESTOQUE", "Não" }, { "NFSE_REGIME_ESPECIAL", "Nenhum" },
    };
    for (const auto &esperado : esperados)
        EXPECT_EQ(Campo(esperado.Campo).Text(), QString::fromUtf8(esperado.Texto)) << esperado.Campo;
    EXPECT_EQ(Campo("LKP_NOME_EMPRESA").AsString(), QStringLiteral("LOJA CENTRO"));
}

// A new company's printing parameters are written from this list, without the record.
TEST_F(CfgParametroImpresso, TheValuesOfANewRowAreThoseTheRecordGivesANewRow)
{
    Novo();
    for (const auto &[campo, valor] : TCfg_ParametroImpresso::ValoresDeNovaLinha())
        EXPECT_EQ(Campo(qPrintable(campo)).AsVariant().AsString(), valor.AsString()) << campo.toStdString();
}

TEST_F(CfgParametroImpresso, CodedColumnsTakeOnlyTheirExactWords)
{
    Novo();
    Campo("SITEMERCADO_UTILIZA").SetText(QStringLiteral("Sim"));
    EXPECT_EQ(Campo("SITEMERCADO_UTILIZA").AsString(), QStringLiteral("S"));
    Campo("SITEMERCADO_UTILIZA").SetText(QStringLiteral("não"));
    EXPECT_EQ(Campo("SITEMERCADO_UTILIZA").AsString(), QStringLiteral("S"));
    Campo("NFE_AMBIENTE").SetText(QStringLiteral("Produção"));
    EXPECT_EQ(Campo("NFE_AMBIENTE").AsInteger(), 0);
    Campo("NFE_AMBIENTE").SetText(QStringLiteral("Teste"));
    EXPECT_EQ(Campo("NFE_AMBIENTE").AsInteger(), -1);
    EXPECT_EQ(Campo("NFE_AMBIENTE").Text(), QString());
    Campo("PDV_VENDA_SEM_ESTOQUE").SetText(QStringLiteral("Somente avisar"));
    Campo("PDV_VENDA_SEM_ESTOQUE").SetText(QStringLiteral("Talvez"));
    EXPECT_EQ(Campo("PDV_VENDA_SEM_ESTOQUE").AsInteger(), 1);
    for (const char *coluna : { "NFE_AMBIENTE", "SITEMERCADO_UTILIZA", "PDV_VENDA_SEM_ESTOQUE" }) {
        Campo(coluna).SetText(QStringLiteral("  "));
        EXPECT_TRUE(Campo(coluna).IsNull()) << coluna;
    }
}

// Scrambled, a point, a comma and a blank become control characters (DEL, U+0081, U+008D): the
// record layer's guard against control characters leaves a scrambled password as it is.
TEST_F(CfgParametroImpresso, PasswordsAreStoredScrambledAndShownPlain)
{
    const QString senha = QStringLiteral("prefeitura.123, ok");
    Novo();
    Campo("NFSE_SENHA_WEB").SetText(senha);
    EXPECT_NE(Campo("NFSE_SENHA_WEB").AsString(), senha);
    EXPECT_EQ(Campo("NFSE_SENHA_WEB").Text(), senha);
    Registro().Gravar();
    Registro().SendToDB();
    const QString guardada = NoBanco("NFSE_SENHA_WEB").AsString();
    EXPECT_FALSE(guardada.isEmpty());
    EXPECT_NE(guardada, senha);
    EXPECT_EQ(Rtl::FromAnsi(TPN_Criptografia::DesCriptografar(Rtl::ToAnsi(guardada))), senha);
}

TEST_F(CfgParametroImpresso, EmissionFormsFollowTheCompanyState)
{
    const QString svan = QStringLiteral("Sefaz Virtual Ambiente Nacional (SVAN)");
    const QString offline = QStringLiteral("Emissão OFF-Line da NFC-e somente habilitada para os estados: "
                                           "(AM,BA,ES,GO,MA,MT,MS,PA,PE,PI,PR,RN,RJ,RR,MG,SP)");
    const struct {
        const char *Coluna;
        int Forma;
        const char *UF;
        QString Inicio; // empty: the post passes
    } casos[] = {
        { "NFE_FORMA_EMISSAO", 5, "BA", svan },
        { "NFE_FORMA_EMISSAO", 5, "SP", {} },
        { "NFE_FORMA_EMISSAO", 6, "BA", {} },
        { "NFE_FORMA_EMISSAO", 6, "SP", QStringLiteral("Sefaz Virtual do Rio Grande do Sul (SVCRS)") },
        { "NFE_FORMA_EMISSAO", 2, "SP", QStringLiteral("SCAN foi desativado pelo Sefaz. Usar SVC-AN ou SVC-RS!") },
        { "NFE_FORMA_EMISSAO", 7, "SP", QStringLiteral("NFC-e offline: Não disponível para NF-e!") },
        { "NFCE_FORMA_EMISSAO", 5, "BA", svan },
        { "NFCE_FORMA_EMISSAO", 7, "SP", {} },
        { "NFCE_FORMA_EMISSAO", 7, "SC", offline },
    };
    for (const auto &caso : casos) {
        FRegistro.reset();
        Estado(QLatin1String(caso.UF));
        Novo();
        Campo(caso.Coluna).SetAsInteger(caso.Forma);
        const QString mensagem = MensagemAoGravar();
        if (caso.Inicio.isEmpty())
            EXPECT_EQ(mensagem, QString()) << caso.Coluna << caso.Forma << caso.UF;
        else
            EXPECT_TRUE(mensagem.startsWith(caso.Inicio)) << caso.Coluna << caso.Forma << caso.UF << mensagem.toStdString();
        if (caso.Inicio == offline) {
            EXPECT_EQ(mensagem, offline);
        }
    }
}

TEST_F(CfgParametroImpresso, PrintTypeNeedsTheColumnOfItsKind)
{
    const struct {
        const char *TipoImp;
        int Codigo;
        const char *Mensagem;
    } casos[] = {
        { "PEDIDOCOMPRA_TIPOIMP", 2, "É preciso ter um modelo Layout selecionado para Pedido de Compra!" },
        { "ORCAMENTO_TIPOIMP", 2, "" },
        { "DUPLICATA_TIPOIMP", 1, "É preciso ter um modelo Dinâmico selecionado para Duplicata!" },
        { "DUPLICATA_TIPOIMP", 2, "É preciso ter um modelo Layout selecionado para Duplicata!" },
        { "PEDIDOVENDA_TIPOIMP", 3, "É preciso ter um modelo Layout selecionado para Pedido de Venda!" },
        { "VALETROCA_TIPOIMP", 3, "" },
        { "REPRESENTACAO_TIPOIMP", 2,
            "É preciso ter um modelo Layout selecionado para Representação de Fornecedor!" },
    };
    for (const auto &caso : casos) {
        FRegistro.reset();
        Novo();
        Campo(caso.TipoImp).SetAsInteger(caso.Codigo);
        EXPECT_EQ(MensagemAoGravar(), QString::fromUtf8(caso.Mensagem)) << caso.TipoImp << caso.Codigo;
    }
}

TEST_F(CfgParametroImpresso, SaveFillsModelsAndKeepsOnlyTheDigitsOfTheClockSequence)
{
    Novo();
    Campo("ULTIMO_NSR_DIGITAL").SetAsString(QStringLiteral("00.012-3"));
    Campo("DUPLICATA_MODELO").Clear();
    Campo("CARNE_MODELO").Clear();
    ASSERT_EQ(MensagemAoGravar(), QString());
    EXPECT_EQ(Campo("DUPLICATA_MODELO").AsInteger(), 1);
    Registro().SendToDB();
    EXPECT_EQ(NoBanco("DUPLICATA_MODELO").AsInteger(), 1);
    EXPECT_EQ(NoBanco("CARNE_MODELO").AsInteger(), 0);
    EXPECT_EQ(NoBanco("ENVIADO").AsString(), QStringLiteral("N"));
    EXPECT_EQ(NoBanco("ULTIMO_NSR_DIGITAL").AsString(), QStringLiteral("000123"));
}

TEST_F(CfgParametroImpresso, ChecksAreSkippedWhileValidationIsOff)
{
    Registro().Incluir();
    EXPECT_EQ(MensagemAoGravar(), QStringLiteral("Campo Empresa Obrigatório!"));
    Registro().FValida = false;
    EXPECT_EQ(MensagemAoGravar(), QString());
}

TEST_F(CfgParametroImpresso, SecondRowOfACompanyIsReportedInWords)
{
    FObservador->Executar(QStringLiteral("insert into PARAMETROS_IMPRESSO (FK_EMPRESA) values (2)"));
    Novo();
    ASSERT_EQ(MensagemAoGravar(), QString());
    try {
        Registro().SendToDB();
        FAIL() << "the duplicate row was accepted";
    } catch (const std::exception &E) {
        EXPECT_EQ(ExceptionMessage(E),
            QStringLiteral("Esta empresa já possui um cadastro de parâmetros de impressos. Altere a Empresa e tente "
                           "novamente."));
    }
}

TEST_F(CfgParametroImpresso, LoadShowsLookupTextsAndTheServiceOrderTypeOnlyForItsKinds)
{
    FObservador->Executar(QStringLiteral("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (7, 1, 'VENDA')"));
    FObservador->Executar(QStringLiteral("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (8, 5, 'SERVICO')"));
    FObservador->Executar(QStringLiteral(
        "insert into PARAMETROS_IMPRESSO (FK_EMPRESA, FK_TIPO_PEDIDO_NFSE, FK_SITEMERCADO_TPPEDIDO) values (2, 7, 8)"));
    Registro().LoadFromDB({ Variant(2) });
    EXPECT_EQ(Campo("LKP_NOME_EMPRESA").AsString(), QStringLiteral("LOJA CENTRO"));
    EXPECT_EQ(Campo("FK_TIPO_PEDIDO_NFSE").AsInteger(), 7);
    EXPECT_TRUE(Campo("LKP_Nfse_TipoPedido").IsNull());
    EXPECT_EQ(Campo("LKP_SITE_MERCADO_TP_MERC").AsString(), QStringLiteral("SERVICO"));
    EXPECT_TRUE(Campo("LKP_EMAIL_NFE").IsNull());
}

TEST_F(CfgParametroImpresso, WhatsAppConfigurationOfAnotherCompanyIsCleared)
{
    FObservador->Executar(QStringLiteral(
        "insert into INTEGRACAO_WP (ID, FK_EMPRESA, DESCRICAO) values (1, null, 'GERAL')"));
    FObservador->Executar(QStringLiteral(
        "insert into INTEGRACAO_WP (ID, FK_EMPRESA, DESCRICAO) values (2, 9, 'OUTRA LOJA')"));
    Novo();
    Campo("FK_WP_CONFIG").SetAsInteger(1);
    EXPECT_EQ(Campo("LKP_WP_CONFIG_DESCRICAO").AsString(), QStringLiteral("GERAL"));
    Campo("FK_WP_CONFIG").SetAsInteger(2);
    EXPECT_TRUE(Campo("FK_WP_CONFIG").IsNull());
    EXPECT_TRUE(Campo("LKP_WP_CONFIG_DESCRICAO").IsNull());
    Campo("FK_WP_CONFIG").SetAsInteger(1);
    EXPECT_EQ(Campo("LKP_WP_CONFIG_DESCRICAO").AsString(), QStringLiteral("GERAL"));
}

TEST_F(CfgParametroImpresso, CopyOfALayoutKeepsTheOriginalAndRevertDeletesIt)
{
    FObservador->Executar(QStringLiteral("insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, "
                                         "MODELO, TAMANHO, LAYOUT) values (12, 3, 'PEDIDO PADRAO', 2, 7, 'abc')"));
    TCfg_RelDinCustomizado original(nullptr, *FDb, 12);
    EXPECT_TRUE(original.IsOriginal());
    EXPECT_FALSE(original.Existe());
    EXPECT_EQ(original.ToInteger(), 0);
    const int copia = original.Novo();
    ASSERT_LT(copia, 0);
    const QString onde = QStringLiteral(" from SYS_RELATORIO_ITEM where ID = %1").arg(copia);
    EXPECT_EQ(FObservador->Valor(QStringLiteral("select RELATORIO_ORIGINAL") + onde).AsInteger(), 12);
    EXPECT_EQ(FObservador->Valor(QStringLiteral("select DESCRICAO") + onde).AsString(),
        QStringLiteral("*C*(%1)12: PEDIDO PADRAO").arg(copia));
    EXPECT_EQ(FObservador->Valor(QStringLiteral("select MODELO") + onde).AsInteger(), 2);
    EXPECT_EQ(FObservador->Valor(QStringLiteral("select LAYOUT") + onde).AsString(), QStringLiteral("abc"));
    TCfg_RelDinCustomizado contado(nullptr, *FDb, 12);
    EXPECT_TRUE(contado.Existe());
    EXPECT_EQ(contado.ToInteger(), copia);

    Novo();
    Campo("FK_PEDIDOVENDA_DINAMICO").SetAsInteger(copia);
    Registro().ReverterLayoutCustom(QStringLiteral("FK_PEDIDOVENDA_DINAMICO"));
    EXPECT_EQ(Campo("FK_PEDIDOVENDA_DINAMICO").AsInteger(), 12);
    EXPECT_TRUE(FObservador->Valor(QStringLiteral("select ID") + onde).IsNull());
}

TEST_F(CfgParametroImpresso, RevertRefusesWhatIsNoCopy)
{
    // Receipt reports, so the column's lookup keeps them.
    FObservador->Executar(QStringLiteral("insert into SYS_RELATORIO_ITEM (ID, DESCRICAO, MODELO) values (12, 'RECIBO', 28)"));
    FObservador->Executar(QStringLiteral("insert into SYS_RELATORIO_ITEM (ID, DESCRICAO, MODELO) values (-40, 'SEM ORIGEM', 28)"));
    Novo();
    const struct {
        Variant Valor;
        const char *Mensagem;
    } casos[] = {
        { Variant::Null(), "Informe um Layout Dinâmico!" },
        { Variant(0), "Informe um Layout Dinâmico!" },
        { Variant(12), "Não é possível reverter um layout Original!" },
        { Variant(-40), "Não há layout para reverter!" },
    };
    for (const auto &caso : casos) {
        Campo("FK_RECIBO_DINAMICO").SetAsVariant(caso.Valor);
        try {
            Registro().ReverterLayoutCustom(QStringLiteral("FK_RECIBO_DINAMICO"));
            ADD_FAILURE() << caso.Mensagem;
        } catch (const TExceptionValidacao &E) {
            EXPECT_EQ(E.Message(), QString::fromUtf8(caso.Mensagem));
        }
    }
}

TEST(RelDinCustomizado, CopyDescriptionFitsTheColumn)
{
    const QString longa(60, QLatin1Char('X'));
    EXPECT_EQ(TCfg_RelDinCustomizado::DescricaoCopia(-5, 12, longa).size(), 59);
    // "*C*(-5)12: " is 11 characters: 49 more make exactly 60, kept whole.
    EXPECT_EQ(TCfg_RelDinCustomizado::DescricaoCopia(-5, 12, QString(49, QLatin1Char('Y'))).size(), 60);
}

} // namespace

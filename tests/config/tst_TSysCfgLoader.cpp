#include "config/TSysCfgLoader.h"

#include "config/TSysCfg.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "core/T_ConfiguracaoIni.h"
#include "data/TAbsSQL.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "data/fb/EFbError.h"
#include "data/tst_TAbsHelpers.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using TestSupport::ConectarTeste;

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
        FPath = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TestSupport::TObservador>(FPath);
        FTerminal = FPasta.path();
        ConfiguracoesBase = { TCfcDatabase(), TCfcDatabase() };
        ConfiguracoesBase[1].TerminalPath = FTerminal + QLatin1Char('/');
        TDadosGerais &sessao = TDadosGerais::getInstance();
        sessao.SetIndexBase(1);
        sessao.SetEmpresaID(5);
        sessao.SetConfiguracaoOriginalIniEmpresa(0);
        sessao.UsuarioAtual().ID = 0;
    }
    void TearDown() override
    {
        TSysCfgLoader::InstalarAviso(nullptr);
        TInstallSettings::Clear();
    }

    void Executar(const QStringList &pComandos)
    {
        for (const QString &comando : pComandos)
            FObservador->Executar(comando);
    }
    TAbsDataBase &Conectado()
    {
        if (!FDb.Connected()) {
            EXPECT_TRUE(ConectarTeste(FDb, FPath));
        }
        return FDb;
    }
    // A new loader each time; it lives on with the tree, whose lazy sections call it.
    std::unique_ptr<TSysCfg> Carregar()
    {
        auto cfg = std::make_unique<TSysCfg>();
        FLoader = std::make_unique<TSysCfgLoader>(nullptr, &Conectado());
        FLoader->Load(*cfg);
        EXPECT_TRUE(cfg->Carregado);
        return cfg;
    }
    Variant ValorDaSessao(const QString &pSql)
    {
        std::unique_ptr<TAbsTransaction> transacao(Conectado().GetNewAbsTransactionReadOnly());
        std::unique_ptr<TAbsSQL> consulta(transacao->GetNewAbsSQL());
        transacao->StartTransaction();
        consulta->SQL().SetText(pSql);
        consulta->ExecQuery();
        const Variant valor = consulta->Fields(0)->AsVariant();
        consulta->Close();
        transacao->Rollback();
        return valor;
    }
    QString Em(const QString &pNome) const { return FTerminal + QLatin1Char('/') + pNome; }

    QString FPath;
    std::unique_ptr<TestSupport::TObservador> FObservador;
    TAbsDataBase FDb { nullptr };
    std::unique_ptr<TSysCfgLoader> FLoader;
    QTemporaryDir FPasta;
    QString FTerminal;
};

TEST_F(TSysCfgLoaderTest, EmptyParametersGiveTheReadersDefaults)
{
    const auto cfg = Carregar();
    const TSysCfgGeral &geral = cfg->Geral;
    EXPECT_TRUE(geral.MultiEmpresa);
    EXPECT_TRUE(geral.DigitaCodigoDescricao);
    EXPECT_FALSE(geral.ChinesModulo);
    EXPECT_FALSE(geral.HorarioVerao);
    EXPECT_EQ(geral.ControleEmpresaPadrao, TControlaEmpresaPadrao::TCtlEmp_Parametros);
    EXPECT_EQ(geral.CheckListObrigatorioOS, 0);
    EXPECT_EQ(geral.PercentualDescontoAnual, 0);
    TSysCfgGeralDefault &cfgDefault = cfg->Geral.CfgDefault();
    EXPECT_TRUE(cfgDefault.LogotipoImprimir);
    EXPECT_TRUE(cfgDefault.UtilizaProdutoSubstituto);
    EXPECT_EQ(cfgDefault.ClienteId, 0);
    EXPECT_EQ(cfgDefault.TransportadorId, 0);
    EXPECT_TRUE(cfgDefault.ProdutoSubstitutoPrefixoNovo.isEmpty());
    // The session's company stands when the parameters name none.
    EXPECT_EQ(cfgDefault.EmpresaId, 5);
    EXPECT_TRUE(cfg->EmpresasList().empty());
}

TEST_F(TSysCfgLoaderTest, TheParameterRowFillsTheGeneralAndDefaultFields)
{
    Executar({ QStringLiteral(
        "insert into PARAMETROS (ID, FK_EMPRESA, FK_CLIENTE, FK_TRANSPORTADORA, MULTI_EMPRESA, "
        "UTILIZA_REFERENCIA, COPIAAUTOMATICOENDNF, DIGITA_CODIGO, DIGITA_CODIGO_DESCRICAO, "
        "CONTROLA_ITENS, VALIDAR_GTIN, NRV_PERCENTUAL_DESC_ANUAL, IMPRIMIR_LOGOTIPO, "
        "PESQUISA_DATA_PADRAO, MODELO_CONFE_PEDIDO, FK_CONFPED_SITUACAO_INICIO, "
        "STATUS_PS_MOBILE, PS_PREFIX_ANTIGO) values (1, 0, 42, 8, 'N', 'S', 'S', 3, 'N', 2, "
        "4, 12.5, 'N', 2, 1, 77, 2, 'old')") });
    const auto cfg = Carregar();
    const TSysCfgGeral &geral = cfg->Geral;
    EXPECT_FALSE(geral.MultiEmpresa);
    EXPECT_TRUE(geral.ProdutoReferenciaUtiliza);
    EXPECT_TRUE(geral.CopiaAutomaticoEndNF);
    EXPECT_EQ(geral.DigitaCodigo, TDigitaCodigo::TCodigoBarra_Referencia);
    EXPECT_FALSE(geral.DigitaCodigoDescricao);
    EXPECT_EQ(geral.ControleItens, TControlaItens::TCI_NroLote);
    EXPECT_EQ(geral.ValidaGtin, TGtinProdutoPrioridade::GTinPr_NaoConsultar);
    EXPECT_DOUBLE_EQ(geral.PercentualDescontoAnual, 12.5);
    TSysCfgGeralDefault &cfgDefault = cfg->Geral.CfgDefault();
    EXPECT_EQ(cfgDefault.ClienteId, 42);
    EXPECT_EQ(cfgDefault.TransportadorId, 8);
    EXPECT_FALSE(cfgDefault.LogotipoImprimir);
    EXPECT_EQ(cfgDefault.PesquisaDataPadrao, TDataPadrao::TTrintaDias);
    EXPECT_EQ(cfgDefault.ModeloConferenciaPedido, TModeloConferenciaPedido::TModConfPedido_Analitico);
    EXPECT_EQ(cfgDefault.ConferenciaPedidoStatusInicio.AsInteger(), 77);
    EXPECT_TRUE(cfgDefault.ConferenciaPedidoStatusErro.IsNull());
    EXPECT_EQ(cfgDefault.StatusProdutoSubstitutoMobile, TProdutoSubstitutoStatus::TPrSbSt_ControlaStatus);
    EXPECT_EQ(cfgDefault.ProdutoSubstitutoPrefixoAntigo, QStringLiteral("OLD"));
    // The consumer customer becomes a context value of the loader's session.
    EXPECT_EQ(
        ValorDaSessao(QStringLiteral("select cast(RDB$GET_CONTEXT('USER_SESSION', 'CLIENTE_CONSUMIDOR') "
                                     "as integer) from RDB$DATABASE"))
            .AsInteger(),
        42);
}

TEST_F(TSysCfgLoaderTest, CompaniesOrderTypesAndPriceRulesAreFilled)
{
    Executar({
        QStringLiteral(
            "insert into UF_MUNICIPIO_IBGE (ID, UF, CODIGO_MUNICIPIO, MUNICIPIO) values (1, 'SP', 3550308, "
            "'SAO PAULO')"),
        QStringLiteral(
            "insert into CADASTRO (ID, CNPJ_CPF, RAZAO_SOCIAL, FANTASIA, E_MAIL, INSCRICAO_RG, CHK_EMPRESA, "
            "CHK_VAREJO, CHK_IMPORTADOR) values (2, '11222333000181', 'NORVIA LTDA', 'NORVIA', "
            "'a@b.com', '123', 'S', 'S', 'S')"),
        QStringLiteral(
            "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF, FK_UF_MUNICIPIO_IBGE) "
            "values (1, 2, 0, 'SP', 1)"),
        QStringLiteral(
            "insert into CADASTRO_FISCAL (FK_CADASTRO, REGISTRO_TRIB_ISSQN, REGIME_APURACAO_ICMS, CRT) "
            "values (2, 5, 2, 2)"),
        QStringLiteral(
            "insert into PARAMETROS_IMPRESSO (FK_EMPRESA, NFSE_REGIME_ESPECIAL, NFSE_INCENTIVADOR_CULTURAL, "
            "MODELO_LAYOUT_PDV, FORCAR_TEMA_PARAMETROS) values (2, 9, 'S', 4, 'S')"),
        QStringLiteral("insert into COMANDA (ID, FK_EMPRESA) values (1, 2)"),
        QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA) values (3, 'FILIAL', 'S')"),
        QStringLiteral("insert into CADASTRO_FISCAL (FK_CADASTRO) values (3)"),
        QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA) values (4, 'CLIENTE', 'N')"),
        QStringLiteral(
            "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, NOTA_FISCAL_IMPRIME, STATUS_TP_PEDIDO, "
            "PIS_ALIQUOTA, PIS_CST, PEDIDO_CALCULA_IBS_CBS, ESTOQUE_ENTRADA_SAIDA) values (10, 28, "
            "'COMODATO', 'N', 1, 1.65, '01', 0, 'S')"),
        QStringLiteral("insert into TIPO_PEDIDO (ID, TIPO) values (11, 0)"),
        QStringLiteral(
            "insert into PARAMETROS_VALOR_VENDA (ID, FK_TABELA_PRECO_ORIGEM, FK_TABELA_PRECO_DESTINO, "
            "PERCENTUAL) values (1, 2, 3, 15.5)"),
    });
    const auto cfg = Carregar();
    ASSERT_EQ(cfg->EmpresasList().size(), 2u);
    const TSysCfgEmpresa &matriz = cfg->Empresa(2);
    EXPECT_EQ(matriz.RamoAtividade,
        (std::set { TEmpresaRamoAtividade::EmpRmAtv_Varejo, TEmpresaRamoAtividade::EmpRmAtv_Importador }));
    EXPECT_EQ(matriz.CNPJ, QStringLiteral("11222333000181"));
    EXPECT_EQ(matriz.RazaoSocial, QStringLiteral("NORVIA LTDA"));
    EXPECT_EQ(matriz.Fantasia, QStringLiteral("NORVIA"));
    EXPECT_EQ(matriz.UF, QStringLiteral("SP"));
    EXPECT_EQ(matriz.CodigoMunicipio, 3550308);
    EXPECT_EQ(matriz.EMail, QStringLiteral("a@b.com"));
    EXPECT_EQ(matriz.IE, QStringLiteral("123"));
    EXPECT_EQ(matriz.RegimeISS, TRegimeTributario_ISSQN::IDD_MEI);
    EXPECT_EQ(matriz.RegimeApuracaoICMS, TCadRegimeApuracaoICMS::CadRegICMS_SIMPLES_NACIONAL);
    EXPECT_EQ(matriz.CRT, TTrbtCRT::TrbtCRT_RegimeNormal);
    EXPECT_EQ(matriz.NfseRegimeEspecial, TNfseRegimeEspecial::NfseReSimplesNacional);
    EXPECT_EQ(matriz.IncentivadorCultural, TSimNao::tSim);
    EXPECT_EQ(matriz.LayoutPDV, TModeloLayoutPDV::TML_PDV_NewTouch);
    EXPECT_TRUE(matriz.ForcarTemaParametros);
    EXPECT_TRUE(matriz.ValidarComanda);

    // No fiscal classification, no printing parameters, no order pads.
    const TSysCfgEmpresa &filial = cfg->Empresa(3);
    EXPECT_EQ(static_cast<int>(filial.RegimeApuracaoICMS), 255);
    EXPECT_EQ(static_cast<int>(filial.CRT), 255);
    EXPECT_EQ(filial.NfseRegimeEspecial, TNfseRegimeEspecial::NfseReNenhum);
    EXPECT_EQ(filial.IncentivadorCultural, TSimNao::tNao);
    EXPECT_EQ(filial.LayoutPDV, TModeloLayoutPDV::TML_PDV_Classico);
    EXPECT_FALSE(filial.ForcarTemaParametros);
    EXPECT_FALSE(filial.ValidarComanda);
    EXPECT_TRUE(filial.RamoAtividade.empty());

    TSysCfgTipoPedido &comodato = cfg->TipoPedido(10);
    EXPECT_EQ(comodato.Tipo, TTipoPedidoTipo::TpPedTp_Comodato);
    EXPECT_EQ(comodato.Descricao, QStringLiteral("COMODATO"));
    EXPECT_FALSE(comodato.FiscalNotaFiscalEmitir);
    EXPECT_EQ(comodato.StatusTpPedido, TStatusTpPedido::TtpPed_Aberto);
    EXPECT_DOUBLE_EQ(comodato.PISAliquota, 1.65);
    EXPECT_EQ(comodato.PISCST, QStringLiteral("01"));
    EXPECT_EQ(comodato.EntradaSaida, QStringLiteral("S"));
    EXPECT_EQ(comodato.CbsIbsCalcula, TSimNao::tSim);
    EXPECT_EQ(cfg->TipoPedido(11).CbsIbsCalcula, TSimNao::tNao);
    ASSERT_EQ(cfg->ValorVendaList().size(), 1u);
    const TSysCfgValorVenda &regra = *cfg->ValorVendaList().front();
    EXPECT_EQ(regra.ParametroValorVendaID, 1);
    EXPECT_EQ(regra.TabelaOrigemID, 2);
    EXPECT_EQ(regra.TabelaDestinoID, 3);
    EXPECT_DOUBLE_EQ(regra.Percentual, 15.5);
}

TEST_F(TSysCfgLoaderTest, ATreeLoadsOnceAndTheLoaderReadsParametersOnce)
{
    TSysCfg cfg;
    TSysCfgLoader loader(nullptr, &Conectado());
    loader.Load(cfg);
    Executar(
        { QStringLiteral("insert into PARAMETROS (ID, FK_CLIENTE, FK_CMDT_TPP_VENDA_EP) values (1, 42, 6)"),
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA) values (2, 'NOVA', 'S')") });
    loader.Load(cfg);
    EXPECT_EQ(cfg.Geral.CfgDefault().ClienteId, 0);
    EXPECT_TRUE(cfg.EmpresasList().empty());
    // Lazy sections read the cached row, not the one inserted since.
    EXPECT_EQ(cfg.Geral.Modulos().Comodato().FK_TipoPed_Venda_EP, 0);
}

TEST_F(TSysCfgLoaderTest, ModuleSwitchesLoadOnFirstRead)
{
    Executar({ QStringLiteral(
        "insert into PARAMETROS (ID, FK_CMDT_TPP_REMESSA_EP, FK_CMDT_TPP_DEV_SIMB_EP, "
        "FK_CMDT_TPP_DEV_SIMB_ET, FK_CMDT_TPP_VENDA_EP, CMDT_GERAR_PED_ABERTO) values (1, 3, 4, "
        "5, 6, 1)") });
    TSysCfg cfg;
    TSysCfgLoader loader(nullptr, &Conectado());
    loader.Load(cfg);
    TSysCfgModulos &modulos = cfg.Geral.Modulos();
    EXPECT_TRUE(modulos.Loaded);
    const TSysCfgModuloComodato &comodato = modulos.Comodato();
    EXPECT_TRUE(comodato.Utiliza);
    EXPECT_TRUE(modulos.WhatsApp().Utiliza);
    EXPECT_TRUE(modulos.Dashboard().Utiliza);
    EXPECT_EQ(comodato.FK_TipoPed_Remessa_EP, 3);
    EXPECT_EQ(comodato.FK_TipoPed_Dev_Simb_EP, 4);
    EXPECT_EQ(comodato.FK_TipoPed_Dev_Simb_ET, 5);
    EXPECT_EQ(comodato.FK_TipoPed_Venda_EP, 6);
    EXPECT_EQ(comodato.GerarPedidoAberto, TComodatoGerarPedidoAberto::TCmdtGrPedAbrt_Sim);
    // A section without a loader keeps its defaults and stays unloaded.
    EXPECT_FALSE(cfg.Geral.Financeiro().CtaPagarComissao().Loaded);
}

TEST_F(TSysCfgLoaderTest, ADatabaseWithoutOptionalColumnsStillLoads)
{
    Executar({ QStringLiteral("insert into PARAMETROS (ID, UTILIZA_TRADUCAO, FK_CLIENTE) values (1, 'S', 3)"),
        QStringLiteral(
            "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, PEDIDO_CALCULA_IBS_CBS) values (1, 0, 'VENDA', "
            "1)"),
        QStringLiteral("alter table PARAMETROS drop UTILIZA_TRADUCAO"),
        QStringLiteral("alter table TIPO_PEDIDO drop PEDIDO_CALCULA_IBS_CBS") });
    auto cfg = std::make_unique<TSysCfg>();
    TSysCfgLoader loader(nullptr, &Conectado());
    QStringList erros;
    loader.SetOnError([&](QObject *Sender, const Exception &E) {
        EXPECT_EQ(Sender, nullptr);
        erros.append(E.Message());
    });
    loader.Load(*cfg);
    EXPECT_FALSE(cfg->Geral.UtilizaTraducao);
    EXPECT_EQ(cfg->Geral.CfgDefault().ClienteId, 3);
    EXPECT_EQ(cfg->TipoPedido(1).Descricao, QStringLiteral("VENDA"));
    EXPECT_EQ(cfg->TipoPedido(1).CbsIbsCalcula, TSimNao::tSim);
    ASSERT_EQ(erros.size(), 2) << erros.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(erros[0].contains(QLatin1String("UTILIZA_TRADUCAO")));
    EXPECT_TRUE(erros[1].contains(QLatin1String("PEDIDO_CALCULA_IBS_CBS")));
}

TEST_F(TSysCfgLoaderTest, TolerantExecutionReplacesOnlyTheWholeMissingName)
{
    Executar({ QStringLiteral("insert into UF_MUNICIPIO_IBGE (ID, UF, CODIGO_MUNICIPIO) values (1, 'SP', 7)"),
        QStringLiteral("alter table UF_MUNICIPIO_IBGE drop UF") });
    TSysCfgLoader loader(nullptr, &Conectado());
    std::unique_ptr<TAbsSQL> consulta(loader.Transaction()->GetNewAbsSQL());
    loader.Transaction()->StartTransaction();
    consulta->SQL().SetText(
        QStringLiteral("select Ibge.UF, uf, CODIGO_MUNICIPIO from UF_MUNICIPIO_IBGE Ibge"));
    loader.ExecQueryTolerante(*consulta);
    EXPECT_EQ(consulta->FindField(QStringLiteral("UF")), nullptr);
    EXPECT_EQ(consulta->FieldByName(QStringLiteral("CODIGO_MUNICIPIO")).AsInteger(), 7);
    consulta->Close();

    // Regression: a replaced text kept its parameters, so a keyed query still finds its row.
    consulta->SQL().SetText(
        QStringLiteral("select UF, CODIGO_MUNICIPIO from UF_MUNICIPIO_IBGE where ID = :ID"));
    consulta->ParamByName(QStringLiteral("ID")).SetAsInteger(1);
    loader.ExecQueryTolerante(*consulta);
    EXPECT_EQ(consulta->FieldByName(QStringLiteral("CODIGO_MUNICIPIO")).AsInteger(), 7);
    consulta->Close();

    consulta->SQL().SetText(QStringLiteral("select ID from TABELA_QUE_NAO_EXISTE"));
    EXPECT_THROW(loader.ExecQueryTolerante(*consulta), Exception);
    loader.Transaction()->Rollback();
}

// The server's error names the missing column on the line after "Column unknown". Without a
// name there, or with one the text does not hold, nothing can be replaced: the same text is
// not run again, and above all no "null" is scattered through it.
TEST_F(TSysCfgLoaderTest, AnUnknownColumnThatCannotBeReplacedFailsAtOnceWithTheTextUnchanged)
{
    Executar(
        { QStringLiteral("create sequence G_TENTATIVAS"), QStringLiteral("create exception E_COLUNA 'x'") });
    const char *const mensagens[] = {
        "'Column unknown' || ascii_char(10)",
        "'Column unknown' || ascii_char(10) || 'NAO_' || 'EXISTE'",
        "'Column unknown'",
    };
    TSysCfgLoader loader(nullptr, &Conectado());
    std::unique_ptr<TAbsSQL> comando(loader.Transaction()->GetNewAbsSQL());
    for (const char *mensagem : mensagens) {
        Executar({ QStringLiteral("alter sequence G_TENTATIVAS restart with 0") });
        const QString texto = QStringLiteral("execute block as declare n bigint; begin "
                                             "n = gen_id(G_TENTATIVAS, 1); exception E_COLUNA %1; end")
                                  .arg(QString::fromLatin1(mensagem));
        loader.Transaction()->StartTransaction();
        comando->SQL().SetText(texto);
        try {
            loader.ExecQueryTolerante(*comando);
            ADD_FAILURE() << "ran: " << mensagem;
        } catch (const Exception &e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("Column unknown"))) << e.Message().toStdString();
        }
        loader.Transaction()->Rollback();
        EXPECT_EQ(comando->SQL().Text(), texto) << mensagem;
        // Sequences are outside transactions: this counts the attempts.
        EXPECT_EQ(FObservador->Valor(QStringLiteral("select gen_id(G_TENTATIVAS, 0) from RDB$DATABASE"))
                      .AsInteger(),
            1)
            << mensagem;
    }
}

TEST_F(TSysCfgLoaderTest, AFailedLoadRaisesWithItsPrefixAndStaysMarked)
{
    Executar({ QStringLiteral("drop table PARAMETROS_VALOR_VENDA") });
    TSysCfg cfg;
    TSysCfgLoader loader(nullptr, &Conectado());
    try {
        loader.Load(cfg);
        ADD_FAILURE() << "the load should fail";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Erro ao carregar configurações\r"))) << e.what();
        // The database's own error keeps its class, so its codes still reach the translation.
        EXPECT_NE(dynamic_cast<const EFbError *>(&e), nullptr) << e.ClassName();
    }
    EXPECT_TRUE(cfg.Carregado);
    EXPECT_FALSE(loader.Transaction()->InTransaction());
    EXPECT_NO_THROW(loader.Load(cfg));
}

TEST_F(TSysCfgLoaderTest, TheDefaultCompanyFollowsTheParametersOrTheUsersEmployee)
{
    Executar({ QStringLiteral(
                   "insert into CADASTRO (ID, RAZAO_SOCIAL, FK_EMPRESA) values (20, 'SEM EMPRESA', null)"),
        QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FK_EMPRESA) values (21, 'COM EMPRESA', 3)"),
        QStringLiteral("insert into SYS_USUARIO (ID, NOME, FK_FUNCIONARIO) values (1, 'ANA', 20)"),
        QStringLiteral("insert into SYS_USUARIO (ID, NOME, FK_FUNCIONARIO) values (2, 'BIA', 21)"),
        QStringLiteral("insert into SYS_USUARIO (ID, NOME, FK_FUNCIONARIO) values (3, 'CAIO', null)"),
        QStringLiteral("insert into PARAMETROS (ID) values (1)") });
    const struct {
        int Controle;
        const char *FkEmpresa;
        int Usuario;
        int EmpresaEsperada;
        bool MultiEmpresa;
    } casos[] = {
        { 0, "2", 0, 2, true },
        { 0, "null", 0, 5, true },
        { 1, "2", 1, 2, true },
        { 1, "2", 3, 2, true },
        { 1, "2", 2, 3, false },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.Controle << " " << caso.FkEmpresa << " " << caso.Usuario);
        Executar({ QStringLiteral(
            "update PARAMETROS set CONTROLE_EMPRESA_PADRAO = %1, FK_EMPRESA = %2, MULTI_EMPRESA = "
            "'S'")
                       .arg(caso.Controle)
                       .arg(QLatin1String(caso.FkEmpresa)) });
        TDadosGerais &sessao = TDadosGerais::getInstance();
        sessao.SetEmpresaID(5);
        sessao.UsuarioAtual().ID = caso.Usuario;
        const auto cfg = Carregar();
        EXPECT_EQ(cfg->Geral.CfgDefault().EmpresaId, caso.EmpresaEsperada);
        EXPECT_EQ(cfg->Geral.MultiEmpresa, caso.MultiEmpresa);
        EXPECT_EQ(sessao.EmpresaID(), caso.EmpresaEsperada);
        FLoader.reset();
        FDb.Desconectar(true);
    }
}

TEST_F(TSysCfgLoaderTest, ACompanyDifferentFromTheIniIsNoticedAndTheLoadGoesOn)
{
    Executar({ QStringLiteral("insert into PARAMETROS (ID, FK_EMPRESA) values (1, 2)") });
    QStringList avisos;
    TSysCfgLoader::InstalarAviso([&](const QString &pMensagem) { avisos.append(pMensagem); });
    TDadosGerais::getInstance().SetConfiguracaoOriginalIniEmpresa(2);
    Carregar();
    EXPECT_TRUE(avisos.isEmpty());
    TDadosGerais::getInstance().SetConfiguracaoOriginalIniEmpresa(9);
    EXPECT_EQ(Carregar()->Geral.CfgDefault().EmpresaId, 2);
    EXPECT_EQ(avisos,
        QStringList(
            { QStringLiteral("Configuração da Empresa padrão divergente! Contate a Norvia Sistemas!") }));
}

TEST_F(TSysCfgLoaderTest, SomeCustomersKeepTheOrderCheckDefaults)
{
    Executar(
        { QStringLiteral("insert into PARAMETROS (ID, MODELO_CONFE_PEDIDO, FK_CONFPED_SITUACAO_INICIO, "
                         "FK_CONFPED_SITUACAO_SUCESSO, FK_CONFPED_SITUACAO_ERRO) values (1, 1, 5, 6, 7)") });
    TInstallSettings::Set(QStringLiteral("CODIGO_CLIENTE_NORVIA"), QStringLiteral("989"));
    auto cfg = Carregar();
    EXPECT_EQ(
        cfg->Geral.CfgDefault().ModeloConferenciaPedido, TModeloConferenciaPedido::TModConfPedido_Resumido);
    EXPECT_TRUE(cfg->Geral.CfgDefault().ConferenciaPedidoStatusInicio.IsEmpty());
    EXPECT_TRUE(cfg->Geral.CfgDefault().ConferenciaPedidoStatusSucesso.IsEmpty());
    EXPECT_TRUE(cfg->Geral.CfgDefault().ConferenciaPedidoStatusErro.IsEmpty());

    TInstallSettings::Set(QStringLiteral("CODIGO_CLIENTE_NORVIA"), QStringLiteral("990"));
    cfg = Carregar();
    EXPECT_EQ(
        cfg->Geral.CfgDefault().ModeloConferenciaPedido, TModeloConferenciaPedido::TModConfPedido_Analitico);
    EXPECT_EQ(cfg->Geral.CfgDefault().ConferenciaPedidoStatusErro.AsInteger(), 7);
}

TEST_F(TSysCfgLoaderTest, UserPermissionsCoverEveryModuleExceptForAnAdministrator)
{
    Executar({ QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO) values (1, 'ADMIN', 1)"),
        QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO) values (2, 'ANA', 0)"),
        QStringLiteral("insert into SYS_MODULO (ID, MODULO) values (1, 'TfCad_Tarefa')"),
        QStringLiteral("insert into SYS_MODULO (ID, MODULO) values (2, 'TfCns_Pedido')"),
        QStringLiteral("insert into SYS_MODULO (ID, MODULO) values (3, 'TFCAD_TAREFA')"),
        QStringLiteral(
            "insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, "
            "PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) values (1, 2, 1, 0, 2, null, 3)"),
        QStringLiteral(
            "insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO) values (2, 2, 3, 0)") });
    const auto cfg = Carregar();
    const TSysCfgUsuarios &admin = cfg->Usuario(1);
    EXPECT_EQ(admin.UsuarioTipo, TUsuarioTipo::UsTp_Administrador);
    EXPECT_TRUE(admin.PermissaoLista.isEmpty());

    const TSysCfgUsuarios &ana = cfg->Usuario(2);
    EXPECT_TRUE(ana.Loaded);
    EXPECT_EQ(ana.UsuarioTipo, TUsuarioTipo::UsTp_Usuario);
    ASSERT_EQ(ana.PermissaoLista.size(), 2);
    const TRecPermissoes tarefa = ana.PermissaoLista.value(QStringLiteral("TFCAD_TAREFA"));
    EXPECT_EQ(tarefa.Acesso, TSysPermicao::SysPerc_Sim);
    EXPECT_EQ(tarefa.Novo, TSysPermicao::SysPerc_Login);
    EXPECT_EQ(tarefa.Editar, TSysPermicao::SysPerc_Nao);
    EXPECT_EQ(tarefa.Excluir, TSysPermicao::SysPerc_NaoSeAplica);
    const TRecPermissoes pedido = ana.PermissaoLista.value(QStringLiteral("TFCNS_PEDIDO"));
    for (TSysPermicao tipo : { pedido.Acesso, pedido.Novo, pedido.Editar, pedido.Excluir })
        EXPECT_EQ(tipo, TSysPermicao::SysPerc_Nao);
}

TEST_F(TSysCfgLoaderTest, SingleTerminalIniBecomesTheCompanyFile)
{
    TestSupport::WriteFile(Em(QStringLiteral("TERMINAL.INI")), "[TERMINAL]\nTERMINAL_ID=4\n");
    EXPECT_EQ(Carregar()->Geral.CfgDefault().EmpresaId, 5);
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

TEST_F(TSysCfgLoaderTest, ALoadedTreeLeavesTheTerminalFilesAlone)
{
    TSysCfg cfg;
    TSysCfgLoader loader(nullptr, &Conectado());
    loader.Load(cfg);
    TestSupport::WriteFile(Em(QStringLiteral("TERMINAL.INI")), "depois");
    TDadosGerais::getInstance().SetEmpresaID(6);
    loader.Load(cfg);
    EXPECT_EQ(cfg.Geral.CfgDefault().EmpresaId, 5);
    EXPECT_TRUE(QFile::exists(Em(QStringLiteral("TERMINAL.INI"))));
    EXPECT_FALSE(QFile::exists(Em(QStringLiteral("TERMINAL_EMPRESA_6.ini"))));
}

} // namespace

#include "config/TSysCfgLoader.h"

#include "config/TSysCfg.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/T_ConfiguracaoIni.h"
#include "data/tst_TAbsHelpers.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

namespace {

using TestSupport::ConectarTeste;

QString Texto(bool pValor)
{
    return pValor ? QStringLiteral("true") : QStringLiteral("false");
}

QString Texto(const QString &pValor)
{
    return pValor;
}

template <typename T> QString Texto(T pValor)
{
    if constexpr (std::is_enum_v<T>)
        return QString::number(static_cast<int>(pValor));
    else
        return QString::number(pValor);
}

// One column of a section: the value stored, the field it reaches and what the field holds
// for that value, for a null and for a database without the column.
struct TCaso {
    const char *Coluna;
    const char *Valor;
    std::function<QString(TSysCfg &)> Campo;
    const char *Esperado;
    const char *Nulo;
    const char *Ausente;
};

#include "tst_TSysCfgSecoes_Casos.inc"

struct TSecao {
    const char *Nome;
    const std::vector<TCaso> &Casos;
};

const TSecao kSecoesGerais[] = { { "Venda", kCasosVenda }, { "Venda.PDV", kCasosPDV },
    { "Fiscal", kCasosFiscal }, { "Fiscal.NFE", kCasosNFE }, { "Compra", kCasosCompra },
    { "Consignacao", kCasosConsignacao }, { "Encomenda", kCasosEncomenda },
    { "CtaReceber", kCasosCtaReceber }, { "CtaPagar", kCasosCtaPagar }, { "OS", kCasosOS },
    { "Ponto", kCasosPonto }, { "ModeloCB", kCasosModeloCB }, { "ENorvia", kCasosENorvia },
    { "OrdemProducao", kCasosOrdemProducao }, { "SistemaFlex", kCasosSistemaFlex } };

const TSecao kSecoesEmpresa[] = { { "Venda", kCasosVendaEmpresa }, { "Fiscal", kCasosFiscalEmpresa },
    { "NotaFiscal", kCasosNotaFiscal }, { "NFe", kCasosNFe }, { "NFCe", kCasosNFCe }, { "SAT", kCasosSAT },
    { "MDFe", kCasosMDFe }, { "NFSE", kCasosNFSE }, { "Estoque", kCasosEstoque }, { "IFood", kCasosIFood },
    { "SiteMercado", kCasosSiteMercado }, { "WhatsApp", kCasosWhatsApp }, { "Impressao", kCasosImpressao } };

class TSysCfgSecoesTest : public ::testing::Test {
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
        ConfiguracoesBase = { TCfcDatabase() };
        ConfiguracoesBase[0].TerminalPath = FPasta.path();
        TDadosGerais &sessao = TDadosGerais::getInstance();
        sessao.SetIndexBase(0);
        sessao.SetEmpresaID(2);
        sessao.SetConfiguracaoOriginalIniEmpresa(0);
        sessao.UsuarioAtual().ID = 0;
    }

    void Executar(const QStringList &pComandos)
    {
        for (const QString &comando : pComandos)
            FObservador->Executar(comando);
    }
    // A fresh connection, loader and tree each time, so nothing read before is cached.
    TSysCfg &Carregar()
    {
        FLoader.reset();
        FDb.Desconectar(true);
        EXPECT_TRUE(ConectarTeste(FDb, FPath));
        FCfg = std::make_unique<TSysCfg>();
        FLoader = std::make_unique<TSysCfgLoader>(nullptr, &FDb);
        FLoader->Load(*FCfg);
        return *FCfg;
    }
    void Desconectar()
    {
        FLoader.reset();
        FDb.Desconectar(true);
    }
    static QString Inserir(const char *pTabela, const QString &pChave, const QString &pValorChave,
        const std::vector<TSecao> &pSecoes, bool pNulos)
    {
        QStringList colunas { pChave }, valores { pValorChave };
        for (const TSecao &secao : pSecoes)
            for (const TCaso &caso : secao.Casos) {
                colunas.append(QLatin1String(caso.Coluna));
                valores.append(pNulos ? QStringLiteral("null") : QLatin1String(caso.Valor));
            }
        return QStringLiteral("insert into %1 (%2) values (%3)")
            .arg(QLatin1String(pTabela), colunas.join(QLatin1Char(',')), valores.join(QLatin1Char(',')));
    }
    static void Conferir(TSysCfg &pCfg, const std::vector<TSecao> &pSecoes, const char *TCaso::*pEsperado)
    {
        for (const TSecao &secao : pSecoes)
            for (const TCaso &caso : secao.Casos)
                EXPECT_EQ(caso.Campo(pCfg), QString::fromUtf8(caso.*pEsperado))
                    << secao.Nome << " " << caso.Coluna;
    }

    QString FPath;
    std::unique_ptr<TestSupport::TObservador> FObservador;
    TAbsDataBase FDb { nullptr };
    std::unique_ptr<TSysCfgLoader> FLoader;
    std::unique_ptr<TSysCfg> FCfg;
    QTemporaryDir FPasta;
};

const std::vector<TSecao> kGerais(std::begin(kSecoesGerais), std::end(kSecoesGerais));
const std::vector<TSecao> kEmpresa(std::begin(kSecoesEmpresa), std::end(kSecoesEmpresa));

TEST_F(TSysCfgSecoesTest, GeneralSectionsReadTheirColumnsNullsAndMissingColumns)
{
    Executar({ Inserir("PARAMETROS", QStringLiteral("ID"), QStringLiteral("1"), kGerais, false) });
    Conferir(Carregar(), kGerais, &TCaso::Esperado);

    Desconectar();
    Executar({ QStringLiteral("delete from PARAMETROS"),
        Inserir("PARAMETROS", QStringLiteral("ID"), QStringLiteral("1"), kGerais, true) });
    Conferir(Carregar(), kGerais, &TCaso::Nulo);

    Desconectar();
    QStringList remover;
    for (const TSecao &secao : kGerais)
        for (const TCaso &caso : secao.Casos)
            remover.append(QStringLiteral("drop ") + QLatin1String(caso.Coluna));
    Executar({ QStringLiteral("alter table PARAMETROS ") + remover.join(QLatin1Char(',')) });
    Conferir(Carregar(), kGerais, &TCaso::Ausente);
}

TEST_F(TSysCfgSecoesTest, CompanySectionsReadTheCompanyRowAndItsNulls)
{
    Executar({ QStringLiteral(
                   "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA) values (2, 'MATRIZ', 'S')"),
        QStringLiteral("insert into CADASTRO_FISCAL (FK_CADASTRO) values (2)"),
        Inserir("PARAMETROS_IMPRESSO", QStringLiteral("FK_EMPRESA"), QStringLiteral("2"), kEmpresa, false) });
    Conferir(Carregar(), kEmpresa, &TCaso::Esperado);

    Desconectar();
    Executar({ QStringLiteral("delete from PARAMETROS_IMPRESSO"),
        Inserir("PARAMETROS_IMPRESSO", QStringLiteral("FK_EMPRESA"), QStringLiteral("2"), kEmpresa, true) });
    Conferir(Carregar(), kEmpresa, &TCaso::Nulo);

    // Without its row every field is empty, the defaults of true included.
    Desconectar();
    Executar({ QStringLiteral("delete from PARAMETROS_IMPRESSO") });
    TSysCfg &cfg = Carregar();
    EXPECT_FALSE(cfg.Empresa(2).SiteMercado().Utiliza);
    EXPECT_FALSE(cfg.Empresa(2).Fiscal().NFe().PedidoNumeroImprimir);
    EXPECT_EQ(static_cast<int>(cfg.Empresa(2).Fiscal().NFe().Ambiente), 255);
    EXPECT_EQ(static_cast<int>(cfg.Empresa(2).Fiscal().NFCe().Ambiente), 255);
    EXPECT_EQ(static_cast<int>(cfg.Empresa(2).Fiscal().NFe().DanfeFormato), 255);
    EXPECT_EQ(cfg.Empresa(2).Fiscal().LogoFiscal, nullptr);
}

TEST_F(TSysCfgSecoesTest, ACompanyColumnMissingFailsTheCompanyRow)
{
    Executar(
        { QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA) values (2, 'MATRIZ', 'S')"),
            QStringLiteral("alter table PARAMETROS_IMPRESSO drop FK_WP_TEMPLATE_PS") });
    EXPECT_THROW(Carregar(), Exception);
}

TEST_F(TSysCfgSecoesTest, OnlyCampaignsInForceAreLoaded)
{
    Executar({ QStringLiteral("insert into PARAMETROS (ID, FK_TABELA_PRECO, TRAVA_VALOR_MINIMO_VENDA, "
                              "TRAVA_QTDE_MINIMA_VENDA) values (1, 4, 0, 1)"),
        QStringLiteral("insert into TABELA_PRECO (ID, STATUS) values (4, 1)"),
        QStringLiteral("insert into PEDIDO_DESCONTO (ID, TIPO, STATUS, FK_PRODUTO, ACIMAX_QUANTIDADE) values "
                       "(1, 1, 0, 7, 3)"),
        QStringLiteral("insert into PEDIDO_DESCONTO (ID, TIPO, STATUS, DATA_INICIO, DATA_FINAL) values "
                       "(2, 2, 0, current_date - 1, current_date + 1)"),
        QStringLiteral("insert into PEDIDO_DESCONTO (ID, TIPO, STATUS, DATA_INICIO) values (3, 2, 0, "
                       "current_date - 1)"),
        QStringLiteral("insert into PEDIDO_DESCONTO (ID, TIPO, STATUS) values (4, 1, 1)"),
        QStringLiteral("insert into PEDIDO_DESCONTO (ID, TIPO, STATUS, DATA_INICIO, DATA_FINAL) values "
                       "(5, 8, 0, current_date - 9, current_date - 1)") });
    TSysCfgGeralVenda &venda = Carregar().Geral.Venda();
    ASSERT_EQ(venda.DescontoAcumulativoAcimaX.size(), 2);
    EXPECT_EQ(venda.DescontoAcumulativoAcimaX[0].ID, 1);
    EXPECT_EQ(venda.DescontoAcumulativoAcimaX[0].PRODUTO, 7);
    EXPECT_DOUBLE_EQ(venda.DescontoAcumulativoAcimaX[0].QTD_ACIMA, 3);
    EXPECT_EQ(venda.DescontoAcumulativoAcimaX[1].ID, 2);
    EXPECT_TRUE(venda.DescontoGlobalAcimaXValor.isEmpty());
    EXPECT_FALSE(venda.DescontoGlobalQuantidadeAtivo);
    EXPECT_EQ(venda.TabelaPrecoId, 0);
    EXPECT_TRUE(venda.TravaMinimoVenda);

    Desconectar();
    Executar({ QStringLiteral("update TABELA_PRECO set STATUS = 0"),
        QStringLiteral("update PARAMETROS set TRAVA_QTDE_MINIMA_VENDA = 0"),
        QStringLiteral(
            "insert into PEDIDO_DESCONTO (ID, TIPO, STATUS, VALOR_XVALOR) values (6, 8, 0, 50)") });
    TSysCfgGeralVenda &ativa = Carregar().Geral.Venda();
    EXPECT_EQ(ativa.TabelaPrecoId, 4);
    EXPECT_FALSE(ativa.TravaMinimoVenda);
    ASSERT_EQ(ativa.DescontoGlobalAcimaXValor.size(), 1);
    EXPECT_DOUBLE_EQ(ativa.DescontoGlobalAcimaXValor[0].XVALOR_VALOR, 50);
    EXPECT_TRUE(ativa.DescontoGlobalQuantidadeAtivo);
}

TEST_F(TSysCfgSecoesTest, MultiProductCampaignsPutExtrasFirstAndSplitTheirItems)
{
    Executar({ QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA) values (2, 'M', 'S')"),
        QStringLiteral("insert into PRODUTO (ID, DESCRICAO) values (9, 'CAFE')"),
        QStringLiteral("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS, MULTI_QUANTIDADE) values "
                       "(1, 2, 12, 0, 3)"),
        QStringLiteral("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS) values (2, 2, 15, 0)"),
        QStringLiteral("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS) values (3, 3, 12, 0)"),
        QStringLiteral("insert into PEDIDO_DESCONTO_ITEM (ID, FK_PEDIDO_DESCONTO, TIPO, FK_PRODUTO) values "
                       "(1, 1, 0, 9)"),
        QStringLiteral("insert into PEDIDO_DESCONTO_ITEM (ID, FK_PEDIDO_DESCONTO, TIPO, DESCRICAO) values "
                       "(2, 1, 1, 'BRINDE')"),
        QStringLiteral("insert into PEDIDO_DESCONTO_ITEM (ID, FK_PEDIDO_DESCONTO, TIPO) values (3, 1, 2)") });
    const QList<TPedidoDesconto_MultiProd_Main> &descontos = Carregar().Empresa(2).Venda().Descontos;
    ASSERT_EQ(descontos.size(), 2);
    EXPECT_EQ(descontos[0].ID, 2);
    const TPedidoDesconto_MultiProd_Main &leve = descontos[1];
    EXPECT_DOUBLE_EQ(leve.QUANTIDADE, 3);
    ASSERT_EQ(leve.PRODUTOS.size(), 1);
    EXPECT_EQ(leve.PRODUTOS[0].PRODUTO_ID, 9);
    EXPECT_EQ(leve.PRODUTOS[0].PRODUTO, QStringLiteral("CAFE"));
    ASSERT_EQ(leve.BRINDES.size(), 1);
    EXPECT_EQ(leve.BRINDES[0].PRODUTO_ID, 0);
    EXPECT_EQ(leve.BRINDES[0].PRODUTO, QStringLiteral("BRINDE"));
}

TEST_F(TSysCfgSecoesTest, SelfServiceConvertsItsValuesAndRefusesTwoRows)
{
    Executar(
        { QStringLiteral("insert into SYS_TERMINALAUTO (ID, FK_EMPRESA, TEMA, CONTROLA_CAIXA, CANCELA_AUTO, "
                         "UTILIZA_FICHA, TIPO_PESQUISA_PRODUTOS, FK_CONSUMIDOR) values (1, 2, 7, 1, 90, 2, "
                         "3, 8)") });
    TSysCfgGeralAutoAtendimento &auto1 = Carregar().Geral.AutoAtendimento();
    EXPECT_EQ(auto1.ID, 1);
    EXPECT_EQ(auto1.Tema, TTemaAutoAtendimento::TTMT_Azul);
    EXPECT_TRUE(auto1.ControlaCaixa);
    EXPECT_FALSE(auto1.EnviaEmailDoc);
    EXPECT_EQ(auto1.CancelaAuto, TTempoCancelamentoPedidoOcioso::TmpCnclPedOcs_60Segundos);
    EXPECT_TRUE(auto1.UtilizaFicha);
    EXPECT_EQ(auto1.TipoPesquisaProduto, TPesquisaProduto::PsqProd_IDProduto);
    EXPECT_EQ(auto1.FK_Consumidor, 8);

    Desconectar();
    Executar(
        { QStringLiteral("insert into SYS_TERMINALAUTO (ID, FK_EMPRESA, CANCELA_AUTO) values (2, 2, 180)") });
    TSysCfg &cfg = Carregar();
    try {
        cfg.Geral.AutoAtendimento();
        ADD_FAILURE() << "two configurations must be refused";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(),
            QStringLiteral("Existe mais de uma configuracao de autoatendimento para esta empresa."));
    }
    // The section stays unloaded, so the next read tries again.
    EXPECT_THROW(cfg.Geral.AutoAtendimento(), TExceptionValidacao);

    // Without a current company nothing is read.
    TDadosGerais::getInstance().SetEmpresaID(0);
    TSysCfgGeralAutoAtendimento &vazio = Carregar().Geral.AutoAtendimento();
    EXPECT_TRUE(vazio.Loaded);
    EXPECT_EQ(vazio.ID, 0);
}

TEST_F(TSysCfgSecoesTest, OwnQuerySectionsOfACompany)
{
    Executar({ QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA) values (2, 'M', 'S')"),
        QStringLiteral(
            "insert into CADASTRO_FISCAL (FK_CADASTRO, PERFIL, CODIGO_RECEITA, METODO_CREDITO) values "
            "(2, 2, '1234', 1)"),
        QStringLiteral(
            "insert into PARAMETROS_IMP_AUTXML (ID, FK_PARAMETROS_IMPRESSO, CNPJ_CPF) values (1, 2, 'A')"),
        QStringLiteral(
            "insert into PARAMETROS_IMP_AUTXML (ID, FK_PARAMETROS_IMPRESSO, CNPJ_CPF) values (2, 2, 'B')"),
        QStringLiteral(
            "insert into PARAMETROS_IMP_AUTXML (ID, FK_PARAMETROS_IMPRESSO, CNPJ_CPF) values (3, 2, 'A')"),
        QStringLiteral(
            "insert into PARAMETROS_IMP_RECORRENCIA (FK_PARAMETROS_IMPRESSO, GERAR_BOLETO, FK_EMAIL) "
            "values (2, 'S', 5)"),
        QStringLiteral("insert into PARAMETROS_FRETE (ID, FK_EMPRESA, FRETE_GERACAO) values (1, 2, 2)"),
        QStringLiteral(
            "insert into PARAMETROS_FRETE_TRANSP (ID, FK_PARAMETROS_FRETE, TIPO, STATUS, LOGIN_DLOG, "
            "AMBIENTE_DLOG) values (1, 1, 2, 1, 'PRIMEIRO', 0)"),
        QStringLiteral(
            "insert into PARAMETROS_FRETE_TRANSP (ID, FK_PARAMETROS_FRETE, TIPO, LOGIN_DLOG) values "
            "(2, 1, 2, 'SEGUNDO')"),
        QStringLiteral(
            "insert into SYS_CONTROLE_PROCESSO (ID, FK_EMPRESA, SEPARACAO_TIPOIMP, CHK_ERP) values "
            "(1, 2, 1, 'N')"),
        QStringLiteral("insert into SYS_CONTROLE_PROCESSO_ITEM (ID, FK_SYS_CONTROLE_PROCESSO, TIPO, ORDEM, "
                       "FK_SITUACAO_PADRAO_INICIO) values (1, 1, 4, 2, 6)"),
        QStringLiteral("insert into SYS_CONTROLE_PROCESSO_ITEM (ID, FK_SYS_CONTROLE_PROCESSO, TIPO, ORDEM) "
                       "values (2, 1, 1, 1)") });
    TSysCfgEmpresa &empresa = Carregar().Empresa(2);
    EXPECT_EQ(empresa.Fiscal().SPED().Perfil, TCadFiscalPerfil::CadFsPerfil_C);
    EXPECT_EQ(empresa.Fiscal().SPED().GuiaCodigoReceita, QStringLiteral("1234"));
    EXPECT_EQ(
        empresa.Fiscal().SPEDPC().IndMetodoApropriacaoCredito, TMetodo_Creditos::MCred_Raterio_Proporcional);
    EXPECT_EQ(empresa.AutXML().AutXmlList, QStringList({ QStringLiteral("A"), QStringLiteral("B") }));
    EXPECT_TRUE(empresa.Mensalidade().GerarBoleto);
    EXPECT_FALSE(empresa.Mensalidade().GerarNFSE);
    EXPECT_EQ(empresa.Mensalidade().ConfigEmail, 5);
    EXPECT_EQ(empresa.Frete().Geracao, TFreteGeracao::TFrtGrc_BaixarPedido);
    const TSysCfgEmpresaFreteDLog &dlog = empresa.FreteDLog();
    EXPECT_EQ(dlog.Usuario, QStringLiteral("PRIMEIRO"));
    EXPECT_EQ(dlog.Tipo, TFreteTipo::TFrtTp_DLog);
    EXPECT_EQ(dlog.Status, TFreteStatus::TFrtSt_Inativo);
    EXPECT_EQ(dlog.Ambiente, TFreteAmbiente::TFrtAmb_Homologacao);
    EXPECT_EQ(empresa.FreteSigep().ID, 0);
    const TSysCfgEmpresaProcessoVenda &processo = empresa.ProcessoVenda();
    ASSERT_EQ(processo.ProcessosVendaOrdem.size(), 2u);
    EXPECT_EQ(
        processo.ProcessosVendaOrdem[0].Tipo, TTipoControleProcessoVenda::TTpCtrlPrVn_LiberacaoFinanceira);
    EXPECT_TRUE(processo.ProcessosVendaOrdem[0].StatusPadraoInicio.IsNull());
    EXPECT_EQ(processo.ProcessosVendaOrdem[1].StatusPadraoInicio.AsInteger(), 6);
    EXPECT_EQ(processo.Impressao.Separacao.TipoImpressao,
        TImpressaoProcessoVendaSeparacaoTipo::TImpPrVndSep_Layout);
    EXPECT_FALSE(processo.ControlaERP);
    EXPECT_FALSE(processo.ControlaCaixa);
}

TEST_F(TSysCfgSecoesTest, ACompanyWithoutRowsKeepsEmptySections)
{
    Executar({ QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA) values (2, 'M', 'S')") });
    TSysCfgEmpresa &empresa = Carregar().Empresa(2);
    EXPECT_TRUE(empresa.ProcessoVenda().ProcessosVendaOrdem.empty());
    EXPECT_FALSE(empresa.ProcessoVenda().ControlaERP);
    EXPECT_FALSE(empresa.Mensalidade().GerarBoleto);
    EXPECT_EQ(empresa.Fiscal().SPED().GuiaCodigoReceita, QString());
    EXPECT_EQ(empresa.FreteDLog().Tipo, TFreteTipo::TFrtTp_Correios);
}

TEST_F(TSysCfgSecoesTest, DirectReadsOfMissingColumnsFailTheirSection)
{
    Executar({ QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA) values (2, 'M', 'S')"),
        QStringLiteral("insert into CADASTRO_FISCAL (FK_CADASTRO, PERFIL) values (2, 1)"),
        QStringLiteral("insert into PARAMETROS (ID, NFE_PRODUTO_CODIGO) values (1, 1)"),
        QStringLiteral("insert into PARAMETROS_IMPRESSO (FK_EMPRESA) values (2)"),
        QStringLiteral("alter table PARAMETROS drop FIM_ADICIONAL_NOTURNO"),
        QStringLiteral("alter table CADASTRO_FISCAL drop CONTA_CONTABIL_INVENTARIO, drop TIPO_ATIVIDADE") });
    TSysCfg &cfg = Carregar();
    EXPECT_THROW(cfg.Geral.Ponto(), Exception);
    EXPECT_THROW(cfg.Geral.Ponto(), Exception);
    EXPECT_THROW(cfg.Empresa(2).Fiscal().SPED(), Exception);
    // The product code of the invoices comes from the parameters, whatever the company.
    EXPECT_EQ(cfg.Empresa(2).Fiscal().NFe().ProdutoCodigo, TNFEProdutoCodigo::NFEPrCod_Referencia);
}

TEST_F(TSysCfgSecoesTest, TheTabletModuleFollowsItsTable)
{
    EXPECT_FALSE(Carregar().Geral.Mobile().UtilizaMobile);
    Desconectar();
    Executar({ QStringLiteral("create table CHANGE_TABLET (ID integer)") });
    EXPECT_TRUE(Carregar().Geral.Mobile().UtilizaMobile);
}

} // namespace

#include "config/TSysCfgLoader.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgLoaderLeitura.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "core/TPN_Geral.h"
#include "core/T_ConfiguracaoIni.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsLoader.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "data/dataset/TField.h"

#include <QFile>
#include <QMutexLocker>
#include <QRegularExpression>

#include <algorithm>
#include <array>

using namespace SysCfgLeitura;

namespace {

constexpr int kTentativasTolerantes = 21;

// Customers whose order-check settings keep their defaults whatever PARAMETROS holds.
constexpr std::array kClientesConferenciaPadrao = { 111, 173, 180, 182, 989, 2286, 3926 };

const QString kSqlClienteConsumidor = QStringLiteral(
    "Execute procedure SP_SET_CONTEXT_INTEGER('USER_SESSION','CLIENTE_CONSUMIDOR',:id_Consumidor)");

TSysCfgLoader::TAviso &Aviso()
{
    static TSysCfgLoader::TAviso aviso;
    return aviso;
}

void Avisar(const QString &pMensagem)
{
    if (Aviso())
        Aviso()(pMensagem);
    else
        qWarning("%s", qUtf8Printable(pMensagem));
}

QString SemDelimitadorFinal(const QString &pPasta)
{
    return pPasta.endsWith(QLatin1Char('/')) ? pPasta.chopped(1) : pPasta;
}

// The chosen database's terminal folder, cleaned and written back into its configuration.
QString PastaTerminal()
{
    const int indice = TDadosGerais::getInstance().IndexBase();
    const bool baseValida = indice >= 0 && indice < ConfiguracoesBase.size();
    QString pasta = baseValida ? ConfiguracoesBase[indice].TerminalPath : QString();
    if (pasta.trimmed().isEmpty())
        pasta = PastaBase;
    pasta = SemDelimitadorFinal(pasta);
    if (baseValida)
        ConfiguracoesBase[indice].TerminalPath = pasta;
    return pasta;
}

QString LimparLinhaErro(QString pLinha)
{
    pLinha = pLinha.trimmed();
    while (pLinha.startsWith(QLatin1Char('-')))
        pLinha = pLinha.mid(1).trimmed();
    return pLinha;
}

// The column the server names on the line after "Column unknown"; empty when none.
QString ColunaDesconhecida(const QString &pMensagem)
{
    const QStringList linhas = pMensagem.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (int i = 0; i < linhas.size(); ++i)
        if (LimparLinhaErro(linhas[i]).toUpper().contains(QLatin1String("COLUMN UNKNOWN")))
            return i + 1 < linhas.size() ? LimparLinhaErro(linhas[i + 1]) : QString();
    return QString();
}

// A new text clears the parameters; the values already set go on to the new text.
void TrocarTexto(TAbsSQL &pSQL, const QString &pTexto)
{
    QList<std::pair<QString, Variant>> valores;
    for (const QString &nome : pSQL.ParamNames())
        valores.append({ nome, pSQL.ParamByName(nome).Value() });
    pSQL.SQL().SetText(pTexto);
    const QStringList restantes = pSQL.ParamNames();
    for (const auto &[nome, valor] : valores)
        if (restantes.contains(nome))
            pSQL.ParamByName(nome).SetValue(valor);
}

// Whole names only: a missing "UF" must not touch "UF_MUNICIPIO_IBGE" or "Ibge.UF".
QString TrocarColunaPorNull(const QString &pSQL, const QString &pColuna)
{
    const QRegularExpression nome(
        QStringLiteral("(?<![\\w$.])%1(?![\\w$])").arg(QRegularExpression::escape(pColuna)),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return QString(pSQL).replace(nome, QStringLiteral("null"));
}

// False when nothing could be replaced: without a name (which would match between any two
// characters and scatter "null" through the statement), or with one the text does not hold.
// Retrying the same text could only fail again.
bool TrocarColuna(TAbsSQL &pSQL, const QString &pColuna)
{
    const QString texto = pSQL.SQL().Text();
    const QString trocado = pColuna.isEmpty() ? texto : TrocarColunaPorNull(texto, pColuna);
    if (trocado == texto)
        return false;
    TrocarTexto(pSQL, trocado);
    return true;
}

const QString kSqlEmpresas = Linhas({
    QStringLiteral(
        "select (Emp.ID) EMP_ID, CNPJ_CPF, RAZAO_SOCIAL, FANTASIA, EmpEnd.UF, Ibge.CODIGO_MUNICIPIO,"),
    QStringLiteral("  E_MAIL, INSCRICAO_RG, INSCRICAO_SUFRAMA, INSCRICAO_MUNICIPAL, REGISTRO_TRIB_ISSQN,"),
    // The lines of business are the company's own (CADASTRO); the fiscal profile has flags of the same names.
    QStringLiteral("  EmpFsc.REGIME_APURACAO_ICMS, CRT, Emp.CHK_VAREJO, Emp.CHK_ATACADO, Emp.CHK_INDUSTRIAL, "
                   "Emp.CHK_PRESTADOR_SERVICO,"),
    QStringLiteral("  Emp.CHK_IMPORTADOR, Emp.CHK_EXPORTADOR, Emp.CHK_DESPOSITO_FECHADO"),
    QStringLiteral("from CADASTRO Emp"),
    QStringLiteral(
        "left join CADASTRO_ENDERECO EmpEnd on (EmpEnd.FK_CADASTRO = Emp.ID) and (EmpEnd.TIPO_ENDERECO = 0)"),
    QStringLiteral("left join CADASTRO_FISCAL   EmpFsc on (EmpFsc.FK_CADASTRO = Emp.ID)"),
    QStringLiteral("left join UF_MUNICIPIO_IBGE   Ibge on (Ibge.ID = EmpEnd.FK_UF_MUNICIPIO_IBGE)"),
    QStringLiteral("where Emp.CHK_EMPRESA = 'S'"),
});

const QString kSqlTipoPedidos = Linhas({
    QStringLiteral(
        "select ID, TIPO, DESCRICAO, NOTA_FISCAL_IMPRIME, STATUS_TP_PEDIDO, PIS_ALIQUOTA, PIS_CST,"),
    QStringLiteral("  COFINS_ALIQUOTA, COFINS_CST, IPI_CST, PEDIDO_CALCULA_IBS_CBS, ESTOQUE_ENTRADA_SAIDA"),
    QStringLiteral("from TIPO_PEDIDO TpPed"),
});

const QString kSqlValorVenda = Linhas({
    QStringLiteral("select ID, FK_TABELA_PRECO_ORIGEM, FK_TABELA_PRECO_DESTINO, PERCENTUAL"),
    QStringLiteral("from PARAMETROS_VALOR_VENDA"),
});

const QString kSqlUsuario = Linhas({
    QStringLiteral("select b.ID FK_MODULO,"),
    QStringLiteral("COALESCE(a.PERMISSAO,1) PERMISSAO,"),
    QStringLiteral("COALESCE(PERMISSAO_NOVO,1) PERMISSAO_NOVO,"),
    QStringLiteral("COALESCE(PERMISSAO_EDITAR,1) PERMISSAO_EDITAR,"),
    QStringLiteral("COALESCE(PERMISSAO_EXCLUIR,1) PERMISSAO_EXCLUIR,"),
    QStringLiteral("upper(b.MODULO) MODULO   FROM"),
    QStringLiteral("SYS_MODULO b"),
    QStringLiteral("left join SYS_USUARIO_MODULO a on b.ID = a.FK_MODULO and fk_usuario = :FK_USUARIO"),
});

QString SqlParametrosEmpresa()
{
    QStringList colunas;
    for (const QString &coluna : TSysCfgLoader::ColunasParametrosEmpresa())
        colunas.append(QStringLiteral("IMP.") + coluna);
    // One value for every company: the product code of the invoices lives in PARAMETROS.
    colunas.append(
        QStringLiteral("(select first 1 NFE_PRODUTO_CODIGO from PARAMETROS) as NFE_PRODUTO_CODIGO"));
    colunas.append(QStringLiteral("C.FK_CONTABILISTA as C_FK_CONTABILISTA"));
    colunas.append(QStringLiteral("C.FK_PRODUTO_FISCAL_GRUPO as C_FK_PRODUTO_FISCAL_GRUPO"));
    return Linhas({
        QStringLiteral("SELECT first 1 ") + colunas.join(QStringLiteral(", ")),
        QStringLiteral("FROM PARAMETROS_IMPRESSO IMP"),
        QStringLiteral("INNER JOIN CADASTRO_FISCAL C ON C.FK_CADASTRO = IMP.FK_EMPRESA"),
        QStringLiteral("WHERE IMP.FK_EMPRESA = :FK_EMPRESA"),
    });
}

// The value as stored; unassigned when the dataset has no such column, which is the case for
// every column of a parameter table without rows.
Variant ValorSeExistir(const TDataSet *pDtSet, const QString &pCampo)
{
    const TField *campo = pDtSet->FindField(pCampo);
    return campo ? campo->AsVariant() : Variant();
}

} // namespace

TSysCfgLoader::TSysCfgLoader(QObject *AOwner, TAbsDataBase *pBase)
    : TSysCfgLoaderDefault(AOwner, pBase)
    , FSQLEmpresas(NovoComando(Transaction(), kSqlEmpresas))
    , FSQLTipoPedidos(NovoComando(Transaction(), kSqlTipoPedidos))
    , FSQLValorVenda(NovoComando(Transaction(), kSqlValorVenda))
{
}

TSysCfgLoader::~TSysCfgLoader() = default;

TAbsDataBase *TSysCfgLoader::Base() const
{
    return Transaction()->AbsDataBase();
}

void TSysCfgLoader::InstalarAviso(TAviso pAviso)
{
    Aviso() = std::move(pAviso);
}

const QStringList &TSysCfgLoader::ColunasParametrosEmpresa()
{
    static const QStringList colunas = {
        QStringLiteral("NFSE_REGIME_ESPECIAL"),
        QStringLiteral("NFSE_INCENTIVADOR_CULTURAL"),
        QStringLiteral("MODELO_LAYOUT_PDV"),
        QStringLiteral("FORCAR_TEMA_PARAMETROS"),
        QStringLiteral("UTILIZA_NFCE_CONTINGENCIA"),
        QStringLiteral("UTILIZA_NFE_CONTINGENCIA"),
        QStringLiteral("VENDA_PEDIDO_QTDE_ITEM"),
        QStringLiteral("PDV_VENDA_SEM_ESTOQUE"),
        QStringLiteral("CONTROLA_PROCESSO_VENDA"),
        QStringLiteral("PERMITE_IMPRESSAO_PEDIDO"),
        QStringLiteral("FK_EMPRESA_FATURA"),
        QStringLiteral("NFE_LOGO_EMPRESA"),
        QStringLiteral("NFP_WEBSERVICE_USER"),
        QStringLiteral("NFP_WEBSERVICE_PASSWORD"),
        QStringLiteral("NFP_WEBSERVICE_TYPE"),
        QStringLiteral("NOTA_FISCAL_SERIE"),
        QStringLiteral("FK_NOTA_FISCAL_LAYOUT"),
        QStringLiteral("NOTA_FISCAL_QTDE_ITEM"),
        QStringLiteral("NOTA_FISCAL_QTDE_SERVICO"),
        QStringLiteral("NOTA_FISCAL_ENDERECO_ENTREGA"),
        QStringLiteral("QUEBRA_AUTO_NOTA_FISCAL"),
        QStringLiteral("NFE_FORMATO_IMPRESSAO_DANFE"),
        QStringLiteral("NFE_DIRETORIO_REPOSITORIO"),
        QStringLiteral("NFE_AMBIENTE"),
        QStringLiteral("NFE_DIRETORIO_LOGO_EMPRESA"),
        QStringLiteral("FK_EMAIL_NFE"),
        QStringLiteral("NFE_FORMA_EMISSAO"),
        QStringLiteral("NFE_PEDIDO_NUMERO_IMPRIMIR"),
        QStringLiteral("UTILIZA_GNRE_ONLINE"),
        QStringLiteral("UTILIZA_GNRE_ONLINE_DIFAL"),
        QStringLiteral("UTILIZA_GNRE_ONLINE_FCP"),
        QStringLiteral("GNRE_LAYOUT"),
        QStringLiteral("NFE_VERSAO"),
        QStringLiteral("IMPRIME_DANFE_IMPORTACAO"),
        QStringLiteral("MODELO_LAYOUT_DANFE"),
        QStringLiteral("NFE_OPERACAO_FINALIDADE_PADRAO"),
        QStringLiteral("NFE_INDICACAO_PRESSENCA_PADRAO"),
        QStringLiteral("NFE_CODIGO_CSRT"),
        QStringLiteral("DUIMP_TIPO"),
        QStringLiteral("DUIMP_CLIENTID"),
        QStringLiteral("DUIMP_SECRET"),
        QStringLiteral("NFCE_MODELO_DANFE"),
        QStringLiteral("IDENTIFICADO_CSC"),
        QStringLiteral("ID_TOKEN"),
        QStringLiteral("NFCE_VERSAO"),
        QStringLiteral("NFCE_INDICACAO_PRESSENCA_PADRAO"),
        QStringLiteral("NFCE_DIRETORIO_REPOSITORIO"),
        QStringLiteral("NFCE_AMBIENTE"),
        QStringLiteral("FK_EMAIL_NFCE"),
        QStringLiteral("NFCE_FORMA_EMISSAO"),
        QStringLiteral("NFCE_IMP_DESCONTO_ITEM"),
        QStringLiteral("SAT_CHAVE_AUTORIZACAO"),
        QStringLiteral("SAT_MODO_LAYOUT"),
        QStringLiteral("MDFE_DIRETORIO_REPOSITORIO"),
        QStringLiteral("FK_EMAIL_MDFE"),
        QStringLiteral("MDFE_TIPO_EMITENTE_PADRAO"),
        QStringLiteral("MDFE_TIPO_TRANSPORTADOR_PADRAO"),
        QStringLiteral("MDFE_AMBIENTE"),
        QStringLiteral("MDFE_VERSAO"),
        QStringLiteral("MDFE_FORMATO_IMPRESSAO_DAMDFE"),
        QStringLiteral("MDFE_FORMA_EMISSAO"),
        QStringLiteral("FK_TIPO_PEDIDO_NFSE"),
        QStringLiteral("TIPO_ENVIO_NFSE"),
        QStringLiteral("FK_TIPO_PEDIDO_KIT_ENT"),
        QStringLiteral("FK_TIPO_PEDIDO_KIT_SAI"),
        QStringLiteral("FK_TIPO_PEDIDO_PRO_ACAB_ENT"),
        QStringLiteral("FK_TIPO_PEDIDO_MAT_PRIMA_SAI"),
        QStringLiteral("IFOOD_RESTAURANTE_UUID"),
        QStringLiteral("IFOOD_PIZZA_SABORES_MAX"),
        QStringLiteral("FK_TIPO_PAGAMENTO_IFOOD"),
        QStringLiteral("IFOOD_ENVIO_RECEBIMENTO"),
        QStringLiteral("FK_PRODUTO_IFOOD"),
        QStringLiteral("IFOOD_TIPO_CATEGORIA"),
        QStringLiteral("IFOOD_TAXA_TIPO"),
        QStringLiteral("SITEMERCADO_UTILIZA"),
        QStringLiteral("SITEMERCADO_IDLOJA"),
        QStringLiteral("SITEMERCADO_CLIENTID"),
        QStringLiteral("SITEMERCADO_CLIENTSECRT"),
        QStringLiteral("FK_SITEMERCADO_PRCPROMO"),
        QStringLiteral("FK_SITEMERCADO_PRCATAC"),
        QStringLiteral("FK_SITEMERCADO_TPPEDIDO"),
        QStringLiteral("FK_SITEMERCADO_USUARIO"),
        QStringLiteral("FK_SITEMERCADO_SITUA"),
        QStringLiteral("FK_WP_CONFIG"),
        QStringLiteral("FK_WP_TEMPLATE_NFCE"),
        QStringLiteral("FK_WP_TEMPLATE_SAT"),
        QStringLiteral("FK_WP_TEMPLATE_MFE"),
        QStringLiteral("FK_WP_TEMPLATE_PS"),
        QStringLiteral("FK_WP_TEMPLATE_FATURA"),
        QStringLiteral("FK_WP_TEMPLATE_MAIL"),
        QStringLiteral("PEDIDOVENDA_TIPOIMP"),
        QStringLiteral("PEDIDO_VENDA_MODELO"),
        QStringLiteral("FK_PEDIDOVENDA_DINAMICO"),
        QStringLiteral("FK_VENDA_PEDIDO_LAYOUT"),
        QStringLiteral("FK_VENDA_PEDIDO_LAYOUT_MINI"),
        QStringLiteral("PEDIDOCOMPRA_TIPOIMP"),
        QStringLiteral("PEDIDO_COMPRA_MODELO"),
        QStringLiteral("FK_PEDIDOCOMPRA_DINAMICO"),
        QStringLiteral("ENTREGA_TIPOIMP"),
        QStringLiteral("PEDIDO_ENTREGA_MODELO"),
        QStringLiteral("FK_ENTREGA_DINAMICO"),
        QStringLiteral("FK_ENTREGA_PEDIDO_LAYOUT"),
        QStringLiteral("MINUTADESPACHO_TIPOIMP"),
        QStringLiteral("MINUTA_DESPACHO_MODELO"),
        QStringLiteral("FK_MINUTADESPACHO_DINAMICO"),
        QStringLiteral("REPRESENTACAO_TIPOIMP"),
        QStringLiteral("REPRESENTACAO_FORNECEDOR_MODELO"),
        QStringLiteral("FK_REPRESENTACAO_DINAMICO"),
        QStringLiteral("DUPLICATA_TIPOIMP"),
        QStringLiteral("DUPLICATA_MODELO"),
        QStringLiteral("FK_DUPLICATA_DINAMICO"),
        QStringLiteral("FK_DUPLICATA_LAYOUT"),
        QStringLiteral("VALETROCA_TIPOIMP"),
        QStringLiteral("VALETROCA_MODELO"),
        QStringLiteral("FK_VALETROCA_DINAMICO"),
        QStringLiteral("FK_VALE_TROCA_LAYOUT_MINI"),
        QStringLiteral("ORDEMPRODUCAO_TIPOIMP"),
        QStringLiteral("ORDEM_PRODUCAO_MODELO"),
        QStringLiteral("FK_ORDEMPRODUCAO_DINAMICO"),
        QStringLiteral("ORCAMENTO_TIPOIMP"),
        QStringLiteral("PEDIDO_ORCAMENTO_MODELO"),
        QStringLiteral("FK_ORCAMENTO_DINAMICO"),
        QStringLiteral("CONFERENCIA_TIPOIMP"),
        QStringLiteral("PEDIDO_CONFERENCIA_MODELO"),
        QStringLiteral("FK_CONFERENCIA_DINAMICO"),
        QStringLiteral("FK_PEDIDO_CONFERENCIA_LAYOUT"),
        QStringLiteral("ENCOMENDA_TIPOIMP"),
        QStringLiteral("FK_PEDIDOENCOMENDA_DINAMICO"),
        QStringLiteral("FK_ENCOMENDA_PEDIDO_LAYOUT"),
        QStringLiteral("FK_ENCOMENDA_PEDIDO_LAYOUT_MINI"),
        QStringLiteral("DOCAUXILIAR_TIPOIMP"),
        QStringLiteral("FK_DOCAUXILIAR_DINAMICO"),
        QStringLiteral("FK_DOCAUXILIAR_LAYOUT"),
        QStringLiteral("FK_DOCAUXILIAR_LAYOUT_MINI"),
        QStringLiteral("AJUSTE_TIPOIMP"),
        QStringLiteral("FK_AJUSTE_DINAMICO"),
        QStringLiteral("FK_AJUSTE_LAYOUT"),
        QStringLiteral("FK_AJUSTE_LAYOUT_MINI"),
        QStringLiteral("COB_ELET_TIPOIMP"),
        QStringLiteral("COB_ELET_AGRUPAMENTO"),
        QStringLiteral("FK_COB_ELET_COB_DINAMICO"),
        QStringLiteral("FK_COB_ELET_VENC_DINAMICO"),
        QStringLiteral("FK_COB_ELET_AMBOS_DINAMICO"),
        QStringLiteral("FK_COB_ELET_COMPRA_DINAMICO"),
        QStringLiteral("FK_COB_ELET_PAG_DINAMICO"),
        QStringLiteral("FK_COB_ELET_COB_HTML"),
        QStringLiteral("FK_COB_ELET_VENC_HTML"),
        QStringLiteral("FK_COB_ELET_AMBOS_HTML"),
        QStringLiteral("FK_COB_ELET_COMPRA_HTML"),
        QStringLiteral("FK_COB_ELET_PAG_HTML"),
        QStringLiteral("FK_EMAIL_CONF_PGTO"),
        QStringLiteral("FK_CONF_PGTO_HTML"),
        QStringLiteral("ORDEM_SERVICO_TIPOIMP"),
        QStringLiteral("FK_ORDEM_SERVICO_DINAMICO"),
        QStringLiteral("FK_ORDEM_SERVICO_LAYOUT"),
        QStringLiteral("FK_ORDEM_SERVICO_LAYOUT_MINI"),
        QStringLiteral("OS_ADICIONAL_TIPOIMP"),
        QStringLiteral("FK_ORDEM_SERVICO_ADIC_DINAMICO"),
        QStringLiteral("FK_OS_ADICIONAL_LAYOUT_MINI"),
        QStringLiteral("REMESSA_TIPOIMP"),
        QStringLiteral("FK_REMESSA_PEDIDO_LAYOUT_MINI"),
        QStringLiteral("FK_PEDIDOREMESSA_DINAMICO"),
        QStringLiteral("FK_REMESSA_PEDIDO_LAYOUT"),
        QStringLiteral("REMESSA_MODELO_FIXO"),
        QStringLiteral("CARNE_TIPOIMP"),
        QStringLiteral("CARNE_MODELO"),
        QStringLiteral("FK_CARNE_DINAMICO"),
        QStringLiteral("LISTA_ESCOLAR_TIPOIMP"),
        QStringLiteral("LISTA_ESCOLAR_MODELO"),
        QStringLiteral("FK_LISTA_ESCOLAR_DINAMICO"),
        QStringLiteral("FK_LISTA_ESCOLAR_LAYOUT"),
        QStringLiteral("LISTA_CASAMENTO_TIPOIMP"),
        QStringLiteral("LISTA_CASAMENTO_MODELO"),
        QStringLiteral("FK_LISTA_CASAMENTO_DINAMICO"),
        QStringLiteral("FK_LISTA_CASAMENTO_LAYOUT"),
        QStringLiteral("COMPRA_DEVOLUCAO_TIPOIMP"),
        QStringLiteral("COMPRA_DEVOLUCAO_MODELO"),
        QStringLiteral("FK_COMPRA_DEVOLUCAO_DINAMICO"),
        QStringLiteral("VENDA_DEVOLUCAO_TIPOIMP"),
        QStringLiteral("VENDA_DEVOLUCAO_MODELO"),
        QStringLiteral("FK_VENDA_DEVOLUCAO_DINAMICO"),
        QStringLiteral("COZINHA_TIPOIMP"),
        QStringLiteral("UTILIZA_IMPRESSAO_PRATO"),
        QStringLiteral("FK_COZINHA_DINAMICO"),
        QStringLiteral("FK_COZINHA_CANC_DINAMICO"),
        QStringLiteral("FK_COMANDA_LAYOUT"),
        QStringLiteral("FK_CONSIGNACAO_MOV_DINAMICO"),
        QStringLiteral("FK_FRETE_DINAMICO_SC"),
        QStringLiteral("FK_COMODATO_MOV_DINAMICO"),
        QStringLiteral("FK_COMODATO_MOV_DINAMICO_PF"),
        QStringLiteral("ETQ_DANFE_SIMPL_TIPOIMP"),
        QStringLiteral("ETQ_DANFE_SIMPL_MODELO"),
        QStringLiteral("FK_ETQ_DANFE_SIMPL_DINAMICO"),
        QStringLiteral("CATALOGO_TIPOIMP"),
        QStringLiteral("CATALOGO_MODELO"),
        QStringLiteral("FK_CATALOGO_DINAMICO"),
        QStringLiteral("CONF_RESUM_LAYOUT_TIPO"),
        QStringLiteral("FK_CONF_ANALIT_DINAMICO"),
        QStringLiteral("FK_EMAIL_TEMPL_NFE"),
        QStringLiteral("FK_EMAIL_TEMPL_NFE_BOLETO"),
    };
    return colunas;
}

void TSysCfgLoader::ExecQueryTolerante(TAbsSQL &pSQL)
{
    for (int tentativa = 1;; ++tentativa) {
        try {
            pSQL.ExecQuery();
            return;
        } catch (const Exception &e) {
            if (tentativa == kTentativasTolerantes)
                throw;
            if (e.Message().toUpper().contains(QLatin1String("COLUMN UNKNOWN"))
                && !TrocarColuna(pSQL, ColunaDesconhecida(e.Message())))
                throw;
        }
    }
}

TAbsMemDataSet *TSysCfgLoader::ParametrosDataSet()
{
    if (!FDataSetCache) {
        auto parametros = std::make_unique<TAbsMemDataSet>();
        TAbsLoader::LoadToDtSet(QStringLiteral("select * from PARAMETROS"), parametros.get(), Transaction());
        FDataSetCache = std::move(parametros);
    }
    return FDataSetCache.get();
}

TAbsMemDataSet *TSysCfgLoader::ParametrosEmpresaDataSet(int pEmpresaId)
{
    auto &linha = FCacheParametrosEmpresa[pEmpresaId];
    if (!linha) {
        auto parametros = std::make_unique<TAbsMemDataSet>();
        std::unique_ptr<TAbsTransaction> leitura(Base()->GetNewAbsTransactionReadOnly());
        TAbsLoader::LoadToDtSet(
            SqlParametrosEmpresa(), parametros.get(), { Variant(pEmpresaId) }, leitura.get());
        linha = std::move(parametros);
    }
    return linha.get();
}

void TSysCfgLoader::Load(TSysCfg &pSysCfg)
{
    if (pSysCfg.Carregado)
        return;
    pSysCfg.Carregado = true;
    Transaction()->StartTransaction();
    try {
        CarregarArvore(pSysCfg);
        Transaction()->Commit();
    } catch (Exception &e) {
        try {
            Transaction()->Rollback();
        } catch (...) {
            // The load's error is the one the caller must see.
        }
        e.SetMessage(QStringLiteral("Erro ao carregar configurações\r") + e.Message());
        throw;
    }
}

void TSysCfgLoader::CarregarArvore(TSysCfg &pSysCfg)
{
    ParametrosDataSet();
    FEmpresaID = TInstallSettings::Get(QStringLiteral("CODIGO_CLIENTE_NORVIA"), QStringLiteral("0")).toInt();
    for (TAbsSQL *comando : { FSQLEmpresas.get(), FSQLTipoPedidos.get(), FSQLValorVenda.get() })
        ExecQueryTolerante(*comando);
    pSysCfg.onLoadUsuario
        = [this](TSysCfgAncestralLista *pClass, int pIndex) { LoadUsuario(pClass, pIndex); };

    TSysCfgGeral &geral = pSysCfg.Geral;
    PreencherGeral(geral);
    Anexar(geral.Modulos(), &TSysCfgLoader::LoadModulos);
    Anexar(geral.OrdemProducao(), &TSysCfgLoader::LoadOrdemProducao);
    Anexar(geral.SistemaFlex(), &TSysCfgLoader::LoadSistemaFlex);

    TSysCfgGeralDefault &cfgDefault = geral.CfgDefault();
    {
        QMutexLocker locker(&cfgDefault.Critical());
        ResolverEmpresaPadrao(geral);
        if (TPN_Geral::IsMainThread())
            ResolverArquivosTerminal(cfgDefault);
    }
    AplicarClienteConsumidor(cfgDefault);
    PreencherCfgDefault(cfgDefault);
    AnexarSecoesGerais(geral);

    PreencherEmpresas(pSysCfg);
    PreencherTiposPedido(pSysCfg);
    PreencherValoresVenda(pSysCfg);
    FSQLEmpresas->Close();
    FSQLTipoPedidos->Close();
    FSQLValorVenda->Close();
}

void TSysCfgLoader::PreencherGeral(TSysCfgGeral &pGeral)
{
    TAbsMemDataSet *p = ParametrosDataSet();
    pGeral.ControleEmpresaPadrao
        = ComoEnum<TControlaEmpresaPadrao>(ReadInteger(p, QStringLiteral("CONTROLE_EMPRESA_PADRAO")));
    pGeral.MultiEmpresa = ReadBoolean(p, QStringLiteral("MULTI_EMPRESA"), true);
    pGeral.ChinesModulo = ReadBoolean(p, QStringLiteral("UTILIZA_MODULO_CHINES"), false);
    pGeral.ProdutoReferenciaUtiliza = ReadBoolean(p, QStringLiteral("UTILIZA_REFERENCIA"), false);
    pGeral.DepartamentoUtiliza = ReadBoolean(p, QStringLiteral("UTILIZA_DEPARTAMENTO"), false);
    pGeral.ProdutoSimilarUtiliza = ReadBoolean(p, QStringLiteral("UTILIZA_PRODUTO_SIMILAR"), false);
    pGeral.UtilizaFarmacia = ReadBoolean(p, QStringLiteral("UTILIZA_FARMACIA"), false);
    pGeral.PermiteCnpjCpfDuplicado = ReadBoolean(p, QStringLiteral("PERMITE_CPF_CNPJ_DUPLICADO"), false);
    pGeral.CopiaAutomaticoEndNF = ReadBoolean(p, QStringLiteral("CopiaAutomaticoEndNF"), false);
    pGeral.DigitaCodigo = ComoEnum<TDigitaCodigo>(ReadInteger(p, QStringLiteral("DIGITA_CODIGO")));
    pGeral.ModeloEncomenda
        = ComoEnum<TModeloEncomenda>(ReadInteger(p, QStringLiteral("PDV_MODELO_ENCOMENDA")));
    pGeral.DigitaCodigoDescricao = ReadBoolean(p, QStringLiteral("DIGITA_CODIGO_DESCRICAO"), true);
    pGeral.Pdv_CadCliente = ComoEnum<TPdv_CadCliente>(ReadInteger(p, QStringLiteral("PDV_CAD_CLIENTE")));
    pGeral.TrocaCompleta = ComoEnum<TTipoTrocaPDV>(ReadInteger(p, QStringLiteral("PDV_TROCA_TIPO")));
    pGeral.HorarioVerao = ReadBoolean(p, QStringLiteral("HORARIO_VERAO"), false);
    pGeral.ControlaPagamentoCadastro = ReadBoolean(p, QStringLiteral("CTRL_PGTO_CADASTRO"), false);
    pGeral.CalculaEstoqueOS = ReadBoolean(p, QStringLiteral("OS_CALCULA_ESTOQUE"), false);
    pGeral.CheckListObrigatorioOS = ReadInteger(p, QStringLiteral("OS_CHECKLIST_OBRIGATORIO"));
    pGeral.ProdutoGradeTipo = ComoEnum<TProdutoGradeTipo>(ReadInteger(p, QStringLiteral("GRADE_TIPO")));
    pGeral.GradeInsereImagemPor
        = ComoEnum<TProdutoGradeImagem>(ReadInteger(p, QStringLiteral("GRADE_IMAGEM")));
    pGeral.GradeInsereeNorviaPor
        = ComoEnum<TProdutoGradeENorvia>(ReadInteger(p, QStringLiteral("GRADE_ENORVIA")));
    pGeral.GradeInserePesoPor = ComoEnum<TProdutoGradePeso>(ReadInteger(p, QStringLiteral("GRADE_PESO")));
    pGeral.GradeExibirEstoque
        = ComoEnum<TProdutoGradeExibirEstoque>(ReadInteger(p, QStringLiteral("GRADE_ESTOQUE")));
    pGeral.TipoDescontoAutomatico
        = ComoEnum<TTypeDescontoAutomatico>(ReadInteger(p, QStringLiteral("TIPO_DESCONTO_GRADE")));
    pGeral.LoginTipoPadrao
        = ComoEnum<TControleUsuario>(ReadInteger(p, QStringLiteral("TIPO_CONTROLE_USUARIO")));
    pGeral.HabilitaQtde = ReadBoolean(p, QStringLiteral("BALANCO_DIGITA_QUANT"), false);
    pGeral.AjusteAutomatico = ReadBoolean(p, QStringLiteral("BALANCO_AJUSTE_AUTO"), false);
    pGeral.ConsultaAutomaticaCNPJ = ReadInteger(p, QStringLiteral("CONSULTA_AUTOMATICA_CNPJ"));
    pGeral.ControleItens = ComoEnum<TControlaItens>(ReadInteger(p, QStringLiteral("CONTROLA_ITENS")));
    pGeral.FidelidadeUtiliza = ReadBoolean(p, QStringLiteral("UTILIZA_FIDELIDADE"), false);
    pGeral.CodigoMenuUtiliza = ReadBoolean(p, QStringLiteral("UTILIZA_CODIGO_MENU"), false);
    pGeral.CIEmpresaID = FEmpresaID;
    pGeral.UtilizaAprovacaoCliente
        = ComoEnum<TUtilizaAprovacaoCliente>(ReadInteger(p, QStringLiteral("UTILIZA_APROVACAO_CLIENTE")));
    pGeral.AprovacaoAutomaticaClientePDV = ComoEnum<TAprovacaoClienteAutomaticaPDV>(
        ReadInteger(p, QStringLiteral("APROVACAO_AUTOMATICA_PDV")));
    pGeral.UtilizaTraducao = ReadBoolean(p, QStringLiteral("UTILIZA_TRADUCAO"), false);
    pGeral.ValidaGtin = ComoEnum<TGtinProdutoPrioridade>(ReadInteger(p, QStringLiteral("VALIDAR_GTIN")));
    pGeral.InsereDadosCCG = ComoEnum<TGtinProdutoIncluir>(ReadInteger(p, QStringLiteral("INSERIR_CCG")));
    pGeral.PercentualDescontoAnual = ReadFloat(p, QStringLiteral("NRV_PERCENTUAL_DESC_ANUAL"));
}

void TSysCfgLoader::ResolverEmpresaPadrao(TSysCfgGeral &pGeral)
{
    TDadosGerais &sessao = TDadosGerais::getInstance();
    TAbsMemDataSet *p = ParametrosDataSet();
    const bool principal = TPN_Geral::IsMainThread();
    const int empresaIni = sessao.ConfiguracaoOriginalIniEmpresa();
    const bool porUsuario
        = pGeral.ControleEmpresaPadrao == TControlaEmpresaPadrao::TCtlEmp_Usuario_Parametros;

    if (!porUsuario && empresaIni != 0) {
        const int empresaParametros = ReadInteger(p, QStringLiteral("FK_EMPRESA"));
        if (empresaParametros != 0 && principal && empresaParametros != empresaIni)
            Avisar(QStringLiteral("Configuração da Empresa padrão divergente! Contate a Norvia Sistemas!"));
    }

    int empresa = 0;
    if (pGeral.ControleEmpresaPadrao == TControlaEmpresaPadrao::TCtlEmp_Parametros) {
        empresa = ReadInteger(p, QStringLiteral("FK_EMPRESA"));
    } else if (porUsuario) {
        const Variant doFuncionario
            = Base()->GetLookup(Variant(sessao.UsuarioAtual().ID), QStringLiteral("Usu.ID"),
                QStringLiteral("SYS_USUARIO Usu\r\ninner join CADASTRO Cad on (Cad.ID = Usu.FK_FUNCIONARIO)"),
                QStringLiteral("Cad.FK_EMPRESA"), QString(), Transaction(), true);
        pGeral.MultiEmpresa = doFuncionario.IsNullOrEmpty();
        empresa
            = pGeral.MultiEmpresa ? ReadInteger(p, QStringLiteral("FK_EMPRESA")) : doFuncionario.AsInteger();
    }

    TSysCfgGeralDefault &cfgDefault = pGeral.CfgDefault();
    cfgDefault.EmpresaId = empresa;
    if (empresa == 0)
        cfgDefault.EmpresaId = sessao.EmpresaID();
    else if (principal)
        sessao.SetEmpresaID(empresa);
}

// The terminal ini is kept per company; an installation's single "TERMINAL.INI" becomes the
// company's file the first time.
void TSysCfgLoader::ResolverArquivosTerminal(const TSysCfgGeralDefault &pCfgDefault)
{
    TDadosGerais &sessao = TDadosGerais::getInstance();
    const QString pasta = PastaTerminal();
    const QString arquivoEmpresa = pasta + QStringLiteral("/TERMINAL_EMPRESA_")
        + QString::number(pCfgDefault.EmpresaId) + QStringLiteral(".ini");
    const QString arquivoUnico = pasta + QStringLiteral("/TERMINAL.INI");

    if (!QFile::exists(arquivoEmpresa) && QFile::exists(arquivoUnico)) {
        QFile::copy(arquivoUnico, arquivoEmpresa);
        if (QFile::exists(arquivoEmpresa))
            QFile::remove(arquivoUnico);
    }
    const bool ficaNoUnico = !QFile::exists(arquivoEmpresa) && QFile::exists(arquivoUnico);
    sessao.SetPathTerminalIni(ficaNoUnico ? arquivoUnico : arquivoEmpresa);
    sessao.SetPathDadosPAFIni(pasta + QStringLiteral("/DadosPAF.ini"));
}

// The database session keeps the consumer customer; the main connection sets it again after
// every reconnection, from the configuration current then.
void TSysCfgLoader::AplicarClienteConsumidor(TSysCfgGeralDefault &pCfgDefault)
{
    pCfgDefault.ClienteId = ReadInteger(ParametrosDataSet(), QStringLiteral("FK_CLIENTE"));
    if (TPN_Geral::IsMainThread())
        Base()->AddOnConectAfterConfig([](TAbsDataBase *pDataBase, TSysCfg *pSysCfg) {
            if (pSysCfg)
                pDataBase->ExecuteSQL(
                    nullptr, kSqlClienteConsumidor, { Variant(pSysCfg->Geral.CfgDefault().ClienteId) });
        });
    Base()->ExecuteSQL(nullptr, kSqlClienteConsumidor, { Variant(pCfgDefault.ClienteId) });
}

void TSysCfgLoader::PreencherCfgDefault(TSysCfgGeralDefault &pCfgDefault)
{
    TAbsMemDataSet *p = ParametrosDataSet();
    pCfgDefault.TransportadorId = ReadInteger(p, QStringLiteral("FK_TRANSPORTADORA"));
    pCfgDefault.LogotipoImprimir = ReadBoolean(p, QStringLiteral("IMPRIMIR_LOGOTIPO"), true);
    pCfgDefault.EstoqueSaldoConsultar
        = ComoEnum<TConsultaSaldoEstoque>(ReadInteger(p, QStringLiteral("CONSULTA_SALDO_ESTOQUE")));
    pCfgDefault.ModoConsulta = ComoEnum<TModuloConsulta>(ReadInteger(p, QStringLiteral("MODULO_CONSULTA")));
    pCfgDefault.ParametroConfiguraGrid
        = ComoEnum<TConfiguraGrid>(ReadInteger(p, QStringLiteral("PERMITE_CONFIGURAR_GRID")));
    pCfgDefault.PesquisaDataPadrao
        = ComoEnum<TDataPadrao>(ReadInteger(p, QStringLiteral("PESQUISA_DATA_PADRAO")));
    const bool conferenciaPadrao
        = std::find(kClientesConferenciaPadrao.begin(), kClientesConferenciaPadrao.end(), FEmpresaID)
        != kClientesConferenciaPadrao.end();
    if (!conferenciaPadrao) {
        pCfgDefault.ModeloConferenciaPedido
            = ComoEnum<TModeloConferenciaPedido>(ReadInteger(p, QStringLiteral("MODELO_CONFE_PEDIDO")));
        pCfgDefault.ConferenciaPedidoStatusInicio
            = ValorSeExistir(p, QStringLiteral("FK_CONFPED_SITUACAO_INICIO"));
        pCfgDefault.ConferenciaPedidoStatusSucesso
            = ValorSeExistir(p, QStringLiteral("FK_CONFPED_SITUACAO_SUCESSO"));
        pCfgDefault.ConferenciaPedidoStatusErro
            = ValorSeExistir(p, QStringLiteral("FK_CONFPED_SITUACAO_ERRO"));
    }
    pCfgDefault.UtilizaProdutoSubstituto = ReadBoolean(p, QStringLiteral("UTILIZA_PRODUTO_SUBSTITUTO"), true);
    pCfgDefault.StatusProdutoSubstitutoNorviaServer
        = ComoEnum<TProdutoSubstitutoStatus>(ReadInteger(p, QStringLiteral("STATUS_PS_NORVIASERVER")));
    pCfgDefault.StatusProdutoSubstitutoECommerce
        = ComoEnum<TProdutoSubstitutoStatus>(ReadInteger(p, QStringLiteral("STATUS_PS_ECOMMERCE")));
    pCfgDefault.StatusProdutoSubstitutoMobile
        = ComoEnum<TProdutoSubstitutoStatus>(ReadInteger(p, QStringLiteral("STATUS_PS_MOBILE")));
    pCfgDefault.ProdutoSubstitutoPrefixoAntigo
        = ReadString(p, QStringLiteral("PS_PREFIX_ANTIGO"), QString()).toUpper();
    pCfgDefault.ProdutoSubstitutoPrefixoNovo
        = ReadString(p, QStringLiteral("PS_PREFIX_NOVO"), QString()).toUpper();
}

void TSysCfgLoader::PreencherEmpresas(TSysCfg &pSysCfg)
{
    for (FSQLEmpresas->First(); !FSQLEmpresas->Eof(); FSQLEmpresas->Next()) {
        TSysCfgEmpresa &empresa
            = pSysCfg.Empresa(FSQLEmpresas->FieldByName(QStringLiteral("EMP_ID")).AsInteger());
        PreencherEmpresa(empresa);
        AnexarSecoesEmpresa(empresa);
    }
}

// The accessor runs first, so a company section records its company before it has a loader.
void TSysCfgLoader::Anexar(TSysCfgAncestral &pSecao, TLoadGeral pLoad)
{
    pSecao.onLoad = [this, pLoad](TSysCfgAncestral *pClass) { (this->*pLoad)(pClass); };
}

void TSysCfgLoader::Anexar(TSysCfgAncestralLista &pSecao, TLoadEmpresa pLoad)
{
    pSecao.onLoad
        = [this, pLoad](TSysCfgAncestralLista *pClass, int pIndex) { (this->*pLoad)(pClass, pIndex); };
}

void TSysCfgLoader::AnexarSecoesGerais(TSysCfgGeral &pGeral)
{
    // The parents are held so that attaching a sub-section does not load them.
    TSysCfgGeralFiscal &fiscal = pGeral.Fiscal();
    Anexar(fiscal, &TSysCfgLoader::LoadFiscal);
    Anexar(fiscal.NFE(), &TSysCfgLoader::LoadNfe);
    Anexar(pGeral.Mobile(), &TSysCfgLoader::LoadMobile);
    Anexar(pGeral.OS(), &TSysCfgLoader::LoadOS);
    TSysCfgGeralVenda &venda = pGeral.Venda();
    Anexar(venda, &TSysCfgLoader::LoadVenda);
    Anexar(venda.PDV(), &TSysCfgLoader::LoadVendaPDV);
    Anexar(pGeral.AutoAtendimento(), &TSysCfgLoader::LoadAutoAtendimento);
    Anexar(pGeral.Consignacao(), &TSysCfgLoader::LoadConsignacao);
    Anexar(pGeral.Encomenda(), &TSysCfgLoader::LoadEncomenda);
    Anexar(pGeral.Compra(), &TSysCfgLoader::LoadCompra);
    Anexar(pGeral.Financeiro().CtaReceber(), &TSysCfgLoader::LoadCtaReceber);
    Anexar(pGeral.Financeiro().CtaPagar(), &TSysCfgLoader::LoadCtaPagar);
    Anexar(pGeral.ModeloCB(), &TSysCfgLoader::LoadModeloCB);
    Anexar(pGeral.ENorvia(), &TSysCfgLoader::LoadENorvia);
    Anexar(pGeral.Ponto(), &TSysCfgLoader::LoadPonto);
}

void TSysCfgLoader::AnexarSecoesEmpresa(TSysCfgEmpresa &pEmpresa)
{
    Anexar(pEmpresa.Frete(), &TSysCfgLoader::LoadFrete);
    Anexar(pEmpresa.FreteSigep(), &TSysCfgLoader::LoadFreteSigep);
    Anexar(pEmpresa.FreteIntelipost(), &TSysCfgLoader::LoadFreteIntelipost);
    Anexar(pEmpresa.FreteDLog(), &TSysCfgLoader::LoadFreteDLog);
    Anexar(pEmpresa.Venda(), &TSysCfgLoader::LoadVendaEmpresa);
    Anexar(pEmpresa.Mensalidade(), &TSysCfgLoader::LoadMensalidadeEmpresa);
    Anexar(pEmpresa.AutXML(), &TSysCfgLoader::LoadAutXMLEmpresa);
    TSysCfgEmpresaFiscal &fiscal = pEmpresa.Fiscal();
    Anexar(fiscal, &TSysCfgLoader::LoadFiscalEmpresa);
    Anexar(fiscal.NotaFiscal(), &TSysCfgLoader::LoadNotaFiscalEmpresa);
    Anexar(fiscal.NFSE(), &TSysCfgLoader::LoadNFSEEmpresa);
    Anexar(fiscal.NFe(), &TSysCfgLoader::LoadNFeEmpresa);
    Anexar(fiscal.MDFe(), &TSysCfgLoader::LoadMDFeEmpresa);
    Anexar(fiscal.NFCe(), &TSysCfgLoader::LoadNFCeEmpresa);
    Anexar(fiscal.SPED(), &TSysCfgLoader::LoadSPEDEmpresa);
    Anexar(fiscal.SAT(), &TSysCfgLoader::LoadSATEmpresa);
    Anexar(fiscal.SPEDPC(), &TSysCfgLoader::LoadSPEDPCEmpresa);
    Anexar(pEmpresa.Impressao(), &TSysCfgLoader::LoadImpressaoEmpresa);
    Anexar(pEmpresa.Estoque(), &TSysCfgLoader::LoadEstoqueEmpresa);
    Anexar(pEmpresa.IFood(), &TSysCfgLoader::LoadIfoodEmpresa);
    Anexar(pEmpresa.SiteMercado(), &TSysCfgLoader::LoadSiteMercadoEmpresa);
    Anexar(pEmpresa.WhatsApp(), &TSysCfgLoader::LoadWhatsAppEmpresa);
    Anexar(pEmpresa.ProcessoVenda(), &TSysCfgLoader::LoadProcessoVendaEmpresa);
}

void TSysCfgLoader::EmLeitura(const std::function<void()> &pLeitura)
{
    Transaction()->StartTransaction();
    try {
        pLeitura();
    } catch (...) {
        Transaction()->Rollback();
        throw;
    }
    Transaction()->Rollback();
}

bool TSysCfgLoader::LerPrimeiraLinha(
    const QString &pSQL, int pEmpresaId, const std::function<void(TAbsSQL &)> &pLer)
{
    bool achou = false;
    EmLeitura([&] {
        std::unique_ptr<TAbsSQL> consulta = NovoComando(Transaction(), pSQL);
        consulta->ParamByName(QStringLiteral("FK_EMPRESA")).SetAsInteger(pEmpresaId);
        ExecQueryTolerante(*consulta);
        achou = !consulta->Eof();
        if (achou)
            pLer(*consulta);
        consulta->Close();
    });
    return achou;
}

void TSysCfgLoader::PreencherEmpresa(TSysCfgEmpresa &pEmpresa)
{
    TAbsSQL &e = *FSQLEmpresas;
    const auto texto = [&e](const char *pCampo) { return e.FieldByName(QLatin1String(pCampo)).AsString(); };
    const std::pair<const char *, TEmpresaRamoAtividade> ramos[] = {
        { "CHK_VAREJO", TEmpresaRamoAtividade::EmpRmAtv_Varejo },
        { "CHK_ATACADO", TEmpresaRamoAtividade::EmpRmAtv_Atacado },
        { "CHK_INDUSTRIAL", TEmpresaRamoAtividade::EmpRmAtv_Industria },
        { "CHK_PRESTADOR_SERVICO", TEmpresaRamoAtividade::EmpRmAtv_PrestadorServico },
        { "CHK_IMPORTADOR", TEmpresaRamoAtividade::EmpRmAtv_Importador },
        { "CHK_EXPORTADOR", TEmpresaRamoAtividade::EmpRmAtv_Exportador },
        { "CHK_DESPOSITO_FECHADO", TEmpresaRamoAtividade::EmpRmAtv_DepositoFechado },
    };
    pEmpresa.RamoAtividade.clear();
    for (const auto &[coluna, ramo] : ramos)
        if (texto(coluna) == QLatin1String("S"))
            pEmpresa.RamoAtividade.insert(ramo);
    pEmpresa.CNPJ = texto("CNPJ_CPF");
    pEmpresa.RazaoSocial = texto("RAZAO_SOCIAL");
    pEmpresa.Fantasia = texto("FANTASIA");
    pEmpresa.UF = texto("UF");
    pEmpresa.CodigoMunicipio = e.FieldByName(QStringLiteral("CODIGO_MUNICIPIO")).AsInteger();
    pEmpresa.EMail = texto("E_MAIL");
    pEmpresa.IE = texto("INSCRICAO_RG");
    pEmpresa.SuframaInscricao = texto("INSCRICAO_SUFRAMA");
    pEmpresa.MunicipioInscricao = texto("INSCRICAO_MUNICIPAL");

    TAbsMemDataSet *imp = ParametrosEmpresaDataSet(pEmpresa.EmpresaId);
    pEmpresa.NfseRegimeEspecial
        = ComoEnum<TNfseRegimeEspecial>(ReadInteger(imp, QStringLiteral("NFSE_REGIME_ESPECIAL")));
    pEmpresa.IncentivadorCultural = ReadBoolean(imp, QStringLiteral("NFSE_INCENTIVADOR_CULTURAL"), false)
        ? TSimNao::tSim
        : TSimNao::tNao;
    pEmpresa.LayoutPDV = ComoEnum<TModeloLayoutPDV>(ReadInteger(imp, QStringLiteral("MODELO_LAYOUT_PDV")));
    pEmpresa.RegimeISS
        = ComoEnum<TRegimeTributario_ISSQN>(e.FieldByName(QStringLiteral("REGISTRO_TRIB_ISSQN")).AsInteger());
    pEmpresa.ForcarTemaParametros = ReadBoolean(imp, QStringLiteral("FORCAR_TEMA_PARAMETROS"), false);
    pEmpresa.RegimeApuracaoICMS
        = ComoEnumOu255<TCadRegimeApuracaoICMS>(e.FieldByName(QStringLiteral("REGIME_APURACAO_ICMS")));
    pEmpresa.CRT = ComoEnumOu255<TTrbtCRT>(e.FieldByName(QStringLiteral("CRT")));
    pEmpresa.ValidarComanda = !Base()
                                   ->GetLookup(Variant(pEmpresa.EmpresaId), QStringLiteral("FK_EMPRESA"),
                                       QStringLiteral("COMANDA"), QStringLiteral("COUNT(ID)"),
                                       QStringLiteral("1=1 having count(id)>0"), Transaction(), true)
                                   .IsNullOrEmpty();
}

void TSysCfgLoader::PreencherTiposPedido(TSysCfg &pSysCfg)
{
    TAbsSQL *t = FSQLTipoPedidos.get();
    for (t->First(); !t->Eof(); t->Next()) {
        TSysCfgTipoPedido &tipo = pSysCfg.TipoPedido(t->FieldByName(QStringLiteral("ID")).AsInteger());
        tipo.Tipo = ComoEnum<TTipoPedidoTipo>(ReadInteger(t, QStringLiteral("TIPO")));
        tipo.Descricao = ReadString(t, QStringLiteral("DESCRICAO"), QString());
        tipo.FiscalNotaFiscalEmitir = ReadBoolean(t, QStringLiteral("NOTA_FISCAL_IMPRIME"), true);
        tipo.StatusTpPedido = ComoEnum<TStatusTpPedido>(ReadInteger(t, QStringLiteral("STATUS_TP_PEDIDO")));
        tipo.PISAliquota = ReadFloat(t, QStringLiteral("PIS_ALIQUOTA"));
        tipo.PISCST = ReadString(t, QStringLiteral("PIS_CST"), QString());
        tipo.COFINSAliquota = ReadFloat(t, QStringLiteral("COFINS_ALIQUOTA"));
        tipo.COFINSCST = ReadString(t, QStringLiteral("COFINS_CST"), QString());
        tipo.IPICST = ReadString(t, QStringLiteral("IPI_CST"), QString());
        tipo.EntradaSaida = ReadString(t, QStringLiteral("ESTOQUE_ENTRADA_SAIDA"), QString());
        tipo.CbsIbsCalcula = ComoEnum<TSimNao>(ReadInteger(t, QStringLiteral("PEDIDO_CALCULA_IBS_CBS")));
    }
}

void TSysCfgLoader::PreencherValoresVenda(TSysCfg &pSysCfg)
{
    TAbsSQL *v = FSQLValorVenda.get();
    for (v->First(); !v->Eof(); v->Next()) {
        TSysCfgValorVenda &regra
            = pSysCfg.ValorVendaAtualiza(v->FieldByName(QStringLiteral("ID")).AsInteger());
        regra.TabelaOrigemID = ReadInteger(v, QStringLiteral("FK_TABELA_PRECO_ORIGEM"));
        regra.TabelaDestinoID = ReadInteger(v, QStringLiteral("FK_TABELA_PRECO_DESTINO"));
        regra.Percentual = ReadFloat(v, QStringLiteral("PERCENTUAL"));
    }
}

void TSysCfgLoader::LoadModulos(TSysCfgAncestral *pClass)
{
    auto &modulos = static_cast<TSysCfgModulos &>(*pClass);
    TSysCfgModuloComodato &comodato = modulos.Comodato();
    comodato.Utiliza = true;
    modulos.WhatsApp().Utiliza = true;
    modulos.Dashboard().Utiliza = true;
    TAbsMemDataSet *p = ParametrosDataSet();
    comodato.FK_TipoPed_Remessa_EP = ReadInteger(p, QStringLiteral("FK_CMDT_TPP_REMESSA_EP"));
    comodato.FK_TipoPed_Dev_Simb_EP = ReadInteger(p, QStringLiteral("FK_CMDT_TPP_DEV_SIMB_EP"));
    comodato.FK_TipoPed_Dev_Simb_ET = ReadInteger(p, QStringLiteral("FK_CMDT_TPP_DEV_SIMB_ET"));
    comodato.FK_TipoPed_Venda_EP = ReadInteger(p, QStringLiteral("FK_CMDT_TPP_VENDA_EP"));
    comodato.GerarPedidoAberto
        = ComoEnum<TComodatoGerarPedidoAberto>(ReadInteger(p, QStringLiteral("CMDT_GERAR_PED_ABERTO")));
}

void TSysCfgLoader::LoadUsuario(TSysCfgAncestralLista *pClass, int pIndex)
{
    auto &usuario = static_cast<TSysCfgUsuarios &>(*pClass);
    EmLeitura([&] {
        std::unique_ptr<TAbsSQL> permissoes = NovoComando(Transaction(), kSqlUsuario);
        permissoes->ParamByName(QStringLiteral("FK_USUARIO")).SetAsInteger(pIndex);
        ExecQueryTolerante(*permissoes);
        const Variant tipoUsuario = Base()->GetLookup(Variant(pIndex), QStringLiteral("ID"),
            QStringLiteral("SYS_USUARIO"), QStringLiteral("TIPO"), QString(), Transaction(), true);
        usuario.UsuarioTipo
            = ComoEnum<TUsuarioTipo>(tipoUsuario.IsNullOrEmpty() ? 0 : tipoUsuario.AsInteger());
        if (usuario.UsuarioTipo != TUsuarioTipo::UsTp_Administrador)
            for (permissoes->First(); !permissoes->Eof(); permissoes->Next()) {
                const QString modulo = permissoes->FieldByName(QStringLiteral("MODULO")).AsString();
                if (usuario.PermissaoLista.contains(modulo))
                    continue;
                const auto tipo = [&](const char *pCampo) {
                    const TField &campo = permissoes->FieldByName(QLatin1String(pCampo));
                    return ComoEnum<TSysPermicao>(campo.IsNull() ? 1 : campo.AsInteger());
                };
                usuario.PermissaoLista.insert(modulo,
                    { tipo("PERMISSAO"), tipo("PERMISSAO_NOVO"), tipo("PERMISSAO_EDITAR"),
                        tipo("PERMISSAO_EXCLUIR") });
            }
        permissoes->Close();
    });
}

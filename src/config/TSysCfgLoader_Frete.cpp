#include "config/TSysCfgLoader.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgLoaderLeitura.h"
#include "data/dataset/TAbsMemDataSet.h"

using namespace SysCfgLeitura;

void TSysCfgLoader::LoadIfoodEmpresa(TSysCfgAncestralLista *pClass, int pIndex)
{
    auto &s = static_cast<TSysCfgEmpresaIFood &>(*pClass);
    TAbsMemDataSet *p = ParametrosEmpresaDataSet(pIndex);
    s.RestauranteUUID = ReadString(p, QStringLiteral("IFOOD_RESTAURANTE_UUID"), QString());
    s.MaximoSaboresPizza = ReadInteger(p, QStringLiteral("IFOOD_PIZZA_SABORES_MAX"));
    s.TipoPagamento = ReadInteger(p, QStringLiteral("FK_TIPO_PAGAMENTO_IFOOD"));
    s.ModoIntegracaoProd
        = ComoEnum<TIFoodIntegracaoProdutoTipo>(ReadInteger(p, QStringLiteral("IFOOD_ENVIO_RECEBIMENTO")));
    s.ProdutoPadrao = ReadInteger(p, QStringLiteral("FK_PRODUTO_IFOOD"));
    s.TipoCategoria = ComoEnum<TIFoodCategoriaTipo>(ReadInteger(p, QStringLiteral("IFOOD_TIPO_CATEGORIA")));
    s.TaxaIfoodTipo = ComoEnum<TIfoodTaxaIfood>(ReadInteger(p, QStringLiteral("IFOOD_TAXA_TIPO")));
}

void TSysCfgLoader::LoadSiteMercadoEmpresa(TSysCfgAncestralLista *pClass, int pIndex)
{
    auto &s = static_cast<TSysCfgEmpresaSiteMercado &>(*pClass);
    TAbsMemDataSet *p = ParametrosEmpresaDataSet(pIndex);
    s.Utiliza = ReadBoolean(p, QStringLiteral("SITEMERCADO_UTILIZA"), true);
    s.LojaID = ReadString(p, QStringLiteral("SITEMERCADO_IDLOJA"), QString());
    s.Usuario = ReadString(p, QStringLiteral("SITEMERCADO_CLIENTID"), QString());
    s.Senha = ReadString(p, QStringLiteral("SITEMERCADO_CLIENTSECRT"), QString());
    s.TabelaPreco = ReadInteger(p, QStringLiteral("FK_SITEMERCADO_PRCPROMO"));
    s.TabelaPrecoAtac = ReadInteger(p, QStringLiteral("FK_SITEMERCADO_PRCATAC"));
    s.TipoPedido = ReadInteger(p, QStringLiteral("FK_SITEMERCADO_TPPEDIDO"));
    s.UsuarioPadrao = ReadInteger(p, QStringLiteral("FK_SITEMERCADO_USUARIO"));
    s.Situacao = ReadInteger(p, QStringLiteral("FK_SITEMERCADO_SITUA"));
}

void TSysCfgLoader::LoadWhatsAppEmpresa(TSysCfgAncestralLista *pClass, int pIndex)
{
    auto &s = static_cast<TSysCfgEmpresaWhatsApp &>(*pClass);
    TAbsMemDataSet *p = ParametrosEmpresaDataSet(pIndex);
    s.Configuracao = ReadInteger(p, QStringLiteral("FK_WP_CONFIG"));
    s.TemplateNFCe = ReadInteger(p, QStringLiteral("FK_WP_TEMPLATE_NFCE"));
    s.TemplateSAT = ReadInteger(p, QStringLiteral("FK_WP_TEMPLATE_SAT"));
    s.TemplateMFE = ReadInteger(p, QStringLiteral("FK_WP_TEMPLATE_MFE"));
    s.TemplatePS = ReadInteger(p, QStringLiteral("FK_WP_TEMPLATE_PS"));
    s.TemplateFatura = ReadInteger(p, QStringLiteral("FK_WP_TEMPLATE_FATURA"));
    s.EmailConfig = ReadInteger(p, QStringLiteral("FK_WP_TEMPLATE_MAIL"));
}

void TSysCfgLoader::LoadFrete(TSysCfgAncestralLista *pClass, int pIndex)
{
    auto &s = static_cast<TSysCfgEmpresaFrete &>(*pClass);
    static const QString sql = Linhas({
        QStringLiteral(
            "select FK_EMPRESA, FRETE_SIMULACAO, FRETE_GERACAO, TIPO_CONSULTA, INSERE_TRANSPORTADORA,"),
        QStringLiteral("  FRETE_FINALIZA_COM_SIMULACAO"),
        QStringLiteral("from PARAMETROS_FRETE"),
        QStringLiteral("where FK_EMPRESA = :FK_EMPRESA"),
    });
    LerPrimeiraLinha(sql, pIndex, [&](TAbsSQL &p) {
        s.TipoConsulta = ComoEnum<TFreteTipoConsulta>(ReadInteger(&p, QStringLiteral("TIPO_CONSULTA")));
        s.Simulacao = ComoEnum<TFreteSimulacao>(ReadInteger(&p, QStringLiteral("FRETE_SIMULACAO")));
        s.Geracao = ComoEnum<TFreteGeracao>(ReadInteger(&p, QStringLiteral("FRETE_GERACAO")));
        s.FinalizaComSimulacao = ComoEnum<TFreteFinalizaComSimulacao>(
            ReadInteger(&p, QStringLiteral("FRETE_FINALIZA_COM_SIMULACAO")));
        s.InserirTransportadora
            = ComoEnum<TFreteInsereTransportadora>(ReadInteger(&p, QStringLiteral("INSERE_TRANSPORTADORA")));
    });
}

// The company's first carrier row of that type fills the shared fields and the carrier's own.
void TSysCfgLoader::CarregarTransportadora(TSysCfgAncestralLista *pClass, int pEmpresaId, int pTipo,
    const QString &pColunas, const std::function<void(TAbsSQL &)> &pLer)
{
    auto &s = static_cast<TSysCfgEmpresaFreteTransportadora &>(*pClass);
    const QString sql = Linhas({
        QStringLiteral("select PF.FK_EMPRESA, PFT.ID, PFT.FK_PARAMETROS_FRETE, PFT.STATUS, ") + pColunas,
        QStringLiteral("from PARAMETROS_FRETE PF"),
        QStringLiteral("inner join PARAMETROS_FRETE_TRANSP PFT on PF.ID = PFT.FK_PARAMETROS_FRETE"),
        QStringLiteral("where PFT.TIPO = %1 and PF.FK_EMPRESA = :FK_EMPRESA").arg(pTipo),
    });
    LerPrimeiraLinha(sql, pEmpresaId, [&](TAbsSQL &p) {
        s.ID = p.FieldByName(QStringLiteral("ID")).AsInteger();
        s.FkEmpConfig = p.FieldByName(QStringLiteral("FK_PARAMETROS_FRETE")).AsInteger();
        s.Status = ComoEnum<TFreteStatus>(p.FieldByName(QStringLiteral("STATUS")).AsInteger());
        s.Tipo = ComoEnum<TFreteTipo>(pTipo);
        pLer(p);
    });
}

void TSysCfgLoader::LoadFreteSigep(TSysCfgAncestralLista *pClass, int pIndex)
{
    auto &s = static_cast<TSysCfgEmpresaFreteSigep &>(*pClass);
    CarregarTransportadora(pClass, pIndex, 0,
        QStringLiteral("USUARIO, SENHA, SIGEP_TIPOIMP, FK_SIGEP_IMP_DINAMICO, SIGEP_DECL_CONTEUDO"),
        [&](TAbsSQL &p) {
            s.Usuario = p.FieldByName(QStringLiteral("USUARIO")).AsString();
            s.Senha = p.FieldByName(QStringLiteral("SENHA")).AsString();
            s.TipoImpressao
                = ComoEnum<TImpressaoModeloFrete>(p.FieldByName(QStringLiteral("SIGEP_TIPOIMP")).AsInteger());
            s.DinamicoID = ReadInteger(&p, QStringLiteral("FK_SIGEP_IMP_DINAMICO"));
            s.DeclaraConteudo = ComoEnum<TFreteDeclaracaoConteudo>(
                p.FieldByName(QStringLiteral("SIGEP_DECL_CONTEUDO")).AsInteger());
        });
}

void TSysCfgLoader::LoadFreteIntelipost(TSysCfgAncestralLista *pClass, int pIndex)
{
    auto &s = static_cast<TSysCfgEmpresaFreteIntelipost &>(*pClass);
    CarregarTransportadora(pClass, pIndex, 1,
        QStringLiteral(
            "USUARIO_INTELIPOST, SENHA_INTELIPOST, API_KEY_INTELIPOST, VALOR_ADICIONAL, DIA_ADICIONAL"),
        [&](TAbsSQL &p) {
            s.Usuario = p.FieldByName(QStringLiteral("USUARIO_INTELIPOST")).AsString();
            s.Senha = p.FieldByName(QStringLiteral("SENHA_INTELIPOST")).AsString();
            s.API_KEY = p.FieldByName(QStringLiteral("API_KEY_INTELIPOST")).AsString();
            s.ValorAdicional = p.FieldByName(QStringLiteral("VALOR_ADICIONAL")).AsFloat();
            s.DiaAdicional = p.FieldByName(QStringLiteral("DIA_ADICIONAL")).AsInteger();
        });
}

void TSysCfgLoader::LoadFreteDLog(TSysCfgAncestralLista *pClass, int pIndex)
{
    auto &s = static_cast<TSysCfgEmpresaFreteDLog &>(*pClass);
    CarregarTransportadora(pClass, pIndex, 2,
        QStringLiteral("LOGIN_DLOG, COD_CLI_DLOG, TOKEN_DLOG, AMBIENTE_DLOG"), [&](TAbsSQL &p) {
            s.Usuario = p.FieldByName(QStringLiteral("LOGIN_DLOG")).AsString();
            s.CliCod = p.FieldByName(QStringLiteral("COD_CLI_DLOG")).AsInteger();
            s.Token = p.FieldByName(QStringLiteral("TOKEN_DLOG")).AsString();
            s.Ambiente = ComoEnum<TFreteAmbiente>(p.FieldByName(QStringLiteral("AMBIENTE_DLOG")).AsInteger());
        });
}

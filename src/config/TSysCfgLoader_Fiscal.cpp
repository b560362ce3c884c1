#include "config/TSysCfgLoader.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgLoaderLeitura.h"
#include "data/TAbsDataBase.h"
#include "data/TPN_Imagem.h"
#include "data/dataset/TAbsMemDataSet.h"

using namespace SysCfgLeitura;

namespace {

// Neither production nor homologation while the company has not chosen.
TNFEParImpIndentAmbiente AmbienteOu255(TAbsMemDataSet *pDtSet, const QString &pCampo)
{
    const TField *campo = pDtSet->FindField(pCampo);
    return campo && campo->IsNull() ? ComoEnum<TNFEParImpIndentAmbiente>(255)
                                    : ComoEnum<TNFEParImpIndentAmbiente>(campo ? campo->AsInteger() : 0);
}

} // namespace

void TSysCfgLoader::LoadFiscal(TSysCfgAncestral *pClass)
{
    auto &s = static_cast<TSysCfgGeralFiscal &>(*pClass);
    TAbsMemDataSet *p = ParametrosDataSet();
    s.NotaFiscalModeloA1 = ReadBoolean(p, QStringLiteral("DOC_FISCAL_NF_MODELO1"), true);
    s.NotaFiscalModelo55 = ReadBoolean(p, QStringLiteral("DOC_FISCAL_NFE_MODELO55"), false);
    s.NotaFiscalConsumidor65 = ReadBoolean(p, QStringLiteral("DOC_FISCAL_NFCE_MODELO65"), false);
    s.ServicoUtiliza = ComoEnum<TNFEServico>(ReadInteger(p, QStringLiteral("UTILIZA_SERVICO_NFE")));
    s.PreencheXPED = ComoEnum<TPreencheXPED>(ReadInteger(p, QStringLiteral("PREENCHER_XPED_NOTA")));
    s.CnsManifestacaoSEFAZ
        = ComoEnum<TConsultaManifestacaoSEFAZ>(ReadInteger(p, QStringLiteral("CONSULTA_MANIFESTACAO_SEFAZ")));
    s.DataDuplicataNFCmp
        = ComoEnum<TDataDuplicataNFCompra>(ReadInteger(p, QStringLiteral("DATA_DUPLICATA_NF_COMPRA")));
    s.CalculaIPIPessoaFisica = ReadBoolean(p, QStringLiteral("CALCULA_IPI_PESSOA_FISICA"), false);
    s.UtilizaPautaFiscal = ReadBoolean(p, QStringLiteral("UTILIZA_PAUTA_FISCAL"), false);
}

void TSysCfgLoader::LoadNfe(TSysCfgAncestral *pClass)
{
    auto &s = static_cast<TSysCfgGeralFiscalNFE &>(*pClass);
    TAbsMemDataSet *p = ParametrosDataSet();
    s.DuplicataImprimir = ReadBoolean(p, QStringLiteral("NOTA_FISCAL_DUPLICATA_IMPRIMIR"), false);
    s.AnexarBoletoEmail
        = ComoEnum<TNfeAnexaBoletoEmail>(ReadInteger(p, QStringLiteral("NFE_ANEXA_BOLETO_EMAIL")));
}

void TSysCfgLoader::LoadFiscalEmpresa(TSysCfgAncestralLista *pClass, int pIndex)
{
    auto &s = static_cast<TSysCfgEmpresaFiscal &>(*pClass);
    TAbsMemDataSet *p = ParametrosEmpresaDataSet(pIndex);
    s.ContabilistaId = ReadInteger(p, QStringLiteral("C_FK_CONTABILISTA"));
    s.ProdutoGrupoFiscal = ReadInteger(p, QStringLiteral("C_FK_PRODUTO_FISCAL_GRUPO"));
    s.EmpresaFatura = ReadInteger(p, QStringLiteral("FK_EMPRESA_FATURA"));
    s.IncentivadorCultural = ReadBoolean(p, QStringLiteral("NFSE_INCENTIVADOR_CULTURAL"), false);
    s.LogoFiscal.reset();
    if (const TField &logo = p->FieldByName(QStringLiteral("NFE_LOGO_EMPRESA")); !logo.IsNull()) {
        s.LogoFiscal = std::make_unique<QImage>();
        TPN_Imagem::JPEGLoadFromDB(logo, *s.LogoFiscal);
    }
    s.NFPUsername = ReadString(p, QStringLiteral("NFP_WEBSERVICE_USER"), QString());
    s.NFPPassword = ReadString(p, QStringLiteral("NFP_WEBSERVICE_PASSWORD"), QString());
    s.NFPUserType = ReadInteger(p, QStringLiteral("NFP_WEBSERVICE_TYPE"));
}

void TSysCfgLoader::LoadNotaFiscalEmpresa(TSysCfgAncestralLista *pClass, int pIndex)
{
    auto &s = static_cast<TSysCfgEmpresaFiscalNotaFiscal &>(*pClass);
    TAbsMemDataSet *p = ParametrosEmpresaDataSet(pIndex);
    s.Serie = ReadString(p, QStringLiteral("NOTA_FISCAL_SERIE"), QString());
    s.LayoutId = ReadInteger(p, QStringLiteral("FK_NOTA_FISCAL_LAYOUT"));
    s.MercadoriaQtdeMax = ReadInteger(p, QStringLiteral("NOTA_FISCAL_QTDE_ITEM"));
    s.ServicoQtdeMax = ReadInteger(p, QStringLiteral("NOTA_FISCAL_QTDE_SERVICO"));
    s.EnderecoEntrega
        = ComoEnum<TNfeEnderecoEntrega>(ReadInteger(p, QStringLiteral("NOTA_FISCAL_ENDERECO_ENTREGA")));
    s.QuebraNotaAuto
        = ComoEnum<TNFEParImpQuebraNotaAuto>(ReadInteger(p, QStringLiteral("QUEBRA_AUTO_NOTA_FISCAL")));
}

void TSysCfgLoader::LoadNFeEmpresa(TSysCfgAncestralLista *pClass, int pIndex)
{
    auto &s = static_cast<TSysCfgEmpresaFiscalNFe &>(*pClass);
    TAbsMemDataSet *p = ParametrosEmpresaDataSet(pIndex);
    s.DanfeFormato = ComoEnumOu255<TNFEParImpFormatoDanfe>(
        p->FieldByName(QStringLiteral("NFE_FORMATO_IMPRESSAO_DANFE")));
    s.RepositorioDiretorio = ReadString(p, QStringLiteral("NFE_DIRETORIO_REPOSITORIO"), QString());
    s.Ambiente = AmbienteOu255(p, QStringLiteral("NFE_AMBIENTE"));
    s.LogotipoPath = ReadString(p, QStringLiteral("NFE_DIRETORIO_LOGO_EMPRESA"), QString());
    s.EmailEnvioId = ReadInteger(p, QStringLiteral("FK_EMAIL_NFE"));
    s.FormaEmissaoPadrao = ComoEnum<TNFEFormaEmissao>(ReadInteger(p, QStringLiteral("NFE_FORMA_EMISSAO")));
    s.ProdutoCodigo = ComoEnum<TNFEProdutoCodigo>(ReadInteger(p, QStringLiteral("NFE_PRODUTO_CODIGO")));
    s.PedidoNumeroImprimir = ReadBoolean(p, QStringLiteral("NFE_PEDIDO_NUMERO_IMPRIMIR"), true);
    s.UtilizaGNREOnline = ReadBoolean(p, QStringLiteral("UTILIZA_GNRE_ONLINE"), true);
    s.UtilizaGNREOnlineDifal = ReadBoolean(p, QStringLiteral("UTILIZA_GNRE_ONLINE_DIFAL"), true);
    s.UtilizaGNREOnlineFCP = ReadBoolean(p, QStringLiteral("UTILIZA_GNRE_ONLINE_FCP"), true);
    s.GNRELayout = ComoEnum<TGnreLayout>(ReadInteger(p, QStringLiteral("GNRE_LAYOUT")));
    s.NFeVersao = ComoEnum<TNfeLayoutVersao>(ReadInteger(p, QStringLiteral("NFE_VERSAO")));
    s.ImprimeDanfeImp = ReadBoolean(p, QStringLiteral("IMPRIME_DANFE_IMPORTACAO"), false);
    s.ModeloLayoutDanfe = ComoEnum<TModeloLayoutDanfe>(ReadInteger(p, QStringLiteral("MODELO_LAYOUT_DANFE")));
    s.FinalidadePadrao
        = ComoEnum<TFinalidadePadrao>(ReadInteger(p, QStringLiteral("NFE_OPERACAO_FINALIDADE_PADRAO")));
    s.PresencaPadrao
        = ComoEnum<TIndicaoPresencaPadrao>(ReadInteger(p, QStringLiteral("NFE_INDICACAO_PRESSENCA_PADRAO")));
    s.CodigoCSRT = ReadString(p, QStringLiteral("NFE_CODIGO_CSRT"), QString());
    s.DuimpTipo = ComoEnum<TDuimpAutenticarTipo>(ReadInteger(p, QStringLiteral("DUIMP_TIPO")));
    s.DuimpClientId = ReadString(p, QStringLiteral("DUIMP_CLIENTID"), QString());
    s.DuimpClientSecret = ReadString(p, QStringLiteral("DUIMP_SECRET"), QString());
}

void TSysCfgLoader::LoadNFCeEmpresa(TSysCfgAncestralLista *pClass, int pIndex)
{
    auto &s = static_cast<TSysCfgEmpresaFiscalNFCe &>(*pClass);
    TAbsMemDataSet *p = ParametrosEmpresaDataSet(pIndex);
    s.DanfeFormato = ComoEnum<TNFCE_ModeloDanfe>(ReadInteger(p, QStringLiteral("NFCE_MODELO_DANFE")));
    s.IdentificacaoCSC = ReadString(p, QStringLiteral("IDENTIFICADO_CSC"), QString());
    s.IdToken = ReadString(p, QStringLiteral("ID_TOKEN"), QString());
    s.NFCeVersao = ComoEnum<TNFCeLayoutVersao>(ReadInteger(p, QStringLiteral("NFCE_VERSAO")));
    s.PresencaPadrao
        = ComoEnum<TIndicaoPresencaPadrao>(ReadInteger(p, QStringLiteral("NFCE_INDICACAO_PRESSENCA_PADRAO")));
    s.RepositorioDiretorio = ReadString(p, QStringLiteral("NFCE_DIRETORIO_REPOSITORIO"), QString());
    s.Ambiente = AmbienteOu255(p, QStringLiteral("NFCE_AMBIENTE"));
    s.EmailEnvioId = ReadInteger(p, QStringLiteral("FK_EMAIL_NFCE"));
    s.FormaEmissaoPadrao = ComoEnum<TNFEFormaEmissao>(ReadInteger(p, QStringLiteral("NFCE_FORMA_EMISSAO")));
    s.ImprimeDescontoItem = ReadString(p, QStringLiteral("NFCE_IMP_DESCONTO_ITEM"), QString());
}

void TSysCfgLoader::LoadSATEmpresa(TSysCfgAncestralLista *pClass, int pIndex)
{
    auto &s = static_cast<TSysCfgEmpresaFiscalSAT &>(*pClass);
    TAbsMemDataSet *p = ParametrosEmpresaDataSet(pIndex);
    s.ChaveAutorizacao = ReadString(p, QStringLiteral("SAT_CHAVE_AUTORIZACAO"), QString());
    s.ModeloLayout = ComoEnum<TSatModeloLayout>(ReadInteger(p, QStringLiteral("SAT_MODO_LAYOUT")));
}

void TSysCfgLoader::LoadMDFeEmpresa(TSysCfgAncestralLista *pClass, int pIndex)
{
    auto &s = static_cast<TSysCfgEmpresaFiscalMDFe &>(*pClass);
    TAbsMemDataSet *p = ParametrosEmpresaDataSet(pIndex);
    s.RepositorioDiretorio = ReadString(p, QStringLiteral("MDFE_DIRETORIO_REPOSITORIO"), QString());
    s.EmailEnvioId = ReadInteger(p, QStringLiteral("FK_EMAIL_MDFE"));
    s.TipoEmitente
        = ComoEnum<TMDFEEmitentePadrao>(ReadInteger(p, QStringLiteral("MDFE_TIPO_EMITENTE_PADRAO")));
    s.TipoTransportador = ComoEnum<TMDFETransportadorPadrao>(
        ReadInteger(p, QStringLiteral("MDFE_TIPO_TRANSPORTADOR_PADRAO")));
    s.Ambiente = ComoEnum<TMDFEParImpIndentAmbiente>(ReadInteger(p, QStringLiteral("MDFE_AMBIENTE")));
    s.MDFeVersao = ComoEnum<TMDFELayout>(ReadInteger(p, QStringLiteral("MDFE_VERSAO")));
    s.DAMDFEFormato
        = ComoEnum<TMDFEParImpFormatoDAMDFE>(ReadInteger(p, QStringLiteral("MDFE_FORMATO_IMPRESSAO_DAMDFE")));
    s.FormaEmissaoPadrao = ComoEnum<TMDFEFormaEmissao>(ReadInteger(p, QStringLiteral("MDFE_FORMA_EMISSAO")));
}

void TSysCfgLoader::LoadNFSEEmpresa(TSysCfgAncestralLista *pClass, int pIndex)
{
    auto &s = static_cast<TSysCfgEmpresaFiscalServico &>(*pClass);
    TAbsMemDataSet *p = ParametrosEmpresaDataSet(pIndex);
    s.TipoPedidoID = ReadInteger(p, QStringLiteral("FK_TIPO_PEDIDO_NFSE"));
    s.TipoEnvioNFSE = ComoEnum<TNFSE_TipoEnvio>(ReadInteger(p, QStringLiteral("TIPO_ENVIO_NFSE")));
}

void TSysCfgLoader::LoadSPEDEmpresa(TSysCfgAncestralLista *pClass, int pIndex)
{
    auto &s = static_cast<TSysCfgEmpresaSPED &>(*pClass);
    static const QString sql = Linhas({
        QStringLiteral("select SITUACAO_ESPECIAL_INDICADOR, NATUREZA_JURIDICA_INDICADOR, TIPO_ATIVIDADE,"),
        QStringLiteral("  IPI_PERIODO_APURACAO, PERFIL, TIPO_COD_PRODUTO_SPED, CODIGO_RECEITA, "
                       "CONTA_CONTABIL_INVENTARIO"),
        QStringLiteral("from CADASTRO_FISCAL"),
        QStringLiteral("where FK_CADASTRO = :FK_EMPRESA"),
    });
    LerPrimeiraLinha(sql, pIndex, [&](TAbsSQL &p) {
        s.IndSituacaoEspecial
            = ComoEnum<TIndSituacaoEspecial>(ReadInteger(&p, QStringLiteral("SITUACAO_ESPECIAL_INDICADOR")));
        s.IndNaturezaPessoaJuridica = ComoEnum<TIndNaturezaPessJuridica>(
            ReadInteger(&p, QStringLiteral("NATUREZA_JURIDICA_INDICADOR")));
        s.TipoAtividade
            = ComoEnum<TCadFiscalTipoAtividade>(ReadInteger(&p, QStringLiteral("TIPO_ATIVIDADE")));
        s.PeriodoApuracaoIPI
            = ComoEnum<TPeriodo_ApuracaoIPI>(ReadInteger(&p, QStringLiteral("IPI_PERIODO_APURACAO")));
        s.Perfil = ComoEnum<TCadFiscalPerfil>(ReadInteger(&p, QStringLiteral("PERFIL")));
        s.TipoCodigoProduto
            = ComoEnum<TCodigoProdutoSPED>(ReadInteger(&p, QStringLiteral("TIPO_COD_PRODUTO_SPED")));
        s.GuiaCodigoReceita = p.FieldByName(QStringLiteral("CODIGO_RECEITA")).AsString();
        s.ContaContabilInventario = p.FieldByName(QStringLiteral("CONTA_CONTABIL_INVENTARIO")).AsString();
    });
}

void TSysCfgLoader::LoadSPEDPCEmpresa(TSysCfgAncestralLista *pClass, int pIndex)
{
    auto &s = static_cast<TSysCfgEmpresaSPEDPC &>(*pClass);
    static const QString sql = Linhas({
        QStringLiteral(
            "select INCIDENCIA_TRIBUTARIA, METODO_CREDITO, TIPO_CONTRIBUICAO, REGIME_ESCRITURACAO"),
        QStringLiteral("from CADASTRO_FISCAL"),
        QStringLiteral("where FK_CADASTRO = :FK_EMPRESA"),
    });
    LerPrimeiraLinha(sql, pIndex, [&](TAbsSQL &p) {
        s.IndIncidenciaTributaria
            = ComoEnum<TIncidencia_Tributaria>(ReadInteger(&p, QStringLiteral("INCIDENCIA_TRIBUTARIA")));
        s.IndMetodoApropriacaoCredito
            = ComoEnum<TMetodo_Creditos>(ReadInteger(&p, QStringLiteral("METODO_CREDITO")));
        s.IndTipoContribuicaoApurada
            = ComoEnum<TTipo_Contrib>(ReadInteger(&p, QStringLiteral("TIPO_CONTRIBUICAO")));
        s.IndCriterioEscrituracaoApuracao
            = ComoEnum<TRegime_Escrit_Apuracao>(ReadInteger(&p, QStringLiteral("REGIME_ESCRITURACAO")));
    });
}

void TSysCfgLoader::LoadAutXMLEmpresa(TSysCfgAncestralLista *pClass, int pIndex)
{
    auto &s = static_cast<TSysCfgEmpresaAutXML &>(*pClass);
    EmLeitura([&] {
        std::unique_ptr<TAbsSQL> consulta = NovoComando(Transaction(),
            QStringLiteral(
                "select CNPJ_CPF from PARAMETROS_IMP_AUTXML where FK_PARAMETROS_IMPRESSO = :FK_EMPRESA"));
        consulta->ParamByName(QStringLiteral("FK_EMPRESA")).SetAsInteger(pIndex);
        consulta->ExecQuery();
        for (; !consulta->Eof(); consulta->Next()) {
            const QString documento = consulta->FieldByName(QStringLiteral("CNPJ_CPF")).AsString();
            if (!s.AutXmlList.contains(documento))
                s.AutXmlList.append(documento);
        }
        consulta->Close();
    });
}

#include "config/TSysCfgLoader.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgLoaderLeitura.h"
#include "core/Rtl_DateTime.h"
#include "data/TAbsTransaction.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TAbsMemDataSet.h"

using namespace SysCfgLeitura;

void TSysCfgLoader::LoadCompra(TSysCfgAncestral *pClass)
{
    auto &s = static_cast<TSysCfgGeralCompra &>(*pClass);
    TAbsMemDataSet *p = ParametrosDataSet();
    s.PedidoAutomaticoNaImportacaoXML = ReadBoolean(p, QStringLiteral("IMP_XML_PED_COMPRA_AUTO"), false);
    s.AtualizaPrecoUltCompra
        = ComoEnum<TAtualizaUltCompra>(ReadInteger(p, QStringLiteral("ATUALIZA_PRC_ULT_COMPRA")));
    s.QtdeCasasDecimaisNoCalculoAutomatico
        = ReadInteger(p, QStringLiteral("QTDE_CASAS_DECIMAIS_CALC_COMPRA"));
    s.EditaQualquerStatus = ReadBoolean(p, QStringLiteral("EDITA_PED_COMPRA_QQR_STATUS"), false);
    s.AvisaItemRepetido = ReadBoolean(p, QStringLiteral("ITEM_REPETIDO_COMPRA"), false);
    s.AgrupaItemRepetido = ReadBoolean(p, QStringLiteral("AGRUPA_ITEM_COMPRA"), false);
    s.JuntarPedidoCompra
        = ComoEnum<TPedidoCompraJuntarTipo>(ReadInteger(p, QStringLiteral("TIPO_JUNTAR_PEDIDO_COMPRA")));
    s.AlterarFornecedorPrincipal
        = ComoEnum<TPedidoCompraAlteraFornecedor>(ReadInteger(p, QStringLiteral("COMPRA_ALTERA_FORNEC")));
}

void TSysCfgLoader::LoadConsignacao(TSysCfgAncestral *pClass)
{
    auto &s = static_cast<TSysCfgConsignacao &>(*pClass);
    TAbsMemDataSet *p = ParametrosDataSet();
    s.FK_TipoPed_Remessa_EP = ReadInteger(p, QStringLiteral("FK_TPP_REMESSA_EP"));
    s.FK_TipoPed_Dev_Simb_EP = ReadInteger(p, QStringLiteral("FK_TPP_DEV_SIMB_EP"));
    s.FK_TipoPed_Dev_Simb_ET = ReadInteger(p, QStringLiteral("FK_TPP_DEV_SIMB_ET"));
    s.FK_TipoPed_Venda_EP = ReadInteger(p, QStringLiteral("FK_TPP_VENDA_EP"));
    s.FK_TipoPed_Dev_Real_EP = ReadInteger(p, QStringLiteral("FK_TPP_DEV_REAL_EP"));
    s.FK_TipoPed_Dev_Real_ET = ReadInteger(p, QStringLiteral("FK_TPP_DEV_REAL_ET"));
    s.ConsignaAuto
        = ComoEnum<TConsignarAutomatico>(ReadInteger(p, QStringLiteral("CONSIGNAR_AUTOMATICAMENTE")));
    s.GerarPedidoAberto = ComoEnum<TConsignacaoGerarPedidoAberto>(
        ReadInteger(p, QStringLiteral("CONSIGNACAO_GERAR_PED_ABERTO")));
    s.EmissaoPadrao
        = ComoEnum<TConsignacaoPerfil>(ReadInteger(p, QStringLiteral("CONSIGNACAO_EMISSAO_PADRAO")));
}

void TSysCfgLoader::LoadEncomenda(TSysCfgAncestral *pClass)
{
    auto &s = static_cast<TSysCfgGeralEncomenda &>(*pClass);
    TAbsMemDataSet *p = ParametrosDataSet();
    s.FK_Tipo_Pedido_Encomenda = ReadInteger(p, QStringLiteral("FK_TIPO_PEDIDO_ENCOMENDA"));
    s.FK_Tipo_Pedido_Encomenda_Venda = ReadInteger(p, QStringLiteral("FK_TIPO_PEDIDO_ENCOMENDA_VENDA"));
    s.FK_Tipo_Pagamento_Encomenda = ReadInteger(p, QStringLiteral("FK_TIPO_PAGAMENTO_ENCOMENDA"));
}

void TSysCfgLoader::LoadCtaReceber(TSysCfgAncestral *pClass)
{
    auto &s = static_cast<TSysCfgGeralFinanceiroCtaReceber &>(*pClass);
    TAbsMemDataSet *p = ParametrosDataSet();
    s.SubstituicaoTributaria = ComoEnum<TCtaReceberSubstituicaoTributaria>(
        ReadInteger(p, QStringLiteral("CONTA_RECEBER_VALORES_ST")));
    s.CtaReceberInclusoFrete
        = ComoEnum<TCtaReceberInclusoFrete>(ReadInteger(p, QStringLiteral("CONTA_RECEBER_VALOR_FRETE")));
    s.CtaReceberIpi = ComoEnum<TCtaReceberIpi>(ReadInteger(p, QStringLiteral("CONTA_RECEBER_VALOR_IPI")));
    s.CtaReceberRTC = ComoEnum<TCtaReceberRTC>(ReadInteger(p, QStringLiteral("CONTA_RECEBER_VALOR_RTC")));
    s.GeraDuplicataTotal = ReadBoolean(p, QStringLiteral("GERAR_DUPLICATA_TOTAL_PREBAIXA"), false);
    s.GeraCreditoDevolucao = ReadBoolean(p, QStringLiteral("GERA_CREDITO_DEVOLUCAO_VENDA"), false);
    s.ObrigatorioGeracaoContasReceber = ReadBoolean(p, QStringLiteral("OBRIG_GERAR_CONTAS_RECEBER"), false);
    s.GerarDtPagtoAuto = ReadBoolean(p, QStringLiteral("CONTA_DATAPAGTO_AUTO"), false);
    s.ContaRecalculoAuto = ReadBoolean(p, QStringLiteral("CONTA_RECALCULO_AUTO"), false);
    s.PreencheDadosCartao = ReadBoolean(p, QStringLiteral("PREENCHE_DADOS_CARTAO"), false);
    s.ControlaDescontoConta
        = ComoEnum<TDescontoContaReceber>(ReadInteger(p, QStringLiteral("CONTROLA_LIMITE_DESCONTO_CONTA")));
    s.TEFCartaoDocumento
        = ComoEnum<TTEFCartaoDocumento>(ReadInteger(p, QStringLiteral("TEF_CARTAO_DOCUMENTO")));
    s.TipoNumeroDocumento
        = ComoEnum<TNumeroDocumento>(ReadInteger(p, QStringLiteral("TIPO_NUMERO_DOCUMENTO")));
    s.CtaReceberCentroCustoObrig = ComoEnum<TContaReceberCentroCustoObrig>(
        ReadInteger(p, QStringLiteral("CTA_RECEBER_CC_OBRIGATORIO")));
}

void TSysCfgLoader::LoadCtaPagar(TSysCfgAncestral *pClass)
{
    auto &s = static_cast<TSysCfgGeralFinanceiroCtaPagar &>(*pClass);
    TAbsMemDataSet *p = ParametrosDataSet();
    s.CentroCustoObrigatoriedade
        = ComoEnum<TContaPagarCentroCustoObrig>(ReadInteger(p, QStringLiteral("CTA_PAGAR_CC_OBRIGATORIO")));
    s.SubstituicaoTributaria
        = ComoEnum<TCtaPagarSubstituicaoTributaria>(ReadInteger(p, QStringLiteral("CONTA_PAGAR_VALORES_ST")));
    s.UtilizaAprovacaoPagamento = ComoEnum<TContaPagarUtilizaAprovacaoPagto>(
        ReadInteger(p, QStringLiteral("CTA_PAGAR_UT_APROVACAO")));
    s.BonificacaoCertificadora = ReadInteger(p, QStringLiteral("FK_CERTIFICADORA_BONIFICACAO"));
    s.BonificacaoCentroCusto = ReadInteger(p, QStringLiteral("FK_CENTRO_CUSTO_BONIFICACAO"));
    s.BonificacaoFaturaPrazo = ReadInteger(p, QStringLiteral("FK_FATURA_PRAZO_BONIFICACAO"));
    s.BonificacaoContaCorrente = ReadInteger(p, QStringLiteral("FK_CONTA_CORRENTE_BONIFICACAO"));
}

void TSysCfgLoader::LoadOS(TSysCfgAncestral *pClass)
{
    auto &s = static_cast<TSysCfgOS &>(*pClass);
    TAbsMemDataSet *p = ParametrosDataSet();
    s.CategoriaOrdemServico
        = ComoEnum<TCategoriaOrdemServico>(ReadInteger(p, QStringLiteral("ORDEM_SERVICO_CATEGORIA")));
    s.TipoPedido = ReadInteger(p, QStringLiteral("OS_FK_TIPO_PEDIDO"));
    s.Sit_Aberto = ReadInteger(p, QStringLiteral("OS_FK_OS_SITUACAO_ABERTO"));
    s.Sit_Finalizado = ReadInteger(p, QStringLiteral("OS_FK_OS_SITUACAO_FINALIZADO"));
    s.Sit_Cancelado = ReadInteger(p, QStringLiteral("OS_FK_OS_SITUACAO_CANCELADO"));
    s.Sit_Abandonado = ReadInteger(p, QStringLiteral("OS_FK_OS_SITUACAO_ABANDONADO"));
    s.Sit_Analise_Realizada = ReadInteger(p, QStringLiteral("OS_FK_OS_ANALISE_REALIZADA"));
    s.Sit_ServicoRealizado = ReadInteger(p, QStringLiteral("OS_FK_OS_SERVICO_REALIZADO"));
    s.Sit_Aprovado = ReadInteger(p, QStringLiteral("OS_FK_OS_SERVICO_APROVADO"));
    s.Checklist_Obrigatorio
        = ComoEnum<TChecklistObrigatorio>(ReadInteger(p, QStringLiteral("OS_CHECKLIST_OBRIGATORIO")));
    s.AbrirOSNoSistema
        = ComoEnum<TOSTipoSistemaAbrirPedido>(ReadInteger(p, QStringLiteral("OS_SISTEMA_ABRIR")));
    s.TecnicoRespItem = ReadBoolean(p, QStringLiteral("OS_TEC_RESP_ITEM"), true);
}

void TSysCfgLoader::LoadPonto(TSysCfgAncestral *pClass)
{
    auto &s = static_cast<TSysCfgPonto &>(*pClass);
    TAbsMemDataSet *p = ParametrosDataSet();
    s.DiaFechamento = ReadInteger(p, QStringLiteral("DIA_PONTO_FECHAMENTO"));
    s.InicioAdicionalNoturno
        = Rtl::TimeOf(p->FieldByName(QStringLiteral("INICIO_ADICIONAL_NOTURNO")).AsDateTime());
    s.FimAdicionalNoturno = Rtl::TimeOf(p->FieldByName(QStringLiteral("FIM_ADICIONAL_NOTURNO")).AsDateTime());
    s.FatorExtraNoturno = ReadFloat(p, QStringLiteral("FATOR_ADICIONAL_NOTURNO"));
    s.RubricaTempoTrabalhadoTipo
        = ComoEnum<TDominioRubricaTipo>(ReadInteger(p, QStringLiteral("DOMINIO_RUB_TP_TEMP_TRAB")));
    s.RubricaTempoTrabalhado = ReadString(p, QStringLiteral("DOMINIO_RUB_TEMPO_TRAB"), QString());
    s.RubricaHorasFaltas = ReadString(p, QStringLiteral("DOMINIO_RUB_HORA_FALTA"), QString());
    s.RubricaHoraExtra1 = ReadString(p, QStringLiteral("DOMINIO_RUB_HORA_EXTRA_1"), QString());
    s.RubricaHoraExtra2 = ReadString(p, QStringLiteral("DOMINIO_RUB_HORA_EXTRA_2"), QString());
    s.DataCompetenciaTipo
        = ComoEnum<TDominioDataCompetencia>(ReadInteger(p, QStringLiteral("DOMINIO_DATA_COMP_TIPO")));
}

void TSysCfgLoader::LoadModeloCB(TSysCfgAncestral *pClass)
{
    auto &s = static_cast<TSysCfgGeralModeloCodigoBarra &>(*pClass);
    TAbsMemDataSet *p = ParametrosDataSet();
    s.Codigo = ReadString(p, QStringLiteral("CB_CODIGOPRODUTO"), QStringLiteral("0,0"));
    s.Valor = ReadString(p, QStringLiteral("CB_VALORTOTAL"), QStringLiteral("0,0"));
    s.Peso = ReadString(p, QStringLiteral("CB_PESOTOTAL"), QStringLiteral("0,0"));
}

void TSysCfgLoader::LoadENorvia(TSysCfgAncestral *pClass)
{
    auto &s = static_cast<TSysCfgENorvia &>(*pClass);
    TAbsMemDataSet *p = ParametrosDataSet();
    s.SiteUtiliza = ReadBoolean(p, QStringLiteral("SITE_UTILIZA_LOJA_VIRTUAL"), false);
    s.SiteTipoPedido = ReadInteger(p, QStringLiteral("SITE_FK_TIPO_PEDIDO"));
    s.SiteTabelaPreco = ReadInteger(p, QStringLiteral("SITE_FK_TABELA_PRECO"));
    s.SiteEmpresa = ReadInteger(p, QStringLiteral("SITE_FK_EMPRESA"));
    s.SiteEcommerce = ReadInteger(p, QStringLiteral("FK_CADASTRO_SITE_ECOMMERCE"));
    s.SiteCodigoLojaVirtual = ReadInteger(p, QStringLiteral("CODIGO_LOJA_VIRTUAL"));
}

void TSysCfgLoader::LoadOrdemProducao(TSysCfgAncestral *pClass)
{
    auto &s = static_cast<TSysCfgOrdemProducao &>(*pClass);
    TAbsMemDataSet *p = ParametrosDataSet();
    s.CalculoPerda = ComoEnum<TOrdemProducaoCalculoPerda>(ReadInteger(p, QStringLiteral("OP_CALCULO_PERDA")));
}

void TSysCfgLoader::LoadSistemaFlex(TSysCfgAncestral *pClass)
{
    auto &s = static_cast<TSysCfgSistemaFlex &>(*pClass);
    TAbsMemDataSet *p = ParametrosDataSet();
    s.UtilizaSistemaFlex = ReadBoolean(p, QStringLiteral("UTILIZA_SISTEMA_FLEX"), false);
    s.TabelaPrecoReferencia = ReadInteger(p, QStringLiteral("FK_TABELA_PRECO_FLEX"));
    s.LimiteDesconto = ComoEnum<TLimiteDescontoFlex>(ReadInteger(p, QStringLiteral("LIMITE_DESCONTO_FLEX")));
    s.TipoDescontoFlex = ComoEnum<TDescFlexTipo>(ReadInteger(p, QStringLiteral("TIPO_DESCONTO_FLEX")));
    s.PermiteDescNormal = ReadBoolean(p, QStringLiteral("PERMITE_DESCONTO_NORMAL_FLEX"), false);
}

void TSysCfgLoader::LoadEstoqueEmpresa(TSysCfgAncestralLista *pClass, int pIndex)
{
    auto &s = static_cast<TSysCfgEmpresaEstoque &>(*pClass);
    TAbsMemDataSet *p = ParametrosEmpresaDataSet(pIndex);
    s.EntradaMontagemKit = ReadInteger(p, QStringLiteral("FK_TIPO_PEDIDO_KIT_ENT"));
    s.SaidaMontagemKit = ReadInteger(p, QStringLiteral("FK_TIPO_PEDIDO_KIT_SAI"));
    s.EntradaProdutoAcabado = ReadInteger(p, QStringLiteral("FK_TIPO_PEDIDO_PRO_ACAB_ENT"));
    s.SaidaMateriaPrima = ReadInteger(p, QStringLiteral("FK_TIPO_PEDIDO_MAT_PRIMA_SAI"));
}

// The tablet module is in use when its table exists; the table's content does not matter.
void TSysCfgLoader::LoadMobile(TSysCfgAncestral *pClass)
{
    auto &s = static_cast<TSysCfgMobile &>(*pClass);
    EmLeitura(
        [&] { s.UtilizaMobile = TPN_DataBase::TableExists(QStringLiteral("CHANGE_TABLET"), Transaction()); });
}

void TSysCfgLoader::LoadMensalidadeEmpresa(TSysCfgAncestralLista *pClass, int pIndex)
{
    auto &s = static_cast<TSysCfgEmpresaMensalidade &>(*pClass);
    static const QString sql = Linhas({
        QStringLiteral(
            "select GERAR_NFSE, GERAR_BOLETO, GERAR_PEDIDO, ENVIAR_EMAIL, FK_EMAIL, ENVIAR_FATURA,"),
        QStringLiteral("  FK_FATURA_DINAMICA"),
        QStringLiteral("from PARAMETROS_IMP_RECORRENCIA"),
        QStringLiteral("where FK_PARAMETROS_IMPRESSO = :FK_EMPRESA"),
    });
    LerPrimeiraLinha(sql, pIndex, [&](TAbsSQL &p) {
        s.GerarNFSE = ReadBoolean(&p, QStringLiteral("GERAR_NFSE"), false);
        s.GerarBoleto = ReadBoolean(&p, QStringLiteral("GERAR_BOLETO"), false);
        s.GerarPedido = ReadBoolean(&p, QStringLiteral("GERAR_PEDIDO"), false);
        s.EnviarEmail = ReadBoolean(&p, QStringLiteral("ENVIAR_EMAIL"), false);
        s.ConfigEmail = ReadInteger(&p, QStringLiteral("FK_EMAIL"));
        s.EnviarFatura = ReadBoolean(&p, QStringLiteral("ENVIAR_FATURA"), false);
        s.LayoutFatura = ReadInteger(&p, QStringLiteral("FK_FATURA_DINAMICA"));
    });
}

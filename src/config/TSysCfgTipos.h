#pragma once
// Enumerations and records of the configuration tree. The parameter tables store each
// enumeration as its ordinal, so members keep their order and are only ever appended.

#include "core/TTipoComumEnums.h"

#include "core/Rtl_DateTime.h"

#include <QList>
#include <QString>

#include <array>

// Where the default company comes from.
CALDRIX_STORED_ENUM(TControlaEmpresaPadrao, quint8, TCtlEmp_Parametros, TCtlEmp_Usuario_Parametros)

CALDRIX_STORED_ENUM(TTipoTrocaPDV, quint8, TTpTrcPDV_Completa, TTpTrcPDV_Simples)

CALDRIX_STORED_ENUM(TProdutoGradeENorvia, quint8, TPrgENv_Grade, TPrgENv_Produto)

CALDRIX_STORED_ENUM(TTypeDescontoAutomatico, quint8, TpDescAut_Grade, TpDescAut_ItemGrade)

CALDRIX_STORED_ENUM(TGtinProdutoPrioridade, quint8, GtinPr_SomenteSefaz, GtinPr_SomenteGS1, GtinPr_Sefaz_Gs1,
    GtinPr_Gs1_Sefaz, GTinPr_NaoConsultar)

CALDRIX_STORED_ENUM(TGtinProdutoIncluir, quint8, GtinPrInc_NaoIncluir, GtinPrInc_IncluirCadastrar,
    GtinPrInc_IncluirNaoCadastrar)

CALDRIX_STORED_ENUM(TConsultaSaldoEstoque, quint8, TCSE_TodosExibeSaldo, TCSE_TodosNaoExibeSaldo,
    TCSE_ApenasComEstoqueExibeSaldo, TCSE_ApenasComEstoqueNaoExibeSaldo, TCSE_TodosExibeSaldoTodas)

CALDRIX_STORED_ENUM(TConfiguraGrid, quint8, TSimConfiguraGrid, TNaoConfiguraGrid, TPorUsuarioConfiguraGrid)

// Default search period of query screens.
CALDRIX_STORED_ENUM(TDataPadrao, quint8, TSessenta, TEmBranco, TTrintaDias, TCentOitenta)

// How the period is shown, by ordinal (UTF-8).
inline constexpr std::array<const char *, EnumCount<TDataPadrao>> TDataPadraoDescricao
    = { "Últimos 60 dias.", "Em Branco", "Últimos 30 dias.", "Últimos 180 dias." };

// Environment of the electronic invoices.
CALDRIX_STORED_ENUM(TNFEParImpIndentAmbiente, quint8, ParImpAmb_Producao, ParImpAmb_Homologacao)

CALDRIX_STORED_ENUM(TNfseRegimeEspecial, quint8, NfseReNenhum, NfseReMicroempresaMunicipal, NfseReEstimativa,
    NfseReSociedadeProfissionais, NfseReCooperativa, NfseReMicroempresarioIndividual,
    NfseReMicroempresarioEmpresaPP, NfseReLucroReal, NfseReLucroPresumido, NfseReSimplesNacional)

CALDRIX_STORED_ENUM(TModeloLayoutPDV, quint8, TML_PDV_Classico, TML_PDV_Inovation, TML_PDV_Touch,
    TML_PDV_ClassicoDashboard, TML_PDV_NewTouch)

CALDRIX_STORED_ENUM(TRegimeTributario_ISSQN, quint8, ISS_NaoUtilizaISS, ISS_MicroempresaMunicipal,
    ISS_Estimativa, ISS_SociedadeProfissionais, ISS_Cooperativa, IDD_MEI)

CALDRIX_STORED_ENUM(TTrbtCRT, quint8, TrbtCRT_SimplesNacional, TrbtCRT_SimplesNacionalExcesso,
    TrbtCRT_RegimeNormal, TrbtCRT_MEI)

// Branches of activity of an own company; a company may have several.
CALDRIX_STORED_ENUM(TEmpresaRamoAtividade, quint8, EmpRmAtv_Varejo, EmpRmAtv_Atacado, EmpRmAtv_Industria,
    EmpRmAtv_PrestadorServico, EmpRmAtv_Importador, EmpRmAtv_Exportador, EmpRmAtv_DepositoFechado)

CALDRIX_STORED_ENUM(TComodatoGerarPedidoAberto, quint8, TCmdtGrPedAbrt_Nao, TCmdtGrPedAbrt_Sim)

CALDRIX_STORED_ENUM(TTipoPedidoTipo, quint8, TpPedTp_Venda, TpPedTp_Compra, TpPedTp_DevVenda,
    TpPedTp_DevCompra, TpPedTp_MovInterna, TpPedTp_AquiServicos, TpPedTp_Complementar, TpPedTp_AjusteEstoque,
    TpPedTp_OrcamentoVenda, TpPedTp_CompraConsumo, TpPedTp_Transferencia, TpPedTp_Remessa, TpPedTp_Importacao,
    TpPedTp_Ativo, TpPedTp_Amostra, TpPedTp_ComplementarImportacao, TpPedTp_Representacao,
    TpPedTp_AjusteFiscal, TpPedTp_CreditoICMS, TpPedTp_Bonificacao, TpPedTp_PrestacaoServico,
    TpPedTp_MercadoriaNaoEntregue, TpPedTp_RetornoRemessa, TpPedTp_Consignacao, TpPedTp_ConsignacaoDevolucao,
    TpPedTp_ConsignacaoDevolucaoSimbolica, TpPedTp_Encomenda, TpPedTp_Ajuste, TpPedTp_Comodato,
    TpPedTp_ComodatoDevolucao)

// The caption of each order kind, by ordinal (UTF-8).
inline constexpr std::array<const char *, EnumCount<TTipoPedidoTipo>> TTipoPedidoTipoDescricao = { "Venda",
    "Compra", "Devolução de Venda", "Devolução de Compra", "Movimentação Interna", "Aquisição de Serviço",
    "Complementar", "Ajuste de Estoque", "Orçamento de Venda", "Consumo", "Transferência", "Remessa",
    "Importação", "Ativo", "Amostra", "Complementar de Importação", "Representação", "Ajuste Fiscal",
    "Crédito de ICMS", "Bonificação", "Prestação de Serviço", "Mercadoria não Entregue ao Destinatário",
    "Retorno de Remessa", "Consignação", "Consignação Devolução Real", "Consignação Devolução Simbólica",
    "Encomenda", "Ajuste", "Comodato", "Comodato - Devolução" };

// Fiscal-document model; each caption begins with the code of the national model table.
CALDRIX_STORED_ENUM(TNotaFiscalModelo, quint8, TNFMod_01, TNFMod_02, TNFMod_04, TNFMod_06, TNFMod_07,
    TNFMod_08, TNFMod_09, TNFMod_10, TNFMod_11, TNFMod_13, /* 10 */ TNFMod_14, TNFMod_15, TNFMod_16,
    TNFMod_17, TNFMod_18, TNFMod_20, TNFMod_21, TNFMod_22, TNFMod_24, TNFMod_25, /* 20 */ TNFMod_99,
    TNFMod_00, TNFMod_26, TNFMod_27, TNFMod_55, TNFMod_1B, TNFMod_2D, TNFMod_2E, TNFMod_8B, TNFMod_28,
    /* 30 */ TNFMod_29, TNFMod_57, TNFMod_59, TNFMod_65, TNFMod_66, TNFMod_62)

// The caption of each fiscal-document model, by ordinal (UTF-8).
inline constexpr std::array<const char *, EnumCount<TNotaFiscalModelo>> TNotaFiscalModeloDescricao
    = { "01 - Nota Fiscal", "02 - Nota Fiscal de Venda a Consumidor", "04 - Nota Fiscal de Produtor",
          "06 - Nota Fiscal/Conta de Energia Elétrica", "07 - Nota Fiscal de Serviço de Transporte",
          "08 - Conhecimento de Transporte Rodoviário de Cargas",
          "09 - Conhecimento de Transporte Aquaviário de Cargas", "10 - Conhecimento Aéreo",
          "11 - Conhecimento de Transporte Ferroviário de Cargas", "13 - Bilhete de Passagem Rodoviário",
          "14 - Bilhete de Passagem Aquaviário", "15 - Bilhete de Passagem e Nota de Bagagem",
          "16 - Bilhete de Passagem Ferroviário", "17 - Despacho de Transporte",
          "18 - Resumo de Movimento Diário", "20 - Ordem de Coleta de Carga",
          "21 - Nota Fiscal de Serviço de Comunicação", "22 - Nota Fiscal de Serviço de Telecomunicações",
          "24 - Autorização de Carregamento e Transporte", "25 - Manifesto de Carga", "99 - Outros",
          "00 - Documento não Fiscal", "26 - Conhecimento de Transporte Multmodal de Cargas",
          "27 - Nota Fiscal de Serviço de Transporte Ferroviário", "55 - Nota Fiscal Eletrônica",
          "1B - Nota Fiscal Avulsa", "2D - Cupom Fiscal", "2E - Cupom Fiscal Bilhete de Passagem",
          "8B - Conhecimento de Transporte de Cargas Avulso",
          "28 - Nota Fiscal/Conta de Fornecimento de Gás Canalizado",
          "29 - Nota Fiscal/Conta de Fornecimento de Água Canalizada",
          "57 - Conhecimento de Transporte Eletrônico (CT-e)", "59 - Cupom Fiscal Eletrônico",
          "65 - NFC-e - Nota F. Eletr. Consumidor Final",
          "66 - NF3e - Nota F. de Energia Elétrica Eletrônica",
          "62 - Nota Fiscal de Serviço de Comunicação Eletrônica" };
static_assert(TNotaFiscalModeloDescricao.back() != nullptr, "a model without its caption");

// One user's permissions on one module, one kind per field.
struct TRecPermissoes {
    TSysPermicao Acesso = TSysPermicao::SysPerc_Nao;
    TSysPermicao Novo = TSysPermicao::SysPerc_Nao;
    TSysPermicao Editar = TSysPermicao::SysPerc_Nao;
    TSysPermicao Excluir = TSysPermicao::SysPerc_Nao;
};

// ---------------------------------------------------------------------------------------------
// Business sections.

CALDRIX_STORED_ENUM(
    TVisualizacaoVendCliente, quint8, TVisuCli_SemControle, TVisuCli_Vendedor, TVisuCli_GrupoVenda)

CALDRIX_STORED_ENUM(TVisualizacaoVendVenda, quint8, TVisuVen_SemControle, TVisuVen_Vendedor,
    TVisuVen_ClientesVendedor, TVisuVen_ClientesGrupoVenda)

CALDRIX_STORED_ENUM(TVisualizacaoVendedor, quint8, TVisuVend_Nao, TVisuVend_Vendas_Clientes, TVisuVend_Vendas,
    TVisuVend_Clientes, TVisuVend_Grupo_Vendas_Clientes, TVisuVend_Grupo_Vendas, TVisuVend_Grupo_Clientes,
    TVisuVend_Grupo_Vendas_Vendedor_Cliente_Grupo)

CALDRIX_STORED_ENUM(TModuloVendedor, quint8, TMdlVnddr_Normal, TMdlVnddr_ItemUsuarioLogado,
    TMdlVnddr_ItemSelecionado, TMdlVnddr_NormalUsuarioLogado)

CALDRIX_STORED_ENUM(TNFEServico, quint8, NfeSrv_NaoUtiliza, NfeSrv_UtilizaNacional, NfeSrv_UtilizaMunicipal)

CALDRIX_STORED_ENUM(TPreencheXPED, quint8, TpXPed_Nao, TpXPed_NroPedido, TpXPed_SeuNroPedido)

CALDRIX_STORED_ENUM(TConsultaManifestacaoSEFAZ, quint8, TCnsMnSF_Todas, TCnsMnSF_ApenasEmpresaPadrao)

CALDRIX_STORED_ENUM(TDataDuplicataNFCompra, quint8, TDtDupNFCmp_DataAtual, TDtDupNFCmp_DataNota)

CALDRIX_STORED_ENUM(TNfeEnderecoEntrega, quint8, TNfeEndEnt_EnderecoPrincipal, TNfeEndEnt_DetalhesDaEntrega)

CALDRIX_STORED_ENUM(TNFEParImpQuebraNotaAuto, quint8, ParImpQuebraNt_Nao, ParImpQuebraNt_Sim)

CALDRIX_STORED_ENUM(TNFEParImpFormatoDanfe, quint8, ParImpDanfe_Retrato, ParImpDanfe_Paisagem)

CALDRIX_STORED_ENUM(TNFEFormaEmissao, quint8, NFEFrmEms_Normal, NFEFrmEms_FS, NFEFrmEms_SCAN, NFEFrmEms_DPEC,
    NFEFrmEms_FSDA, NFEFrmEms_SVC_AN, NFEFrmEms_SVC_RS, NFEFrmEms_NFCEOffLine)

CALDRIX_STORED_ENUM(TNFEProdutoCodigo, quint8, NFEPrCod_CodigoBarra, NFEPrCod_Referencia)

CALDRIX_STORED_ENUM(TGnreLayout, quint8, GnreLayout_100, GnreLayout_200)

CALDRIX_STORED_ENUM(TModeloLayoutDanfe, quint8, TMdlDnf_Antigo, TMdlDnf_Novo, TMdlDnf_Alternativo)

CALDRIX_STORED_ENUM(TFinalidadePadrao, quint8, FinPa_Nenhum, FinPa_NormalSt, FinPa_UsoConsumo,
    FinPa_UsoConsumoComDiferencialAliquota, FinPa_ZFM_ALC, FinPa_SemRetSTBefenificoDecreto)

CALDRIX_STORED_ENUM(TIndicaoPresencaPadrao, quint8, TIPP_Nenhum, TIPP_NaoAplica, TIPP_OperacaoPresencial,
    TIPP_OperacaoNaoPresencialInternet, TIPP_OperacaoNaoPresencialTeleatendimento, TIPP_NFCEEntregaDomicilio,
    TIPP_OperacaoNaoPresencialOutros, TIPP_OperacaoPresencialForaEstabelecimento)

CALDRIX_STORED_ENUM(TDuimpAutenticarTipo, quint8, DuimpAutTp_Certificado, DuimpAutTp_ApiKey)

CALDRIX_STORED_ENUM(TNFCE_ModeloDanfe, quint8, NFECMD_Simplificado, NFECMD_Completo, NFECMD_EnvioPorEmail)

CALDRIX_STORED_ENUM(TNFCeLayoutVersao, quint8, TNfceLy_Versao200, TNfceLy_Versao300, TNfceLy_Versao310,
    TNfceLy_Versao400, TNfceLy_Versao400q3)

CALDRIX_STORED_ENUM(TSatModeloLayout, quint8, TSatModLayout_Reduzido, TSatModLayout_Estendido)

CALDRIX_STORED_ENUM(TMDFEEmitentePadrao, quint8, MDFEEmitente_Prestador, MDFEEmitente_Transportador)

CALDRIX_STORED_ENUM(TMDFETransportadorPadrao, quint8, MDFETransportador_Nenhum, MDFETransportador_ETC,
    MDFETransportador_TAC, MDFETransportador_CTC)

CALDRIX_STORED_ENUM(TMDFEParImpIndentAmbiente, quint8, ParImpAmbMDFE_Producao, ParImpAmbMDFE_Homologacao)

CALDRIX_STORED_ENUM(TMDFELayout, quint8, MDFELayout_1, MDFELayout_3)

CALDRIX_STORED_ENUM(TMDFEParImpFormatoDAMDFE, quint8, ParImpDAMDFEMDFE_Retrato, ParImpDAMDFEMDFE_Paisagem)

CALDRIX_STORED_ENUM(TMDFEFormaEmissao, quint8, MDFEFrmEms_Normal, MDFEFrmEms_Contingencia)

CALDRIX_STORED_ENUM(
    TNFSE_TipoEnvio, quint8, NFSETpEnv_WebService, NFSETpEnv_Arquivo, NFSETpEnv_PadraoNacional)

CALDRIX_STORED_ENUM(TIndSituacaoEspecial, quint8, CadTp_Nenhum, CadTp_Abertura, CadTp_Cisao, CadTp_Fusao,
    CadTp_Incorporacao, CadTp_Encerramento)

CALDRIX_STORED_ENUM(
    TIndNaturezaPessJuridica, quint8, CadTp_SociedadeEmp, CadTp_SociedadeCprtv, CadTp_EntSjtPis)

CALDRIX_STORED_ENUM(TPeriodo_ApuracaoIPI, quint8, PerTp_Mensal, PerTp_Decendial)

CALDRIX_STORED_ENUM(TCodigoProdutoSPED, quint8, TCodPrSped_Codigo, TCodPrSped_Referencia)

CALDRIX_STORED_ENUM(TIncidencia_Tributaria, quint8, IncTrib_NaoCumulativo, IncTrib_Cumulativo,
    IncTrib_NaoCumulativoECumulativo)

CALDRIX_STORED_ENUM(TMetodo_Creditos, quint8, MCred_Aprop_Direta, MCred_Raterio_Proporcional)

CALDRIX_STORED_ENUM(TTipo_Contrib, quint8, TCont_Aliq_Basica, TCont_Aliq_Especifica)

CALDRIX_STORED_ENUM(TRegime_Escrit_Apuracao, quint8, TRegEsc_Caixa, TRegEsc_Competencia_Consolidada,
    TRegEsc_Competencia_Detalhada)

CALDRIX_STORED_ENUM(TFreteTipoConsulta, quint8, TFrtTpCns_Ambos, TFrtTpCns_Simulado, TFrtTpCns_Real)

CALDRIX_STORED_ENUM(TFreteSimulacao, quint8, TFrtSmlc_NaoUtiliza, TFrtSmlc_NoPedido)

CALDRIX_STORED_ENUM(TFreteGeracao, quint8, TFrtGrc_NaoUtiliza, TFrtGrc_Conferencia, TFrtGrc_BaixarPedido)

CALDRIX_STORED_ENUM(TFreteFinalizaComSimulacao, quint8, TFrtFinSim_Nao, TFrtFinSim_Sim)

CALDRIX_STORED_ENUM(TFreteInsereTransportadora, quint8, TFrtInsTransp_ConfirmarFrete,
    TFrtInsTransp_GerarEtiqueta, TFrtInsTransp_Nunca)

CALDRIX_STORED_ENUM(TFreteTipo, quint8, TFrtTp_Correios, TFrtTp_Intelipost, TFrtTp_DLog)

CALDRIX_STORED_ENUM(TFreteStatus, quint8, TFrtSt_Ativo, TFrtSt_Inativo)

CALDRIX_STORED_ENUM(TFreteDeclaracaoConteudo, quint8, TFrtDC_Nao, TFrtDC_Sim)

// Here 0 is the test environment, the reverse of the fiscal sections.
CALDRIX_STORED_ENUM(TFreteAmbiente, quint8, TFrtAmb_Homologacao, TFrtAmb_Producao)

CALDRIX_STORED_ENUM(TIFoodIntegracaoProdutoTipo, quint8, TIfIntProd_ExportarProdutoNrvIfood,
    TIfIntProd_ImportarProdutoIfoodNorvia)

CALDRIX_STORED_ENUM(TIFoodCategoriaTipo, quint8, TIFCatTp_TipoRefeicao, TIFCatTp_Grupo)

CALDRIX_STORED_ENUM(
    TIfoodTaxaIfood, quint8, TIfdTxIfd_NaoMostrar, TIfdTxIfd_MostrarObs, TIfdTxIfd_IncluirTaxaServico)

CALDRIX_STORED_ENUM(TAtualizaUltCompra, quint8, TAtUltCompra_Todos, TAtUltCompra_AtualMaiorAntigo,
    TAtUltCompra_NuncaAtualizarValorCusto, TAtUltCompra_NaoAtualizar)

CALDRIX_STORED_ENUM(TConsignarAutomatico, quint8, TCsgAuto_Nao, TCsgAuto_Sim, TCsgAuto_Perguntar)

CALDRIX_STORED_ENUM(TConsignacaoGerarPedidoAberto, quint8, TCsgGrPedAbrt_Nao, TCsgGrPedAbrt_Sim)

CALDRIX_STORED_ENUM(TConsignacaoPerfil, quint8, TCsgPerf_Completo, TCsgPerf_Simples)

CALDRIX_STORED_ENUM(TCtaReceberSubstituicaoTributaria, quint8, CtaRecST_GerarInclusoNaConta,
    CtaRecST_GerarInclusoNaContaMasParcelaSeparada, CtaRecST_GerarInclusoNaContaPrimeiraParcela,
    CtaRecST_NaoGerar)

CALDRIX_STORED_ENUM(TCtaReceberInclusoFrete, quint8, CtaRecFrt_GerarInclusoNaPrimeiraParcela,
    CtaRecFrt_GerarDiluidoNasPrcelas)

CALDRIX_STORED_ENUM(TCtaReceberIpi, quint8, CtaRecIpi_GerarInclusoNaConta,
    CtaRecIpi_GerarInclusoNaContaMasParcelaSeparada, CtaRecIpi_GerarInclusoNaContaPrimeiraParcela,
    CtaRecIpi_NaoGerar)

CALDRIX_STORED_ENUM(TCtaReceberRTC, quint8, CtaRecRTC_GerarInclusoNaConta,
    CtaRecRTC_GerarInclusoNaContaMasParcelaSeparada, CtaRecRTC_GerarInclusoNaContaPrimeiraParcela,
    CtaRecRTC_NaoGerar)

CALDRIX_STORED_ENUM(TCtaPagarSubstituicaoTributaria, quint8, CtaPagST_GerarInclusoNaConta,
    CtaPagST_GerarInclusoNaContaMasParcelaSeparada, CtaPagST_GerarInclusoNaContaPrimeiraParcela,
    CtaPagST_NaoGerar)

CALDRIX_STORED_ENUM(TChecklistObrigatorio, quint8, TChcklstObrg_Sim, TChcklstObrg_Nao)

CALDRIX_STORED_ENUM(TOSTipoSistemaAbrirPedido, quint8, TOsTpSstmAbrir_NorviaServer, TOsTpSstmAbrir_PDV)

CALDRIX_STORED_ENUM(TDominioRubricaTipo, quint8, TDRTp_Dias, TDRTp_Horas)

CALDRIX_STORED_ENUM(TDominioDataCompetencia, quint8, TDDC_DataInicial, TDDC_DataFinal)

// One discount campaign in force; the loaders fill only the fields their list needs.
struct TRecordPedidoDesconto {
    int EMPRESA = 0;
    int ID = 0;
    TPedidoDesconto TIPO = TPedidoDesconto::TPdDs_LeveXpagueY;
    int PRODUTO = 0;
    double QTD_LEVE = 0;
    double QTD_PAGUE = 0;
    double QTD_ACIMA = 0;
    double QTD_DESCONTO = 0;
    double QTD_TRTB = 0;
    int TB_ORIGEM = 0;
    int TB_DESTINO = 0;
    int TB_ORGM_VARIEDADE = 0;
    int TB_VARIEDADE = 0;
    int QTD_VARIEDADE = 0;
    double XVALOR_VALOR = 0;
    int XVALOR_ORIGEM = 0;
    int XVALOR_DESTINO = 0;
    double PC_DESCONTO = 0;
    TDateTime HORA_INICIAL = 0;
    TDateTime HORA_FINAL = 0;
    int TB_DESC_GERAL = 0;
    bool SEMANAL = false;
    bool CHK_DOMINGO = false;
    bool CHK_SEGUNDA = false;
    bool CHK_TERCA = false;
    bool CHK_QUARTA = false;
    bool CHK_QUINTA = false;
    bool CHK_SEXTA = false;
    bool CHK_SABADO = false;
    double MULTI_QUANTIDADE = 0;
    double MULTI_QUANTIDADE_PAGAR = 0;
    double MULTI_VALOR_FIXO = 0;
    double MULTI_DESCONTO_FIXO = 0;
    double MULTI_DESCONTO_VARIAVEL = 0;
};

struct TPedidoDesconto_MultiProd_Produto {
    int PRODUTO_ID = 0;
    QString PRODUTO;
};

// A multi-product campaign of one company with the products it takes and the gifts it gives.
struct TPedidoDesconto_MultiProd_Main {
    int ID = 0;
    int LIMITE_POR_PEDIDO = 0;
    TPedidoDesconto TIPO = TPedidoDesconto::TPdDs_LeveXpagueY;
    TDateTime DATA_INICIAL = 0;
    TDateTime DATA_FINAL = 0;
    double QUANTIDADE = 0;
    double QUANTIDADE_PAGAR = 0;
    double QUANTIDADE_BRINDE = 0;
    double VALOR_FIXO = 0;
    double DESCONTO_FIXO = 0;
    double DESCONTO_VARIAVEL = 0;
    double DESCONTO_ACIMADEX = 0;
    int FK_PRODUTO_BRINDE = 0;
    QList<TPedidoDesconto_MultiProd_Produto> PRODUTOS;
    QList<TPedidoDesconto_MultiProd_Produto> BRINDES;
};

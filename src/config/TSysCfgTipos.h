#pragma once
// Enumerations and records of the configuration tree. The parameter tables store each
// enumeration as its ordinal, so members keep their order and are only ever appended.

#include "core/TTipoComumEnums.h"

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

// One user's permissions on one module, one kind per field.
struct TRecPermissoes {
    TSysPermicao Acesso = TSysPermicao::SysPerc_Nao;
    TSysPermicao Novo = TSysPermicao::SysPerc_Nao;
    TSysPermicao Editar = TSysPermicao::SysPerc_Nao;
    TSysPermicao Excluir = TSysPermicao::SysPerc_Nao;
};

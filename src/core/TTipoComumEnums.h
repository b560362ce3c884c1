#pragma once
// The shared enumerations. Every value is stored or exchanged as its ordinal (database
// columns, JSON payloads, ini keys), so the member order is part of the data format:
// members are only ever appended, never reordered or removed.

#include <QtGlobal>

#include <array>
#include <limits>

// Member count of a stored enumeration, for range checks of stored values and for the
// tables of texts kept parallel to an enumeration.
template <typename TEnum> struct TStoredEnum; // defined for each enumeration by CALDRIX_STORED_ENUM

template <typename TEnum> inline constexpr int EnumCount = TStoredEnum<TEnum>::Count;

// Declares the enumeration and counts its members with a second, unscoped copy of them, so
// the count never needs a member of its own and cannot drift when a member is appended.
#define CALDRIX_STORED_ENUM(Name, Base, ...)                                                                 \
    enum class Name : Base { __VA_ARGS__ };                                                                  \
    template <> struct TStoredEnum<Name> {                                                                   \
        enum : int { __VA_ARGS__, Count };                                                                   \
        static_assert(Count - 1 <= std::numeric_limits<Base>::max());                                        \
    };

// ----------------------------------------------------------------------------------------------------
// Interface, screens and messages. TErroInternoMsg lives with the exception classes.

// Kind of a message event.
CALDRIX_STORED_ENUM(TMensageTipo, quint8, MsgTp_Erro, MsgTp_Aviso, MsgTp_Sucesso)

// Step of a progress event.
CALDRIX_STORED_ENUM(TProgressOperacao, quint8, ProgressOp_Atualizar, ProgressOp_Show, ProgressOp_Hide)

// How a screen is shown.
CALDRIX_STORED_ENUM(TFormShow, quint8, FSw_Normal, FSw_Modal, FSw_MdiChild)

// Report export formats.
CALDRIX_STORED_ENUM(TExportarRel, quint8, ExpRel_Pdf, ExpRel_Word, ExpRel_ExcelData, ExpRel_RTF, ExpRel_Html,
    ExpRel_BMP, ExpRel_Text, ExpRel_Excel)

// Layout and theme kind of TCoresSistema::Tipo: 0 classic layout, 3 dashboard layout.
CALDRIX_STORED_ENUM(
    TSysTheme, quint8, TSysTheme_Padrao, TSysTheme_Avancado, TSysTheme_AlphaControls, TSysTheme_Dashboard2)

// Screen navigation by tabs or by list.
CALDRIX_STORED_ENUM(TNavegacao, quint8, TNav_Aba, TNav_Lista)

// Colour theme of the self-service screens.
CALDRIX_STORED_ENUM(TTemaAutoAtendimento, quint8, TTMT_Azul, TTMT_Vermelho, TTMT_Preto)

// Automatic or manual entry.
CALDRIX_STORED_ENUM(TTipoDigitacao, quint8, TpDg_Automatico, TpDg_Manual)

// Day of the week, Sunday first.
CALDRIX_STORED_ENUM(TDiaSemana, quint8, TDsm_Domingo, TDsm_Segunda, TDsm_Terca, TDsm_Quarta, TDsm_Quinta,
    TDsm_Sexta, TDsm_Sábado)

// Text alignment, right first.
CALDRIX_STORED_ENUM(TAlinhamento, quint8, alnDireita, alnEsquerda, alnCentralizado)

// Sort direction.
CALDRIX_STORED_ENUM(TOrdem, quint8, tAsc, tDesc)

// Text filter operator: contains, equals, starts with, ends with.
CALDRIX_STORED_ENUM(TStringFiltro, quint8, Contem, IgualA, IniciaCom, TerminaCom)

// Number and date filter operator: >, >=, =, <=, <, <>.
CALDRIX_STORED_ENUM(TNumericoFiltro, quint8, Maior, MaiorOuIgual, Igual, MenorOuIgual, Menor, Diferente)

// The standard confirmation questions.
CALDRIX_STORED_ENUM(TConfirmacaoMsg, quint8, CnfrmcMsgExcluir, CnfrmcMsgGravar, CnfrmcMsgGravarInclusao,
    CnfrmcMsgGravarEdicao, CnfrmcMsgCancelar, CnfrmcMsgCancelarInclusao, CnfrmcMsgCancelarEdicao,
    CnfrmcMsgCancelamento, CnfrmcMsgImprimir)

// Yes first; TSimNaoEnumerado is the other way round.
CALDRIX_STORED_ENUM(TSimNao, quint8, tSim, tNao)

// No first.
CALDRIX_STORED_ENUM(TSimNaoEnumerado, quint8, tNaoEnumerado, tSimEnumerado)

// Legacy or new layout.
CALDRIX_STORED_ENUM(TTipoLayOut, quint8, TpLyt_Legado, TpLyt_Novo)

// Mode of the lookup dialogs.
CALDRIX_STORED_ENUM(TModuloConsulta, quint8, TMdCns_Simplificada, TMdCns_Avancada, TMdCns_Automatico)

// Sort order of the lookup dialogs.
CALDRIX_STORED_ENUM(TConsultaOrdem, quint8, CnsOrdem_Descricao, CnsOrdem_ID)

// Width unit of an extra field.
CALDRIX_STORED_ENUM(TCampoAdicionalLargura, quint8, TOsCmpAdLrg_Pixel, TOsCmpAdLrg_Percentual)

// ----------------------------------------------------------------------------------------------------
// Users, login and permissions.

// User kind.
CALDRIX_STORED_ENUM(TUsuarioTipo, quint8, UsTp_Usuario, UsTp_Administrador)

// How the login checks a user.
CALDRIX_STORED_ENUM(
    TLoginTipo, quint8, LgnBancoDados, LgnTabela, LgnTabelaAntiga, LgnTabelaCatho, LgnBancoDadosDireto)

// Login by user and password or by code.
CALDRIX_STORED_ENUM(TLoginTipoPass, quint8, TpPass_User, TpPassCodigo)

// User identification by login and password or by code.
CALDRIX_STORED_ENUM(TControleUsuario, quint8, TCtrlUsu_LoginSenha, TCtrlUsu_Codigo)

// Kind of a permission module (TSysModulo::TIPO).
CALDRIX_STORED_ENUM(
    TTipoModulo, quint8, TpMdl_Sistema, TpMdl_AcessoTela, TpMdl_Funcao, TpMdl_Tablet, TpMdl_Kiosk)

// Menu group of a permission module.
CALDRIX_STORED_ENUM(TTipoModuloGrupo, quint8, TpMdlGrp_Cadastro, TpMdlGrp_Consulta, TpMdlGrp_Impresso,
    TpMdlGrp_Etiqueta, TpMdlGrp_Relatorio, TpMdlGrp_Configuracao, TpMdlGrp_Movimentacao, TpMdlGrp_Outro,
    TpMdlGrp_Categoria, TpMdlGrp_Manutencao)

// Menu subgroup of a permission module.
CALDRIX_STORED_ENUM(TTipoModuloSubGrupo, quint8, TpMdlSbGrp_Cadastro, TpMdlSbGrp_Fiscal,
    TpMdlSbGrp_Financeiro, TpMdlSbGrp_Estoque, TpMdlSbGrp_Vendas, TpMdlSbGrp_Restaurante,
    TpMdlSbGrp_Medicamento, TpMdlSbGrp_Outro, TpMdlSbGrp_Basico, TpMdlSbGrp_RH, TpMdlSbGrp_Adicionais,
    TpMdlSbGrp_Empresa, TpMdlSbGrp_Funcionario, TpMdlSbGrp_Geral)

// Which of access, new, edit and delete a module distinguishes.
CALDRIX_STORED_ENUM(TTipoModuloPermissao, quint8, PrmssMdl_Acesso, PrmssMdl_Acesso_Novo_Editar_Excluir,
    PrmssMdl_Acesso_Novo_Editar, PrmssMdl_Acesso_Editar_Excluir, PrmssMdl_Acesso_Novo, PrmssMdl_Acesso_Editar,
    PrmssMdl_Acesso_Novo_Excluir)

// The house product lines (TSysModulo::SISTEMA). Only TpMdlSistTipo_Caldrix is this program;
// the ProdutoNN members hold the ordinals of the house's other products.
CALDRIX_STORED_ENUM(TTipoModuloSistema, quint8, TpMdlSistTipo_Produto00, TpMdlSistTipo_Produto01,
    TpMdlSistTipo_Produto02, TpMdlSistTipo_Produto03, TpMdlSistTipo_Produto04, TpMdlSistTipo_Produto05,
    TpMdlSistTipo_Produto06, TpMdlSistTipo_Produto07, TpMdlSistTipo_Produto08, TpMdlSistTipo_Produto09,
    /* 10 */ TpMdlSistTipo_Produto10, TpMdlSistTipo_Produto11, TpMdlSistTipo_Produto12, TpMdlSistTipo_Caldrix,
    TpMdlSistTipo_Produto14, TpMdlSistTipo_Produto15, TpMdlSistTipo_Produto16, TpMdlSistTipo_Produto17,
    TpMdlSistTipo_Produto18, TpMdlSistTipo_Produto19, /* 20 */ TpMdlSistTipo_Produto20,
    TpMdlSistTipo_Produto21, TpMdlSistTipo_Produto22, TpMdlSistTipo_Produto23, TpMdlSistTipo_Produto24,
    TpMdlSistTipo_Produto25, TpMdlSistTipo_Produto26, TpMdlSistTipo_Produto27, TpMdlSistTipo_Produto28,
    TpMdlSistTipo_Produto29, /* 30 */ TpMdlSistTipo_Produto30, TpMdlSistTipo_Produto31,
    TpMdlSistTipo_Produto32, TpMdlSistTipo_Produto33, TpMdlSistTipo_Produto34, TpMdlSistTipo_Produto35,
    TpMdlSistTipo_Produto36, TpMdlSistTipo_Produto37, TpMdlSistTipo_Produto38, TpMdlSistTipo_Produto39,
    /* 40 */ TpMdlSistTipo_Produto40, TpMdlSistTipo_Produto41, TpMdlSistTipo_Produto42,
    TpMdlSistTipo_Produto43, TpMdlSistTipo_Produto44, TpMdlSistTipo_Produto45, TpMdlSistTipo_Produto46,
    TpMdlSistTipo_Produto47, TpMdlSistTipo_Produto48, TpMdlSistTipo_Produto49,
    /* 50 */ TpMdlSistTipo_Produto50, TpMdlSistTipo_Produto51, TpMdlSistTipo_Produto52,
    TpMdlSistTipo_Produto53, TpMdlSistTipo_Produto54, TpMdlSistTipo_Produto55, TpMdlSistTipo_Produto56,
    TpMdlSistTipo_Produto57, TpMdlSistTipo_Produto58, TpMdlSistTipo_Produto59,
    /* 60 */ TpMdlSistTipo_Produto60, TpMdlSistTipo_Produto61, TpMdlSistTipo_Produto62,
    TpMdlSistTipo_Produto63, TpMdlSistTipo_Produto64, TpMdlSistTipo_Produto65)

// System code and display name per product line, indexed by ordinal.
struct TTipoModuloSistemaInfo {
    int Codigo;
    const char *Nome;
};

inline constexpr std::array<TTipoModuloSistemaInfo, EnumCount<TTipoModuloSistema>> TiposModuloSistema = { {
    { 1000, "Produto 00" },
    { 1001, "Produto 01" },
    { 1002, "Produto 02" },
    { 1003, "Produto 03" },
    { 1004, "Produto 04" },
    { 1005, "Produto 05" },
    { 1006, "Produto 06" },
    { 1007, "Produto 07" },
    { 1008, "Produto 08" },
    { 1009, "Produto 09" },
    { 1010, "Produto 10" },
    { 1011, "Produto 11" },
    { 1012, "Produto 12" },
    { 2001, "Caldrix" },
    { 1014, "Produto 14" },
    { 1015, "Produto 15" },
    { 1016, "Produto 16" },
    { 1017, "Produto 17" },
    { 1018, "Produto 18" },
    { 1019, "Produto 19" },
    { 1020, "Produto 20" },
    { 1021, "Produto 21" },
    { 1022, "Produto 22" },
    { 1023, "Produto 23" },
    { 1024, "Produto 24" },
    { 1025, "Produto 25" },
    { 1026, "Produto 26" },
    { 1027, "Produto 27" },
    { 1028, "Produto 28" },
    { 1029, "Produto 29" },
    { 1030, "Produto 30" },
    { 1031, "Produto 31" },
    { 1032, "Produto 32" },
    { 1033, "Produto 33" },
    { 1034, "Produto 34" },
    { 1035, "Produto 35" },
    { 1036, "Produto 36" },
    { 1037, "Produto 37" },
    { 1038, "Produto 38" },
    { 1039, "Produto 39" },
    { 1040, "Produto 40" },
    { 1041, "Produto 41" },
    { 1042, "Produto 42" },
    { 1043, "Produto 43" },
    { 1044, "Produto 44" },
    { 1045, "Produto 45" },
    { 1046, "Produto 46" },
    { 1047, "Produto 47" },
    { 1048, "Produto 48" },
    { 1049, "Produto 49" },
    { 1050, "Produto 50" },
    { 1051, "Produto 51" },
    { 1052, "Produto 52" },
    { 1053, "Produto 53" },
    { 1054, "Produto 54" },
    { 1055, "Produto 55" },
    { 1056, "Produto 56" },
    { 1057, "Produto 57" },
    { 1058, "Produto 58" },
    { 1059, "Produto 59" },
    { 1060, "Produto 60" },
    { 1061, "Produto 61" },
    { 1062, "Produto 62" },
    { 1063, "Produto 63" },
    { 1064, "Produto 64" },
    { 1065, "Produto 65" },
} };

// The right asked for in a permission test.
CALDRIX_STORED_ENUM(TPermissaoTipo, quint8, TPrmssTp_Acesso, TPrmssTp_Novo, TPrmssTp_Editar, TPrmssTp_Excluir)

// Answer of a permission test: allowed, denied, a supervisor must log in, not applicable.
CALDRIX_STORED_ENUM(TSysPermicao, quint8, SysPerc_Sim, SysPerc_Nao, SysPerc_Login, SysPerc_NaoSeAplica)

// ----------------------------------------------------------------------------------------------------
// Dynamic reports.

// Data type of a report filter (SYS_RELATORIO_FILTROS.TIPO_DADO).
CALDRIX_STORED_ENUM(TRelDinamicoTipoDado, quint8, RelDinTpDt_Integer, RelDinTpDt_String,
    RelDinTpDt_DataPeriodo, RelDinTpDt_Enumerado, RelDinTpDt_Lookup, RelDinTpDt_Data, RelDinTpDt_LookupLista,
    RelDinTpDt_SimNao, RelDinTpDt_DataPeriodoComposto, RelDinTpDt_DataMesAno, RelDinTpDt_EnumeradoSemTodos)

// Lookup of a report filter of lookup type (SYS_RELATORIO_FILTROS.TIPO_LOOKUP).
CALDRIX_STORED_ENUM(TRelDinamicoTipoLkp, quint8, RelDinTpLkp_Apuracao, RelDinTpLkp_Bancos,
    RelDinTpLkp_BaseLegal, RelDinTpLkp_BaseLegalDescricao, RelDinTpLkp_CFOP, RelDinTpLkp_CFOP_Codigo,
    RelDinTpLkp_Cartao, RelDinTpLkp_CentroCusto, RelDinTpLkp_Cidade, RelDinTpLkp_ClasseTerapeuta,
    /* 10 */ RelDinTpLkp_ClassificacaoFiscal, RelDinTpLkp_Cliente, RelDinTpLkp_ClienteFornecedor,
    RelDinTpLkp_CodigoCredenciadora, RelDinTpLkp_ContaReceber, RelDinTpLkp_ContaPagar,
    RelDinTpLkp_ContaCorrente, RelDinTpLkp_Credenciadora, RelDinTpLkp_Departamento, RelDinTpLkp_ECF,
    /* 20 */ RelDinTpLkp_ECFEquipamento, RelDinTpLkp_ECFTributacao, RelDinTpLkp_Empresa,
    RelDinTpLkp_EmpresaGrupo, RelDinTpLkp_EnquadramentoIPI, RelDinTpLkp_Estado, RelDinTpLkp_FCP,
    RelDinTpLkp_FaturaPrazo, RelDinTpLkp_Fornecedor, RelDinTpLkp_Funcao, /* 30 */ RelDinTpLkp_Funcionario,
    RelDinTpLkp_HorarioREP, RelDinTpLkp_ICMS, RelDinTpLkp_Laboratorio, RelDinTpLkp_ListaServicoMunicipal,
    RelDinTpLkp_ListaServicoNacional, RelDinTpLkp_Moeda, RelDinTpLkp_NotaFiscal,
    RelDinTpLkp_OperacaoBaseLegal, RelDinTpLkp_OperacaoFinanceira, /* 40 */ RelDinTpLkp_Operacao_ST,
    RelDinTpLkp_PedidoSituacao, RelDinTpLkp_PrincipioAtivo, RelDinTpLkp_Produto, RelDinTpLkp_ProdutoColecao,
    RelDinTpLkp_ProdutoCor, RelDinTpLkp_ProdutoEspecificacao, RelDinTpLkp_ProdutoFiscalGrupo,
    RelDinTpLkp_ProdutoGrade, RelDinTpLkp_ProdutoGrupo, /* 50 */ RelDinTpLkp_ProdutoIngrediente,
    RelDinTpLkp_ProdutoKit, RelDinTpLkp_ProdutoLaboratorio, RelDinTpLkp_ProdutoListaImpressao,
    RelDinTpLkp_ProdutoMarca, RelDinTpLkp_ProdutoRefeicao, RelDinTpLkp_ProdutoSubgrupo,
    RelDinTpLkp_ProdutoTamanho, RelDinTpLkp_ProdutoUnidade, RelDinTpLkp_ProdutoUnidadeSigla,
    /* 60 */ RelDinTpLkp_RamoAtividade, RelDinTpLkp_Regiao, RelDinTpLkp_Servico,
    RelDinTpLkp_SituacaoTributaria, RelDinTpLkp_TabelaPreco, RelDinTpLkp_Terminal, RelDinTpLkp_TerminalNumero,
    RelDinTpLkp_TipoPagamento, RelDinTpLkp_TipoPedido, RelDinTpLkp_Transportadora,
    /* 70 */ RelDinTpLkp_TransportadoraPlaca, RelDinTpLkp_Usuario, RelDinTpLkp_VendedorExterno,
    RelDinTpLkp_VendedorInterno, RelDinTpLkp_Vendedor, RelDinTpLkp_Promocao, RelDinTpLkp_ModuloEcommerce,
    RelDinTpLkp_Versao, RelDinTpLkp_OSSituacao, RelDinTpLkp_Sistema, /* 80 */ RelDinTpLkp_ProdutoDepartamento,
    RelDinTpLkp_GrupoVenda, RelDinTpLkp_PerfilUsuario, RelDinTpLkp_PedidoCompra, RelDinTpLkp_CEST,
    RelDinTpLkp_SATEquipamento, RelDinTpLkp_TipoEntrega, RelDinTpLkp_Escola, RelDinTpLkp_SerieEscolar,
    RelDinTpLkp_EnderecoEntrega, /* 90 */ RelDinTpLkp_ProdutoGradeDinamica, RelDinTpLkp_LayoutEtiqueta,
    RelDinTpLkp_LayoutEtiquetaNFE, RelDinTpLkp_Balanca, RelDinTpLkp_ProdutoLista,
    RelDinTpLkp_ProdutoListaEscolar, RelDinTpLkp_PedidoCompraNroPed, RelDinTpLkp_BoletoConfiguracoes,
    RelDinTpLkp_PedidoPromocao, RelDinTpLkp_ProdutoGradeProduto, /* 100 */ RelDinTpLkp_EmpresaTransportadora,
    RelDinTpLkp_Cheque, RelDinTpLkp_EstoqueGrupo, RelDinTpLkp_Cadastros, RelDinTpLkp_CentroCustoItem,
    RelDinTpLkp_ServicoProduto, RelDinTpLkp_ClassificacaoFiscalID, RelDinTpLkp_Representante,
    RelDinTpLkp_Motivo, RelDinTpLkp_Email, /* 110 */ RelDinTpLkp_SubRegiao, RelDinTpLkp_SubRegiaoNivel3,
    RelDinTpLkp_Contabilidade, RelDinTpLkp_MacroRegiao, RelDinTpLkp_EmpresaClienteFornecedor,
    RelDinTpLkp_REPMobile, RelDinTpLkp_REP, RelDinTpLkp_REPJustificativaCategoria, RelDinTpLkp_Projeto,
    RelDinTpLkp_Equipe, /* 120 */ RelDinTpLkp_Relatorio, RelDinTpLkp_Evento, RelDinTpLkp_MateraConta,
    RelDinTpLkp_PedidoVenda, RelDinTpLkp_MateraTaxas)

// Model (document kind) of a dynamic report or layout.
CALDRIX_STORED_ENUM(TRelatorioDinamicoModelo, quint8, TRDinTp_Todos, TRDinTp_Pedido_MinutaDespacho,
    TRDinTp_Pedido_PedVenda, TRDinTp_Pedido_Duplicata, TRDinTp_Pedido_Entrega, TRDinTp_Pedido_Conferencia,
    TRDinTp_Pedido_Orcamento, TRDinTp_Pedido_PedCompra, TRDinTp_Pedido_Representacao,
    TRDinTp_Pedido_ValeTroca, /* 10 */ TRDinTp_Pedido_OrdemProducao, TRDinTp_Etiqueta_Gondula,
    TRDinTp_Etiqueta_Volume_NFE, TRDinTp_Etiqueta_Volume_Pedido, TRDinTp_Etiqueta_codBarra,
    TRDinTp_Etiqueta_NFE, TRDinTp_Etiqueta_Mala, TRDinTp_RelatorioDinamico, TRDinTp_Pedido_Encomenda,
    TRDinTp_DocumentoAuxiliar, /* 20 */ TRDinTp_Pedido_Ajuste, TRDinTp_Cobranca_Eletronica, TrDinTp_Catalogo,
    TrDinTp_Ordem_Servico, TrDinTp_Proc_Separacao, TrDinTp_Proc_ConfDevolucao, TRDinTp_Pedido_Remessa,
    TRDinTp_Pedido_Carne, TRDinTp_Recibo, TRDinTp_RomaneioCargas, /* 30 */ TRDinTp_ListaEscolar,
    TRDinTp_Cozinha, TRDinTp_CozinhaCancelamento, TRDinTp_ListaCasamento, TRDinTp_ConsignacaoMovimento,
    TRDinTp_Frete, TRDinTp_Pedido_CompraDevolucao, TRDinTp_Comodato, TRDinTp_FreteSC,
    TRDinTp_EtqDanfeSimplificada, /* 40 */ TRDinTp_FaturaMensalidade, TRDinTp_Boleto,
    TRDinTp_Pedido_VendaDevolucao)

// Catalogue lookup opened by a display column of a table definition; also the kind of a generic lookup.
CALDRIX_STORED_ENUM(TTipoLookup, quint8, TpLk_Generico, TpLk_NotaFiscal, TpLk_Empresa, TpLk_Cliente,
    TpLk_Fornecedor, TpLk_Transportadora, TpLk_Contabilidade, TpLk_Vendedor, TpLk_LayoutNotaFiscal,
    TpLk_LayoutPedido, /* 10 */ TpLk_LayoutMiniImpressora, TpLk_LayoutAutenticacao, TpLk_LayoutDuplicata,
    TpLk_LayoutPacoteEntregaRecibo, TpLk_LayoutPedidoEntrega, TpLk_LayoutPedidoConferencia,
    TpLk_LayoutEtiqueta, TpLk_LayoutEtiquetaNFE, TpLk_LayoutMovimentacaoCaixa, TpLk_LayoutSangriaSuprimento,
    /* 20 */ TpLk_LayoutProcessoVendaSeparacao, TpLk_LayoutProcessoVendaConfDevolucao,
    TpLk_LayoutOrdemServico, TpLk_LayoutNorviaMobile, TpLk_LayoutListaEscolar, TpLk_LayoutListaCasamento,
    TpLk_LayoutMiniImpressoraOS, TpLk_LayoutFrete, TpLk_LayoutDevolucaoCompra,
    TpLk_LayoutMovimentacaoCaixaMobile, /* 30 */ TpLk_LayoutKiosk, TpLk_CentroCusto, TpLk_Funcionario,
    TpLk_Servico, TpLk_NotaServico, TpLk_Representante, TpLk_ServicoLista, TpLk_Sistema, TpLK_PedidoCadastro,
    TpLk_LayoutComandas, /* 40 */ TpLk_Colaborador, TpLk_MateraConta, TpLk_ContaReceber, TpLk_ContaPagar,
    TpLk_MateraTaxa)

// ----------------------------------------------------------------------------------------------------
// Dashboards.

// Kind of a dashboard card (CACHE_DASHBOARD.TIPO).
CALDRIX_STORED_ENUM(TDashboardItem, quint8, TDshbdIt_VendasGeral, TDshbdIt_VendasTotal,
    TDshbdIt_VendasTotalFaturado, TDshbdIt_VendasTicketMedio, TDshbdIt_VendasNroVendas,
    TDshbdIt_VendasPagamentos, TDshbdIt_VendasPedidoOrigem, TDshbdIt_ItensPedido, TDshbdIt_VendasOrcamento,
    TDshbdIt_VendasMeta, /* 10 */ TDshbdIt_VendasPagamentoDetalhado, TDshbdIt_VendasClienteRegiao,
    TDshbdIt_VendasTopClientes, TDshbdIt_NovosClientes, TDshbdIt_VendasClienteAtivacao,
    TDshbdIt_ClienteChurnRate, TDshbdIt_VendaClientesNovosAntigos, TDshbdIt_CarteiraClientes,
    TDshbdIt_VendasPorGrupo, TDshbdIt_VendaLucroGrupo, /* 20 */ TDshbdIt_NovosGrupos, TDshbdIt_NovosSubGrupos,
    TDshbdIt_NovosProdutos, TDshbdIt_LucroMedioProduto, TDshbdIt_TopProdutosLucratividade,
    TDshbdIt_VendaDevolucaoGrupo, TDshbdIt_VendaGrupoMaisCresceu, TDshbdIt_VendaGrupoMaisCaiu,
    TDshbdIt_Colaboradores, TDshbdIt_Trabalhando, /* 30 */ TDshbdIt_Descanso, TDshbdIt_NaoChegaram,
    TDshbdIt_Folga, TDshbdIt_Afastados, TDshbdIt_Ferias, TDshbdIt_ApuracaoErro, TDshbdIt_REP,
    TDshbdIt_OSTotal, TDshbdIt_OSOrcamento, TDshbdIt_OSFaturamento, /* 40 */ TDshbdIt_OSStatus,
    TDshbdIt_OSTecnico, TDshbdIt_OSSituacao, TDshbdIt_OSTopCliente, TDshbdIt_OSTopServico, TDshbdIt_QtdCaixas,
    TDshbdIt_QtdCaixasAbertos, TDshbdIt_QtdCaixasFechados, TDshbdIt_MovimentoCaixa,
    TDshbdIt_TotalDiferencaCaixa, /* 50 */ TDshbdIt_VendasPorHorario, TDshbdIt_ItensPorOperador,
    TDshbdIt_ResumoCaixas, TDshbdIt_PontosVersao, TDshbdIt_FalhasVersao, TDshbdIt_InfoTarefas,
    TDshbdIt_MeusPontosVersao, TDshbdIt_MinhasFalhasVersao, TDshbdIt_MinhasBatidas, TDshbdIt_BancoHoras,
    /* 60 */ TDshbdIt_Tarefas, TDshbdIt_Requisicoes, TDshbdIt_InfoVersoes, TDshbdIt_TarefasTeste,
    TDshbdIt_QtdTeste, TDshbdIt_MeusQtdTeste, TDshbdIt_PercTesteContestado, TDshbdIt_PercTestesAbertos,
    TDshbdIt_TesteRetrabalho, TDshbdIt_ErrosDigitados, /* 70 */ TDshbdIt_ErrosDigitadosCorrigidos,
    TDshbdIt_TarefasDigitadas, TDshbdIt_TarefasAnalise, TDshbdIt_AtividadesEquipe, TDshbdIt_AtividadePendente,
    TDshbdIt_AtividadeEncerrada, TDshbdIt_TarefaDigitadaTipo, TDshbdIt_ContasRealizadas,
    TDshbdIt_ContasPrevistas, TDshbdIt_ContasAtrasadas, /* 80 */ TDshbdIt_ContasReceberSemana,
    TDshbdIt_ContasPagarSemana, TDshbdIt_ChequesAguardando, TDshbdIt_BoletosNaoGerados,
    TDshbdIt_BoletosRejeitados, TDshbdIt_ContasRealizadasGrafico, TDshbdIt_ContasTopCredores,
    TDshbdIt_ContasTopInadimplentes, TDshbdIt_ContasPagarCentroCusto, TDshbdIt_ContasReceberCentroCusto,
    /* 90 */ TDshbdIt_SaldoContaCorrente, TDshbdIt_ClienteTicketMedio, TDshbdIt_ClienteTotalPedido,
    TDshbdIt_ClienteValorReceber, TDshbdIt_ClienteVendasGeral, TDshbdIt_ClienteTopProdutos,
    TDshbdIt_ClienteTopGrupos, TDshbdIt_ClienteFidelidade, TDshbdIt_ClienteFidelidadeVencer,
    TDshbdIt_ClienteLimiteCredito, /* 100 */ TDshbdIt_ClienteChequesAguardando,
    TDshbdIt_ClientePagamentosUtilizados, TDshbdIt_ClienteFaturaPrazo, TDshbdIt_ClienteContasReceber,
    TDshbdIt_ClienteValeTroca, TDshbdIt_ContasReceberTotais, TDshbdIt_ContasPagarTotais, TDshbdIt_NroFicha,
    TDshbdIt_VendedorTotal, TDshbdIt_VendedorNroVendas, /* 110 */ TDshbdIt_VendedorTicketMedio,
    TDshbdIt_VendedorMeta, TDshbdIt_VendedorCarteiraClientes, TDshbdIt_VendedorTopClientes,
    TDshbdIt_VendedorLucroGrupo, TDshbdIt_VendedorClientesInativos, TDshbdIt_VendedorUltimasPromocoes,
    TDshbdIt_VendedorNovosProdutos, TDshbdIt_VendedorUltimasVendas, TDshbdIt_VendedorOrcamentosVendasAbertas,
    /* 120 */ TDshbdIt_VendedorComissaoPendente, TDshbdIt_VendedorAgenda, TDshbdIt_VendedorComissaoGerada,
    TDshbdIt_FornecedorQtdProduto, TDshbdIt_FornecedorLucroMedio, TDshbdIt_FornecedorUltimaCompra,
    TDshbdIt_FornecedorTopProdutos, TDshbdIt_FornecedorProdutosAbaixoEstMin,
    TDshbdIt_FornecedorFaturaPrazoUtilizados, TDshbdIt_FornecedorVendas,
    /* 130 */ TDshbdIt_FornecedorVendasDevolucao, TDshbdIt_FornecedorTotalAbertoCP,
    TDshbdIt_FornecedorTotalVencidoCP, TDshbdIt_FornecedorCreditoFornecedor, TDshbdIt_FornecedorTotalPago,
    TDshbdIt_FornecedorCompras, TDshbdIt_MateraClientesTotal, TDshbdIt_MateraClientesNovos,
    TDshbdIt_MateraClientesAgAprovacao, TDshbdIt_MateraSaldo, /* 140 */ TDshbdIt_MateraClientesErro,
    TDshbdIt_MateraClientesCancelados, TDshbdIt_MateraClientesMovimentacaoGrafico,
    TDshbdIt_MateraUltimasMovimentacoes, TDshbdIt_NorviaPayMovimentacoes, TDshbdIt_PontoAtestadosCID,
    TDshbdIt_PontoAtestadosFuncionarios, TDshbdIt_PontoEventosCategoria, TDshbdIt_PontoEventosFuncionarios,
    TDshbdIt_PontoEventosAnalisadosHoje, /* 150 */ TDshbdIt_PontoEventosPendentesAnalise,
    TDshbdIt_PontoFaltasFuncionarios, TDshbdIt_PontoAtrasosFuncionarios)

// Period of a dashboard.
CALDRIX_STORED_ENUM(TDashboardPeriodoTipo, quint8, TDshbdPrdTp_Mensal, TDshbdPrdTp_Anual)

// Filter panel of a dashboard.
CALDRIX_STORED_ENUM(TDashboardFiltro, quint8, TDshbdFltr_FiltroFinanceiro, TDshbdFltr_FiltroVendas,
    TDshbdFltr_FiltroVendasClientes, TDshbdFltr_FiltroVendasProdutos, TDshbdFltr_FiltroCheckout,
    TDshbdFltr_FiltroTestes, TDshbdFltr_FiltroGerenciamentoTeste, TDshbdFltr_FiltroProgramacao,
    TDshbdFltr_FiltroVendasVendedor)

// ----------------------------------------------------------------------------------------------------
// This system's own records.

// State of a technical call: open, closed, under analysis.
CALDRIX_STORED_ENUM(TChamadoTecnicoStatus, quint8, TChTcnSt_Aberto, TChTcnSt_Fechado, TChTcnSt_EmAnalise)

// Kind of a technical call: bug, suggestion, support.
CALDRIX_STORED_ENUM(TChamadoTecnicoTipo, quint8, TChTcnTp_Bug, TChTcnTp_Sugestao, TChTcnTp_Suporte)

// Whom a technical call waits for.
CALDRIX_STORED_ENUM(
    TChamadoTecnicoSituacao, quint8, TChTcnSit_AguardandoSolicitante, TChTcnSit_AguardandoDepartamento)

// How a department orders its waiting list: by queue order or by priority score.
CALDRIX_STORED_ENUM(TDepartamentoListaEspera, quint8, TDpLsEsp_Fila, TDpLsEsp_Pontuacao)

// State of an appointment.
CALDRIX_STORED_ENUM(
    TCadastroAgendaStatus, quint8, CadAgeSt_Programado, CadAgeSt_Realizado, CadAgeSt_Cancelado)

// State of a scheduled backup.
CALDRIX_STORED_ENUM(TAgendadorBackupStatus, quint8, TAgndBckSt_Aguardando, TAgndBckSt_Executado,
    TAgndBckSt_Concluido, TAgndBckSt_Erro)

// Whether a monitoring check is active.
CALDRIX_STORED_ENUM(TStatusChecagemStatus, quint8, TStChcgSt_Ativo, TStChcgSt_Inativo)

// Kind of a monitoring check.
CALDRIX_STORED_ENUM(TTipoChecagemStatus, quint8, TTpChcgSt_Ping, TTpChcgSt_SiteOnline, TTpChcgSt_NovoArquivo,
    TTpChcgSt_ProgramaRodando, TTpChcgSt_EspacoDisco, TTpChcgSt_FirebirdRodando, TTpChcgSt_MySQLRodando,
    TTpChcgSt_DataSnapRodando, TTpChcgSt_StatusAgendador, TTpChcgSt_EspacoDiscoMySQL)

// State of a quote.
CALDRIX_STORED_ENUM(TOrcamentoStatus, quint8, TOrcSt_Digitacao, TOrcSt_Aprovado, TOrcSt_Aprovado_Parcial,
    TOrcSt_Reprovado, TOrcSt_Abandonado)

// State of an access token.
CALDRIX_STORED_ENUM(TCadastroControleAcessoStatus, quint8, TCdCtrlAcsSt_Ativo, TCdCtrlAcsSt_Inativo)

// Kind of an access token: one member per house product line and device family; the
// ProdutoNN members stand for the house's other products.
CALDRIX_STORED_ENUM(TCadastroControleAcessoTipo, quint8, TCdCtrlAcsTp_Tablet, TCdCtrlAcsTp_AcessoRemoto,
    TCdCtrlAcsTp_RepMobile, TCdCtrlAcsTp_PontoMobile, TCdCtrlAcsTp_PDV, TCdCtrlAcsTp_Geral,
    TCdCtrlAcsTp_Produto06, TCdCtrlAcsTp_Produto07, TCdCtrlAcsTp_Produto08, TCdCtrlAcsTp_Produto09,
    /* 10 */ TCdCtrlAcsTp_Produto10, TCdCtrlAcsTp_Produto11, TCdCtrlAcsTp_Produto12, TCdCtrlAcsTp_Produto13,
    TCdCtrlAcsTp_Produto14, TCdCtrlAcsTp_Produto15, TCdCtrlAcsTp_Produto16, TCdCtrlAcsTp_Produto17,
    TCdCtrlAcsTp_Produto18, TCdCtrlAcsTp_Produto19, /* 20 */ TCdCtrlAcsTp_Produto20, TCdCtrlAcsTp_Produto21,
    TCdCtrlAcsTp_Produto22, TCdCtrlAcsTp_Produto23, TCdCtrlAcsTp_Produto24)

// Fiscal contingency off or on.
CALDRIX_STORED_ENUM(TContingenciaNFeStatus, quint8, TContNfe_Inativo, TContNfe_Ativo)

// ----------------------------------------------------------------------------------------------------
// The business framework shared with the house's sales, stock, fiscal and point-of-sale products.
// Not used by this system's screens; declared so that values stored by those products keep their meaning.

CALDRIX_STORED_ENUM(TTipoProduto, quint8, TpProd_Produto, TpProd_ProdutoGrade)

CALDRIX_STORED_ENUM(TTipoCadastro, quint8, TpCad_Empresa, TpCad_Cliente, TpCad_Fornecedor,
    TpCad_Transportadora, TpCad_Contabilidade, TpCad_Vendedor, TpCad_Funcionario, TpCad_Representante)

CALDRIX_STORED_ENUM(TContaPagarCentroCustoObrig, quint8, CtPagarCCOb_Nao, CtPagarCCOb_Sim)

CALDRIX_STORED_ENUM(TContaPagarUtilizaAprovacaoPagto, quint8, CtPagarUtlAprPagto_Nao, CtPagarUtlAprPagto_Sim)

CALDRIX_STORED_ENUM(TContaReceberCentroCustoObrig, quint8, CtReceberCCOb_Nao, CtReceberCCOb_Sim)

CALDRIX_STORED_ENUM(TPesquisaProduto, quint8, PsqProd_CodigoBarraReferencia, PsqProd_CodigoBarra,
    PsqProd_Referencia, PsqProd_IDProduto)

CALDRIX_STORED_ENUM(TTempoCancelamentoPedidoOcioso, quint8, TmpCnclPedOcs_60Segundos,
    TmpCnclPedOcs_120Segundos, TmpCnclPedOcs_180Segundos)

CALDRIX_STORED_ENUM(TPercentualTipo, quint8, PerTp_Normal, PerTp_BaseadoPrecoVenda)

CALDRIX_STORED_ENUM(TImpressaoModeloTipo, quint8, TImpTp_Fixo, TImpTp_Dinamico, TImpTp_Layout)

CALDRIX_STORED_ENUM(TImpressaoModeloLista, quint8, TImpTpLst_Fixo, TImpTpLst_Dinamico, TImpTpLst_LayoutMini)

CALDRIX_STORED_ENUM(TImpressaoModeloVenda, quint8, TImpTpVnd_Fixo, TImpTpVnd_Dinamico, TImpTpVnd_Layout,
    TImpTpVnd_MiniImpressora)

CALDRIX_STORED_ENUM(TImpressaoModeloCarne, quint8, TImpTpCrn_Fixo, TImpTpCrn_Dinamico)

CALDRIX_STORED_ENUM(
    TImpressaoModeloFrete, quint8, TImpTpFrt_Fixo_10_10, TImpTpFrt_Fixo_10_15, TImpTpFrt_Dinamico)

CALDRIX_STORED_ENUM(TImpressaoModeloCatalogo, quint8, TImpTpCtlg_Fixo, TImpTpCtlg_Dinamico)

CALDRIX_STORED_ENUM(
    tOrdemServicoImpressao, quint8, tOrSvImprss_Layout, tOrSvImprss_Dinamico, tOrSvImprss_MiniImpressora)

CALDRIX_STORED_ENUM(tOrdemServicoAdicImpressao, quint8, tOrSvAdImprss_Dinamico, tOrSvAdImprss_MiniImpressora)

CALDRIX_STORED_ENUM(TImpressaoModeloEncomendaTipo, quint8, TImpTpEn_Dinamico, TImpTpEn_Layout)

CALDRIX_STORED_ENUM(TImpressaoModeloRemessaTipo, quint8, TImpTpRm_Dinamico, TImpTpRm_Layout,
    TImpTpRm_LayoutMini, TImpTpRm_UsaPedidoVenda, TImpTpRm_Fixo)

CALDRIX_STORED_ENUM(
    TImpressaoModeloAjusteTipo, quint8, TImpTpAjst_Dinamico, TImpTpAjst_Layout, TImpTpAjst_LayoutMini)

CALDRIX_STORED_ENUM(TImpressaoModeloTrocas, quint8, TImpTpTrc_Fixo, TImpTpTrc_Dinamico, TImpTpTrc_LayoutMini)

CALDRIX_STORED_ENUM(TImpressaoProcessoVendaSeparacaoTipo, quint8, TImpPrVndSep_Dinamico, TImpPrVndSep_Layout)

CALDRIX_STORED_ENUM(
    TImpressaoProcessoVendaConfDevolTipo, quint8, TImpPrVndConfDev_Dinamico, TImpPrVndConfDev_Layout)

CALDRIX_STORED_ENUM(
    TImpressaoModeloDocumentoAuxiliarTipo, quint8, TImpTpDa_Dinamico, TImpTpDa_Layout, TImpTpDa_LayoutMini)

CALDRIX_STORED_ENUM(TImpressaoModeloCobrancaEletronicaTipo, quint8, TImpCbEl_Dinamico, TImpCbEl_HTML)

CALDRIX_STORED_ENUM(
    TImpressaoModeloCobrancaEletronicaAgrupamento, quint8, TImpCbElAgr_Parcela, TImpCbElAgr_Cliente)

CALDRIX_STORED_ENUM(TImpressaoOrcamentoModeloTipo, quint8, TImpOrcmntTp_Fixo, TImpOrcmntTp_Dinamico,
    TImpOrcmntTp_UsaPedidoVenda)

CALDRIX_STORED_ENUM(TObservacaoTipo, quint8, ObsTp_NotaFiscal, ObsTp_PedidoVenda, ObsTp_PedidoCompra,
    ObsTp_ContasPagar, ObsTp_ContasReceber, ObsTp_PedidoOrdemServico, ObsTp_SPED, ObsTp_MovimentoCaixa,
    ObsTp_PedidoVendaClassItem, ObsTp_PedidoVendaCancelado, ObsTp_PedidoVendaItemExcluido,
    ObsTp_PedidoCompraClassItem, ObsTp_Geral)

CALDRIX_STORED_ENUM(TTravaVendaEstoque, quint8, TravaVendaEst_Nao, TravaVendaEst_Avisa, TravaVendaEst_Sim,
    TravaVendaEst_ComSenha)

CALDRIX_STORED_ENUM(
    TBaseLegalDestino, quint8, BsLglDest_Interno, BsLglDest_Interestadual, BsLglDest_Antecipacao)

CALDRIX_STORED_ENUM(TCadRegimeApuracaoICMS, quint8, CadRegICMS_Nenhum, CadRegICMS_RPA,
    CadRegICMS_SIMPLES_NACIONAL, CadRegICMS_LucroReal, CadRegICMS_Mei)

CALDRIX_STORED_ENUM(TCadFiscalPerfil, quint8, CadFsPerfil_A, CadFsPerfil_B, CadFsPerfil_C)

CALDRIX_STORED_ENUM(TCadFiscalTipoAtividade, quint8, CadFsTipoAt_Industrial, CadFsTipoAt_PrestServic,
    CadFsTipoAt_Atvd_Comerc, CadFsTipoAt_Atvd_Financeira, CadFsTipoAt_Atvd_Imobiliaria, CadFsTipoAt_Outros)

CALDRIX_STORED_ENUM(
    TTipoCartao, quint8, TtpCartao_Debito, TtpCartao_Credito, TtpCartao_Voucher, TtpCartao_Outro)

CALDRIX_STORED_ENUM(TStatusTpPedido, quint8, TtpPed_Finalizado, TtpPed_Aberto)

CALDRIX_STORED_ENUM(TDescontoContaReceber, quint8, TDscCntRcbr_SimVendedor, TDscCntRcbr_Nao)

CALDRIX_STORED_ENUM(
    TTipoReplicacao, quint8, TTpRep_Normal, TTpRep_Tablet, TTpRep_Web, TTpRep_Franquia, TTpRep_NovaReplicacao)

CALDRIX_STORED_ENUM(
    TCampoChavePDV, quint8, TCmpChvPDV_CPF, TCmpChvPDV_Email, TCmpChvPDV_Fone, TCmpChvPDV_Celular)

CALDRIX_STORED_ENUM(
    TControlaItens, quint8, TCI_Nenhum, TCI_NroSerie, TCI_NroLote, TCI_NroSerieAuto, TCI_NroLoteAuto)

CALDRIX_STORED_ENUM(TPizzaValor, quint8, TMaior, TDivideValor)

CALDRIX_STORED_ENUM(TGeracaoSenha, quint8, GrcSnh_Nao, GrcSnh_Sequencial, GrcSnh_Aleatorio)

CALDRIX_STORED_ENUM(
    TDigitaCodigo, quint8, TCodigoBarra, TReferencia, TId, TCodigoBarra_Referencia, TReferencia_CodigoBarra)

CALDRIX_STORED_ENUM(TModeloEncomenda, quint8, TMdEnc_Simplificado, TMdEnc_Analitico)

CALDRIX_STORED_ENUM(
    TPDVCrediarioRecebimento, quint8, TPDVCredRec_ContaReceberDetalhado, TPDVCredRec_ContaReceberTEF)

CALDRIX_STORED_ENUM(TPdv_CadCliente, quint8, TPDVCdClnt_Completo, TPDVCdClnt_Simples)

CALDRIX_STORED_ENUM(TEntregaTipo, quint8, TEntCompleta, TEntParcial)

CALDRIX_STORED_ENUM(
    TControlaCreditoCheque, quint8, TCtCrCh_NaoControla, TCtCrCh_SemFundo_Devolvido, TCtCrCh_Aberto)

CALDRIX_STORED_ENUM(
    TControlaCreditoLocal, quint8, TCtCrLcl_Venda, TCtCrLcl_OrcamentoParaVenda, TCtCrLcl_Ambos)

CALDRIX_STORED_ENUM(TProdutoGradeTipo, quint8, TPrgTp_Completo, TPrgTp_Dinamico)

CALDRIX_STORED_ENUM(TTEFCartaoDocumento, quint8, TTeFCTDoc_NSU, TTeFCTDoc_NroDoc, TTeFCTDoc_Pedido)

CALDRIX_STORED_ENUM(TProdutoGradeImagem, quint8, TPrgImg_Cor, TPrgImg_Grade, TPrgImg_Produto)

CALDRIX_STORED_ENUM(TProdutoGradePeso, quint8, TPrgPs_Grade, TPrgPs_Produto, TPrgPs_Tamanho)

CALDRIX_STORED_ENUM(TOrdemProducaoCalculoPerda, quint8, TOpCp_SomaPercentualPerda, TOpCp_NaoSomaPercentual)

CALDRIX_STORED_ENUM(TProdutoGradeExibirEstoque, quint8, TPrgEE_Sim, TPrgEE_Nao)

CALDRIX_STORED_ENUM(TPedidoDesconto, quint8, TPdDs_LeveXpagueY, TPdDs_AcimaXdescontoY,
    TPdDs_AcimaXtrocaTabela, TPdDs_PercentualDescontoEcommerce, TPdDs_PercentualDesconto,
    TPdDs_VariedadeProdutosXTrocaTabela, TPdDs_XQtdProdutosTrocaTabela, TPdDs_ValorDesconto,
    TPdDs_XValorTrocaTabela, TPdDs_PercentualDescontoPorTabela, TPdDs_LeveXpagueYPorGrade,
    TPdDs_CompreXGanheYEcommerce, TPdDs_MultiProduto_LeveXPagueY, TPdDs_MultiProduto_PrecoFixo,
    TPdDs_MultiProduto_PresenteAdicional, TPdDs_MultiProduto_DescontoAdicional,
    TPdDs_MultiProduto_DescontoVariavel, TPdDs_MultiProduto_DescontoFixo,
    TPdDs_MultiProduto_DescontoXAcimaDeYProdutos, TPdDs_MultiProduto_DescontoXAcimaDeYProdutosECommerce)

CALDRIX_STORED_ENUM(TNumeroDocumento, quint8, TNmDoc_PrefNroPed_NroNt, TNmDoc_PrefSeuNro_NroNt,
    TNmDoc_PrefNroNt_NroPed, TNmDoc_PrefNroNt_SeuNro)

CALDRIX_STORED_ENUM(TVendaDescontoTipo, quint8, TVendaDescTp_Nenhum, TVendaDescTp_ClienteSempre,
    TVendaDescTp_ClienteQuandoZero, TVendaDescTP_DescontoAutomatico)

CALDRIX_STORED_ENUM(TControleEntregaTipo, quint8, TCtrlEnt_Nenhum, TCtrlEnt_Completo, TCtrlEnt_Simples)

CALDRIX_STORED_ENUM(TControleEntregaFiltro, quint8, TCtrlEntFlt_Todos, TCtrlEntFlt_SomenteCliente,
    TCtrlEntFlt_SomenteComEndereco)

CALDRIX_STORED_ENUM(TPedidoJuntarTipo, quint8, TPedJnt_CancelarPedido, TPedJnt_ExcluirPedido)

CALDRIX_STORED_ENUM(TPedidoCompraJuntarTipo, quint8, TPedCompJnt_CancelarPedido, TPedCOmpJnt_ExcluirPedido)

CALDRIX_STORED_ENUM(
    TPedidoCompraAlteraFornecedor, quint8, TPedCompAltFrn_AtualizaFornecedor, TPedCOmpAltFrn_MantemFornecedor)

CALDRIX_STORED_ENUM(TImpressaoNFeConferencia, quint8, TImprNC_Nao, TImprNC_ImprimePre, TImprNC_ImprimeDefault,
    TImprNC_ImprimeDanfeSimplPre, TImprNC_ImprimeDanfeSimplDefault)

CALDRIX_STORED_ENUM(TImpressaoEtqConferencia, quint8, TImprEC_ImprimePre, TImprEC_ImprimeDefault)

CALDRIX_STORED_ENUM(TCategoriaOrdemServico, quint8, TCtgOrSrv_AutoCenter, TCtgOrSrv_EletroEletronicos)

CALDRIX_STORED_ENUM(TPermiteDevolucaoEmpresa, quint8, TPDE_Sim, TPDE_Nao)

CALDRIX_STORED_ENUM(TRevisaCadastro, quint8, TRevCad_Nao, TRevCad_AoAdicionarCliente, TRevCad_AoBaixarPedido)

CALDRIX_STORED_ENUM(TCopiaPedidoVenda, quint8, TCpPddVnd_AtualizaValor, TCpPddVnd_CopiaIdentico)

CALDRIX_STORED_ENUM(TModeloConferenciaPedido, quint8, TModConfPedido_Resumido, TModConfPedido_Analitico)

CALDRIX_STORED_ENUM(
    TTravaValorMinVenda, quint8, TTrvVlrMnVnd_Nao, TTrvVlrMnVnd_ValorTotal, TTrvVlrMnVnd_ValorUnitario)

CALDRIX_STORED_ENUM(TTravaQtdeMinVenda, quint8, TTrvQtdMnVnd_Nao, TTrvQtdMnVnd_Sim)

CALDRIX_STORED_ENUM(TTravaQtdeMaxVenda, quint8, TTrvQtdMxVnd_Nao, TTrvQtdMxVnd_Sim)

CALDRIX_STORED_ENUM(TTipoLista, quint8, TMdCns_ListaEscolar, TMdCns_ListaVendas, TMdCns_ListaCasamento)

CALDRIX_STORED_ENUM(TOrdemLista, quint8, TOrdmLst_Alfabetica, TOrdmLst_PorSequencia)

CALDRIX_STORED_ENUM(TControleProcessoVenda, quint8, TCtrlPrVn_Nao, TCtrlPrVn_Sim)

CALDRIX_STORED_ENUM(TTipoControleProcessoVenda, quint8, TTpCtrlPrVn_ProcessoInicial,
    TTpCtrlPrVn_LiberacaoFinanceira, TTpCtrlPrVn_LiberacaoSeparacao, TTpCtrlPrVn_LiberacaoConferencia,
    TTpCtrlPrVn_LiberacaoBaixa, TTpCtrlPrVn_LiberacaoFaturamento, TTpCtrlPrVn_LiberacaoControleEntrega,
    TTpCtrlPrVn_PedidoCancelado, TTpCtrlPrVn_LiberacaoConferenciaEntrega)

CALDRIX_STORED_ENUM(
    TUtilizaProcVenda, quint8, TUtlProcVenda_Sim, TUtlProcVenda_Nao, TUtlProcVenda_Obrigatorio)

CALDRIX_STORED_ENUM(TTipoSeparacaoProcVenda, quint8, TTpSpProcVenda_Simples, TTpSpProcVenda_Completa)

CALDRIX_STORED_ENUM(TPedidoEntregaTipoData, quint8, TpdEntTpDt_Abertura, TpdEntTpDt_Envio)

CALDRIX_STORED_ENUM(
    TProdutoSubstitutoStatus, quint8, TPrSbSt_PorProduto, TPrSbSt_NaoControla, TPrSbSt_ControlaStatus)

CALDRIX_STORED_ENUM(TUtilizaAprovacaoCliente, quint8, TUtlAprCl_Nao, TUtlAprCl_Sim)

CALDRIX_STORED_ENUM(TNfeAnexaBoletoEmail, quint8, TNfeAnxBlEm_Nao, TNfeAnxBlEm_Sim)

CALDRIX_STORED_ENUM(TAprovacaoClienteAutomaticaPDV, quint8, TAprvClntAtmtcPdv_Sim, TAprvClntAtmtcPdv_Nao)

CALDRIX_STORED_ENUM(TInterfaceOS, quint8, TIntOS_Nao, TIntOS_Novo, TIntOS_Legado)

CALDRIX_STORED_ENUM(
    TLimiteDescontoFlex, quint8, TLmtDscFlx_Nenhum, TLmtDscFlx_Vendedor, TLmtDscFlx_Produto, TLmtDscFlx_Menor)

CALDRIX_STORED_ENUM(TDescFlexTipo, quint8, TDscFlxTp_VendInterno, TDscFlxTp_VendExterno,
    TDscFlxTp_VendInternoExterno, TDscFlxTp_VendExternoInterno, TDscFlxTp_Ambos)

CALDRIX_STORED_ENUM(TNroFichaComanda, quint8, TFichaNao, TFichaSim, TFichaSimIntegrado)

CALDRIX_STORED_ENUM(TUtlzIPIEmbutidoValUnitario, quint8, tpUtlzIPIEmbutidoValUnitarioNao,
    tpUtlzIPIEmbutidoValUnitarioSimManual, tpUtlzIPIEmbutidoValUnitarioSimTabelaPreco)

// ----------------------------------------------------------------------------------------------------
// Counts that other products and stored data rely on.

static_assert(EnumCount<TRelDinamicoTipoDado> == 11);
static_assert(EnumCount<TRelDinamicoTipoLkp> == 125);
static_assert(EnumCount<TRelatorioDinamicoModelo> == 43);
static_assert(EnumCount<TTipoLookup> == 45);
static_assert(EnumCount<TDashboardItem> == 153);
static_assert(EnumCount<TTipoModuloSistema> == 66);
static_assert(EnumCount<TCadastroControleAcessoTipo> == 25);

static_assert(static_cast<int>(TTipoModuloSistema::TpMdlSistTipo_Caldrix) == 13);
static_assert(TiposModuloSistema[static_cast<int>(TTipoModuloSistema::TpMdlSistTipo_Caldrix)].Codigo == 2001);

namespace TTipoComumEnumsCheck {
constexpr bool CodigosSistemaUnicos()
{
    for (std::size_t i = 0; i < TiposModuloSistema.size(); ++i)
        for (std::size_t j = i + 1; j < TiposModuloSistema.size(); ++j)
            if (TiposModuloSistema[i].Codigo == TiposModuloSistema[j].Codigo)
                return false;
    return true;
}
static_assert(CodigosSistemaUnicos(), "two product lines share a system code");
} // namespace TTipoComumEnumsCheck

// Electronic-invoice layout versions.
CALDRIX_STORED_ENUM(
    TNfeLayoutVersao, quint8, TNfeLy_Versao200, TNfeLy_Versao300, TNfeLy_Versao310, TNfeLy_Versao400)

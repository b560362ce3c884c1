#include "core/TRelDinamicoTipoLkpTexto.h"

// By ordinal; the texts stand as the report definitions have always shown them.
const std::array<std::u16string_view, EnumCount<TRelDinamicoTipoLkp>> RelDinamicoTipoLkpTexto = { u"Apuracao",
    u"Bancos", u"BaseLegal", u"BaseLegalDescricao", u"CFOP", u"CFOP_Codigo", u"Cartao", u"CentroCusto",
    u"Cidade", u"ClasseTerapeuta", /* 10 */ u"ClassificacaoFiscal", u"Cliente", u"ClienteFornecedor",
    u"CodigoCredenciadora", u"ContaReceber", u"ContaPagar", u"ContaCorrente", u"Credenciadora",
    u"Departamento", u"ECF", /* 20 */ u"ECFEquipamento", u"ECFTributacao", u"Empresa", u"EmpresaGrupo",
    u"EnquadramentoIPI", u"Estado", u"FCP", u"FaturaPrazo", u"Fornecedor", u"Funcao", /* 30 */ u"Funcionario",
    u"HorarioREP", u"ICMS", u"Laboratorio", u"ListaServicoMunicipal", u"ListaServicoNacional", u"Moeda",
    u"NotaFiscal", u"OperacaoBaseLegal", u"OperacaoFinanceira", /* 40 */ u"Operacao_ST", u"PedidoSituacao",
    u"PrincipioAtivo", u"Produto", u"ProdutoColecao", u"ProdutoCor", u"ProdutoEspecificacao",
    u"ProdutoFiscalGrupo", u"ProdutoGrade", u"ProdutoGrupo", /* 50 */ u"ProdutoIngrediente", u"ProdutoKit",
    u"ProdutoLaboratorio", u"ProdutoListaImpressao", u"ProdutoMarca", u"ProdutoRefeicao", u"ProdutoSubgrupo",
    u"ProdutoTamanho", u"ProdutoUnidade", u"ProdutoUnidadeSigla", /* 60 */ u"RamoAtividade", u"Regiao",
    u"Servico", u"SituacaoTributaria", u"TabelaPreco", u"Terminal", u"TerminalNumero", u"TipoPagamento",
    u"TipoPedido", u"Transportadora", /* 70 */ u"TransportadoraPlaca", u"Usuario", u"VendedorExterno",
    u"VendedorInterno", u"Vendedor", u"Promocao", u"Módulos do E-Commerce", u"Versão", u"OS Situacao",
    u"Sistema", /* 80 */ u"ProdutoDepartamento", u"GrupoVenda", u"PerfilUsuario", u"PedidoCompra", u"CEST",
    u"SATEquipamento", u"TipoEntrega", u"Escola", u"SerieEscolar", u"EnderecoEntrega",
    /* 90 */ u"ProdutoGradeDinamica", u"LayoutEtiqueta", u"LayoutEtiquetaNFE", u"Balança", u"ProdutoLista",
    u"ProdutoListaEscolar", u"PedidoCompraNroPed", u"BoletoConfiguracoes", u"PedidoPromocao",
    u"ProdutoGradeProduto", /* 100 */ u"EmpresaTransportadora", u"Cheque", u"EstoqueGrupo", u"Cadastros",
    u"CentroCustoItem", u"ServicoProduto", u"RelDinTpLkp_ClassificacaoFiscalID", u"Representante",
    u"Cliente Status Motivo", u"E-Mail", /* 110 */ u"SubRegiao", u"SubRegiaoNivel3", u"Contabilidade",
    u"Macro Regiao", u"Empresa/Cliente/Fornecedor", u"REP Mobile", u"REP", u"Categoria de Justificativa",
    u"Projeto", u"Equipe", /* 120 */ u"Relatorio", u"Evento", u"Matera Conta", u"Pedido Venda",
    u"Matera Taxas" };

QString TextoTipoLookup(TRelDinamicoTipoLkp pTipo)
{
    return TextoTipoLookup(int(pTipo));
}

QString TextoTipoLookup(int pOrdinal)
{
    if (pOrdinal < 0 || pOrdinal >= int(RelDinamicoTipoLkpTexto.size()))
        return QString::number(pOrdinal);
    const std::u16string_view texto = RelDinamicoTipoLkpTexto[std::size_t(pOrdinal)];
    return QString::fromUtf16(texto.data(), qsizetype(texto.size()));
}

#pragma once
// The shared lookup catalogue: ready-made lookups that return the key of the chosen row, 0
// when the user chose none. pWhere is SQL written by the calling code over the member's
// select, never text a user typed. Each member runs its lookup through TExecutorConsulta.
// Also the column text hooks: the words the grid shows for a code stored in a column.

#include "core/Rtl_Variant.h"
#include "core/TCadastroTipo.h"
#include "core/TDadosGerais.h"
#include "core/TProdutoTipos.h"
#include "data/dataset/TField.h"

#include <QString>

class TAbsTransaction;

class TPN_Consulta {
public:
    TPN_Consulta() = delete;

    // --- Parties through the general party lookup --------------------------------------------

    static int Cadastro(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
        bool pConsultaAutomatica, bool pAtivo, TAbsTransaction *pTransaction, bool pListarAtivoInativo,
        bool pDestacarNegativado);
    static int Empresa(const QString &pWhere, bool pAddFiltro = true);
    static int Empresas(const QString &pWhere, bool pAddFiltro, TAbsTransaction *pTransaction);
    // The one party lookup that passes the status choice and the negativation marking on.
    static int Cliente(const QString &pWhere, bool pAtivo = true, bool pListarAtivoInativo = false,
        bool pDestacarNegativado = false);
    static int Transportadora(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
    // Active suppliers, or with pAtivo False the inactive ones only.
    static int Fornecedor(const QString &pWhere, bool pAtivo);
    // Active parties of the accountant pContabilista (every active party for 0).
    static int ClientePorContabilista(int pContabilista);
    static int Funcionario(const QString &pWhere);
    // The employee lookup restricted to technicians.
    static int Tecnico(const QString &pWhere);

    // --- Sellers through the common catalogue -------------------------------------------------

    static int Representante();
    static int Vendedor(TVendedorTipo pTipoVendedor, int pEmpresa);
    static int VendedorInterno();
    static int VendedorExterno();

    // --- Parties with a lookup of their own ---------------------------------------------------

    // Active carriers, with a telephone filter over their addresses.
    static int Transportadora2(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
    // Active carriers with telephone and billing address.
    static int Transportadora3(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
    // Active customers with billing address and telephone; filters only when not listing at once.
    static int ClientePorEndereco(const QString &pWhere, bool pConsultaAutomatica);
    static int ClientePorEnderecoMod2(const QString &pWhere, bool pConsultaAutomatica);
    static int ClienteFornecedor(const QString &pWhere);
    // Active parties whose billing address lies abroad (UF "EX").
    static int FornecedorExterno(const QString &pWhere);
    static int EmpresaConveniada();
    // Active sellers with an application user, of company pEmpresa or of none; the chosen
    // pFieldResult, Null read as 0.
    static Variant VendedorComLogin(int pEmpresa, const QString &pFieldResult);
    // The key of the chosen stock group.
    static int GrupoEstoque(const QString &pWhere);
    static int StatusCliente();
    static int Funcao();

    // --- Addresses, vehicles and time-clock apurations ----------------------------------------

    static int EnderecoCompleto(int pIdCliente, TEnderecoTipo pTipoEnd);
    static int EnderecoEntrega(int pIdCliente);
    static int Veiculo(const QString &pWhere);
    static int VeiculoReboque(const QString &pWhere);
    static int VeiculoTracao(const QString &pWhere);
    static int Apuracao(const QString &pWhere);

    // --- Payment terms and types --------------------------------------------------------------

    // "Consulta do Prazo da Fatura": every term but the one with ID 0, with pWhere joined.
    static int FaturaPrazo(bool pFiltro, const QString &pWhere);
    static int FaturaPrazo(const QString &pWhere);
    // "Consulta do Tipo Pagamento": pWhere, and the active types only when pAtivo. The filter
    // choices of pAddFiltro come later; for now only the column width follows it.
    static int TipoPagamento(const QString &pWhere, bool pAddFiltro, bool pAtivo);

    // The words of FATURA_PRAZO.TIPO: 0 "Corrido", 1 "Fixo"; no text for any other value.
    static QString TextoTipoPrazo(int pTipo);

    // --- Column text hooks --------------------------------------------------------------------

    enum class TTextoColunaTipo : quint8 {
        StatusPedido, // STATUS, LKP_STATUS_VENDA
        StatusEncomenda, // LKP_STATUS_ENCOMENDA
        ModeloEquipamento, // MODELO
        TipoPrazo, // TIPO
        TipoOperacao, // TIPO
        TipoEntrega, // TIPO
        OrigemConta, // ORIGEM; a null reads as 0
        TipoTaxa, // TX_TIPO
        OperacaoConversao // LKP_OPERACAO; a null keeps its text
    };
    // The text the grid shows for pCampo holding pValor: the hook's word for the value, or
    // "INDEFINIDO" for a null; a field the hook does not answer, or a value outside its
    // table, keeps pTexto.
    static QString TextoColuna(
        TTextoColunaTipo pTipo, const QString &pCampo, const Variant &pValor, const QString &pTexto);
    static TField::TFieldGetTextEvent GanchoTexto(TTextoColunaTipo pTipo);

    // --- Departments, products, grades, price tables and freight ------------------------------
    // The price lookups list only products in stock when the stock setting asks for it, read
    // at every call. Withdrawn members raise TExceptionRecursoNaoDisponivel and show nothing.

    static QString DCB(); // withdrawn
    static int Departamento(const QString &pWhere = QString());
    static int DptoEstoqueCompra();
    static int ProdutoGrade(const QString &pWhere);
    // The products of grade pIdGrade with status pProdutoStatus, once per non-box bar code.
    static int ProdutoGradeItem(const QString &pWhere, int pIdGrade, TProdutoStatus pProdutoStatus);
    static int ProdutoGradeTemplate();
    static int ProdutoGrupo(const QString &pWhere);
    static int ProdutoIngrediente(const QString &pWhere);
    // The chosen product's greatest non-box bar code; pEstoque has no effect.
    static QString ProdutoCodigoBarra(
        int pTabelaPrecoId, const QString &pWhere, int pEmpresaSaldo, bool pEstoque = false);
    // pWhere, when given, starts with its own "and".
    static QString ProdutoCodigoBarraporFornecedor(int pIDFornecedor, const QString &pWhere);
    static QString ProdutoPreco(int pTabelaPrecoId, const QString &pWhere, int pEmpresaSaldo);
    static QString ProdutoCodigoBarraSemPreco(const QString &pWhere);
    static QString ProdutoReferencia(int pTabelaPrecoId, const QString &pWhere, int pEmpresaSaldo);
    // Produto over the services.
    static int Servico(const QString &pWhere);
    static int ParametrosFreteServico(const QString &pWhere);
    static int ParametrosFreteTransp(const QString &pWhere);

    // Active products with a non-box bar code, once each with the greatest; the caller's
    // condition may use the service kind alias TpServ.
    static int Produto(const QString &pWhere);
    static int ProdutoSemStatus(const QString &pWhere);
    // With a price table (not 0) the products show their price in it, 0 where they have none.
    static int ProdutoTrocasPreco(int pTabelaPrecoPadrao);
    static int ProdutoBalanca(const QString &pWhere);
    static int ProdutoNroFabricante(const QString &pWhere);
    static int ProdutoFornecedor(int pIDFornecedor);
    static int ProdutoFornecedorFiscal(int pIDFornecedor, int pIDEmpresa);
    // The chosen bar code of the supplier's products at or below their minimum stock.
    static QString ProdutoFornecedorEstoqueMinimo(int pIDFornecedor, int pIDEmpresa);
    // The chosen reference; pIDFornecedor 0 lists every supplier's products.
    static QString ProdutoReferenciaSemPrecoPorFornecedor(int pIDFornecedor);
    // The chosen batch number of product pProdutoID, with the batches' balance in pEmpresaID.
    static QString ProdutoAllNroLotes(int pEmpresaID, int pProdutoID);
    static int ProdutoNroLote(int pEmpresaID, const QString &pWhere);
    static int ProdutoUnidade();
    static QString ProdutoUnidadeSigla();
    static int ProdutoUnidadeConversaoSigla(int pProdutoId);
    static int ProdutoMarca(const QString &pTitulo);
    static int Marca(const QString &pTitulo);
    static int ProdutoCor(const QString &pTitulo, const QString &pWhere);
    static int ProdutoTamanho(const QString &pTitulo);
    static int Especificacoes(const QString &pTitulo, const QString &pWhere);
    // The chosen ID, or SIGLA, as text; "0" when nothing is chosen.
    static QString ProdutoSetor();
    static QString ProdutoSetorSigla();
    static int Setor();
    // Subgroups with their group, and the group's department where departments are used.
    static int ProdutoSubgrupo(const QString &pWhere);
    static int PrincipioAtivo(); // withdrawn
    static int MetaDescricao();
    static int MateriaPrima(const QString &pWhere);
    static int MPGrupoBases(const QString &pWhere);
    static int Vasilhame(const QString &pWhere);
    static int Escola(const QString &pWhere);
    // pShowTotal has no effect.
    static int EscolaLista(const QString &pWhere, bool pShowTotal);
    static int TabelaPreco(const QString &pWhere, TAbsTransaction *pTransaction = nullptr);
    static int TabelaPrecoSemFiltro(const QString &pWhere, const QString &pTitulo);
    static int HistoricoLotePreco(const QString &pWhere, const QString &pTitulo);
    static int HistoricoLotePrecoTabelas(const QString &pWhere, const QString &pTitulo);
};

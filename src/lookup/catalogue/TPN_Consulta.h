#pragma once
// The shared lookup catalogue: ready-made lookups that return the key of the chosen row, 0
// when the user chose none. pWhere is SQL written by the calling code over the member's
// select, never text a user typed. Each member runs its lookup through TExecutorConsulta.
// Also the column text hooks: the words the grid shows for a code stored in a column.

#include "config/TSysCfgTipos.h"
#include "core/Rtl_Variant.h"
#include "core/TCadastroTipo.h"
#include "core/TDadosGerais.h"
#include "core/TProdutoTipos.h"
#include "data/dataset/TField.h"
#include "lookup/catalogue/TCad_CadContasTipo.h"

#include <QString>

class TAbsTransaction;
class TFiltroPadrao;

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

    // "Consulta do Prazo da Fatura": every term but the one with ID 0, with pWhere joined;
    // filter choices only with pFiltro.
    static int FaturaPrazo(bool pFiltro, const QString &pWhere);
    static int FaturaPrazo(const QString &pWhere);
    // "Consulta do Tipo Pagamento": pWhere, and the active types only when pAtivo; filter
    // choices and the wider description only with pAddFiltro.
    static int TipoPagamento(const QString &pWhere, bool pAddFiltro, bool pAtivo);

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

    // --- Users, cash registers, accounts, code tables and orders -------------------------------

    static int Usuario(const QString &pWhere);
    // pWhere may test the user's employee record (Cad, Fnc).
    static int UsuarioFuncao(const QString &pWhere);
    // Active users that are staff; pWhere in parentheses before the two fixed conditions.
    static int UsuarioFuncionario(const QString &pWhere);
    // Active users whose employee role is programmer.
    static int UsuarioProgramador(const QString &pWhere);
    static int PerfilUsuario(const QString &pWhere);
    // Cash-register shifts, newest opening first; a 0 argument sets no condition, each date
    // compared with the day of opening or of closing.
    static int Caixa(int pEmpresaId, int pTerminalId, TDate pDataAbertura, TDate pDataFechamento);
    // Oldest opening first; without a terminal only terminals coded above 0; the openings
    // between the two moments when both are given.
    static int CaixaBistro(
        int pEmpresaId, int pTerminalId, TDateTime pDataAbertura, TDateTime pDataFechamento);
    // Active cards of kind 0 paid in a term of account kind 0 or 2; pWhere starts with its own and.
    static int Cartao(bool pFiltro, const QString &pWhere);
    // Registers of pTipo that have items.
    static int CadContas(TCad_CadContasTipo pTipo, const QString &pWhere);
    // Items of the registers of pTipo (only the active ones for cost centres).
    static int CadContasItem(TCad_CadContasTipo pTipo, const QString &pWhere);
    // The chosen item's full code: register id, a point and the item code in two digits ("3.07").
    static QString CadContasItemCtsApagar(TCad_CadContasTipo pTipo, const QString &pWhere);
    static int CentroCusto();
    static int AgendaCategoria(const QString &pWhere, bool pAddFiltro);
    static int OS_Situacao(const QString &pWhere);
    static int OS_Classificacao(const QString &pWhere);
    static int CadastroSiteEcommerce(const QString &pWhere);
    // The UUID of the chosen optional extra field.
    static QString CampoAdicionalOpcional();
    static int Serie(const QString &pWhere);
    // The servers whose description starts with the kind's number in square brackets ("[1]...").
    static int ServidorReplicador(TTipoReplicacao pTpReplicacao);
    static int ScriptsParaClientes(const QString &pWhere, TAbsTransaction *pTransaction);
    // The chosen observation's text.
    static QString Observacao(const QString &pWhere, bool pConsultaAutomatico);
    static int ObservacaoID(const QString &pWhere);
    static int Regiao();
    static int RegiaoMacro(const QString &pWhere);
    static int RegiaoMicro(const QString &pWhere);
    static int RegiaoSubMicro(const QString &pWhere);
    // Active delivery regions, pWhere joined with and.
    static int RegiaoEntrega(const QString &pWhere);
    static int ClassificacaoCliente();
    // Withdrawn: always TExceptionRecursoNaoDisponivel "Consulta descontinuada!".
    static int ClasseTerapeuta();

    // Orders. The company column and the own-company condition follow
    // Geral.Venda.PDV.PermiteDevolucaoOutraEmpresa, the seller columns Geral.Venda.VendedorExterno
    // and VendedorObrigatorio, read at every call.

    // The field pCampoRetorno of the chosen order, a null read as 0; unassigned for no choice.
    static Variant Pedido(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
        const QString &pCampoRetorno, bool pConsultaAutomatica, bool pExibeTipo);
    // The wrappers of Pedido append pWhere to their fixed condition as it stands: it starts with
    // its own " and".
    static int PedidoCompra(const QString &pWhere, const QString &pCampoRetorno);
    // Purchase orders of one supplier: pFornecedor holds its key, which must be a whole number.
    static int PedidoCompraFornecedor(const QString &pFornecedor);
    static int PedidoVenda(const QString &pWhere, bool pConsultaAutomatica);
    static int PedidoEmissaoPropria(const QString &pWhere, bool pConsultaAutomatica);
    // One row per order with its distinct payment types.
    static int PedidoAbertoPgto(
        const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha);
    static int PedidoAbertoPgtoVendedor(
        const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha);
    static int PedidoCupom(const QString &pTitulo, const QString &pWhere, bool pAddFiltro);
    // Sales with a loan product not yet moved; the chosen order's number as an integer.
    static int PedidoComodato(const QString &pWhere);
    static int PedidoVendedor(
        const QString &pTitulo, const QString &pWhere, bool pAddFiltro, const QString &pCampoRetorno);
    static int PedidoNroFicha(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha);
    static int PedidoNroFichaVendedor(
        const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha);
    // Orders Aberto, Baixado or Faturado without an invoice or with one of status 2.
    static int PedidoNotaFiscal(const QString &pWhere);
    // The total of the chosen point-of-sale return, 0 for no choice.
    static double PedidoDevolucaoVendaPdv(const QString &pWhere, bool pFiltro);
    static int PedidoConvenio(const QString &pWhere);
    // The last-N lookups: at most pQtdePedido orders, newest exit first.
    static int PedidoCompraUltimoPorProduto(int pProdutoId, int pQtdePedido, int pEmpresa);
    static int PedidoCompraUltimoPorProdutoAberto(int pProdutoId, int pQtdePedido, int pEmpresa);
    static int PedidoVendaUltimoPorProduto(int pProdutoId, int pQtdePedido, const QString &pWhere);
    // The chosen order's number; "0" for a null number, empty for no choice.
    static QString PedidoVendaUltimoNroPedido(int pQtdePedido, const QString &pWhere);
    static int PedidoVendaUltimoIDPedido(int pQtdePedido, const QString &pWhere);
    // The payment term of one of the customer's last six settled orders.
    static int UltimasFormasDePagamento(int pIDCliente);
    // A product of the order, its quantities summed.
    static int ItensDoPedido(int pPedidoId);

    // --- Fiscal tables, commerce, finance, fiscal codes and invoices ---------------------------

    static int FCP(const QString &pWhere, TAbsTransaction *pTransaction);
    static int RTCListaServicoNacional();
    // The IBS/CBS classifications in force today (first and last day included), of the CST
    // pCST when it is not blank; the chosen classification code, empty for none.
    static QString RTC_cClassTrib(const QString &pCST);
    // The CSTs in force today, of the classification pCClassTrib when it is not blank.
    static QString RTC_CST(const QString &pCClassTrib);
    // The printed invoice lines and fiscal-adjustment order lines of a product in one month;
    // pEmpresaID does not restrict them.
    static int MovimentacaoFiscalProdutoComercioMensal(int pEmpresaID, int pProdutoID, int pMes, int pAno);
    // The printed invoice lines and the order lines tied to production orders.
    static int MovimentacaoFiscalProdutoIndustriaMensal(int pEmpresaID, int pProdutoID, int pMes, int pAno);
    // The chosen pFieldResult (ID when empty) as an integer.
    static int CodigoCombustivelANP(const QString &pFieldResult);
    static int TipoPedido(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
    // The order types of the kinds pTipo (every kind when empty), without filter choices.
    static int TipoPedido(
        const QList<TTipoPedidoTipo> &pTipo, const QString &pWhere, bool pConsultaAutomatica);
    static int TipoEntrega(const QString &pWhere);
    // Active bank, cash and cheque accounts.
    static int ContaCorrente(const QString &pWhere);
    static int ContaCorrente(TCtaCorrenteTipo pTipo);
    // The active bill settings of the account pContaCorrente.
    static int ContaCorrenteBoleto(int pContaCorrente, const QString &pWhere);
    static int Conta(TContaOrigem pContaOrigem, const QString &pWhere);
    static int ContaGeral(const QString &pWhere);
    static int ContaTEF(const QString &pWhere);
    static int OperacaoFinanceira(const QString &pWhere);
    static int Bancos();
    static int Moeda();
    static int Credenciadora(const QString &pWhere);
    // The chosen acquirer's code, empty for none.
    static QString CodigoCredenciadora();
    static int ConfiguracaoMateraTaxas(const QString &pWhere);
    static int ConfiguracaoTokenMobile(const QString &pWhere);
    static int ConfiguracaoWhatsApp(const QString &pWhere, TAbsTransaction *pTransaction);
    static int TemplateEmail(const QString &pWhere, TAbsTransaction *pTransaction);
    static int TemplateWhatsApp(const QString &pWhere, TAbsTransaction *pTransaction);
    static int Terminal();
    // The chosen terminal's number (COD_TERMINAL), not its key.
    static int TerminalNumero(const QString &pWhere);
    static int MaquinaPOS(const QString &pWhere);
    static int BalancaEletronica();
    static int Mesa(const QString &pWhere);
    // Stock replenishment requests, titled pTitulo itself.
    static int Reposicao(const QString &pTitulo, const QString &pWhere, bool pAddFiltro);
    // The chosen row's pResult as it is: unassigned without a choice, Null when null.
    static Variant RepositorioParametro(const QString &pWhere, const QString &pResult);
    static int ValePresente(const QString &pWhere);
    // Gift-voucher batches have no lookup: no dialog, always 0.
    static int ValePresenteLote(const QString &pWhere);
    static int Montadora(const QString &pWhere);

    static int CFOP();
    // The chosen CFOP code itself, empty for none.
    static QString CFOP_Codigo(const QString &pWhere);
    // Tax-substitution operations with an ID above 0; with pInnerBaseLegal only those whose
    // legal basis has a description tied to a fiscal classification (pWhere may test CF).
    static int Operacao_ST(const QString &pWhere, bool pInnerBaseLegal);
    static int OperacaoBaseLegal(const QString &pWhere);
    static int BaseLegal(const QString &pWhere);
    static int BaseLegalDescricao(const QString &pWhere);
    static int SituacaoTributaria(const QString &pWhere);
    // The chosen account code of the chart of accounts, empty for none.
    static QString SPED_0500();
    static int ECF();
    // Equipment of one kind (SAT 0, MFE 1); pWhere is joined after the kind in parentheses.
    static int SatEquipamento(const QString &pWhere);
    static int MfeEquipamento(const QString &pWhere);
    static int ICMS(const QString &pWhere, TAbsTransaction *pTransaction);
    // The chosen framing code as an integer.
    static int EnquadramentoIPI(const QString &pWhere);
    static int ClassificacaoFiscal(const QString &pWhere);
    static int ClassificacaoFiscalIpi(int pClassificacaoFiscalId);
    static QString ClassificacaoFiscalResultClass();
    // Active CEST codes, or with pClassFiscal those actively linked to that classification;
    // the chosen code, empty for none.
    static QString CEST(int pClassFiscal, const QString &pTitulo);
    static int NotaFiscalID(const QString &pWhere, bool pConsultaAutomatica);
    static int NotaFiscalItem(int pNotaID);
    // Items with a Simples Nacional credit: electronic invoices of XML kind 3 whose CFOP is
    // 5605 or an entry one. pTransaction is not used by the lookup.
    static int NotaItemCreditoSimples(const QString &pWhere, TAbsTransaction *pTransaction);
    // The chosen invoice's number.
    static int NotaFiscal(const QString &pWhere);
    static int RegistroC112Itens(const QString &pWhere, const QString &pCampoRetorno);

    // --- Products with grades and stock balances, kits and product lists ----------------------
    // The stock lookups (ProdutoEmpresaEstoque*) show one balance column per own company and
    // the stock lookups and grade lookups list only products in stock as EstoqueSaldoConsultar
    // says, read at every call; pEmpresaSaldo is the company whose balance counts (0: none
    // given). pWhere is SQL written by the calling code, never typed input. Text results are
    // empty when nothing is chosen.

    // Products and grade items priced in pTabelaPrecoId; the chosen reference. pWhere applies
    // to the products only.
    static QString ProdutoReferenciaComGrade(int pTabelaPrecoId, const QString &pWhere, int pEmpresaSaldo);
    static QString ProdutoComGrade(int pTabelaPrecoId, const QString &pWhere, int pEmpresaSaldo);
    // The common catalogue's member; with references in use only products that have one.
    static QString ProdutoReferenciaSemPreco(const QString &pWhere);
    // pWhere holds the supplier's identifier.
    static QString ProdutoCodigoBarraSemPrecoPorFornecedor(const QString &pWhere);
    static QString ProdutoCodigoBarraSemPrecoMenorCodigoBarra(const QString &pWhere);
    static int ProdutoFiscalGrupo();
    static int ProdutoFiscalReducaoST(const QString &pWhere);
    // Every non-box bar code of the active products priced in pTabelaPrecoId.
    static QString ProdutoCodigoBarraTodos(int pTabelaPrecoId, const QString &pWhere);
    static QString ProdutoCodigoBarraTodosSimples(const QString &pWhere);
    static int ProdutoColecao();
    // Active products weighed on the scale; the chosen ID as text.
    static QString ProdutoBalancaTodos(int pTabelaPrecoId, const QString &pWhere);
    static int ProdutoENorvia(const QString &pWhere);
    // pTabelaPrecoID 0 prices by the default price table of the parameters. A pWhere naming
    // FK_FORNECEDOR gets the product suppliers joined as PF. The chosen bar code.
    static QString ProdutoEmpresaEstoque(const QString &pWhere, int pEmpresaSaldo, int pTabelaPrecoID);
    // Products with a reference; pWhere chooses the price table with "(PP.FK_TABELA_PRECO = n)"
    // and may restrict the supplier with PF.FK_FORNECEDOR.
    static QString ProdutoEmpresaEstoquePorReferencia(const QString &pWhere, int pEmpresaSaldo);
    // With the grade items as well; the price-table condition of pWhere applies to both.
    static QString ProdutoEmpresaEstoquePorReferenciaComGrade(const QString &pWhere, int pEmpresaSaldo);
    // pTabelaPrecoID 0 lists every price of a product. The chosen ID as text.
    static QString ProdutoEmpresaEstoqueProdutoPreco(
        const QString &pWhere, int pEmpresaSaldo, int pTabelaPrecoID);
    static int EstoqueDepartamento();
    static int ListaCasamento(const QString &pWhere);
    // The chosen laboratory's ABC Farma code.
    static int ProdutoLaboratorio(const QString &pTitulo);
    static int ProdutoListaImpressao(const QString &pWhere);
    // The chosen sales list's ID as text.
    static QString ProdutoListaVenda(const QString &pTitulo);
    static int ProdutoKit(const QString &pTitulo);
    // Kits and sales lists in one list: the chosen identifier, a comma and 0 for a kit or 1 for
    // a sales list ("12,0", "5,1").
    static QString ProdutoKitListaVenda(const QString &pTitulo);
    // The chosen batch number among those of pProdutoID holding stock in pEmpresaID.
    static QString ProdutoNroLotes(int pEmpresaID, int pProdutoID);
    static int ProdutoRefeicao(const QString &pWhere);
    static int ProdutoDepartamento();
    // The chosen product's description.
    static QString ProdutoDescricao(int pTabelaPrecoId, const QString &pWhere);

    // --- Registry lookups, and the order, payment and cheque lookups ---------------------------
    // A where text that is blank after trimming counts as none; Estado and Cidade apply theirs.

    static int TransportadoraPlaca(const QString &pWhere);
    static int Justificativa();
    // Active groups (status 1); the two filter choices only with pAddFiltro.
    static int EmpresaGrupo(const QString &pWhere, bool pAddFiltro);
    // The chosen state abbreviation, empty for none.
    static QString Estado(const QString &pWhere);
    static int JustificativaCategoriaREPN();
    static int Laboratorio(); // withdrawn: the laboratory lookup is a product lookup
    static int LayoutDinamico(const QString &pWhere, TAbsTransaction *pTransaction = nullptr);
    static int LayoutHTML(const QString &pWhere, TAbsTransaction *pTransaction = nullptr);
    static int RelatorioDinamico(const QString &pWhere, TAbsTransaction *pTransaction = nullptr);
    static int ListaServicoMunicipal();
    static int ListaServicoNacional();
    // The chosen city's IBGE code, under the title pCation.
    static int Cidade(const QString &pWhere, const QString &pCation);
    static int RamoAtividade();
    static int FornecedorPorProduto(int pIDProduto);
    static int FornecedorTodos(const QString &pWhere);
    // Only the link and the port are read: the credentials stay in the database.
    static int FTP();
    // The chosen CID code, empty for none.
    static QString CID();
    static int ImpressoraCozinha();
    static int ImpressoraCozinhaConfig();
    // The chosen printer's path, empty for none.
    static QString ImpressoraCozinhaString();
    // Schedules not deleted (status 2); with pAtivos not inactive (status 1) either.
    static int HorarioREP(bool pAtivos);
    // Active time clocks of kind 0; of company pFK_Empresa (any for 0), and for an employee
    // also the multi-company ones.
    static int RelogioREP(int pFK_Empresa, bool pIsFuncionario);
    static int REPMobile();
    static int UsuarioREP(const QString &pWhere);
    // The persons (CADASTRO.ID) of active users whose role is one of the support kinds.
    static int UsuarioSuporte(const QString &pWhere);
    // Active users whose role is tester.
    static int UsuarioTester(const QString &pWhere);
    static int HExtraREP();
    static int Sistema();

    static int PedidoCompraPrecoEmLote(const QString &pWhere);
    // The chosen serial number (NRO_ID) of the order's products that has no warranty yet.
    static int ItensGarantiaVenda(int pPedidoId);
    // Shipment orders of one customer: pWhere holds its key, which must be a whole number.
    static int PedidoRemessa(const QString &pWhere);
    static int PedidoSituacao(const QString &pWhere);
    static int TipoPedidoSelecao(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
    // The order types of the kinds pTipo (every kind when empty), without filter choices.
    static int TipoPedidoSelecao(
        const QList<TTipoPedidoTipo> &pTipo, const QString &pWhere, bool pConsultaAutomatica);
    // Sales returns with an outgoing till entry of payment type 4.
    static int PedidoDevolucaoVendaPdvID(const QString &pWhere, bool pFiltro);
    // As PedidoDevolucaoVendaPdvID; the chosen order's number.
    static int PedidoNumeroPedido(const QString &pWhere, bool pFiltro);
    // Sales returns with or without a till entry.
    static int PedidoDevolucaoSimplesVendaPdvID(const QString &pWhere, bool pFiltro, bool pTrocaSimples);
    static int PedidoEncomenda(const QString &pWhere);
    // The chosen delivery day of the order, 0 for none.
    static TDate PedidoEntregaDatas(int pPedidoID);
    static int PedidoFilaTipo();
    // pEmpresaID does not restrict the configurations.
    static int FilaDocFiscalConfig(int pEmpresaID);
    // pWhere, when given, starts with its own joiner.
    static int PedidoItem(int pPedidoId, const QString &pWhere, bool pConsultaAutomatica);
    // The field pCampoRetorno of the chosen order; the integer 0 for no choice or a null.
    static Variant PedidoJuncao(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
        const QString &pCampoRetorno, bool pConsultaAutomatica);
    // Orders with their payment types; pFiltroPadrao is used only with pAddFiltro.
    static int PedidoPgto(
        const QString &pTitulo, const QString &pWhere, bool pAddFiltro, TFiltroPadrao *pFiltroPadrao);
    static int PedidoPgtoVendedor(
        const QString &pTitulo, const QString &pWhere, bool pAddFiltro, TFiltroPadrao *pFiltroPadrao);
    static int Financeiro(const QString &pWhere);
    static int FinanceiroAlt(const QString &pWhere);
    // Active products of order items not yet fully delivered.
    static int PedidoProduto(const QString &pWhere);
    static int ChequeEstornado();
    static int Cheques(const QString &pWhere);
    static int ECFEquipamento(const QString &pWhere);
    static int preVenda(const QString &pWhere);
};

#pragma once
// The older copy of the shared lookup catalogue that the dynamic reports' filters open by lookup
// kind: parties, registers, fiscal and financial tables, products, orders, cash and cheques.
// Its members call only members of the report filters' copies; the switch that would leave the
// brand column out of its product lookups stays off after start-up.

#include "config/TSysCfgTipos.h"
#include "core/Rtl_Variant.h"
#include "core/TCadastroTipo.h"
#include "core/TDadosGerais.h"
#include "core/TTipoComumEnums.h"
#include "data/dataset/TField.h"
#include "lookup/catalogue/TCad_CadContasTipo.h"

#include <QString>

class TAbsTransaction;

#include "core/Rtl_DateTime.h"
#include "core/TProdutoTipos.h"

#include <QList>
#include <QString>

namespace bPN_ConsultaRelatorioDinamico {

class TPN_Consulta {
public:
    TPN_Consulta() = delete;

    // Switches the brand column back on.
    static void INICIALIZAR();
    static bool OcultarMarca() { return FOcultarMarca; }

    // ===== The copy's first part and the registers, fiscal codes and users of its second part
    // --- parties, registers and payment terms (first part of the copy)
    // The general party lookup of the report filters: status 1 (pAtivo) or 2, plain CPF and
    // CNPJ filters, nothing marked.
    static int Cadastro(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
        bool pConsultaAutomatica, bool pAtivo, TAbsTransaction *pTransaction);
    static int Empresa(const QString &pWhere, bool pAddFiltro = true);
    static int Empresas(const QString &pWhere, bool pAddFiltro, TAbsTransaction *pTransaction);
    // Customers of status 1 (pAtivo) or 2.
    static int Cliente(const QString &pWhere, bool pAtivo = true);
    static int Representante();
    static int Vendedor(TVendedorTipo pTipoVendedor, int pEmpresa);
    static Variant VendedorComLogin(int pEmpresa, const QString &pFieldResult);
    static int VendedorInterno();
    static int VendedorExterno();
    // Versions, newest first; a blank pTitulo gives "Consulta de Versao".
    static int Versao(const QString &pWhere, const QString &pTitulo);
    static int Transportadora(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
    static int Transportadora2(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
    static int Transportadora3(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
    static int Fornecedor(const QString &pWhere, bool pAtivo);
    static int FornecedorExterno(const QString &pWhere);
    static int EnderecoCompleto(int pIdCliente, TEnderecoTipo pTipoEnd);
    static int EnderecoEntrega(int pIdCliente);
    static int EmpresaConveniada();
    static int Funcao();
    static int Funcionario(const QString &pWhere);
    static int ClienteFornecedor(const QString &pWhere);
    static int ClientePorContabilista(int pContabilista);
    static int Veiculo(const QString &pWhere);
    static int Apuracao(const QString &pWhere);
    // The modules of the e-commerce integration.
    static int ModuloEcommerce();
    static int FaturaPrazo(const QString &pWhere);
    static int FaturaPrazo(bool pFiltro, const QString &pWhere);
    static int TipoPagamento(const QString &pWhere, bool pAddFiltro);
    static int StatusCliente();

    // The copy's own column text hooks: the order status (STATUS only), the payment-term type
    // and the financial-operation type (TIPO).
    enum class TTextoColunaTipo : quint8 { StatusPedido, TipoPrazo, TipoOperacao };
    // The hook's word for pValor in pCampo, "INDEFINIDO" for a null; a field the hook does not
    // answer, or a code outside its table, keeps pTexto.
    static QString TextoColuna(
        TTextoColunaTipo pTipo, const QString &pCampo, const Variant &pValor, const QString &pTexto);
    static TField::TFieldGetTextEvent GanchoTexto(TTextoColunaTipo pTipo);

    // --- fiscal tables, order kinds, accounts, terminals and tables (first part of the copy)
    static int FCP(const QString &pWhere);
    static int Reposicao(const QString &pTitulo, const QString &pWhere, bool pAddFiltro);
    static int TipoPedido(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
    static int TipoPedido(
        const QList<TTipoPedidoTipo> &pTipo, const QString &pWhere, bool pConsultaAutomatica);
    static int BalancaEletronica();
    static int Bancos();
    static int Mesa(const QString &pWhere);
    static int Moeda();
    static int ContaCorrente(const QString &pWhere);
    static int ContaCorrente(TCtaCorrenteTipo pTipo);
    static int CodigoCombustivelANP();
    static QString CodigoCredenciadora();
    static int Conta(TContaOrigem pContaOrigem, const QString &pWhere);
    static int ContaCorrenteBoleto(int pContaCorrente, const QString &pWhere);
    static int Credenciadora(const QString &pWhere);
    static int OperacaoFinanceira(const QString &pWhere);
    // The terminals satisfying pWhere.
    static int Terminal(const QString &pWhere);
    static int TerminalNumero(const QString &pWhere);

    // --- departments, groups and the first part's products (first part of the copy)
    static int Departamento();
    static int DptoEstoqueCompra();
    static int ProdutoGrade(const QString &pWhere);
    static int ProdutoGrupo();
    static int ProdutoIngrediente(const QString &pWhere);
    // Active products that have a bar code (box codes included), once each with the greatest,
    // with their brand unless the switch hides it; pWhere stays in parentheses before the
    // status.
    static int Produto(const QString &pWhere);
    // As Produto, of any status, with pWhere alone as the condition.
    static int ProdutoSemStatus(const QString &pWhere);
    // The key of the chosen subgroup, listed with its group.
    static int ProdutoSubgrupo(const QString &pWhere);

    // --- registers of its own, time clock, systems and sales groups (second part of the copy)
    static int SatEquipamento();
    static int OsSituacao(const QString &pWhere, bool pAddFiltro);
    static int TransportadoraPlaca(const QString &pWhere);
    static int Justificativa();
    static int JustificativaCategoriaREPN();
    // Company groups of status 1, after pWhere when given.
    static int EmpresaGrupo(const QString &pWhere, bool pAddFiltro);
    // The chosen state (UF), the empty text without a choice; pWhere restricts the list.
    static QString Estado(const QString &pWhere);
    // The IBGE code of the chosen municipality; pWhere restricts the list.
    static int Cidade(const QString &pWhere, const QString &pCation);
    static int LayoutDinamico(const QString &pWhere, TAbsTransaction *pTransaction = nullptr);
    static int RelatorioDinamico(const QString &pWhere, TAbsTransaction *pTransaction = nullptr);
    static int ListaServicoMunicipal();
    static int ListaServicoNacional();
    static int RamoAtividade();
    static int FornecedorPorProduto(int pIDProduto);
    // Every supplier, active or not.
    static int FornecedorTodos(const QString &pWhere);
    // A link of CADASTRO_FTP; only the key, the link and the port are read.
    static int FTP();
    static int ImpressoraCozinha();
    static int ImpressoraCozinhaConfig();
    // The chosen schedule's Codigo.
    static int HorarioREP();
    // The clocks of status 0 of company pFK_Empresa, or of every company for 0.
    static int RelogioREP(int pFK_Empresa);
    static int UsuarioREP(const QString &pWhere);
    static int HExtraREP();
    static int Sistema();
    static int GrupoVendas();

    // --- fiscal codes, invoices, users, accounts and regions (second part of the copy)
    static int CFOP();
    static QString CFOP_Codigo();
    static int Operacao_ST(const QString &pWhere, bool pInnerBaseLegal);
    static int OperacaoBaseLegal(const QString &pWhere);
    static int BaseLegal(const QString &pWhere);
    static int BaseLegalDescricao(const QString &pWhere);
    static int CadastroSiteEcommerce(const QString &pWhere);
    static int SituacaoTributaria(const QString &pWhere);
    static int ServidorReplicador(TTipoReplicacao pTpReplicacao);
    static int ICMS(const QString &pWhere);
    static int EnquadramentoIPI(const QString &pWhere);
    static int ClassificacaoFiscal(const QString &pWhere);
    static int ClassificacaoFiscalIpi(int pClassificacaoFiscalId);
    // The code of an active classification; "0" when nothing or an empty code was chosen.
    static QString ClassificacaoFiscalResultClass();
    static QString Observacao(const QString &pWhere);
    static int ObservacaoID(const QString &pWhere);
    static int Usuario(const QString &pWhere);
    static int UsuarioFuncionario(const QString &pWhere);
    static int PerfilUsuario(const QString &pWhere);
    static int NotaFiscalID(const QString &pWhere);
    static int NotaFiscalItem(int pNotaID);
    // The chosen invoice's number, 0 without a choice.
    static int NotaFiscal(const QString &pWhere);
    static int CadContas(TCad_CadContasTipo pTipo, const QString &pWhere);
    static int CadContasItem(TCad_CadContasTipo pTipo, const QString &pWhere);
    static QString CadContasItemCtsApagar(TCad_CadContasTipo pTipo, const QString &pWhere);
    static int CentroCusto();
    static QString CEST(int pClassFiscal, const QString &pTitulo);
    static int RegiaoMicro(const QString &pWhere);
    static int RegiaoMacro(const QString &pWhere);
    static int RegiaoSubMicro(const QString &pWhere);
    // Withdrawn: raises TExceptionRecursoNaoDisponivel and shows nothing.
    static int ClasseTerapeuta();
    static int ClassificacaoCliente();
    static int Regiao();
    // --- Products, orders, cash registers and cheques (the older edition of these lookups) ---
    // The price lookups list only products in stock in pEmpresaSaldo where the installation
    // asks so; the stock lookups add one balance column per own company the setting shows.
    static QString ProdutoCodigoBarra(int pTabelaPrecoId, const QString &pWhere, int pEmpresaSaldo);
    static QString ProdutoCodigoBarraporFornecedor(int pIDFornecedor, const QString &pWhere);
    // The chosen product's ID as text.
    static QString ProdutoPreco(int pTabelaPrecoId, const QString &pWhere);
    static QString ProdutoReferencia(int pTabelaPrecoId, const QString &pWhere, int pEmpresaSaldo);
    static QString ProdutoReferenciaComGrade(int pTabelaPrecoId, const QString &pWhere, int pEmpresaSaldo);
    static QString ProdutoCodigoBarraTodos(int pTabelaPrecoId, const QString &pWhere);
    static int ProdutoColecao();
    static QString ProdutoBalancaTodos(int pTabelaPrecoId, const QString &pWhere);
    static int ProdutoENorvia(const QString &pWhere);
    static QString ProdutoEmpresaEstoque(const QString &pWhere, int pEmpresaSaldo, int pTabelaPrecoID);
    static QString ProdutoEmpresaEstoquePorReferencia(const QString &pWhere, int pEmpresaSaldo);
    static QString ProdutoEmpresaEstoquePorReferenciaComGrade(const QString &pWhere, int pEmpresaSaldo);
    static int EstoqueDepartamento();
    // Withdrawn: raises TExceptionRecursoNaoDisponivel.
    static int Laboratorio();
    // The chosen manufacturer's ABC Farma code.
    static int ProdutoLaboratorio(const QString &pTitulo);
    static int ProdutoListaImpressao(const QString &pWhere);
    static int ProdutoKit(const QString &pTitulo);
    // The chosen row's ID, a comma and its kind: "7,0" for kit 7, "7,1" for sale list 7.
    static QString ProdutoKitListaVenda(const QString &pTitulo);
    static int ProdutoRefeicao(const QString &pWhere);
    static int ProdutoDepartamento();
    static QString ProdutoDescricao(int pTabelaPrecoId, const QString &pWhere);

    static int PedidoNroFicha(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha);
    // Cash-register shifts of the company, terminal and days given (0: any), oldest first.
    static int Caixa(int pEmpresaId, int pTerminalId, TDate pDataAbertura, TDate pDataFechamento);
    static int CaixaBistro(
        int pEmpresaId, int pTerminalId, TDateTime pDataAbertura, TDateTime pDataFechamento);
    // pWhere follows the fixed condition as it stands: it starts with its own " and".
    static int Cartao(bool pFiltro, const QString &pWhere);
    static int PedidoCompraUltimoPorProdutoAberto(int pProdutoId, int pQtdePedido, int pEmpresa);
    static int PedidoConvenio(const QString &pWhere);
    static int PedidoCompraPrecoEmLote(const QString &pWhere);
    // The chosen serial number (NRO_ID) of the order's products that has no warranty yet.
    static int ItensGarantiaVenda(int pPedidoId);
    // Shipment orders of the party pCadastro.
    static int PedidoRemessa(qint64 pCadastro);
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
    static int PedidoDevolucaoSimplesVendaPdvID(const QString &pWhere, bool pFiltro);
    // The chosen delivery day of the order. With no choice it is the date 0 (30 December 1899),
    // which callers take for "no day chosen": no delivery falls on it.
    static TDate PedidoEntregaDatas(int pPedidoID);
    static int PedidoPgto(const QString &pTitulo, const QString &pWhere, bool pAddFiltro);
    // Active products of order items not yet fully delivered; the chosen order item.
    static int PedidoProduto(const QString &pWhere);
    static int PedidoPromocao(const QString &pWhere);
    static int ChequeEstornado();
    static int Cheques(const QString &pWhere);
    static int preVenda(const QString &pWhere);
    // --- product side tables, price tables, services and fiscal groups
    static int TabelaPreco(const QString &pWhere, TAbsTransaction *pTransaction = nullptr);
    static int TabelaPrecoSemFiltro(const QString &pWhere, const QString &pTitulo);
    static int ProdutoUnidade();
    // Withdrawn: raises TExceptionRecursoNaoDisponivel and shows nothing.
    static int PrincipioAtivo();
    // The chosen unit's SIGLA, the empty text without a choice.
    static QString ProdutoUnidadeSigla();
    // A blank pTitulo gives "Consulta de Marcas".
    static int ProdutoMarca(const QString &pTitulo);
    static int ProdutoCor(const QString &pTitulo, const QString &pWhere);
    static int Especificacoes(const QString &pTitulo, const QString &pWhere);
    // A blank pTitulo gives "Consulta de Tamanhos".
    static int ProdutoTamanho(const QString &pTitulo);
    // Active services (TIPO 1) through this class's Produto, pWhere joined after them.
    static int Servico(const QString &pWhere);
    // Every fiscal group, whatever its status.
    static int ProdutoFiscalGrupo();

    // --- orders, their last-N lookups, payment terms, items and returns (first part of the copy)
    // The chosen order's field pCampoRetorno as a whole number, 0 for no choice or a null: no
    // company column, no period filter, no automatic listing.
    static int Pedido(
        const QString &pTitulo, const QString &pWhere, bool pAddFiltro, const QString &pCampoRetorno);
    static int PedidoAbertoPgto(
        const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha);
    static int PedidoCupom(const QString &pTitulo, const QString &pWhere, bool pAddFiltro);
    // Purchase orders; pWhere follows the kind as it stands: it starts with its own " and".
    static int PedidoCompra(const QString &pWhere);
    // Purchase orders of the supplier pFornecedor.
    static int PedidoCompraFornecedor(qint64 pFornecedor);
    // Sales orders; pWhere follows the kind as it stands: it starts with its own " and".
    static int PedidoVenda(const QString &pWhere);
    static int PedidoCompraUltimoPorProduto(int pProdutoId, int pQtdePedido, int pEmpresa);
    // The last sales of the current company, whatever the exchange setting of the point of sale.
    static int PedidoVendaUltimoPorProduto(int pProdutoId, int pQtdePedido, const QString &pWhere);
    // The chosen order's number, "0" for a null one, the empty text without a choice.
    static QString PedidoVendaUltimoNroPedido(int pQtdePedido, const QString &pWhere);
    static int PedidoVendaUltimoIDPedido(int pQtdePedido, const QString &pWhere);
    static int UltimasFormasDePagamento(int pIDCliente);
    // The chosen product of the order.
    static int ItensDoPedido(int pPedidoId);
    // The chosen return's total, 0 without a choice.
    static double PedidoDevolucaoVendaPdv(const QString &pWhere, bool pFiltro);

    // ===== Products by scale, maker code and supplier, sectors, base groups, bar codes without price
    // Products that use the scale, box codes included; pWhere joins through the filter builder.
    static int ProdutoBalanca(const QString &pWhere);
    static int ProdutoNroFabricante(const QString &pWhere);
    static int ProdutoFornecedor(int pIDFornecedor);
    static int ProdutoFornecedorFiscal(int pIDFornecedor, int pIDEmpresa);
    // The chosen bar code; the empty text without a choice.
    static QString ProdutoFornecedorEstoqueMinimo(int pIDFornecedor, int pIDEmpresa);
    // pWhere holds the supplier's key (blank: every supplier), which must be a whole number;
    // the chosen reference.
    static QString ProdutoReferenciaSemPrecoPorFornecedor(const QString &pWhere);
    static int Setor();
    // The chosen ID, or SIGLA, as text; "0" when nothing is chosen.
    static QString ProdutoSetor();
    static QString ProdutoSetorSigla();
    static int MPGrupoBases(const QString &pWhere);
    static QString ProdutoCodigoBarraSemPreco(const QString &pWhere);
    static QString ProdutoReferenciaSemPreco(const QString &pWhere);
    // pWhere holds the supplier's key.
    static QString ProdutoCodigoBarraSemPrecoPorFornecedor(const QString &pWhere);
    static QString ProdutoCodigoBarraSemPrecoMenorCodigoBarra(const QString &pWhere);

private:
    static bool FOcultarMarca;
};

} // namespace bPN_ConsultaRelatorioDinamico

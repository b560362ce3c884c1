#pragma once
// The shared lookup catalogue: ready-made lookups that return the key of the chosen row, 0
// when the user chose none. pWhere is SQL written by the calling code over the member's
// select, never text a user typed. Each member runs its lookup through TExecutorConsulta.
// Also the column text hooks: the words the grid shows for a code stored in a column.

#include "config/TSysCfgTipos.h"
#include "core/Rtl_Variant.h"
#include "core/TCadastroTipo.h"
#include "core/TDadosGerais.h"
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
};

#pragma once
// The shared lookup catalogue: ready-made lookups that return the key of the chosen row, 0
// when the user chose none. pWhere is SQL written by the calling code over the member's
// select, never text a user typed. Each member runs its lookup through TExecutorConsulta.
// Also the column text hooks: the words the grid shows for a code stored in a column.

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
};

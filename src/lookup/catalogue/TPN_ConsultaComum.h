#pragma once
// The common lookup catalogue: ready-made lookups over tables many screens share (parties and
// their kinds, groups, cities, countries, products, fiscal classes, invoices, bank accounts,
// postal codes). Each member builds its lookup, runs it through TExecutorConsulta and returns
// the key of the chosen row: 0 or the empty text when the user chose none. pWhere is SQL written
// by the calling code over the member's select, never text a user typed.

#include "core/Rtl_Variant.h"
#include "core/TCadastroTipo.h"
#include "core/TDadosGerais.h"

#include <QString>

class TAbsTransaction;

class TPN_ConsultaComum {
public:
    TPN_ConsultaComum() = delete;

    // --- Parties (CADASTRO Cad) ---------------------------------------------------------------

    // The general party lookup: pWhere joined with the status (1 active, 2 inactive) unless
    // pListarAtivoInativo; with pDestacarNegativado the parties whose latest negativation row
    // is an inclusion (OPERACAO 0) are marked.
    static int Cadastro(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
        bool pConsultaAutomatica, bool pAtivo, TAbsTransaction *pTransaction, bool pListarAtivoInativo,
        bool pDestacarNegativado);
    // Active parties of the given kinds.
    static int Cadastro(const QString &pTitulo, const TCadastroTipos &pCadastroTipos);
    static int Empresa();
    static int Cliente();
    // Sellers of kind pTipoVendedor (any kind for the ordinal 255), of company pEmpresa or of
    // none when pEmpresa is not 0.
    static int Vendedor(TVendedorTipo pTipoVendedor, int pEmpresa);
    static int VendedorInterno(int pTipoVendedor);
    static int VendedorExterno(int pTipoVendedor);
    static int Contabilista();
    static int FuncionarioContabilidade(const QString &pTitulo, const QString &pWhere, bool pAddFiltro = true,
        bool pConsultaAutomatica = false);
    static int FuncionarioContabilidade(const QString &pTitulo, const TCadastroTipos &pCadastroTipos);
    static int FuncionarioBancoHoras(const QString &pWhere);
    // The chosen party's e-mail address.
    static QString CadastroEMail(const QString &pWhere);
    // Customers whose credit (store credit payments and credit entries) is above zero.
    static int ClienteCredito();

    // --- One table ----------------------------------------------------------------------------

    static int VendaGrupo();
    static int EmpresasGrupo();
    static int BaseOrigem();
    static int LayOut(TLayOutTipo pTipo);
    static int LayOut(const QString &pWhere);
    static int EMail();
    // The IBGE code of the chosen city; pOrder replaces "MUNICIPIO" when given.
    static int Municipios(const QString &pWhere, bool pConsultaAutomatica, const QString &pOrder);
    static int Paises(const QString &pWhere);
    static int PedidoPromocao(const QString &pWhere);
    static int ProdutoServicoGrupo(const QString &pWhere);
    static int ProdutoLote(const QString &pWhere);
    static QString CNAE(const QString &pWhere);
    static int TipoServico();
    static int ProdutoFiscalGrupo();
    static int ListaServico();
    static int HorarioREP();
    static int RelogioREP();
    static int UsuarioREP(const QString &pWhere);
    static int HExtraREP();
    static int Departamento();
    static int Documento(const QString &pWhere);
    static int Funcao();
    static QString ObservacaoFiscal();
    static int ConfigPix(const QString &pWhere);
    static int ConfiguracaoPix(int pContaCorrente);
    static int HistoricoLotePreco(const QString &pWhere, const QString &pTitulo);
    static int HistoricoLotePrecoTabelas(const QString &pWhere, const QString &pTitulo);

    // --- Products (PRODUTO Pr): the chosen bar code, reference or internal id as text ----------

    // A chosen row without bar code gives "0".
    static QString ProdutoCodigoBarraSemPreco(const QString &pWhere);
    static QString ProdutoReferenciaSemPreco(const QString &pWhere);
    static QString ProdutoIDSemPreco(const QString &pWhere);
    static QString ProdutoCodigoBarraSemPrecoMenorCodigoBarra(const QString &pWhere);
    // pFornecedor: the supplier's CADASTRO id in decimal (TExceptionValidacao otherwise).
    static QString ProdutoCodigoBarraSemPrecoPorFornecedor(const QString &pFornecedor);
    static QString EstoqueUnificado(int pCod);
    static QString EmpresaUnificada(int pCod);

    // --- Fiscal classes and invoices ----------------------------------------------------------

    static int ClassificacaoFiscal(const QString &pWhere);
    // The classification code; "0" when nothing or an empty code was chosen.
    static QString ClassificacaoFiscalResultClass(TNCM_Status pStatus);
    static int ClassificacaoFiscalSemSimilarNasc(int pClassFiscalID, const QString &pWhere);
    static int NotaFiscalItem(const QString &pWhere);
    static int NotaFiscal(
        const QString &pWhere, const QString &pCampoRetorno, bool pConsultaAutomatica, bool pExibeTipo);
    static int NotaFiscalCopia(const QString &pWhere, const QString &pCampoRetorno);
    // The chosen pCampoRetorno as it is: unassigned without a choice, Null when null.
    static Variant NotaFiscalVariant(
        const QString &pWhere, const QString &pCampoRetorno, bool pConsultaAutomatica, bool pExibeTipo);

    // --- Bank accounts, cheques and postal codes ----------------------------------------------

    // Active accounts of the kinds pTipos (all without kinds); pImprimeBoleto changes nothing.
    static int ContaCorrente(
        int pEmpresaID, const TCtaCorrenteTipos &pTipos, bool pImprimeBoleto, bool pStatus, bool pPix);
    static int TalaoCheque(const QString &pWhere, bool pFiltro, bool pConsultaAutomatica);
    // A postal code of the postal-code database, in whichever of its two layouts it has.
    static QString CEP(const QString &pWhere);
};

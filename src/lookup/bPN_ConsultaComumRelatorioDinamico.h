#pragma once
// The older copy of the common lookup catalogue that the dynamic reports' filters open: a
// smaller set of the same lookups, whose party lookups neither mark negativated parties nor
// offer the composite CPF and CNPJ filters. Its members call only members of the report
// filters' copies.

#include "core/TCadastroTipo.h"
#include "core/TDadosGerais.h"

#include <QString>

class TAbsTransaction;

namespace bPN_ConsultaComumRelatorioDinamico {

class TPN_ConsultaComum {
public:
    TPN_ConsultaComum() = delete;

    // --- common catalogue copy
    // Parties of status 1 (pAtivo) or 2, never both together.
    static int Cadastro(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
        bool pConsultaAutomatica, bool pAtivo, TAbsTransaction *pTransaction);
    static int Cadastro(const QString &pTitulo, const TCadastroTipos &pCadastroTipos);
    static int Empresa();
    static int Cliente();
    static int Vendedor(TVendedorTipo pTipoVendedor, int pEmpresa);
    static int VendedorInterno(int pTipoVendedor);
    static int VendedorExterno(int pTipoVendedor);
    static int Contabilista();
    static int FuncionarioContabilidade(const QString &pTitulo, const QString &pWhere, bool pAddFiltro = true,
        bool pConsultaAutomatica = false);
    static int FuncionarioContabilidade(const QString &pTitulo, const TCadastroTipos &pCadastroTipos);
    static QString CadastroEMail(const QString &pWhere);
    static int ClienteCredito();
    static int EmpresasGrupo();
    static int BaseOrigem();
    static int EMail();
    // The IBGE code of the chosen city, listed by name.
    static int Municipios(const QString &pWhere, bool pConsultaAutomatica);
    static int Paises(const QString &pWhere);
    static int ProdutoServicoGrupo(const QString &pWhere);
    static QString CNAE(const QString &pWhere);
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
    static QString ProdutoCodigoBarraSemPreco(const QString &pWhere);
    static QString ProdutoReferenciaSemPreco(const QString &pWhere);
    static QString ProdutoIDSemPreco(const QString &pWhere);
    static QString ProdutoCodigoBarraSemPrecoMenorCodigoBarra(const QString &pWhere);
    static QString ProdutoCodigoBarraSemPrecoPorFornecedor(const QString &pFornecedor);
    static int ClassificacaoFiscal(const QString &pWhere);
    // The code of an active classification; "0" when nothing or an empty code was chosen.
    static QString ClassificacaoFiscalResultClass();
    static int ClassificacaoFiscalSemSimilarNasc(int pClassFiscalID, const QString &pWhere);
    static int NotaFiscalItem(const QString &pWhere);
    // The chosen pCampoRetorno as a whole number, 0 without a choice.
    static int NotaFiscal(const QString &pWhere, const QString &pCampoRetorno);
    // Accounts of status 0 of the kinds pTipos (all without kinds) of company pEmpresaID or of
    // none; pImprimeBoleto changes nothing.
    static int ContaCorrente(int pEmpresaID, const TCtaCorrenteTipos &pTipos, bool pImprimeBoleto);
    static int TalaoCheque(const QString &pWhere, bool pFiltro, bool pConsultaAutomatica);
    static QString CEP(const QString &pWhere);
};

} // namespace bPN_ConsultaComumRelatorioDinamico

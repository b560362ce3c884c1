#pragma once
// The builders of the common catalogue's lookups, shared by TPN_ConsultaComum and its copy for
// the report filters. Each builds its lookup, runs it and converts the result as the members
// document; those that take the edition differ in the copy as their comments say, and party
// lookups of an edition go through that edition's Cadastro.

#include "core/TCadastroTipo.h"
#include "core/TDadosGerais.h"
#include "lookup/catalogue/TCatalogoPadrao.h"

#include <QString>

class TAbsTransaction;

namespace TCatalogoComum {

using TCatalogoPadrao::TEdicao;

// The copy neither marks negativated parties nor lists both statuses together (both flags are
// ignored there), and its CPF and CNPJ filters are the plain ones over Cad.CNPJ_CPF.
int Cadastro(TEdicao pEdicao, const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
    bool pConsultaAutomatica, bool pAtivo, TAbsTransaction *pTransaction, bool pListarAtivoInativo,
    bool pDestacarNegativado);
int Cadastro(TEdicao pEdicao, const QString &pTitulo, const TCadastroTipos &pCadastroTipos);
int Empresa(TEdicao pEdicao);
int Cliente(TEdicao pEdicao);
int Vendedor(TEdicao pEdicao, TVendedorTipo pTipoVendedor, int pEmpresa);
int VendedorInterno(TEdicao pEdicao, int pTipoVendedor);
int VendedorExterno(TEdicao pEdicao, int pTipoVendedor);
int Contabilista(TEdicao pEdicao);
int FuncionarioContabilidade(
    const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
int FuncionarioContabilidade(const QString &pTitulo, const TCadastroTipos &pCadastroTipos);
// The copy's CPF and CNPJ filters are the plain ones.
QString CadastroEMail(TEdicao pEdicao, const QString &pWhere);
int ClienteCredito();

int EmpresasGrupo();
int BaseOrigem();
int EMail();
int Municipios(const QString &pWhere, bool pConsultaAutomatica, const QString &pOrder);
int Paises(const QString &pWhere);
int ProdutoServicoGrupo(const QString &pWhere);
// The copy's description column is narrower.
QString CNAE(TEdicao pEdicao, const QString &pWhere);
// The copy lists inactive fiscal groups too.
int ProdutoFiscalGrupo(TEdicao pEdicao);
int ListaServico();
int HorarioREP();
int RelogioREP();
int UsuarioREP(const QString &pWhere);
int HExtraREP();
int Departamento();
int Documento(const QString &pWhere);
int Funcao();
QString ObservacaoFiscal();

// The copy keeps box bar codes and joins its fixed conditions after pWhere as text.
QString ProdutoCodigoBarraSemPreco(TEdicao pEdicao, const QString &pWhere);
// The copy lists only products with a reference and has no observation column or filter.
QString ProdutoReferenciaSemPreco(TEdicao pEdicao, const QString &pWhere);
QString ProdutoIDSemPreco(const QString &pWhere);
QString ProdutoCodigoBarraSemPrecoMenorCodigoBarra(const QString &pWhere);
QString ProdutoCodigoBarraSemPrecoPorFornecedor(const QString &pFornecedor);

int ClassificacaoFiscal(const QString &pWhere);
// The copy always restricts to active classes (pStatus counts only in the main edition).
QString ClassificacaoFiscalResultClass(TEdicao pEdicao, TNCM_Status pStatus);
int ClassificacaoFiscalSemSimilarNasc(int pClassFiscalID, const QString &pWhere);
int NotaFiscalItem(const QString &pWhere);
// The copy has neither the model nor the series, no display text and no automatic listing.
int NotaFiscal(TEdicao pEdicao, const QString &pWhere, const QString &pCampoRetorno, bool pConsultaAutomatica,
    bool pExibeTipo);
int ContaCorrente(
    int pEmpresaID, const TCtaCorrenteTipos &pTipos, bool pImprimeBoleto, bool pStatus, bool pPix);
int TalaoCheque(const QString &pWhere, bool pFiltro, bool pConsultaAutomatica);
QString CEP(const QString &pWhere);

} // namespace TCatalogoComum

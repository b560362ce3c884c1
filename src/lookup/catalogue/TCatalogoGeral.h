#pragma once
// The builders of the shared catalogue's party and register lookups, shared by TPN_Consulta and
// its copy for the report filters. Those that take the edition differ in the copy as their
// comments say; party lookups of an edition go through that edition's general party lookup.

#include "core/Rtl_Variant.h"
#include "core/TCadastroTipo.h"
#include "core/TDadosGerais.h"
#include "core/TTipoComumEnums.h"
#include "data/dataset/TField.h"
#include "lookup/catalogue/TCad_CadContasTipo.h"
#include "lookup/catalogue/TCatalogoPadrao.h"

#include <QString>

class TAbsTransaction;

namespace TCatalogoGeral {

using TCatalogoPadrao::TEdicao;

int Empresas(TEdicao pEdicao, const QString &pWhere, bool pAddFiltro, TAbsTransaction *pTransaction);
// The copy ignores pListarAtivoInativo and pDestacarNegativado.
int Cliente(
    TEdicao pEdicao, const QString &pWhere, bool pAtivo, bool pListarAtivoInativo, bool pDestacarNegativado);
int Transportadora(TEdicao pEdicao, const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
int Fornecedor(TEdicao pEdicao, const QString &pWhere, bool pAtivo);
int ClientePorContabilista(TEdicao pEdicao, int pContabilista);
int Funcionario(TEdicao pEdicao, const QString &pWhere);
int Transportadora2(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
// The copy's address text is the older one (type, street, number, city) and comes before the
// telephone.
int Transportadora3(TEdicao pEdicao, const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
// The copy's CPF and CNPJ filters are the plain ones.
int ClienteFornecedor(TEdicao pEdicao, const QString &pWhere);
int FornecedorExterno(const QString &pWhere);
int EmpresaConveniada();
Variant VendedorComLogin(int pEmpresa, const QString &pFieldResult);
int StatusCliente();
int Funcao();
int EnderecoCompleto(int pIdCliente, TEnderecoTipo pTipoEnd);
int EnderecoEntrega(int pIdCliente);
// The copy takes pWhere as it is, with no status condition.
int Veiculo(TEdicao pEdicao, const QString &pWhere);
// The copy lists the newest record first.
int Apuracao(TEdicao pEdicao, const QString &pWhere);
// pTextoTipo: the edition's payment-term type hook for the TIPO column.
int FaturaPrazo(bool pFiltro, const QString &pWhere, TField::TFieldGetTextEvent pTextoTipo);
// The copy has no status condition (pAtivo counts only in the main edition).
int TipoPagamento(TEdicao pEdicao, const QString &pWhere, bool pAddFiltro, bool pAtivo);

// --- Fiscal tables, order kinds, accounts, terminals and tables ---

int FCP(const QString &pWhere, TAbsTransaction *pTransaction);
// pFieldResult: the result field, ID when empty.
int CodigoCombustivelANP(const QString &pFieldResult);
int TipoPedido(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
int ContaCorrente(const QString &pWhere);
int ContaCorrente(TCtaCorrenteTipo pTipo);
int ContaCorrenteBoleto(int pContaCorrente, const QString &pWhere);
int Conta(TContaOrigem pContaOrigem, const QString &pWhere);
// pTextoTipo: the edition's financial-operation type hook for the TIPO column.
int OperacaoFinanceira(const QString &pWhere, TField::TFieldGetTextEvent pTextoTipo);
int Bancos();
int Moeda();
int Credenciadora(const QString &pWhere);
QString CodigoCredenciadora();
// The main edition lists every terminal (an empty pWhere).
int Terminal(const QString &pWhere);
int TerminalNumero(const QString &pWhere);
int BalancaEletronica();
int Mesa(const QString &pWhere);
int Reposicao(const QString &pTitulo, const QString &pWhere, bool pAddFiltro);

// --- Departments, grades, groups and ingredients ---

int Departamento(const QString &pWhere);
int DptoEstoqueCompra();
// The copy has no reference column or filter.
int ProdutoGrade(TEdicao pEdicao, const QString &pWhere);
int ProdutoGrupo(const QString &pWhere);
int ProdutoIngrediente(const QString &pWhere);

// --- Fiscal codes and invoice items ---

int CFOP();
QString CFOP_Codigo(const QString &pWhere);
int Operacao_ST(const QString &pWhere, bool pInnerBaseLegal);
int OperacaoBaseLegal(const QString &pWhere);
int BaseLegal(const QString &pWhere);
int BaseLegalDescricao(const QString &pWhere);
int SituacaoTributaria(const QString &pWhere);
int ICMS(const QString &pWhere, TAbsTransaction *pTransaction);
int EnquadramentoIPI(const QString &pWhere);
int ClassificacaoFiscalIpi(int pClassificacaoFiscalId);
// The copy's description column is narrower.
QString CEST(TEdicao pEdicao, int pClassFiscal, const QString &pTitulo);
int NotaFiscalItem(int pNotaID);

// --- Users, accounts, code tables, observations and regions ---

int Usuario(const QString &pWhere);
int UsuarioFuncionario(const QString &pWhere);
int PerfilUsuario(const QString &pWhere);
int CadContas(TCad_CadContasTipo pTipo, const QString &pWhere);
int CadContasItem(TCad_CadContasTipo pTipo, const QString &pWhere);
QString CadContasItemCtsApagar(TCad_CadContasTipo pTipo, const QString &pWhere);
int CadastroSiteEcommerce(const QString &pWhere);
int ServidorReplicador(TTipoReplicacao pTpReplicacao);
QString Observacao(const QString &pWhere, bool pConsultaAutomatico);
int ObservacaoID(const QString &pWhere);
int Regiao();
int RegiaoMacro(const QString &pWhere);
int RegiaoMicro(const QString &pWhere);
int RegiaoSubMicro(const QString &pWhere);
int ClassificacaoCliente();

// --- Registers, cities and states, dynamic reports, the time clock and systems ---

int TransportadoraPlaca(const QString &pWhere);
int Justificativa();
int EmpresaGrupo(const QString &pWhere, bool pAddFiltro);
QString Estado(const QString &pWhere);
int JustificativaCategoriaREPN();
// The copy's description column is narrower.
int LayoutDinamico(TEdicao pEdicao, const QString &pWhere, TAbsTransaction *pTransaction);
// The copy lists code and description only, with no customer.
int RelatorioDinamico(TEdicao pEdicao, const QString &pWhere, TAbsTransaction *pTransaction);
int ListaServicoMunicipal();
// The copy lists every entry, whatever its status, under its older title.
int ListaServicoNacional(TEdicao pEdicao);
int Cidade(const QString &pWhere, const QString &pCation);
int RamoAtividade();
int FornecedorPorProduto(int pIDProduto);
int FornecedorTodos(const QString &pWhere);
int FTP();
// The copy's titles speak of print routes.
int ImpressoraCozinha(TEdicao pEdicao);
int ImpressoraCozinhaConfig(TEdicao pEdicao);
int HorarioREP(bool pAtivos);
// The copy lists clocks of every kind.
int RelogioREP(TEdicao pEdicao, int pFK_Empresa, bool pIsFuncionario);
int UsuarioREP(const QString &pWhere);
int Sistema();

} // namespace TCatalogoGeral

#include "lookup/bPN_ConsultaComumRelatorioDinamico.h"

#include "lookup/catalogue/TCatalogoComum.h"

namespace bPN_ConsultaComumRelatorioDinamico {

namespace {
constexpr TCatalogoComum::TEdicao kEdicao = TCatalogoComum::TEdicao::Relatorio;
}

namespace C = TCatalogoComum;

int TPN_ConsultaComum::Cadastro(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
    bool pConsultaAutomatica, bool pAtivo, TAbsTransaction *pTransaction)
{
    return C::Cadastro(
        kEdicao, pTitulo, pWhere, pAddFiltro, pConsultaAutomatica, pAtivo, pTransaction, false, false);
}

int TPN_ConsultaComum::Cadastro(const QString &pTitulo, const TCadastroTipos &pCadastroTipos)
{
    return C::Cadastro(kEdicao, pTitulo, pCadastroTipos);
}

int TPN_ConsultaComum::Empresa()
{
    return C::Empresa(kEdicao);
}
int TPN_ConsultaComum::Cliente()
{
    return C::Cliente(kEdicao);
}

int TPN_ConsultaComum::Vendedor(TVendedorTipo pTipoVendedor, int pEmpresa)
{
    return C::Vendedor(kEdicao, pTipoVendedor, pEmpresa);
}

int TPN_ConsultaComum::VendedorInterno(int pTipoVendedor)
{
    return C::VendedorInterno(kEdicao, pTipoVendedor);
}
int TPN_ConsultaComum::VendedorExterno(int pTipoVendedor)
{
    return C::VendedorExterno(kEdicao, pTipoVendedor);
}
int TPN_ConsultaComum::Contabilista()
{
    return C::Contabilista(kEdicao);
}

int TPN_ConsultaComum::FuncionarioContabilidade(
    const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    return C::FuncionarioContabilidade(pTitulo, pWhere, pAddFiltro, pConsultaAutomatica);
}

int TPN_ConsultaComum::FuncionarioContabilidade(const QString &pTitulo, const TCadastroTipos &pCadastroTipos)
{
    return C::FuncionarioContabilidade(pTitulo, pCadastroTipos);
}

QString TPN_ConsultaComum::CadastroEMail(const QString &pWhere)
{
    return C::CadastroEMail(kEdicao, pWhere);
}
int TPN_ConsultaComum::ClienteCredito()
{
    return C::ClienteCredito();
}
int TPN_ConsultaComum::EmpresasGrupo()
{
    return C::EmpresasGrupo();
}
int TPN_ConsultaComum::BaseOrigem()
{
    return C::BaseOrigem();
}
int TPN_ConsultaComum::EMail()
{
    return C::EMail();
}

int TPN_ConsultaComum::Municipios(const QString &pWhere, bool pConsultaAutomatica)
{
    return C::Municipios(pWhere, pConsultaAutomatica, QString());
}

int TPN_ConsultaComum::Paises(const QString &pWhere)
{
    return C::Paises(pWhere);
}
int TPN_ConsultaComum::ProdutoServicoGrupo(const QString &pWhere)
{
    return C::ProdutoServicoGrupo(pWhere);
}
QString TPN_ConsultaComum::CNAE(const QString &pWhere)
{
    return C::CNAE(kEdicao, pWhere);
}
int TPN_ConsultaComum::ProdutoFiscalGrupo()
{
    return C::ProdutoFiscalGrupo(kEdicao);
}
int TPN_ConsultaComum::ListaServico()
{
    return C::ListaServico();
}
int TPN_ConsultaComum::HorarioREP()
{
    return C::HorarioREP();
}
int TPN_ConsultaComum::RelogioREP()
{
    return C::RelogioREP();
}
int TPN_ConsultaComum::UsuarioREP(const QString &pWhere)
{
    return C::UsuarioREP(pWhere);
}
int TPN_ConsultaComum::HExtraREP()
{
    return C::HExtraREP();
}
int TPN_ConsultaComum::Departamento()
{
    return C::Departamento();
}
int TPN_ConsultaComum::Documento(const QString &pWhere)
{
    return C::Documento(pWhere);
}
int TPN_ConsultaComum::Funcao()
{
    return C::Funcao();
}
QString TPN_ConsultaComum::ObservacaoFiscal()
{
    return C::ObservacaoFiscal();
}

QString TPN_ConsultaComum::ProdutoCodigoBarraSemPreco(const QString &pWhere)
{
    return C::ProdutoCodigoBarraSemPreco(kEdicao, pWhere);
}

QString TPN_ConsultaComum::ProdutoReferenciaSemPreco(const QString &pWhere)
{
    return C::ProdutoReferenciaSemPreco(kEdicao, pWhere);
}

QString TPN_ConsultaComum::ProdutoIDSemPreco(const QString &pWhere)
{
    return C::ProdutoIDSemPreco(pWhere);
}

QString TPN_ConsultaComum::ProdutoCodigoBarraSemPrecoMenorCodigoBarra(const QString &pWhere)
{
    return C::ProdutoCodigoBarraSemPrecoMenorCodigoBarra(pWhere);
}

QString TPN_ConsultaComum::ProdutoCodigoBarraSemPrecoPorFornecedor(const QString &pFornecedor)
{
    return C::ProdutoCodigoBarraSemPrecoPorFornecedor(pFornecedor);
}

int TPN_ConsultaComum::ClassificacaoFiscal(const QString &pWhere)
{
    return C::ClassificacaoFiscal(pWhere);
}

QString TPN_ConsultaComum::ClassificacaoFiscalResultClass()
{
    return C::ClassificacaoFiscalResultClass(kEdicao, TNCM_Status_Ativo);
}

int TPN_ConsultaComum::ClassificacaoFiscalSemSimilarNasc(int pClassFiscalID, const QString &pWhere)
{
    return C::ClassificacaoFiscalSemSimilarNasc(pClassFiscalID, pWhere);
}

int TPN_ConsultaComum::NotaFiscalItem(const QString &pWhere)
{
    return C::NotaFiscalItem(pWhere);
}

int TPN_ConsultaComum::NotaFiscal(const QString &pWhere, const QString &pCampoRetorno)
{
    return C::NotaFiscal(kEdicao, pWhere, pCampoRetorno, false, false);
}

int TPN_ConsultaComum::ContaCorrente(int pEmpresaID, const TCtaCorrenteTipos &pTipos, bool pImprimeBoleto)
{
    return C::ContaCorrente(pEmpresaID, pTipos, pImprimeBoleto, false, false);
}

int TPN_ConsultaComum::TalaoCheque(const QString &pWhere, bool pFiltro, bool pConsultaAutomatica)
{
    return C::TalaoCheque(pWhere, pFiltro, pConsultaAutomatica);
}

QString TPN_ConsultaComum::CEP(const QString &pWhere)
{
    return C::CEP(pWhere);
}

} // namespace bPN_ConsultaComumRelatorioDinamico

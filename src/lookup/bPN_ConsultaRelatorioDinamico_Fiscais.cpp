// The report filters' copy of the shared catalogue: fiscal codes, invoices, users, accounts
// and regions.

#include "core/TExceptions.h"
#include "lookup/bPN_ConsultaComumRelatorioDinamico.h"
#include "lookup/bPN_ConsultaRelatorioDinamico.h"
#include "lookup/catalogue/TCatalogoGeral.h"

using namespace Qt::StringLiterals;

namespace bPN_ConsultaRelatorioDinamico {

namespace {
using Comum = bPN_ConsultaComumRelatorioDinamico::TPN_ConsultaComum;
}

int TPN_Consulta::CFOP()
{
    return TCatalogoGeral::CFOP();
}
QString TPN_Consulta::CFOP_Codigo()
{
    return TCatalogoGeral::CFOP_Codigo(QString());
}

int TPN_Consulta::Operacao_ST(const QString &pWhere, bool pInnerBaseLegal)
{
    return TCatalogoGeral::Operacao_ST(pWhere, pInnerBaseLegal);
}

int TPN_Consulta::OperacaoBaseLegal(const QString &pWhere)
{
    return TCatalogoGeral::OperacaoBaseLegal(pWhere);
}
int TPN_Consulta::BaseLegal(const QString &pWhere)
{
    return TCatalogoGeral::BaseLegal(pWhere);
}
int TPN_Consulta::BaseLegalDescricao(const QString &pWhere)
{
    return TCatalogoGeral::BaseLegalDescricao(pWhere);
}

int TPN_Consulta::CadastroSiteEcommerce(const QString &pWhere)
{
    return TCatalogoGeral::CadastroSiteEcommerce(pWhere);
}

int TPN_Consulta::SituacaoTributaria(const QString &pWhere)
{
    return TCatalogoGeral::SituacaoTributaria(pWhere);
}

int TPN_Consulta::ServidorReplicador(TTipoReplicacao pTpReplicacao)
{
    return TCatalogoGeral::ServidorReplicador(pTpReplicacao);
}

int TPN_Consulta::ICMS(const QString &pWhere)
{
    return TCatalogoGeral::ICMS(pWhere, nullptr);
}
int TPN_Consulta::EnquadramentoIPI(const QString &pWhere)
{
    return TCatalogoGeral::EnquadramentoIPI(pWhere);
}
int TPN_Consulta::ClassificacaoFiscal(const QString &pWhere)
{
    return Comum::ClassificacaoFiscal(pWhere);
}

int TPN_Consulta::ClassificacaoFiscalIpi(int pClassificacaoFiscalId)
{
    return TCatalogoGeral::ClassificacaoFiscalIpi(pClassificacaoFiscalId);
}

QString TPN_Consulta::ClassificacaoFiscalResultClass()
{
    return Comum::ClassificacaoFiscalResultClass();
}
QString TPN_Consulta::Observacao(const QString &pWhere)
{
    return TCatalogoGeral::Observacao(pWhere, false);
}
int TPN_Consulta::ObservacaoID(const QString &pWhere)
{
    return TCatalogoGeral::ObservacaoID(pWhere);
}
int TPN_Consulta::Usuario(const QString &pWhere)
{
    return TCatalogoGeral::Usuario(pWhere);
}
int TPN_Consulta::UsuarioFuncionario(const QString &pWhere)
{
    return TCatalogoGeral::UsuarioFuncionario(pWhere);
}
int TPN_Consulta::PerfilUsuario(const QString &pWhere)
{
    return TCatalogoGeral::PerfilUsuario(pWhere);
}
int TPN_Consulta::NotaFiscalID(const QString &pWhere)
{
    return Comum::NotaFiscal(pWhere, u"ID"_s);
}
int TPN_Consulta::NotaFiscalItem(int pNotaID)
{
    return TCatalogoGeral::NotaFiscalItem(pNotaID);
}
int TPN_Consulta::NotaFiscal(const QString &pWhere)
{
    return Comum::NotaFiscal(pWhere, u"NRO_NOTA"_s);
}

int TPN_Consulta::CadContas(TCad_CadContasTipo pTipo, const QString &pWhere)
{
    return TCatalogoGeral::CadContas(pTipo, pWhere);
}

int TPN_Consulta::CadContasItem(TCad_CadContasTipo pTipo, const QString &pWhere)
{
    return TCatalogoGeral::CadContasItem(pTipo, pWhere);
}

QString TPN_Consulta::CadContasItemCtsApagar(TCad_CadContasTipo pTipo, const QString &pWhere)
{
    return TCatalogoGeral::CadContasItemCtsApagar(pTipo, pWhere);
}

int TPN_Consulta::CentroCusto()
{
    return CadContasItem(TCad_CadContasTipo::CadCta_CentroCusto, QString());
}

QString TPN_Consulta::CEST(int pClassFiscal, const QString &pTitulo)
{
    return TCatalogoGeral::CEST(TCatalogoGeral::TEdicao::Relatorio, pClassFiscal, pTitulo);
}

int TPN_Consulta::RegiaoMicro(const QString &pWhere)
{
    return TCatalogoGeral::RegiaoMicro(pWhere);
}
int TPN_Consulta::RegiaoMacro(const QString &pWhere)
{
    return TCatalogoGeral::RegiaoMacro(pWhere);
}
int TPN_Consulta::RegiaoSubMicro(const QString &pWhere)
{
    return TCatalogoGeral::RegiaoSubMicro(pWhere);
}
int TPN_Consulta::ClasseTerapeuta()
{
    throw TExceptionRecursoNaoDisponivel(u"Consulta descontinuada!"_s);
}
int TPN_Consulta::ClassificacaoCliente()
{
    return TCatalogoGeral::ClassificacaoCliente();
}
int TPN_Consulta::Regiao()
{
    return TCatalogoGeral::Regiao();
}

} // namespace bPN_ConsultaRelatorioDinamico

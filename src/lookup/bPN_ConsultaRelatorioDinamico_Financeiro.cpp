// The report filters' copy of the shared catalogue: fiscal tables, order kinds, accounts,
// terminals and tables.

#include "lookup/bPN_ConsultaRelatorioDinamico.h"
#include "lookup/catalogue/TCatalogoGeral.h"
#include "lookup/catalogue/TCatalogoPadrao.h"

namespace bPN_ConsultaRelatorioDinamico {

int TPN_Consulta::FCP(const QString &pWhere)
{
    return TCatalogoGeral::FCP(pWhere, nullptr);
}

int TPN_Consulta::Reposicao(const QString &pTitulo, const QString &pWhere, bool pAddFiltro)
{
    return TCatalogoGeral::Reposicao(pTitulo, pWhere, pAddFiltro);
}

int TPN_Consulta::TipoPedido(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    return TCatalogoGeral::TipoPedido(pWhere, pAddFiltro, pConsultaAutomatica);
}

int TPN_Consulta::TipoPedido(
    const QList<TTipoPedidoTipo> &pTipo, const QString &pWhere, bool pConsultaAutomatica)
{
    return TipoPedido(TCatalogoPadrao::CondicaoTiposPedido(pTipo, pWhere), false, pConsultaAutomatica);
}

int TPN_Consulta::BalancaEletronica()
{
    return TCatalogoGeral::BalancaEletronica();
}
int TPN_Consulta::Bancos()
{
    return TCatalogoGeral::Bancos();
}
int TPN_Consulta::Mesa(const QString &pWhere)
{
    return TCatalogoGeral::Mesa(pWhere);
}
int TPN_Consulta::Moeda()
{
    return TCatalogoGeral::Moeda();
}
int TPN_Consulta::ContaCorrente(const QString &pWhere)
{
    return TCatalogoGeral::ContaCorrente(pWhere);
}
int TPN_Consulta::ContaCorrente(TCtaCorrenteTipo pTipo)
{
    return TCatalogoGeral::ContaCorrente(pTipo);
}
int TPN_Consulta::CodigoCombustivelANP()
{
    return TCatalogoGeral::CodigoCombustivelANP(QString());
}
QString TPN_Consulta::CodigoCredenciadora()
{
    return TCatalogoGeral::CodigoCredenciadora();
}

int TPN_Consulta::Conta(TContaOrigem pContaOrigem, const QString &pWhere)
{
    return TCatalogoGeral::Conta(pContaOrigem, pWhere);
}

int TPN_Consulta::ContaCorrenteBoleto(int pContaCorrente, const QString &pWhere)
{
    return TCatalogoGeral::ContaCorrenteBoleto(pContaCorrente, pWhere);
}

int TPN_Consulta::Credenciadora(const QString &pWhere)
{
    return TCatalogoGeral::Credenciadora(pWhere);
}

int TPN_Consulta::OperacaoFinanceira(const QString &pWhere)
{
    return TCatalogoGeral::OperacaoFinanceira(pWhere, GanchoTexto(TTextoColunaTipo::TipoOperacao));
}

int TPN_Consulta::Terminal(const QString &pWhere)
{
    return TCatalogoGeral::Terminal(pWhere);
}
int TPN_Consulta::TerminalNumero(const QString &pWhere)
{
    return TCatalogoGeral::TerminalNumero(pWhere);
}

} // namespace bPN_ConsultaRelatorioDinamico

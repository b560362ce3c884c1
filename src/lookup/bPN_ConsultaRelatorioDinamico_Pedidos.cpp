// The order, cash-register, card and cheque lookups of the report-filter catalogue, in their
// older edition: no company column in the orders lookup, no period filters, the oldest shift
// first.

#include "lookup/bPN_ConsultaRelatorioDinamico.h"

#include "data/TPN_DataBase.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/catalogue/TCatalogoPadrao.h"
#include "lookup/catalogue/TCatalogoPedido.h"
#include "lookup/catalogue/TExecutorConsulta.h"

using namespace Qt::StringLiterals;
using namespace TCatalogoPadrao;
using TCatalogoPedido::TEdicao;

namespace bPN_ConsultaRelatorioDinamico {

namespace {

// The shifts with their opening user and terminal, in the order pOrdem.
int Caixas(const QString &pFiltro, const QString &pOrdem)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Caixa"_s,
        Linhas(
            { u"select Cx.ID, Cx.ABERTURA_DATA_HORA, Cx.FECHAMENTO_DATA_HORA, UsrAber.NOME as UsrAberNome,"_s,
                u"  Term.COD_TERMINAL"_s, u"from CAIXA Cx"_s,
                u"inner join SYS_USUARIO UsrAber on (UsrAber.ID = Cx.FK_ABERTURA_USUARIO)"_s,
                u"inner join TERMINAL Term on (Term.ID = Cx.FK_TERMINAL)"_s }),
        pFiltro, pOrdem);
    Colunas(consulta,
        { { u"Abertura"_s, u"ABERTURA_DATA_HORA"_s, 200 },
            { u"Fechamento"_s, u"FECHAMENTO_DATA_HORA"_s, 200 }, { u"Usuario"_s, u"UsrAberNome"_s, 100 },
            { u"Terminal"_s, u"COD_TERMINAL"_s, 70 } });
    return ExecutarInteiro(consulta);
}

// The company and terminal of the shift, each when given.
QString CondicaoCaixa(int pEmpresaId, int pTerminalId)
{
    QString condicao;
    if (pEmpresaId != 0)
        TPN_DataBase::FiltraNro(condicao, u"Cx.FK_EMPRESA"_s, pEmpresaId, TNumericoFiltro::Igual, true);
    if (pTerminalId != 0)
        TPN_DataBase::FiltraNro(condicao, u"Cx.FK_TERMINAL"_s, pTerminalId, TNumericoFiltro::Igual, true);
    return condicao;
}

const QString kOrdemAbertura = u"Cx.ABERTURA_DATA_HORA"_s;

} // namespace

int TPN_Consulta::PedidoNroFicha(
    const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha)
{
    return TCatalogoPedido::NroFicha(pTitulo, pWhere, pAddFiltro, pNroFicha);
}

int TPN_Consulta::Caixa(int pEmpresaId, int pTerminalId, TDate pDataAbertura, TDate pDataFechamento)
{
    QString condicao = CondicaoCaixa(pEmpresaId, pTerminalId);
    if (pDataAbertura != 0)
        TPN_DataBase::FiltraData(
            condicao, u"cast(Cx.ABERTURA_DATA_HORA as date)"_s, pDataAbertura, TNumericoFiltro::Igual);
    if (pDataFechamento != 0)
        TPN_DataBase::FiltraData(
            condicao, u"cast(Cx.FECHAMENTO_DATA_HORA as date)"_s, pDataFechamento, TNumericoFiltro::Igual);
    return Caixas(condicao, kOrdemAbertura);
}

// Without a terminal, the shifts of the numbered terminals; the period only with both ends.
int TPN_Consulta::CaixaBistro(
    int pEmpresaId, int pTerminalId, TDateTime pDataAbertura, TDateTime pDataFechamento)
{
    QString condicao = CondicaoCaixa(pEmpresaId, pTerminalId);
    if (pTerminalId == 0)
        TPN_DataBase::FiltraNro(condicao, u"Term.Cod_Terminal"_s, 0, TNumericoFiltro::Maior, true);
    if (pDataAbertura != 0 && pDataFechamento != 0)
        TPN_DataBase::FiltraDataHora(condicao, u"Cx.ABERTURA_DATA_HORA"_s, pDataAbertura, pDataFechamento);
    return Caixas(condicao, kOrdemAbertura);
}

// Active cards of payment terms of account kinds 0 and 2.
int TPN_Consulta::Cartao(bool pFiltro, const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Cartões"_s,
        Linhas({ u"Select c.ID, c.DESCRICAO"_s, u"from CARTAO c"_s,
            u"inner join fatura_prazo FatPrazo on (FatPrazo.ID = c.FK_FATURA_PRAZO)"_s }),
        u"c.STATUS=0 and c.TIPO =0 and  (FatPrazo.TIPO_CONTA = 0 or  FatPrazo.TIPO_CONTA =2)"_s + pWhere,
        u"DESCRICAO"_s);
    Colunas(consulta, { { u"Código"_s, u"ID"_s, 50 }, { u"Descrição"_s, u"DESCRICAO"_s, 200 } });
    if (pFiltro) {
        FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"c.DESCRICAO"_s);
        FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"c.ID"_s);
    }
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::PedidoCompraUltimoPorProdutoAberto(int pProdutoId, int pQtdePedido, int pEmpresa)
{
    return TCatalogoPedido::UltimasEntradasAbertas(TEdicao::Relatorio, pProdutoId, pQtdePedido, pEmpresa);
}

int TPN_Consulta::PedidoConvenio(const QString &pWhere)
{
    return TCatalogoPedido::Convenio(pWhere);
}

int TPN_Consulta::PedidoCompraPrecoEmLote(const QString &pWhere)
{
    return TCatalogoPedido::CompraPrecoEmLote(TEdicao::Relatorio, pWhere);
}

int TPN_Consulta::ItensGarantiaVenda(int pPedidoId)
{
    return TCatalogoPedido::ItensGarantiaVenda(pPedidoId);
}

// The party's key is written here as a number, so the condition cannot take anything else.
int TPN_Consulta::PedidoRemessa(qint64 pCadastro)
{
    return TCatalogoPedido::Pedido(TEdicao::Relatorio, u"Pedido de Remessa"_s,
        u"TpPed.TIPO = %1 and Ped.FK_CADASTRO = %2"_s.arg(int(TTipoPedidoTipo::TpPedTp_Remessa))
            .arg(pCadastro),
        true, u"ID"_s)
        .AsInteger();
}

int TPN_Consulta::PedidoSituacao(const QString &pWhere)
{
    return TCatalogoPedido::Situacao(pWhere);
}

int TPN_Consulta::TipoPedidoSelecao(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    return TCatalogoPedido::TipoPedidoSelecao(pWhere, pAddFiltro, pConsultaAutomatica);
}

int TPN_Consulta::TipoPedidoSelecao(
    const QList<TTipoPedidoTipo> &pTipo, const QString &pWhere, bool pConsultaAutomatica)
{
    return TipoPedidoSelecao(CondicaoTiposPedido(pTipo, pWhere), false, pConsultaAutomatica);
}

int TPN_Consulta::PedidoDevolucaoVendaPdvID(const QString &pWhere, bool pFiltro)
{
    return TCatalogoPedido::IdPorTexto(
        TCatalogoPedido::Devolucoes(u"Trocas e Devoluções"_s, pWhere, pFiltro, true, u"ID"_s));
}

int TPN_Consulta::PedidoNumeroPedido(const QString &pWhere, bool pFiltro)
{
    return TConsultaGenerica::ResultadoInteiro(
        TCatalogoPedido::Devolucoes(u"Trocas e Devoluções"_s, pWhere, pFiltro, true, u"NRO_PEDIDO"_s));
}

int TPN_Consulta::PedidoDevolucaoSimplesVendaPdvID(const QString &pWhere, bool pFiltro)
{
    return TCatalogoPedido::IdPorTexto(
        TCatalogoPedido::Devolucoes(u"Trocas e Devoluções Simples"_s, pWhere, pFiltro, false, u"ID"_s));
}

TDate TPN_Consulta::PedidoEntregaDatas(int pPedidoID)
{
    return TCatalogoPedido::EntregaDatas(pPedidoID);
}

int TPN_Consulta::PedidoPgto(const QString &pTitulo, const QString &pWhere, bool pAddFiltro)
{
    return TCatalogoPedido::Pagamentos(TEdicao::Relatorio, pTitulo, pWhere, pAddFiltro, nullptr, false);
}

int TPN_Consulta::PedidoProduto(const QString &pWhere)
{
    return TCatalogoPedido::ItensAEntregar(pWhere);
}

int TPN_Consulta::PedidoPromocao(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Promoções"_s, u"select * from PEDIDO_PROMOCAO"_s, pWhere, u"ID"_s);
    Colunas(consulta, { { u"ID"_s, u"ID"_s, 53 }, { u"Descrição"_s, u"DESCRICAO"_s, 260 } });
    FiltroInteiro(consulta, u"ID"_s, u"ID"_s, u"ID"_s);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"DESCRICAO"_s);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::ChequeEstornado()
{
    return TCatalogoPedido::ChequeEstornado();
}

int TPN_Consulta::Cheques(const QString &pWhere)
{
    return TCatalogoPedido::Cheques(pWhere);
}

int TPN_Consulta::preVenda(const QString &pWhere)
{
    return TCatalogoPedido::PreVenda(TEdicao::Relatorio, pWhere);
}

} // namespace bPN_ConsultaRelatorioDinamico

// The catalogue's lookups of orders with their payments, returns, order books, order items and
// delivery dates, order types and situations, payments, cheques, fiscal printers and pre-sales,
// and the builders of the shifts and cards lookups.

#include "lookup/catalogue/TPN_Consulta.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgTipos.h"
#include "core/TTipoComum.h"
#include "data/TPN_DataBase.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/TFiltroPadrao.h"
#include "lookup/catalogue/TCatalogoPadrao.h"
#include "lookup/catalogue/TCatalogoPedido.h"
#include "lookup/catalogue/TExecutorConsulta.h"

using namespace Qt::StringLiterals;
using namespace TCatalogoPadrao;

namespace {

enum TStatusPedido { kBaixado = 2, kCancelado = 3, kFaturado = 4 };
constexpr int kTipoPagamentoDevolucao = 4;
constexpr int kSaida = 1;
constexpr int kNotaCancelada = 2;
constexpr int kChequeEstornado = 14;

QString N(int pValor)
{
    return QString::number(pValor);
}

// The numeric value of the order number text, computed by the database.
const QString kValorNroPedido = u"(select SAIDA from SP_GET_NUMBER(Ped.NRO_Pedido))"_s;
const QString kOrdemPedido = u"Ped.DATA_EMISSAO desc, "_s + kValorNroPedido + u" desc, Ped.NRO_Pedido desc"_s;

void GanchoStatusPedido(TConsultaGenerica &pConsulta, const QString &pCampo)
{
    pConsulta.AddGetText(pCampo, TPN_Consulta::GanchoTexto(TPN_Consulta::TTextoColunaTipo::StatusPedido));
}

void FiltroPeriodo(TConsultaGenerica &pConsulta, const QString &pCaption, const QString &pSQL)
{
    pConsulta.AddFiltro(pCaption, pSQL.section(u'.', -1), pSQL, TFiltroTipo::TpFltr_DataPeriodo);
}

void FiltroNroPedido(TConsultaGenerica &pConsulta)
{
    FiltroInteiro(pConsulta, u"Nro. Pedido"_s, u"NRO_PEDIDO"_s, kValorNroPedido);
}

void FiltroRazaoSocial(TConsultaGenerica &pConsulta)
{
    FiltroTexto(pConsulta, u"Razão social"_s, u"RAZAO_SOCIAL"_s, u"Cad.RAZAO_SOCIAL"_s);
}

// The returns of sales: with pComCaixa only those with an outgoing till entry of payment type 4.
QString SelectDevolucoes(bool pComCaixa)
{
    return Linhas(
        { u" Select Ped.ID, Ped.NRO_PEDIDO, Cad.RAZAO_SOCIAL, Ped.DATA_SAIDA_ENTRADA, Ped.TOTAL_PEDIDO"_s,
            u" from PEDIDO Ped"_s, u" inner join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)"_s,
            (pComCaixa ? u" inner join"_s : u" left  join"_s)
                + u" CAIXA_ITEM Cx on ( (Cx.FK_PEDIDO = Ped.ID)"_s,
            u"                                and (Cx.TIPO_PAGAMENTO ="_s + N(kTipoPagamentoDevolucao) + u')',
            u"                                and (Cx.ENTRADA_SAIDA  ="_s + N(kSaida) + u"))"_s,
            u" inner join TIPO_PEDIDO Tp on ( (Tp.ID = Ped.FK_TIPO_PEDIDO)"_s,
            u"                             and (Tp.TIPO = "_s + N(int(TTipoPedidoTipo::TpPedTp_DevVenda))
                + u") )"_s });
}

// The orders-with-payments select; pVendedores adds the sellers and the situation.
QString SelectPagamentos(bool pVendedores)
{
    QStringList linhas { u"select"_s,
        u"  Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, Ped.TOTAL_PEDIDO, Ped.STATUS, "
        u"Ped.NRO_FICHA,"_s,
        u"  Cad.RAZAO_SOCIAL,"_s, u"  TpPed.DESCRICAO,"_s, u"  Ter.COD_TERMINAL,"_s };
    if (pVendedores)
        linhas << u"  (CadVend.RAZAO_SOCIAL)VENDEDOR,"_s << u"  (CadVendExt.RAZAO_SOCIAL)VENDEDOR_EXTERNO,"_s
               << u"  PedSt.DESCRICAO LKP_PEDIDO_SITUACAO,"_s;
    linhas << u"  Substring(Cast(List(distinct TP.DESCRICAO) as varchar(200)) from 1 for 200)PAGAMENTOS"_s
           << u"from PEDIDO Ped"_s << u"inner join CADASTRO       Cad   on (Cad  .ID = Ped.FK_CADASTRO)"_s
           << u"inner join TIPO_PEDIDO    TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)"_s
           << u"left  join Terminal       Ter   on (Ter  .ID = Ped.FK_TERMINAL)"_s
           << u"left  join CAIXA_ITEM     CI    on (Ped  .ID = CI .FK_PEDIDO)"_s
           << u"left  join TIPO_PAGAMENTO TP    on (TP   .ID = CI .FK_TIPO_PAGAMENTO)"_s;
    if (pVendedores)
        linhas << u"left  join CADASTRO    CadVend   on (CadVend.ID = Ped.FK_VENDEDOR)"_s
               << u"left  join CADASTRO    CadVendExt   on (CadVendExt.ID = Ped.FK_VENDEDOR_EXTERNO)"_s
               << u"left  join PEDIDO_SITUACAO  PedSt on (PedSt.ID     = Ped.FK_PEDIDO_SITUACAO)"_s;
    return linhas.join(u'\r');
}

// Read at every call: the settings may change while the program runs.
void ColunasVendedor(TConsultaGenerica &pConsulta)
{
    const TSysCfgGeralVenda &venda = GSysCfg().Geral.Venda();
    if (venda.VendedorExterno || venda.VendedorObrigatorio)
        pConsulta.AddColuna(u"Vendedor"_s, u"VENDEDOR"_s, 300);
    if (venda.VendedorExterno)
        pConsulta.AddColuna(u"Vendedor Externo"_s, u"VENDEDOR_EXTERNO"_s, 300);
    pConsulta.AddColuna(u"Situação"_s, u"LKP_PEDIDO_SITUACAO"_s, 150);
}

void FiltrosVendedor(TConsultaGenerica &pConsulta)
{
    const auto status = [](int pStatus) -> QString { return u"Ped.STATUS = "_s + N(pStatus); };
    pConsulta.PopulaCmbBox(u"Status|Faturado"_s, status(kFaturado), false, true);
    pConsulta.PopulaCmbBox(u"Status|Baixado"_s, status(kBaixado), false, false);
    pConsulta.PopulaCmbBox(u"Status|Cancelado"_s, status(kCancelado), false, false);
    pConsulta.PopulaCmbBox(u"Status|Todos"_s, u"1 = 1"_s, true, false);
    FiltroInteiro(pConsulta, u"Nro. Nota"_s, u"NRO_NOTA"_s,
        u"(Select first 1 NT.NRO_NOTA from NOTA_FISCAL NT  Where (NT.FK_PEDIDO = Ped.ID) and (Nt.STATUS <>"_s
            + N(kNotaCancelada) + u") )"_s);
}

// Columns "Código" ID 53 and "Descrição" DESCRICAO 260 with their filters over pAlias.
void ColunasEFiltrosDe(TConsultaGenerica &pConsulta, const QString &pAlias)
{
    Colunas(pConsulta, { { u"Código"_s, u"ID"_s, 53 }, { u"Descrição"_s, u"DESCRICAO"_s, 260 } });
    FiltroTexto(pConsulta, u"Descrição"_s, u"DESCRICAO"_s, pAlias + u".DESCRICAO"_s);
    FiltroInteiro(pConsulta, u"Código"_s, u"ID"_s, pAlias + u".ID"_s);
}

int Financeiros(const QString &pSelect, const QString &pFiltro, bool pCliente)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Pagamentos Efetuados"_s, pSelect, pFiltro, u"FIN.DATA_PAGAMENTO DESC"_s);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 53);
    if (pCliente)
        consulta.AddColuna(u"Cliente"_s, u"FANTASIA"_s, 300);
    Colunas(consulta,
        { { u"Valor"_s, u"VALOR"_s, 150 }, { u"Data Pgto."_s, u"DATA_PAGAMENTO"_s, 120 },
            { u"Historico"_s, u"HISTORICO"_s, 300 } });
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"FIN.ID"_s);
    if (pCliente)
        FiltroTexto(consulta, u"Cliente"_s, u"FANTASIA"_s, u"Cad.FANTASIA"_s);
    consulta.AddFiltro(u"Valor"_s, u"VALOR"_s, u"FIN.VALOR"_s, TFiltroTipo::TpFltr_Numero);
    FiltroPeriodo(consulta, u"Data Pgto."_s, u"FIN.DATA_PAGAMENTO"_s);
    FiltroTexto(consulta, u"Historico"_s, u"HISTORICO"_s, u"FIN.HISTORICO"_s);
    return ExecutarInteiro(consulta);
}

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

Variant TCatalogoPedido::Devolucoes(
    const QString &pTitulo, const QString &pWhere, bool pFiltro, bool pComCaixa, const QString &pResultado)
{
    TConsultaGenerica consulta;
    Definir(consulta, pTitulo, SelectDevolucoes(pComCaixa), pWhere,
        u"Ped.DATA_SAIDA_ENTRADA desc,Ped.NRO_PEDIDO desc"_s, pResultado);
    Colunas(consulta,
        { { u"ID"_s, u"ID"_s, 50 }, { u"Nro."_s, u"NRO_PEDIDO"_s, 80 },
            { u"Cliente"_s, u"RAZAO_SOCIAL"_s, 300 }, { u"Data"_s, u"DATA_SAIDA_ENTRADA"_s, 80 },
            { u"Valor"_s, u"TOTAL_PEDIDO"_s, 130 } });
    if (pFiltro) {
        FiltroRazaoSocial(consulta);
        FiltroNroPedido(consulta);
        FiltroPeriodo(consulta, u"Data"_s, u"Ped.DATA_SAIDA_ENTRADA"_s);
    }
    return TExecutorConsulta::Executar(consulta);
}

// A chosen ID read through its text, as the return lookups hand it over.
int TCatalogoPedido::IdPorTexto(const Variant &pResultado)
{
    return pResultado.IsNullOrEmpty() ? 0 : pResultado.AsString().trimmed().toInt();
}

int TCatalogoPedido::Pagamentos(TEdicao pEdicao, const QString &pTitulo, const QString &pWhere,
    bool pAddFiltro, TFiltroPadrao *pFiltroPadrao, bool pVendedores)
{
    TConsultaGenerica consulta;
    Definir(consulta, pTitulo, SelectPagamentos(pVendedores), pWhere, kOrdemPedido);
    consulta.vDefinicao.SQLAgrupamento
        = pVendedores ? u"1,2,3,4,5,6,7,8,9,10,11,12,13"_s : u"1,2,3,4,5,6,7,8,9,10"_s;
    Colunas(consulta,
        { { u"Nro. Ped."_s, u"NRO_PEDIDO"_s, 50 }, { u"Razão social"_s, u"RAZAO_SOCIAL"_s, 250 },
            { u"Nr. Ficha"_s, u"NRO_FICHA"_s, 50 }, { u"Dt. Emissão"_s, u"DATA_EMISSAO"_s, 75 },
            { u"Dt. Ent./Sai."_s, u"DATA_SAIDA_ENTRADA"_s, 75 }, { u"Total"_s, u"TOTAL_PEDIDO"_s, 60 },
            { u"Nro. Caixa"_s, u"COD_TERMINAL"_s, 60 }, { u"Status"_s, u"STATUS"_s, 70 },
            { u"Pagamentos"_s, u"PAGAMENTOS"_s, 200 } });
    if (pVendedores)
        ColunasVendedor(consulta);
    if (pAddFiltro) {
        FiltroRazaoSocial(consulta);
        FiltroNroPedido(consulta);
        FiltroTexto(consulta, u"Ficha"_s, u"NRO_FICHA"_s, u"Ped.NRO_FICHA"_s);
        FiltroTexto(consulta, u"Seu Nro. Pedido"_s, u"SEU_NRO_PEDIDO"_s, u"Ped.SEU_NRO_PEDIDO"_s);
        if (pEdicao == TEdicao::Principal) {
            FiltroPeriodo(consulta, u"Data Emissão"_s, u"Ped.DATA_EMISSAO"_s);
            FiltroPeriodo(consulta, u"Data Entrada/Saida"_s, u"Ped.DATA_SAIDA_ENTRADA"_s);
            consulta.FiltroPadrao = pFiltroPadrao;
        }
        if (pVendedores)
            FiltrosVendedor(consulta);
    }
    consulta.AddGetText(u"STATUS"_s, TCatalogoPedido::GanchoStatus(pEdicao));
    return ExecutarInteiro(consulta);
}

int TCatalogoPedido::CompraPrecoEmLote(TEdicao pEdicao, const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Pedido de Compra"_s,
        Linhas({ u"Select ped.NRO_PEDIDO,"_s, u"(ped.ID) LKP_PEDIDOID, "_s, u"ped.SEU_NRO_PEDIDO,"_s,
            u"ped.DATA_SAIDA_ENTRADA,"_s, u"(cad.FANTASIA)LKP_FANTASIA"_s, u"from PEDIDO Ped"_s,
            u"inner join CADASTRO cad on (Cad.Id = ped.FK_CADASTRO and cad.CHK_FORNECEDOR = 'S')"_s,
            u"inner join PEDIDO_ITEM PdItem on (PdItem.FK_PEDIDO = Ped.ID)"_s }),
        pWhere, pEdicao == TEdicao::Principal ? u"ped.DATA_SAIDA_ENTRADA desc, FANTASIA"_s : u"FANTASIA"_s,
        u"LKP_PEDIDOID"_s);
    consulta.vDefinicao.SQLAgrupamento
        = u"ped.NRO_PEDIDO,ped.ID,ped.SEU_NRO_PEDIDO,ped.DATA_SAIDA_ENTRADA,cad.FANTASIA"_s;
    Colunas(consulta,
        { { u"Data  Entrada"_s, u"DATA_SAIDA_ENTRADA"_s, 80 }, { u"Nro. Pedido"_s, u"NRO_PEDIDO"_s, 70 },
            { u"Seu Nro. Ped."_s, u"SEU_NRO_PEDIDO"_s, 70 }, { u"Fornecedor"_s, u"LKP_FANTASIA"_s, 300 } });
    FiltroTexto(consulta, u"Nro Pedido"_s, u"NRO_PEDIDO"_s, u"Ped.NRO_PEDIDO"_s);
    FiltroTexto(consulta, u"Seu Nro Pedido"_s, u"SEU_NRO_PEDIDO"_s, u"Ped.SEU_NRO_PEDIDO"_s);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::PedidoCompraPrecoEmLote(const QString &pWhere)
{
    return TCatalogoPedido::CompraPrecoEmLote(TCatalogoPedido::TEdicao::Principal, pWhere);
}

int TCatalogoPedido::ItensGarantiaVenda(int pPedidoId)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Itens do Pedido"_s,
        Linhas({ u"Select DISTINCT Pr.ID, Pr.DESCRICAO, (Nro.ID)NRO_ID, Nro.NRO_SERIE from produto Pr"_s,
            u" inner join produto_nro_serie Nro on (Pr.ID = Nro.FK_PRODUTO)"_s,
            u" inner join pedido_item PedIt on(PedIt.FK_PRODUTO = Pr.ID) and (PedIt.FK_PEDIDO ="_s
                + N(pPedidoId) + u')' }),
        Linhas({ u" Not(Exists(Select PV.ID from PEDIDO_ITEM Pi"_s,
            u" inner join PEDIDO PV on (PV.ID = Pi.FK_PEDIDO)"_s,
            u" inner join TIPO_PEDIDO TpPed on ((TpPed.ID = Pv.FK_TIPO_PEDIDO) and (TpPed.TIPO = "_s
                + N(int(TTipoPedidoTipo::TpPedTp_Venda)) + u"))"_s,
            u" inner join PEDIDO_ITEM_GARANTIA Gar on (Gar.FK_PEDIDO_ITEM = Pi.ID)"_s,
            u"Where(Pi.FK_PRODUTO = Pr.ID) and (PV.STATUS <> "_s + N(kCancelado)
                + u") and (Gar.FK_PRODUTO_NRO_SERIE = NRO.ID) ))"_s }),
        u"Nro.NRO_SERIE"_s, u"NRO_ID"_s);
    Colunas(consulta,
        { { u"Cod"_s, u"ID"_s, 50 }, { u"Produto"_s, u"DESCRICAO"_s, 300 },
            { u"Nro Serie"_s, u"NRO_SERIE"_s, 50 } });
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::ItensGarantiaVenda(int pPedidoId)
{
    return TCatalogoPedido::ItensGarantiaVenda(pPedidoId);
}

// The customer's key reaches the condition only as a number written here.
int TPN_Consulta::PedidoRemessa(const QString &pWhere)
{
    const qint64 cliente = NumeroInteiro(pWhere, u"O código do cliente"_s);
    return TConsultaGenerica::ResultadoInteiro(Pedido(
        u"Pedido de Remessa"_s, TCatalogoPedido::CondicaoRemessa(cliente), true, u"ID"_s, false, false));
}

int TCatalogoPedido::Situacao(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Selecione a Situação do Pedido"_s, u"select * from PEDIDO_SITUACAO PedSt"_s, pWhere,
        u"PedSt.ID"_s);
    ColunasEFiltrosDe(consulta, u"PedSt"_s);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::PedidoSituacao(const QString &pWhere)
{
    return TCatalogoPedido::Situacao(pWhere);
}

int TCatalogoPedido::TipoPedidoSelecao(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Selecione o Tipo de Pedido"_s, u"select * from TIPO_PEDIDO TpPed"_s, pWhere,
        u"TpPed.ID"_s);
    Colunas(consulta, { { u"Código"_s, u"ID"_s, 53 }, { u"Descrição"_s, u"DESCRICAO"_s, 260 } });
    if (pAddFiltro) {
        FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"TpPed.DESCRICAO"_s);
        FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"TpPed.ID"_s);
    }
    consulta.ConsultaAutomatico = pConsultaAutomatica;
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::TipoPedidoSelecao(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    return TCatalogoPedido::TipoPedidoSelecao(pWhere, pAddFiltro, pConsultaAutomatica);
}

int TPN_Consulta::TipoPedidoSelecao(
    const QList<TTipoPedidoTipo> &pTipo, const QString &pWhere, bool pConsultaAutomatica)
{
    return TCatalogoPedido::TipoPedidoSelecao(CondicaoTiposPedido(pTipo, pWhere), false, pConsultaAutomatica);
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

int TPN_Consulta::PedidoDevolucaoSimplesVendaPdvID(const QString &pWhere, bool pFiltro, bool pTrocaSimples)
{
    return TCatalogoPedido::IdPorTexto(TCatalogoPedido::Devolucoes(
        pTrocaSimples ? u"Trocas e Devoluções Simples"_s : u"Trocas e Devoluções Completa"_s, pWhere, pFiltro,
        false, u"ID"_s));
}

int TPN_Consulta::PedidoEncomenda(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Selecione uma Encomenda"_s,
        Linhas({ u"Select"_s, u"PE.VALOR_ADIANTAMENTO,"_s, u"PE.STATUS LKP_STATUS_ENCOMENDA,"_s,
            u"CAD.RAZAO_SOCIAL,"_s, u"PDE.*,"_s, u"PDV.STATUS LKP_STATUS_VENDA,"_s, u"PE.FK_PEDIDO_VENDA"_s,
            u"from PEDIDO_ENCOMENDA PE"_s, u"INNER JOIN PEDIDO   PDE ON (PDE.ID = PE.FK_PEDIDO_ENCOMENDA)"_s,
            u"LEFT  JOIN CADASTRO CAD ON (CAD.ID = PDE.FK_CADASTRO)"_s,
            u"LEFT  JOIN PEDIDO   PDV ON (PDV.ID = PE.FK_PEDIDO_VENDA)"_s }),
        pWhere, u"PDE.DATA_EMISSAO desc, PDE.NRO_Pedido Desc"_s);
    Colunas(consulta,
        { { u"Nro Pedido"_s, u"NRO_PEDIDO"_s, 60 }, { u"Razão Social"_s, u"RAZAO_SOCIAL"_s, 180 },
            { u"Data Emissão"_s, u"DATA_EMISSAO"_s, 77 }, { u"Data Previsão"_s, u"DATA_PREVISAO"_s, 77 },
            { u"Vl. Total"_s, u"TOTAL_PEDIDO"_s, 100 }, { u"Status"_s, u"LKP_STATUS_ENCOMENDA"_s, 100 },
            { u"Status Ped. Enc."_s, u"STATUS"_s, 100 },
            { u"Status Ped. Vend."_s, u"LKP_STATUS_VENDA"_s, 100 },
            { u"Observacao"_s, u"OBSERVACAO"_s, 250 } });
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"PDE.ID"_s);
    FiltroTexto(consulta, u"Nro Pedido"_s, u"NRO_PEDIDO"_s, u"PDE.NRO_PEDIDO"_s);
    FiltroTexto(consulta, u"Cliente"_s, u"RAZAO_SOCIAL"_s, u"CAD.RAZAO_SOCIAL"_s);
    FiltroPeriodo(consulta, u"Data Emissão"_s, u"PDE.DATA_EMISSAO"_s);
    FiltroPeriodo(consulta, u"Data Previsão"_s, u"PDE.DATA_PREVISAO"_s);
    FiltroPeriodo(consulta, u"Data Entrada/Saida"_s, u"PDE.DATA_SAIDA_ENTRADA"_s);
    GanchoStatusPedido(consulta, u"LKP_STATUS_VENDA"_s);
    GanchoStatusPedido(consulta, u"STATUS"_s);
    consulta.AddGetText(
        u"LKP_STATUS_ENCOMENDA"_s, GanchoTexto(TPN_Consulta::TTextoColunaTipo::StatusEncomenda));
    return ExecutarInteiro(consulta);
}

// Ordered by the day it selects: a distinct list cannot be ordered by a column it leaves out.
TDate TCatalogoPedido::EntregaDatas(int pPedidoID)
{
    QString condicao;
    TPN_DataBase::FiltraNro(
        condicao, u"PedItem.FK_PEDIDO"_s, double(pPedidoID), TNumericoFiltro::Igual, true);
    TConsultaGenerica consulta;
    Definir(consulta, u"Selecione Data da Entrega"_s,
        Linhas({ u"select DISTINCT Cast(PedEnt.DATA_HORA as date) DATA"_s, u"from PEDIDO_ENTREGA PedEnt"_s,
            u"inner join PEDIDO_ITEM PedItem on (PedEnt.FK_PEDIDO_ITEM = PedItem.ID)"_s }),
        condicao, u"DATA"_s, u"DATA"_s);
    consulta.AddColuna(u"Abertura"_s, u"DATA"_s, 200);
    const Variant resultado = TExecutorConsulta::Executar(consulta);
    return resultado.IsNullOrEmpty() ? TDate(0) : TDate(qint64(resultado.AsDateTime()));
}

TDate TPN_Consulta::PedidoEntregaDatas(int pPedidoID)
{
    return TCatalogoPedido::EntregaDatas(pPedidoID);
}

int TPN_Consulta::PedidoFilaTipo()
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Carrinho - Consulta de Localização"_s, u"select PFT.* from PEDIDO_FILA_TIPO PFT"_s,
        QString(), u"PFT.DESCRICAO"_s);
    ColunasEFiltrosDe(consulta, u"PFT"_s);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::FilaDocFiscalConfig(int)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Configuração de Impressão de Documento Fiscal"_s,
        u"select FCFG.* from FILA_DOC_FISCAL_CONFIG FCFG"_s, QString(), u"FCFG.DESCRICAO"_s);
    ColunasEFiltrosDe(consulta, u"FCFG"_s);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::Financeiro(const QString &pWhere)
{
    return Financeiros(Linhas({ u"select distinct FIN.*, Cad.FANTASIA"_s, u"from FINANCEIRO FIN"_s,
                           u"inner join CONTA_PARCELA_FINANCEIRO CPF on (CPF.FK_FINANCEIRO = FIN.ID)"_s,
                           u"inner join CONTA_PARCELA CP on (CP.ID = CPF.FK_CONTA_PARCELA)"_s,
                           u"inner join CONTA Cta on (Cta.ID = CP.FK_CONTA)"_s,
                           u"inner join CADASTRO Cad on (Cad.ID = Cta.FK_CADASTRO)"_s }),
        pWhere, true);
}

int TPN_Consulta::FinanceiroAlt(const QString &pWhere)
{
    const QString fixa = u"FIN.ORIGEM = 3\rand FIN.TIPO_MOVIMENTO = 6"_s;
    return Financeiros(Linhas({ u"select distinct FIN.*"_s, u"from FINANCEIRO FIN"_s,
                           u"left join OPERACAO OP on (FIN.FK_OPERACAO = OP.ID) and (OP.TIPO = 0)"_s }),
        pWhere.trimmed().isEmpty() ? fixa : fixa + u" and "_s + pWhere, false);
}

int TPN_Consulta::PedidoItem(int pPedidoId, const QString &pWhere, bool pConsultaAutomatica)
{
    QString condicao = u"(CB.COD_BAR_CAIXA <> 'S') and (Ped.FK_PEDIDO ="_s + N(pPedidoId) + u')';
    if (!pWhere.isEmpty())
        condicao += u'\r' + pWhere;
    TConsultaGenerica consulta;
    Definir(consulta, u"Itens do Pedido"_s,
        Linhas({ u" Select Ped.ID, Ped.SEQUENCIA, Pr.ID LKP_PRODUTO_ID, Pr.DESCRICAO, Ped.QUANTIDADE,"_s,
            u" Max(CB.CODIGO_BARRA) CODIGO_BARRAS,"_s, u" Pr.Referencia REFERENCIA"_s,
            u" from Pedido_Item Ped"_s, u" inner join produto pr on (ped.FK_PRODUTO = pr.ID)"_s,
            u" inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = pr.ID)"_s }),
        condicao, u"Ped.SEQUENCIA"_s);
    consulta.vDefinicao.SQLAgrupamento = u"1,2,3,4,5,7"_s;
    Colunas(consulta,
        { { u"Sequência"_s, u"SEQUENCIA"_s, 60 }, { u"Cód. Prod."_s, u"LKP_PRODUTO_ID"_s, 60 },
            { u"Cód Barras"_s, u"CODIGO_BARRAS"_s, 100 }, { u"Referência"_s, u"REFERENCIA"_s, 90 },
            { u"Produto"_s, u"DESCRICAO"_s, 300 }, { u"Quantidade"_s, u"QUANTIDADE"_s, 110 } });
    if (!pConsultaAutomatica) {
        FiltroInteiro(consulta, u"Sequência"_s, u"SEQUENCIA"_s, u"Ped.SEQUENCIA"_s);
        FiltroInteiro(consulta, u"Cód. Prod."_s, u"LKP_PRODUTO_ID"_s, u"Pr.ID"_s);
        FiltroTexto(consulta, u"Descricao"_s, u"DESCRICAO"_s, u"Pr.DESCRICAO"_s);
    }
    consulta.ConsultaAutomatico = pConsultaAutomatica;
    return ExecutarInteiro(consulta);
}

Variant TPN_Consulta::PedidoJuncao(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
    const QString &pCampoRetorno, bool pConsultaAutomatica)
{
    TConsultaGenerica consulta;
    Definir(consulta, pTitulo,
        Linhas({ u"select"_s,
            u"  Ped.ID,Ped.FK_EMPRESA , Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, "
            u"Ped.TOTAL_PEDIDO, "
            u"Ped.STATUS, Ped.NRO_FICHA,"_s,
            u"  Cad.RAZAO_SOCIAL,"_s, u"  TpPed.DESCRICAO, "_s, u"  Ter.COD_TERMINAL"_s, u"from PEDIDO Ped"_s,
            u"inner join CADASTRO    Cad   on (Cad.ID   = Ped.FK_CADASTRO)"_s,
            u"inner join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)"_s,
            u"left  join Terminal    Ter   on (Ter.ID   = Ped.FK_TERMINAL)"_s }),
        pWhere, kOrdemPedido, pCampoRetorno);
    if (GSysCfg().Geral.Venda().PDV().PermiteDevolucaoOutraEmpresa == TPermiteDevolucaoEmpresa::TPDE_Sim)
        consulta.AddColuna(u"Empresa"_s, u"FK_EMPRESA"_s, 50);
    Colunas(consulta,
        { { u"Nro. Ped."_s, u"NRO_PEDIDO"_s, 50 }, { u"Tipo de Pedido"_s, u"DESCRICAO"_s, 150 },
            { u"Razão social"_s, u"RAZAO_SOCIAL"_s, 250 }, { u"Nr. Ficha"_s, u"NRO_FICHA"_s, 50 },
            { u"Dt. Emissão"_s, u"DATA_EMISSAO"_s, 75 }, { u"Dt. Ent./Sai."_s, u"DATA_SAIDA_ENTRADA"_s, 75 },
            { u"Total"_s, u"TOTAL_PEDIDO"_s, 60 }, { u"Nro. Caixa"_s, u"COD_TERMINAL"_s, 60 },
            { u"Status"_s, u"STATUS"_s, 70 } });
    if (pAddFiltro) {
        FiltroRazaoSocial(consulta);
        FiltroNroPedido(consulta);
        FiltroTexto(consulta, u"Ficha"_s, u"NRO_FICHA"_s, u"Ped.NRO_FICHA"_s);
        FiltroPeriodo(consulta, u"Data Entrada/Saida"_s, u"Ped.DATA_SAIDA_ENTRADA"_s);
    }
    consulta.ConsultaAutomatico = pConsultaAutomatica;
    GanchoStatusPedido(consulta, u"STATUS"_s);
    const Variant resultado = TExecutorConsulta::Executar(consulta);
    return resultado.IsNullOrEmpty() ? Variant(0) : resultado;
}

int TPN_Consulta::PedidoPgto(
    const QString &pTitulo, const QString &pWhere, bool pAddFiltro, TFiltroPadrao *pFiltroPadrao)
{
    return TCatalogoPedido::Pagamentos(
        TCatalogoPedido::TEdicao::Principal, pTitulo, pWhere, pAddFiltro, pFiltroPadrao, false);
}

int TPN_Consulta::PedidoPgtoVendedor(
    const QString &pTitulo, const QString &pWhere, bool pAddFiltro, TFiltroPadrao *pFiltroPadrao)
{
    return TCatalogoPedido::Pagamentos(
        TCatalogoPedido::TEdicao::Principal, pTitulo, pWhere, pAddFiltro, pFiltroPadrao, true);
}

int TCatalogoPedido::ItensAEntregar(const QString &pWhere)
{
    const QString disponiveis = u"Pr.STATUS = 0 and ((PI.QUANTIDADE - coalesce(Ent.TOTAL_ENTREGUE,0)) > 0)"_s;
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Itens do Pedido"_s,
        Linhas({ u"select"_s,
            u"PI.ID,PI.SEQUENCIA, Pr.ID prid, Pr.DESCRICAO, (PI.QUANTIDADE - coalesce(Ent.TOTAL_ENTREGUE,0))DISPONIVEL"_s,
            u"from PRODUTO Pr"_s, u"inner join PEDIDO_ITEM PI on  (PI.FK_PRODUTO = Pr.ID)"_s,
            u"left join (SELECT E.FK_PEDIDO_ITEM, SUM(coalesce(E.QUANTIDADE,0))TOTAL_ENTREGUE from  "
            u"PEDIDO_ENTREGA "
            u"E group by 1)Ent on (Ent.FK_PEDIDO_ITEM = PI.ID) "_s }),
        pWhere.trimmed().isEmpty() ? disponiveis : pWhere + u" and  "_s + disponiveis, u"Pr.DESCRICAO"_s);
    Colunas(consulta,
        { { u"ID"_s, u"ID"_s, 70 }, { u"Sequência"_s, u"SEQUENCIA"_s, 70 },
            { u"Cód. Produto"_s, u"PRID"_s, 70 }, { u"Descrição"_s, u"DESCRICAO"_s, 410 },
            { u"Quantidade Disponível"_s, u"DISPONIVEL"_s, 70 } });
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"Pr.DESCRICAO"_s);
    FiltroInteiro(consulta, u"Cód. Produto"_s, u"PRID"_s, u"PR.ID"_s);
    FiltroInteiro(consulta, u"ID"_s, u"ID"_s, u"PI.ID"_s);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::PedidoProduto(const QString &pWhere)
{
    return TCatalogoPedido::ItensAEntregar(pWhere);
}

int TCatalogoPedido::ChequeEstornado()
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de cheques estornados"_s, u"select C.* from CHEQUE C"_s,
        u"(exists(select ID from CHEQUE_STATUS cs where (cs.FK_CHEQUE = c.ID) and (cs.STATUS = "_s
            + N(kChequeEstornado) + u")))"_s,
        u"ID"_s);
    Colunas(consulta,
        { { u"ID"_s, u"ID"_s, 200 }, { u"Nro. Cheque"_s, u"NRO_CHEQUE"_s, 200 },
            { u"CMC7"_s, u"CMC7"_s, 200 } });
    FiltroInteiro(consulta, u"Nro. cheque"_s, u"NRO_CHEQUE"_s, u"NRO_CHEQUE"_s);
    FiltroInteiro(consulta, u"ID"_s, u"ID"_s, u"ID"_s);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::ChequeEstornado()
{
    return TCatalogoPedido::ChequeEstornado();
}

int TCatalogoPedido::Cheques(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Cheques"_s,
        Linhas({ u"Select CQ.*,"_s, u"(Cad.RAZAO_SOCIAL)LKP_CADASTRO,"_s, u"(BC.DESCRICAO)LKP_BANCO,"_s,
            u"(Fin.FK_CONTA_CORRENTE)FK_CONTA_CORRENTE"_s, u"from CHEQUE CQ"_s,
            u"inner join CADASTRO CAD on (CAD.ID = CQ.FK_CADASTRO)"_s,
            u"inner join BANCO  BC    on (BC.ID  = CQ.FK_BANCO)"_s,
            u"inner join FINANCEIRO_CHEQUE FinCq on (FinCq.FK_CHEQUE = CQ.ID)"_s,
            u"inner join FINANCEIRO Fin on (Fin.ID = FinCq.FK_FINANCEIRO)"_s }),
        SeNaoVazio(pWhere), u"Cad.RAZAO_SOCIAL"_s);
    Colunas(consulta,
        { { u"Nro. Cheque"_s, u"NRO_CHEQUE"_s, 150 }, { u"Banco      "_s, u"LKP_BANCO"_s, 200 },
            { u"Emitente"_s, u"EMITENTE"_s, 300 }, { u"Data Emissão"_s, u"DATA_EMISSAO"_s, 120 },
            { u"Data Venc."_s, u"DATA_VENCTO"_s, 120 }, { u"Valor"_s, u"VALOR"_s, 120 } });
    FiltroInteiro(consulta, u"Nro. cheque"_s, u"NRO_CHEQUE"_s, u"CQ.NRO_CHEQUE"_s);
    FiltroInteiro(consulta, u"Cod. Emitente"_s, u"FK_CADASTRO"_s, u"CAD.ID"_s);
    FiltroTexto(consulta, u"Desc. Emitente"_s, u"EMITENTE"_s, u"CQ.EMITENTE"_s);
    consulta.AddFiltro(u"Valor"_s, u"VALOR"_s, u"CQ.VALOR"_s, TFiltroTipo::TpFltr_Numero);
    FiltroPeriodo(consulta, u"Data Venc."_s, u"CQ.DATA_VENCTO"_s);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::Cheques(const QString &pWhere)
{
    return TCatalogoPedido::Cheques(pWhere);
}

int TPN_Consulta::ECFEquipamento(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Selecione o equipamento"_s, u"select * from ECF_EQUIPAMENTO"_s, SeNaoVazio(pWhere),
        u"ID"_s);
    Colunas(consulta,
        { { u"Marca"_s, u"MARCA"_s, 200 }, { u"Modelo"_s, u"MODELO"_s, 200 },
            { u"Nr. Serie"_s, u"NUMERO_SERIE"_s, 200 } });
    return ExecutarInteiro(consulta);
}

int TCatalogoPedido::PreVenda(TEdicao pEdicao, const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de PRE-VENDA"_s,
        Linhas({ u"select"_s, u"vp.*,"_s, u"cad.RAZAO_SOCIAL,"_s, u"Ter.COD_TERMINAL"_s,
            u"from VENDA_PRE vp"_s, u"left join CADASTRO Cad on (Cad.ID = vp.FK_CADASTRO)"_s,
            u"inner join TERMINAL Ter on (Ter.ID = vp.FK_TERMINAL)"_s }),
        pWhere, pEdicao == TEdicao::Principal ? u"DATA_EMISSAO DESC"_s : u"ID"_s);
    Colunas(consulta,
        { { u"PV"_s, u"NRO_PREVENDA"_s, 150 }, { u"Razão social"_s, u"RAZAO_SOCIAL"_s, 300 },
            { u"Dt. Emissão"_s, u"DATA_EMISSAO"_s, 75 }, { u"Nro. Caixa"_s, u"COD_TERMINAL"_s, 60 } });
    if (pEdicao == TEdicao::Principal)
        consulta.AddColuna(u"Total Pedido"_s, u"TOTAL_PEDIDO"_s, 75);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::preVenda(const QString &pWhere)
{
    return TCatalogoPedido::PreVenda(TCatalogoPedido::TEdicao::Principal, pWhere);
}

// ---------------------------------------------------------------------------------------------
// Cash-register shifts and cards

int TCatalogoPedido::Caixa(
    TEdicao pEdicao, int pEmpresaId, int pTerminalId, TDate pDataAbertura, TDate pDataFechamento)
{
    QString condicao = CondicaoCaixa(pEmpresaId, pTerminalId);
    if (pDataAbertura != 0)
        TPN_DataBase::FiltraData(
            condicao, u"cast(Cx.ABERTURA_DATA_HORA as date)"_s, pDataAbertura, TNumericoFiltro::Igual);
    if (pDataFechamento != 0)
        TPN_DataBase::FiltraData(
            condicao, u"cast(Cx.FECHAMENTO_DATA_HORA as date)"_s, pDataFechamento, TNumericoFiltro::Igual);
    return Caixas(condicao, pEdicao == TEdicao::Principal ? kOrdemAbertura + u" desc"_s : kOrdemAbertura);
}

int TCatalogoPedido::CaixaBistro(
    int pEmpresaId, int pTerminalId, TDateTime pDataAbertura, TDateTime pDataFechamento)
{
    QString condicao = CondicaoCaixa(pEmpresaId, pTerminalId);
    if (pTerminalId == 0)
        TPN_DataBase::FiltraNro(condicao, u"Term.Cod_Terminal"_s, 0, TNumericoFiltro::Maior, true);
    if (pDataAbertura != 0 && pDataFechamento != 0)
        TPN_DataBase::FiltraDataHora(condicao, u"Cx.ABERTURA_DATA_HORA"_s, pDataAbertura, pDataFechamento);
    return Caixas(condicao, kOrdemAbertura);
}

// The card conditions are the fixed filter rather than a WHERE inside the select, so that the
// dialog's own filters can join them; the filters name the cards' columns, which the payment
// terms share.
int TCatalogoPedido::Cartao(TEdicao pEdicao, bool pFiltro, const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Cartões"_s,
        Linhas({ u"Select c.ID, c.DESCRICAO"_s, u"from CARTAO c"_s,
            u"inner join fatura_prazo FatPrazo on (FatPrazo.ID = c.FK_FATURA_PRAZO)"_s }),
        u"c.STATUS=0 and c.TIPO =0 and  (FatPrazo.TIPO_CONTA = 0 or  FatPrazo.TIPO_CONTA =2)"_s + pWhere,
        u"DESCRICAO"_s);
    Colunas(consulta,
        { { u"Código"_s, u"ID"_s, pEdicao == TEdicao::Principal ? 200 : 50 },
            { u"Descrição"_s, u"DESCRICAO"_s, 200 } });
    if (pFiltro) {
        FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"c.DESCRICAO"_s);
        FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"c.ID"_s);
    }
    return ExecutarInteiro(consulta);
}

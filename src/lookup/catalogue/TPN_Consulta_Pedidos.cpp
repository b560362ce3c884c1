// The catalogue's order lookups: Pedido and its wrappers, the stand-alone order lookups that
// repeat its layout, and the last-N lookups of a product or of the company.

#include "lookup/catalogue/TPN_Consulta.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgTipos.h"
#include "core/TTipoComum.h"
#include "data/TPN_DataBase.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/bPN_ConsultaRelatorioDinamico.h"
#include "lookup/catalogue/TCatalogoPadrao.h"
#include "lookup/catalogue/TCatalogoPedido.h"
#include "lookup/catalogue/TExecutorConsulta.h"

#include <QStringList>

using namespace Qt::StringLiterals;
using namespace TCatalogoPadrao;

namespace {

enum TStatusPedido { kDigitacao, kAberto, kBaixado, kCancelado, kFaturado };

// The numeric value of the order number text, computed by the database.
const QString kValorNroPedido = u"(select SAIDA from SP_GET_NUMBER(Ped.NRO_Pedido))"_s;
// Newest first, by day and then by the number's value, which the row keeps (NRO_PEDIDO_VALOR,
// the same value, kept by a trigger) so that a descending index serves the order.
const QString kOrdemPedido = u"Ped.DATA_EMISSAO desc, Ped.NRO_PEDIDO_VALOR desc, Ped.NRO_Pedido desc"_s;
const QString kOrdemEmissao = u"Ped.DATA_EMISSAO desc, Ped.NRO_PEDIDO desc"_s;
const QString kOrdemSaida = u"Ped.DATA_SAIDA_ENTRADA desc, Ped.NRO_PEDIDO desc"_s;

const QString kJoinsPedido
    = Linhas({ u"from PEDIDO Ped"_s, u"inner join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)"_s,
        u"inner join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)"_s,
        u"left join Terminal Ter on (Ter.ID = Ped.FK_TERMINAL)"_s });
const QString kColunasVendedor = u"CadVend.RAZAO_SOCIAL VENDEDOR, CadVendExt.RAZAO_SOCIAL VENDEDOR_EXTERNO"_s;
const QString kJoinsVendedor = Linhas({ u"left join CADASTRO CadVend on (CadVend.ID = Ped.FK_VENDEDOR)"_s,
    u"left join CADASTRO CadVendExt on (CadVendExt.ID = Ped.FK_VENDEDOR_EXTERNO)"_s });

// Read at every call: the setting may change while the program runs.
bool ComOutrasEmpresas()
{
    return GSysCfg().Geral.Venda().PDV().PermiteDevolucaoOutraEmpresa == TPermiteDevolucaoEmpresa::TPDE_Sim;
}

void ColunaEmpresa(TConsultaGenerica &pConsulta)
{
    if (ComOutrasEmpresas())
        pConsulta.AddColuna(u"Empresa"_s, u"FK_EMPRESA"_s, 50);
}

void FiltraEmpresaPropria(QString &pCondicao)
{
    if (!ComOutrasEmpresas())
        TPN_DataBase::FiltraNro(pCondicao, u"Ped.FK_EMPRESA"_s, TDadosGerais::getInstance().EmpresaID(),
            TNumericoFiltro::Igual, true);
}

// The report edition knows no exchange between companies: always the current one, no column.
void FiltraEmpresaDaEdicao(QString &pCondicao, TEdicao pEdicao)
{
    if (pEdicao == TEdicao::Principal)
        FiltraEmpresaPropria(pCondicao);
    else
        TPN_DataBase::FiltraNro(pCondicao, u"Ped.FK_EMPRESA"_s, TDadosGerais::getInstance().EmpresaID(),
            TNumericoFiltro::Igual, true);
}

void ColunaEmpresaDaEdicao(TConsultaGenerica &pConsulta, TEdicao pEdicao)
{
    if (pEdicao == TEdicao::Principal)
        ColunaEmpresa(pConsulta);
}

// The main edition selects the order's company after its ID.
QString ColunasIdEmpresa(TEdicao pEdicao)
{
    return pEdicao == TEdicao::Principal ? u"Ped.ID, Ped.FK_EMPRESA, "_s : u"Ped.ID, "_s;
}

void ColunasVendedor(TConsultaGenerica &pConsulta)
{
    const TSysCfgGeralVenda &venda = GSysCfg().Geral.Venda();
    if (venda.VendedorExterno || venda.VendedorObrigatorio)
        pConsulta.AddColuna(u"Vendedor"_s, u"VENDEDOR"_s, 300);
    if (venda.VendedorExterno)
        pConsulta.AddColuna(u"Vendedor Externo"_s, u"VENDEDOR_EXTERNO"_s, 300);
}

void RegistrarStatus(TConsultaGenerica &pConsulta, TEdicao pEdicao)
{
    pConsulta.AddGetText(u"STATUS"_s, TCatalogoPedido::GanchoStatus(pEdicao));
}

void FiltroNroPedido(TConsultaGenerica &pConsulta)
{
    FiltroInteiro(pConsulta, u"Nro. Pedido"_s, u"NRO_PEDIDO"_s, kValorNroPedido);
}

void FiltroRazaoSocial(TConsultaGenerica &pConsulta)
{
    FiltroTexto(pConsulta, u"Razão social"_s, u"RAZAO_SOCIAL"_s, u"Cad.RAZAO_SOCIAL"_s);
}

void FiltroPeriodo(TConsultaGenerica &pConsulta, const QString &pCaption, const QString &pCampo)
{
    pConsulta.AddFiltro(pCaption, pCampo, u"Ped."_s + pCampo, TFiltroTipo::TpFltr_DataPeriodo);
}

// The select of the orders' common layout; the optional parts in the order they are selected.
struct TFontePedido {
    bool Empresa = false;
    bool Vendedores = false;
    bool Situacao = false;
    bool Pagamentos = false;

    QString Select(const QString &pInicio = u"select"_s) const
    {
        QStringList colunas { u"Ped.ID"_s };
        if (Empresa)
            colunas << u"Ped.FK_EMPRESA"_s;
        colunas << u"Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, Ped.TOTAL_PEDIDO, Ped.STATUS"_s
                << u"Ped.NRO_FICHA, Cad.RAZAO_SOCIAL, TpPed.DESCRICAO"_s;
        if (Vendedores)
            colunas << kColunasVendedor;
        colunas << u"Ter.COD_TERMINAL"_s;
        if (Situacao)
            colunas << u"PedSt.DESCRICAO LKP_PEDIDO_SITUACAO"_s;
        QString sql = pInicio + u' ' + colunas.join(u", "_s);
        if (Pagamentos)
            sql += u",\r  Substring(Cast(List(distinct TP.DESCRICAO) as varchar(200)) from 1 for 200) PAGAMENTOS"_s;
        sql += u'\r' + kJoinsPedido;
        if (Vendedores)
            sql += u'\r' + kJoinsVendedor;
        if (Situacao)
            sql += u"\rleft join PEDIDO_SITUACAO PedSt on (PedSt.ID = Ped.FK_PEDIDO_SITUACAO)"_s;
        if (Pagamentos)
            sql += u'\r'
                + Linhas({ u"left join PRE_CAIXA_ITEM PCI on (Ped.ID = PCI.FK_PEDIDO)"_s,
                    u"left join TIPO_PAGAMENTO TP on (TP.ID = PCI.FK_TIPO_PAGAMENTO)"_s });
        return sql;
    }

    // Every selected column but the payments, by position.
    QString Agrupamento() const
    {
        QStringList posicoes;
        const int colunas = 10 + (Empresa ? 1 : 0) + (Vendedores ? 2 : 0) + (Situacao ? 1 : 0);
        for (int i = 1; i <= colunas; ++i)
            posicoes << QString::number(i);
        return posicoes.join(u',');
    }
};

// The grid of Pedido: optional company and type columns, the seller columns when pVendedores.
void ColunasPedido(TConsultaGenerica &pConsulta, bool pEmpresa, bool pExibeTipo, bool pVendedores)
{
    if (pEmpresa)
        ColunaEmpresa(pConsulta);
    pConsulta.AddColuna(u"Nro. Ped."_s, u"NRO_PEDIDO"_s, 50);
    if (pExibeTipo)
        pConsulta.AddColuna(u"Tipo Pedido"_s, u"DESCRICAO"_s, 70);
    pConsulta.AddColuna(u"Razão social"_s, u"RAZAO_SOCIAL"_s, 250);
    pConsulta.AddColuna(u"Nr. Ficha"_s, u"NRO_FICHA"_s, 50);
    pConsulta.AddColuna(u"Dt. Emissão"_s, u"DATA_EMISSAO"_s, 75);
    pConsulta.AddColuna(u"Dt. Ent./Sai."_s, u"DATA_SAIDA_ENTRADA"_s, 75);
    pConsulta.AddColuna(u"Total"_s, u"TOTAL_PEDIDO"_s, 60);
    pConsulta.AddColuna(u"Nro. Caixa"_s, u"COD_TERMINAL"_s, 60);
    pConsulta.AddColuna(u"Status"_s, u"STATUS"_s, 70);
    if (pVendedores)
        ColunasVendedor(pConsulta);
}

void FiltrosPedido(TConsultaGenerica &pConsulta, bool pPeriodo)
{
    FiltroRazaoSocial(pConsulta);
    FiltroNroPedido(pConsulta);
    FiltroTexto(pConsulta, u"Ficha"_s, u"NRO_FICHA"_s, u"Ped.NRO_FICHA"_s);
    if (pPeriodo)
        FiltroPeriodo(pConsulta, u"Data Entrada/Saida"_s, u"DATA_SAIDA_ENTRADA"_s);
}

// The orders with their form number: PedidoAbertoPgto and PedidoNroFicha, with or without
// the payments and the sellers.
int PedidosFicha(TEdicao pEdicao, const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
    bool pNroFicha, const TFontePedido &pFonte)
{
    TConsultaGenerica consulta;
    Definir(consulta, pTitulo, pFonte.Select(), pWhere, kOrdemEmissao);
    if (pFonte.Pagamentos)
        consulta.vDefinicao.SQLAgrupamento = pFonte.Agrupamento();
    if (pNroFicha)
        consulta.AddColuna(u"Nro. Ficha."_s, u"NRO_FICHA"_s, 60);
    consulta.AddColuna(u"Nro. Ped."_s, u"NRO_PEDIDO"_s, 50);
    consulta.AddColuna(u"Razão social"_s, u"RAZAO_SOCIAL"_s, 300);
    consulta.AddColuna(u"Dt. Emissão"_s, u"DATA_EMISSAO"_s, 75);
    consulta.AddColuna(u"Total"_s, u"TOTAL_PEDIDO"_s, 60);
    consulta.AddColuna(u"Nro. Caixa"_s, u"COD_TERMINAL"_s, 60);
    consulta.AddColuna(u"Status"_s, u"STATUS"_s, 70);
    if (pFonte.Pagamentos)
        consulta.AddColuna(u"Pagamentos"_s, u"PAGAMENTOS"_s, 200);
    if (pFonte.Vendedores)
        ColunasVendedor(consulta);
    if (pAddFiltro) {
        if (pNroFicha)
            FiltroTexto(consulta, u"Nro. Ficha."_s, u"NRO_FICHA"_s, u"PED.NRO_FICHA"_s);
        FiltroNroPedido(consulta);
        FiltroRazaoSocial(consulta);
    }
    if (pFonte.Situacao)
        consulta.AddColuna(u"Situação"_s, u"LKP_PEDIDO_SITUACAO"_s, 150);
    RegistrarStatus(consulta, pEdicao);
    return ExecutarInteiro(consulta);
}

// ---- last-N lookups -------------------------------------------------------------------------

const QString kFonteItens
    = Linhas({ u"from PEDIDO_ITEM PedIt"_s, u"inner join PEDIDO Ped on (Ped.ID = PedIt.FK_PEDIDO)"_s,
        u"inner join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)"_s,
        u"inner join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)"_s });
const QString kFonteVendas
    = Linhas({ u"from PEDIDO Ped"_s, u"inner join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)"_s,
        u"inner join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)"_s });

void DefinirUltimos(TConsultaGenerica &pConsulta, const QString &pTitulo, int pQtdePedido,
    const QString &pColunas, const QString &pFonte, const QString &pCondicao, const QString &pResultado)
{
    Definir(pConsulta, pTitulo, u"select first %1 "_s.arg(pQtdePedido) + pColunas + u'\r' + pFonte, pCondicao,
        kOrdemSaida, pResultado);
}

// The status list and the order-type kind, then pWhere in parentheses when it is not blank.
void FiltraStatusETipo(QString &pCondicao, const TArrayOfInteger &pStatus, TTipoPedidoTipo pTipo,
    const QString &pWhere = QString())
{
    TPN_DataBase::FiltraNros(pCondicao, u"Ped.STATUS"_s, pStatus, true);
    TPN_DataBase::FiltraNro(pCondicao, u"TpPed.TIPO"_s, int(pTipo), TNumericoFiltro::Igual, true);
    if (!pWhere.trimmed().isEmpty())
        TPN_DataBase::Filtro(pCondicao, pWhere, true);
}

void ColunasUltimosItens(TConsultaGenerica &pConsulta, bool pPrevisao)
{
    pConsulta.AddColuna(u"Pedido"_s, u"NRO_PEDIDO"_s, 50);
    pConsulta.AddColuna(u"Razão social"_s, u"RAZAO_SOCIAL"_s, 300);
    pConsulta.AddColuna(u"Dt. Emissão"_s, u"DATA_EMISSAO"_s, 75);
    if (pPrevisao)
        pConsulta.AddColuna(u"Dt. Previsão"_s, u"DATA_PREVISAO"_s, 75);
    pConsulta.AddColuna(u"Dt. Ent./Sai."_s, u"DATA_SAIDA_ENTRADA"_s, 75);
    pConsulta.AddColuna(u"Qtde."_s, u"QUANTIDADE"_s, 60);
    pConsulta.AddColuna(u"Vl. Unitario"_s, u"VALOR_UNITARIO"_s, 60);
}

// The last purchases of a product in pEmpresa (the current company for 0).
int EntradasDoProduto(const QString &pTitulo, int pProdutoId, int pQtdePedido, int pEmpresa,
    const TArrayOfInteger &pStatus, bool pPrevisao)
{
    QString condicao;
    TPN_DataBase::FiltraNro(condicao, u"Ped.FK_EMPRESA"_s,
        pEmpresa != 0 ? pEmpresa : TDadosGerais::getInstance().EmpresaID(), TNumericoFiltro::Igual, true);
    TPN_DataBase::FiltraNro(condicao, u"PedIt.FK_PRODUTO"_s, pProdutoId, TNumericoFiltro::Igual, true);
    FiltraStatusETipo(condicao, pStatus, TTipoPedidoTipo::TpPedTp_Compra);
    TConsultaGenerica consulta;
    DefinirUltimos(consulta, pTitulo, pQtdePedido,
        pPrevisao ? u"Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_PREVISAO, Ped.DATA_SAIDA_ENTRADA, "
                    u"Cad.RAZAO_SOCIAL, PedIt.QUANTIDADE, PedIt.VALOR_UNITARIO"_s
                  : u"Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, Cad.RAZAO_SOCIAL, "
                    u"PedIt.QUANTIDADE, PedIt.VALOR_UNITARIO"_s,
        kFonteItens, condicao, u"ID"_s);
    ColunasUltimosItens(consulta, pPrevisao);
    return ExecutarInteiro(consulta);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Pedido and its wrappers

TField::TFieldGetTextEvent TCatalogoPedido::GanchoStatus(TEdicao pEdicao)
{
    if (pEdicao == TEdicao::Relatorio)
        return bPN_ConsultaRelatorioDinamico::TPN_Consulta::GanchoTexto(
            bPN_ConsultaRelatorioDinamico::TPN_Consulta::TTextoColunaTipo::StatusPedido);
    return TPN_Consulta::GanchoTexto(TPN_Consulta::TTextoColunaTipo::StatusPedido);
}

QString TCatalogoPedido::CondicaoTipo(TTipoPedidoTipo pTipo, const QString &pWhere)
{
    return u"TpPed.TIPO = %1"_s.arg(int(pTipo)) + pWhere;
}

QString TCatalogoPedido::CondicaoFornecedor(qint64 pFornecedor)
{
    return u"Ped.FK_CADASTRO =%1"_s.arg(pFornecedor);
}

QString TCatalogoPedido::CondicaoRemessa(qint64 pCadastro)
{
    return CondicaoTipo(TTipoPedidoTipo::TpPedTp_Remessa, u" and Ped.FK_CADASTRO = %1"_s.arg(pCadastro));
}

Variant TCatalogoPedido::Pedido(TEdicao pEdicao, const QString &pTitulo, const QString &pWhere,
    bool pAddFiltro, const QString &pCampoRetorno, bool pConsultaAutomatica, bool pExibeTipo)
{
    const bool principal = pEdicao == TEdicao::Principal;
    TConsultaGenerica consulta;
    Definir(consulta, pTitulo, TFontePedido { .Empresa = principal }.Select(), pWhere, kOrdemPedido,
        pCampoRetorno);
    consulta.ConsultaAutomatico = principal && pConsultaAutomatica;
    ColunasPedido(consulta, principal, principal && pExibeTipo, false);
    if (pAddFiltro)
        FiltrosPedido(consulta, principal);
    RegistrarStatus(consulta, pEdicao);
    const Variant resultado = TExecutorConsulta::Executar(consulta);
    if (!principal)
        return TConsultaGenerica::ResultadoInteiro(resultado);
    return resultado.IsNull() ? Variant(0) : resultado;
}

Variant TPN_Consulta::Pedido(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
    const QString &pCampoRetorno, bool pConsultaAutomatica, bool pExibeTipo)
{
    return TCatalogoPedido::Pedido(TCatalogoPedido::TEdicao::Principal, pTitulo, pWhere, pAddFiltro,
        pCampoRetorno, pConsultaAutomatica, pExibeTipo);
}

int TPN_Consulta::PedidoCompra(const QString &pWhere, const QString &pCampoRetorno)
{
    return TConsultaGenerica::ResultadoInteiro(
        Pedido(u"Pedido de Compra"_s, TCatalogoPedido::CondicaoTipo(TTipoPedidoTipo::TpPedTp_Compra, pWhere),
            true, pCampoRetorno, false, false));
}

// The supplier's key reaches the condition only as a number written here.
int TPN_Consulta::PedidoCompraFornecedor(const QString &pFornecedor)
{
    const qint64 fornecedor = NumeroInteiro(pFornecedor, u"O código do fornecedor"_s);
    return TConsultaGenerica::ResultadoInteiro(Pedido(
        u"Pedido de Compra"_s, TCatalogoPedido::CondicaoFornecedor(fornecedor), true, u"ID"_s, false, false));
}

int TPN_Consulta::PedidoVenda(const QString &pWhere, bool pConsultaAutomatica)
{
    return TConsultaGenerica::ResultadoInteiro(
        Pedido(u"Pedido de Venda"_s, TCatalogoPedido::CondicaoTipo(TTipoPedidoTipo::TpPedTp_Venda, pWhere),
            true, u"ID"_s, pConsultaAutomatica, false));
}

int TPN_Consulta::PedidoEmissaoPropria(const QString &pWhere, bool pConsultaAutomatica)
{
    return TConsultaGenerica::ResultadoInteiro(Pedido(u"Pedido Emissão Própria"_s,
        u"(TpPed.NOTA_FISCAL_IMPRIME = 'S')"_s + pWhere, true, u"ID"_s, pConsultaAutomatica, false));
}

// ---------------------------------------------------------------------------------------------
// Stand-alone order lookups

int TCatalogoPedido::AbertoPgto(
    TEdicao pEdicao, const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha)
{
    return PedidosFicha(pEdicao, pTitulo, pWhere, pAddFiltro, pNroFicha, { .Pagamentos = true });
}

int TPN_Consulta::PedidoAbertoPgto(
    const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha)
{
    return TCatalogoPedido::AbertoPgto(TEdicao::Principal, pTitulo, pWhere, pAddFiltro, pNroFicha);
}

int TPN_Consulta::PedidoAbertoPgtoVendedor(
    const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha)
{
    return PedidosFicha(TEdicao::Principal, pTitulo, pWhere, pAddFiltro, pNroFicha,
        { .Vendedores = true, .Situacao = true, .Pagamentos = true });
}

int TCatalogoPedido::NroFicha(
    TEdicao pEdicao, const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha)
{
    return PedidosFicha(pEdicao, pTitulo, pWhere, pAddFiltro, pNroFicha, {});
}

int TPN_Consulta::PedidoNroFicha(
    const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha)
{
    return TCatalogoPedido::NroFicha(TEdicao::Principal, pTitulo, pWhere, pAddFiltro, pNroFicha);
}

int TPN_Consulta::PedidoNroFichaVendedor(
    const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha)
{
    return PedidosFicha(TEdicao::Principal, pTitulo, pWhere, pAddFiltro, pNroFicha, { .Vendedores = true });
}

int TCatalogoPedido::Cupom(TEdicao pEdicao, const QString &pTitulo, const QString &pWhere, bool pAddFiltro)
{
    TConsultaGenerica consulta;
    Definir(consulta, pTitulo,
        u"select Ped.ID, Ped.NRO_PEDIDO, Ped.ECF_CCF, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, "
        u"Ped.TOTAL_PEDIDO, "
        u"Ped.STATUS, Cad.RAZAO_SOCIAL, TpPed.DESCRICAO, Ter.COD_TERMINAL\r"_s
            + kJoinsPedido,
        pWhere, kOrdemEmissao);
    consulta.AddColuna(u"Nro. Ped."_s, u"NRO_PEDIDO"_s, 50);
    consulta.AddColuna(u"Nro. Cupom"_s, u"ECF_CCF"_s, 70);
    consulta.AddColuna(u"Razão social"_s, u"RAZAO_SOCIAL"_s, 200);
    consulta.AddColuna(u"Dt. Emissão"_s, u"DATA_EMISSAO"_s, 75);
    consulta.AddColuna(u"Dt. Ent./Sai."_s, u"DATA_SAIDA_ENTRADA"_s, 75);
    consulta.AddColuna(u"Total"_s, u"TOTAL_PEDIDO"_s, 60);
    consulta.AddColuna(u"Nro. Caixa"_s, u"COD_TERMINAL"_s, 60);
    consulta.AddColuna(u"Status"_s, u"STATUS"_s, 70);
    if (pAddFiltro) {
        FiltroInteiro(consulta, u"Nro. Cupom"_s, u"ECF_CCF"_s, u"Ped.ECF_CCF"_s);
        FiltroNroPedido(consulta);
    }
    RegistrarStatus(consulta, pEdicao);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::PedidoCupom(const QString &pTitulo, const QString &pWhere, bool pAddFiltro)
{
    return TCatalogoPedido::Cupom(TEdicao::Principal, pTitulo, pWhere, pAddFiltro);
}

int TPN_Consulta::PedidoComodato(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Pedidos com Comodato"_s,
        TFontePedido { .Empresa = true }.Select(u"select DISTINCT"_s) + u'\r'
            + Linhas({ u"left join COMODATO_MOVIMENTO Mov on (Ped.ID = Mov.FK_MOV_VENDA)"_s,
                u"inner join PEDIDO_ITEM Itm on (Ped.ID = Itm.FK_PEDIDO)"_s,
                u"inner join PRODUTO Pro on (Pro.ID = Itm.FK_PRODUTO)"_s,
                u"inner join PRODUTO_COMODATO Com on (Pro.ID = Com.FK_PRODUTO_COMODATO)"_s }),
        FixaEDepois(
            u"(Mov.FK_MOV_VENDA IS NULL) and (TpPed.TIPO = %1)"_s.arg(int(TTipoPedidoTipo::TpPedTp_Venda)),
            pWhere),
        kOrdemPedido, u"NRO_PEDIDO"_s);
    ColunasPedido(consulta, true, false, false);
    FiltrosPedido(consulta, true);
    RegistrarStatus(consulta, TEdicao::Principal);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::PedidoVendedor(
    const QString &pTitulo, const QString &pWhere, bool pAddFiltro, const QString &pCampoRetorno)
{
    TConsultaGenerica consulta;
    Definir(
        consulta, pTitulo, TFontePedido { .Vendedores = true }.Select(), pWhere, kOrdemPedido, pCampoRetorno);
    ColunasPedido(consulta, false, false, true);
    if (pAddFiltro)
        FiltrosPedido(consulta, false);
    RegistrarStatus(consulta, TEdicao::Principal);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::PedidoNotaFiscal(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Pedidos"_s,
        Linhas({ u"select Ped.ID, Ped.FK_EMPRESA, Ped.NRO_PEDIDO, Ped.SEU_NRO_PEDIDO, Ped.DATA_EMISSAO, "
                 u"Ped.DATA_SAIDA_ENTRADA,"_s,
            u"  Ped.TOTAL_PEDIDO, Ped.STATUS, Cad.RAZAO_SOCIAL, Cad.FANTASIA, TpPed.DESCRICAO"_s,
            u"from PEDIDO Ped"_s, u"inner join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)"_s,
            u"inner join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)"_s,
            u"left join NOTA_FISCAL Nt on (Nt.FK_PEDIDO = Ped.ID)"_s }),
        FixaEDepois(
            u"((not exists (select id from nota_fiscal nf where nf.fk_pedido = Ped.ID)) or (nt.STATUS in "
            u"(2))) and (Ped.Status in (%1,%2,%3))"_s.arg(kAberto)
                .arg(kBaixado)
                .arg(kFaturado),
            pWhere),
        kOrdemPedido);
    consulta.ConsultaAutomatico = true;
    consulta.AddColuna(u"Nro. Ped."_s, u"NRO_PEDIDO"_s, 50);
    consulta.AddColuna(u"Seu Nro. Ped."_s, u"SEU_NRO_PEDIDO"_s, 50);
    consulta.AddColuna(u"Razão social"_s, u"RAZAO_SOCIAL"_s, 250);
    consulta.AddColuna(u"Dt. Emissão"_s, u"DATA_EMISSAO"_s, 75);
    consulta.AddColuna(u"Dt. Ent./Sai."_s, u"DATA_SAIDA_ENTRADA"_s, 75);
    consulta.AddColuna(u"Total"_s, u"TOTAL_PEDIDO"_s, 60);
    consulta.AddColuna(u"Status"_s, u"STATUS"_s, 70);
    FiltroNroPedido(consulta);
    FiltroInteiro(consulta, u"Seu Nro. Pedido"_s, u"SEU_NRO_PEDIDO"_s,
        u"(select SAIDA from SP_GET_NUMBER(Ped.SEU_NRO_PEDIDO))"_s);
    FiltroTexto(consulta, u"Fantasia"_s, u"FANTASIA"_s, u"Cad.FANTASIA"_s);
    FiltroRazaoSocial(consulta);
    RegistrarStatus(consulta, TEdicao::Principal);
    return ExecutarInteiro(consulta);
}

double TCatalogoPedido::DevolucaoVendaPdv(const QString &pWhere, bool pFiltro)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Trocas e Devoluções"_s,
        Linhas({ u"select Ped.NRO_PEDIDO, Cad.RAZAO_SOCIAL, Ped.DATA_SAIDA_ENTRADA, Ped.TOTAL_PEDIDO"_s,
            u"from PEDIDO Ped"_s, u"inner join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)"_s,
            u"inner join CAIXA_ITEM Cx on (Cx.FK_PEDIDO = Ped.ID) and (Cx.TIPO_PAGAMENTO = 4) and "
            u"(Cx.ENTRADA_SAIDA = "
            u"1)"_s,
            u"inner join TIPO_PEDIDO Tp on (Tp.ID = Ped.FK_TIPO_PEDIDO) and (Tp.TIPO = %1)"_s.arg(
                int(TTipoPedidoTipo::TpPedTp_DevVenda)) }),
        pWhere, u"Ped.DATA_SAIDA_ENTRADA desc,Ped.NRO_PEDIDO desc"_s, u"TOTAL_PEDIDO"_s);
    consulta.AddColuna(u"Nro."_s, u"NRO_PEDIDO"_s, 80);
    consulta.AddColuna(u"Cliente"_s, u"RAZAO_SOCIAL"_s, 300);
    consulta.AddColuna(u"Data"_s, u"DATA_SAIDA_ENTRADA"_s, 80);
    consulta.AddColuna(u"Valor"_s, u"TOTAL_PEDIDO"_s, 130);
    if (pFiltro) {
        FiltroRazaoSocial(consulta);
        FiltroNroPedido(consulta);
        FiltroPeriodo(consulta, u"Data"_s, u"DATA_SAIDA_ENTRADA"_s);
    }
    const Variant total = TExecutorConsulta::Executar(consulta);
    return total.IsNullOrEmpty() ? 0 : total.AsFloat();
}

double TPN_Consulta::PedidoDevolucaoVendaPdv(const QString &pWhere, bool pFiltro)
{
    return TCatalogoPedido::DevolucaoVendaPdv(pWhere, pFiltro);
}

int TCatalogoPedido::Convenio(const QString &pWhere)
{
    const QString naoFaturado = u"Ped.STATUS <> %1"_s.arg(kFaturado);
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Pedidos de Convenio"_s,
        Linhas({ u"select distinct Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, (Emp.RAZAO_SOCIAL)Cliente, "
                 u"(Cad.RAZAO_SOCIAL)Conveniado, Ped.TOTAL_PEDIDO"_s,
            u"from PEDIDO Ped"_s,
            u"inner join CAIXA_ITEM CxIt on (Ped.id = CxIt.fk_pedido) and (CxIt.fk_tipo_pagamento = 7)"_s,
            u"inner join CADASTRO_CREDIARIO CC on (CC.fk_cadastro = Ped.fk_cadastro) and "
            u"(CC.empresa_conveniada = "
            u"'S')"_s,
            u"inner join CADASTRO Cad on (Cad.ID = Ped.fk_cadastro)"_s,
            u"inner join CADASTRO Emp on (Emp.id = CC.fk_emprego)"_s }),
        pWhere.trimmed().isEmpty() ? naoFaturado : pWhere + u" and  "_s + naoFaturado, u"Ped.NRO_PEDIDO"_s);
    consulta.AddColuna(u"Cod. Pedido"_s, u"ID"_s, 80);
    consulta.AddColuna(u"Nro. Pedido"_s, u"NRO_PEDIDO"_s, 80);
    consulta.AddColuna(u"Data Emissao"_s, u"DATA_EMISSAO"_s, 100);
    consulta.AddColuna(u"Cliente"_s, u"CLIENTE"_s, 250);
    consulta.AddColuna(u"Conveniado"_s, u"CONVENIADO"_s, 250);
    consulta.AddColuna(u"Total Ped."_s, u"TOTAL_PEDIDO"_s, 100);
    FiltroInteiro(consulta, u"Cod. Pedido"_s, u"ID"_s, u"Ped.ID"_s);
    FiltroInteiro(consulta, u"Nro. Pedido"_s, u"NRO_PEDIDO"_s, u"Ped.NRO_PEDIDO"_s);
    FiltroPeriodo(consulta, u"Data Emissao"_s, u"DATA_EMISSAO"_s);
    FiltroTexto(consulta, u"Cliente"_s, u"Cliente"_s, u"Emp.RAZAO_SOCIAL"_s);
    FiltroTexto(consulta, u"Conveniado"_s, u"Conveniado"_s, u"Cad.RAZAO_SOCIAL"_s);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::PedidoConvenio(const QString &pWhere)
{
    return TCatalogoPedido::Convenio(pWhere);
}

// ---------------------------------------------------------------------------------------------
// Last-N lookups

int TCatalogoPedido::UltimasEntradas(int pProdutoId, int pQtdePedido, int pEmpresa)
{
    return EntradasDoProduto(
        u"Ultimas entradas do produto"_s, pProdutoId, pQtdePedido, pEmpresa, { kBaixado, kFaturado }, false);
}

int TPN_Consulta::PedidoCompraUltimoPorProduto(int pProdutoId, int pQtdePedido, int pEmpresa)
{
    return TCatalogoPedido::UltimasEntradas(pProdutoId, pQtdePedido, pEmpresa);
}

int TCatalogoPedido::UltimasEntradasAbertas(TEdicao pEdicao, int pProdutoId, int pQtdePedido, int pEmpresa)
{
    return EntradasDoProduto(u"Ultimas entradas do produto em aberto"_s, pProdutoId, pQtdePedido, pEmpresa,
        { kAberto, kDigitacao }, pEdicao == TEdicao::Principal);
}

int TPN_Consulta::PedidoCompraUltimoPorProdutoAberto(int pProdutoId, int pQtdePedido, int pEmpresa)
{
    return TCatalogoPedido::UltimasEntradasAbertas(
        TCatalogoPedido::TEdicao::Principal, pProdutoId, pQtdePedido, pEmpresa);
}

int TCatalogoPedido::UltimasSaidasProduto(
    TEdicao pEdicao, int pProdutoId, int pQtdePedido, const QString &pWhere)
{
    QString condicao;
    FiltraEmpresaDaEdicao(condicao, pEdicao);
    if (pProdutoId != 0)
        TPN_DataBase::FiltraNro(condicao, u"PedIt.FK_PRODUTO"_s, pProdutoId, TNumericoFiltro::Igual, true);
    FiltraStatusETipo(condicao, { kBaixado, kFaturado }, TTipoPedidoTipo::TpPedTp_Venda, pWhere);
    TConsultaGenerica consulta;
    DefinirUltimos(consulta, u"Ultimas saidas do produto"_s, pQtdePedido,
        ColunasIdEmpresa(pEdicao)
            + u"Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, Cad.RAZAO_SOCIAL, "
              u"PedIt.QUANTIDADE, PedIt.VALOR_UNITARIO"_s,
        kFonteItens, condicao, u"ID"_s);
    ColunaEmpresaDaEdicao(consulta, pEdicao);
    ColunasUltimosItens(consulta, false);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::PedidoVendaUltimoPorProduto(int pProdutoId, int pQtdePedido, const QString &pWhere)
{
    return TCatalogoPedido::UltimasSaidasProduto(TEdicao::Principal, pProdutoId, pQtdePedido, pWhere);
}

Variant TCatalogoPedido::UltimasVendas(
    TEdicao pEdicao, int pQtdePedido, const QString &pWhere, const QString &pResultado)
{
    QString condicao;
    FiltraEmpresaDaEdicao(condicao, pEdicao);
    FiltraStatusETipo(condicao, { kBaixado, kFaturado }, TTipoPedidoTipo::TpPedTp_Venda, pWhere);
    TConsultaGenerica consulta;
    DefinirUltimos(consulta, u"Ultimas Vendas"_s, pQtdePedido,
        u"Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, Cad.RAZAO_SOCIAL, "
        u"Ped.TOTAL_PEDIDO"_s
            + (pEdicao == TEdicao::Principal ? u", Ped.FK_EMPRESA"_s : QString()),
        kFonteVendas, condicao, pResultado);
    ColunaEmpresaDaEdicao(consulta, pEdicao);
    consulta.AddColuna(u"Pedido"_s, u"NRO_PEDIDO"_s, 50);
    consulta.AddColuna(u"Razão social"_s, u"RAZAO_SOCIAL"_s, 300);
    consulta.AddColuna(u"Dt. Emissão"_s, u"DATA_EMISSAO"_s, 75);
    consulta.AddColuna(u"Dt. Saida"_s, u"DATA_SAIDA_ENTRADA"_s, 75);
    consulta.AddColuna(u"Total"_s, u"TOTAL_PEDIDO"_s, 75);
    FiltroNroPedido(consulta);
    FiltroRazaoSocial(consulta);
    FiltroPeriodo(consulta, u"Dt. Emissão"_s, u"DATA_EMISSAO"_s);
    FiltroPeriodo(consulta, u"Dt. Saida"_s, u"DATA_SAIDA_ENTRADA"_s);
    return TExecutorConsulta::Executar(consulta);
}

QString TPN_Consulta::PedidoVendaUltimoNroPedido(int pQtdePedido, const QString &pWhere)
{
    return ResultadoTextoOuZero(
        TCatalogoPedido::UltimasVendas(TEdicao::Principal, pQtdePedido, pWhere, u"NRO_PEDIDO"_s));
}

int TPN_Consulta::PedidoVendaUltimoIDPedido(int pQtdePedido, const QString &pWhere)
{
    return TConsultaGenerica::ResultadoInteiro(
        TCatalogoPedido::UltimasVendas(TEdicao::Principal, pQtdePedido, pWhere, u"ID"_s));
}

// ---------------------------------------------------------------------------------------------
// A customer's payment terms, an order's items and the promotions

int TCatalogoPedido::UltimasFormasDePagamento(int pIDCliente)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Ultimas Formas de Pagamento do Cliente"_s,
        Linhas({ u" Select first 6 FP.ID, FP.DESCRICAO, Ped.DATA_EMISSAO"_s, u"from PEDIDO Ped"_s,
            u"inner join FATURA_PRAZO FP on (Ped.FK_FATURA_PRAZO = FP.ID)"_s,
            u"Where Ped.STATUS in (%1,%2)"_s.arg(kBaixado).arg(kFaturado),
            u"and Ped.FK_CADASTRO = %1"_s.arg(pIDCliente) }),
        QString(), u"Ped.DATA_EMISSAO Desc"_s);
    consulta.AddColuna(u"Cód.Pagto."_s, u"ID"_s, 60);
    consulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 300);
    consulta.AddColuna(u"Dt.do Ped."_s, u"DATA_EMISSAO"_s, 75);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::UltimasFormasDePagamento(int pIDCliente)
{
    return TCatalogoPedido::UltimasFormasDePagamento(pIDCliente);
}

int TCatalogoPedido::ItensDoPedido(int pPedidoId)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Itens do Pedido"_s,
        Linhas({ u"select Pr.ID, Pr.DESCRICAO, SUM(Ped.QUANTIDADE)QUANTIDADE"_s, u"from Pedido_Item Ped"_s,
            u"inner join produto pr on (ped.FK_PRODUTO = pr.ID)"_s }),
        u"(Ped.FK_PEDIDO =%1)"_s.arg(pPedidoId), u"Pr.DESCRICAO"_s);
    consulta.vDefinicao.SQLAgrupamento = u"1,2"_s;
    consulta.AddColuna(u"Produto"_s, u"DESCRICAO"_s, 300);
    consulta.AddColuna(u"Cód."_s, u"ID"_s, 60);
    consulta.AddColuna(u"Quantidade"_s, u"QUANTIDADE"_s, 110);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::ItensDoPedido(int pPedidoId)
{
    return TCatalogoPedido::ItensDoPedido(pPedidoId);
}

int TCatalogoPedido::Promocoes(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Promoções"_s, u"select * from PEDIDO_PROMOCAO"_s, pWhere, u"ID"_s);
    consulta.AddColuna(u"ID"_s, u"ID"_s, 53);
    consulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 260);
    FiltroInteiro(consulta, u"ID"_s, u"ID"_s, u"ID"_s);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"DESCRICAO"_s);
    return ExecutarInteiro(consulta);
}

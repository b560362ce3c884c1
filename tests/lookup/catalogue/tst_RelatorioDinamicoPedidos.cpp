// The orders lookup of the report-filter catalogue and the members that build on it or stand
// beside it: their statements on a database built from the schema, what they hand back, what
// they share with the main catalogue and where they depart from it.

#include "../../data/tst_TAbsHelpers.h"
#include "../../ui_vcl/AmbienteToolkit.h"
#include "tst_CatalogoBanco.h"
#include "tst_CatalogoHelpers.h"
#include "tst_CatalogoVendaCfg.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TDadosGerais.h"
#include "data/TBaseDadosPadrao.h"
#include "lookup/bPN_ConsultaRelatorioDinamico.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaComum.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;
using TestCatalogo::TCaptura;
using TestCatalogo::TVendaCfg;
using TestCatalogo::TVista;
using TestSupport::TObservador;
using D = bPN_ConsultaRelatorioDinamico::TPN_Consulta;
using S = TPN_Consulta;

namespace {

using TChamada = std::function<void()>;
using TEmpresas = TPermiteDevolucaoEmpresa;
constexpr int kEmpresaAtual = 1;

TVista Construir(const TChamada &pChamada)
{
    TCaptura captura;
    pChamada();
    EXPECT_EQ(captura.Vistas.size(), 1);
    return captura.Vistas.value(0);
}

// Everything of a lookup a person sees or the database receives, in one comparable text.
QString Descricao(const TVista &pVista)
{
    const TConsultaDef &def = pVista.Definicao;
    return QStringList { u"title: "_s + def.FormCaption, u"select: "_s + def.SQLSelect,
        u"condition: "_s + def.SQLFiltro, u"group: "_s + def.SQLAgrupamento, u"order: "_s + def.SQLOrdem,
        u"result: "_s + def.FieldResult, u"columns: "_s + pVista.Colunas.join(u", "_s),
        u"filters: "_s + pVista.Filtros.join(u", "_s), u"texts: "_s + pVista.Textos.join(u", "_s),
        u"automatic: "_s + (pVista.ConsultaAutomatico ? u"yes"_s : u"no"_s) }
        .join(u'\n');
}

class RelatorioDinamicoPedidos : public ::testing::Test {
protected:
    // Once per program: both suites share the session.
    static void SetUpTestSuite()
    {
        static bool iniciado = false;
        if (std::exchange(iniciado, true))
            return;
        TestToolkit::Iniciar();
        TSysCfgGlobals::INICIALIZAR();
        TDadosGerais::getInstance().SetEmpresaID(kEmpresaAtual);
    }
};

// Every member this file is about, with arguments that reach each of its conditions.
QList<std::pair<const char *, TChamada>> Membros()
{
    const QString w = u"1=1"_s;
    return {
        { "Pedido", [w] { D::Pedido(u"T"_s, w, true, u"ID"_s); } },
        { "PedidoAbertoPgto", [w] { D::PedidoAbertoPgto(u"T"_s, w, true, true); } },
        { "PedidoCupom", [w] { D::PedidoCupom(u"T"_s, w, true); } },
        { "PedidoCompra", [] { D::PedidoCompra(u" and Ped.ID > 0"_s); } },
        { "PedidoCompraFornecedor", [] { D::PedidoCompraFornecedor(15); } },
        { "PedidoVenda", [] { D::PedidoVenda(u" and Ped.ID > 0"_s); } },
        { "PedidoCompraUltimoPorProduto", [] { D::PedidoCompraUltimoPorProduto(10, 5, 0); } },
        { "PedidoVendaUltimoPorProduto", [w] { D::PedidoVendaUltimoPorProduto(10, 5, w); } },
        { "PedidoVendaUltimoNroPedido", [w] { D::PedidoVendaUltimoNroPedido(5, w); } },
        { "PedidoVendaUltimoIDPedido", [w] { D::PedidoVendaUltimoIDPedido(5, w); } },
        { "UltimasFormasDePagamento", [] { D::UltimasFormasDePagamento(10); } },
        { "ItensDoPedido", [] { D::ItensDoPedido(3); } },
        { "PedidoDevolucaoVendaPdv", [w] { D::PedidoDevolucaoVendaPdv(w, true); } },
        { "PedidoNroFicha", [w] { D::PedidoNroFicha(u"T"_s, w, true, true); } },
        { "PedidoRemessa", [] { D::PedidoRemessa(15); } },
        { "Caixa", [] { D::Caixa(1, 2, 45000, 45001); } },
        { "CaixaBistro", [] { D::CaixaBistro(1, 0, 45000.5, 45001.5); } },
        { "Cartao", [] { D::Cartao(true, u" and c.ID > 0"_s); } },
        { "PedidoPromocao", [w] { D::PedidoPromocao(w); } },
    };
}

TEST_F(RelatorioDinamicoPedidos, EveryStatementAndFilterPreparesOnTheSchema)
{
    const QString caminho = TestSupport::TestDatabase::NewDatabase();
    QStringList recusadas;
    for (const TEmpresas empresas : { TEmpresas::TPDE_Sim, TEmpresas::TPDE_Nao }) {
        const TVendaCfg configuracao(true, true, empresas);
        for (const auto &[nome, chamada] : Membros()) {
            TCaptura captura;
            chamada();
            EXPECT_EQ(captura.Vistas.size(), 1) << nome;
            recusadas << TestCatalogo::Recusadas(caminho, QString::fromUtf8(nome), captura.Vistas);
        }
    }
    EXPECT_TRUE(recusadas.isEmpty()) << recusadas.join(u"\n\n"_s).toStdString();
}

// The copy's members that open the main catalogue's lookup as it is, whatever the settings.
TEST_F(RelatorioDinamicoPedidos, SharedLookupsAreTheMainCataloguesOnes)
{
    const QString w = u"Ped.ID > 0"_s;
    const QList<std::tuple<const char *, TChamada, TChamada>> casos {
        { "PedidoAbertoPgto", [w] { D::PedidoAbertoPgto(u"T"_s, w, true, true); },
            [w] { S::PedidoAbertoPgto(u"T"_s, w, true, true); } },
        { "PedidoAbertoPgto without filters", [w] { D::PedidoAbertoPgto(u"T"_s, w, false, false); },
            [w] { S::PedidoAbertoPgto(u"T"_s, w, false, false); } },
        { "PedidoCupom", [w] { D::PedidoCupom(u"T"_s, w, true); }, [w] { S::PedidoCupom(u"T"_s, w, true); } },
        { "PedidoNroFicha", [w] { D::PedidoNroFicha(u"T"_s, w, true, true); },
            [w] { S::PedidoNroFicha(u"T"_s, w, true, true); } },
        { "PedidoCompraUltimoPorProduto", [] { D::PedidoCompraUltimoPorProduto(10, 5, 0); },
            [] { S::PedidoCompraUltimoPorProduto(10, 5, 0); } },
        { "UltimasFormasDePagamento", [] { D::UltimasFormasDePagamento(10); },
            [] { S::UltimasFormasDePagamento(10); } },
        { "ItensDoPedido", [] { D::ItensDoPedido(3); }, [] { S::ItensDoPedido(3); } },
        { "PedidoDevolucaoVendaPdv", [w] { D::PedidoDevolucaoVendaPdv(w, true); },
            [w] { S::PedidoDevolucaoVendaPdv(w, true); } },
        { "CaixaBistro", [] { D::CaixaBistro(1, 0, 45000.5, 45001.5); },
            [] { S::CaixaBistro(1, 0, 45000.5, 45001.5); } },
        { "PedidoPromocao of the common catalogue", [w] { D::PedidoPromocao(w); },
            [w] { TPN_ConsultaComum::PedidoPromocao(w); } },
    };
    for (const TEmpresas empresas : { TEmpresas::TPDE_Sim, TEmpresas::TPDE_Nao }) {
        const TVendaCfg configuracao(true, true, empresas);
        for (const auto &[nome, copia, principal] : casos)
            EXPECT_EQ(
                Descricao(Construir(copia)).toStdString(), Descricao(Construir(principal)).toStdString())
                << nome << ", setting " << int(empresas);
    }
}

struct TCasoCondicao {
    const char *Nome;
    TChamada Chamada;
    QString Condicao;
    QString Ordem;
};

// Through the runner seam: each wrapper's condition, the keys written as numbers, and the
// company of the last-N sales, which the copy always keeps to even where the point of sale
// lets orders of other companies be exchanged.
TEST_F(RelatorioDinamicoPedidos, ConditionsAndOrdersOfTheCopy)
{
    const TVendaCfg configuracao(false, false, TEmpresas::TPDE_Sim);
    const QString vendas = u"(Ped.FK_EMPRESA = 1) and (Ped.STATUS in (2,4)) and (TpPed.TIPO = 0)"_s;
    const QString porData = u"Ped.DATA_SAIDA_ENTRADA desc, Ped.NRO_PEDIDO desc"_s;
    const QList<TCasoCondicao> casos {
        { "PedidoCompra alone", [] { D::PedidoCompra(QString()); }, u"TpPed.TIPO = 1"_s, QString() },
        // The caller's condition is kept, as the main catalogue keeps it.
        { "PedidoCompra with a condition", [] { D::PedidoCompra(u" and Ped.FK_EMPRESA = 2"_s); },
            u"TpPed.TIPO = 1 and Ped.FK_EMPRESA = 2"_s, QString() },
        { "PedidoCompraFornecedor", [] { D::PedidoCompraFornecedor(15); }, u"Ped.FK_CADASTRO =15"_s,
            QString() },
        { "PedidoVenda", [] { D::PedidoVenda(u" and Ped.ID > 3"_s); }, u"TpPed.TIPO = 0 and Ped.ID > 3"_s,
            QString() },
        { "PedidoRemessa", [] { D::PedidoRemessa(15); }, u"TpPed.TIPO = 11 and Ped.FK_CADASTRO = 15"_s,
            QString() },
        { "Pedido newest first", [] { D::Pedido(u"T"_s, u"Ped.ID > 3"_s, true, u"ID"_s); }, u"Ped.ID > 3"_s,
            u"Ped.DATA_EMISSAO desc, Ped.NRO_PEDIDO_VALOR desc, Ped.NRO_Pedido desc"_s },
        { "PedidoVendaUltimoPorProduto", [] { D::PedidoVendaUltimoPorProduto(10, 5, u"Ped.ID > 3"_s); },
            u"(Ped.FK_EMPRESA = 1) and (PedIt.FK_PRODUTO = 10) and (Ped.STATUS in (2,4)) and (TpPed.TIPO = "
            u"0) "
            u"and (Ped.ID > 3)"_s,
            porData },
        { "PedidoVendaUltimoPorProduto of every product",
            [] { D::PedidoVendaUltimoPorProduto(0, 5, QString()); }, vendas, porData },
        { "PedidoVendaUltimoNroPedido", [] { D::PedidoVendaUltimoNroPedido(5, QString()); }, vendas,
            porData },
        { "PedidoVendaUltimoIDPedido", [] { D::PedidoVendaUltimoIDPedido(5, u"Ped.ID > 3"_s); },
            vendas + u" and (Ped.ID > 3)"_s, porData },
        { "Caixa oldest first", [] { D::Caixa(3, 0, 0, 0); }, u"(Cx.FK_EMPRESA = 3)"_s,
            u"Cx.ABERTURA_DATA_HORA"_s },
        { "Cartao", [] { D::Cartao(false, u" and c.ID > 0"_s); },
            u"c.STATUS=0 and c.TIPO =0 and  (FatPrazo.TIPO_CONTA = 0 or  FatPrazo.TIPO_CONTA =2) and c.ID > 0"_s,
            u"DESCRICAO"_s },
    };
    for (const TCasoCondicao &caso : casos) {
        const TVista vista = Construir(caso.Chamada);
        EXPECT_EQ(vista.Definicao.SQLFiltro.toStdString(), caso.Condicao.toStdString()) << caso.Nome;
        if (!caso.Ordem.isNull())
            EXPECT_EQ(vista.Definicao.SQLOrdem.toStdString(), caso.Ordem.toStdString()) << caso.Nome;
    }
}

struct TCasoDiferenca {
    const char *Nome;
    TChamada Copia;
    TChamada Principal;
    // The lines of the comparable text (Descricao) in which the two differ, as the copy has them
    // and as the main catalogue has them.
    QStringList NaCopia;
    QStringList NoPrincipal;
};

QStringList Diferentes(const QString &pDe, const QString &pPara)
{
    const QStringList de = pDe.split(u'\n');
    const QStringList para = pPara.split(u'\n');
    QStringList diferentes;
    for (qsizetype i = 0; i < de.size(); ++i)
        if (de[i] != para.value(i))
            diferentes << de[i];
    return diferentes;
}

// Line by line, everything in which a copy member differs from the main member of its name:
// the company column and condition, the type column, the period filters, the automatic
// listing, the forecast date, the shift, purchase and pre-sale orders, the card column width
// and the pre-sale total, and nothing else.
TEST_F(RelatorioDinamicoPedidos, WhereTheCopyDepartsFromTheMainCatalogue)
{
    const TVendaCfg configuracao(false, false, TEmpresas::TPDE_Sim);
    const QString colunasPedido = u"Nro. Ped.|NRO_PEDIDO|50, Razão social|RAZAO_SOCIAL|250, "
                                  u"Nr. Ficha|NRO_FICHA|50, Dt. Emissão|DATA_EMISSAO|75, "
                                  u"Dt. Ent./Sai.|DATA_SAIDA_ENTRADA|75, Total|TOTAL_PEDIDO|60, "
                                  u"Nro. Caixa|COD_TERMINAL|60, Status|STATUS|70"_s;
    const QString filtrosPedido
        = u"Razão social|RAZAO_SOCIAL|Cad.RAZAO_SOCIAL|0|, "
          u"Nro. Pedido|NRO_PEDIDO|(select SAIDA from SP_GET_NUMBER(Ped.NRO_Pedido))|1|, "
          u"Ficha|NRO_FICHA|Ped.NRO_FICHA|0|"_s;
    const QString itens
        = u"Pedido|NRO_PEDIDO|50, Razão social|RAZAO_SOCIAL|300, Dt. Emissão|DATA_EMISSAO|75, "
          u"Dt. Ent./Sai.|DATA_SAIDA_ENTRADA|75, Qtde.|QUANTIDADE|60, "
          u"Vl. Unitario|VALOR_UNITARIO|60"_s;
    const QString vendas
        = u"Pedido|NRO_PEDIDO|50, Razão social|RAZAO_SOCIAL|300, Dt. Emissão|DATA_EMISSAO|75, "
          u"Dt. Saida|DATA_SAIDA_ENTRADA|75, Total|TOTAL_PEDIDO|75"_s;
    const QString filtrosPagamento
        = u"Razão social|RAZAO_SOCIAL|Cad.RAZAO_SOCIAL|0|, "
          u"Nro. Pedido|NRO_PEDIDO|(select SAIDA from SP_GET_NUMBER(Ped.NRO_Pedido))|1|, "
          u"Ficha|NRO_FICHA|Ped.NRO_FICHA|0|, "
          u"Seu Nro. Pedido|SEU_NRO_PEDIDO|Ped.SEU_NRO_PEDIDO|0|"_s;
    const QString colunasPreVenda = u"PV|NRO_PREVENDA|150, Razão social|RAZAO_SOCIAL|300, "
                                    u"Dt. Emissão|DATA_EMISSAO|75, Nro. Caixa|COD_TERMINAL|60"_s;
    const QString semEmpresa = u"condition: (Ped.STATUS in (2,4)) and (TpPed.TIPO = 0)"_s;
    const QString comEmpresa
        = u"condition: (Ped.FK_EMPRESA = 1) and (Ped.STATUS in (2,4)) and (TpPed.TIPO = 0)"_s;
    const QList<TCasoDiferenca> casos {
        { "Pedido", [] { D::Pedido(u"T"_s, QString(), true, u"ID"_s); },
            [] { S::Pedido(u"T"_s, QString(), true, u"ID"_s, true, true); },
            { u"select: select Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, "
              u"Ped.TOTAL_PEDIDO, Ped.STATUS, Ped.NRO_FICHA, Cad.RAZAO_SOCIAL, TpPed.DESCRICAO, "
              u"Ter.COD_TERMINAL\rfrom PEDIDO Ped\rinner join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)\r"
              u"inner join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)\r"
              u"left join Terminal Ter on (Ter.ID = Ped.FK_TERMINAL)"_s,
                u"columns: "_s + colunasPedido, u"filters: "_s + filtrosPedido, u"automatic: no"_s },
            { u"select: select Ped.ID, Ped.FK_EMPRESA, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, "
              u"Ped.DATA_SAIDA_ENTRADA, "
              u"Ped.TOTAL_PEDIDO, Ped.STATUS, Ped.NRO_FICHA, Cad.RAZAO_SOCIAL, TpPed.DESCRICAO, "
              u"Ter.COD_TERMINAL\rfrom PEDIDO Ped\rinner join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)\r"
              u"inner join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)\r"
              u"left join Terminal Ter on (Ter.ID = Ped.FK_TERMINAL)"_s,
                u"columns: Empresa|FK_EMPRESA|50, Nro. Ped.|NRO_PEDIDO|50, Tipo Pedido|DESCRICAO|70, "
                u"Razão social|RAZAO_SOCIAL|250, Nr. Ficha|NRO_FICHA|50, Dt. Emissão|DATA_EMISSAO|75, "
                u"Dt. Ent./Sai.|DATA_SAIDA_ENTRADA|75, Total|TOTAL_PEDIDO|60, Nro. Caixa|COD_TERMINAL|60, "
                u"Status|STATUS|70"_s,
                u"filters: "_s + filtrosPedido
                    + u", Data Entrada/Saida|DATA_SAIDA_ENTRADA|Ped.DATA_SAIDA_ENTRADA|3|"_s,
                u"automatic: yes"_s } },
        { "PedidoVendaUltimoPorProduto", [] { D::PedidoVendaUltimoPorProduto(0, 5, QString()); },
            [] { S::PedidoVendaUltimoPorProduto(0, 5, QString()); },
            { u"select: select first 5 Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, "
              u"Cad.RAZAO_SOCIAL, PedIt.QUANTIDADE, PedIt.VALOR_UNITARIO\rfrom PEDIDO_ITEM PedIt\r"
              u"inner join PEDIDO Ped on (Ped.ID = PedIt.FK_PEDIDO)\r"
              u"inner join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)\r"
              u"inner join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)"_s,
                comEmpresa, u"columns: "_s + itens },
            { u"select: select first 5 Ped.ID, Ped.FK_EMPRESA, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, "
              u"Ped.DATA_SAIDA_ENTRADA, Cad.RAZAO_SOCIAL, PedIt.QUANTIDADE, PedIt.VALOR_UNITARIO\r"
              u"from PEDIDO_ITEM PedIt\rinner join PEDIDO Ped on (Ped.ID = PedIt.FK_PEDIDO)\r"
              u"inner join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)\r"
              u"inner join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)"_s,
                semEmpresa, u"columns: Empresa|FK_EMPRESA|50, "_s + itens } },
        { "PedidoVendaUltimoNroPedido", [] { D::PedidoVendaUltimoNroPedido(5, QString()); },
            [] { S::PedidoVendaUltimoNroPedido(5, QString()); },
            { u"select: select first 5 Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, "
              u"Cad.RAZAO_SOCIAL, Ped.TOTAL_PEDIDO\rfrom PEDIDO Ped\r"
              u"inner join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)\r"
              u"inner join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)"_s,
                comEmpresa, u"columns: "_s + vendas },
            { u"select: select first 5 Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, "
              u"Cad.RAZAO_SOCIAL, Ped.TOTAL_PEDIDO, Ped.FK_EMPRESA\rfrom PEDIDO Ped\r"
              u"inner join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)\r"
              u"inner join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)"_s,
                semEmpresa, u"columns: Empresa|FK_EMPRESA|50, "_s + vendas } },
        { "PedidoCompraUltimoPorProdutoAberto", [] { D::PedidoCompraUltimoPorProdutoAberto(10, 5, 0); },
            [] { S::PedidoCompraUltimoPorProdutoAberto(10, 5, 0); },
            { u"select: select first 5 Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, "
              u"Cad.RAZAO_SOCIAL, PedIt.QUANTIDADE, PedIt.VALOR_UNITARIO\rfrom PEDIDO_ITEM PedIt\r"
              u"inner join PEDIDO Ped on (Ped.ID = PedIt.FK_PEDIDO)\r"
              u"inner join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)\r"
              u"inner join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)"_s,
                u"columns: "_s + itens },
            { u"select: select first 5 Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_PREVISAO, "
              u"Ped.DATA_SAIDA_ENTRADA, Cad.RAZAO_SOCIAL, PedIt.QUANTIDADE, PedIt.VALOR_UNITARIO\r"
              u"from PEDIDO_ITEM PedIt\rinner join PEDIDO Ped on (Ped.ID = PedIt.FK_PEDIDO)\r"
              u"inner join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)\r"
              u"inner join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)"_s,
                u"columns: Pedido|NRO_PEDIDO|50, Razão social|RAZAO_SOCIAL|300, Dt. Emissão|DATA_EMISSAO|75, "
                u"Dt. Previsão|DATA_PREVISAO|75, Dt. Ent./Sai.|DATA_SAIDA_ENTRADA|75, Qtde.|QUANTIDADE|60, "
                u"Vl. Unitario|VALOR_UNITARIO|60"_s } },
        { "Caixa", [] { D::Caixa(0, 0, 0, 0); }, [] { S::Caixa(0, 0, 0, 0); },
            { u"order: Cx.ABERTURA_DATA_HORA"_s }, { u"order: Cx.ABERTURA_DATA_HORA desc"_s } },
        { "Cartao", [] { D::Cartao(true, QString()); }, [] { S::Cartao(true, QString()); },
            { u"columns: Código|ID|50, Descrição|DESCRICAO|200"_s },
            { u"columns: Código|ID|200, Descrição|DESCRICAO|200"_s } },
        { "PedidoPgto", [] { D::PedidoPgto(u"T"_s, QString(), true); },
            [] { S::PedidoPgto(u"T"_s, QString(), true, nullptr); }, { u"filters: "_s + filtrosPagamento },
            { u"filters: "_s + filtrosPagamento
                + u", Data Emissão|DATA_EMISSAO|Ped.DATA_EMISSAO|3|, "
                  u"Data Entrada/Saida|DATA_SAIDA_ENTRADA|Ped.DATA_SAIDA_ENTRADA|3|"_s } },
        { "PedidoCompraPrecoEmLote", [] { D::PedidoCompraPrecoEmLote(QString()); },
            [] { S::PedidoCompraPrecoEmLote(QString()); }, { u"order: FANTASIA"_s },
            { u"order: ped.DATA_SAIDA_ENTRADA desc, FANTASIA"_s } },
        { "preVenda", [] { D::preVenda(QString()); }, [] { S::preVenda(QString()); },
            { u"order: ID"_s, u"columns: "_s + colunasPreVenda },
            { u"order: DATA_EMISSAO DESC"_s,
                u"columns: "_s + colunasPreVenda + u", Total Pedido|TOTAL_PEDIDO|75"_s } },
    };
    for (const TCasoDiferenca &caso : casos) {
        const QString copia = Descricao(Construir(caso.Copia));
        const QString principal = Descricao(Construir(caso.Principal));
        EXPECT_EQ(Diferentes(copia, principal), caso.NaCopia) << caso.Nome << "\n" << copia.toStdString();
        EXPECT_EQ(Diferentes(principal, copia), caso.NoPrincipal) << caso.Nome << "\n"
                                                                  << principal.toStdString();
    }
}

// What each member hands back for a chosen value, a chosen null and no choice.
TEST_F(RelatorioDinamicoPedidos, WhatTheMembersHandBack)
{
    struct TCaso {
        const char *Nome;
        std::function<QString()> Chamada;
        Variant Escolha;
        QString Esperado;
    };
    const auto inteiro = [](const std::function<int()> &pMembro) {
        return [pMembro] { return QString::number(pMembro()); };
    };
    const auto pedido = inteiro([] { return D::Pedido(u"T"_s, QString(), true, u"NRO_PEDIDO"_s); });
    const auto compra = inteiro([] { return D::PedidoCompraFornecedor(15); });
    const auto nro = [] { return D::PedidoVendaUltimoNroPedido(5, QString()); };
    const auto id = inteiro([] { return D::PedidoVendaUltimoIDPedido(5, QString()); });
    const auto devolucao = [] { return QString::number(D::PedidoDevolucaoVendaPdv(QString(), true)); };
    const QList<TCaso> casos {
        { "Pedido chosen", pedido, Variant(u"41"_s), u"41"_s },
        { "Pedido null", pedido, Variant::Null(), u"0"_s },
        { "Pedido no choice", pedido, Variant(), u"0"_s },
        { "PedidoCompraFornecedor chosen", compra, Variant(7), u"7"_s },
        { "PedidoCompraFornecedor no choice", compra, Variant(), u"0"_s },
        { "PedidoVendaUltimoNroPedido chosen", nro, Variant(u"PV-3"_s), u"PV-3"_s },
        { "PedidoVendaUltimoNroPedido null", nro, Variant::Null(), u"0"_s },
        { "PedidoVendaUltimoNroPedido no choice", nro, Variant(), QString() },
        { "PedidoVendaUltimoIDPedido chosen", id, Variant(12), u"12"_s },
        { "PedidoVendaUltimoIDPedido null", id, Variant::Null(), u"0"_s },
        { "PedidoDevolucaoVendaPdv chosen", devolucao, Variant(20.9), u"20.9"_s },
        { "PedidoDevolucaoVendaPdv no choice", devolucao, Variant(), u"0"_s },
    };
    for (const TCaso &caso : casos) {
        TCaptura captura;
        captura.Responder(caso.Escolha);
        EXPECT_EQ(caso.Chamada().toStdString(), caso.Esperado.toStdString()) << caso.Nome;
    }
}

// On an embedded database: what the copy's last-N sales and orders lookups list.
// Sales 10 to 13 are settled, 10 and 11 of company 1 and 12 and 13 of company 2, leaving on
// days 1 to 4; 14 is a purchase of company 1 from supplier 20, 15 a shipment to party 20.
class RelatorioDinamicoPedidosDados : public RelatorioDinamicoPedidos {
protected:
    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        TObservador observador(FCaminho);
        for (const QString &sql : {
                 u"insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (20, 'ALFA', 1)"_s,
                 u"insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (1, 0, 'VENDA')"_s,
                 u"insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (2, 1, 'COMPRA')"_s,
                 u"insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (3, 11, 'REMESSA')"_s,
                 u"insert into TERMINAL (ID, COD_TERMINAL) values (1, '1')"_s,
             })
            observador.Executar(sql);
        for (const auto &[id, tipo, dia, empresa] :
            std::initializer_list<std::tuple<int, int, int, int>> { { 10, 1, 1, 1 }, { 11, 1, 2, 1 },
                { 12, 1, 3, 2 }, { 13, 1, 4, 2 }, { 14, 2, 5, 1 }, { 15, 3, 6, 1 } })
            observador.Executar(
                u"insert into PEDIDO (ID, FK_EMPRESA, NRO_PEDIDO, FK_CADASTRO, FK_TIPO_PEDIDO, "
                u"STATUS, DATA_EMISSAO, DATA_SAIDA_ENTRADA, TOTAL_PEDIDO, FK_TERMINAL) values "
                u"(%1, %4, 'PV-%1', 20, %2, 2, '2025-01-0%3', '2025-01-0%3', 10, 1)"_s.arg(id)
                    .arg(tipo)
                    .arg(dia)
                    .arg(empresa));
        ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
    }

    void TearDown() override { TBaseDadosPadrao::BD()->Desconectar(true); }

    QStringList Listados(const TChamada &pChamada) const
    {
        return TestCatalogo::Valores(FCaminho, Construir(pChamada).SQL(), u"ID"_s);
    }

    QString FCaminho;
};

TEST_F(RelatorioDinamicoPedidosDados, TheCopyListsTheCurrentCompanysSalesWhateverTheSetting)
{
    const TVendaCfg configuracao(false, false, TEmpresas::TPDE_Sim);
    EXPECT_EQ(
        Listados([] { D::PedidoVendaUltimoIDPedido(5, QString()); }), (QStringList { u"11"_s, u"10"_s }));
    EXPECT_EQ(Listados([] { D::PedidoVendaUltimoNroPedido(1, QString()); }), QStringList { u"11"_s });
    // The main catalogue, under the same setting, lists the sales of every company.
    EXPECT_EQ(Listados([] { S::PedidoVendaUltimoIDPedido(5, QString()); }),
        (QStringList { u"13"_s, u"12"_s, u"11"_s, u"10"_s }));
}

TEST_F(RelatorioDinamicoPedidosDados, TheOrderWrappersListTheirKindAndParty)
{
    const QList<std::pair<const char *, std::pair<TChamada, QStringList>>> casos {
        { "PedidoVenda", { [] { D::PedidoVenda(QString()); }, { u"13"_s, u"12"_s, u"11"_s, u"10"_s } } },
        { "PedidoVenda with a condition",
            { [] { D::PedidoVenda(u" and Ped.FK_EMPRESA = 2"_s); }, { u"13"_s, u"12"_s } } },
        { "PedidoCompra", { [] { D::PedidoCompra(QString()); }, { u"14"_s } } },
        { "PedidoCompra of another company", { [] { D::PedidoCompra(u" and Ped.FK_EMPRESA = 2"_s); }, {} } },
        { "PedidoCompraFornecedor",
            { [] { D::PedidoCompraFornecedor(20); },
                { u"15"_s, u"14"_s, u"13"_s, u"12"_s, u"11"_s, u"10"_s } } },
        { "PedidoCompraFornecedor of nobody", { [] { D::PedidoCompraFornecedor(99); }, {} } },
        { "PedidoRemessa", { [] { D::PedidoRemessa(20); }, { u"15"_s } } },
    };
    for (const auto &[nome, caso] : casos)
        EXPECT_EQ(Listados(caso.first), caso.second) << nome;
}

} // namespace

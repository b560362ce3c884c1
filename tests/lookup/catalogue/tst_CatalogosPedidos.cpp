// The lookups of users, cash registers, accounts, code tables and orders: what each builds,
// through the runner seam, and what the built statements list on a few rows.

#include "../../ui_vcl/AmbienteToolkit.h"
#include "../tst_ConsultaHelpers.h"
#include "tst_CatalogoBanco.h"
#include "tst_CatalogoHelpers.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TExceptions.h"
#include "data/TBaseDadosPadrao.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "support/TRespostasModais.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;
using TestCatalogo::TCaptura;
using TestCatalogo::TVista;
using TestSupport::TObservador;

namespace {

using S = TPN_Consulta;
using TChamada = std::function<void()>;
constexpr int kEmpresaAtual = 1;

// 15/03/2025 and 20/03/2025 18:30 as day counts.
constexpr TDate kDia15 = 45731;
constexpr TDateTime kDia20Tarde = 45736.0 + 18.5 / 24;

// The three settings the order lookups read, set for the lifetime of one case.
class TConfiguracao {
public:
    TConfiguracao(TPermiteDevolucaoEmpresa pEmpresas, bool pExterno, bool pObrigatorio)
        : FAnterior { Pdv().PermiteDevolucaoOutraEmpresa, Venda().VendedorExterno,
            Venda().VendedorObrigatorio }
    {
        Aplicar(pEmpresas, pExterno, pObrigatorio);
    }
    ~TConfiguracao() { Aplicar(FAnterior.Empresas, FAnterior.Externo, FAnterior.Obrigatorio); }

private:
    struct TValores {
        TPermiteDevolucaoEmpresa Empresas;
        bool Externo;
        bool Obrigatorio;
    };
    static TSysCfgGeralVenda &Venda() { return GSysCfg().Geral.Venda(); }
    static TSysCfgGeralVendaPDV &Pdv() { return Venda().PDV(); }
    static void Aplicar(TPermiteDevolucaoEmpresa pEmpresas, bool pExterno, bool pObrigatorio)
    {
        Pdv().PermiteDevolucaoOutraEmpresa = pEmpresas;
        Venda().VendedorExterno = pExterno;
        Venda().VendedorObrigatorio = pObrigatorio;
    }
    TValores FAnterior;
};

TVista Construir(const TChamada &pChamada, const Variant &pResposta = Variant())
{
    TCaptura captura;
    captura.Responder(pResposta);
    pChamada();
    EXPECT_EQ(captura.Vistas.size(), 1);
    return captura.Vistas.value(0);
}

QStringList Campos(const QStringList &pColunas)
{
    QStringList campos;
    for (const QString &coluna : pColunas)
        campos << coluna.section(u'|', 1, 1);
    return campos;
}

class CatalogosPedidos : public ::testing::Test {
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

struct TCasoCondicao {
    const char *Nome;
    TChamada Chamada;
    QString Condicao;
};

TEST_F(CatalogosPedidos, ConditionsOfTheUserCashAccountAndCodeTableLookups)
{
    const QList<TCasoCondicao> casos {
        { "UsuarioFuncionario empty", [] { S::UsuarioFuncionario(QString()); },
            u"(CHK_FUNCIONARIO = 'S') and (USU.STATUS = 0)"_s },
        // The "or" stays inside its parentheses: it cannot widen the two fixed conditions.
        { "UsuarioFuncionario with an or", [] { S::UsuarioFuncionario(u"Usu.ID = 1 or Usu.ID = 2"_s); },
            u"(Usu.ID = 1 or Usu.ID = 2) and (CHK_FUNCIONARIO = 'S') and (USU.STATUS = 0)"_s },
        { "UsuarioProgramador", [] { S::UsuarioProgramador(u"USU.ID > 0"_s); },
            u"(USU.ID > 0) and (CF.TIPO = 2) and (USU.STATUS = 0)"_s },
        { "Usuario", [] { S::Usuario(u"Usu.ID > 0"_s); }, u"Usu.ID > 0"_s },
        { "Caixa all zero", [] { S::Caixa(0, 0, 0, 0); }, QString() },
        { "Caixa company and closing day", [] { S::Caixa(3, 0, 0, kDia15); },
            u"(Cx.FK_EMPRESA = 3) and (cast(Cx.FECHAMENTO_DATA_HORA as date) = '03/15/2025')"_s },
        { "Caixa terminal and opening day", [] { S::Caixa(0, 2, kDia15, 0); },
            u"(Cx.FK_TERMINAL = 2) and (cast(Cx.ABERTURA_DATA_HORA as date) = '03/15/2025')"_s },
        { "CaixaBistro no terminal", [] { S::CaixaBistro(0, 0, 0, 0); }, u"(Term.Cod_Terminal > 0)"_s },
        { "CaixaBistro one date only", [] { S::CaixaBistro(3, 2, kDia15, 0); },
            u"(Cx.FK_EMPRESA = 3) and (Cx.FK_TERMINAL = 2)"_s },
        { "CaixaBistro both dates", [] { S::CaixaBistro(0, 2, kDia15, kDia20Tarde); },
            u"(Cx.FK_TERMINAL = 2) and (Cx.ABERTURA_DATA_HORA between '03/15/2025 00:00:00' and '03/20/2025 "
            u"18:30:00')"_s },
        { "CadContas", [] { S::CadContas(TCad_CadContasTipo::CadCta_ContaContabil, u"CadCta.ID > 0"_s); },
            u"(CadCta.ID > 0) and (CadCta.TIPO = 1)"_s },
        { "CadContasItem accounts, inactive too",
            [] { S::CadContasItem(TCad_CadContasTipo::CadCta_ContaContabil, QString()); },
            u"(CadCta.TIPO = 1)"_s },
        { "CadContasItem cost centres, active only",
            [] { S::CadContasItem(TCad_CadContasTipo::CadCta_CentroCusto, u"CadCta.ID = 3"_s); },
            u"(CadCta.ID = 3) and (CadCta.TIPO = 0) and (CadCtaIt.STATUS = 0)"_s },
        { "CentroCusto", [] { S::CentroCusto(); }, u"(CadCta.TIPO = 0) and (CadCtaIt.STATUS = 0)"_s },
        { "Cartao", [] { S::Cartao(true, u" and c.ID > 1"_s); },
            u"c.STATUS=0 and c.TIPO =0 and  (FatPrazo.TIPO_CONTA = 0 or  FatPrazo.TIPO_CONTA =2) and c.ID > 1"_s },
        { "AgendaCategoria blank", [] { S::AgendaCategoria(u"  "_s, true); }, QString() },
        { "OS_Classificacao applies its condition", [] { S::OS_Classificacao(u"ID > 2"_s); }, u"ID > 2"_s },
        { "CampoAdicionalOpcional", [] { S::CampoAdicionalOpcional(); }, u"TIPO = 5"_s },
        { "ScriptsParaClientes blank", [] { S::ScriptsParaClientes(u" "_s, nullptr); }, QString() },
        { "RegiaoEntrega empty, no trailing and", [] { S::RegiaoEntrega(QString()); }, u"STATUS = 0"_s },
        { "RegiaoEntrega", [] { S::RegiaoEntrega(u"ID > 1"_s); }, u"STATUS = 0 and ID > 1"_s },
        { "Regiao", [] { S::Regiao(); }, QString() },
    };
    for (const TCasoCondicao &caso : casos)
        EXPECT_EQ(Construir(caso.Chamada).Definicao.SQLFiltro, caso.Condicao) << caso.Nome;
}

TEST_F(CatalogosPedidos, ConditionsOfTheOrderLookups)
{
    const TConfiguracao configuracao(TPermiteDevolucaoEmpresa::TPDE_Nao, false, false);
    const QList<TCasoCondicao> casos {
        { "PedidoCompra empty", [] { S::PedidoCompra(QString(), u"ID"_s); }, u"TpPed.TIPO = 1"_s },
        // The callers' code-built text brings its own leading " and".
        { "PedidoCompra with a company", [] { S::PedidoCompra(u" and Ped.FK_EMPRESA = 2"_s, u"ID"_s); },
            u"TpPed.TIPO = 1 and Ped.FK_EMPRESA = 2"_s },
        { "PedidoVenda", [] { S::PedidoVenda(u" and Ped.ID > 1"_s, false); },
            u"TpPed.TIPO = 0 and Ped.ID > 1"_s },
        { "PedidoEmissaoPropria", [] { S::PedidoEmissaoPropria(QString(), false); },
            u"(TpPed.NOTA_FISCAL_IMPRIME = 'S')"_s },
        { "PedidoCompraFornecedor", [] { S::PedidoCompraFornecedor(u" 15 "_s); }, u"Ped.FK_CADASTRO =15"_s },
        { "PedidoComodato empty", [] { S::PedidoComodato(QString()); },
            u"(Mov.FK_MOV_VENDA IS NULL) and (TpPed.TIPO = 0)"_s },
        { "PedidoComodato", [] { S::PedidoComodato(u"Ped.ID > 1"_s); },
            u"(Mov.FK_MOV_VENDA IS NULL) and (TpPed.TIPO = 0) and Ped.ID > 1"_s },
        { "PedidoNotaFiscal", [] { S::PedidoNotaFiscal(QString()); },
            u"((not exists (select id from nota_fiscal nf where nf.fk_pedido = Ped.ID)) or (nt.STATUS in "
            u"(2))) and "
            u"(Ped.Status in (1,2,4))"_s },
        { "PedidoConvenio empty", [] { S::PedidoConvenio(QString()); }, u"Ped.STATUS <> 4"_s },
        { "PedidoConvenio", [] { S::PedidoConvenio(u"Ped.ID > 1"_s); },
            u"Ped.ID > 1 and  Ped.STATUS <> 4"_s },
        { "PedidoCompraUltimoPorProduto current company, product 0 kept",
            [] { S::PedidoCompraUltimoPorProduto(0, 5, 0); },
            u"(Ped.FK_EMPRESA = 1) and (PedIt.FK_PRODUTO = 0) and (Ped.STATUS in (2,4)) and (TpPed.TIPO = 1)"_s },
        { "PedidoCompraUltimoPorProdutoAberto", [] { S::PedidoCompraUltimoPorProdutoAberto(7, 5, 3); },
            u"(Ped.FK_EMPRESA = 3) and (PedIt.FK_PRODUTO = 7) and (Ped.STATUS in (1,0)) and (TpPed.TIPO = 1)"_s },
        { "PedidoVendaUltimoPorProduto product 0 dropped",
            [] { S::PedidoVendaUltimoPorProduto(0, 5, u"Ped.ID > 1 or Ped.ID < 0"_s); },
            u"(Ped.FK_EMPRESA = 1) and (Ped.STATUS in (2,4)) and (TpPed.TIPO = 0) and (Ped.ID > 1 or Ped.ID < 0)"_s },
        { "PedidoVendaUltimoIDPedido", [] { S::PedidoVendaUltimoIDPedido(5, u" "_s); },
            u"(Ped.FK_EMPRESA = 1) and (Ped.STATUS in (2,4)) and (TpPed.TIPO = 0)"_s },
        { "ItensDoPedido", [] { S::ItensDoPedido(9); }, u"(Ped.FK_PEDIDO =9)"_s },
        { "UltimasFormasDePagamento", [] { S::UltimasFormasDePagamento(9); }, QString() },
    };
    for (const TCasoCondicao &caso : casos)
        EXPECT_EQ(Construir(caso.Chamada).Definicao.SQLFiltro, caso.Condicao) << caso.Nome;
}

TEST_F(CatalogosPedidos, KeysHandedOverAsTextMustBeWholeNumbers)
{
    for (const QString &fornecedor : { u"15 or 1=1"_s, QString(), u"1.5"_s }) {
        TCaptura captura;
        EXPECT_THROW(S::PedidoCompraFornecedor(fornecedor), TExceptionValidacao) << fornecedor.toStdString();
        EXPECT_TRUE(captura.Vistas.isEmpty());
    }
}

TEST_F(CatalogosPedidos, SelectsWithTheirOwnConditions)
{
    EXPECT_TRUE(Construir([] {
        S::ServidorReplicador(TTipoReplicacao::TTpRep_Tablet);
    }).Definicao.SQLSelect.endsWith(u"where DESCRICAO like '[1]%'"_s));
    EXPECT_TRUE(Construir([] {
        S::ServidorReplicador(TTipoReplicacao::TTpRep_Web);
    }).Definicao.SQLSelect.endsWith(u"where DESCRICAO like '[2]%'"_s));
    const TVista formas = Construir([] { S::UltimasFormasDePagamento(42); });
    EXPECT_TRUE(formas.Definicao.SQLSelect.startsWith(u" Select first 6 FP.ID"_s));
    EXPECT_TRUE(
        formas.Definicao.SQLSelect.endsWith(u"Where Ped.STATUS in (2,4)\rand Ped.FK_CADASTRO = 42"_s));
    EXPECT_TRUE(Construir([] {
        S::PedidoCompraUltimoPorProduto(1, 5, 0);
    }).Definicao.SQLSelect.startsWith(u"select first 5 Ped.ID"_s));
}

struct TCasoResultado {
    const char *Nome;
    std::function<QString()> Chamada;
    Variant Resposta;
    QString Campo;
    QString Retorno;
};

TEST_F(CatalogosPedidos, ResultFieldsAndWhatEachMemberReturns)
{
    const auto texto = [](auto pValor) { return QString::number(pValor); };
    const QList<TCasoResultado> casos {
        { "Observacao gives the text", [] { return S::Observacao(u"TIPO = 1"_s, true); },
            Variant(u"Entregar pela manhã"_s), u"DESCRICAO"_s, u"Entregar pela manhã"_s },
        { "Observacao none", [] { return S::Observacao(QString(), false); }, Variant(), u"DESCRICAO"_s,
            QString() },
        { "ObservacaoID", [=] { return texto(S::ObservacaoID(QString())); }, Variant(4), u"ID"_s, u"4"_s },
        { "CadContasItemCtsApagar gives the full code",
            [] { return S::CadContasItemCtsApagar(TCad_CadContasTipo::CadCta_ContaContabil, QString()); },
            Variant(u"3.07"_s), u"LKP_CODIGO_ITEM"_s, u"3.07"_s },
        { "CadContasItem",
            [=] { return texto(S::CadContasItem(TCad_CadContasTipo::CadCta_CentroCusto, {})); }, Variant(8),
            u"CadCtaItId"_s, u"8"_s },
        { "CadContas", [=] { return texto(S::CadContas(TCad_CadContasTipo::CadCta_CentroCusto, {})); },
            Variant(3), u"CadCtaId"_s, u"3"_s },
        { "CampoAdicionalOpcional gives the UUID", [] { return S::CampoAdicionalOpcional(); },
            Variant(u"{A1}"_s), u"UUID"_s, u"{A1}"_s },
        { "Pedido null",
            [] { return S::Pedido(u"T"_s, QString(), true, u"NRO_FICHA"_s, false, true).AsString(); },
            Variant::Null(), u"NRO_FICHA"_s, u"0"_s },
        { "Pedido none",
            [] {
                return S::Pedido(u"T"_s, QString(), true, u"ID"_s, false, true).IsEmpty() ? u"unassigned"_s
                                                                                          : u"value"_s;
            },
            Variant(), u"ID"_s, u"unassigned"_s },
        { "PedidoCompra through Pedido", [=] { return texto(S::PedidoCompra(QString(), u"FK_CADASTRO"_s)); },
            Variant::Null(), u"FK_CADASTRO"_s, u"0"_s },
        { "PedidoComodato gives the number", [=] { return texto(S::PedidoComodato(QString())); },
            Variant(u"123"_s), u"NRO_PEDIDO"_s, u"123"_s },
        { "PedidoVendaUltimoNroPedido null", [] { return S::PedidoVendaUltimoNroPedido(5, QString()); },
            Variant::Null(), u"NRO_PEDIDO"_s, u"0"_s },
        { "PedidoVendaUltimoNroPedido none", [] { return S::PedidoVendaUltimoNroPedido(5, QString()); },
            Variant(), u"NRO_PEDIDO"_s, QString() },
        { "PedidoDevolucaoVendaPdv gives the total",
            [=] { return texto(S::PedidoDevolucaoVendaPdv(QString(), true)); }, Variant(12.9),
            u"TOTAL_PEDIDO"_s, u"12.9"_s },
        { "PedidoDevolucaoVendaPdv none", [=] { return texto(S::PedidoDevolucaoVendaPdv(QString(), true)); },
            Variant(), u"TOTAL_PEDIDO"_s, u"0"_s },
        { "ItensDoPedido gives the product", [=] { return texto(S::ItensDoPedido(1)); }, Variant(5), u"ID"_s,
            u"5"_s },
    };
    const TConfiguracao configuracao(TPermiteDevolucaoEmpresa::TPDE_Sim, false, false);
    for (const TCasoResultado &caso : casos) {
        TCaptura captura;
        captura.Responder(caso.Resposta);
        EXPECT_EQ(caso.Chamada(), caso.Retorno) << caso.Nome;
        ASSERT_EQ(captura.Vistas.size(), 1) << caso.Nome;
        EXPECT_EQ(captura.Ultima().Definicao.FieldResult, caso.Campo) << caso.Nome;
    }
}

TEST_F(CatalogosPedidos, TheWithdrawnLookupRaises)
{
    TCaptura captura;
    try {
        S::ClasseTerapeuta();
        FAIL() << "no exception";
    } catch (const TExceptionRecursoNaoDisponivel &E) {
        EXPECT_EQ(E.Message(), u"Consulta descontinuada!"_s);
    }
    EXPECT_TRUE(captura.Vistas.isEmpty());
}

struct TCasoColunas {
    TPermiteDevolucaoEmpresa Empresas;
    bool Externo;
    bool Obrigatorio;
    QStringList Pedido;
    QStringList Vendedor;
    QString CondicaoUltimas;
};

TEST_F(CatalogosPedidos, CompanyAndSellerColumnsFollowTheSettingsAtEveryCall)
{
    const QStringList pedido { u"NRO_PEDIDO"_s, u"DESCRICAO"_s, u"RAZAO_SOCIAL"_s, u"NRO_FICHA"_s,
        u"DATA_EMISSAO"_s, u"DATA_SAIDA_ENTRADA"_s, u"TOTAL_PEDIDO"_s, u"COD_TERMINAL"_s, u"STATUS"_s };
    const QStringList vendedor = QStringList(pedido).mid(0, 1) + QStringList(pedido).mid(2);
    const QString vendas = u"(Ped.STATUS in (2,4)) and (TpPed.TIPO = 0)"_s;
    const QList<TCasoColunas> casos {
        { TPermiteDevolucaoEmpresa::TPDE_Sim, false, false, QStringList { u"FK_EMPRESA"_s } + pedido,
            vendedor, vendas },
        { TPermiteDevolucaoEmpresa::TPDE_Nao, true, false, pedido,
            vendedor + QStringList { u"VENDEDOR"_s, u"VENDEDOR_EXTERNO"_s },
            u"(Ped.FK_EMPRESA = 1) and "_s + vendas },
        { TPermiteDevolucaoEmpresa::TPDE_Nao, true, true, pedido,
            vendedor + QStringList { u"VENDEDOR"_s, u"VENDEDOR_EXTERNO"_s },
            u"(Ped.FK_EMPRESA = 1) and "_s + vendas },
        { TPermiteDevolucaoEmpresa::TPDE_Sim, false, true, QStringList { u"FK_EMPRESA"_s } + pedido,
            vendedor + QStringList { u"VENDEDOR"_s }, vendas },
    };
    for (const TCasoColunas &caso : casos) {
        const TConfiguracao configuracao(caso.Empresas, caso.Externo, caso.Obrigatorio);
        const QString nome = u"%1 %2 %3"_s.arg(int(caso.Empresas)).arg(caso.Externo).arg(caso.Obrigatorio);
        const TVista pedidoVista
            = Construir([] { S::Pedido(u"T"_s, QString(), true, u"ID"_s, false, true); });
        EXPECT_EQ(Campos(pedidoVista.Colunas), caso.Pedido) << nome.toStdString();
        EXPECT_EQ(pedidoVista.Textos, QStringList { u"STATUS"_s });
        EXPECT_EQ(Campos(Construir([] { S::PedidoVendedor(u"T"_s, QString(), true, u"ID"_s); }).Colunas),
            caso.Vendedor)
            << nome.toStdString();
        EXPECT_EQ(Construir([] { S::PedidoVendaUltimoNroPedido(5, QString()); }).Definicao.SQLFiltro,
            caso.CondicaoUltimas)
            << nome.toStdString();
        EXPECT_EQ(Campos(Construir([] { S::PedidoVendaUltimoIDPedido(5, QString()); }).Colunas).value(0),
            caso.Empresas == TPermiteDevolucaoEmpresa::TPDE_Sim ? u"FK_EMPRESA"_s : u"NRO_PEDIDO"_s)
            << nome.toStdString();
    }
}

TEST_F(CatalogosPedidos, PaymentAndFormLookupsGroupAndLayTheirColumns)
{
    const TConfiguracao configuracao(TPermiteDevolucaoEmpresa::TPDE_Nao, true, false);
    const TVista pagamentos = Construir([] { S::PedidoAbertoPgto(u"T"_s, QString(), true, true); });
    EXPECT_EQ(pagamentos.Definicao.SQLAgrupamento, u"1,2,3,4,5,6,7,8,9,10"_s);
    EXPECT_EQ(Campos(pagamentos.Colunas),
        (QStringList { u"NRO_FICHA"_s, u"NRO_PEDIDO"_s, u"RAZAO_SOCIAL"_s, u"DATA_EMISSAO"_s,
            u"TOTAL_PEDIDO"_s, u"COD_TERMINAL"_s, u"STATUS"_s, u"PAGAMENTOS"_s }));
    const TVista vendedores = Construir([] { S::PedidoAbertoPgtoVendedor(u"T"_s, QString(), false, false); });
    EXPECT_EQ(vendedores.Definicao.SQLAgrupamento, u"1,2,3,4,5,6,7,8,9,10,11,12,13"_s);
    EXPECT_EQ(Campos(vendedores.Colunas).mid(5),
        (QStringList {
            u"STATUS"_s, u"PAGAMENTOS"_s, u"VENDEDOR"_s, u"VENDEDOR_EXTERNO"_s, u"LKP_PEDIDO_SITUACAO"_s }));
    EXPECT_TRUE(vendedores.Filtros.isEmpty());
    const TVista ficha = Construir([] { S::PedidoNroFichaVendedor(u"T"_s, QString(), true, false); });
    EXPECT_TRUE(ficha.Definicao.SQLAgrupamento.isEmpty());
    EXPECT_EQ(
        Campos(ficha.Colunas).mid(5), (QStringList { u"STATUS"_s, u"VENDEDOR"_s, u"VENDEDOR_EXTERNO"_s }));
    EXPECT_EQ(ficha.Filtros,
        (QStringList { u"Nro. Pedido|NRO_PEDIDO|(select SAIDA from SP_GET_NUMBER(Ped.NRO_Pedido))|1|"_s,
            u"Razão social|RAZAO_SOCIAL|Cad.RAZAO_SOCIAL|0|"_s }));
}

// Every member of both groups, with arguments that reach each of its conditions.
QList<std::pair<const char *, TChamada>> Membros()
{
    const QString w = u"1=1"_s;
    const QString e = u" and 1=1"_s;
    using C = TCad_CadContasTipo;
    return {
        { "Usuario", [w] { S::Usuario(w); } },
        { "UsuarioFuncao", [] { S::UsuarioFuncao(u"Fnc.FK_FUNCAO = 1"_s); } },
        { "UsuarioFuncionario", [w] { S::UsuarioFuncionario(w); } },
        { "UsuarioProgramador", [w] { S::UsuarioProgramador(w); } },
        { "PerfilUsuario", [w] { S::PerfilUsuario(w); } },
        { "Caixa", [] { S::Caixa(1, 1, kDia15, kDia15); } },
        { "CaixaBistro", [] { S::CaixaBistro(1, 0, kDia15, kDia20Tarde); } },
        { "Cartao", [e] { S::Cartao(true, e); } },
        { "CadContas", [w] { S::CadContas(C::CadCta_ContaContabil, w); } },
        { "CadContasItem", [w] { S::CadContasItem(C::CadCta_CentroCusto, w); } },
        { "CadContasItemCtsApagar", [w] { S::CadContasItemCtsApagar(C::CadCta_ContaContabil, w); } },
        { "AgendaCategoria", [w] { S::AgendaCategoria(w, true); } },
        { "OS_Situacao", [w] { S::OS_Situacao(w); } },
        { "OS_Classificacao", [w] { S::OS_Classificacao(w); } },
        { "CadastroSiteEcommerce", [w] { S::CadastroSiteEcommerce(w); } },
        { "CampoAdicionalOpcional", [] { S::CampoAdicionalOpcional(); } },
        { "Serie", [w] { S::Serie(w); } },
        { "ServidorReplicador", [] { S::ServidorReplicador(TTipoReplicacao::TTpRep_Tablet); } },
        { "ScriptsParaClientes", [w] { S::ScriptsParaClientes(w, nullptr); } },
        { "Observacao", [] { S::Observacao(u"TIPO = 1"_s, true); } },
        { "ObservacaoID", [w] { S::ObservacaoID(w); } },
        { "Regiao", [] { S::Regiao(); } },
        { "RegiaoMacro", [w] { S::RegiaoMacro(w); } },
        { "RegiaoMicro", [w] { S::RegiaoMicro(w); } },
        { "RegiaoSubMicro", [w] { S::RegiaoSubMicro(w); } },
        { "RegiaoEntrega", [w] { S::RegiaoEntrega(w); } },
        { "ClassificacaoCliente", [] { S::ClassificacaoCliente(); } },
        { "Pedido", [w] { S::Pedido(u"T"_s, w, true, u"ID"_s, true, true); } },
        { "PedidoCompra", [e] { S::PedidoCompra(e, u"ID"_s); } },
        { "PedidoCompraFornecedor", [] { S::PedidoCompraFornecedor(u"2"_s); } },
        { "PedidoVenda", [e] { S::PedidoVenda(e, false); } },
        { "PedidoEmissaoPropria", [e] { S::PedidoEmissaoPropria(e, false); } },
        { "PedidoAbertoPgto", [w] { S::PedidoAbertoPgto(u"T"_s, w, true, true); } },
        { "PedidoAbertoPgtoVendedor", [w] { S::PedidoAbertoPgtoVendedor(u"T"_s, w, true, true); } },
        { "PedidoCupom", [w] { S::PedidoCupom(u"T"_s, w, true); } },
        { "PedidoComodato", [w] { S::PedidoComodato(w); } },
        { "PedidoVendedor", [w] { S::PedidoVendedor(u"T"_s, w, true, u"ID"_s); } },
        { "PedidoNroFicha", [w] { S::PedidoNroFicha(u"T"_s, w, true, true); } },
        { "PedidoNroFichaVendedor", [w] { S::PedidoNroFichaVendedor(u"T"_s, w, true, true); } },
        { "PedidoNotaFiscal", [w] { S::PedidoNotaFiscal(w); } },
        { "PedidoDevolucaoVendaPdv", [w] { S::PedidoDevolucaoVendaPdv(w, true); } },
        { "PedidoConvenio", [w] { S::PedidoConvenio(w); } },
        { "PedidoCompraUltimoPorProduto", [] { S::PedidoCompraUltimoPorProduto(1, 5, 0); } },
        { "PedidoCompraUltimoPorProdutoAberto", [] { S::PedidoCompraUltimoPorProdutoAberto(1, 5, 2); } },
        { "PedidoVendaUltimoPorProduto", [w] { S::PedidoVendaUltimoPorProduto(1, 5, w); } },
        { "PedidoVendaUltimoNroPedido", [w] { S::PedidoVendaUltimoNroPedido(5, w); } },
        { "PedidoVendaUltimoIDPedido", [w] { S::PedidoVendaUltimoIDPedido(5, w); } },
        { "UltimasFormasDePagamento", [] { S::UltimasFormasDePagamento(1); } },
        { "ItensDoPedido", [] { S::ItensDoPedido(1); } },
    };
}

TEST_F(CatalogosPedidos, EveryStatementAndFilterPreparesOnTheSchema)
{
    const QString caminho = TestSupport::TestDatabase::NewDatabase();
    QStringList recusadas;
    // Both layouts of the company and seller columns select the same columns.
    for (const TPermiteDevolucaoEmpresa empresas :
        { TPermiteDevolucaoEmpresa::TPDE_Sim, TPermiteDevolucaoEmpresa::TPDE_Nao }) {
        const TConfiguracao configuracao(empresas, true, true);
        for (const auto &[nome, chamada] : Membros()) {
            TCaptura captura;
            chamada();
            EXPECT_EQ(captura.Vistas.size(), 1) << nome;
            recusadas << TestCatalogo::Recusadas(caminho, QString::fromUtf8(nome), captura.Vistas);
        }
    }
    EXPECT_TRUE(recusadas.isEmpty()) << recusadas.join(u"\n\n"_s).toStdString();
}

// ---------------------------------------------------------------------------------------------
// On a few rows

class CatalogosPedidosDados : public CatalogosPedidos {
protected:
    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        TObservador observador(FCaminho);
        for (const QString &sql :
            {
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (10, 'ALFA', 'S', 1)"_s,
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (11, 'BETA', 'N', 1)"_s,
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (12, 'GAMA', 'S', 1)"_s,
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (13, 'DELTA', 'S', 1)"_s,
                // ANA and DAVI are active staff; BRUNO is no employee, CARLA is inactive.
                u"insert into SYS_USUARIO (ID, NOME, STATUS, FK_FUNCIONARIO) values (1, 'ANA', 0, 10)"_s,
                u"insert into SYS_USUARIO (ID, NOME, STATUS, FK_FUNCIONARIO) values (2, 'BRUNO', 0, 11)"_s,
                u"insert into SYS_USUARIO (ID, NOME, STATUS, FK_FUNCIONARIO) values (3, 'CARLA', 1, 12)"_s,
                u"insert into SYS_USUARIO (ID, NOME, STATUS, FK_FUNCIONARIO) values (4, 'DAVI', 0, 13)"_s,
                u"insert into TERMINAL (ID, COD_TERMINAL) values (1, '1')"_s,
                u"insert into TERMINAL (ID, COD_TERMINAL) values (2, '0')"_s,
                // Shift 1 closed after midnight on the 15th, shift 2 on the 15th at the terminal
                // coded 0, shift 3 of company 2 on the 15th.
                u"insert into CAIXA (ID, FK_EMPRESA, FK_TERMINAL, FK_ABERTURA_USUARIO, ABERTURA_DATA_HORA, "
                u"FECHAMENTO_DATA_HORA) values (1, 1, 1, 1, '2025-03-14 08:00', '2025-03-15 01:00')"_s,
                u"insert into CAIXA (ID, FK_EMPRESA, FK_TERMINAL, FK_ABERTURA_USUARIO, ABERTURA_DATA_HORA, "
                u"FECHAMENTO_DATA_HORA) values (2, 1, 2, 1, '2025-03-15 08:00', '2025-03-15 18:00')"_s,
                u"insert into CAIXA (ID, FK_EMPRESA, FK_TERMINAL, FK_ABERTURA_USUARIO, ABERTURA_DATA_HORA, "
                u"FECHAMENTO_DATA_HORA) values (3, 2, 1, 4, '2025-03-15 09:00', '2025-03-16 17:00')"_s,
                u"insert into CAD_CONTAS (ID, NOME, TIPO) values (3, 'DESPESAS', 1)"_s,
                u"insert into CAD_CONTAS_ITEM (ID, NOME, CODIGO, STATUS, FK_CAD_CONTAS) values (30, 'ALUGUEL', 7, 0, 3)"_s,
                u"insert into CAD_CONTAS_ITEM (ID, NOME, CODIGO, STATUS, FK_CAD_CONTAS) values (31, 'LUZ', 12, 1, 3)"_s,
                u"insert into REPLICADOR_SERVIDOR (ID, DESCRICAO) values (1, '[1] Tablet da loja')"_s,
                u"insert into REPLICADOR_SERVIDOR (ID, DESCRICAO) values (2, '[2] Loja virtual')"_s,
                u"insert into REPLICADOR_SERVIDOR (ID, DESCRICAO) values (3, '[1] Tablet do deposito')"_s,
                u"insert into REPLICADOR_SERVIDOR (ID, DESCRICAO) values (4, 'Sem tipo [1]')"_s,
                u"insert into REGIAO_ENTREGA (ID, DESCRICAO, STATUS) values (1, 'CENTRO', 0)"_s,
                u"insert into REGIAO_ENTREGA (ID, DESCRICAO, STATUS) values (2, 'NORTE', 1)"_s,
                u"insert into OBSERVACAO (ID, DESCRICAO, TIPO) values (1, 'Entregar pela manhã', 1)"_s,
                u"insert into OBSERVACAO (ID, DESCRICAO, TIPO) values (2, 'Isento de IPI', 0)"_s,
                u"insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (1, 0, 'VENDA')"_s,
                u"insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (2, 1, 'COMPRA')"_s,
                u"insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (3, 2, 'DEVOLUCAO')"_s,
                u"insert into TIPO_PAGAMENTO (ID, DESCRICAO) values (1, 'DINHEIRO')"_s,
                u"insert into TIPO_PAGAMENTO (ID, DESCRICAO) values (3, 'PIX')"_s,
            })
            observador.Executar(sql);
        // Orders 1 to 5 for invoicing: 1 open without invoice, 2 invoiced with an invoice of
        // status 2, 3 settled with an invoice of status 1, 4 in typing, 5 cancelled. Orders 10 to
        // 16 are settled sales leaving on days 1 to 6 (11 and 12 on the same day), 16 of company 2;
        // 20 a point-of-sale return.
        for (const auto &[id, numero, tipo, status, dia, empresa] :
            std::initializer_list<std::tuple<int, const char *, int, int, int, int>> {
                { 1, "PV-1", 1, 1, 1, 1 }, { 2, "PV-2", 1, 4, 1, 1 }, { 3, "PV-3", 1, 2, 1, 1 },
                { 4, "PV-4", 1, 0, 1, 1 }, { 5, "PV-5", 1, 3, 1, 1 }, { 10, "PV-10", 1, 2, 1, 1 },
                { 11, "PV-11", 1, 2, 2, 1 }, { 12, "PV-12", 1, 4, 2, 1 }, { 13, "PV-13", 1, 2, 3, 1 },
                { 14, "PV-14", 1, 2, 4, 1 }, { 15, "PV-15", 1, 2, 5, 1 }, { 16, "PV-16", 1, 2, 6, 2 },
                { 20, "DV-1", 3, 2, 7, 1 } })
            observador.Executar(
                u"insert into PEDIDO (ID, FK_EMPRESA, NRO_PEDIDO, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, "
                u"DATA_EMISSAO, DATA_SAIDA_ENTRADA, TOTAL_PEDIDO, FK_TERMINAL) values (%1, %6, '%2', "
                u"10, %3, %4, '2025-01-0%5', '2025-01-0%5', %1 + 0.9, 1)"_s.arg(id)
                    .arg(QString::fromLatin1(numero))
                    .arg(tipo)
                    .arg(status)
                    .arg(dia)
                    .arg(empresa));
        for (const QString &sql :
            {
                u"insert into NOTA_FISCAL (ID, FK_PEDIDO, STATUS) values (1, 2, 2)"_s,
                u"insert into NOTA_FISCAL (ID, FK_PEDIDO, STATUS) values (2, 3, 1)"_s,
                u"insert into PRE_CAIXA_ITEM (ID, FK_PEDIDO, FK_TIPO_PAGAMENTO) values (1, 1, 1)"_s,
                u"insert into PRE_CAIXA_ITEM (ID, FK_PEDIDO, FK_TIPO_PAGAMENTO) values (2, 1, 1)"_s,
                u"insert into PRE_CAIXA_ITEM (ID, FK_PEDIDO, FK_TIPO_PAGAMENTO) values (3, 1, 3)"_s,
                u"insert into CAIXA_ITEM (ID, FK_PEDIDO, TIPO_PAGAMENTO, ENTRADA_SAIDA) values (1, 20, 4, 1)"_s,
            })
            observador.Executar(sql);
        ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        TConsultaGenerica::INICIALIZAR();
    }

    void TearDown() override
    {
        TConsultaGenerica::INICIALIZAR();
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    QStringList Listados(const TChamada &pChamada, const QString &pCampo = u"ID"_s)
    {
        TCaptura captura;
        pChamada();
        return TestCatalogo::Valores(FCaminho, captura.Ultima().SQL(), pCampo);
    }

    QString FCaminho;
    TestSupport::TRespostasModais FRespostas;
};

struct TCasoListagem {
    const char *Nome;
    TChamada Chamada;
    QString Campo;
    QStringList Linhas;
};

TEST_F(CatalogosPedidosDados, WhatTheLookupsListOnTheRows)
{
    const TConfiguracao configuracao(TPermiteDevolucaoEmpresa::TPDE_Nao, false, false);
    using C = TCad_CadContasTipo;
    const QList<TCasoListagem> casos {
        { "UsuarioFuncionario", [] { S::UsuarioFuncionario(QString()); }, u"NOME"_s,
            { u"ANA"_s, u"DAVI"_s } },
        { "UsuarioFuncionario with an or", [] { S::UsuarioFuncionario(u"Usu.ID = 2 or Usu.ID = 3"_s); },
            u"NOME"_s, {} },
        { "Caixa everything, newest first", [] { S::Caixa(0, 0, 0, 0); }, u"ID"_s,
            { u"3"_s, u"2"_s, u"1"_s } },
        { "Caixa company 1 closed on the 15th", [] { S::Caixa(1, 0, 0, kDia15); }, u"ID"_s,
            { u"2"_s, u"1"_s } },
        { "CaixaBistro coded terminals, oldest first", [] { S::CaixaBistro(0, 0, 0, 0); }, u"ID"_s,
            { u"1"_s, u"3"_s } },
        { "CaixaBistro opened between", [] { S::CaixaBistro(0, 0, kDia15, kDia20Tarde); }, u"ID"_s,
            { u"3"_s } },
        { "CaixaBistro one date only", [] { S::CaixaBistro(0, 0, 0, kDia20Tarde); }, u"ID"_s,
            { u"1"_s, u"3"_s } },
        { "CadContasItem codes", [] { S::CadContasItem(C::CadCta_ContaContabil, QString()); },
            u"LKP_CODIGO_ITEM"_s, { u"3.07"_s, u"3.12"_s } },
        { "CadContas", [] { S::CadContas(C::CadCta_ContaContabil, QString()); }, u"CADCTANOME"_s,
            { u"DESPESAS"_s } },
        { "ServidorReplicador tablets", [] { S::ServidorReplicador(TTipoReplicacao::TTpRep_Tablet); },
            u"ID"_s, { u"1"_s, u"3"_s } },
        { "RegiaoEntrega active", [] { S::RegiaoEntrega(QString()); }, u"ID"_s, { u"1"_s } },
        { "Observacao of sales orders", [] { S::Observacao(u"TIPO = 1"_s, true); }, u"DESCRICAO"_s,
            { u"Entregar pela manhã"_s } },
        { "PedidoNotaFiscal", [] { S::PedidoNotaFiscal(u"Ped.ID < 10"_s); }, u"ID"_s, { u"2"_s, u"1"_s } },
        { "PedidoAbertoPgto one row per order",
            [] { S::PedidoAbertoPgto(u"T"_s, u"Ped.ID = 1"_s, true, true); }, u"ID"_s, { u"1"_s } },
        { "PedidoVendaUltimoIDPedido at most five, own company",
            [] { S::PedidoVendaUltimoIDPedido(5, u"Ped.ID >= 10"_s); }, u"ID"_s,
            { u"15"_s, u"14"_s, u"13"_s, u"12"_s, u"11"_s } },
        { "PedidoVendaUltimoNroPedido", [] { S::PedidoVendaUltimoNroPedido(2, QString()); }, u"NRO_PEDIDO"_s,
            { u"PV-15"_s, u"PV-14"_s } },
        { "PedidoDevolucaoVendaPdv", [] { S::PedidoDevolucaoVendaPdv(QString(), true); }, u"NRO_PEDIDO"_s,
            { u"DV-1"_s } },
    };
    for (const TCasoListagem &caso : casos)
        EXPECT_EQ(Listados(caso.Chamada, caso.Campo), caso.Linhas) << caso.Nome;
    {
        const TConfiguracao todas(TPermiteDevolucaoEmpresa::TPDE_Sim, false, false);
        EXPECT_EQ(Listados([] { S::PedidoVendaUltimoIDPedido(3, QString()); }),
            (QStringList { u"16"_s, u"15"_s, u"14"_s }));
    }
    const QStringList pagamentos
        = Listados([] { S::PedidoAbertoPgto(u"T"_s, u"Ped.ID = 1"_s, true, true); }, u"PAGAMENTOS"_s);
    ASSERT_EQ(pagamentos.size(), 1);
    QStringList tipos = pagamentos[0].split(u',');
    tipos.sort();
    EXPECT_EQ(tipos, (QStringList { u"DINHEIRO"_s, u"PIX"_s }));
}

TEST_F(CatalogosPedidosDados, TheOrderNumberValueIsTheNumberOfItsDigits)
{
    const QList<std::pair<QString, QString>> casos { { u"'PV-000123'"_s, u"123"_s }, { u"'42'"_s, u"42"_s },
        { u"'12/3'"_s, u"123"_s }, { u"'ABC'"_s, u"0"_s }, { u"''"_s, u"0"_s }, { u"null"_s, u"null"_s },
        { u"'1234567890123456789012'"_s, u"123456789012345678"_s } };
    for (const auto &[texto, valor] : casos)
        EXPECT_EQ(
            TestCatalogo::Valores(FCaminho, u"select SAIDA from SP_GET_NUMBER(%1)"_s.arg(texto), u"SAIDA"_s),
            QStringList { valor })
            << texto.toStdString();
    // The row keeps that value as its number is written and changed.
    TObservador observador(FCaminho);
    observador.Executar(u"update PEDIDO set NRO_PEDIDO = 'PV-0077' where ID = 2"_s);
    EXPECT_EQ(TestCatalogo::Valores(
                  FCaminho, u"select NRO_PEDIDO_VALOR from PEDIDO where ID = 2"_s, u"NRO_PEDIDO_VALOR"_s),
        QStringList { u"77"_s });
    observador.Executar(u"update PEDIDO set NRO_PEDIDO = 'PV-2' where ID = 2"_s);
    // Orders issued on one day sort by that value, newest first.
    EXPECT_EQ(Listados([] { S::PedidoVenda(u" and Ped.ID in (1, 2, 10)"_s, false); }),
        (QStringList { u"10"_s, u"2"_s, u"1"_s }));
}

TEST_F(CatalogosPedidosDados, TheChosenReturnGivesItsTotal)
{
    QStringList linhas;
    FRespostas.Adicionar([&linhas](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        auto *valor = dialogo.findChild<QLineEdit *>(u"Ed_TextValorCampo"_s);
        ASSERT_NE(valor, nullptr);
        QTest::mouseClick(valor, Qt::LeftButton);
        QTest::keyClicks(valor, u"ALFA"_s);
        QTest::keyClick(valor, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialogo.Grid()->model()->rowCount() == 1; }));
        linhas = TestConsulta::Linhas(dialogo);
        TestConsulta::Confirmar(dialogo, 0);
    });
    EXPECT_DOUBLE_EQ(S::PedidoDevolucaoVendaPdv(QString(), true), 20.9);
    EXPECT_EQ(linhas.value(0).section(u'|', 0, 1), u"DV-1|ALFA"_s);
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

} // namespace

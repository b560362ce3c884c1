// The lookup kinds of the dynamic reports' filters: which lookup each kind opens and with what,
// what comes back as text, the kinds that fail before any dialog, the definition table and the
// filter model, all through the lookup dialog's seam.

#include "tst_CatalogoHelpers.h"

#include "config/TSysCfgGlobals.h"
#include "core/TExceptions.h"
#include "core/TRelDinamicoTipoLkpTexto.h"
#include "lookup/TOtr_RelatorioDinamicoUtils.h"
#include "lookup/bPN_ConsultaComumRelatorioDinamico.h"
#include "lookup/bPN_ConsultaRelatorioDinamico.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QWidget>

#include <functional>
#include <set>

using TestCatalogo::TCaptura;
using TestCatalogo::TVista;
using namespace Qt::StringLiterals;

namespace {

using K = TRelDinamicoTipoLkp;
using R = bPN_ConsultaRelatorioDinamico::TPN_Consulta;
using U = TOtr_RelatorioDinamicoUtils;
using TChamada = std::function<void()>;

// What decides which lookup opened: its statement, caption, result, grid and filters.
QStringList Assinatura(const TVista &pVista)
{
    return QStringList { pVista.Definicao.FormCaption, pVista.SQL(), pVista.Definicao.SQLAgrupamento,
        pVista.Definicao.FieldResult }
    + pVista.Colunas + pVista.Filtros;
}

TTipoLookupDefs Definicoes()
{
    TTipoLookupDefs definicoes;
    U::SetFieldLookupDef(definicoes);
    return definicoes;
}

QString Condicao(K pTipo)
{
    return Definicoes().at(pTipo).Condicao;
}

struct TTipoServido {
    K Tipo;
    TChamada Membro; // the lookup the kind must open, with the arguments it must pass
    bool Texto = false; // the lookup gives a text, not a key
};

// Every served kind but the withdrawn ones (9, 33, 42), with the member it opens.
QList<TTipoServido> Servidos()
{
    using Comum = bPN_ConsultaComumRelatorioDinamico::TPN_ConsultaComum;
    const auto c = [](K pTipo) { return Condicao(pTipo); };
    return {
        { K::RelDinTpLkp_Apuracao, [c] { R::Apuracao(c(K::RelDinTpLkp_Apuracao)); } },
        { K::RelDinTpLkp_Bancos, [] { R::Bancos(); } },
        { K::RelDinTpLkp_BaseLegal, [c] { R::BaseLegal(c(K::RelDinTpLkp_BaseLegal)); } },
        { K::RelDinTpLkp_BaseLegalDescricao,
            [c] { R::BaseLegalDescricao(c(K::RelDinTpLkp_BaseLegalDescricao)); } },
        { K::RelDinTpLkp_CFOP, [] { R::CFOP(); } },
        { K::RelDinTpLkp_CFOP_Codigo, [] { R::CFOP_Codigo(); }, true },
        { K::RelDinTpLkp_Cartao, [c] { R::Cartao(false, c(K::RelDinTpLkp_Cartao)); } },
        { K::RelDinTpLkp_CentroCusto, [] { R::CentroCusto(); } },
        { K::RelDinTpLkp_Cidade, [c] { R::Cidade(c(K::RelDinTpLkp_Cidade), u"Consulta de Cidade"_s); } },
        { K::RelDinTpLkp_ClassificacaoFiscal,
            [c] { R::ClassificacaoFiscal(c(K::RelDinTpLkp_ClassificacaoFiscal)); } },
        { K::RelDinTpLkp_Cliente, [c] { R::Cliente(c(K::RelDinTpLkp_Cliente), true); } },
        { K::RelDinTpLkp_ClienteFornecedor,
            [c] { R::ClienteFornecedor(c(K::RelDinTpLkp_ClienteFornecedor)); } },
        { K::RelDinTpLkp_CodigoCredenciadora, [] { R::CodigoCredenciadora(); }, true },
        { K::RelDinTpLkp_ContaReceber, [c] { R::Conta(CtaOr_CtaReceber, c(K::RelDinTpLkp_ContaReceber)); } },
        { K::RelDinTpLkp_ContaPagar, [c] { R::Conta(CtaOr_CtaPagar, c(K::RelDinTpLkp_ContaPagar)); } },
        { K::RelDinTpLkp_ContaCorrente, [c] { R::ContaCorrente(c(K::RelDinTpLkp_ContaCorrente)); } },
        { K::RelDinTpLkp_Credenciadora, [c] { R::Credenciadora(c(K::RelDinTpLkp_Credenciadora)); } },
        { K::RelDinTpLkp_Departamento, [] { R::Departamento(); } },
        { K::RelDinTpLkp_Empresa, [c] { R::Empresa(c(K::RelDinTpLkp_Empresa), true); } },
        { K::RelDinTpLkp_EmpresaGrupo, [c] { R::EmpresaGrupo(c(K::RelDinTpLkp_EmpresaGrupo), true); } },
        { K::RelDinTpLkp_EnquadramentoIPI, [c] { R::EnquadramentoIPI(c(K::RelDinTpLkp_EnquadramentoIPI)); } },
        { K::RelDinTpLkp_Estado, [c] { R::Estado(c(K::RelDinTpLkp_Estado)); }, true },
        { K::RelDinTpLkp_FCP, [c] { R::FCP(c(K::RelDinTpLkp_FCP)); } },
        { K::RelDinTpLkp_FaturaPrazo, [c] { R::FaturaPrazo(false, c(K::RelDinTpLkp_FaturaPrazo)); } },
        { K::RelDinTpLkp_Fornecedor, [c] { R::Fornecedor(c(K::RelDinTpLkp_Fornecedor), true); } },
        { K::RelDinTpLkp_Funcao, [] { R::Funcao(); } },
        { K::RelDinTpLkp_Funcionario, [c] { R::Funcionario(c(K::RelDinTpLkp_Funcionario)); } },
        { K::RelDinTpLkp_HorarioREP, [] { R::HorarioREP(); } },
        { K::RelDinTpLkp_ICMS, [c] { R::ICMS(c(K::RelDinTpLkp_ICMS)); } },
        { K::RelDinTpLkp_ListaServicoMunicipal, [] { R::ListaServicoMunicipal(); } },
        { K::RelDinTpLkp_ListaServicoNacional, [] { R::ListaServicoNacional(); } },
        { K::RelDinTpLkp_Moeda, [] { R::Moeda(); } },
        { K::RelDinTpLkp_NotaFiscal, [c] { Comum::NotaFiscal(c(K::RelDinTpLkp_NotaFiscal), u"ID"_s); } },
        { K::RelDinTpLkp_OperacaoBaseLegal,
            [c] { R::OperacaoBaseLegal(c(K::RelDinTpLkp_OperacaoBaseLegal)); } },
        { K::RelDinTpLkp_OperacaoFinanceira,
            [c] { R::OperacaoFinanceira(c(K::RelDinTpLkp_OperacaoFinanceira)); } },
        { K::RelDinTpLkp_Operacao_ST, [c] { R::Operacao_ST(c(K::RelDinTpLkp_Operacao_ST), false); } },
        { K::RelDinTpLkp_PedidoSituacao, [c] { R::PedidoSituacao(c(K::RelDinTpLkp_PedidoSituacao)); } },
        { K::RelDinTpLkp_Produto, [c] { R::Produto(c(K::RelDinTpLkp_Produto)); } },
        { K::RelDinTpLkp_ProdutoColecao, [] { R::ProdutoColecao(); } },
        { K::RelDinTpLkp_ProdutoCor, [c] { R::ProdutoCor(QString(), c(K::RelDinTpLkp_ProdutoCor)); } },
        { K::RelDinTpLkp_ProdutoEspecificacao,
            [c] { R::Especificacoes(QString(), c(K::RelDinTpLkp_ProdutoEspecificacao)); } },
        { K::RelDinTpLkp_ProdutoFiscalGrupo, [] { R::ProdutoFiscalGrupo(); } },
        { K::RelDinTpLkp_ProdutoGrade, [c] { R::ProdutoGrade(c(K::RelDinTpLkp_ProdutoGrade)); } },
        { K::RelDinTpLkp_ProdutoGrupo, [] { R::ProdutoGrupo(); } },
        { K::RelDinTpLkp_ProdutoIngrediente,
            [c] { R::ProdutoIngrediente(c(K::RelDinTpLkp_ProdutoIngrediente)); } },
        { K::RelDinTpLkp_ProdutoKit, [] { R::ProdutoKit(QString()); } },
        { K::RelDinTpLkp_ProdutoLaboratorio, [] { R::ProdutoLaboratorio(QString()); } },
        { K::RelDinTpLkp_ProdutoListaImpressao,
            [c] { R::ProdutoListaImpressao(c(K::RelDinTpLkp_ProdutoListaImpressao)); } },
        { K::RelDinTpLkp_ProdutoMarca, [] { R::ProdutoMarca(QString()); } },
        { K::RelDinTpLkp_ProdutoRefeicao, [c] { R::ProdutoRefeicao(c(K::RelDinTpLkp_ProdutoRefeicao)); } },
        { K::RelDinTpLkp_ProdutoSubgrupo, [c] { R::ProdutoSubgrupo(c(K::RelDinTpLkp_ProdutoSubgrupo)); } },
        { K::RelDinTpLkp_ProdutoTamanho, [] { R::ProdutoTamanho(QString()); } },
        { K::RelDinTpLkp_ProdutoUnidade, [] { R::ProdutoUnidade(); } },
        { K::RelDinTpLkp_ProdutoUnidadeSigla, [] { R::ProdutoUnidadeSigla(); }, true },
        { K::RelDinTpLkp_RamoAtividade, [] { R::RamoAtividade(); } },
        { K::RelDinTpLkp_Regiao, [] { R::Regiao(); } },
        { K::RelDinTpLkp_Servico, [c] { R::Servico(c(K::RelDinTpLkp_Servico)); } },
        { K::RelDinTpLkp_SituacaoTributaria,
            [c] { R::SituacaoTributaria(c(K::RelDinTpLkp_SituacaoTributaria)); } },
        { K::RelDinTpLkp_TabelaPreco, [c] { R::TabelaPreco(c(K::RelDinTpLkp_TabelaPreco), nullptr); } },
        { K::RelDinTpLkp_Terminal, [c] { R::Terminal(c(K::RelDinTpLkp_Terminal)); } },
        { K::RelDinTpLkp_TerminalNumero, [c] { R::TerminalNumero(c(K::RelDinTpLkp_TerminalNumero)); } },
        { K::RelDinTpLkp_TipoPagamento, [c] { R::TipoPagamento(c(K::RelDinTpLkp_TipoPagamento), true); } },
        { K::RelDinTpLkp_TipoPedido, [c] { R::TipoPedido(c(K::RelDinTpLkp_TipoPedido), true, false); } },
        { K::RelDinTpLkp_Transportadora,
            [c] { R::Transportadora(c(K::RelDinTpLkp_Transportadora), true, false); } },
        { K::RelDinTpLkp_TransportadoraPlaca,
            [c] { R::TransportadoraPlaca(c(K::RelDinTpLkp_TransportadoraPlaca)); } },
        { K::RelDinTpLkp_Usuario, [c] { R::Usuario(c(K::RelDinTpLkp_Usuario)); } },
        { K::RelDinTpLkp_VendedorExterno, [] { R::VendedorExterno(); } },
        { K::RelDinTpLkp_VendedorInterno, [] { R::VendedorInterno(); } },
        { K::RelDinTpLkp_Vendedor, [] { R::Vendedor(TVendedorTipo(255), 0); } },
        { K::RelDinTpLkp_Promocao, [] { R::PedidoPromocao(QString()); } },
        { K::RelDinTpLkp_ModuloEcommerce, [] { R::ModuloEcommerce(); } },
        { K::RelDinTpLkp_Versao, [] { R::Versao(QString(), QString()); } },
        { K::RelDinTpLkp_OSSituacao, [] { R::OsSituacao(QString(), true); } },
        { K::RelDinTpLkp_Sistema, [] { R::Sistema(); } },
        { K::RelDinTpLkp_ProdutoDepartamento, [] { R::ProdutoDepartamento(); } },
        { K::RelDinTpLkp_GrupoVenda, [] { R::GrupoVendas(); } },
    };
}

const QList<K> kDescontinuados { K::RelDinTpLkp_ClasseTerapeuta, K::RelDinTpLkp_Laboratorio,
    K::RelDinTpLkp_PrincipioAtivo };

QString NaoImplementado(const QString &pTexto)
{
    return u"Lookup nao implementado para o campo "_s + pTexto + u". Contate a Norvia Sistemas."_s;
}

class RelatorioDinamicoTipos : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TSysCfgGlobals::INICIALIZAR(); }

    // What opening pTipo showed, with the text it gave for pResposta.
    TVista Abrir(K pTipo, const Variant &pResposta, QString &pTexto) const
    {
        TCaptura captura;
        captura.Responder(pResposta);
        pTexto = U::Consultar(FDefinicoes, pTipo);
        EXPECT_EQ(captura.Vistas.size(), 1) << int(pTipo);
        return captura.Vistas.value(0);
    }

    const TTipoLookupDefs FDefinicoes = Definicoes();
};

TEST_F(RelatorioDinamicoTipos, EveryKindOpensItsLookupOrFailsBeforeAnyDialog)
{
    const QList<TTipoServido> servidos = Servidos();
    std::set<int> vistos;
    for (const TTipoServido &servido : servidos) {
        vistos.insert(int(servido.Tipo));
        TCaptura esperado;
        servido.Membro();
        ASSERT_EQ(esperado.Vistas.size(), 1) << int(servido.Tipo);
        QString texto;
        const TVista aberto = Abrir(servido.Tipo, Variant(), texto);
        EXPECT_EQ(Assinatura(aberto).join(u'\n').toStdString(),
            Assinatura(esperado.Ultima()).join(u'\n').toStdString())
            << int(servido.Tipo);
    }
    for (const K tipo : kDescontinuados) {
        vistos.insert(int(tipo));
        TCaptura captura;
        try {
            U::Consultar(FDefinicoes, tipo);
            ADD_FAILURE() << int(tipo) << " opened a withdrawn lookup";
        } catch (const TExceptionRecursoNaoDisponivel &E) {
            EXPECT_EQ(E.Message(), u"Consulta descontinuada!"_s);
        }
        EXPECT_TRUE(captura.Vistas.isEmpty()) << int(tipo);
    }
    for (int tipo = 0; tipo < EnumCount<K>; ++tipo) {
        if (vistos.contains(tipo))
            continue;
        EXPECT_TRUE((tipo >= 19 && tipo <= 21) || tipo >= 82) << tipo << " has no lookup";
        TCaptura captura;
        try {
            U::Consultar(FDefinicoes, K(tipo));
            ADD_FAILURE() << tipo << " opened a lookup";
        } catch (const TExceptionErroInterno &E) {
            EXPECT_EQ(E.Message(), NaoImplementado(TextoTipoLookup(tipo)));
        }
        EXPECT_TRUE(captura.Vistas.isEmpty()) << tipo;
    }
    EXPECT_EQ(vistos.size(), 79u);
}

TEST_F(RelatorioDinamicoTipos, TheChoiceComesBackAsTextAndNoChoiceAsZeroOrEmpty)
{
    for (const TTipoServido &servido : Servidos()) {
        QString texto;
        Abrir(servido.Tipo, Variant(), texto);
        EXPECT_EQ(texto, servido.Texto ? QString() : u"0"_s) << int(servido.Tipo);
        Abrir(servido.Tipo, servido.Texto ? Variant(u"5102"_s) : Variant(7), texto);
        EXPECT_EQ(texto, servido.Texto ? u"5102"_s : u"7"_s) << int(servido.Tipo);
    }
}

TEST_F(RelatorioDinamicoTipos, CaptionsAndOriginsOfTheKindsThatTellThemApart)
{
    QString texto;
    EXPECT_EQ(Abrir(K::RelDinTpLkp_Cidade, Variant(), texto).Definicao.FormCaption, u"Consulta de Cidade"_s);
    const struct {
        K Tipo;
        QString Titulo;
    } titulos[] {
        { K::RelDinTpLkp_ProdutoKit, u"Consulta - Produto Kit"_s },
        { K::RelDinTpLkp_ProdutoLaboratorio, u"Consulta de Laboratório"_s },
        { K::RelDinTpLkp_ProdutoMarca, u"Consulta de Marcas"_s },
        { K::RelDinTpLkp_ProdutoTamanho, u"Consulta de Tamanhos"_s },
    };
    for (const auto &[tipo, titulo] : titulos)
        EXPECT_EQ(Abrir(tipo, Variant(), texto).Definicao.FormCaption, titulo) << int(tipo);
    EXPECT_EQ(Abrir(K::RelDinTpLkp_NotaFiscal, Variant(), texto).Definicao.FieldResult, u"ID"_s);

    // Receivable and payable accounts: one lookup, the origin alone differing.
    QStringList receber = Assinatura(Abrir(K::RelDinTpLkp_ContaReceber, Variant(), texto));
    QStringList pagar = Assinatura(Abrir(K::RelDinTpLkp_ContaPagar, Variant(), texto));
    EXPECT_NE(receber, pagar);
    static const QRegularExpression origem(u"ORIGEM = [01]"_s);
    receber.replaceInStrings(origem, u"ORIGEM = ?"_s);
    pagar.replaceInStrings(origem, u"ORIGEM = ?"_s);
    EXPECT_EQ(receber.join(u'\n').toStdString(), pagar.join(u'\n').toStdString());
    const TTipoLookupRecord r = FDefinicoes.at(K::RelDinTpLkp_ContaReceber);
    const TTipoLookupRecord p = FDefinicoes.at(K::RelDinTpLkp_ContaPagar);
    EXPECT_EQ(QStringList({ r.Tabela, r.Key, r.Result }), QStringList({ p.Tabela, p.Key, p.Result }));
    EXPECT_EQ(r.Condicao, u"(ORIGEM = 0)"_s);
    EXPECT_EQ(p.Condicao, u"(ORIGEM = 1)"_s);

    // Sellers of both kinds from every company; the two kinds have their own lookups.
    const QString todos = Abrir(K::RelDinTpLkp_Vendedor, Variant(), texto).Definicao.SQLFiltro;
    EXPECT_FALSE(todos.contains(u"TIPO_VENDEDOR"_s)) << todos.toStdString();
    EXPECT_FALSE(todos.contains(u"FK_EMPRESA"_s, Qt::CaseInsensitive)) << todos.toStdString();
    EXPECT_NE(Abrir(K::RelDinTpLkp_VendedorExterno, Variant(), texto).Definicao.FormCaption,
        Abrir(K::RelDinTpLkp_VendedorInterno, Variant(), texto).Definicao.FormCaption);
}

TEST_F(RelatorioDinamicoTipos, AKindWithADefinitionButNoLookupIsNotForeseen)
{
    TTipoLookupDefs definicoes;
    definicoes.emplace(
        K::RelDinTpLkp_ECFEquipamento, TTipoLookupRecord { u"ECF"_s, u"ID"_s, u"DESCRICAO"_s, {} });
    TCaptura captura;
    try {
        U::Consultar(definicoes, K::RelDinTpLkp_ECFEquipamento);
        ADD_FAILURE() << "a lookup opened";
    } catch (const TExceptionErroInterno &E) {
        EXPECT_EQ(E.Message(),
            u"Filtro nao previsto.\rContate a Norvia Sistemas para a atualizacao do sistema.\rCodigo do erro: 20"_s);
    }
    EXPECT_TRUE(captura.Vistas.isEmpty());
}

TEST_F(RelatorioDinamicoTipos, KindsWithoutADefinitionAreNamedByTheirTextAsItStands)
{
    const TTipoLookupDefs vazio;
    const struct {
        int Tipo;
        QString Texto;
    } casos[] {
        { 20, u"ECFEquipamento"_s },
        { 106, u"RelDinTpLkp_ClassificacaoFiscalID"_s },
        { 76, u"Módulos do E-Commerce"_s },
        { 114, u"Empresa/Cliente/Fornecedor"_s },
        { 93, u"Balança"_s },
    };
    for (const auto &[tipo, texto] : casos) {
        try {
            U::GetTipoLookupRecord(vazio, K(tipo));
            ADD_FAILURE() << tipo;
        } catch (const TExceptionErroInterno &E) {
            EXPECT_EQ(E.Message(), NaoImplementado(texto)) << tipo;
        }
    }
    EXPECT_THROW(U::GetTipoLookupRecord(FDefinicoes, K::RelDinTpLkp_ECFEquipamento), TExceptionErroInterno);
}

TEST_F(RelatorioDinamicoTipos, AFilterOpensTheLookupOfItsKind)
{
    TFiltro filtro;
    filtro.TipoDado = TRelDinamicoTipoDado::RelDinTpDt_Lookup;
    filtro.TipoLookup = K::RelDinTpLkp_Estado;
    TCaptura captura;
    captura.Responder(Variant(u"SP"_s));
    EXPECT_EQ(U::Consultar(FDefinicoes, filtro), u"SP"_s);
    ASSERT_EQ(captura.Vistas.size(), 1);
    EXPECT_EQ(captura.Ultima().Definicao.FieldResult, u"UF"_s);
}

TEST(RelatorioDinamicoDefinicoes, TheServedKindsAreDefinedOnceAndADuplicateIsRefused)
{
    TTipoLookupDefs definicoes = Definicoes();
    std::set<int> tipos;
    for (const auto &[tipo, registro] : definicoes)
        tipos.insert(int(tipo));
    std::set<int> esperados;
    for (int tipo = 0; tipo <= 81; ++tipo)
        if (tipo < 19 || tipo > 21)
            esperados.insert(tipo);
    EXPECT_EQ(tipos, esperados);

    EXPECT_THROW(U::SetFieldLookupDef(definicoes), TExceptionErroInterno);
    EXPECT_EQ(definicoes.size(), 79u);

    // One kind already there: nothing of the table is added.
    TTipoLookupDefs umTipo;
    umTipo.emplace(K::RelDinTpLkp_GrupoVenda, TTipoLookupRecord { u"X"_s, u"ID"_s, u"ID"_s, {} });
    EXPECT_THROW(U::SetFieldLookupDef(umTipo), TExceptionErroInterno);
    EXPECT_EQ(umTipo.size(), 1u);
    EXPECT_EQ(umTipo.at(K::RelDinTpLkp_GrupoVenda).Tabela, u"X"_s);
}

TEST(RelatorioDinamicoDefinicoes, RowsThatCheckACodeOtherThanTheKey)
{
    const TTipoLookupDefs definicoes = Definicoes();
    const auto linha = [&](K pTipo) {
        const TTipoLookupRecord &r = definicoes.at(pTipo);
        return QStringList { r.Tabela, r.Key, r.Result, r.Condicao };
    };
    EXPECT_EQ(linha(K::RelDinTpLkp_CFOP_Codigo), QStringList({ u"CFOP"_s, u"CFOP"_s, u"CFOP"_s, QString() }));
    EXPECT_EQ(
        linha(K::RelDinTpLkp_Estado), QStringList({ u"UF_MUNICIPIO_IBGE"_s, u"UF"_s, u"UF"_s, QString() }));
    EXPECT_EQ(linha(K::RelDinTpLkp_Cliente),
        QStringList({ u"CADASTRO"_s, u"ID"_s,
            u"(case when (coalesce(FANTASIA, RAZAO_SOCIAL) = '') then RAZAO_SOCIAL else coalesce(FANTASIA, RAZAO_SOCIAL) end) as FANTASIA "_s,
            u"(CHK_CLIENTE = 'S') AND (STATUS = 1)"_s }));
    EXPECT_EQ(linha(K::RelDinTpLkp_ClienteFornecedor).last(),
        u"(CHK_FORNECEDOR = 'S' or CHK_CLIENTE = 'S') and (STATUS = 1)"_s);
    EXPECT_EQ(linha(K::RelDinTpLkp_VendedorExterno).last(),
        u"(CHK_VENDEDOR = 'S') AND (STATUS = 1) AND (TIPO_VENDEDOR = 1)"_s);
    EXPECT_EQ(linha(K::RelDinTpLkp_VendedorInterno).last(),
        u"(CHK_VENDEDOR = 'S') AND (STATUS = 1) AND (TIPO_VENDEDOR = 0)"_s);
    EXPECT_EQ(linha(K::RelDinTpLkp_Vendedor).last(), u"(CHK_VENDEDOR = 'S') AND (STATUS = 1)"_s);
    EXPECT_EQ(linha(K::RelDinTpLkp_ProdutoIngrediente).last(), u"(STATUS = 0) AND (TIPO = 15)"_s);
    EXPECT_EQ(linha(K::RelDinTpLkp_ProdutoRefeicao).last(), u"(STATUS = 0) AND (TIPO = 13)"_s);
    EXPECT_EQ(linha(K::RelDinTpLkp_Servico).last(), u"(STATUS = 0) AND (TIPO = 1)"_s);
    EXPECT_EQ(linha(K::RelDinTpLkp_EnquadramentoIPI),
        QStringList({ u"CODIGO_ENQUADRAMENTO_IPI"_s, u"CODIGO"_s,
            u"CAST(SUBSTRING(DESCRICAO FROM 1 FOR 200) AS VARCHAR(200))"_s, QString() }));
    EXPECT_EQ(linha(K::RelDinTpLkp_ProdutoLaboratorio)[1], u"CODIGO"_s);
    EXPECT_EQ(linha(K::RelDinTpLkp_ProdutoMarca)[1], u"ID"_s);
}

TEST(RelatorioDinamicoTextos, EveryKindHasItsTextAndANumberOutsideIsNamedByIt)
{
    for (int tipo = 0; tipo < EnumCount<K>; ++tipo)
        EXPECT_FALSE(TextoTipoLookup(tipo).isEmpty()) << tipo;
    EXPECT_EQ(TextoTipoLookup(K::RelDinTpLkp_Apuracao), u"Apuracao"_s);
    EXPECT_EQ(TextoTipoLookup(K::RelDinTpLkp_Versao), u"Versão"_s);
    EXPECT_EQ(TextoTipoLookup(K::RelDinTpLkp_Motivo), u"Cliente Status Motivo"_s);
    EXPECT_EQ(TextoTipoLookup(K::RelDinTpLkp_MateraTaxas), u"Matera Taxas"_s);
    EXPECT_EQ(TextoTipoLookup(125), u"125"_s);
    EXPECT_EQ(TextoTipoLookup(-1), u"-1"_s);
}

TEST(RelatorioDinamicoModelo, TheConfigurationOwnsItsFiltersAndAHolderTellsTheFilterOfAControl)
{
    QWidget tela;
    auto *config = new TConfig(&tela);
    EXPECT_EQ(config->objectName(), u"ConfigRelatorioDinamico"_s);
    QPointer<TFiltro> cliente = new TFiltro(config);
    auto *estado = new TFiltro(config);
    config->FFiltros = { cliente, estado };

    auto *codigo = new QLineEdit(&tela);
    auto *descricao = new QLabel(&tela);
    auto *outro = new QLineEdit(&tela);
    auto *holder = new TFiltroHolder(&tela);
    holder->FFiltro = cliente;
    holder->FComponents = { codigo, descricao };
    auto *holderEstado = new TFiltroHolder(&tela);
    holderEstado->FFiltro = estado;
    holderEstado->FComponents = { outro };

    EXPECT_EQ(TFiltroHolder::FiltroDoControle(&tela, codigo), cliente.data());
    EXPECT_EQ(TFiltroHolder::FiltroDoControle(&tela, descricao), cliente.data());
    EXPECT_EQ(TFiltroHolder::FiltroDoControle(&tela, outro), estado);
    EXPECT_EQ(TFiltroHolder::FiltroDoControle(&tela, &tela), nullptr);

    // A control the screen freed is no longer listed by its holder.
    delete codigo;
    EXPECT_TRUE(holder->FComponents.first().isNull());
    EXPECT_EQ(TFiltroHolder::FiltroDoControle(&tela, descricao), cliente.data());

    delete config;
    EXPECT_TRUE(cliente.isNull());
    EXPECT_TRUE(holder->FFiltro.isNull());
}

} // namespace

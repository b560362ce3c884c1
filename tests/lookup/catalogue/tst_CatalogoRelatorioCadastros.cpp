// The report filters' copy of the shared catalogue, its parties, registers and payment terms:
// what it builds differently from the main catalogue, its own column texts, and every
// statement it builds on the schema.

#include "../../ui_vcl/AmbienteToolkit.h"
#include "tst_CatalogoBanco.h"
#include "tst_CatalogoHelpers.h"

#include "lookup/bPN_ConsultaRelatorioDinamico.h"
#include "lookup/catalogue/TPN_Consulta.h"

#include <gtest/gtest.h>

#include <functional>

using TestCatalogo::TCaptura;
using TestCatalogo::TVista;
using TestSupport::ConectarTeste;
using TestSupport::TObservador;
using namespace Qt::StringLiterals;

namespace {

using R = bPN_ConsultaRelatorioDinamico::TPN_Consulta;
using TChamada = std::function<void()>;

TVista Construir(const TChamada &pChamada)
{
    TCaptura captura;
    pChamada();
    return captura.Ultima();
}

QList<std::pair<const char *, TChamada>> Partes()
{
    return {
        { "Cadastro", [] { R::Cadastro(u"T"_s, QString(), true, false, true, nullptr); } },
        { "Empresa", [] { R::Empresa(QString()); } },
        { "Empresas", [] { R::Empresas(QString(), true, nullptr); } },
        { "Cliente", [] { R::Cliente(QString()); } },
        { "Representante", [] { R::Representante(); } },
        { "Vendedor", [] { R::Vendedor(TVendedorTipo::VendTp_Interno, 2); } },
        { "VendedorInterno", [] { R::VendedorInterno(); } },
        { "VendedorExterno", [] { R::VendedorExterno(); } },
        { "Transportadora", [] { R::Transportadora(QString(), true, false); } },
        { "Fornecedor", [] { R::Fornecedor(QString(), false); } },
        { "Funcionario", [] { R::Funcionario(QString()); } },
        { "ClienteFornecedor", [] { R::ClienteFornecedor(QString()); } },
        { "ClientePorContabilista", [] { R::ClientePorContabilista(4); } },
    };
}

TEST(CatalogoRelatorioCadastros, PartyLookupsHavePlainTaxNumberFiltersAndNoNegativation)
{
    const QString mascara = QString::number(int(TFiltroTipo::TpFltr_ComMascara));
    for (const auto &[nome, chamada] : Partes()) {
        const TVista vista = Construir(chamada);
        EXPECT_TRUE(
            vista.Filtros.contains(u"CPF|CNPJ_CPF|Cad.CNPJ_CPF|"_s + mascara + u"|999.999.999-99;1; "_s))
            << nome;
        EXPECT_TRUE(vista.Filtros.contains(
            u"CNPJ|CNPJ_CPF|Cad.CNPJ_CPF|"_s + mascara + u"|!AA.AAA.AAA/AAAA-AA;1; "_s))
            << nome;
        EXPECT_FALSE(vista.DestacarNegativado) << nome;
        EXPECT_FALSE(vista.Definicao.SQLSelect.contains(u"NEGATIVADO"_s)) << nome;
    }
}

TEST(CatalogoRelatorioCadastros, ClienteStatusFollowsPAtivo)
{
    struct TCaso {
        bool Ativo;
        QString Filtro;
    };
    for (const TCaso &caso : { TCaso { true, u"(Cad.CHK_CLIENTE = 'S') and (Cad.STATUS = 1)"_s },
             TCaso { false, u"(Cad.CHK_CLIENTE = 'S') and (Cad.STATUS = 2)"_s } }) {
        const TVista vista = Construir([&] { R::Cliente(QString(), caso.Ativo); });
        EXPECT_EQ(vista.Definicao.SQLFiltro.simplified(), caso.Filtro);
        EXPECT_EQ(vista.Definicao.FormCaption, u"Consulta de Cliente"_s);
        EXPECT_FALSE(vista.ConsultaAutomatico);
    }
}

TEST(CatalogoRelatorioCadastros, OlderRowsDifferFromTheMainCatalogue)
{
    EXPECT_EQ(Construir([] { R::Veiculo(u"PLACA = 'X'"_s); }).Definicao.SQLFiltro, u"PLACA = 'X'"_s);
    EXPECT_EQ(Construir([] { TPN_Consulta::Veiculo(u"PLACA = 'X'"_s); }).Definicao.SQLFiltro,
        u"PLACA = 'X' and STATUS = 0"_s);
    EXPECT_EQ(Construir([] { R::Apuracao(QString()); }).Definicao.SQLOrdem, u"ID desc"_s);
    EXPECT_EQ(Construir([] { R::TipoPagamento(u"ID > 1"_s, true); }).Definicao.SQLFiltro, u"ID > 1"_s);

    const TVista transportadora = Construir([] { R::Transportadora3(QString(), true, false); });
    EXPECT_EQ(transportadora.Colunas.mid(4),
        QStringList({ u"Endereço|LKP_CADENDERECO|290"_s, u"Telefone|FONE|100"_s }));
    EXPECT_TRUE(transportadora.Definicao.SQLSelect.contains(u"   ' - ' || CadEnd.CIDADE)LKP_CADENDERECO,"_s));
    EXPECT_FALSE(transportadora.Definicao.SQLSelect.contains(u"COMPLEMENTO"_s));

    const TVista versao = Construir([] { R::Versao(QString(), u"  "_s); });
    EXPECT_EQ(versao.Definicao.FormCaption, u"Consulta de Versao"_s);
    EXPECT_EQ(versao.Definicao.SQLOrdem, u"ID desc"_s);
    EXPECT_TRUE(versao.Definicao.SQLFiltro.isEmpty());
    EXPECT_EQ(Construir([] { R::Versao(u"ID > 3"_s, u"Versões"_s); }).Definicao.FormCaption, u"Versões"_s);

    const TVista modulo = Construir([] { R::ModuloEcommerce(); });
    EXPECT_EQ(modulo.Definicao.FormCaption, u"Consulta de Módulos do E-Commerce"_s);
    EXPECT_EQ(modulo.Filtros,
        QStringList { u"Descrição|NOME_MODULO|mod.NOME_MODULO|%1|"_s.arg(int(TFiltroTipo::TpFltr_Texto)) });

    EXPECT_EQ(Construir([] { R::FaturaPrazo(QString()); }).Textos, QStringList { u"TIPO"_s });
    EXPECT_EQ(Construir([] { R::OperacaoFinanceira(QString()); }).Textos, QStringList { u"TIPO"_s });
    EXPECT_EQ(Construir([] { R::Terminal(u"Ter.ID > 2"_s); }).Definicao.SQLFiltro, u"Ter.ID > 2"_s);
    EXPECT_TRUE(Construir([] { TPN_Consulta::Terminal(); }).Definicao.SQLFiltro.isEmpty());
    EXPECT_EQ(Construir([] { R::CodigoCombustivelANP(); }).Definicao.FieldResult, u"ID"_s);
    EXPECT_EQ(Construir([] { R::FCP(QString()); }).Transacao, nullptr);
}

TEST(CatalogoRelatorioCadastros, OwnColumnTextsAnswerTheirFieldOnly)
{
    using T = R::TTextoColunaTipo;
    struct TCaso {
        T Tipo;
        QString Campo;
        Variant Valor;
        QString Esperado;
    };
    const QList<TCaso> casos {
        { T::StatusPedido, u"STATUS"_s, Variant(0), u"Digitação"_s },
        { T::StatusPedido, u"STATUS"_s, Variant(4), u"Faturado"_s },
        { T::StatusPedido, u"STATUS"_s, Variant::Null(), u"INDEFINIDO"_s },
        { T::StatusPedido, u"STATUS"_s, Variant(9), u"texto"_s },
        // The main catalogue's hook also answers this field; the copy's does not.
        { T::StatusPedido, u"LKP_STATUS_VENDA"_s, Variant(1), u"texto"_s },
        { T::TipoPrazo, u"TIPO"_s, Variant(1), u"Fixo"_s },
        { T::TipoPrazo, u"DESCRICAO"_s, Variant(1), u"texto"_s },
        { T::TipoOperacao, u"TIPO"_s, Variant(0), u"Débito"_s },
        { T::TipoOperacao, u"TIPO"_s, Variant::Null(), u"INDEFINIDO"_s },
    };
    for (const TCaso &caso : casos)
        EXPECT_EQ(R::TextoColuna(caso.Tipo, caso.Campo, caso.Valor, u"texto"_s), caso.Esperado)
            << caso.Campo.toStdString() << " " << caso.Valor.AsString().toStdString();
    EXPECT_EQ(TPN_Consulta::TextoColuna(TPN_Consulta::TTextoColunaTipo::StatusPedido, u"LKP_STATUS_VENDA"_s,
                  Variant(1), u"texto"_s),
        u"Aberto"_s);
}

TEST(CatalogoRelatorioCadastros, BrandSwitchIsOffAfterStartUp)
{
    R::INICIALIZAR();
    EXPECT_FALSE(R::OcultarMarca());
}

QList<std::pair<const char *, TChamada>> Membros()
{
    const QString w = u"1=1"_s;
    QList<std::pair<const char *, TChamada>> membros = Partes();
    membros << QList<std::pair<const char *, TChamada>> {
        { "VendedorComLogin", [] { R::VendedorComLogin(3, u"ID"_s); } },
        { "Versao", [w] { R::Versao(w, QString()); } },
        { "Transportadora2", [w] { R::Transportadora2(w, true, false); } },
        { "Transportadora3", [w] { R::Transportadora3(w, true, false); } },
        { "FornecedorExterno", [w] { R::FornecedorExterno(w); } },
        { "EnderecoCompleto", [] { R::EnderecoCompleto(3, EndTp_Fatura); } },
        { "EnderecoEntrega", [] { R::EnderecoEntrega(3); } },
        { "EmpresaConveniada", [] { R::EmpresaConveniada(); } },
        { "Funcao", [] { R::Funcao(); } },
        { "Veiculo", [w] { R::Veiculo(w); } },
        { "Apuracao", [w] { R::Apuracao(w); } },
        { "ModuloEcommerce", [] { R::ModuloEcommerce(); } },
        { "FaturaPrazo", [w] { R::FaturaPrazo(w); } },
        { "FaturaPrazo filtro", [w] { R::FaturaPrazo(false, w); } },
        { "TipoPagamento", [w] { R::TipoPagamento(w, true); } },
        { "TipoPagamento sem filtro", [w] { R::TipoPagamento(w, false); } },
        { "StatusCliente", [] { R::StatusCliente(); } },
        { "FCP", [w] { R::FCP(w); } },
        { "Reposicao", [w] { R::Reposicao(u"T"_s, w, true); } },
        { "TipoPedido", [w] { R::TipoPedido(w, true, false); } },
        { "TipoPedido kinds",
            [w] {
                R::TipoPedido({ TTipoPedidoTipo::TpPedTp_Venda, TTipoPedidoTipo::TpPedTp_Compra }, w, false);
            } },
        { "BalancaEletronica", [] { R::BalancaEletronica(); } },
        { "Bancos", [] { R::Bancos(); } },
        { "Mesa", [w] { R::Mesa(w); } },
        { "Moeda", [] { R::Moeda(); } },
        { "ContaCorrente", [w] { R::ContaCorrente(w); } },
        { "ContaCorrente kind", [] { R::ContaCorrente(CCTp_Caixa); } },
        { "CodigoCombustivelANP", [] { R::CodigoCombustivelANP(); } },
        { "CodigoCredenciadora", [] { R::CodigoCredenciadora(); } },
        { "Conta", [w] { R::Conta(CtaOr_CtaPagar, w); } },
        { "ContaCorrenteBoleto", [w] { R::ContaCorrenteBoleto(2, w); } },
        { "Credenciadora", [w] { R::Credenciadora(w); } },
        { "OperacaoFinanceira", [w] { R::OperacaoFinanceira(w); } },
        { "Terminal", [w] { R::Terminal(w); } },
        { "TerminalNumero", [w] { R::TerminalNumero(w); } },
        { "Departamento", [] { R::Departamento(); } },
        { "DptoEstoqueCompra", [] { R::DptoEstoqueCompra(); } },
        { "ProdutoGrade", [w] { R::ProdutoGrade(w); } },
        { "ProdutoGrupo", [] { R::ProdutoGrupo(); } },
        { "ProdutoIngrediente", [w] { R::ProdutoIngrediente(w); } },
        { "Produto", [w] { R::Produto(w); } },
        { "ProdutoSemStatus", [w] { R::ProdutoSemStatus(w); } },
        { "ProdutoSubgrupo", [w] { R::ProdutoSubgrupo(w); } },
    };
    return membros;
}

TEST(CatalogoRelatorioCadastros, EveryMemberStatementAndFilterPreparesOnTheSchema)
{
    const QString caminho = TestSupport::TestDatabase::NewDatabase();
    QStringList recusadas;
    for (const auto &[nome, chamada] : Membros()) {
        TCaptura captura;
        chamada();
        EXPECT_FALSE(captura.Vistas.isEmpty()) << nome;
        recusadas << TestCatalogo::Recusadas(caminho, QString::fromUtf8(nome), captura.Vistas);
    }
    EXPECT_TRUE(recusadas.isEmpty()) << recusadas.join(u"\n\n"_s).toStdString();
}

TEST(CatalogoRelatorioCadastros, InactiveCustomersAndNewestVersionsAreListed)
{
    const QString caminho = TestSupport::TestDatabase::NewDatabase();
    {
        TObservador observador(caminho);
        for (const QString &sql :
            {
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (31, 'ATIVO', 'S', 1)"_s,
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (32, 'INATIVO', 'S', 2)"_s,
                u"insert into VERSAO (ID, DESCRICAO) values (1, '1.0')"_s,
                u"insert into VERSAO (ID, DESCRICAO) values (2, '2.0')"_s,
            })
            observador.Executar(sql);
    }
    const auto listados = [&](const TChamada &pChamada) {
        return TestCatalogo::Valores(caminho, Construir(pChamada).SQL(), u"ID"_s);
    };
    EXPECT_EQ(listados([] { R::Cliente(QString(), false); }), QStringList { u"32"_s });
    EXPECT_EQ(listados([] { R::Cliente(QString(), true); }), QStringList { u"31"_s });
    EXPECT_EQ(listados([] { R::Versao(QString(), QString()); }), QStringList({ u"2"_s, u"1"_s }));
}

TEST(CatalogoRelatorioCadastros, ProductLookupsShowTheBrandAndJoinTheCallersCondition)
{
    R::INICIALIZAR();
    const TVista produto = Construir([] { R::Produto(u"OP.ID > 1 or OP.ID < 0"_s); });
    EXPECT_EQ(produto.Definicao.SQLFiltro, u"(OP.ID > 1 or OP.ID < 0) and (OP.STATUS = 0)"_s);
    EXPECT_EQ(produto.Definicao.SQLAgrupamento, u"1,2,3,4"_s);
    EXPECT_TRUE(produto.Definicao.SQLSelect.contains(u"PM.DESCRICAO MARCA,"_s));
    EXPECT_TRUE(produto.Colunas.contains(u"Marca|MARCA|200"_s));
    EXPECT_EQ(produto.Filtros.filter(u"|PM.DESCRICAO|"_s).size(), 1);
    EXPECT_EQ(produto.Filtros.filter(u"PF.NRO_FABRICANTE"_s).size(), 1);
    EXPECT_EQ(Construir([] { R::Produto(u"  "_s); }).Definicao.SQLFiltro, u"(OP.STATUS = 0)"_s);

    const TVista semStatus = Construir([] { R::ProdutoSemStatus(u" "_s); });
    EXPECT_TRUE(semStatus.Definicao.SQLFiltro.isEmpty());
    EXPECT_TRUE(semStatus.Filtros.filter(u"PF.NRO_FABRICANTE"_s).isEmpty());
    EXPECT_EQ(semStatus.Filtros.size(), 5);

    const TVista subgrupo = Construir([] { R::ProdutoSubgrupo(QString()); });
    EXPECT_EQ(subgrupo.Definicao.FieldResult, u"SubGrupoID"_s);
    EXPECT_EQ(subgrupo.Colunas.size(), 4);
    EXPECT_FALSE(subgrupo.Definicao.SQLSelect.contains(u"DEPARTAMENTO"_s, Qt::CaseInsensitive));

    const TVista grade = Construir([] { R::ProdutoGrade(QString()); });
    EXPECT_TRUE(grade.Colunas.filter(u"REFERENCIA"_s).isEmpty());
    EXPECT_TRUE(grade.Filtros.filter(u"REFERENCIA"_s).isEmpty());
    EXPECT_TRUE(Construir([] { R::ProdutoGrupo(); }).Definicao.SQLFiltro.isEmpty());
}

TEST(CatalogoRelatorioCadastros, ProductsWithAnyBarCodeAreListedOnceWithTheirGreatest)
{
    const QString caminho = TestSupport::TestDatabase::NewDatabase();
    {
        TObservador observador(caminho);
        for (const QString &sql :
            {
                u"insert into PRODUTO (ID, DESCRICAO, REFERENCIA, STATUS, TIPO) values (10, 'ARROZ', 'R10', 0, 0)"_s,
                u"insert into PRODUTO (ID, DESCRICAO, REFERENCIA, STATUS, TIPO) values (11, 'FEIJAO', 'R11', 1, 0)"_s,
                u"insert into PRODUTO (ID, DESCRICAO, REFERENCIA, STATUS, TIPO) values (12, 'SAL', 'R12', 0, 0)"_s,
                u"insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (1, 10, '111', 'N')"_s,
                u"insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (2, 10, '999', 'S')"_s,
                u"insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (3, 11, '222', 'N')"_s,
            })
            observador.Executar(sql);
    }
    const auto listados = [&](const TChamada &pChamada, const QString &pCampo) {
        return TestCatalogo::Valores(caminho, Construir(pChamada).SQL(), pCampo);
    };
    EXPECT_EQ(listados([] { R::Produto(QString()); }, u"ID"_s), QStringList { u"10"_s });
    EXPECT_EQ(listados([] { R::Produto(QString()); }, u"CODIGO_BARRA"_s), QStringList { u"999"_s });
    EXPECT_EQ(listados([] { R::ProdutoSemStatus(QString()); }, u"ID"_s), QStringList({ u"10"_s, u"11"_s }));
}

} // namespace

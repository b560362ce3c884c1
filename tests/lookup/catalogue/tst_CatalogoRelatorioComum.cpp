// The common catalogue's copy that the report filters open: what it builds differently from
// the main catalogue, through the runner seam, and every statement it builds on the schema.

#include "../../ui_vcl/AmbienteToolkit.h"
#include "tst_CatalogoBanco.h"
#include "tst_CatalogoHelpers.h"

#include "lookup/bPN_ConsultaComumRelatorioDinamico.h"
#include "lookup/catalogue/TPN_ConsultaComum.h"

#include <gtest/gtest.h>

#include <functional>

using TestCatalogo::TCaptura;
using TestCatalogo::TVista;
using TestSupport::ConectarTeste;
using TestSupport::TObservador;
using namespace Qt::StringLiterals;

namespace {

using R = bPN_ConsultaComumRelatorioDinamico::TPN_ConsultaComum;
using TChamada = std::function<void()>;

TVista Construir(const TChamada &pChamada)
{
    TCaptura captura;
    pChamada();
    return captura.Ultima();
}

const QString kCpfSimples
    = u"CPF|CNPJ_CPF|Cad.CNPJ_CPF|%1|999.999.999-99;1; "_s.arg(int(TFiltroTipo::TpFltr_ComMascara));
const QString kCnpjSimples
    = u"CNPJ|CNPJ_CPF|Cad.CNPJ_CPF|%1|!AA.AAA.AAA/AAAA-AA;1; "_s.arg(int(TFiltroTipo::TpFltr_ComMascara));

TEST(CatalogoRelatorioComum, PartyLookupsHavePlainTaxNumberFiltersAndNoNegativation)
{
    const QList<std::pair<const char *, TChamada>> membros {
        { "Cadastro", [] { R::Cadastro(u"T"_s, u"Cad.ID > 0"_s, true, false, true, nullptr); } },
        { "Cadastro kinds", [] { R::Cadastro(u"T"_s, { CadTp_Cliente }); } },
        { "Empresa", [] { R::Empresa(); } },
        { "Cliente", [] { R::Cliente(); } },
        { "Vendedor", [] { R::Vendedor(TVendedorTipo::VendTp_Externo, 5); } },
        { "VendedorInterno", [] { R::VendedorInterno(0); } },
        { "VendedorExterno", [] { R::VendedorExterno(1); } },
        { "Contabilista", [] { R::Contabilista(); } },
        { "CadastroEMail", [] { R::CadastroEMail(QString()); } },
    };
    for (const auto &[nome, chamada] : membros) {
        const TVista vista = Construir(chamada);
        EXPECT_TRUE(vista.Filtros.contains(kCpfSimples)) << nome;
        EXPECT_TRUE(vista.Filtros.contains(kCnpjSimples)) << nome;
        EXPECT_FALSE(vista.DestacarNegativado) << nome;
        EXPECT_FALSE(bool(vista.Pintor)) << nome;
        EXPECT_FALSE(vista.Definicao.SQLSelect.contains(u"NEGATIVADO"_s)) << nome;
    }
}

TEST(CatalogoRelatorioComum, SixParameterCadastroAlwaysJoinsTheStatusItIsGiven)
{
    struct TCaso {
        QString Where;
        bool Ativo;
        QString Filtro;
    };
    const QList<TCaso> casos {
        { QString(), true, u"(Cad.STATUS = 1)"_s },
        { QString(), false, u"(Cad.STATUS = 2)"_s },
        { u"Cad.CHK_CLIENTE = 'S'"_s, false, u"Cad.CHK_CLIENTE = 'S' and (Cad.STATUS = 2)"_s },
    };
    for (const TCaso &caso : casos) {
        const TVista vista
            = Construir([&] { R::Cadastro(u"Título"_s, caso.Where, false, true, caso.Ativo, nullptr); });
        EXPECT_EQ(vista.Definicao.SQLSelect, u"select Cad.* from CADASTRO Cad"_s);
        EXPECT_EQ(vista.Definicao.SQLFiltro.simplified(), caso.Filtro) << caso.Where.toStdString();
        EXPECT_EQ(vista.Definicao.FormCaption, u"Título"_s);
        EXPECT_TRUE(vista.Filtros.isEmpty());
        EXPECT_TRUE(vista.ConsultaAutomatico);
    }
    const TVista empresa = Construir([] { R::Empresa(); });
    EXPECT_EQ(empresa.Definicao.FormCaption, u"Consulta de Empresa"_s);
    EXPECT_TRUE(empresa.Definicao.SQLFiltro.contains(u"Cad.CHK_EMPRESA = 'S'"_s));
}

TEST(CatalogoRelatorioComum, OlderRowsDifferFromTheMainCatalogueAsTheyStand)
{
    const TVista fiscal = Construir([] { R::ProdutoFiscalGrupo(); });
    EXPECT_EQ(fiscal.Definicao.SQLSelect, u"select * from PRODUTO_FISCAL_GRUPO"_s);

    const TVista classe = Construir([] { R::ClassificacaoFiscalResultClass(); });
    EXPECT_EQ(classe.Definicao.SQLFiltro, u"(char_length(classificacao) = 8) and (ClsFsc.status = 0) "_s);
    EXPECT_TRUE(classe.Colunas.contains(u"Descrição|Descricao_String|400"_s));

    const TVista cnae = Construir([] { R::CNAE(QString()); });
    EXPECT_TRUE(cnae.Colunas.contains(u"Descrição|DESCRICAO|300"_s));

    const TVista municipios = Construir([] { R::Municipios(u"UF = 'SP'"_s, false); });
    EXPECT_EQ(municipios.Definicao.SQLOrdem, u"MUNICIPIO"_s);

    const TVista nota = Construir([] { R::NotaFiscal(QString(), u"NRO_NOTA"_s); });
    EXPECT_EQ(nota.Colunas,
        QStringList({ u"Nro Nota|NRO_NOTA|53"_s, u"Pedido|NRO_PEDIDO|53"_s, u"Empresa|LKP_EMPRESA|100"_s,
            u"Forn./Cliente|LKP_CADASTRO_NOME|180"_s, u"Emissão|DATA_EMISSAO|80"_s,
            u"Total|TOTAL_NOTA|53"_s }));
    EXPECT_TRUE(nota.Textos.isEmpty());
    EXPECT_FALSE(nota.ConsultaAutomatico);
    EXPECT_FALSE(nota.Definicao.SQLSelect.contains(u"LKP_MODELO"_s));
    EXPECT_TRUE(nota.Definicao.SQLSelect.contains(u"  Ped.NRO_PEDIDO   NRO_PEDIDO\r"_s));
    EXPECT_EQ(nota.Definicao.FieldResult, u"NRO_NOTA"_s);

    const TVista conta = Construir([] { R::ContaCorrente(3, { CCTp_Banco, CCTp_Cheque }, true); });
    EXPECT_FALSE(conta.Definicao.SQLFiltro.contains(u"PIX"_s));
    EXPECT_TRUE(conta.Definicao.SQLFiltro.startsWith(u"CC.STATUS =0 and ("_s));
    EXPECT_EQ(conta.Definicao.SQLFiltro.count(u"STATUS"_s), 1);
}

TEST(CatalogoRelatorioComum, ProductTextLookupsJoinTheirOlderConditions)
{
    struct TCaso {
        const char *Nome;
        std::function<void(const QString &)> Chamada;
        QString Where;
        QString Filtro;
    };
    const QList<TCaso> casos {
        { "CodigoBarra blank", [](const QString &w) { R::ProdutoCodigoBarraSemPreco(w); }, u"  "_s,
            u"(Pr.STATUS = 0) and (PR.TIPO <>1) "_s },
        { "CodigoBarra", [](const QString &w) { R::ProdutoCodigoBarraSemPreco(w); }, u"Pr.ID = 3"_s,
            u"Pr.ID = 3 and  (Pr.STATUS = 0) and (PR.TIPO <>1) "_s },
        { "Referencia blank", [](const QString &w) { R::ProdutoReferenciaSemPreco(w); }, QString(),
            u" referencia IS NOT NULL AND referencia <> '' AND (Pr.STATUS = 0) and (PR.TIPO <>1) "_s },
        { "Referencia", [](const QString &w) { R::ProdutoReferenciaSemPreco(w); }, u"Pr.ID = 3"_s,
            u"Pr.ID = 3 and referencia IS NOT NULL AND referencia <> '' AND (Pr.STATUS = 0) and (PR.TIPO <>1) "_s },
    };
    for (const TCaso &caso : casos) {
        const TVista vista = Construir([&] { caso.Chamada(caso.Where); });
        EXPECT_EQ(vista.Definicao.SQLFiltro, caso.Filtro) << caso.Nome;
    }
    const TVista barras = Construir([] { R::ProdutoCodigoBarraSemPreco(QString()); });
    EXPECT_FALSE(barras.Definicao.SQLSelect.contains(u"COD_BAR_CAIXA"_s));
    EXPECT_EQ(barras.Definicao.SQLOrdem, u"2"_s);
    const TVista referencia = Construir([] { R::ProdutoReferenciaSemPreco(QString()); });
    EXPECT_FALSE(referencia.Definicao.SQLSelect.contains(u"OBSERVACAO"_s, Qt::CaseInsensitive));
    EXPECT_EQ(referencia.Filtros.filter(u"Observação"_s).size(), 0);
    EXPECT_EQ(referencia.Filtros.size(), 4);
}

// Every member of the copy, with arguments that reach each of its conditions.
QList<std::pair<const char *, TChamada>> Membros()
{
    const QString w = u"1=1"_s;
    return {
        { "Cadastro", [] { R::Cadastro(u"T"_s, u"Cad.ID > 0"_s, true, true, false, nullptr); } },
        { "Cadastro kinds",
            [] {
                R::Cadastro(u"T"_s, { CadTp_Empresa, CadTp_Fornecedor });
            } },
        { "Empresa", [] { R::Empresa(); } },
        { "Cliente", [] { R::Cliente(); } },
        { "Vendedor", [] { R::Vendedor(TVendedorTipo::VendTp_Externo, 5); } },
        { "VendedorInterno", [] { R::VendedorInterno(0); } },
        { "VendedorExterno", [] { R::VendedorExterno(1); } },
        { "Contabilista", [] { R::Contabilista(); } },
        { "FuncionarioContabilidade", [w] { R::FuncionarioContabilidade(u"T"_s, w); } },
        { "FuncionarioContabilidade kinds",
            [] { R::FuncionarioContabilidade(u"T"_s, TCadastroTipos { CadTp_Funcionario }); } },
        { "CadastroEMail", [w] { R::CadastroEMail(w); } },
        { "ClienteCredito", [] { R::ClienteCredito(); } },
        { "EmpresasGrupo", [] { R::EmpresasGrupo(); } },
        { "BaseOrigem", [] { R::BaseOrigem(); } },
        { "EMail", [] { R::EMail(); } },
        { "Municipios", [w] { R::Municipios(w, true); } },
        { "Paises", [w] { R::Paises(w); } },
        { "ProdutoServicoGrupo", [w] { R::ProdutoServicoGrupo(w); } },
        { "CNAE", [w] { R::CNAE(w); } },
        { "ProdutoFiscalGrupo", [] { R::ProdutoFiscalGrupo(); } },
        { "ListaServico", [] { R::ListaServico(); } },
        { "HorarioREP", [] { R::HorarioREP(); } },
        { "RelogioREP", [] { R::RelogioREP(); } },
        { "UsuarioREP", [w] { R::UsuarioREP(w); } },
        { "HExtraREP", [] { R::HExtraREP(); } },
        { "Departamento", [] { R::Departamento(); } },
        { "Documento", [w] { R::Documento(w); } },
        { "Funcao", [] { R::Funcao(); } },
        { "ObservacaoFiscal", [] { R::ObservacaoFiscal(); } },
        { "ProdutoCodigoBarraSemPreco", [w] { R::ProdutoCodigoBarraSemPreco(w); } },
        { "ProdutoReferenciaSemPreco", [w] { R::ProdutoReferenciaSemPreco(w); } },
        { "ProdutoIDSemPreco", [w] { R::ProdutoIDSemPreco(w); } },
        { "ProdutoCodigoBarraSemPrecoMenorCodigoBarra",
            [w] { R::ProdutoCodigoBarraSemPrecoMenorCodigoBarra(w); } },
        { "ProdutoCodigoBarraSemPrecoPorFornecedor",
            [] { R::ProdutoCodigoBarraSemPrecoPorFornecedor(u"2"_s); } },
        { "ClassificacaoFiscal", [w] { R::ClassificacaoFiscal(w); } },
        { "ClassificacaoFiscalResultClass", [] { R::ClassificacaoFiscalResultClass(); } },
        { "ClassificacaoFiscalSemSimilarNasc", [w] { R::ClassificacaoFiscalSemSimilarNasc(1, w); } },
        { "NotaFiscalItem", [w] { R::NotaFiscalItem(w); } },
        { "NotaFiscal", [w] { R::NotaFiscal(w, u"ID"_s); } },
        { "ContaCorrente",
            [] {
                R::ContaCorrente(3, { CCTp_Banco, CCTp_Caixa, CCTp_Cheque }, true);
            } },
        { "TalaoCheque", [w] { R::TalaoCheque(w, true, false); } },
    };
}

TEST(CatalogoRelatorioComum, EveryMemberStatementAndFilterPreparesOnTheSchema)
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

class CatalogoRelatorioComumDados : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }

    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        TObservador observador(FCaminho);
        for (const QString &sql :
            {
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS) values (20, 'MATRIZ', 'S', 1)"_s,
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (21, 'ATIVO', 'S', 1)"_s,
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (22, 'INATIVO', 'S', 2)"_s,
                u"insert into PRODUTO_FISCAL_GRUPO (ID, DESCRICAO, STATUS) values (1, 'ATIVO', 0)"_s,
                u"insert into PRODUTO_FISCAL_GRUPO (ID, DESCRICAO, STATUS) values (2, 'INATIVO', 1)"_s,
            })
            observador.Executar(sql);
        ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
    }

    void TearDown() override { TBaseDadosPadrao::BD()->Desconectar(true); }

    QStringList Listados(const TChamada &pChamada)
    {
        return TestCatalogo::Valores(FCaminho, Construir(pChamada).SQL(), u"ID"_s);
    }

    QString FCaminho;
};

TEST_F(CatalogoRelatorioComumDados, ListsByStatusAsTheCopyDoes)
{
    EXPECT_EQ(Listados([] { R::Cadastro(u"T"_s, u"Cad.CHK_CLIENTE = 'S'"_s, true, false, false, nullptr); }),
        QStringList { u"22"_s });
    EXPECT_EQ(Listados([] { R::Cadastro(u"T"_s, u"Cad.CHK_CLIENTE = 'S'"_s, true, false, true, nullptr); }),
        QStringList { u"21"_s });
    EXPECT_EQ(Listados([] { R::Empresa(); }), QStringList { u"20"_s });
    EXPECT_EQ(Listados([] { R::ProdutoFiscalGrupo(); }), QStringList({ u"1"_s, u"2"_s }));
    EXPECT_EQ(Listados([] { TPN_ConsultaComum::ProdutoFiscalGrupo(); }), QStringList { u"1"_s });
}

TEST(CatalogoRelatorioComum, ResultsConvertAsTheMainMembersDo)
{
    TCaptura captura;
    captura.Responder(Variant());
    captura.Responder(Variant::Null());
    captura.Responder(Variant(u"8471.30.12"_s));
    captura.Responder(Variant());
    captura.Responder(Variant(1234));
    EXPECT_EQ(R::ClassificacaoFiscalResultClass(), u"0"_s);
    EXPECT_EQ(R::ClassificacaoFiscalResultClass(), u"0"_s);
    EXPECT_EQ(R::ClassificacaoFiscalResultClass(), u"8471.30.12"_s);
    EXPECT_EQ(R::NotaFiscal(QString(), u"NRO_NOTA"_s), 0);
    EXPECT_EQ(R::NotaFiscal(QString(), u"NRO_NOTA"_s), 1234);
}

} // namespace

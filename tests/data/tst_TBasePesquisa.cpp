#include "tst_TAbsHelpers.h"

#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TAbsQuery.h"
#include "data/TBasePesquisa.h"
#include "data/TBasePesquisaPaginada.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "data/fb/EFbError.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

using TestSupport::ConectarTeste;
using TestSupport::TObservador;

namespace {

// PRODUTO_TST has 250 rows, ID 1 to 250; PRECO has three decimal places.
const char *const kEsquema[] = {
    "create table PRODUTO_TST (ID integer not null primary key, NOME varchar(40), PRECO numeric(15, 3), "
    "FATOR double precision, QTDE integer, GRANDE bigint)",
    "create global temporary table TMP_PESQ (ID integer) on commit delete rows",
    "create table GRAVADO_TST (ID integer)",
    "execute block as declare i integer = 1; begin while (i <= 250) do begin "
    "insert into PRODUTO_TST values (:i, 'P' || :i, :i * 1.125, :i / 4.0, :i, :i); i = i + 1; end end",
};

// A query class as the screens write them: a fixed text, one criterion, the order.
class TCns_Produto : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    int FIdMaximo = 0;
    QString FTexto; // replaces the fixed text when set

    QString RetornaSQL() override
    {
        QString sql = FTexto.isEmpty() ? QStringLiteral("select ID, NOME, PRECO, FATOR, QTDE, GRANDE, "
                                                        "PRECO * 2 as DOBRO from PRODUTO_TST")
                                       : FTexto;
        const QString filtro = RetornaFiltro();
        if (!filtro.isEmpty())
            sql += QStringLiteral("\rwhere ") + filtro;
        if (FTexto.isEmpty())
            sql += QStringLiteral("\rorder by ID");
        return sql;
    }

    QString RetornaFiltro() override
    {
        QString filtro;
        if (FIdMaximo > 0)
            TPN_DataBase::FiltraNro(
                filtro, QStringLiteral("ID"), double(FIdMaximo), TNumericoFiltro::MenorOuIgual, true);
        return filtro;
    }

    void LimpaFiltro() override { FIdMaximo = 0; }
};

class TCns_ProdutoPaginado : public TBasePesquisaPaginada {
public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;

    int FIdMaximo = 0;

    QString RetornaSQL() override
    {
        QString sql = QStringLiteral("select ID, NOME, PRECO from PRODUTO_TST");
        const QString filtro = RetornaFiltro();
        if (!filtro.isEmpty())
            sql += QStringLiteral("\rwhere ") + filtro;
        return sql + QStringLiteral("\rorder by ID");
    }

    QString RetornaFiltro() override
    {
        return FIdMaximo > 0 ? QStringLiteral("(ID <= %1)").arg(FIdMaximo) : QString();
    }

    void LimpaFiltro() override { FIdMaximo = 0; }
};

// A query that builds and opens its statement itself.
class TCns_Contagem : public TBaseConsulta {
public:
    using TBaseConsulta::TBaseConsulta;

    int FIdMaximo = 0;

    void LimpaFiltro() override { FIdMaximo = 0; }

    void Abrir() override
    {
        const int idMaximo = FIdMaximo;
        TBaseConsulta::Abrir();
        DtSet()->SQL().SetText(
            QStringLiteral("select count(*) as N from PRODUTO_TST where ID <= %1").arg(idMaximo));
        DtSet()->Open();
    }
};

class BasePesquisa : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static QTemporaryDir raiz;
        qputenv("CALDRIX_ROOT", QFile::encodeName(raiz.path()));
        TConstanteInitialization::INICIALIZAR();
        TDadosGerais::INICIALIZAR();
    }

    void SetUp() override
    {
        FPath = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FPath);
        for (const char *comando : kEsquema)
            FObservador->Executar(QString::fromUtf8(comando));
        ASSERT_TRUE(ConectarTeste(FDb, FPath));
        TAbsCustomQuery::InstalarRastreio(
            [this](const QString &, const QString &, const QString &pTexto) { FComandos.append(pTexto); });
    }

    void TearDown() override
    {
        TAbsCustomQuery::InstalarRastreio(nullptr);
        TPN_DataBase::ClearMetadataCache(nullptr);
    }

    QStringList Paginas() const { return FComandos.filter(QStringLiteral("FIRST 100 SKIP")); }

    QString FPath;
    std::unique_ptr<TObservador> FObservador;
    TAbsDataBase FDb { nullptr };
    QObject FTela;
    QStringList FComandos;
};

TEST_F(BasePesquisa, CriteriaAreOneShotAlsoWhenOpeningFails)
{
    auto *cns = TBasePesquisa::Create<TCns_Produto>(&FTela, &FDb);
    EXPECT_TRUE(cns->Transaction()->ReadOnly());
    EXPECT_EQ(cns->DataSource()->DataSet(), cns->DtSet());

    cns->FIdMaximo = 3;
    cns->Abrir();
    EXPECT_EQ(cns->FIdMaximo, 0);
    EXPECT_FALSE(cns->InLoading());
    EXPECT_EQ(cns->QuantidadeRegistros(), 3);
    EXPECT_TRUE(cns->Transaction()->InTransaction());
    EXPECT_EQ(cns->Campo(QStringLiteral("NOME"))->AsString(), QStringLiteral("P1"));
    EXPECT_THROW(cns->Campo(QStringLiteral("NADA")), EDatabaseError);

    cns->FIdMaximo = 5;
    cns->Fechar(false);
    EXPECT_EQ(cns->FIdMaximo, 5);
    EXPECT_FALSE(cns->Transaction()->InTransaction());
    EXPECT_FALSE(cns->DtSet()->Active());
    cns->Fechar(true);
    EXPECT_EQ(cns->FIdMaximo, 0);

    cns->FIdMaximo = 7;
    cns->FTexto = QStringLiteral("select NADA from TABELA_INEXISTENTE");
    EXPECT_THROW(cns->Abrir(), Exception);
    EXPECT_EQ(cns->FIdMaximo, 0);
    EXPECT_FALSE(cns->InLoading());
    EXPECT_FALSE(cns->Transaction()->InTransaction());
}

TEST_F(BasePesquisa, DecimalColumnsShowTheirOriginsDecimalPlaces)
{
    auto *cns = TBasePesquisa::Create<TCns_Produto>(&FTela, &FDb);
    cns->Abrir();
    const auto formato
        = [&](const char *pCampo) { return cns->Campo(QString::fromLatin1(pCampo))->DisplayFormat(); };
    EXPECT_EQ(formato("PRECO"), QStringLiteral(",0.000"));
    EXPECT_EQ(formato("DOBRO"), QStringLiteral(",0.00")); // computed: no origin
    EXPECT_EQ(formato("FATOR"), QStringLiteral(",0.")); // a float column has no scale
    EXPECT_EQ(formato("QTDE"), QString());
    EXPECT_EQ(formato("GRANDE"), QString());
    EXPECT_EQ(cns->Campo(QStringLiteral("PRECO"))->DisplayText(), QStringLiteral("1.125"));

    cns->FTexto = QStringLiteral("select SALDO from SP_GET_PRODUTO_SALDO(1, 1)"); // the schema's
    cns->Abrir();
    EXPECT_EQ(formato("SALDO"), QStringLiteral(",0.00"));
}

TEST_F(BasePesquisa, ThePrefixBlockRunsFirstInTheSameTransaction)
{
    auto *cns = TBasePesquisa::Create<TCns_Produto>(&FTela, &FDb);
    cns->FTexto = QStringLiteral("/*<Executar_Antes>insert into TMP_PESQ (ID) values (7)</executar_antes>*/\r"
                                 "select ID from TMP_PESQ");
    cns->Abrir();
    EXPECT_EQ(cns->QuantidadeRegistros(), 1);
    EXPECT_EQ(cns->Campo(QStringLiteral("ID"))->AsInteger(), 7);
    EXPECT_TRUE(FComandos.last().startsWith(QStringLiteral("/*<Executar_Antes>")));
}

TEST_F(BasePesquisa, CountingKeepsTheCurrentRow)
{
    auto *cns = TBasePesquisa::Create<TCns_Produto>(&FTela, &FDb);
    cns->Abrir();
    cns->DtSet()->SetRecNo(5);
    EXPECT_EQ(cns->QuantidadeRegistros(), 250);
    EXPECT_EQ(cns->DtSet()->RecNo(), 5);
    EXPECT_FALSE(cns->DtSet()->ControlsDisabled());
}

// Closing a query that borrows a record's transaction once committed the record's
// unfinished work; it must end only the level its own Abrir started.
TEST_F(BasePesquisa, ClosingABorrowingQueryLeavesTheOwnersWorkToTheOwner)
{
    TBase registro(&FTela, &FDb);
    registro.Transaction()->StartTransaction();
    ASSERT_TRUE(
        FDb.ExecuteSQL(registro.Transaction(), QStringLiteral("insert into GRAVADO_TST values (1)"), {}));

    auto *cns = TBasePesquisa::Create<TCns_Produto>(&registro);
    EXPECT_EQ(cns->Transaction(), registro.Transaction());
    EXPECT_FALSE(cns->Transaction()->ReadOnly());
    cns->FTexto = QStringLiteral("select count(*) as N from GRAVADO_TST");
    cns->Abrir();
    EXPECT_EQ(cns->Campo(QStringLiteral("N"))->AsInteger(), 1); // the owner's row, seen inside
    cns->Fechar(true);
    cns->Abrir();
    delete cns;

    EXPECT_TRUE(registro.Transaction()->InTransaction());
    EXPECT_EQ(FObservador->Valor(QStringLiteral("select count(*) from GRAVADO_TST")).AsInteger(), 0);
    registro.Transaction()->Commit();
    EXPECT_EQ(FObservador->Valor(QStringLiteral("select count(*) from GRAVADO_TST")).AsInteger(), 1);
}

TEST_F(BasePesquisa, AQueryThatOpensItselfClearsItsCriteriaAndLeavesABorrowedTransaction)
{
    TBase registro(&FTela, &FDb);
    registro.Transaction()->StartTransaction();
    auto *cns = TBaseConsulta::Create<TCns_Contagem>(&registro);
    EXPECT_EQ(cns->DataSource()->DataSet(), cns->DtSet());
    cns->FIdMaximo = 12;
    cns->Abrir();
    EXPECT_EQ(cns->FIdMaximo, 0);
    EXPECT_EQ(cns->Campo(QStringLiteral("N"))->AsInteger(), 12);
    cns->Fechar();
    cns->Fechar();
    EXPECT_TRUE(registro.Transaction()->InTransaction());
    registro.Transaction()->Commit();
}

TEST_F(BasePesquisa, ALostConnectionIsNoErrorOnlyWhenTheQueryOwnsItsTransaction)
{
    auto *proprio = TBasePesquisa::Create<TCns_Produto>(&FTela, &FDb);
    proprio->Abrir();
    TBase registro(&FTela, &FDb);
    auto *emprestado = TBasePesquisa::Create<TCns_Produto>(&registro);
    emprestado->Abrir();

    FObservador->Derrubar(FDb);
    EXPECT_NO_THROW(proprio->Fechar(true));
    EXPECT_FALSE(proprio->Transaction()->InTransaction());
    EXPECT_THROW(emprestado->Fechar(true), EFbError);
    proprio->Abrir(); // the connection is made again at the next start
    EXPECT_EQ(proprio->QuantidadeRegistros(), 250);
    delete proprio;
    delete emprestado;
}

// ----------------------------------------------------------------------------------------------

TEST(PesquisaPaginadaTexto, PagedText)
{
    struct {
        const char *Base;
        int Tamanho, Offset;
        const char *Paginado;
    } const casos[] = {
        { "select first 10 a from t", 100, 0, "select FIRST 100 SKIP 0  a from t" },
        { "SELECT DISTINCT x FROM t", 100, 0, "SELECT FIRST 100 SKIP 0  DISTINCT x FROM t" },
        { "select first (5 + 5) skip 3 a from t", 100, 200, "select FIRST 100 SKIP 200  a from t" },
        { "select firstname from t", 50, 10, "select FIRST 50 SKIP 10  firstname from t" },
        { "select\r\n  a from t", 100, 0, "select FIRST 100 SKIP 0 \r\n  a from t" },
        { "/*<executar_antes>select 1 from x</executar_antes>*/ select a from t", 100, 100,
            "/*<executar_antes>select 1 from x</executar_antes>*/ select FIRST 100 SKIP 100  a from t" },
        { "execute procedure p", 100, 0, "execute procedure p" },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(
            TBasePesquisaPaginada::SQLPaginado(QString::fromLatin1(caso.Base), caso.Tamanho, caso.Offset),
            QString::fromLatin1(caso.Paginado))
            << caso.Base;
}

TEST(PesquisaPaginadaTexto, CountSkipsStringsCommentsAndSubSelects)
{
    struct {
        const char *Texto;
        const char *Contagem;
    } const casos[] = {
        { "select a, (select count(*) from b) as n from t where x = 1 order by a;",
            "SELECT COUNT(*) from t where x = 1" },
        { "select 'from x' as a from t where n = 'order by' order by a",
            "SELECT COUNT(*) from t where n = 'order by'" },
        { "select 'it''s from' a from t where b = 'x'' order by' order by a",
            "SELECT COUNT(*) from t where b = 'x'' order by'" },
        { "select a /* from c */ from t -- order by z\nwhere b = 1 order by a",
            "SELECT COUNT(*) from t -- order by z\nwhere b = 1" },
        { "select x.a from (select a from t order by a) x order by x.a",
            "SELECT COUNT(*) from (select a from t order by a) x" },
        { "select ordem from t where ordem > 1 order\r\n by ordem ;",
            "SELECT COUNT(*) from t where ordem > 1" },
        { "select a from t order a", "SELECT COUNT(*) from t order a" },
        { "/*<executar_antes>delete from x</executar_antes>*/\rselect a from t order by a",
            "/*<executar_antes>delete from x</executar_antes>*/\rSELECT COUNT(*) from t" },
        { "select (select max(a) from t)", "select (select max(a) from t)" },
        { "execute procedure p", "execute procedure p" },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(TBasePesquisaPaginada::SQLContagem(QString::fromLatin1(caso.Texto)),
            QString::fromLatin1(caso.Contagem))
            << caso.Texto;
}

TEST_F(BasePesquisa, PagesOfAHundredLoadAsTheUserScrolls)
{
    QWidget form;
    auto *cns = TBasePesquisaPaginada::Create<TCns_ProdutoPaginado>(&form, &FDb);
    ASSERT_TRUE(cns->PaginacaoAtiva());
    QStringList eventos;
    cns->SetOnBeforeCarregarProximaPagina([&](QObject *pSender) {
        EXPECT_EQ(pSender, cns);
        eventos << QStringLiteral("antes %1").arg(cns->PaginacaoOffset());
    });
    cns->SetOnAfterCarregarProximaPagina(
        [&](QObject *) { eventos << QStringLiteral("depois %1").arg(cns->PaginacaoOffset()); });
    int aberturas = 0;
    cns->SetOnAfterFirstOpen([&](QObject *) { ++aberturas; });

    cns->Abrir();
    TDataSet *dados = cns->DtSet();
    EXPECT_EQ(cns->DataSource()->DataSet(), dados);
    EXPECT_EQ(dados->RecordCount(), 100);
    EXPECT_EQ(cns->PaginacaoOffset(), 100);
    EXPECT_FALSE(cns->PaginacaoUltimaPagina());
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(cns->Campo(QStringLiteral("PRECO"))->DisplayFormat(), QStringLiteral(",0.000"));

    dados->SetRecNo(89);
    EXPECT_EQ(dados->RecordCount(), 100);
    dados->SetRecNo(90);
    EXPECT_EQ(dados->RecordCount(), 200);
    EXPECT_EQ(dados->RecNo(), 90);
    dados->SetRecNo(190);
    EXPECT_EQ(dados->RecordCount(), 250);
    EXPECT_EQ(cns->PaginacaoOffset(), 250);
    EXPECT_TRUE(cns->PaginacaoUltimaPagina());
    dados->Last();
    EXPECT_EQ(dados->FieldByName(QStringLiteral("ID")).AsInteger(), 250);

    EXPECT_EQ(eventos,
        QStringList({ "antes 0", "depois 100", "antes 100", "depois 200", "antes 200", "depois 250" }));
    EXPECT_EQ(Paginas().size(), 3);
    EXPECT_TRUE(Paginas().last().contains(QStringLiteral("select FIRST 100 SKIP 200  ID, NOME")));
    EXPECT_EQ(cns->QuantidadeRegistros(), 250);
    EXPECT_TRUE(FComandos.last().startsWith(QStringLiteral("SELECT COUNT(*) from PRODUTO_TST")));

    cns->Fechar(true);
    EXPECT_FALSE(dados->Active());
    EXPECT_TRUE(cns->SQLPaginacaoBase().isEmpty());
    EXPECT_TRUE(cns->OnPrimeiraPagina());
    EXPECT_FALSE(cns->Transaction()->InTransaction());
}

TEST_F(BasePesquisa, TwoHundredRowsMarkTheLastPageOnlyWhenAnEmptyPageComes)
{
    QWidget form;
    auto *cns = TBasePesquisaPaginada::Create<TCns_ProdutoPaginado>(&form, &FDb);
    cns->FIdMaximo = 200;
    cns->Abrir();
    EXPECT_EQ(cns->FIdMaximo, 0);
    cns->DtSet()->SetRecNo(95);
    cns->DtSet()->SetRecNo(195);
    EXPECT_EQ(cns->DtSet()->RecordCount(), 200);
    EXPECT_TRUE(cns->PaginacaoUltimaPagina());
    EXPECT_EQ(Paginas().size(), 3);
    // The criterion was one-shot; the base text still holds it for the count.
    EXPECT_EQ(cns->QuantidadeRegistros(), 200);
}

TEST_F(BasePesquisa, ADynamicFilterLoadsPagesUntilHalfAPageIsKept)
{
    QWidget form;
    auto *cns = TBasePesquisaPaginada::Create<TCns_ProdutoPaginado>(&form, &FDb);
    cns->SetOnFiltroDinamico(
        [](TDataSet *pQuery) { return pQuery->FieldByName(QStringLiteral("ID")).AsInteger() % 10 == 0; });
    cns->Abrir();
    EXPECT_EQ(cns->DtSet()->RecordCount(), 25);
    EXPECT_EQ(cns->PaginacaoOffset(), 250);
    EXPECT_TRUE(cns->PaginacaoUltimaPagina());
    EXPECT_EQ(Paginas().size(), 3);
}

TEST_F(BasePesquisa, WithoutAFormEveryRowLoadsAtOnce)
{
    auto *cns = TBasePesquisaPaginada::Create<TCns_ProdutoPaginado>(&FTela, &FDb);
    EXPECT_FALSE(cns->PaginacaoAtiva());
    int eventos = 0;
    cns->SetOnBeforeCarregarProximaPagina([&](QObject *) { ++eventos; });
    cns->Abrir();
    EXPECT_EQ(cns->DtSet()->RecordCount(), 250);
    EXPECT_TRUE(cns->PaginacaoUltimaPagina());
    cns->DtSet()->Last();
    cns->CarregarProximaPagina();
    EXPECT_EQ(eventos, 0);
    EXPECT_TRUE(Paginas().isEmpty());
}

TEST_F(BasePesquisa, APagedPrefixRunsOncePerOpen)
{
    QWidget form;
    auto *cns = TBasePesquisaPaginada::Create<TCns_ProdutoPaginado>(&form, &FDb);
    cns->SetPaginacaoTamanho(1);
    cns->SetPaginacaoMargem(0);
    cns->ReOpenOnTitleClick(
        QStringLiteral("/*<executar_antes>insert into TMP_PESQ (ID) values (7)</executar_antes>*/\r"
                       "select ID from (select ID from TMP_PESQ union all "
                       "select ID from PRODUTO_TST where ID <= 2)"));
    for (int i = 0; i < 10 && !cns->PaginacaoUltimaPagina(); ++i)
        cns->DtSet()->Last();
    EXPECT_EQ(cns->DtSet()->RecordCount(), 3);
    EXPECT_TRUE(cns->PaginacaoUltimaPagina());
    EXPECT_TRUE(cns->SQLPaginacaoBase().contains(QStringLiteral("union all")));
}

TEST_F(BasePesquisa, AFailingScrollLoadKeepsTheRowsAndTellsTheScreen)
{
    QWidget form;
    auto *cns = TBasePesquisaPaginada::Create<TCns_ProdutoPaginado>(&form, &FDb);
    QStringList falhas;
    QObject::connect(cns, &TBasePesquisaPaginada::PaginaNaoCarregada,
        [&](const QString &pMensagem) { falhas << pMensagem; });
    int depois = 0;
    cns->SetOnAfterCarregarProximaPagina([&](QObject *) { ++depois; });
    cns->Abrir();
    cns->SetOnFiltroDinamico([](TDataSet *) -> bool { throw EDatabaseError(QStringLiteral("falhou")); });
    cns->DtSet()->SetRecNo(95);
    EXPECT_EQ(falhas, QStringList({ "falhou" }));
    EXPECT_EQ(depois, 2);
    EXPECT_FALSE(cns->PaginacaoCarregando());
    EXPECT_EQ(cns->DtSet()->RecordCount(), 100);
    EXPECT_TRUE(cns->Transaction()->InTransaction()); // Abrir's level stays
    cns->Fechar(true);
    EXPECT_FALSE(cns->Transaction()->InTransaction());
}

} // namespace

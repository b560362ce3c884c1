#include "tst_TAbsHelpers.h"

#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "data/TAbsQuery.h"
#include "data/TBasePesquisa.h"
#include "data/TBaseSelecao.h"
#include "data/TBaseSelecaoPaginada.h"
#include "data/TDtSetTemp.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

using TestSupport::ConectarTeste;
using TestSupport::TObservador;

namespace {

const char *const kEsquema[] = {
    "create table PRODUTO_TST (ID integer not null primary key, NOME varchar(40))",
    "create global temporary table TMP_SEL (ID integer) on commit delete rows",
    "execute block as declare i integer = 1; begin while (i <= 250) do begin "
    "insert into PRODUTO_TST values (:i, 'P' || :i); i = i + 1; end end",
};

// A selection class as the screens write them: its columns, a criterion, its own Abrir.
template <class TBaseDaSelecao> class TSel_Produto : public TBaseDaSelecao {
public:
    using TBaseDaSelecao::TBaseDaSelecao;

    int FIdMaximo = 0;
    QString FColunas = QStringLiteral("ID, NOME");
    int FLimpezas = 0;

    QString RetornaSQLSelecao() override
    {
        QString sql = QStringLiteral("select %1 from PRODUTO_TST").arg(FColunas);
        if (FIdMaximo > 0)
            sql += QStringLiteral(" where ID <= %1").arg(FIdMaximo);
        return sql + QStringLiteral(" order by ID");
    }

    void LimpaFiltro() override { ++FLimpezas; }

    void Abrir() override
    {
        this->LoadFromDB();
        this->DtSet()->First();
    }

protected:
    void AfterConstruction() override
    {
        this->DtSet()->FieldDefs().Add(QStringLiteral("ID"), ftInteger);
        this->DtSet()->FieldDefs().Add(QStringLiteral("NOME"), ftString, 40);
        TBaseDaSelecao::AfterConstruction();
    }
};

using TSel_Simples = TSel_Produto<TBaseSelecao>;
using TSel_Paginada = TSel_Produto<TBaseSelecaoPaginada>;

class BaseSelecao : public ::testing::Test {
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
    }

    template <class TSel> TSel *Criar(QObject *pDono)
    {
        auto *selecao = TBaseSelecaoCursor::Create<TSel>(pDono, &FDb);
        selecao->SetOnCountChange([this](QObject *, int pAntes, int pDepois) {
            FContagens.append({ pAntes, pDepois });
        });
        return selecao;
    }

    // Ticks the rows at the given 1-based positions.
    static void Marcar(TBaseSelecaoCursor &pSelecao, std::initializer_list<int> pLinhas)
    {
        for (int linha : pLinhas) {
            pSelecao.DtSet()->SetRecNo(linha);
            pSelecao.MarcaDesmarca();
        }
    }

    QString FPath;
    std::unique_ptr<TObservador> FObservador;
    TAbsDataBase FDb { nullptr };
    QObject FTela;
    QList<std::pair<int, int>> FContagens;
};

TEST_F(BaseSelecao, TickUntickAndCount)
{
    auto *sel = Criar<TSel_Simples>(&FTela);
    EXPECT_EQ(sel->DataSource()->DataSet(), sel->DtSet());
    EXPECT_EQ(sel->DtSet()->FindField(TBaseSelecaoCursor::Selecionado)->DataType(), ftBoolean);
    EXPECT_FALSE(sel->RegistroSelecionado());
    sel->MarcaDesmarca(); // an empty set: nothing
    EXPECT_EQ(sel->SelecionadoCount(), 0);

    sel->FIdMaximo = 10;
    sel->Abrir();
    EXPECT_EQ(sel->DtSet()->RecordCount(), 10);
    EXPECT_EQ(FContagens.last(), std::make_pair(0, 0));
    EXPECT_EQ(sel->Campo(QStringLiteral("NOME"))->AsString(), QStringLiteral("P1"));
    EXPECT_EQ(sel->Campo(QStringLiteral("NADA")), nullptr);

    FContagens.clear();
    Marcar(*sel, { 1, 3, 5 });
    EXPECT_EQ(sel->SelecionadoCount(), 3);
    EXPECT_TRUE(sel->RegistroSelecionado());
    Marcar(*sel, { 1 });
    EXPECT_EQ(sel->SelecionadoCount(), 2);
    EXPECT_EQ(FContagens, (QList<std::pair<int, int>> { { 0, 1 }, { 1, 2 }, { 2, 3 }, { 3, 2 } }));

    sel->MarcaDesmarcaTodos(true);
    EXPECT_EQ(sel->SelecionadoCount(), 10);
    sel->MarcaDesmarcaTodos(false);
    EXPECT_EQ(sel->SelecionadoCount(), 0);

    // An untick with the count at 0 changes nothing and tells nobody.
    FContagens.clear();
    sel->SelecionadoChange(sel->Campo(TBaseSelecaoCursor::Selecionado));
    EXPECT_EQ(sel->SelecionadoCount(), 0);
    EXPECT_TRUE(FContagens.isEmpty());

    Marcar(*sel, { 2 });
    const int limpezas = sel->FLimpezas;
    sel->Fechar();
    EXPECT_EQ(sel->SelecionadoCount(), 0);
    EXPECT_TRUE(sel->DtSet()->IsEmpty());
    EXPECT_EQ(sel->FLimpezas, limpezas + 1);
    EXPECT_EQ(FContagens.last(), std::make_pair(0, 0));
}

TEST_F(BaseSelecao, DeletingATickedRowLowersTheCount)
{
    auto *sel = Criar<TSel_Simples>(&FTela);
    sel->FIdMaximo = 10;
    sel->Abrir();
    Marcar(*sel, { 1, 2 });
    sel->DtSet()->SetRecNo(1);
    sel->DtSet()->Delete();
    EXPECT_EQ(sel->SelecionadoCount(), 1);
    sel->DtSet()->Last();
    sel->DtSet()->Delete();
    EXPECT_EQ(sel->SelecionadoCount(), 1);
    EXPECT_EQ(sel->DtSet()->RecordCount(), 8);
    // Rows that were deleted stay out of every filter.
    sel->Filtrar(BsSelFltr_NaoFiltrar);
    EXPECT_EQ(sel->DtSet()->RecordCount(), 8);
}

TEST_F(BaseSelecao, FilterShowsTickedOrUntickedRows)
{
    auto *sel = Criar<TSel_Simples>(&FTela);
    sel->FIdMaximo = 10;
    sel->Abrir();
    Marcar(*sel, { 2, 4, 6 });
    const struct {
        TBaseSelecaoFiltrar Filtro;
        int Linhas;
    } casos[]
        = { { BsSelFltr_Selecionados, 3 }, { BsSelFltr_NaoSelecionados, 7 }, { BsSelFltr_NaoFiltrar, 10 } };
    for (const auto &caso : casos) {
        sel->Filtrar(caso.Filtro);
        EXPECT_EQ(sel->DtSet()->RecordCount(), caso.Linhas) << int(caso.Filtro);
    }
    // Ticking every unticked row while only those are shown reaches all of them.
    sel->Filtrar(BsSelFltr_NaoSelecionados);
    sel->MarcaDesmarcaTodos(true);
    EXPECT_EQ(sel->SelecionadoCount(), 10);
    EXPECT_TRUE(sel->DtSet()->IsEmpty());
}

TEST_F(BaseSelecao, TickingAllOnAPagedSelectionLoadsEveryPage)
{
    QWidget form;
    auto *sel = Criar<TSel_Paginada>(&form);
    ASSERT_TRUE(sel->PaginacaoAtiva());
    int paginas = 0;
    sel->SetOnBeforeCarregarProximaPagina([&](QObject *) { ++paginas; });
    sel->Abrir();
    EXPECT_EQ(sel->DtSet()->RecordCount(), 100);
    EXPECT_EQ(sel->PaginacaoOffset(), 100);
    sel->MarcaDesmarcaTodos(true);
    EXPECT_EQ(paginas, 3);
    EXPECT_EQ(sel->DtSet()->RecordCount(), 250);
    EXPECT_TRUE(sel->PaginacaoUltimaPagina());
    EXPECT_EQ(sel->SelecionadoCount(), 250);
    EXPECT_EQ(sel->QuantidadeRegistros(), 250);
    EXPECT_FALSE(sel->Transaction()->InTransaction());

    sel->Fechar();
    EXPECT_TRUE(sel->DtSet()->IsEmpty());
    EXPECT_TRUE(sel->SQLPaginacaoBase().isEmpty());
    EXPECT_EQ(sel->SelecionadoCount(), 0);
    sel->MarcaDesmarcaTodos(true); // nothing loaded: nothing to page through
    EXPECT_EQ(paginas, 3);
}

TEST_F(BaseSelecao, ScrollingLoadsTheNextPageOfASelection)
{
    QWidget form;
    auto *sel = Criar<TSel_Paginada>(&form);
    sel->Abrir();
    sel->DtSet()->SetRecNo(90);
    EXPECT_EQ(sel->DtSet()->RecordCount(), 200);
    EXPECT_EQ(sel->DtSet()->RecNo(), 90);
}

TEST_F(BaseSelecao, RowsThatArriveTickedAreCounted)
{
    auto *sel = Criar<TSel_Paginada>(&FTela);
    EXPECT_FALSE(sel->PaginacaoAtiva());
    sel->FIdMaximo = 5;
    sel->FColunas = QStringLiteral("ID, NOME, (ID <= 3) as \"Selecionado\"");
    sel->Abrir();
    EXPECT_EQ(sel->DtSet()->RecordCount(), 5);
    EXPECT_TRUE(sel->PaginacaoUltimaPagina());
    EXPECT_EQ(sel->SelecionadoCount(), 3);
    EXPECT_EQ(FContagens.last(), std::make_pair(3, 3));
}

TEST_F(BaseSelecao, TheSelectionCountWrapsTheWholeText)
{
    auto *sel = Criar<TSel_Paginada>(&FTela);
    const struct {
        const char *Texto;
        const char *Contagem;
    } casos[] = {
        { "select a from t where x = 1 order by a;",
            "SELECT COUNT(*) FROM (select a from t where x = 1) PAGINACAO" },
        { "  select a from t  ", "SELECT COUNT(*) FROM (select a from t) PAGINACAO" },
        { "select a from t order by a, (select max(b) from u)",
            "SELECT COUNT(*) FROM (select a from t order by a, (select max(b) from u)) PAGINACAO" },
        { "select a from t order by case when a > 1 then 0 else 1 end",
            "SELECT COUNT(*) FROM (select a from t order by case when a > 1 then 0 else 1 end) PAGINACAO" },
        { "/*<Executar_Antes>delete from x</executar_antes>*/ select a from t Order By a",
            "SELECT COUNT(*) FROM (select a from t) PAGINACAO" },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(
            sel->RetornaSQLContagem(QString::fromLatin1(caso.Texto)), QString::fromLatin1(caso.Contagem))
            << caso.Texto;
}

TEST_F(BaseSelecao, APrefixRunsOnlyWhenItsMarkersAreInOrder)
{
    auto *sel = Criar<TSel_Paginada>(&FTela);
    const auto linhas = [&] {
        TAbsTransaction *transacao = sel->Transaction();
        std::unique_ptr<TAbsQuery> contagem(transacao->GetNewAbsQuery());
        contagem->SQL().SetText(QStringLiteral("select count(*) from TMP_SEL"));
        contagem->Open();
        return contagem->Fields(0)->AsInteger();
    };
    sel->Transaction()->StartTransaction();
    sel->ExecutarAntes(
        QStringLiteral("</executar_antes>*/ insert into TMP_SEL values (1) /*<executar_antes>"));
    EXPECT_EQ(linhas(), 0);
    sel->ExecutarAntes(
        QStringLiteral("/*<executar_antes>insert into TMP_SEL values (1)</executar_antes>*/ select 1"));
    EXPECT_EQ(linhas(), 1);
    sel->Transaction()->Rollback();
}

} // namespace

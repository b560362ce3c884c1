#include "data/tst_TAbsHelpers.h"

#include "data/TAbsQuery.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "ui_fmx/controls/TAdapterListViewExDataSet.h"
#include "ui_fmx/toolkit/TFmxControles.h"

#include <QTest>

using TestSupport::ConectarTeste;

namespace {

class TFrameLinha : public TPNFrame {
    Q_OBJECT
public:
    explicit TFrameLinha(QWidget *pParent = nullptr)
        : TPNFrame(pParent)
    {
        resize(300, 50);
        Criar<TTextView>(QStringLiteral("txtNome"));
        Criar<TTextView>(QStringLiteral("txtValor"));
        Criar<TPNLabel>(QStringLiteral("lblValor"));
    }
    QString Texto(const char *pNome) const
    {
        return static_cast<QLabel *>(FindComponent(QString::fromLatin1(pNome)))->text();
    }
};

const TListViewExDataSetFrameClass kFrame = TListViewExDataSetFrameClass::Of<TFrameLinha>();

// 250 rows read by a query of the database layer, shown in a list ten rows high.
class AdapterConsulta : public ::testing::Test {
protected:
    void SetUp() override
    {
        FPath = TestSupport::TestDatabase::NewDatabase();
        ASSERT_TRUE(ConectarTeste(FDb, FPath));
        TestSupport::TObservador observador(FPath);
        observador.Executar(QStringLiteral(
            "create table ITEM (ID integer not null primary key, NOME varchar(20), VALOR numeric(15,2))"));
        observador.Executar(
            QStringLiteral("execute block as declare i integer = 1; begin "
                           "while (i <= 250) do begin "
                           "insert into ITEM values (:i, 'Nome ' || lpad(:i, 3, '0'), :i * 1.5); "
                           "i = i + 1; end end"));
        FTrans.SetAbsDataBase(&FDb);
        FTrans.StartTransaction();
        FQuery.SetAbsTransaction(&FTrans);
        FQuery.SQL().SetText(QStringLiteral("select ID, NOME, VALOR from ITEM order by ID"));
        FQuery.Open();
        FLista.resize(300, 500);
    }

    void TearDown() override
    {
        FLista.SetAdapter(nullptr);
        FAdapter.reset();
        FQuery.Close();
        FTrans.Rollback();
    }

    void Ligar()
    {
        FAdapter = std::make_unique<TAdapterListViewExDataSet>(&FQuery, kFrame,
            QStringList { QStringLiteral("NOME"), QStringLiteral("VALOR") },
            QStringList { QStringLiteral("txtNome"), QStringLiteral("txtValor") }, 0);
        FLista.SetAdapter(FAdapter.get());
    }

    QString NomeDaLinha(int pIndice) const
    {
        auto *frame = static_cast<TFrameLinha *>(FAdapter->VisibleFrame(pIndice));
        return frame ? frame->Texto("txtNome") : QStringLiteral("<fora de vista>");
    }

    QString FPath;
    TAbsDataBase FDb { nullptr };
    TAbsTransaction FTrans;
    TAbsQuery FQuery;
    TNorviaFMXListView FLista;
    std::unique_ptr<TAdapterListViewExDataSet> FAdapter;
};

TEST_F(AdapterConsulta, LoadsAHundredRowsAtATimeWhileScrollingAndKeepsTheQueryOnItsRecord)
{
    FQuery.SetRecNo(5);
    Ligar();

    EXPECT_EQ(FAdapter->DataCacheMode(), dcmLazyRows);
    EXPECT_EQ(FLista.Count(), 100);
    EXPECT_EQ(FLista.RowHeight(), 50) << "rows take the frame's height";
    EXPECT_EQ(NomeDaLinha(0), QStringLiteral("Nome 001"));
    EXPECT_EQ(NomeDaLinha(9), QStringLiteral("Nome 010"));

    for (const int esperado : { 200, 250 }) {
        FLista.ScrollToRow(FAdapter->LoadedCount() - 10);
        ASSERT_TRUE(QTest::qWaitFor([&] { return FAdapter->LoadedCount() == esperado; })) << esperado;
        EXPECT_EQ(FLista.Count(), esperado);
        EXPECT_EQ(FQuery.RecNo(), 5) << "the query stays on its record after page " << esperado;
    }
    EXPECT_TRUE(FAdapter->EndReached());
    EXPECT_FALSE(FAdapter->NeedsMoreItems(249));

    FLista.ScrollToRow(240);
    EXPECT_EQ(NomeDaLinha(249), QStringLiteral("Nome 250"));
    EXPECT_EQ(FQuery.RecNo(), 5);
}

TEST_F(AdapterConsulta, AsksForTheNextPageWhenThePrefetchMarginIsReached)
{
    Ligar();
    const struct {
        int Pagina, Percentual, Linha;
        bool Pede;
    } casos[] = {
        { 100, 70, 69, false },
        { 100, 70, 70, true },
        { 50, 99, 48, false }, // a margin of 0 is raised to 1
        { 50, 99, 49, true },
    };
    for (const auto &caso : casos) {
        FAdapter->SetPageSize(caso.Pagina);
        FAdapter->SetPrefetchPercent(caso.Percentual);
        ASSERT_EQ(FAdapter->GetCount(), caso.Pagina);
        EXPECT_EQ(FAdapter->NeedsMoreItems(caso.Linha), caso.Pede) << caso.Pagina << "/" << caso.Linha;
    }
}

TEST_F(AdapterConsulta, SelectingARowMovesTheQueryThereAndShowsTheBar)
{
    Ligar();
    EXPECT_TRUE(FAdapter->SelectItem(3));
    EXPECT_EQ(FQuery.FieldByName(QStringLiteral("ID")).AsInteger(), 4);
    FAdapter->SetSelectedIndex(3);
    EXPECT_EQ(FAdapter->SelectedIndex(), 3);
    const QFrame *barra
        = FLista.VisibleRowView(3)->findChild<QFrame *>(QStringLiteral("PN_ListViewSelectionBar"));
    ASSERT_NE(barra, nullptr);
    EXPECT_TRUE(barra->isVisibleTo(FLista.VisibleRowView(3)));
    EXPECT_FALSE(FLista.VisibleRowView(2)
                     ->findChild<QFrame *>(QStringLiteral("PN_ListViewSelectionBar"))
                     ->isVisibleTo(FLista.VisibleRowView(2)));

    EXPECT_FALSE(FAdapter->SelectItem(100)) << "past the rows read so far";
    FAdapter->SetSelectedIndex(100);
    EXPECT_EQ(FAdapter->SelectedIndex(), -1);
}

TEST_F(AdapterConsulta, NumbersAreRightAlignedAndBlankNamesBindNothing)
{
    FAdapter = std::make_unique<TAdapterListViewExDataSet>(&FQuery, kFrame,
        QStringList { QStringLiteral("NOME"), QStringLiteral(" "), QStringLiteral("VALOR") },
        QStringList { QStringLiteral("txtNome"), QStringLiteral("txtValor"), QStringLiteral("lblValor") }, 0);
    FLista.SetAdapter(FAdapter.get());
    auto *frame = static_cast<TFrameLinha *>(FAdapter->VisibleFrame(1));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Texto("txtValor"), QString());
    auto *rotulo = static_cast<QLabel *>(frame->FindComponent(QStringLiteral("lblValor")));
    EXPECT_FALSE(rotulo->text().isEmpty());
    EXPECT_EQ(rotulo->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    auto *nome = static_cast<TTextView *>(frame->FindComponent(QStringLiteral("txtNome")));
    EXPECT_EQ(nome->Gravity() & Qt::AlignHorizontal_Mask, Qt::AlignLeft)
        << "text keeps the frame's alignment";
}

// Memory tables: every row read from the dataset, no cache.
class AdapterMemoria : public ::testing::Test {
protected:
    void SetUp() override
    {
        FDados.FieldDefs().Add(QStringLiteral("NOME"), ftString, 20);
        FDados.CreateDataSet();
        for (const char *nome : { "um", "dois", "tres" }) {
            FDados.Append();
            FDados.FieldByName(QStringLiteral("NOME")).SetAsString(QString::fromLatin1(nome));
            FDados.Post();
        }
        FLista.resize(300, 500);
        FAdapter = std::make_unique<TAdapterListViewExDataSet>(&FDados, kFrame,
            QStringList { QStringLiteral("NOME") }, QStringList { QStringLiteral("txtNome") }, 0);
        FLista.SetAdapter(FAdapter.get());
    }

    QString Nome(int pIndice) const
    {
        return static_cast<TFrameLinha *>(FAdapter->VisibleFrame(pIndice))->Texto("txtNome");
    }

    TAbsMemDataSet FDados;
    TNorviaFMXListView FLista;
    std::unique_ptr<TAdapterListViewExDataSet> FAdapter;
};

TEST_F(AdapterMemoria, ChangesWhileEditingWaitForThePostOrTheEndOfAPause)
{
    EXPECT_EQ(FAdapter->DataCacheMode(), dcmNone);
    EXPECT_EQ(FLista.Count(), 3);
    FDados.Last();
    FDados.Edit();
    FDados.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("TRES"));
    EXPECT_EQ(Nome(2), QStringLiteral("tres")) << "held while the row is in edit";
    FDados.Post();
    EXPECT_EQ(Nome(2), QStringLiteral("TRES"));

    FAdapter->BeginDataPause();
    FDados.Append();
    FDados.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("quatro"));
    FDados.Post();
    EXPECT_EQ(FLista.VisibleRowView(3), nullptr) << "the list is not rebuilt while paused";
    FAdapter->EndDataPause();
    EXPECT_EQ(FLista.Count(), 4);
    EXPECT_EQ(Nome(3), QStringLiteral("quatro"));
}

TEST_F(AdapterMemoria, AFreedFrameComponentIsLookedUpAgainByName)
{
    auto *frame = static_cast<TFrameLinha *>(FAdapter->VisibleFrame(0));
    delete frame->FindComponent(QStringLiteral("txtNome"));
    frame->Criar<TTextView>(QStringLiteral("TXTNOME"));
    FAdapter->RefreshItem(0);
    EXPECT_EQ(frame->Texto("TXTNOME"), QStringLiteral("um"));
}

TEST(AdapterListViewExDataSet, NeedsAFrameClassAndBuildsItsBindingKey)
{
    TAbsMemDataSet dados;
    try {
        TAdapterListViewExDataSet adapter(&dados, {}, {}, {}, 0);
        FAIL() << "created without a frame class";
    } catch (const Exception &e) {
        EXPECT_STREQ(e.what(), "Classe do frame nao informada para o adapter.");
    }
    EXPECT_EQ(TFrameBindingCache::BuildBindingKey({ QStringLiteral("A"), QStringLiteral("BC") }),
        QStringLiteral("2|1:A|2:BC|"));
}

} // namespace

#include "tst_TAdapterListViewExDataSet.moc"

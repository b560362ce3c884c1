#include "ui_vcl/TBasePesquisaPaginadaToast.h"

#include "../data/tst_TAbsHelpers.h"
#include "AmbienteToolkit.h"

#include "data/TBasePesquisaPaginada.h"
#include "widgets/TPNControles.h"

#include <QTest>

using TestSupport::ConectarTeste;
using TestSupport::TObservador;

namespace {

class TCns_ItemPaginado : public TBasePesquisaPaginada {
public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;

    QString RetornaSQL() override { return QStringLiteral("select ID, NOME from ITEM_TST order by ID"); }
    QString RetornaFiltro() override { return QString(); }
    void LimpaFiltro() override { }
};

// Each time the panel shows or hides, whether it was showing then.
class TVigiaPainel : public QObject {
public:
    bool eventFilter(QObject *, QEvent *pEvento) override
    {
        if (pEvento->type() == QEvent::Show)
            Eventos << QStringLiteral("mostrou");
        else if (pEvento->type() == QEvent::Hide)
            Eventos << QStringLiteral("escondeu");
        return false;
    }
    QStringList Eventos;
};

class TBasePesquisaPaginadaToastTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }

    void SetUp() override
    {
        const QString caminho = TestSupport::TestDatabase::NewDatabase();
        TObservador observador(caminho);
        observador.Executar(
            QStringLiteral("create table ITEM_TST (ID integer not null primary key, NOME varchar(20))"));
        observador.Executar(
            QStringLiteral("execute block as declare i integer = 1; begin while (i <= 250) do "
                           "begin insert into ITEM_TST values (:i, 'I' || :i); i = i + 1; end end"));
        ASSERT_TRUE(ConectarTeste(FDb, caminho));
        Tela.resize(800, 600);
    }

    TBasePesquisaPaginadaToast *Toast() const { return Tela.findChild<TBasePesquisaPaginadaToast *>(); }

    TAbsDataBase FDb { nullptr };
    TPNForm Tela;
};

TEST_F(TBasePesquisaPaginadaToastTest, APanelBelowTheMiddleOfTheFormSaysItIsLoading)
{
    TBasePesquisaPaginada::Create<TCns_ItemPaginado>(&Tela, &FDb);
    ASSERT_NE(Toast(), nullptr) << "a paged query of a form brings its toast";
    TPNPanel *painel = Toast()->Panel();
    ASSERT_NE(painel, nullptr);
    EXPECT_FALSE(painel->isVisibleTo(&Tela));
    EXPECT_EQ(painel->size(), QSize(180, 44));
    EXPECT_EQ(painel->findChild<QLabel *>()->text(), QStringLiteral("Carregando..."));
    Tela.resize(1000, 700);
    Toast()->Show();
    EXPECT_EQ(painel->pos(), QPoint((1000 - 180) / 2, 700 - 44 - 48));
    Toast()->Hide();
    Tela.resize(100, 60);
    Toast()->Show();
    EXPECT_EQ(painel->pos(), QPoint(0, 0)) << "a form too small puts it in the corner";
}

TEST_F(TBasePesquisaPaginadaToastTest, ShowsWhileALaterPageLoadsAndNeverForTheFirst)
{
    auto *pesquisa = TBasePesquisaPaginada::Create<TCns_ItemPaginado>(&Tela, &FDb);
    auto *grid = Tela.Criar<TPNGrid>(QStringLiteral("Grid"));
    TPN_Interface::SetField(pesquisa->DataSource(), { QStringLiteral("NOME") }, grid);
    TVigiaPainel vigia;
    Toast()->Panel()->installEventFilter(&vigia);
    Tela.show();

    pesquisa->Abrir();
    EXPECT_TRUE(vigia.Eventos.isEmpty()) << "opening loads the first page without the panel";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pesquisa->DtSet()->ControlsDisabled(); }));
    QTest::mouseClick(
        grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 0)).center());
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pesquisa->DtSet()->RecordCount() == 200; }));
    EXPECT_EQ(vigia.Eventos, (QStringList { "mostrou", "escondeu" }));
    EXPECT_FALSE(Toast()->Panel()->isVisible());
}

TEST_F(TBasePesquisaPaginadaToastTest, AQueryWithoutAFormHasNoToastAndOutlivesOne)
{
    QObject dono;
    TBasePesquisaPaginada::Create<TCns_ItemPaginado>(&dono, &FDb);
    EXPECT_EQ(dono.findChild<TBasePesquisaPaginadaToast *>(), nullptr);

    auto *pesquisa = TBasePesquisaPaginada::Create<TCns_ItemPaginado>(&dono, &FDb);
    auto *toast = new TBasePesquisaPaginadaToast(&Tela, pesquisa);
    delete toast;
    EXPECT_EQ(Tela.findChild<TPNPanel *>(QStringLiteral("PnlCarregandoPaginacao")), nullptr)
        << "the panel goes with its toast";
    pesquisa->OnBeforeCarregarProximaPagina()(pesquisa);
    pesquisa->OnAfterCarregarProximaPagina()(pesquisa);
}

} // namespace

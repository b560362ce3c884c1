#include "AmbienteToolkit.h"

#include "../data/tst_TAbsHelpers.h"

#include "data/TAbsDtSrc.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using TestSupport::ConectarTeste;
using TestSupport::TObservador;

namespace {

const QString kProblema = QString(600, QLatin1Char('x'));

// A list screen's grid over a real query: the rows of a search, the columns a screen lists.
class GradeDeConsulta : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }

    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FCaminho);
        FObservador->Executar(
            QStringLiteral("create table TST_TAREFA (ID integer not null primary key, STATUS varchar(40), "
                           "EMPRESA varchar(80), PROBLEMA varchar(1000), DATA_HORA timestamp)"));
        FObservador->Executar(QStringLiteral(
            "insert into TST_TAREFA values (1, 'Em Desenvolvimento', 'MERCADO BOA VISTA LTDA', '%1', "
            "'2026-11-09 10:00:00')")
                                  .arg(kProblema));
        FObservador->Executar(QStringLiteral("insert into TST_TAREFA values (2, 'Aprovada', 'PADARIA PÃO "
                                             "DOURADO', 'curto', '2026-11-10 11:30:00')"));
        ASSERT_TRUE(ConectarTeste(FDb, FCaminho));
        FTransacao.reset(FDb.GetNewAbsTransaction());
        FQuery.reset(FTransacao->GetNewAbsQuery());
        FTransacao->StartTransaction();
        FQuery->SQL().SetText(QStringLiteral("select T.* from TST_TAREFA T order by T.ID"));
        FQuery->Open();
        FFonte.SetDataSet(FQuery.get());
        FGrade = FTela.Criar<TPNGrid>(QStringLiteral("Grd_Grade"));
        auto *layout = new QVBoxLayout(&FTela);
        layout->addWidget(FGrade);
        FTela.resize(900, 300);
    }

    void TearDown() override
    {
        FTela.hide();
        FQuery->Close();
        FTransacao->Commit();
    }

    // A search as the screens run one: the query read again, shown once the binding's quiet
    // moment is over.
    void Pesquisar()
    {
        FQuery->Close();
        FQuery->Open();
        while (FQuery->ControlsDisabled())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    int Coluna(const QString &pCampo) const { return TPNGridDataLink::De(FGrade)->ColunaDoCampo(pCampo); }

    QString FCaminho;
    TAbsDataBase FDb { nullptr };
    std::unique_ptr<TObservador> FObservador;
    std::unique_ptr<TAbsTransaction> FTransacao;
    std::unique_ptr<TAbsQuery> FQuery;
    TAbsDtSrc FFonte;
    TPNForm FTela;
    TPNGrid *FGrade = nullptr;
};

} // namespace

// Columns without a width of their own are as wide as their titles and values, up to a limit a
// long text does not pass; a width of its own is the least a column gets, widened to its title
// and its values.
TEST_F(GradeDeConsulta, ColumnsAreSizedToTheirTitlesAndValuesSoNeitherIsCut)
{
    struct TCaso {
        QString Campo;
        QString Titulo;
        int Largura; // -1: none of its own
        QString Valor; // the widest value shown; empty: the title decides
        int Esperada; // 0: as wide as the title and the value need
    };
    const QList<TCaso> casos = {
        { QStringLiteral("DATA_HORA"), QStringLiteral("Data/Hora"), -1, QStringLiteral("09/11/2026 10:00:00"),
            0 },
        { QStringLiteral("EMPRESA"), QStringLiteral("Empresa Solicitante"), -1,
            QStringLiteral("MERCADO BOA VISTA LTDA"), 0 },
        { QStringLiteral("STATUS"), QStringLiteral("Status"), 60, QStringLiteral("Em Desenvolvimento"), 0 },
        { QStringLiteral("ID"), QStringLiteral("Código da Tarefa"), 30, QString(), 0 },
        { QStringLiteral("PROBLEMA"), QStringLiteral("Problema"), -1, QString(), 400 },
    };
    QList<TPNGridColuna> colunas;
    QStringList campos;
    for (const TCaso &caso : casos) {
        colunas << TPNGridColuna { caso.Campo, caso.Titulo, caso.Largura };
        campos << caso.Campo;
    }
    TPN_Interface::SetField(&FFonte, campos, FGrade, false);
    TPNGridDataLink::De(FGrade)->DefinirColunas(colunas);
    FTela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&FTela));
    Pesquisar();
    QHeaderView *titulos = FGrade->horizontalHeader();
    const QFontMetrics medida(FGrade->font());
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Campo.toStdString());
        const int coluna = Coluna(caso.Campo);
        ASSERT_GE(coluna, 0);
        EXPECT_EQ(titulos->model()->headerData(coluna, Qt::Horizontal).toString(), caso.Titulo);
        const int largura = FGrade->columnWidth(coluna);
        EXPECT_GE(largura, titulos->sectionSizeHint(coluna)) << "the title whole";
        if (!caso.Valor.isEmpty())
            EXPECT_GT(largura, medida.horizontalAdvance(caso.Valor)) << "the value whole";
        if (caso.Esperada > 0)
            EXPECT_EQ(largura, caso.Esperada);
    }
}

// However far the last rows were scrolled, a search's rows open at the first column shown, also
// when the query's first field is one the grid leaves out.
TEST_F(GradeDeConsulta, ASearchOpensAtTheFirstColumnShown)
{
    const QStringList campos = { QStringLiteral("DATA_HORA"), QStringLiteral("EMPRESA"),
        QStringLiteral("STATUS"), QStringLiteral("PROBLEMA") };
    TPN_Interface::SetField(&FFonte, campos, FGrade, false);
    FTela.resize(300, 300);
    FTela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&FTela));
    Pesquisar();
    QScrollBar *barra = FGrade->horizontalScrollBar();
    ASSERT_GT(barra->maximum(), 0) << "the columns are wider than the grid";
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        barra->setValue(barra->maximum());
        Pesquisar();
        EXPECT_EQ(barra->value(), barra->minimum());
        EXPECT_EQ(FGrade->currentIndex().column(), Coluna(QStringLiteral("DATA_HORA")));
        EXPECT_EQ(FGrade->currentIndex().row(), 0);
        EXPECT_GE(FGrade->visualRect(FGrade->currentIndex()).left(), 0) << "the first column in view";
    }
    // Moving along the rows keeps the column a person went to.
    const int empresa = Coluna(QStringLiteral("EMPRESA"));
    FGrade->setFocus();
    FGrade->setCurrentIndex(FGrade->model()->index(0, empresa));
    FQuery->Next();
    EXPECT_EQ(FGrade->currentIndex().row(), 1);
    EXPECT_EQ(FGrade->currentIndex().column(), empresa);
}

// Before its first search a grid bound to the fields it lists shows the titles it was given, each
// column as wide as its title; the search's own columns then replace them, only those listed.
TEST_F(GradeDeConsulta, BeforeTheFirstSearchTheGridShowsItsColumnTitles)
{
    FQuery->Close();
    const QStringList campos = { QStringLiteral("EMPRESA"), QStringLiteral("STATUS") };
    const QStringList titulos = { QStringLiteral("Empresa Solicitante"), QStringLiteral("Status") };
    TPN_Interface::SetField(&FFonte, campos, FGrade, false);
    TPNGridDataLink::De(FGrade)->TitulosAntesDosDados(titulos);
    FTela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&FTela));

    QHeaderView *cabecalho = FGrade->horizontalHeader();
    ASSERT_EQ(FGrade->model()->columnCount(), 2);
    EXPECT_GT(cabecalho->height(), 0) << "a strip of titles";
    for (int coluna = 0; coluna < 2; ++coluna) {
        SCOPED_TRACE(coluna);
        EXPECT_EQ(FGrade->model()->headerData(coluna, Qt::Horizontal).toString(), titulos[coluna]);
        EXPECT_FALSE(FGrade->isColumnHidden(coluna));
        EXPECT_GE(FGrade->columnWidth(coluna), cabecalho->sectionSizeHint(coluna)) << "the title whole";
    }

    Pesquisar();
    QStringList mostradas;
    for (int visual = 0; visual < cabecalho->count(); ++visual)
        if (const int coluna = cabecalho->logicalIndex(visual); !FGrade->isColumnHidden(coluna))
            mostradas << FGrade->model()->headerData(coluna, Qt::Horizontal).toString();
    EXPECT_EQ(mostradas, QStringList({ QStringLiteral("EMPRESA"), QStringLiteral("STATUS") }));
}

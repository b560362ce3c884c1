#include "ui_vcl/layout/TGridDinamicoDataSet.h"

#include "AmbienteToolkit.h"
#include "core/TExceptions.h"
#include "data/TAbsDtSrc.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNControles.h"

#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

struct TGridDinamicoDataSetTest : ::testing::Test {
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }

    TGridDinamicoDataSetTest()
    {
        Container = Form.Criar<TPNScrollBox>(QStringLiteral("ScrBox_Teste"));
        Container->setGeometry(0, 0, 1100, 400);
        Form.resize(1100, 400);
        Form.show();
        DataSet.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
        DataSet.FieldDefs().Add(QStringLiteral("SELECIONADO"), ftBoolean);
        Fonte.SetDataSet(&DataSet);
        Grade = new TGridDinamicoDataSet(&Form);
        Grade->SetMainParent(Container);
        Grade->SetDataSource(&Fonte);
        Grade->IncrementoObjeto = [this](QWidget *, TDataSet *) { ++Criados; };
        Grade->IncrementoDados = [this](QWidget *pControl, TDataSet *pDtSet, const QString &pTagField) {
            EXPECT_EQ(pTagField, QStringLiteral("ID"));
            Preenchidos << pDtSet->FieldByName(QStringLiteral("ID")).AsInteger();
            pControl->setProperty("ID", pDtSet->FieldByName(QStringLiteral("ID")).AsInteger());
        };
    }

    void Registros(int pQuantidade, const QList<int> &pNaoSelecionados = {})
    {
        DataSet.CreateDataSet();
        for (int id = 1; id <= pQuantidade; ++id) {
            DataSet.Append();
            DataSet.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
            DataSet.FieldByName(QStringLiteral("SELECIONADO")).SetAsBoolean(!pNaoSelecionados.contains(id));
            DataSet.Post();
        }
    }

    // The records of the panels shown, in panel order.
    QList<int> Exibidos() const
    {
        QList<int> ids;
        for (const TPNPanel *painel : Grade->ObjectList())
            if (!painel->isHidden())
                ids << painel->property("ID").toInt();
        return ids;
    }

    static QList<int> DeAte(int pDe, int pAte)
    {
        QList<int> ids;
        for (int id = pDe; id <= pAte; ++id)
            ids << id;
        return ids;
    }

    void Mais() { Grade->ButtonPaginacao()->OnClick(Grade->ButtonPaginacao()); }

    TPNForm Form;
    TPNScrollBox *Container;
    TDataSet DataSet;
    TAbsDtSrc Fonte;
    TGridDinamicoDataSet *Grade;
    int Criados = 0;
    QList<int> Preenchidos;
    TestToolkit::TDialogosGravados Dialogos;
};

} // namespace

TEST_F(TGridDinamicoDataSetTest, PagesOf50UntilTheNoticeThatNothingIsLeft)
{
    Registros(120);
    Grade->Consultar(TGridDinamicoDataSet::TpCns_Limpar);
    EXPECT_TRUE(Grade->Carregado());
    EXPECT_EQ(Exibidos(), DeAte(1, 50));
    ASSERT_NE(Grade->PanelPaginacao(), nullptr);
    EXPECT_FALSE(Grade->PanelPaginacao()->isHidden());
    Mais();
    EXPECT_EQ(Exibidos(), DeAte(1, 100));
    Mais();
    EXPECT_EQ(Exibidos(), DeAte(1, 120));
    EXPECT_EQ(Preenchidos, DeAte(1, 120));
    EXPECT_TRUE(Dialogos.Dialogos.isEmpty());
    Mais();
    ASSERT_EQ(Dialogos.Dialogos.size(), 1);
    EXPECT_TRUE(Dialogos.Dialogos.first().contains(QStringLiteral("Nenhum registro adicional encontrado!")))
        << Dialogos.Dialogos.first().toStdString();
    EXPECT_EQ(Criados, 120);
}

TEST_F(TGridDinamicoDataSetTest, TheNextPageOfA51RecordResultHoldsRecord51)
{
    Registros(51);
    Grade->Consultar(TGridDinamicoDataSet::TpCns_Limpar);
    Preenchidos.clear();
    Mais();
    EXPECT_EQ(Preenchidos, QList<int> { 51 });
    EXPECT_EQ(Exibidos(), DeAte(1, 51));
}

TEST_F(TGridDinamicoDataSetTest, AnEmptyResultShowsOnlyThePlusPanelAtTheCursor)
{
    Registros(0);
    Grade->Consultar(TGridDinamicoDataSet::TpCns_Limpar);
    EXPECT_TRUE(Grade->ObjectList().isEmpty());
    EXPECT_FALSE(Grade->PanelPaginacao()->isHidden());
    EXPECT_EQ(Grade->PanelPaginacao()->objectName(), QStringLiteral("ScrBox_Teste_panelPag"));
    EXPECT_EQ(Grade->PanelPaginacao()->y(), 3) << "at the top, within the list's margin";
    EXPECT_EQ(Grade->ButtonPaginacao()->text(), QStringLiteral("+"));
}

TEST_F(TGridDinamicoDataSetTest, AShorterFreshQueryRefillsThePanelsAndHidesTheSurplus)
{
    Registros(10);
    Grade->Consultar(TGridDinamicoDataSet::TpCns_Limpar);
    Registros(4);
    Preenchidos.clear();
    Grade->Consultar(TGridDinamicoDataSet::TpCns_Limpar);
    EXPECT_EQ(Exibidos(), DeAte(1, 4));
    EXPECT_EQ(Grade->ObjectList().size(), 10) << "kept for later";
    EXPECT_EQ(Preenchidos, DeAte(1, 4));
    EXPECT_EQ(Criados, 10);
    EXPECT_EQ(Grade->ObjectList()[3]->objectName(), QStringLiteral("ScrBox_Teste_panel3"));
    EXPECT_EQ(Grade->GetCompName(QStringLiteral("3"), QStringLiteral("Lbl_Nome")),
        QStringLiteral("ScrBox_Teste_panel3Lbl_Nome"));
}

TEST_F(TGridDinamicoDataSetTest, ThePlusButtonRefusesOnceTheNextPageWouldPass31000Pixels)
{
    Registros(400);
    Grade->Consultar(TGridDinamicoDataSet::TpCns_Limpar);
    for (int pagina = 2; pagina <= 6; ++pagina)
        Mais(); // the cursor ends at 300 panels of 101 pixels
    EXPECT_EQ(Exibidos().size(), 300);
    try {
        Mais();
        ADD_FAILURE() << "no limit";
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Limite de consulta atingido! Utilize os filtros"));
    }
    EXPECT_EQ(Exibidos().size(), 300);
}

TEST_F(TGridDinamicoDataSetTest, TilesAreWidenedToFillTheWidthLess60AndWrapIntoRows)
{
    Registros(4);
    Grade->SetPanelAlign(TAlign::alNone);
    Grade->SetPanelWidth(500);
    Grade->Consultar(TGridDinamicoDataSet::TpCns_Limpar);
    EXPECT_EQ(Grade->PanelWidth(), 520);
    QList<QRect> blocos;
    for (const TPNPanel *painel : Grade->ObjectList())
        blocos << painel->geometry();
    EXPECT_EQ(blocos,
        (QList<QRect> { { 0, 0, 520, 100 }, { 520, 0, 520, 100 }, { 0, 101, 520, 100 }, { 520, 101, 520, 100 } }));
    EXPECT_EQ(Grade->PanelPaginacao()->pos(), QPoint(0, 202));
    Grade->Consultar(TGridDinamicoDataSet::TpCns_Limpar);
    EXPECT_EQ(Grade->PanelWidth(), 520) << "stable once fitted";
}

TEST_F(TGridDinamicoDataSetTest, AContainerWithNoWholeTileDoesNotDivideByZero)
{
    struct TCaso {
        int LarguraContainer;
        int LarguraBloco;
        int Esperada;
    };
    for (const TCaso caso : { TCaso { 300, 500, 240 }, TCaso { 40, 500, 500 }, TCaso { 0, 500, 500 } }) {
        Container->resize(caso.LarguraContainer, 400);
        Registros(3);
        Grade->Limpar();
        Grade->SetPanelAlign(TAlign::alNone);
        Grade->SetPanelWidth(caso.LarguraBloco);
        Grade->Consultar(TGridDinamicoDataSet::TpCns_Limpar);
        EXPECT_EQ(Grade->PanelWidth(), caso.Esperada) << caso.LarguraContainer;
        EXPECT_EQ(Exibidos().size(), 3);
    }
}

TEST_F(TGridDinamicoDataSetTest, WithoutPagingEveryRecordGetsAPanelAndThereIsNoPlus)
{
    Registros(130);
    Grade->SetPaginacao(false);
    Grade->Consultar(TGridDinamicoDataSet::TpCns_Limpar);
    EXPECT_EQ(Exibidos(), DeAte(1, 130));
    EXPECT_EQ(Grade->PanelPaginacao(), nullptr);
}

TEST_F(TGridDinamicoDataSetTest, TheListStacksTheShownPanelsInNumberOrderAtFullWidth)
{
    Registros(3);
    Grade->SetPanelHeight(40);
    Grade->SetPaginacao(false);
    Grade->Consultar(TGridDinamicoDataSet::TpCns_Limpar);
    const int largura = Container->viewport()->width() - 6;
    QList<QRect> paineis;
    for (const TPNPanel *painel : Grade->ObjectList())
        paineis << painel->geometry();
    EXPECT_EQ(paineis, (QList<QRect> { { 3, 3, largura, 40 }, { 3, 49, largura, 40 }, { 3, 95, largura, 40 } }));
}

TEST_F(TGridDinamicoDataSetTest, TheNextPageKeepsTheScrollPositionAndAFreshQueryGoesToTheTop)
{
    Registros(120);
    Grade->Consultar(TGridDinamicoDataSet::TpCns_Limpar);
    QScrollBar *barra = Container->verticalScrollBar();
    ASSERT_GT(barra->maximum(), 2000) << "the inner area holds the panels";
    barra->setValue(2000);
    Mais();
    EXPECT_EQ(barra->value(), 2000);
    Grade->Consultar(TGridDinamicoDataSet::TpCns_Limpar);
    EXPECT_EQ(barra->value(), 0);
}

TEST_F(TGridDinamicoDataSetTest, PanelsByRecordNumberOnlyForSelectedRecords)
{
    Registros(5, { 2, 4 });
    Grade->SetPanelPorRecNo(true);
    Grade->Consultar(TGridDinamicoDataSet::TpCns_Limpar);
    EXPECT_EQ(Exibidos(), (QList<int> { 1, 3, 5 }));
    QStringList nomes;
    for (const TPNPanel *painel : Grade->ObjectList())
        nomes << painel->objectName();
    EXPECT_EQ(nomes,
        (QStringList { QStringLiteral("ScrBox_Teste_panel1"), QStringLiteral("ScrBox_Teste_panel3"),
            QStringLiteral("ScrBox_Teste_panel5") }));
}

TEST_F(TGridDinamicoDataSetTest, LimparFreesThePanelsAndTheNextTileStartsAtTheTopLeft)
{
    Registros(3);
    Grade->SetPanelAlign(TAlign::alNone);
    Grade->SetPanelWidth(500);
    Grade->Consultar(TGridDinamicoDataSet::TpCns_Limpar);
    QPointer<TPNPanel> primeiro = Grade->ObjectList().first();
    Grade->Limpar();
    EXPECT_TRUE(primeiro.isNull());
    EXPECT_TRUE(Grade->ObjectList().isEmpty());
    EXPECT_EQ(Form.FindComponent(QStringLiteral("ScrBox_Teste_panel0")), nullptr);
    Grade->Consultar(TGridDinamicoDataSet::TpCns_Limpar);
    EXPECT_EQ(Grade->ObjectList().first()->pos(), QPoint(0, 0));
    EXPECT_EQ(Criados, 6);
}

TEST_F(TGridDinamicoDataSetTest, RefusesAnOwnerThatIsNotAFormAndAnUnknownAlignment)
{
    QWidget semForm;
    try {
        TGridDinamicoDataSet grade(&semForm);
        ADD_FAILURE() << "accepted";
    } catch (const TExceptionRecursoNaoDisponivel &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Owner tem que ser o form"));
    }
    Registros(1);
    Grade->SetPanelAlign(TAlign::alClient);
    try {
        Grade->Consultar(TGridDinamicoDataSet::TpCns_Limpar);
        ADD_FAILURE() << "accepted";
    } catch (const TExceptionRecursoNaoDisponivel &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Tipo de alinhamento não implementado!"));
    }
    EXPECT_TRUE(Grade->ObjectList().isEmpty());
    EXPECT_EQ(Grade->Campo(QStringLiteral("ID"))->FieldName(), QStringLiteral("ID"));
    EXPECT_THROW(Grade->Campo(QStringLiteral("NADA")), EDatabaseError);
}

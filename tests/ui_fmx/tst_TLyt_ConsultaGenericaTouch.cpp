#include "ui_fmx/controls/TLyt_ConsultaGenericaTouch.h"

#include "core/TExceptions.h"
#include "data/TAbsDtSrc.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/AmbienteToolkit.h"
#include "ui_vcl/layout/TGridDinamicoDataSet.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// The touch lookup's result area: the card layout feeding a tile grid of 500-pixel cards.
struct TLyt_ConsultaGenericaTouchTest : ::testing::Test {
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }

    TLyt_ConsultaGenericaTouchTest()
    {
        Rolagem = Form.Criar<TPNScrollBox>(QStringLiteral("ScrBox_ConsultaGenerica"));
        Rolagem->setGeometry(0, 0, 1100, 600);
        Form.resize(1100, 600);
        Form.show();
        for (const char *campo : { "ID", "NOME", "CIDADE" })
            DataSet.FieldDefs().Add(QString::fromLatin1(campo), campo[0] == 'I' ? ftInteger : ftString, 40);
        Fonte.SetDataSet(&DataSet);
        Layout = new TLyt_ConsultaGenericaTouch(&Form);
        Layout->SetColunas({ { QStringLiteral("Código"), QStringLiteral("ID"), 60 },
            { QStringLiteral("Nome"), QStringLiteral("NOME"), 200 },
            { QStringLiteral("Cidade"), QStringLiteral("CIDADE"), 150 } });
        Layout->SetOnItemClick([this](QObject *pSender) { Toques << TagOf(pSender); });
        Grade = new TGridDinamicoDataSet(&Form);
        Grade->SetMainParent(Rolagem);
        Grade->SetPanelAlign(TAlign::alNone);
        Grade->SetPanelWidth(500);
        Grade->SetPanelHeight(31 * 3);
        Grade->SetDataSource(&Fonte);
        Grade->IncrementoObjeto
            = [this](QWidget *pControl, TDataSet *pDtSet) { Layout->PanelCreate(pControl, pDtSet); };
        Grade->IncrementoDados = [this](QWidget *pControl, TDataSet *pDtSet, const QString &pTagField) {
            Layout->PanelSet(pControl, pDtSet, pTagField);
        };
    }

    void Registros(const QList<QStringList> &pLinhas)
    {
        DataSet.CreateDataSet();
        int id = 0;
        for (const QStringList &linha : pLinhas) {
            DataSet.Append();
            DataSet.FieldByName(QStringLiteral("ID")).SetAsInteger(++id);
            DataSet.FieldByName(QStringLiteral("NOME")).SetAsString(linha[0]);
            DataSet.FieldByName(QStringLiteral("CIDADE")).SetAsString(linha[1]);
            DataSet.Post();
        }
        Grade->Consultar(TGridDinamicoDataSet::TpCns_Limpar);
    }

    TPNLabel *Rotulo(const QString &pNome) const { return qobject_cast<TPNLabel *>(Form.FindComponent(pNome)); }

    TPNForm Form;
    TPNScrollBox *Rolagem;
    TDataSet DataSet;
    TAbsDtSrc Fonte;
    TLyt_ConsultaGenericaTouch *Layout;
    TGridDinamicoDataSet *Grade;
    QList<int> Toques;
};

const QString kLinha = QStringLiteral("ScrBox_ConsultaGenerica_panel1");

} // namespace

TEST_F(TLyt_ConsultaGenericaTouchTest, TheLastColumnIsOnTheTopLineAndEveryValueStartsAt82)
{
    Registros({ { QStringLiteral("Ana"), QStringLiteral("Recife") }, { QStringLiteral("Bruno"), QStringLiteral("Natal") } });
    struct TLinha {
        const char *Campo;
        const char *Caption;
        const char *Valor;
        int Topo;
    };
    for (const TLinha linha : { TLinha { "CIDADE", "Cidade:", "Natal", 0 }, TLinha { "NOME", "Nome:", "Bruno", 26 },
             TLinha { "ID", "Código:", "2", 52 } }) {
        const QString campo = QString::fromLatin1(linha.Campo);
        const TPNLabel *caption = Rotulo(kLinha + campo + QStringLiteral("Desc"));
        const TPNLabel *valor = Rotulo(kLinha + campo);
        ASSERT_TRUE(caption && valor) << linha.Campo;
        EXPECT_EQ(caption->text(), QString::fromUtf8(linha.Caption));
        EXPECT_EQ(valor->text(), QString::fromLatin1(linha.Valor));
        const int tamanhoCaption = int(QString::fromUtf8(linha.Caption).size()) - 1;
        EXPECT_EQ(caption->geometry(), QRect(0, linha.Topo, 9 * tamanhoCaption + 18, 24)) << linha.Campo;
        EXPECT_EQ(valor->x(), 82);
        EXPECT_EQ(valor->y(), linha.Topo);
        EXPECT_EQ(caption->font().family(), QStringLiteral("Segoe UI Light"));
    }
    // The data panel fills the 520-pixel card less margins of 8.
    const auto *dados = qobject_cast<TPNPanel *>(Form.FindComponent(kLinha + QStringLiteral("Pn_Dados")));
    ASSERT_NE(dados, nullptr);
    EXPECT_EQ(dados->geometry(), QRect(8, 8, 520 - 16, 93 - 16));
    EXPECT_EQ(Rotulo(kLinha + QStringLiteral("NOME"))->width(), dados->width() - 9 * 4 - 28);
}

TEST_F(TLyt_ConsultaGenericaTouchTest, ATapAnywhereOnTheCardGivesItsRecordNumber)
{
    Registros({ { QStringLiteral("Ana"), QStringLiteral("Recife") }, { QStringLiteral("Bruno"), QStringLiteral("Natal") } });
    QTest::mouseClick(Rotulo(kLinha + QStringLiteral("NOMEDesc")), Qt::LeftButton);
    QTest::mouseClick(Rotulo(kLinha + QStringLiteral("CIDADE")), Qt::LeftButton);
    auto *dados = qobject_cast<QWidget *>(Form.FindComponent(kLinha + QStringLiteral("Pn_Dados")));
    QTest::mouseClick(dados, Qt::LeftButton, Qt::NoModifier, QPoint(dados->width() - 5, dados->height() - 5));
    auto *cartao = qobject_cast<QWidget *>(Form.FindComponent(kLinha));
    QTest::mouseClick(cartao, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(Toques, (QList<int> { 2, 2, 2, 2 }));
}

TEST_F(TLyt_ConsultaGenericaTouchTest, ARecycledCardCarriesTheNewRecordEverywhere)
{
    Registros({ { QStringLiteral("Ana"), QStringLiteral("Recife") }, { QStringLiteral("Bruno"), QStringLiteral("Natal") } });
    DataSet.First();
    DataSet.Delete(); // Bruno is now the first record, shown on the first card
    Grade->Consultar(TGridDinamicoDataSet::TpCns_Limpar);
    const QString primeira = QStringLiteral("ScrBox_ConsultaGenerica_panel0");
    EXPECT_EQ(Rotulo(primeira + QStringLiteral("NOME"))->text(), QStringLiteral("Bruno"));
    QList<QObject *> doCartao { Form.FindComponent(primeira), Form.FindComponent(primeira + QStringLiteral("Pn_Dados")) };
    for (const char *campo : { "ID", "IDDesc", "NOME", "NOMEDesc", "CIDADE", "CIDADEDesc" })
        doCartao << Form.FindComponent(primeira + QString::fromLatin1(campo));
    for (const QObject *controle : doCartao)
        EXPECT_EQ(TagOf(controle), 1) << controle->objectName().toStdString();
}

TEST_F(TLyt_ConsultaGenericaTouchTest, RefusesAMissingDatasetAndAnOwnerThatIsNotAForm)
{
    TPNPanel linha;
    try {
        Layout->PanelCreate(&linha, nullptr);
        ADD_FAILURE() << "accepted";
    } catch (const TExceptionErroInterno &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Query não instanciada em TLyt_ConsultaGenericaTouch!"));
    }
    QObject semForm;
    TLyt_ConsultaGenericaTouch solto(&semForm);
    DataSet.CreateDataSet();
    try {
        solto.PanelSet(&linha, &DataSet, QStringLiteral("ID"));
        ADD_FAILURE() << "accepted";
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Instancia do layout inválida!"));
    }
}

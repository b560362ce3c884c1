#include "AmbienteToolkit.h"

#include "core/TExceptions.h"
#include "widgets/TPNControles.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

class InterfaceCombo : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }

    // The colour the painter writes item pIndex's text in.
    static QColor CorDoTexto(TPNComboBox &pCombo, int pIndex, QStyle::State pState,
        const TPN_Interface::TDrawComboBoxItem &pDesenho)
    {
        QImage imagem(200, 20, QImage::Format_RGB32);
        imagem.fill(Qt::white);
        QPainter canvas(&imagem);
        canvas.setBrush(Qt::white);
        pDesenho(&pCombo, &canvas, pIndex, imagem.rect(), pState);
        return canvas.pen().color();
    }
};

} // namespace

TEST_F(InterfaceCombo, ItemsArePaintedGreyWhenDisabledAndActionItemsWithTheAccent)
{
    TPNComboBox combo;
    combo.addItems({ QStringLiteral("UM"), QStringLiteral("DOIS") });
    TPN_Interface::AddItemAtualizarComboBox(&combo);
    TPN_Interface::AddItemIncluirComboBox(&combo);
    EXPECT_EQ(combo.itemText(2), QStringLiteral("ATUALIZAR LISTA          "));
    EXPECT_EQ(combo.itemText(3), QStringLiteral("INCLUIR NOVO [F5]          "));

    const QColor fonte(CoresSistema().CorFont & 0xFF, (CoresSistema().CorFont >> 8) & 0xFF,
        (CoresSistema().CorFont >> 16) & 0xFF);
    EXPECT_EQ(CorDoTexto(combo, 0, {}, TPN_Interface::DrawComboBoxItemDefault), fonte);
    const TCoresSistema salvas = CoresSistema();
    CoresSistema().Tipo = TSysTheme::TSysTheme_Padrao;
    EXPECT_EQ(CorDoTexto(combo, 2, {}, TPN_Interface::DrawComboBoxItemAdd), QColor(Qt::black));
    CoresSistema().Tipo = TSysTheme::TSysTheme_Dashboard2;
    CoresSistema().CorFontLabelDestaque = 0x0000FF;
    EXPECT_EQ(CorDoTexto(combo, 3, {}, TPN_Interface::DrawComboBoxItemAdd), QColor(Qt::red));
    CoresSistema() = salvas;
    combo.setEnabled(false);
    EXPECT_EQ(CorDoTexto(combo, 0, {}, TPN_Interface::DrawComboBoxItemDefault), QColor(109, 109, 109));
    EXPECT_EQ(CorDoTexto(combo, 1, {}, TPN_Interface::DrawComboBoxItemAdd), QColor(109, 109, 109));

    QComboBox outro;
    outro.addItem(QStringLiteral("X"));
    QImage imagem(10, 10, QImage::Format_RGB32);
    QPainter canvas(&imagem);
    EXPECT_THROW(
        TPN_Interface::DrawComboBoxItemAdd(&outro, &canvas, 0, imagem.rect(), {}), TExceptionValidacao);
}

TEST_F(InterfaceCombo, AnUnboundComboIsEmptiedByEmptyListsAndFilledWithKeys)
{
    TPNComboBox combo;
    TPN_Interface::PopulaComboBoxList(&combo, { QStringLiteral("Sim"), QStringLiteral("Não") },
        { QStringLiteral("S"), QStringLiteral("N") });
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemData(1).toString(), QStringLiteral("N"));
    TPN_Interface::PopulaComboBoxList(&combo, { QStringLiteral("Sim") }, {});
    EXPECT_EQ(combo.count(), 0);
}

TEST_F(InterfaceCombo, F5ChoosesTheLastItemAndTellsTheScreen)
{
    TPNComboBox combo;
    combo.addItem(QStringLiteral("UM"));
    TPN_Interface::AddItemIncluirComboBox(&combo);
    QSignalSpy mudancas(&combo, &QComboBox::currentIndexChanged);
    for (int vez = 1; vez <= 2; ++vez) {
        quint16 tecla = 116;
        TPN_Interface::DBComboBox_SetNullOnDeleteAndIncluir(&combo, tecla, {});
        EXPECT_EQ(combo.currentIndex(), 1);
        EXPECT_EQ(mudancas.count(), vez);
    }
}

TEST_F(InterfaceCombo, MeasureTextWrapsOnlyWithAWidth)
{
    const QFont fonte(QStringLiteral("Tahoma"), 10);
    const QFontMetrics metrica(fonte);
    const QString texto = QStringLiteral("uma frase com palavras bastante para quebrar");
    EXPECT_EQ(TPN_Interface::MeasureText(fonte, QString(), 0), QSize(0, 0));
    const QSize linha = TPN_Interface::MeasureText(fonte, texto, 0);
    EXPECT_GE(linha.height(), metrica.height());
    EXPECT_LT(linha.height(), 2 * metrica.height());
    EXPECT_GT(linha.width(), 100);
    const QSize quebrado = TPN_Interface::MeasureText(fonte, texto, 100);
    EXPECT_LE(quebrado.width(), 100);
    EXPECT_GT(quebrado.height(), 2 * metrica.height());

    QImage imagem(10, 10, QImage::Format_RGB32);
    QPainter canvas(&imagem);
    canvas.setFont(fonte);
    EXPECT_EQ(TPN_Interface::MeasureText(&canvas, texto, 100).height(), quebrado.height());
}

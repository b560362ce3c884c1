#include "ui_fmx/touch/TNorviaTouchComboBox.h"

#include "ui_fmx/toolkit/TPN_InterfaceFMX.h"
#include "ui_vcl/AmbienteToolkit.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

TfOtr_NorviaTouchComboDialogFMX *EscolhaAberta()
{
    for (TPNForm *form : TPNForm::Forms())
        if (auto *dialogo = qobject_cast<TfOtr_NorviaTouchComboDialogFMX *>(form);
            dialogo && dialogo->Modal())
            return dialogo;
    return nullptr;
}

// What the user does once the choice shows. A choice the action leaves open is cancelled a
// few seconds later, so a failing test never hangs.
void AoAbrir(std::function<void(TfOtr_NorviaTouchComboDialogFMX &)> pAcao)
{
    QTimer::singleShot(0, [pAcao] {
        TfOtr_NorviaTouchComboDialogFMX *dialogo = EscolhaAberta();
        if (!dialogo) {
            ADD_FAILURE() << "no choice dialog";
            return;
        }
        pAcao(*dialogo);
        QTimer::singleShot(3000, dialogo, [dialogo] { dialogo->SetModalResult(mrCancel); });
    });
}

void Esc(QWidget &pAlvo)
{
    QTest::keyClick(&pAlvo, Qt::Key_Escape);
}

// A touch screen with a combo box of each kind between two edits, set up as the FMX screens are.
struct TTela {
    TTela()
    {
        auto *coluna = new QVBoxLayout(&Form);
        Antes = Form.Criar<TFmxEdit>(QStringLiteral("Ed_Antes"));
        Combo = Form.Criar<TNorviaTouchComboBox>(QStringLiteral("Cb_Valor"));
        Texto = Form.Criar<TNorviaTouchComboBoxText>(QStringLiteral("Cb_Texto"));
        Depois = Form.Criar<TFmxEdit>(QStringLiteral("Ed_Depois"));
        for (QWidget *controle : { static_cast<QWidget *>(Antes), static_cast<QWidget *>(Combo),
                 static_cast<QWidget *>(Texto), static_cast<QWidget *>(Depois) })
            coluna->addWidget(controle);
        for (const auto &[valor, texto] :
            { std::pair { 1, "A" }, std::pair { 2, "B" }, std::pair { 3, "C" } })
            Combo->Add({ valor, QString::fromLatin1(texto) });
        for (const char *sigla : { "SP", "RJ" })
            Texto->Add(
                { QString::fromLatin1(sigla), QStringLiteral("Estado ") + QString::fromLatin1(sigla) });
        Combo->OnTextChanged = [this](QObject *) { ++Mudancas; };
        Form.show();
        QApplication::setActiveWindow(&Form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
    }

    TPNForm Form;
    TFmxEdit *Antes;
    TNorviaTouchComboBox *Combo;
    TNorviaTouchComboBoxText *Texto;
    TFmxEdit *Depois;
    int Mudancas = 0;
};

} // namespace

class TNorviaTouchComboBoxTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }
};

TEST_F(TNorviaTouchComboBoxTest, ArrowsStepThroughTheItemsAndStopAtTheEnds)
{
    TTela tela;
    tela.Combo->setFocus();
    QTest::keyClick(tela.Combo, Qt::Key_Up); // nothing selected: the first item, silently
    EXPECT_EQ(tela.Combo->ItemIndex(), 1);
    EXPECT_EQ(tela.Combo->TextView()->text(), QStringLiteral("A"));
    EXPECT_EQ(tela.Mudancas, 0);
    QTest::keyClick(tela.Combo, Qt::Key_Up); // on the first: nothing
    EXPECT_EQ(tela.Combo->ItemIndex(), 1);
    EXPECT_EQ(tela.Mudancas, 0);
    QTest::keyClick(tela.Combo, Qt::Key_Down);
    QTest::keyClick(tela.Combo, Qt::Key_Down);
    QTest::keyClick(tela.Combo, Qt::Key_Down); // past the last: nothing
    EXPECT_EQ(tela.Combo->ItemIndex(), 3);
    EXPECT_EQ(tela.Combo->TextView()->text(), QStringLiteral("C"));
    EXPECT_EQ(tela.Mudancas, 2);

    QStringList teclas;
    tela.Texto->OnKeyDown
        = [&](QObject *, quint16 &Key, QChar &, Qt::KeyboardModifiers) { teclas << QString::number(Key); };
    QTest::keyClick(tela.Texto, Qt::Key_Down);
    QTest::keyClick(tela.Texto, Qt::Key_Down);
    EXPECT_EQ(tela.Texto->ItemIndex(), QStringLiteral("RJ"));
    EXPECT_EQ(tela.Texto->TextView()->text(), QStringLiteral("Estado RJ"));
    EXPECT_EQ(teclas, QStringList({ "40", "40" })); // the screen's handler still sees them

    tela.Texto->Clear();
    EXPECT_TRUE(tela.Texto->ItemIndex().isEmpty());
    EXPECT_TRUE(tela.Texto->TextView()->text().isEmpty());
    QTest::keyClick(tela.Texto, Qt::Key_Down); // empty list: nothing, no failure
    EXPECT_TRUE(tela.Texto->ItemIndex().isEmpty());
}

TEST_F(TNorviaTouchComboBoxTest, WritingTheValueShowsEveryMatchInTurnAndKeepsTheTextOfAnUnknownOne)
{
    TNorviaTouchComboBox combo;
    int mudancas = 0;
    combo.OnTextChanged = [&](QObject *) { ++mudancas; };
    combo.Add({ 5, QStringLiteral("Primeiro") });
    combo.Add({ 5, QStringLiteral("Segundo") });
    combo.SetItemIndex(5);
    EXPECT_EQ(combo.TextView()->text(), QStringLiteral("Segundo"));
    EXPECT_EQ(mudancas, 2);
    combo.SetItemIndex(9);
    EXPECT_EQ(combo.ItemIndex(), 9);
    EXPECT_EQ(combo.TextView()->text(), QStringLiteral("Segundo"));
    EXPECT_EQ(mudancas, 2);
    combo.Clear();
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_TRUE(combo.Items().isEmpty());
}

TEST_F(TNorviaTouchComboBoxTest, TappingARowSelectsItTakesTheFocusAndMovesOn)
{
    TTela tela;
    TPN_InterfaceFMX::SetupInterfacePDV(&tela.Form);
    ASSERT_NE(tela.Combo->Dialog(), nullptr);
    QStringList ofertas;
    QString titulo;
    AoAbrir([&](TfOtr_NorviaTouchComboDialogFMX &d) {
        titulo = d.TxtVw_Titulo()->text();
        EXPECT_TRUE(QTest::qWaitFor([&] { return d.Vw_Itens()->VisibleRowView(2) != nullptr; }));
        for (int i = 0; i < d.Vw_Itens()->Count(); ++i)
            if (QWidget *linha = d.Vw_Itens()->VisibleRowView(i))
                ofertas << linha->findChild<QPushButton *>()->text();
        d.Vw_ItensItemClick(1);
        d.Vw_ItensItemClick(2); // while it fades out: ignored
    });
    QTest::mouseClick(tela.Combo, Qt::LeftButton);
    EXPECT_EQ(titulo, QStringLiteral("Selecione uma Opção"));
    EXPECT_EQ(ofertas, QStringList({ "A", "B", "C" }));
    EXPECT_EQ(tela.Combo->ItemIndex(), 2);
    EXPECT_EQ(tela.Combo->TextView()->text(), QStringLiteral("B"));
    EXPECT_EQ(tela.Mudancas, 1);
    // OnAfterSelect of the set-up moved the focus on from the combo box.
    EXPECT_EQ(tela.Form.focusWidget(), tela.Texto);
}

TEST_F(TNorviaTouchComboBoxTest, CancellingChangesNothingAndAnswersOnce)
{
    TTela tela;
    int depois = 0;
    tela.Combo->SetDialog(std::make_unique<TPN_NorviaTouchComboDialog>(QStringLiteral("Unidade")));
    tela.Combo->OnAfterSelect = [&](QObject *) { ++depois; };
    tela.Combo->SetItemIndex(3);
    tela.Antes->setFocus();
    QString titulo;
    AoAbrir([&](TfOtr_NorviaTouchComboDialogFMX &d) {
        titulo = d.TxtVw_Titulo()->text();
        Esc(d);
        Esc(d);
        d.Vw_ItensItemClick(0); // after the first answer: ignored
    });
    tela.Combo->Click();
    EXPECT_EQ(titulo, QStringLiteral("Unidade"));
    EXPECT_EQ(tela.Combo->ItemIndex(), 3);
    EXPECT_EQ(depois, 0);
    EXPECT_EQ(tela.Form.focusWidget(), tela.Combo); // the cancel gives the combo the focus

    // "+" opens the choice too; its cancel button answers like Escape.
    AoAbrir([](TfOtr_NorviaTouchComboDialogFMX &d) { d.Btn_Cancelar()->click(); });
    QTest::keyClick(tela.Combo, Qt::Key_Plus);
    EXPECT_EQ(tela.Combo->ItemIndex(), 3);
    EXPECT_EQ(depois, 0);
}

TEST_F(TNorviaTouchComboBoxTest, WithoutADialogTheItemsAreOfferedInTheFallbackList)
{
    TTela tela;
    ASSERT_EQ(tela.Texto->Dialog(), nullptr);
    QString titulo;
    AoAbrir([&](TfOtr_NorviaTouchComboDialogFMX &d) {
        titulo = d.TxtVw_Titulo()->text();
        d.Vw_ItensItemClick(0);
    });
    tela.Texto->Click();
    EXPECT_EQ(titulo, QStringLiteral("Selecione um Item"));
    EXPECT_EQ(tela.Texto->ItemIndex(), QStringLiteral("SP"));
    EXPECT_EQ(tela.Texto->TextView()->text(), QStringLiteral("Estado SP"));
}

TEST_F(TNorviaTouchComboBoxTest, ChoiceCardGrowsWithTheItemsUpToFourFifthsOfTheScreen)
{
    EXPECT_EQ(TfOtr_NorviaTouchComboDialogFMX::AlturaCard(20, 1080), 864);
    EXPECT_EQ(TfOtr_NorviaTouchComboDialogFMX::AlturaCard(3, 1080), 68 + 11 + 188);
}

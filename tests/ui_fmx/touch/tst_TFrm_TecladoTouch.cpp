#include "ui_fmx/touch/TFrm_TecladoTouch.h"

#include "support/TestSupport.h"
#include "ui_fmx/toolkit/TFmxControles.h"
#include "ui_fmx/touch/KeyboardPrediction.h"
#include "ui_vcl/AmbienteToolkit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The key presses and releases a control receives, as "+key" and "-key".
struct TRegistroTeclas : QObject {
    QStringList Teclas;
    bool eventFilter(QObject *, QEvent *pEvento) override
    {
        if (pEvento->type() == QEvent::KeyPress || pEvento->type() == QEvent::KeyRelease) {
            const auto *tecla = static_cast<QKeyEvent *>(pEvento);
            Teclas << (pEvento->type() == QEvent::KeyPress ? QStringLiteral("+") : QStringLiteral("-"))
                    + QKeySequence(tecla->key()).toString();
        }
        return false;
    }
    int Pressionadas(const QString &pTecla) const { return int(Teclas.count(QStringLiteral("+") + pTecla)); }
};

QString PastaInstalacao()
{
    return TConstanteInitialization::GetPastaInstalacao();
}

} // namespace

class TFrm_TecladoTouchTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TestToolkit::Iniciar();
        TestSupport::WriteFile(PastaInstalacao() + QStringLiteral("icf.txt"), "casado,1\ncasaco,2\nbola,1\n");
    }

    void SetUp() override
    {
        QFile::remove(PastaInstalacao() + QStringLiteral("user_dictionary.json"));
        auto *leiaute = new QVBoxLayout(&Tela);
        Edit = new TFmxEdit(&Tela);
        Senha = new TFmxEdit(&Tela);
        Senha->SetPassword(true);
        Teclado = std::make_unique<TFrm_TecladoTouch>(&Tela);
        leiaute->addWidget(Edit);
        leiaute->addWidget(Senha);
        leiaute->addWidget(Teclado.get());
        Tela.resize(420, 520);
        Tela.show();
        QApplication::setActiveWindow(&Tela);
        Focar(Edit);
        Teclado->resize(400, 400);
    }

    void TearDown() override { Teclado.reset(); }

    void Focar(QWidget *pControle)
    {
        pControle->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), pControle);
        pControle->installEventFilter(&Registro);
    }

    void Tocar(const QString &pLegenda)
    {
        TButtonView *tecla = Teclado->TeclaGerada(pLegenda);
        ASSERT_NE(tecla, nullptr) << pLegenda.toStdString();
        tecla->click();
    }

    void Digitar(const QString &pTeclas)
    {
        for (const QChar c : pTeclas)
            Tocar(c == QLatin1Char(' ') ? QStringLiteral("Espaço") : QString(c));
    }

    TPNForm Tela;
    TFmxEdit *Edit = nullptr;
    TFmxEdit *Senha = nullptr;
    std::unique_ptr<TFrm_TecladoTouch> Teclado;
    TRegistroTeclas Registro;
};

TEST(TFrm_TecladoTouchLayout, KeyWidthsFollowTheFrameWidth)
{
    const QList<TTeclaGerada> a400 = TFrm_TecladoTouch::LayoutTeclas(kfmLetters, 400);
    EXPECT_NEAR(a400[0].Area.width(), 34.3, 1e-9); // b
    EXPECT_NEAR(a400[9].Area.right(), 394, 1e-9); // row 1 ends at W - 6
    EXPECT_NEAR(a400[10].Area.left(), (34.3 + 5) / 2 + 6, 1e-9);
    EXPECT_NEAR(a400[19].Area.width(), 48.3, 1e-9); // c, the numeric switch
    EXPECT_NEAR(a400[20].Area.width(), (400 - 2 * 48.3 - 52) / 7, 1e-9); // l
    EXPECT_NEAR(a400[20].Area.left(), 48.3 + 11, 1e-9);
    EXPECT_NEAR(a400[27].Area.left(), 400 - 48.3 - 6, 1e-9); // backspace

    const QList<TTeclaGerada> a1000 = TFrm_TecladoTouch::LayoutTeclas(kfmLetters, 1000);
    EXPECT_NEAR(a1000[19].Area.width(), 72, 1e-9);
    EXPECT_NEAR(a1000[20].Area.width(), 804.0 / 7, 1e-9);

    const QList<TTeclaGerada> semLargura = TFrm_TecladoTouch::LayoutTeclas(kfmSymbols, 0);
    const QList<TTeclaGerada> simbolos = TFrm_TecladoTouch::LayoutTeclas(kfmSymbols, 400);
    ASSERT_EQ(semLargura.size(), simbolos.size());
    EXPECT_EQ(semLargura.last().Area, simbolos.last().Area);
    EXPECT_EQ(simbolos.last().Legenda, QStringLiteral("Enter"));
    EXPECT_EQ(simbolos.last().Area, QRectF(330, 260, 64, 82));
}

TEST_F(TFrm_TecladoTouchTest, TypesIntoTheFocusedEditWithPressAndReleaseAndLearnsTheWord)
{
    Teclado->ShowLettersLayout();
    Digitar(QStringLiteral("CASA "));
    EXPECT_EQ(Edit->text(), QStringLiteral("CASA "));
    EXPECT_EQ(Registro.Teclas.mid(0, 6), QStringList({ "+Shift", "+C", "-C", "-Shift", "+Shift", "+A" }));
    EXPECT_EQ(Registro.Teclas.count(QStringLiteral("+Space")), 1);
    EXPECT_EQ(Registro.Teclas.count(QStringLiteral("-Space")), 1);
    EXPECT_EQ(Teclado->Text(), QStringLiteral("CASA "));
    EXPECT_EQ(QApplication::focusWidget(), Edit); // the keys never take the focus
    const TPredictionSuggestions aprendida = TFrm_TecladoTouch::Predictor()->Suggest(QStringLiteral("casa"), 5);
    ASSERT_FALSE(aprendida.isEmpty());
    bool achou = false;
    for (const TPredictionSuggestion &s : aprendida)
        achou = achou || (s.Word == QStringLiteral("casa") && s.UserCount == 1);
    EXPECT_TRUE(achou);
}

TEST_F(TFrm_TecladoTouchTest, KeypadTypesDigitsAndDrivesEnterTabAndClear)
{
    for (const char *nome : { "TextView7", "TextView8", "TextView14", "TextView13" })
        Teclado->findChild<TButtonView *>(QString::fromLatin1(nome))->click();
    EXPECT_EQ(Edit->text(), QStringLiteral("12,0"));
    Teclado->Btn_DeleteClick();
    EXPECT_TRUE(Edit->text().isEmpty());
    EXPECT_TRUE(Teclado->Text().isEmpty());
    EXPECT_EQ(Registro.Pressionadas(QStringLiteral("A")), 1); // with Ctrl: select all
    EXPECT_EQ(Registro.Pressionadas(QStringLiteral("Del")), 1);
    Teclado->TextView15Click(); // Tab moves the focus on
    EXPECT_EQ(QApplication::focusWidget(), Senha);
}

TEST_F(TFrm_TecladoTouchTest, ChoosingASuggestionReplacesTheActiveWord)
{
    Teclado->ShowLettersLayout();
    Digitar(QStringLiteral("CAS"));
    EXPECT_EQ(Teclado->SugestoesVisiveis(), QStringList({ "casado", "casaco" }));
    Registro.Teclas.clear();
    Teclado->EscolherSugestao(QStringLiteral("casado"));
    EXPECT_EQ(Registro.Pressionadas(QStringLiteral("Backspace")), 3);
    EXPECT_EQ(Edit->text(), QStringLiteral("casado "));
    EXPECT_EQ(Teclado->Text(), QStringLiteral("casado "));
    EXPECT_TRUE(Teclado->SugestoesVisiveis().isEmpty());

    // With a host listening, a suggestion sends no keys; a typed character still does.
    QStringList textos;
    Teclado->OnTextChanged = [&textos](QObject *, const QString &AText) { textos << AText; };
    Digitar(QStringLiteral("B"));
    Registro.Teclas.clear();
    Teclado->EscolherSugestao(QStringLiteral("bola"));
    EXPECT_TRUE(Registro.Teclas.isEmpty());
    EXPECT_EQ(Edit->text(), QStringLiteral("casado B"));
    EXPECT_EQ(textos, QStringList({ "casado B", "casado bola " }));
}

TEST_F(TFrm_TecladoTouchTest, PasswordFieldGetsKeysButNoPrediction)
{
    Focar(Senha);
    Teclado->SetText(QStringLiteral("anterior"));
    Teclado->ShowLettersLayout();
    EXPECT_TRUE(Teclado->Text().isEmpty());
    Digitar(QStringLiteral("CAS"));
    EXPECT_EQ(Senha->text(), QStringLiteral("CAS"));
    EXPECT_TRUE(Teclado->Text().isEmpty());
    EXPECT_TRUE(Teclado->SugestoesVisiveis().isEmpty());
    Teclado->LearnActiveWord();
    EXPECT_TRUE(TFrm_TecladoTouch::Predictor()->Suggest(QStringLiteral("cas"), 5).size() == 2);
}

TEST_F(TFrm_TecladoTouchTest, TextLayoutTakesOverTheFocusedText)
{
    Edit->setText(QStringLiteral("BOL"));
    Teclado->ShowLettersLayout();
    EXPECT_EQ(Teclado->Text(), QStringLiteral("BOL"));
    EXPECT_EQ(Teclado->SugestoesVisiveis(), QStringList({ "bola" }));
    Tocar(QStringLiteral("?123"));
    EXPECT_EQ(Teclado->Mode(), kfmSymbols);
    EXPECT_NE(Teclado->TeclaGerada(QStringLiteral("@")), nullptr);
    Tocar(QStringLiteral("123"));
    EXPECT_EQ(Teclado->Mode(), kfmNumeric);
    Teclado->SetPredictionEnabled(false);
    EXPECT_TRUE(Teclado->Text().isEmpty());
}

TEST_F(TFrm_TecladoTouchTest, HoldingBackspaceRepeatsFastAfterTheFirstTick)
{
    Edit->setText(QStringLiteral("ABCDE"));
    TButtonView *apagar = Teclado->TeclaBackspace();
    ASSERT_NE(apagar, nullptr);
    QTest::mousePress(apagar, Qt::LeftButton);
    EXPECT_EQ(Edit->text(), QStringLiteral("ABCD"));
    EXPECT_TRUE(Teclado->BackspaceRepeatTimer().isActive());
    EXPECT_EQ(Teclado->BackspaceRepeatTimer().interval(), TFrm_TecladoTouch::kRepeticaoInicialMs);
    Teclado->TickRepeticao();
    EXPECT_EQ(Teclado->BackspaceRepeatTimer().interval(), TFrm_TecladoTouch::kRepeticaoMs);
    Teclado->TickRepeticao();
    EXPECT_EQ(Edit->text(), QStringLiteral("AB"));
    QTest::mouseRelease(apagar, Qt::LeftButton);
    EXPECT_FALSE(Teclado->BackspaceRepeatTimer().isActive());
    EXPECT_EQ(Edit->text(), QStringLiteral("AB"));
}

TEST_F(TFrm_TecladoTouchTest, SwitchedOffSendingGivesTheTextToTheHostOnly)
{
    Teclado->SetSendToFocusedControl(false);
    QStringList palavras;
    Teclado->OnWordSelected = [&palavras](QObject *, const QString &AWord) { palavras << AWord; };
    Teclado->ShowLettersLayout();
    Digitar(QStringLiteral("BO"));
    Teclado->EscolherSugestao(QStringLiteral("bola"));
    EXPECT_TRUE(Edit->text().isEmpty());
    EXPECT_TRUE(Registro.Teclas.isEmpty());
    EXPECT_EQ(Teclado->Text(), QStringLiteral("bola "));
    EXPECT_EQ(palavras, QStringList({ "bola" }));
}

TEST_F(TFrm_TecladoTouchTest, LastKeyboardFreesThePredictorAndTheNextOneReloadsBothFiles)
{
    Teclado->ShowLettersLayout();
    Digitar(QStringLiteral("ZEBRA "));
    Teclado.reset();
    EXPECT_EQ(TFrm_TecladoTouch::Predictor(), nullptr);
    EXPECT_TRUE(QFile::exists(PastaInstalacao() + QStringLiteral("user_dictionary.json")));
    TFrm_TecladoTouch outro;
    ASSERT_NE(TFrm_TecladoTouch::Predictor(), nullptr);
    EXPECT_EQ(TFrm_TecladoTouch::Predictor()->Suggest(QStringLiteral("ze"), 5).size(), 1);
    EXPECT_EQ(TFrm_TecladoTouch::Predictor()->Suggest(QStringLiteral("cas"), 5).size(), 2);
}

#include "lookup/T_InputQueryFMX.h"

#include "core/TPN_Geral.h"
#include "ui_fmx/toolkit/TFmxControles.h"
#include "ui_fmx/touch/TFrm_TecladoTouch.h"
#include "ui_vcl/AmbienteToolkit.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

TfOtr_InputQueryFMX *DialogoAberto()
{
    for (TPNForm *form : TPNForm::Forms())
        if (auto *dialogo = qobject_cast<TfOtr_InputQueryFMX *>(form); dialogo && dialogo->Modal())
            return dialogo;
    return nullptr;
}

// What the user does once the dialog shows. A dialog the action leaves open is cancelled a
// few seconds later, so a failing test never hangs.
void AoAbrir(std::function<void(TfOtr_InputQueryFMX &)> pAcao)
{
    QTimer::singleShot(0, [pAcao] {
        TfOtr_InputQueryFMX *dialogo = DialogoAberto();
        if (!dialogo) {
            ADD_FAILURE() << "no dialog";
            return;
        }
        dialogo->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialogo));
        pAcao(*dialogo);
        QTimer::singleShot(3000, dialogo, [dialogo] { dialogo->SetModalResult(mrCancel); });
    });
}

void Tecla(QWidget *pControle, Qt::Key pTecla)
{
    QTest::keyClick(pControle, pTecla);
}

bool Perguntar(QString &pValor, bool pUpperCase, bool pNumeric, const QString &pOk = QString(),
    const QString &pCancelar = QString(), int pTamanho = 0)
{
    return T_InputQueryFMX::Execute(QStringLiteral("Mesa"), QStringLiteral("Número da mesa"), pValor,
        pUpperCase, pNumeric, pOk, pCancelar, pTamanho);
}

} // namespace

class T_InputQueryFMXTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }
    void SetUp() override
    {
        QFile::remove(
            TConstanteInitialization::GetPastaInstalacao() + QStringLiteral("UtilizaTecladoTouch.ini"));
    }
};

TEST_F(T_InputQueryFMXTest, NumericValueKeepsOnlyDigitsWithTheCaretAndF10Confirms)
{
    QString valor = QStringLiteral("12a3");
    QString inicial;
    AoAbrir([&](TfOtr_InputQueryFMX &d) {
        inicial = d.Ed_Valor->text();
        EXPECT_EQ(d.TxtVw_Titulo->text(), QStringLiteral("Mesa"));
        EXPECT_EQ(d.TxtVw_Descricao->text(), QStringLiteral("Mesa"));
        EXPECT_EQ(d.TxtVw_Prompt->text(), QStringLiteral("Número da mesa"));
        EXPECT_EQ(d.Btn_Confirmar->text(), QStringLiteral("Gravar"));
        EXPECT_EQ(d.Btn_Cancelar->text(), QStringLiteral("Cancelar"));
        EXPECT_EQ(d.Ed_Valor->maxLength(), 255);
        EXPECT_EQ(d.KeyboardFrame()->Mode(), kfmNumeric);
        EXPECT_EQ(QApplication::focusWidget(), d.Ed_Valor);
        EXPECT_EQ(d.Ed_Valor->selectedText(), QStringLiteral("123"));
        d.Ed_Valor->end(false);
        d.Ed_Valor->insert(QStringLiteral("4-5")); // a paste
        EXPECT_EQ(d.Ed_Valor->text(), QStringLiteral("12345"));
        EXPECT_EQ(d.Ed_Valor->cursorPosition(), 5);
        d.Ed_Valor->setCursorPosition(2);
        d.Ed_Valor->insert(QStringLiteral("x9"));
        EXPECT_EQ(d.Ed_Valor->text(), QStringLiteral("129345"));
        EXPECT_EQ(d.Ed_Valor->cursorPosition(), 3);
        QTest::keyClicks(d.Ed_Valor, QStringLiteral("a."));
        EXPECT_EQ(d.Ed_Valor->text(), QStringLiteral("129345")); // typed letters are dropped
        Tecla(d.Ed_Valor, Qt::Key_F10);
    });
    EXPECT_TRUE(Perguntar(valor, false, true, QStringLiteral("  "), QStringLiteral(" ")));
    EXPECT_EQ(inicial, QStringLiteral("123"));
    EXPECT_EQ(valor, QStringLiteral("129345"));
}

TEST_F(T_InputQueryFMXTest, LettersAreUpperCaseInEveryModeAndEscapeKeepsTheValue)
{
    AoAbrir([](TfOtr_InputQueryFMX &d) {
        EXPECT_EQ(d.KeyboardFrame()->Mode(), kfmLetters);
        d.Ed_Valor->insert(QStringLiteral("ação"));
        EXPECT_EQ(d.Ed_Valor->text(), QStringLiteral("AÇÃO"));
        Tecla(d.Ed_Valor, Qt::Key_Escape);
    });
    EXPECT_EQ(TPN_Geral::InputBoxStayOnTopFMX(QStringLiteral("T"), QStringLiteral("P"), QStringLiteral("X")),
        QStringLiteral("X"));

    QString valor = QStringLiteral("antes");
    AoAbrir([](TfOtr_InputQueryFMX &d) {
        EXPECT_EQ(d.Ed_Valor->text(), QStringLiteral("ANTES"));
        d.Btn_Cancelar->click();
        d.Btn_Confirmar->click(); // ignored: the first answer wins
    });
    EXPECT_FALSE(Perguntar(valor, true, false));
    EXPECT_EQ(valor, QStringLiteral("antes"));
}

// Regression: the form sees Enter first and the toolkit's Enter rule moved the focus on, so
// Enter in the value never confirmed.
TEST_F(T_InputQueryFMXTest, EnterInTheValueConfirmsTheTextAsShown)
{
    QString valor;
    AoAbrir([](TfOtr_InputQueryFMX &d) {
        EXPECT_EQ(d.Btn_Confirmar->text(), QStringLiteral("Sim"));
        EXPECT_EQ(d.Btn_Cancelar->text(), QStringLiteral("Não"));
        QTest::keyClicks(d.Ed_Valor, QStringLiteral("okay"));
        EXPECT_EQ(d.Ed_Valor->text(), QStringLiteral("OKA")); // at most 3
        Tecla(d.Ed_Valor, Qt::Key_Return);
    });
    EXPECT_TRUE(Perguntar(valor, false, false, QStringLiteral("Sim"), QStringLiteral("Não"), 3));
    EXPECT_EQ(valor, QStringLiteral("OKA"));
}

TEST_F(T_InputQueryFMXTest, OnScreenKeyboardTypesIntoTheValue)
{
    QString valor;
    AoAbrir([](TfOtr_InputQueryFMX &d) {
        ASSERT_TRUE(d.TecladoVisivel());
        for (const char *tecla : { "B", "O", "L", "A" }) {
            TButtonView *botao = d.KeyboardFrame()->TeclaGerada(QString::fromLatin1(tecla));
            ASSERT_NE(botao, nullptr) << tecla;
            botao->click();
        }
        EXPECT_EQ(d.Ed_Valor->text(), QStringLiteral("BOLA"));
        d.Btn_Confirmar->click();
    });
    EXPECT_TRUE(Perguntar(valor, true, false));
    EXPECT_EQ(valor, QStringLiteral("BOLA"));

    AoAbrir([](TfOtr_InputQueryFMX &d) {
        for (const char *nome : { "TextView7", "TextView13" }) // 1, 0
            qobject_cast<QAbstractButton *>(d.KeyboardFrame()->FindComponent(QString::fromLatin1(nome)))
                ->click();
        EXPECT_EQ(d.Ed_Valor->text(), QStringLiteral("10"));
        Tecla(d.Ed_Valor, Qt::Key_Return);
    });
    EXPECT_TRUE(Perguntar(valor, false, true));
    EXPECT_EQ(valor, QStringLiteral("10"));
}

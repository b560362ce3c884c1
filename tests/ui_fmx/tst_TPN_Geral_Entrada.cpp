#include "core/TPN_Geral.h"
#include "widgets/TPNControles.h"

#include "ui_vcl/AmbienteToolkit.h"

#include <QFontMetrics>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

TPNForm *DialogoAberto()
{
    for (TPNForm *form : TPNForm::Forms())
        if (form->Modal())
            return form;
    return nullptr;
}

// What the user does once the dialog shows; a dialog the action leaves open is cancelled, so
// a failing test never hangs.
void AoAbrir(std::function<void(TPNForm &)> pAcao)
{
    QTimer::singleShot(0, [pAcao] {
        TPNForm *dialogo = DialogoAberto();
        if (!dialogo) {
            ADD_FAILURE() << "no dialog";
            return;
        }
        // Focus moves, and so enter and exit happen, only in the active window.
        dialogo->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialogo));
        pAcao(*dialogo);
        if (dialogo->Modal() && dialogo->ModalResult() == mrNone)
            dialogo->SetModalResult(mrCancel);
    });
}

template <class T = TPNEdit> T *Edit(TPNForm &pDialogo)
{
    return pDialogo.findChild<T *>();
}

TPNButton *Botao(TPNForm &pDialogo, const char *pNome)
{
    return pDialogo.findChild<TPNButton *>(QString::fromLatin1(pNome));
}

void Digitar(QWidget *pControle, const QString &pTexto)
{
    pControle->setFocus();
    QTest::keyClicks(pControle, pTexto);
}

void Tecla(QWidget *pControle, Qt::Key pTecla)
{
    QTest::keyClick(pControle, pTecla);
}

struct TModoTouch {
    TModoTouch(bool pTouch, bool pTeclado)
    {
        TDadosGerais::getInstance().SetSistemaTouch(pTouch);
        TDadosGerais::getInstance().SetTecladoTouch(pTeclado);
    }
    ~TModoTouch()
    {
        TDadosGerais::getInstance().SetSistemaTouch(false);
        TDadosGerais::getInstance().SetTecladoTouch(false);
    }
};

class Entrada : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }
};

} // namespace

TEST_F(Entrada, TypedTextIsReturnedOnEnterAndCancelKeepsTheValue)
{
    QString valor = QStringLiteral("antigo");
    AoAbrir([](TPNForm &d) {
        Digitar(Edit(d), QStringLiteral("novo"));
        Tecla(Edit(d), Qt::Key_Return);
    });
    EXPECT_TRUE(TPN_Geral::InputQueryStayOnTop(QStringLiteral("T"), QStringLiteral("Nome:"), valor));
    EXPECT_EQ(valor, QStringLiteral("novo")) << "the typed text replaces the selected value";

    AoAbrir([](TPNForm &d) {
        Digitar(Edit(d), QStringLiteral("outro"));
        Tecla(Edit(d), Qt::Key_Escape);
    });
    EXPECT_FALSE(TPN_Geral::InputQueryStayOnTop(QStringLiteral("T"), QStringLiteral("Nome:"), valor));
    EXPECT_EQ(valor, QStringLiteral("novo"));

    AoAbrir([](TPNForm &d) { Botao(d, "Btn_Cancelar")->click(); });
    EXPECT_EQ(TPN_Geral::InputBoxStayOnTop(QStringLiteral("T"), QStringLiteral("P"), QStringLiteral("X")),
        QStringLiteral("X"));
    AoAbrir([](TPNForm &d) {
        Digitar(Edit(d), QStringLiteral("abc"));
        Botao(d, "Btn_OK")->click();
    });
    EXPECT_EQ(
        TPN_Geral::InputBoxStayOnTop(QStringLiteral("T"), QStringLiteral("P"), QStringLiteral("X"), true),
        QStringLiteral("ABC"));
}

TEST_F(Entrada, NumericEditKeepsDigitsAndClearsPastedTextOnExit)
{
    QString valor;
    QString pasta;
    AoAbrir([&](TPNForm &d) {
        Digitar(Edit(d), QStringLiteral("12a3"));
        pasta = Edit(d)->text();
        Edit(d)->insert(QStringLiteral("x9"));
        Tecla(Edit(d), Qt::Key_Tab);
        EXPECT_TRUE(Edit(d)->text().isEmpty());
        Digitar(Edit(d), QStringLiteral("45"));
        Tecla(Edit(d), Qt::Key_Return);
    });
    EXPECT_TRUE(
        TPN_Geral::InputQueryStayOnTop(QStringLiteral("T"), QStringLiteral("Qtde:"), valor, false, true));
    EXPECT_EQ(pasta, QStringLiteral("123"));
    EXPECT_EQ(valor, QStringLiteral("45"));
}

TEST_F(Entrada, WidthFollowsThePromptLengthAndCaptionsDefault)
{
    const struct {
        int Prompt;
        int LargurasX;
    } casos[] = { { 40, 45 }, { 100, 60 }, { 300, 90 }, { 600, 180 } };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Prompt);
        int largura = 0;
        int x = 0;
        AoAbrir([&](TPNForm &d) {
            x = QFontMetrics(d.font()).horizontalAdvance(
                    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"))
                / 52;
            largura = d.width();
        });
        QString valor;
        TPN_Geral::InputQueryStayOnTop(QStringLiteral("T"), QString(caso.Prompt, QLatin1Char('p')), valor);
        EXPECT_EQ(largura, caso.LargurasX * x);
    }
    QStringList legendas;
    AoAbrir([&](TPNForm &d) { legendas << Botao(d, "Btn_OK")->text() << Botao(d, "Btn_Cancelar")->text(); });
    QString valor;
    TPN_Geral::InputQueryStayOnTop(QStringLiteral("T"), QStringLiteral("P"), valor);
    AoAbrir([&](TPNForm &d) { legendas << Botao(d, "Btn_OK")->text() << Botao(d, "Btn_Cancelar")->text(); });
    TPN_Geral::InputBoxStayOnTopCustom(QStringLiteral("T"), QStringLiteral("P"), QString(), false, false,
        QStringLiteral("  "), QStringLiteral("Não"));
    EXPECT_EQ(legendas, QStringList({ "Gravar", "Cancelar", "  ", "Não" }));
}

TEST_F(Entrada, LengthLimitBelowOneAllows255)
{
    const struct {
        int Limite;
        int Esperado;
    } casos[] = { { 0, 255 }, { -3, 255 }, { 5, 5 } };
    for (const auto &caso : casos) {
        int limite = 0;
        AoAbrir([&](TPNForm &d) { limite = Edit(d)->maxLength(); });
        QString valor;
        TPN_Geral::InputQueryStayOnTop(
            QStringLiteral("T"), QStringLiteral("P"), valor, false, false, QString(), QString(), caso.Limite);
        EXPECT_EQ(limite, caso.Esperado) << caso.Limite;
    }
}

TEST_F(Entrada, DateDialogKeepsTheMaskLiteralsAndRunsItsExitHandler)
{
    QStringList saidas;
    QString valor;
    AoAbrir([](TPNForm &d) {
        auto *edit = Edit<TPNMaskEdit>(d);
        EXPECT_EQ(edit->objectName(), QStringLiteral("Edt_Data"));
        edit->setFocus();
        edit->home(false);
        QTest::keyClicks(edit, QStringLiteral("01022024"));
        Tecla(edit, Qt::Key_Tab);
        Tecla(Botao(d, "Btn_OK"), Qt::Key_Return);
    });
    EXPECT_TRUE(TPN_Geral::InputQueryDataStayOnTop(QStringLiteral("Data"), QStringLiteral("Vencimento:"),
        valor, [&](QObject *pSender) { saidas << qobject_cast<QLineEdit *>(pSender)->displayText(); }));
    EXPECT_EQ(valor, QStringLiteral("01/02/2024"));
    EXPECT_EQ(saidas, QStringList({ "01/02/2024" }));

    AoAbrir([](TPNForm &d) { Tecla(Edit(d), Qt::Key_Return); });
    EXPECT_EQ(TPN_Geral::InputBoxDataStayOnTop(QStringLiteral("Data"), QStringLiteral("P"), QString()),
        QStringLiteral("  /  /    "));

    AoAbrir([](TPNForm &d) { Tecla(Edit(d), Qt::Key_Escape); });
    valor = QStringLiteral("31/12/2023 10:00:00");
    EXPECT_FALSE(TPN_Geral::InputQueryDataHoraStayOnTop(QStringLiteral("Data"), QStringLiteral("P"), valor));
    EXPECT_EQ(valor, QStringLiteral("31/12/2023 10:00:00"));
}

TEST_F(Entrada, TouchDialogClosesOnlyThroughItsButtons)
{
    QString valor = QStringLiteral("ab");
    int tag = 0;
    int limite = 0;
    AoAbrir([&](TPNForm &d) {
        tag = Edit(d)->Tag();
        limite = Edit(d)->maxLength();
        Tecla(Edit(d), Qt::Key_Escape);
        d.close();
        EXPECT_TRUE(d.isVisible()) << "neither Escape nor the close box cancels";
        Digitar(Edit(d), QStringLiteral("cd"));
        Botao(d, "Btn_Confirmar")->click();
    });
    EXPECT_TRUE(TPN_Geral::InputQueryStayOnTopTouch(QStringLiteral("T"), QStringLiteral("Mesa:"), valor));
    EXPECT_EQ(valor, QStringLiteral("CD"));
    EXPECT_EQ(tag, 1);
    EXPECT_EQ(limite, 20);

    AoAbrir([](TPNForm &d) { Botao(d, "Btn_Cancelar")->click(); });
    EXPECT_EQ(
        TPN_Geral::InputBoxStayOnTopTouch(QStringLiteral("T"), QStringLiteral("P"), QStringLiteral("X")),
        QStringLiteral("X"));

    AoAbrir([](TPNForm &d) {
        EXPECT_EQ(Edit(d)->Tag(), 4);
        Digitar(Edit(d), QStringLiteral("7"));
        Tecla(Edit(d), Qt::Key_Return);
    });
    valor.clear();
    EXPECT_TRUE(TPN_Geral::InputQueryNumericStayOnTopTouch(QStringLiteral("T"), QStringLiteral("P"), valor));
    EXPECT_EQ(valor, QStringLiteral("7"));
}

TEST_F(Entrada, OnScreenKeyboardEnlargesTheTextDialogsButNotTheDateDialogs)
{
    TModoTouch modo(true, true);
    QList<QSize> tamanhos;
    auto medir = [&] { AoAbrir([&](TPNForm &d) { tamanhos << d.size(); }); };
    QString valor;
    medir();
    TPN_Geral::InputQueryStayOnTop(QStringLiteral("T"), QStringLiteral("P"), valor);
    medir();
    TPN_Geral::InputQueryNumericStayOnTopTouch(QStringLiteral("T"), QStringLiteral("P"), valor);
    AoAbrir([&](TPNForm &d) {
        tamanhos << d.size();
        Botao(d, "Btn_Cancelar")->click();
    });
    TPN_Geral::InputQueryStayOnTopTouch(QStringLiteral("T"), QStringLiteral("P"), valor);
    medir();
    TPN_Geral::InputQueryDataStayOnTop(QStringLiteral("T"), QStringLiteral("P"), valor);
    ASSERT_EQ(tamanhos.size(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tamanhos[i], QSize(800, 600)) << i;
    EXPECT_NE(tamanhos[3], QSize(800, 600));
}

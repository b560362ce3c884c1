// The small dialogs beside the modal bases: the memo viewer, the multi-value hint, the
// observation dialog and the report viewers' search frame.

#include "AmbienteToolkit.h"
#include "core/TExceptions.h"
#include "data/TMemoLookup.h"
#include "ui_vcl/dialogs/TFrm_Search.h"
#include "ui_vcl/dialogs/Tf_Memo.h"
#include "ui_vcl/dialogs/Tf_PopUpListEdit.h"
#include "ui_vcl/dialogs/Tf_ShowMemoContent.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class DialogosPequenosTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }

    // Runs pAcao once the dialog is up and returns its modal result.
    static TModalResult Exibir(TModalEscurecer &pDialogo, std::function<void()> pAcao)
    {
        QTimer::singleShot(0, &pDialogo, [&pDialogo, pAcao] {
            pAcao();
            if (pDialogo.isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                pDialogo.SetModalResult(mrAbort);
            }
        });
        return pDialogo.ShowModal();
    }
    static constexpr TModalResult mrAbort = 3;
};

TEST_F(DialogosPequenosTest, MemoViewerClosesOnEscapeOnTheXAndOnThePanel)
{
    for (const char *fechamento : { "escape", "x", "painel" }) {
        SCOPED_TRACE(fechamento);
        Tf_ShowMemoContent dialogo;
        dialogo.memo_main->setPlainText(QStringLiteral("linha 1\nlinha 2"));
        const QByteArray modo(fechamento);
        Exibir(dialogo, [&] {
            if (modo == "escape")
                QTest::keyClick(dialogo.memo_main, Qt::Key_Escape);
            else
                QTest::mouseClick(modo == "x" ? static_cast<QWidget *>(dialogo.lbl_exit) : dialogo.pnl_main,
                    Qt::LeftButton, {}, QPoint(2, 2));
        });
        EXPECT_EQ(dialogo.memo_main->toPlainText(), QStringLiteral("linha 1\nlinha 2")) << "the text stays";
        EXPECT_EQ(dialogo.memo_main->font().pointSize(), 10);
    }
}

TEST_F(DialogosPequenosTest, MemoViewerGivesTheMemoItsKindOfNote)
{
    Tf_ShowMemoContent geral;
    Exibir(geral, [&] { geral.Close(); });
    EXPECT_EQ(TMemoLookup::De(geral.memo_main), nullptr);

    Tf_ShowMemoContent pedido;
    pedido.SetTipoObs(TObservacaoTipo::ObsTp_PedidoCompra);
    Exibir(pedido, [&] { pedido.Close(); });
    Exibir(pedido, [&] { pedido.Close(); }); // a second showing keeps the one it has
    ASSERT_NE(TMemoLookup::De(pedido.memo_main), nullptr);
    EXPECT_EQ(TMemoLookup::De(pedido.memo_main)->GetTipo(), TObservacaoTipo::ObsTp_PedidoCompra);
}

TEST_F(DialogosPequenosTest, ObservationDialogRefusesBlankTextAndAnswersOkOrCancel)
{
    Tf_Memo dialogo;
    EXPECT_EQ(dialogo.ModalResult(), mrCancel) << "a dialog never shown counts as cancelled";
    dialogo.LabelCaption(QStringLiteral("Observação da Análise:"));
    EXPECT_EQ(dialogo.Lbl_Titulo->text(), QStringLiteral("Observação da Análise:"));
    EXPECT_EQ(dialogo.size(), QSize(694, 271));

    for (const QString &branco : { QString(), QStringLiteral("  \n\t ") }) {
        dialogo.Mm_Observacao->setPlainText(branco);
        const TModalResult resultado = Exibir(dialogo, [&] {
            try {
                dialogo.Btn_GravarClick();
                ADD_FAILURE() << "a blank text was accepted";
            } catch (const TExceptionValidacao &e) {
                EXPECT_EQ(e.Message(), QStringLiteral("Por favor, preencha o campo observação!"));
            }
            EXPECT_TRUE(dialogo.isVisible()) << "the dialog stays open";
            dialogo.Btn_Cancelar->click();
        });
        EXPECT_EQ(resultado, mrCancel);
    }

    dialogo.Mm_Observacao->setPlainText(QStringLiteral("  Cliente pediu retorno  "));
    EXPECT_EQ(Exibir(dialogo, [&] { dialogo.Btn_Gravar->click(); }), mrOk);
    EXPECT_EQ(dialogo.Mm_Observacao->toPlainText(), QStringLiteral("  Cliente pediu retorno  "));
    EXPECT_EQ(Exibir(dialogo, [&] { QTest::keyClick(dialogo.Mm_Observacao, Qt::Key_Escape); }), mrCancel);
}

TEST_F(DialogosPequenosTest, MultiValueHintShowsItsTextLineByLine)
{
    Tf_PopUpListEdit dica;
    EXPECT_EQ(dica.size(), QSize(282, 123));
    EXPECT_EQ(dica.Lbl_Mensagem->text().split(QLatin1Char('\n')),
        (QStringList { QStringLiteral("Este campo aceita mais "), QStringLiteral("de um valor, contanto que"),
            QStringLiteral(" esteja separado por vírgula ',' ou espaço em branco ' '."),
            QStringLiteral("Ex.: '123, 456, 789 11'"), QString(),
            QStringLiteral("Ao adicionar o parâmetro 'OU' ou ';' "),
            QStringLiteral("irá retornar itens que tenha ao menos um "),
            QStringLiteral("dos parâmetros de busca.") }));
    EXPECT_EQ(Tf_PopUpListEdit::Texto().count(QLatin1Char('\r')), 7);
    EXPECT_TRUE(dica.Lbl_Mensagem->alignment().testFlag(Qt::AlignHCenter));
}

class SearchFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Visualizador.resize(600, 400);
        Painel = new QWidget(&Visualizador);
        Painel->setGeometry(50, 60, 244, 138);
        Frame = new TFrm_Search(Painel);
        Frame->move(5, 5);
        Visualizador.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Visualizador));
    }
    QWidget Visualizador;
    QWidget *Painel = nullptr;
    TFrm_Search *Frame = nullptr;
};

TEST_F(SearchFrameTest, CloseHidesThePanelAndThenRunsTheWindowEvent)
{
    EXPECT_EQ(Frame->Lbl_Localizar->text(), QStringLiteral("Localizar"));
    EXPECT_EQ(Frame->toolTip(), QStringLiteral("[F3] para continuar a busca"));
    QList<QObject *> remetentes;
    bool painelVisivel = true;
    Frame->FOnWindowEvent = [&](QObject *pSender) {
        remetentes << pSender;
        painelVisivel = Painel->isVisible();
    };
    QTest::mouseClick(Frame->Img_Close, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(remetentes, QList<QObject *> { nullptr });
    EXPECT_FALSE(painelVisivel) << "hidden before the event runs";
    EXPECT_FALSE(Painel->isVisible());
}

TEST_F(SearchFrameTest, DraggingTheFrameOrItsContentMovesThePanel)
{
    for (QWidget *alca : { static_cast<QWidget *>(Frame), static_cast<QWidget *>(Frame->PnContent) }) {
        SCOPED_TRACE(alca->objectName().toStdString());
        Painel->move(50, 60);
        const QPoint inicio(20, 10);
        QTest::mousePress(alca, Qt::LeftButton, {}, inicio);
        QTest::mouseMove(alca, inicio + QPoint(30, 15));
        QTest::mouseRelease(alca, Qt::LeftButton, {}, inicio + QPoint(30, 15));
        EXPECT_EQ(Painel->pos(), QPoint(80, 75));
    }
}

} // namespace

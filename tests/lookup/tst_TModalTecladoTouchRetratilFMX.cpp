#include "lookup/TModalTecladoTouchRetratilFMX.h"

#include "access/TDialogoFMX.h"
#include "core/TIniFile.h"
#include "core/TPN_Sistema.h"
#include "support/TestSupport.h"
#include "ui_fmx/toolkit/TFmxControles.h"
#include "ui_fmx/touch/TFrm_TecladoTouch.h"
#include "ui_vcl/AmbienteToolkit.h"

#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

enum class TFalha { Nenhuma, SemContainer, SemCard, CardForaDoContainer, SemConteudo };

// The smallest dialog on the base: a content area holding the editing card.
class TDialogoTeste : public TModalTecladoTouchRetratilFMX {
public:
    explicit TDialogoTeste(TFalha pFalha = TFalha::Nenhuma)
        : FFalha(pFalha)
    {
        auto *conteudo = Criar<TView>(
            pFalha == TFalha::SemConteudo ? QStringLiteral("Outro") : QStringLiteral("ScaledLayout1"));
        auto *coluna = new QVBoxLayout(conteudo);
        Container = Criar<TViewGroup>(QStringLiteral("Vw_Content"), conteudo);
        coluna->addWidget(Container);
        Card = Criar<TViewGroup>(
            QStringLiteral("Vw_Editor"), pFalha == TFalha::CardForaDoContainer ? conteudo : Container);
        Loaded();
    }

    void AberturaConcluida() override
    {
        TModalTecladoTouchRetratilFMX::AberturaConcluida();
        ++Aberturas;
    }

    TViewGroup *Container;
    TViewGroup *Card;
    int Aberturas = 0;

protected:
    TViewGroup *ObterCardEditor() override { return FFalha == TFalha::SemCard ? nullptr : Card; }
    TViewGroup *ObterContainerTeclado() override
    {
        return FFalha == TFalha::SemContainer ? nullptr : Container;
    }

private:
    TFalha FFalha;
};

QString ArquivoPreferencia()
{
    return TConstanteInitialization::GetPastaInstalacao() + QStringLiteral("UtilizaTecladoTouch.ini");
}

void EsperarFim(QPropertyAnimation *pAnimacao)
{
    if (pAnimacao->state() == QAbstractAnimation::Stopped)
        return;
    QSignalSpy fim(pAnimacao, &QAbstractAnimation::finished);
    ASSERT_TRUE(fim.wait(3000));
}

} // namespace

class TModalTecladoTouchRetratilFMXTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }
    void SetUp() override { QFile::remove(ArquivoPreferencia()); }
};

TEST_F(TModalTecladoTouchRetratilFMXTest, SlidesInFromTheRightAndDeliversOnlyTheFirstAnswerAfterTheSlideOut)
{
    TDialogoTeste dialogo;
    QList<TModalResult> respostas;
    dialogo.OnCloseRequest = [&](QObject *, TModalResult r) { respostas << r; };
    dialogo.show();
    ASSERT_NE(dialogo.AnimationHost(), nullptr);
    EXPECT_EQ(dialogo.AnimationHost()->x(), dialogo.width()); // just outside the right edge
    EXPECT_EQ(dialogo.geometry(), TelaInteira());
    EXPECT_EQ(dialogo.Fill(), QColor::fromRgba(TModalFullScreenFMX::kFundoTranslucido));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return dialogo.OpenAnimation()->state() == QAbstractAnimation::Running; }));
    EsperarFim(dialogo.OpenAnimation());
    EXPECT_EQ(dialogo.AnimationHost()->pos(), QPoint(0, 0));
    EXPECT_EQ(dialogo.Aberturas, 1);
    EXPECT_EQ(dialogo.Fill(), QColor(Qt::white)); // opaque while open

    dialogo.FecharAnimado(mrOk);
    dialogo.FecharAnimado(mrCancel);
    EXPECT_EQ(dialogo.Fill(), QColor::fromRgba(TModalFullScreenFMX::kFundoTranslucido));
    EXPECT_TRUE(respostas.isEmpty()); // the slide-out, not the request, answers
    EsperarFim(dialogo.CloseAnimation());
    EXPECT_EQ(respostas, QList<TModalResult>({ mrOk }));
    EXPECT_EQ(dialogo.AnimationHost()->x(), dialogo.width());
    EXPECT_EQ(dialogo.ModalResult(), mrNone); // the receiver decides
}

// The full-screen modal belongs to the touch toolkit: in front, the system names it so.
TEST_F(TModalTecladoTouchRetratilFMXTest, InFrontItIsTheActiveTouchForm)
{
    TDialogoTeste dialogo;
    dialogo.show();
    dialogo.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
    QObject *form = nullptr;
    EXPECT_EQ(TPN_Sistema::ObterFrameworkAtivo(form), TFrameworkAtivo::fwFMX);
    EXPECT_EQ(form, &dialogo);
}

TEST_F(TModalTecladoTouchRetratilFMXTest, CloseDuringTheSlideInSlidesOutFromTheLeftEdgeWithEffectsOff)
{
    TDialogoTeste dialogo;
    auto *efeito = new QGraphicsOpacityEffect(dialogo.Card);
    dialogo.Card->setGraphicsEffect(efeito);
    dialogo.show();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return dialogo.OpenAnimation()->state() == QAbstractAnimation::Running; }));
    EXPECT_FALSE(efeito->isEnabled());
    EXPECT_TRUE(dialogo.AnimationHost()->testAttribute(Qt::WA_TransparentForMouseEvents));

    dialogo.FecharAnimado(mrCancel);
    EXPECT_EQ(dialogo.OpenAnimation()->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(dialogo.CloseAnimation()->startValue().toPoint(), QPoint(0, 0));
    EXPECT_EQ(dialogo.EfeitosDesligados(), 1);
    EsperarFim(dialogo.CloseAnimation());
    EXPECT_EQ(dialogo.Aberturas, 0);
    EXPECT_EQ(dialogo.ModalResult(), mrCancel);
    EXPECT_TRUE(efeito->isEnabled());
    EXPECT_FALSE(dialogo.AnimationHost()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(TModalTecladoTouchRetratilFMXTest, ContentOrKeyboardPartsMissingAreReportedByName)
{
    struct TCaso {
        TFalha Falha;
        const char *Mensagem;
    };
    const TCaso casos[] = {
        { TFalha::SemContainer, "Container do teclado touch nao informado." },
        { TFalha::SemCard, "Card editor do teclado touch nao informado." },
        { TFalha::CardForaDoContainer, "O card editor deve ser filho direto do container do teclado touch." },
    };
    for (const TCaso &caso : casos) {
        try {
            TDialogoTeste dialogo(caso.Falha);
            ADD_FAILURE() << "no exception: " << caso.Mensagem;
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(caso.Mensagem));
        }
    }

    TDialogoTeste semConteudo(TFalha::SemConteudo);
    try {
        semConteudo.CriarHostAnimacao();
        ADD_FAILURE() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Controle \"ScaledLayout1\" nao encontrado para animacao."));
    }
    // Showing it reports the failure instead of letting it out of the show event.
    TestToolkit::TDialogosGravados gravados;
    semConteudo.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return semConteudo.ModalResult() == mrCancel; }));
    ASSERT_EQ(gravados.Dialogos.size(), 1);
    EXPECT_TRUE(gravados.Dialogos.first().contains(QStringLiteral("nao encontrado para animacao")))
        << gravados.Dialogos.first().toStdString();
}

TEST_F(TModalTecladoTouchRetratilFMXTest, KeyboardChoiceIsRememberedPerWorkstation)
{
    {
        TDialogoTeste dialogo;
        EXPECT_TRUE(dialogo.TecladoVisivel()); // no file: shown
        EXPECT_FALSE(dialogo.Vw_Teclado()->isHidden());
        EXPECT_TRUE(dialogo.Vw_AbaTeclado()->isHidden());
        EXPECT_EQ(dialogo.MargensCard(), QMargins(5, 0, 5, 0));
        EXPECT_EQ(dialogo.KeyboardFrame()->objectName(), QStringLiteral("Frm_TecladoRetratil"));
        EXPECT_EQ(dialogo.KeyboardFrame()->size(), QSize(400, 400));
        dialogo.Btn_OcultarTeclado()->click();
        EXPECT_FALSE(dialogo.TecladoVisivel());
    }
    EXPECT_FALSE(TIniFile(ArquivoPreferencia())
                     .ReadBool(QStringLiteral("TECLADO_TOUCH"), QStringLiteral("UTILIZA"), true));
    {
        TDialogoTeste dialogo;
        EXPECT_FALSE(dialogo.TecladoVisivel());
        EXPECT_TRUE(dialogo.Vw_Teclado()->isHidden());
        EXPECT_FALSE(dialogo.Vw_AbaTeclado()->isHidden());
        EXPECT_EQ(dialogo.MargensCard(), QMargins(140, 0, 100, 0));
        dialogo.Btn_ExibirTeclado()->click();
        EXPECT_TRUE(dialogo.TecladoVisivel());
        EXPECT_TRUE(dialogo.Vw_AbaTeclado()->isHidden());

        dialogo.DefinirTecladoDisponivel(false);
        EXPECT_TRUE(dialogo.Vw_Teclado()->isHidden());
        EXPECT_TRUE(dialogo.Vw_AbaTeclado()->isHidden());
        EXPECT_EQ(dialogo.MargensCard(), QMargins(5, 0, 5, 0));
        dialogo.DefinirTecladoDisponivel(true);
        EXPECT_TRUE(dialogo.TecladoVisivel());
    }
    EXPECT_TRUE(TModalTecladoTouchRetratilFMX::LerPreferenciaTeclado());

    // A value that is no Boolean reads as shown.
    TestSupport::WriteFile(ArquivoPreferencia(), "[TECLADO_TOUCH]\nUTILIZA=talvez\n");
    EXPECT_TRUE(TModalTecladoTouchRetratilFMX::LerPreferenciaTeclado());
}

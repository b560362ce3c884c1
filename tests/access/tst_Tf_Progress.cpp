#include "access/TAnelProgresso.h"
#include "access/Tf_Progress.h"
#include "access/Tf_ProgressFMX.h"
#include "access/Tf_ProgressVCL.h"
#include "widgets/TPNControles.h"

#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace {

TEST(TFormProgress, PercentageIsClampedAndZeroWithoutAMaximum)
{
    const struct {
        int Pos;
        int Max;
        double Percentual;
    } casos[]
        = { { 5, 0, 0 }, { 5, -3, 0 }, { 150, 100, 100 }, { -4, 10, 0 }, { 1, 3, 100.0 / 3 }, { 1, 4, 25 } };
    for (const auto &caso : casos)
        EXPECT_DOUBLE_EQ(TFormProgress::Percentual(caso.Pos, caso.Max), caso.Percentual)
            << caso.Pos << '/' << caso.Max;
}

// Both forms behind the facade's interface.
struct TFormas : ::testing::TestWithParam<bool> {
    TFormas()
    {
        if (GetParam())
            Forma = std::make_unique<Tf_ProgressFMX>();
        else
            Forma = std::make_unique<Tf_ProgressVCL>();
        Forma->FCancelEvent = [this](QObject *) { ++Cancelamentos; };
    }
    TPNButton *Cancelar() const
    {
        return Forma->Form().findChild<TPNButton *>(QStringLiteral("Btn_Cancelar"));
    }
    std::unique_ptr<TFormProgress> Forma;
    int Cancelamentos = 0;
};

TEST_P(TFormas, CancelReachesTheCallerOnlyWhileTheButtonIsOffered)
{
    Forma->Progress(nullptr, QString(), 0, 0, TProgressOperacao::ProgressOp_Show);
    ASSERT_TRUE(Forma->Form().isVisible());
    QTest::keyClick(&Forma->Form(), Qt::Key_Escape);
    EXPECT_EQ(Cancelamentos, 0) << "no cancel button: Escape does nothing";
    EXPECT_TRUE(Forma->Form().isVisible());
    Forma->SetButtonCancelar(true);
    QTest::keyClick(&Forma->Form(), Qt::Key_Escape);
    Cancelar()->click();
    EXPECT_EQ(Cancelamentos, 2);
    Forma->Progress(nullptr, QString(), 0, 0, TProgressOperacao::ProgressOp_Hide);
    EXPECT_FALSE(Forma->Form().isVisible());
}

TEST_P(TFormas, StartsWithGaugeAndNoMessageAndSwapsToTheSpinner)
{
    EXPECT_TRUE(Forma->ProgressBarVisivel());
    EXPECT_FALSE(Forma->ButtonCancelar());
    EXPECT_TRUE(Forma->Mensagem().isEmpty());
    Forma->Progress(nullptr, QString(), 0, 0, TProgressOperacao::ProgressOp_Show);
    auto *giro = Forma->Form().findChild<TIndicadorGiro *>();
    EXPECT_FALSE(giro->Rodando());
    Forma->SetProgressBarVisivel(false);
    EXPECT_TRUE(giro->Rodando());
    EXPECT_FALSE(Forma->Form().findChild<TAnelProgresso *>()->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return giro->Passo() > 0; }, 2000)) << "the spinner turns";
    Forma->Form().Close();
    EXPECT_FALSE(giro->Rodando());
}

TEST_P(TFormas, UpdateMovesTheGaugeAndWritesTheMessage)
{
    Forma->Progress(nullptr, QStringLiteral("Baixando"), 150, 100, TProgressOperacao::ProgressOp_Atualizar);
    EXPECT_EQ(Forma->Form().findChild<TAnelProgresso *>()->Valor(), 100);
    EXPECT_EQ(Forma->Mensagem(), QStringLiteral("Baixando"));
    Forma->Progress(nullptr, QString(), 5, 0, TProgressOperacao::ProgressOp_Atualizar);
    EXPECT_EQ(Forma->Form().findChild<TAnelProgresso *>()->Valor(), 0);
    Forma->Progress(nullptr, QString(), 1, 3, TProgressOperacao::ProgressOp_Atualizar);
    EXPECT_EQ(Forma->Form().findChild<TAnelProgresso *>()->Valor(), 33);
}

INSTANTIATE_TEST_SUITE_P(VCLeFMX, TFormas, ::testing::Values(false, true),
    [](const auto &pInfo) { return pInfo.param ? "FMX" : "VCL"; });

TEST(Tf_ProgressVCL, HeightFollowsTheCancelRowAndLabelsShowOnlyWithText)
{
    Tf_ProgressVCL forma;
    EXPECT_EQ(forma.width(), 530);
    EXPECT_EQ(forma.height(), 225);
    forma.SetButtonCancelar(true);
    EXPECT_EQ(forma.height(), 258);
    forma.SetProgressBarVisivel(false);
    EXPECT_EQ(forma.height(), 258);
    forma.SetButtonCancelar(false);
    EXPECT_EQ(forma.height(), 225);
    forma.SetTitulo(QString());
    EXPECT_TRUE(forma.findChild<TPNLabel *>(QStringLiteral("Lbl_Titulo"))->isHidden());
    forma.SetMensagem(QStringLiteral("Lendo"));
    EXPECT_FALSE(forma.findChild<TPNLabel *>(QStringLiteral("Lbl_Status"))->isHidden());
}

TEST(Tf_ProgressFMX, PercentageTextRoundsAndMessageSizesByRows)
{
    Tf_ProgressFMX forma;
    EXPECT_EQ(forma.Titulo(), QStringLiteral("Aguarde"));
    EXPECT_EQ(forma.Percentagem(), QStringLiteral("0%"));
    EXPECT_TRUE(forma.findChild<TPNScrollBox *>(QStringLiteral("Vsv_Mensagem"))->isHidden());
    const struct {
        int Pos;
        int Max;
        const char *Texto;
    } percentuais[] = { { 1, 3, "33%" }, { 2, 3, "67%" }, { 1, 8, "12%" }, { 150, 100, "100%" } };
    for (const auto &caso : percentuais) {
        forma.Progress(nullptr, QString(), caso.Pos, caso.Max, TProgressOperacao::ProgressOp_Atualizar);
        EXPECT_EQ(forma.Percentagem(), QString::fromLatin1(caso.Texto));
    }
    const struct {
        QString Texto;
        int Altura;
        int Rolagem;
    } mensagens[] = {
        { QStringLiteral("x"), 54, 54 },
        { QString(100, QLatin1Char('x')), 81, 81 },
        { QStringLiteral("a\nb\nc\nd"), 108, 108 },
        { QString(400, QLatin1Char('x')), 243, 156 },
    };
    for (const auto &caso : mensagens) {
        forma.SetMensagem(caso.Texto);
        EXPECT_EQ(forma.findChild<TPNLabel *>(QStringLiteral("Txt_Mensagem"))->height(), caso.Altura);
        EXPECT_EQ(forma.findChild<TPNScrollBox *>(QStringLiteral("Vsv_Mensagem"))->height(), caso.Rolagem);
    }
}

TEST(Tf_ProgressFMX, ShowFadesTheShadeAndTheCardIn)
{
    Tf_ProgressFMX forma;
    QSignalSpy entrada(forma.EntradaSombra(), &QAbstractAnimation::finished);
    forma.show();
    EXPECT_EQ(forma.EntradaSombra()->duration(), 180);
    ASSERT_TRUE(entrada.wait(2000));
    EXPECT_DOUBLE_EQ(forma.OpacidadeSombra(), 0.46);
    EXPECT_DOUBLE_EQ(forma.OpacidadeCard(), 1.0);
}

TEST(Tf_Progress, FacadeUsesTheClassicFormHereAndPassesItselfToOnCancel)
{
    Tf_Progress progresso;
    EXPECT_FALSE(progresso.UsaFMX());
    QObject *remetente = nullptr;
    progresso.OnCancel = [&](QObject *pSender) { remetente = pSender; };
    progresso.SetButtonCancelar(true);
    progresso.SetTitulo(QStringLiteral("Enviando"));
    progresso.SetVisible(true);
    EXPECT_TRUE(progresso.Showing());
    const TAbsProgressEvent evento = progresso.ComoEvento();
    evento(nullptr, QStringLiteral("1 de 2"), 1, 2, TProgressOperacao::ProgressOp_Atualizar);
    EXPECT_EQ(progresso.Mensagem(), QStringLiteral("1 de 2"));
    progresso.FormProgress().Form().findChild<TPNButton *>(QStringLiteral("Btn_Cancelar"))->click();
    EXPECT_EQ(remetente, &progresso);
    evento(nullptr, QString(), 0, 0, TProgressOperacao::ProgressOp_Hide);
    EXPECT_FALSE(progresso.Showing());
}

} // namespace

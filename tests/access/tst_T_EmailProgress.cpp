#include "access/TOtr_FormProgress.h"
#include "access/T_EmailProgress.h"
#include "access/Tf_Progress.h"

#include "core/Rtl_Format.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"

#include <gtest/gtest.h>

namespace {

struct TEnvio {
    QString Mensagem;
    int Pos;
    int Max;
    bool operator==(const TEnvio &) const = default;
};

void PrintTo(const TEnvio &pEnvio, std::ostream *pSaida)
{
    *pSaida << pEnvio.Mensagem.toStdString() << ' ' << pEnvio.Pos << '/' << pEnvio.Max;
}

TEST(T_EmailProgress, NewProgressReportsEachStepThroughItsEvent)
{
    const Rtl::TFormatSettings antes = Rtl::FormatSettings();
    Rtl::FormatSettings().ThousandSeparator = QLatin1Char('.');
    T_EmailNewProgress progresso;
    progresso.WorkBeginEvent(nullptr, TWorkMode::wmWrite, 0); // nobody listens yet: nothing breaks
    QList<TEnvio> envios;
    progresso.FOnProgress
        = [&](QObject *pSender, const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOp) {
              EXPECT_EQ(pSender, nullptr);
              EXPECT_EQ(pOp, TProgressOperacao::ProgressOp_Atualizar);
              envios.append({ pMensagem, pPos, pMax });
          };
    progresso.FEmailAtual = 2;
    progresso.FQuantEmails = 3;
    progresso.ShowMessage(QStringLiteral("Conectando"));
    progresso.WorkBeginEvent(nullptr, TWorkMode::wmWrite, 0);
    progresso.WorkEvent(nullptr, TWorkMode::wmWrite, 2'560'000);
    progresso.WorkEndEvent(nullptr, TWorkMode::wmWrite);
    EXPECT_EQ(envios,
        (QList<TEnvio> { { QStringLiteral("Conectando"), 0, 0 },
            { QStringLiteral("Enviando E-Mail 2/3"), 1, 10 },
            { QStringLiteral("Enviando E-Mail 2/3 ( 2.500Kb )"), 1, 1000 },
            { QStringLiteral("Enviando E-Mail 2/3"), 10, 10 } }));
    Rtl::FormatSettings() = antes;
}

TEST(T_EmailProgress, TheTurningCounterStartsOverAfterAThousandSteps)
{
    T_EmailNewProgress progresso;
    int ultimo = -1;
    progresso.FOnProgress
        = [&](QObject *, const QString &, int pPos, int, TProgressOperacao) { ultimo = pPos; };
    for (int i = 0; i < 1000; ++i)
        progresso.WorkEvent(nullptr, TWorkMode::wmWrite, 0);
    EXPECT_EQ(ultimo, 1000);
    progresso.WorkEvent(nullptr, TWorkMode::wmWrite, 0);
    EXPECT_EQ(ultimo, 0);
}

TEST(T_EmailProgress, ShowsItsOwnSpinnerWithoutCancelAndClosesItWhenFreed)
{
    auto progresso = std::make_unique<T_EmailProgress>();
    Tf_Progress &dialogo = progresso->Progress();
    EXPECT_TRUE(dialogo.Showing());
    EXPECT_FALSE(dialogo.ButtonCancelar());
    EXPECT_FALSE(dialogo.ProgressBarVisivel());
    progresso->FEmailAtual = 1;
    progresso->FQuantEmails = 1;
    progresso->WorkEndEvent(nullptr, TWorkMode::wmWrite);
    EXPECT_EQ(dialogo.Mensagem(), QStringLiteral("Enviando E-Mail 1/1"));
    progresso.reset();
}

TEST(TOtr_FormProgress, ShowsACaptionWindowEachTimeAndHidesTheLast)
{
    TOtr_FormProgress espera;
    espera.Show(QString(), false);
    EXPECT_EQ(espera.FormProgress(), nullptr) << "an empty caption shows nothing";

    espera.Show(QStringLiteral("Gerando arquivo"), true);
    TPNForm *primeira = espera.FormProgress();
    ASSERT_NE(primeira, nullptr);
    EXPECT_TRUE(primeira->isVisible());
    EXPECT_EQ(primeira->Caption(), QStringLiteral("Aguarde..."));
    EXPECT_EQ(espera.Lbl()->text(), QStringLiteral("Gerando arquivo"));
    EXPECT_EQ(primeira->size(), QSize(370, 50));
    EXPECT_TRUE(primeira->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    espera.Show(QStringLiteral("Enviando"), false);
    TPNForm *segunda = espera.FormProgress();
    EXPECT_NE(segunda, primeira);
    espera.Close();
    EXPECT_FALSE(segunda->isVisible());
    EXPECT_TRUE(primeira->isVisible()) << "only the last one shown is hidden";
    delete primeira;
    delete segunda;
}

} // namespace

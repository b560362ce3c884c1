#include "access/Tf_ToastFMX.h"

#include "access/TDialogoFMX.h"
#include "core/TTipoComum.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNMainForm.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// The message facade picks this toast only in the point-of-sale line's touch interface; the
// tests show it as the facade then does.
void Mostrar(const QString &pAviso, int pTimer = 0)
{
    Tf_ToastFMX::GetInstance()->SetAviso(pAviso, pTimer);
}

class Tf_ToastFMXTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (TPNForm *form : TPNForm::Forms())
            if (qobject_cast<Tf_ToastFMX *>(form))
                delete form;
    }

    static QList<Tf_ToastFMX *> Visiveis()
    {
        QList<Tf_ToastFMX *> visiveis;
        for (TPNForm *form : TPNForm::Forms())
            if (auto *toast = qobject_cast<Tf_ToastFMX *>(form); toast && toast->isVisible())
                visiveis << toast;
        return visiveis;
    }
};

TEST_F(Tf_ToastFMXTest, TheTouchInterfaceShowsOneLineNearTheBottomOfTheWorkArea)
{
    Mostrar(QStringLiteral("Relatório enviado\r\ncom sucesso"));
    ASSERT_EQ(Visiveis().size(), 1);
    Tf_ToastFMX *toast = Visiveis().first();
    EXPECT_EQ(toast->Mensagem(), QStringLiteral("Relatório enviado com sucesso"));
    EXPECT_EQ(toast->Intervalo(), 6000);
    EXPECT_TRUE(toast->Contando());
    const QRect area = AreaDeTrabalho();
    const int largura = int(area.width() * 0.7);
    EXPECT_EQ(toast->geometry(),
        QRect(area.left() + (area.width() - largura) / 2,
            area.top() + area.height() - int(area.height() * 0.15) - Tf_ToastFMX::kAltura, largura,
            Tf_ToastFMX::kAltura));
}

TEST_F(Tf_ToastFMXTest, ToastsShownTogetherStackAndAHiddenOneIsReused)
{
    for (const char *texto : { "um", "dois", "tres" })
        Mostrar(QString::fromLatin1(texto));
    const QList<Tf_ToastFMX *> toasts = Visiveis();
    ASSERT_EQ(toasts.size(), 3);
    EXPECT_EQ(toasts[1]->y(), toasts[0]->y() - 60);
    EXPECT_EQ(toasts[2]->y(), toasts[0]->y() - 120);

    QTest::mouseClick(toasts[1]->findChild<TPNLabel *>(QStringLiteral("Txt_Fechar")), Qt::LeftButton);
    EXPECT_FALSE(toasts[1]->isVisible());
    EXPECT_FALSE(toasts[1]->Contando()) << "closing stops its time";
    Mostrar(QStringLiteral("quatro"));
    EXPECT_EQ(Visiveis().size(), 3);
    EXPECT_EQ(toasts[1]->Mensagem(), QStringLiteral("quatro")) << "the hidden toast comes back";
    EXPECT_EQ(toasts[1]->y(), toasts[0]->y() - 60) << "into the free place";
}

TEST_F(Tf_ToastFMXTest, EachToastGoesAwayWhenItsTimeEnds)
{
    Mostrar(QStringLiteral("breve"), 30);
    Mostrar(QStringLiteral("longo"));
    ASSERT_EQ(Visiveis().size(), 2);
    Tf_ToastFMX *breve = Visiveis().first();
    EXPECT_EQ(breve->Intervalo(), 30);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !breve->isVisible(); }));
    EXPECT_EQ(Visiveis().size(), 1);
    EXPECT_EQ(Visiveis().first()->Mensagem(), QStringLiteral("longo"));
}

TEST_F(Tf_ToastFMXTest, WhileTheMainWindowIsMinimisedTheFirstExpiryClosesThemAll)
{
    TPNMainForm principal;
    principal.showMinimized();
    Mostrar(QStringLiteral("longo"));
    Mostrar(QStringLiteral("breve"), 30);
    ASSERT_EQ(Visiveis().size(), 2);
    EXPECT_TRUE(QTest::qWaitFor([] { return Visiveis().isEmpty(); }));
}

} // namespace

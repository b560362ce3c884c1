#include "core/TPN_Sistema.h"

#include "AmbienteToolkit.h"
#include "access/Tf_MessageBoxFMX.h"
#include "widgets/TPNForm.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class TFrameworkAtivoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }

    // Brings pForm to the foreground as a click on its window does.
    static void Ativar(QWidget &pForm)
    {
        pForm.show();
        pForm.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&pForm));
    }
};

TEST_F(TFrameworkAtivoTest, TheForegroundFormNamesItsToolkit)
{
    TPNForm classico;
    Tf_MessageBoxFMX fmx;
    const struct {
        QWidget *Form;
        TFrameworkAtivo Framework;
    } casos[] = { { &classico, TFrameworkAtivo::fwVCL }, { &fmx, TFrameworkAtivo::fwFMX },
        { &classico, TFrameworkAtivo::fwVCL } };
    for (const auto &caso : casos) {
        Ativar(*caso.Form);
        QObject *form = nullptr;
        EXPECT_EQ(TPN_Sistema::ObterFrameworkAtivo(form), caso.Framework) << int(caso.Framework);
        EXPECT_EQ(form, caso.Form) << int(caso.Framework);
    }
}

TEST_F(TFrameworkAtivoTest, WithoutAForegroundFormNothingAndTheOutArgumentStays)
{
    QObject marcador;
    QObject *resultado = &marcador;
    auto semForm = std::make_unique<QWidget>();
    semForm->setWindowFlag(Qt::Window);
    Ativar(*semForm);
    EXPECT_EQ(TPN_Sistema::ObterFrameworkAtivo(resultado), TFrameworkAtivo::fwNenhum)
        << "a window that is no form of either toolkit";
    EXPECT_EQ(resultado, &marcador);

    semForm.reset();
    ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::focusWindow() == nullptr; }));
    EXPECT_EQ(TPN_Sistema::ObterFrameworkAtivo(resultado), TFrameworkAtivo::fwNenhum);
    EXPECT_EQ(resultado, &marcador);
}

} // namespace

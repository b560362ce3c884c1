#include "app/TCaldrixApplication.h"

#include "../ui/vcl/AmbienteToolkit.h"
#include "core/TExceptions.h"
#include "core/TTipoComum.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class TCaldrixApplicationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }
    void SetUp() override { CoresSistema().Tipo = TSysTheme::TSysTheme_Padrao; }

    TestToolkit::TDialogosGravados Gravados;
};

TEST_F(TCaldrixApplicationTest, AnExceptionLeavingAnEventHandlerIsShownAndCountsAsHandled)
{
    QObject receptor;
    EXPECT_TRUE(TCaldrixApplication::EntregarProtegido(
        &receptor, []() -> bool { throw TExceptionErroInterno(QStringLiteral("Falha no clique")); }));
    EXPECT_EQ(Gravados.Dialogos, (QStringList { "Erro Interno:|Informe a Norvia Sistemas|Falha no clique" }));
    EXPECT_TRUE(QFile::exists(PastaBase + QStringLiteral("norvia.log")));

    EXPECT_TRUE(TCaldrixApplication::EntregarProtegido(&receptor, []() -> bool { throw 42; }));
    EXPECT_EQ(Gravados.Dialogos.size(), 2) << "a foreign throw is shown too";
}

TEST_F(TCaldrixApplicationTest, ADeliveryWithoutExceptionKeepsItsAnswer)
{
    QObject receptor;
    EXPECT_FALSE(TCaldrixApplication::EntregarProtegido(&receptor, [] { return false; }));
    EXPECT_TRUE(TCaldrixApplication::EntregarProtegido(&receptor, [] { return true; }));
    EXPECT_TRUE(Gravados.Dialogos.isEmpty());
}

} // namespace

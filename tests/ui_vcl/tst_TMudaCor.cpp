#include "ui_vcl/toolkit/TMudaCor.h"

#include "AmbienteToolkit.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPN_InterfaceTema.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr TColor kAmarelo = 0x00FFFF;
constexpr TColor kVerdeClassico = 0xC0DCC0;

class MudaCor : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }

    void SetUp() override
    {
        CoresSistema().Tipo = TSysTheme::TSysTheme_Padrao;
        FNome = FForm.Criar<TPNEdit>(QStringLiteral("Edt_Nome"));
        FObs = FForm.Criar<TPNMemo>(QStringLiteral("Mm_Obs"));
        FCheck = FForm.Criar<TPNCheckBox>(QStringLiteral("Chk_Ativo"));
        auto *frame = FForm.Criar<TPNFrame>(QStringLiteral("Frm_Endereco"));
        FRua = frame->Criar<TPNComboBox>(QStringLiteral("Cbx_Rua"));
        TPN_Tema::CorFundo(FNome, kAmarelo);
        FForm.show();
    }

    void TearDown() override { CoresSistema().Tipo = TSysTheme::TSysTheme_Padrao; }

    static void Focar(QWidget *pControle)
    {
        pControle->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }

    TPNForm FForm;
    TPNEdit *FNome = nullptr;
    TPNMemo *FObs = nullptr;
    TPNCheckBox *FCheck = nullptr;
    TPNComboBox *FRua = nullptr;
};

} // namespace

TEST_F(MudaCor, FocusedEditTakesTheFocusColourAndGetsItsOwnBack)
{
    QStringList eventos;
    FNome->OnEnter = [&](QObject *) {
        eventos << QStringLiteral("entrou %1").arg(TPN_Tema::CorFundoAtual(FNome), 0, 16);
    };
    FNome->OnExit
        = [&](QObject *) { eventos << QStringLiteral("saiu %1").arg(TPN_Tema::CorFundoAtual(FNome), 0, 16); };
    auto *mudaCor = new TMudaCor(&FForm, true);
    EXPECT_EQ(mudaCor->objectName(), QStringLiteral("TMudarCor"));
    FForm.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&FForm));
    Focar(FObs);
    eventos.clear();
    Focar(FNome);
    Focar(FObs);
    EXPECT_EQ(eventos, QStringList({ "entrou c0dcc0", "saiu ffff" }))
        << "the screen's handlers run after the colour change and after the restore";
    EXPECT_EQ(TPN_Tema::CorFundoAtual(FObs), kVerdeClassico);
}

TEST_F(MudaCor, DashboardLayoutUsesItsFocusColour)
{
    CoresSistema().Tipo = TSysTheme::TSysTheme_Dashboard2;
    CoresSistema().CorFocoEdit = 0x112233;
    TMudaCor &mudaCor = *new TMudaCor(&FForm, true);
    mudaCor.DoEnter(FNome);
    EXPECT_EQ(TPN_Tema::CorFundoAtual(FNome), 0x112233);
    mudaCor.DoExit(FNome);
    EXPECT_EQ(TPN_Tema::CorFundoAtual(FNome), kAmarelo);
}

TEST_F(MudaCor, ControlsInFramesAreRegisteredAndOtherControlsLeftAlone)
{
    TMudaCor &mudaCor = *new TMudaCor(&FForm, true);
    EXPECT_TRUE(FRua->OnEnter);
    mudaCor.DoEnter(FRua);
    EXPECT_EQ(TPN_Tema::CorFundoAtual(FRua), kVerdeClassico);
    mudaCor.DoEnter(FCheck);
    EXPECT_NE(TPN_Tema::CorFundoAtual(FCheck), kVerdeClassico);
}

TEST_F(MudaCor, ADisabledControlRemembersItsNormalColour)
{
    FNome->setEnabled(false);
    QPalette paleta = FNome->palette();
    paleta.setColor(QPalette::Disabled, QPalette::Base, Qt::gray);
    FNome->setPalette(paleta);
    TMudaCor &mudaCor = *new TMudaCor(&FForm, false);
    mudaCor.RegistrarControle(FNome);
    FNome->setEnabled(true);
    mudaCor.DoEnter(FNome);
    mudaCor.DoExit(FNome);
    EXPECT_EQ(TPN_Tema::CorFundoAtual(FNome), kAmarelo);
    EXPECT_FALSE(FObs->OnEnter) << "only registered controls get the handlers";
}

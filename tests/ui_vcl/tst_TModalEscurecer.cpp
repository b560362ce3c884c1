#include "ui_vcl/dialogs/TModalEscurecer.h"

#include "AmbienteToolkit.h"
#include "core/TExceptions.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNMainForm.h"
#include "ui_vcl/links/T_LinkDynamicLabel.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QTimer>

#include <gtest/gtest.h>

class TModalEscurecerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }
    void TearDown() override { CoresSistema().Tipo = TSysTheme::TSysTheme_Padrao; }

    // Whether the main window was dark while the dialog was open.
    bool EscuroDuranteExibicao(TModalEscurecer &pDialogo)
    {
        bool escuro = false;
        QTimer::singleShot(0, [&] {
            escuro = TOverlayEscurecer::De(&Principal) != nullptr;
            pDialogo.SetModalResult(mrOk);
        });
        pDialogo.ShowModal();
        return escuro;
    }

    TPNMainForm Principal;
};

TEST_F(TModalEscurecerTest, DashboardDarkensTheMainWindowWhileOpenAndOnceOnly)
{
    struct TCaso {
        TSysTheme Tipo;
        bool Desabilitado;
        bool Escuro;
    };
    for (const TCaso caso : { TCaso { TSysTheme::TSysTheme_Dashboard2, false, true },
             TCaso { TSysTheme::TSysTheme_Padrao, false, false },
             TCaso { TSysTheme::TSysTheme_Dashboard2, true, false } }) {
        CoresSistema().Tipo = caso.Tipo;
        struct TAlerta : TModalEscurecer {
            explicit TAlerta(bool pDesabilitar) { FDesabilitarEscurecimento = pDesabilitar; }
        } dialogo(caso.Desabilitado);
        EXPECT_EQ(EscuroDuranteExibicao(dialogo), caso.Escuro);
        EXPECT_EQ(TOverlayEscurecer::De(&Principal), nullptr) << "removed on close";
        EXPECT_FALSE(dialogo.Escureceu());
    }
}

TEST_F(TModalEscurecerTest, ADialogFreedWhileOpenRemovesTheDarkening)
{
    CoresSistema().Tipo = TSysTheme::TSysTheme_Dashboard2;
    auto dialogo = std::make_unique<TModalEscurecer>();
    dialogo->show();
    ASSERT_NE(TOverlayEscurecer::De(&Principal), nullptr);
    dialogo.reset();
    EXPECT_EQ(TOverlayEscurecer::De(&Principal), nullptr);
}

TEST_F(TModalEscurecerTest, OwnCloseHandlerRunsAndARemovedOneComesBack)
{
    TModalEscurecer dialogo;
    int fechamentos = 0;
    dialogo.OnCloseProprio = [&](QObject *, TCloseAction &) { ++fechamentos; };
    dialogo.OnClose = {};
    EscuroDuranteExibicao(dialogo);
    EXPECT_EQ(fechamentos, 1);
    EXPECT_TRUE(static_cast<bool>(dialogo.OnClose));
}

TEST_F(TModalEscurecerTest, ErrorsOfTheOwnShowHandlerNameTheStage)
{
    TModalEscurecer dialogo;
    dialogo.OnShow = [](QObject *) { throw TExceptionValidacao(QStringLiteral("Campo vazio!")); };
    try {
        dialogo.ShowModal();
        FAIL() << "no error";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erro no \"onShow\" da tela :Campo vazio!"));
    }
    dialogo.OnShow = [](QObject *) { throw EAbort(QStringLiteral("x")); };
    try {
        dialogo.ShowModal();
        FAIL() << "no error";
    } catch (const EAbort &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("x")) << "a silent abort passes unchanged";
    }
}

namespace {

// A dialog with a user code and its pencil, and a frame holding another one.
struct TDialogoComLinks : TModalEscurecer {
    TDialogoComLinks()
    {
        Link = Pencil(*this, QStringLiteral("Usuario"));
        auto *quadro = Criar<TPNFrame>(QStringLiteral("Frm_Responsavel"));
        LinkDoQuadro = Pencil(*quadro, QStringLiteral("Responsavel"));
    }

    template <class TDono> static T_DynamicLabel *Pencil(TDono &pDono, const QString &pNome)
    {
        auto *rotulo = pDono.template Criar<TPNLabel>(QStringLiteral("Lbl_") + pNome);
        auto *edit = pDono.template Criar<TPNButtonEdit>(QStringLiteral("Ed_") + pNome);
        return TPN_Interface::setLink(rotulo, edit, TRelDinamicoTipoLkp::RelDinTpLkp_Usuario);
    }

    T_DynamicLabel *Link;
    T_DynamicLabel *LinkDoQuadro;
};

} // namespace

// Record links never show inside a modal screen, its frames' included, with or without the
// screen's set-up; shown normally, the screen's own links are back.
TEST_F(TModalEscurecerTest, RecordLinksHideWhileTheScreenIsModal)
{
    for (const bool preparada : { false, true }) {
        SCOPED_TRACE(preparada ? "set up" : "not set up");
        TDialogoComLinks dialogo;
        ASSERT_TRUE(dialogo.Link && dialogo.LinkDoQuadro);
        if (preparada)
            TPN_Interface::SetupInterface(&dialogo);
        dialogo.show();
        EXPECT_TRUE(dialogo.Link->isVisible());
        EXPECT_TRUE(dialogo.LinkDoQuadro->isVisible());
        dialogo.Close();

        bool linkVisivel = true;
        bool linkDoQuadroVisivel = true;
        QTimer::singleShot(0, [&] {
            linkVisivel = dialogo.Link->isVisible();
            linkDoQuadroVisivel = dialogo.LinkDoQuadro->isVisible();
            dialogo.SetModalResult(mrOk);
        });
        dialogo.ShowModal();
        EXPECT_FALSE(linkVisivel);
        EXPECT_FALSE(linkDoQuadroVisivel);

        dialogo.show();
        EXPECT_TRUE(dialogo.Link->isVisible());
    }
}

// A result chosen while the dialog is being shown ends the showing at once.
TEST_F(TModalEscurecerTest, AResultChosenOnShowEndsTheShowing)
{
    TModalEscurecer dialogo;
    dialogo.OnShow = [&](QObject *) { dialogo.SetModalResult(mrCancel); };
    EXPECT_EQ(dialogo.ShowModal(), mrCancel);
    EXPECT_FALSE(dialogo.isVisible());
}

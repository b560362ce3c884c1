#include "ui_vcl/toolkit/TPN_Interface.h"

#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TAbsDtSrc.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "widgets/TPNControles.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(TPN_InterfaceTest, ConsumesOnlyTheCtrlKeysThatSwitchOrCloseChildWindows)
{
    const struct {
        QEvent::Type Tipo;
        int Tecla;
        Qt::KeyboardModifiers Modificadores;
        bool Consumida;
    } casos[] = {
        { QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier, true },
        { QEvent::KeyPress, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, true },
        { QEvent::KeyPress, Qt::Key_F4, Qt::ControlModifier, true },
        { QEvent::ShortcutOverride, Qt::Key_F6, Qt::ControlModifier, true },
        { QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier, false },
        { QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier, false },
        { QEvent::KeyPress, Qt::Key_F5, Qt::ControlModifier, false },
        { QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, false },
        { QEvent::KeyRelease, Qt::Key_F4, Qt::ControlModifier, false },
    };
    for (const auto &caso : casos) {
        QKeyEvent evento(caso.Tipo, caso.Tecla, caso.Modificadores);
        EXPECT_EQ(TPN_Interface::ApplicationEventsMessage(nullptr, &evento), caso.Consumida)
            << caso.Tecla << " " << caso.Modificadores.toInt();
    }
}

// The start-up order of the program, up to the toolkit, which may start again.
void IniciarToolkit()
{
    static const bool iniciado = [] {
        static QTemporaryDir raiz;
        qputenv("CALDRIX_ROOT", raiz.path().toUtf8());
        TConstanteInitialization::INICIALIZAR();
        TDadosGerais::INICIALIZAR();
        return true;
    }();
    Q_UNUSED(iniciado);
    TPN_Interface::INICIALIZAR();
}

TEST(TPN_InterfaceTest, AfterStartUpCtrlF4FiresNoShortcut)
{
    IniciarToolkit();

    QLineEdit tela;
    QShortcut fechar(QKeySequence(Qt::CTRL | Qt::Key_F4), &tela, nullptr, nullptr, Qt::ApplicationShortcut);
    QShortcut outro(QKeySequence(Qt::CTRL | Qt::Key_F5), &tela, nullptr, nullptr, Qt::ApplicationShortcut);
    QSignalSpy fechado(&fechar, &QShortcut::activated);
    QSignalSpy outroAcionado(&outro, &QShortcut::activated);
    tela.show();
    tela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));

    QTest::keyClick(&tela, Qt::Key_F4, Qt::ControlModifier);
    QTest::keyClick(&tela, Qt::Key_F5, Qt::ControlModifier);

    EXPECT_EQ(fechado.count(), 0);
    EXPECT_EQ(outroAcionado.count(), 1);
}

// What set-up and binding learnt about a class is forgotten at start-up.
TEST(TPN_InterfaceTest, StartUpEmptiesTheClassDispatchCaches)
{
    IniciarToolkit();
    ASSERT_EQ(TPN_Interface::EntradasCachesDespacho(), 0);

    TAbsMemDataSet dados;
    dados.FieldDefs().Add(QStringLiteral("NOME"), ftString, 20);
    dados.CreateDataSet();
    TAbsDtSrc fonte;
    fonte.SetDataSet(&dados);
    TPNForm tela;
    auto *nome = tela.Criar<TPNEdit>(QStringLiteral("Edt_Nome"));
    TPN_Interface::SetupInterface(&tela);
    TPN_Interface::SetField(&fonte, { QStringLiteral("NOME") }, nome);
    EXPECT_GT(TPN_Interface::EntradasCachesDespacho(), 0);

    TPN_Interface::INICIALIZAR();
    EXPECT_EQ(TPN_Interface::EntradasCachesDespacho(), 0);
}

// Without a main window offering it, a screen cannot be opened by name.
TEST(TPN_InterfaceTest, ShowFormWithoutAMainWindowSaysSo)
{
    QPointer<QObject> tela;
    try {
        TPN_Interface::ShowForm(tela, QStringLiteral("TfCad_Usuario"));
        ADD_FAILURE() << "no exception";
    } catch (const TExceptionRecursoNaoDisponivel &E) {
        EXPECT_EQ(E.Message(),
            QStringLiteral("O Main Form não implementa a Interface necessaria! (IMainForm/IMainCrateForm)"));
    }
    EXPECT_FALSE(tela);
}

} // namespace

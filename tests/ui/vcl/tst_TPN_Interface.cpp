#include "ui/vcl/toolkit/TPN_Interface.h"

#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"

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

TEST(TPN_InterfaceTest, AfterStartUpCtrlF4FiresNoShortcut)
{
    QTemporaryDir raiz;
    qputenv("CALDRIX_ROOT", raiz.path().toUtf8());
    TConstanteInitialization::INICIALIZAR();
    TDadosGerais::INICIALIZAR();
    TPN_Interface::INICIALIZAR();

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

} // namespace

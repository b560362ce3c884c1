#pragma once
// The context menu of a widget opened as a right click opens it, and one of its actions clicked
// as a person clicks it. The menu runs its own loop; the click comes from inside it.

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace TestSupport {

// False when no menu opened or it had no action named pAcao (the menu is then closed).
inline bool EscolherNoMenuDeContexto(QWidget *pAlvo, const QPoint &pPonto, const QString &pAcao)
{
    bool escolhido = false;
    QTimer::singleShot(0, [&] {
        if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }))
            return;
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QAction *acao = menu ? menu->findChild<QAction *>(pAcao) : nullptr;
        if (!acao || !menu->actions().contains(acao)) {
            if (menu)
                menu->close();
            return;
        }
        escolhido = true;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(acao).center());
    });
    QContextMenuEvent clique(QContextMenuEvent::Mouse, pPonto, pAlvo->mapToGlobal(pPonto));
    QApplication::sendEvent(pAlvo, &clique);
    return escolhido;
}

} // namespace TestSupport

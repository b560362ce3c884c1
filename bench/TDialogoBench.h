#pragma once
// What the lookup benchmarks share: a lookup run once with its classic dialog answered as soon
// as it shows, then left with Escape.

#include "lookup/TfCns_Generica.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

namespace TDialogoBench {

// pAbrir runs the lookup; pNoDialogo acts on the shown dialog before it is left.
inline void NoDialogo(
    const std::function<void()> &pAbrir, const std::function<void(TfCns_Generica &)> &pNoDialogo)
{
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto *dialogo = qobject_cast<TfCns_Generica *>(QApplication::activeModalWidget());
        if (!dialogo || !dialogo->isVisible())
            return;
        vigia.stop();
        pNoDialogo(*dialogo);
        QTest::keyClick(dialogo, Qt::Key_Escape);
    });
    vigia.start(0);
    pAbrir();
}

} // namespace TDialogoBench

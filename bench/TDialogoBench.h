#pragma once
// What the lookup benchmarks share: the start-up steps the lookup dialogs need, the default
// connection, and a lookup run once with its classic dialog answered as soon as it shows, then
// left with Escape.

#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TTipoComumInitialization.h"
#include "data/TBaseDadosPadrao.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/TfCns_Generica.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

namespace TDialogoBench {

inline void IniciarAmbiente()
{
    TConstanteInitialization::INICIALIZAR();
    TDadosGerais::INICIALIZAR();
    TTipoComumInitialization::INICIALIZAR();
    TPN_Interface::INICIALIZAR();
}

// The default connection on pPath, with no dialog cached from an earlier database.
inline void Conectar(const QString &pPath)
{
    TConsultaGenerica::INICIALIZAR();
    TBaseDadosPadrao::BD()->Conectar(
        0, QString(), pPath, QStringLiteral("SYSDBA"), QString(), QString(), QStringLiteral("N"));
}

// The cached dialogs go before the connection they query on.
inline void Desconectar()
{
    TConsultaGenerica::INICIALIZAR();
    TBaseDadosPadrao::BD()->Desconectar(true);
}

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

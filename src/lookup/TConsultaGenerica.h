#pragma once
// The lookup definition. For now it holds only the pools of reusable lookup dialogs, one per
// dialog family (classic, touch, touch toolkit), each a queue and a registry keyed by text,
// created empty at start-up; the definition and its dialogs come with the lookups.

#include <QHash>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QWidget>

class TConsultaGenerica {
public:
    struct TPoolDialogos {
        QQueue<QPointer<QWidget>> Fila;
        QHash<QString, QPointer<QWidget>> Registro;
    };

    // Creates the three empty pools.
    static void INICIALIZAR();

private:
    static TPoolDialogos FPoolGenerica;
    static TPoolDialogos FPoolGenericaTouch;
    static TPoolDialogos FPoolGenericaTouchFMX;
};

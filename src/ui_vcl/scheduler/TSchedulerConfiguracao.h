#pragma once
// What every scheduler of the process shares: the event editor its double click opens, the
// brush of each event state, the coloured labels an event may take, and the replacements of
// the control's built-in English texts. A screen family sets them once at start-up.

#include "core/TColorTypes.h"

#include <QBrush>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QWidget;
class TSchedulerEditorEvento;

struct TSchedulerRotulo {
    TColor Cor;
    QString Caption;
};

class TSchedulerConfiguracao {
public:
    TSchedulerConfiguracao() = delete;

    using TFabricaEditor = std::function<std::unique_ptr<TSchedulerEditorEvento>(QWidget *pDono)>;

    // The editor form of every scheduler; none installed: the toolkit's plain editor.
    static void SetEditorForm(TFabricaEditor pFabrica);
    static std::unique_ptr<TSchedulerEditorEvento> CriarEditor(QWidget *pDono);

    // State brushes by the events' state value; a state without one paints white.
    static QBrush PincelEstado(int pEstado);
    static void SetPincelEstado(int pEstado, const QBrush &pPincel);
    static int QuantidadeEstados();

    static QList<TSchedulerRotulo> &Rotulos();

    // pOriginal itself while no replacement is set.
    static QString Texto(const QString &pOriginal);
    static void SetTexto(const QString &pOriginal, const QString &pTraducao);
};

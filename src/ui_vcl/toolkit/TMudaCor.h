#pragma once
// The focus colour of a classic screen: the edit control that has the focus shows the
// highlight background and gets its own back when the focus leaves, while the enter and exit
// handlers the screen gave the control still run (after the colour change on enter, after the
// colour is restored on exit). Edits, combo boxes and memos of the kit are handled; any other
// component is left alone.

#include "core/TColorTypes.h"
#include "core/TNotifyEvent.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

class TPNForm;

class TEventContainer {
public:
    const TNotifyEvent &OnEnter() const { return FOnEnter; }
    void SetOnEnter(TNotifyEvent pEvento) { FOnEnter = std::move(pEvento); }
    const TNotifyEvent &OnExit() const { return FOnExit; }
    void SetOnExit(TNotifyEvent pEvento) { FOnExit = std::move(pEvento); }
    TColor CorOriginal() const { return FCorOriginal; }
    void SetCorOriginal(TColor pCor) { FCorOriginal = pCor; }

private:
    TNotifyEvent FOnEnter;
    TNotifyEvent FOnExit;
    TColor FCorOriginal = 0;
};

class TMudaCor : public QObject {
    Q_OBJECT

public:
    // Owned by frm; with pInicializarEventos every control of frm and of its frames is
    // registered at once.
    TMudaCor(TPNForm *frm, bool pInicializarEventos);
    ~TMudaCor() override;

    // A control whose name is already registered keeps the first registration.
    void RegistrarControle(QObject *pComponent);
    void FinalizarRegistro() { }

    void DoEnter(QObject *sender);
    void DoExit(QObject *sender);

    TColor CorEntra() const { return FCorEntra; }

private:
    void RegistrarDe(QObject *pDono);

    TPNForm *FForm;
    TColor FCorEntra;
    // Sorted by name, as controls are looked up.
    QMap<QString, std::shared_ptr<TEventContainer>> FlistaEvt;
};

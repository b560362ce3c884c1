#pragma once
// The popup of one alert, stacked above the lower-right corner of the work area of the monitor
// that holds the main window: slot 1 touches the bottom, each further slot sits 5 pixels above
// the one below, and a freed slot is taken again first. Ten seconds after it appeared its
// close timer hides it and frees its slot; the sweep of the alert service frees it later.

#include "shell/TAlertCommon.h"

#include <QTimer>

class TPNScrollBox;
class TOtr_GlobalAlert;

class TfOtr_AlertPopup : public TAlertCommon {
    Q_OBJECT
public:
    static constexpr int kLargura = 330;
    static constexpr int kAltura = 100;
    static constexpr int kIntervaloFechar = 10000;

    explicit TfOtr_AlertPopup(TOtr_GlobalAlert &pServico);

    int Position() const { return FPosition; }
    // Top edge of slot pPosicao over a work area whose bottom is pBase.
    static int Topo(int pBase, int pPosicao) { return pBase - pPosicao * (kAltura + 5) + 5; }

    void SetInvisible() override;
    QTimer &CloseTimer() { return FCloseTimer; }

    TPNScrollBox *ScrollBox = nullptr;

protected:
    bool TomaFoco() const override { return false; }

private:
    void Posicionar();
    void OnCloseTime();

    TOtr_GlobalAlert &FServico;
    int FPosition = 0;
    bool FRemoverLista = true;
    QTimer FCloseTimer;
};

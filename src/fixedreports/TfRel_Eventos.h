#pragma once
// The parameter screen of the support events report ("Relatórios" > "Relatórios do Suporte"
// > "Eventos - Suporte"): event type, recording user and period.

#include "reports/TfRel_.h"

#include <QPointer>

class TfRel_Eventos : public TfRel_ {
    Q_OBJECT

public:
    explicit TfRel_Eventos(QWidget *pParent = nullptr);
    ~TfRel_Eventos() override;

    TPNButtonEdit *BtnEd_Evento = nullptr;
    TPNLabel *Lbl_Evento = nullptr;
    TPNButtonEdit *BtnEd_Usuario = nullptr;
    TPNLabel *Lbl_Usuario = nullptr;
    TPNMaskEdit *MskEd_Ini = nullptr;
    TPNMaskEdit *MskEd_Fin = nullptr;
    TPNButton *btnGerar = nullptr;

private:
    void Montar();
    void btnGerarClick();
};

// The open screen, cleared when it is freed.
extern QPointer<TfRel_Eventos> fRel_Eventos;

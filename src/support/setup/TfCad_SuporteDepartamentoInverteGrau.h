#pragma once
// The dialog that picks two grades to swap among a department's members: "De" and "Para"
// list the grade texts; "Inverter" refuses the same grade twice and closes with OK. Escape
// closes without swapping.

#include "ui_vcl/dialogs/TModalEscurecer.h"

class TPNButton;
class TPNComboBox;

class TfCad_SuporteDepartamentoInverteGrau : public TModalEscurecer {
    Q_OBJECT

public:
    explicit TfCad_SuporteDepartamentoInverteGrau(QWidget *pOwner = nullptr);

    void Btn_InverterClick();

    // The grades chosen, as ordinals; meaningful after OK.
    int GrauDe = 0;
    int GrauPara = 0;

    TPNComboBox *CmbBox_De = nullptr;
    TPNComboBox *CmbBox_Para = nullptr;
    TPNButton *Btn_Inverter = nullptr;
};

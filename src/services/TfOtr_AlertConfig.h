#pragma once
// The alert settings of this registration: all alerts, the sound and each alert type this
// program shows. Confirming with "Ativar Alertas" off asks first, then stores every listed
// type as off too; the two exempt types are never listed nor written.

#include "widgets/TPNForm.h"

#include <QList>

class TPNButton;
class TPNCheckBox;
class TPNGroupBox;

class TfOtr_AlertConfig : public TPNForm {
    Q_OBJECT
public:
    explicit TfOtr_AlertConfig(QWidget *pOwner = nullptr);

    TPNCheckBox *ChkBox_Active = nullptr;
    TPNCheckBox *ChkBox_Som = nullptr;
    TPNGroupBox *ChkGrp_Alertas = nullptr;
    // One box per listed type, its text the type's number ("Tag" property).
    QList<TPNCheckBox *> Tipos;
    TPNButton *Btn_Cancelar = nullptr;
    TPNButton *Btn_Confirmar = nullptr;

private:
    void MontarTipos();
    void AtualizarGrupo();
    void Btn_ConfirmarClick();
};

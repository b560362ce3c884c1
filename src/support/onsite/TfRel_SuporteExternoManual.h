#pragma once
// The parameter screen of the service-order report ("Relatórios" > "Ordem de Serviço"):
// customer, technician and typing user (users linked to employees) and the period. A start
// after the end is refused before anything is read.

#include "reports/TfRel_.h"

#include <QPointer>

class TfRel_SuporteExternoManual : public TfRel_ {
    Q_OBJECT

public:
    explicit TfRel_SuporteExternoManual(QWidget *pParent = nullptr);
    ~TfRel_SuporteExternoManual() override;

    TPNButtonEdit *BtnEd_Cliente = nullptr;
    TPNLabel *Lbl_Cliente = nullptr;
    TPNButtonEdit *BtnEd_Tecnico = nullptr;
    TPNLabel *Lbl_Tecnico = nullptr;
    TPNButtonEdit *BtnEd_Usuario = nullptr;
    TPNLabel *Lbl_Usuario = nullptr;
    TPNMaskEdit *MkEd_DataIni = nullptr;
    TPNMaskEdit *MkEd_DataFim = nullptr;
    TPNButton *Btn_Gerar = nullptr;

private:
    void Montar();
    void Btn_GerarClick();
};

extern QPointer<TfRel_SuporteExternoManual> fRel_SuporteExternoManual;

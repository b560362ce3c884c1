#pragma once
// The parameter screen of the on-site visits report ("Relatórios" > "Relatórios do Suporte" >
// "Suporte Externo"): company, technician, companion, customer, salesperson, city, vehicle,
// period, state and the layout (by day, or by day and vehicle). A start after the end is
// refused before anything is read.

#include "reports/TfRel_.h"

#include <QPointer>

class TfRel_SuporteExterno : public TfRel_ {
    Q_OBJECT

public:
    explicit TfRel_SuporteExterno(QWidget *pParent = nullptr);
    ~TfRel_SuporteExterno() override;

    enum TTipo { Tp_PorData = 0, Tp_PorDataVeiculo = 1 };

    TPNButtonEdit *BtnEd_Empresa = nullptr;
    TPNLabel *Lbl_Empresa = nullptr;
    TPNButtonEdit *BtnEd_Suporte = nullptr;
    TPNLabel *Lbl_Suporte = nullptr;
    TPNButtonEdit *BtnEd_Acompanhante = nullptr;
    TPNLabel *Lbl_Acompanhante = nullptr;
    TPNButtonEdit *BtnEd_Cliente = nullptr;
    TPNLabel *Lbl_Cliente = nullptr;
    TPNButtonEdit *BtnEd_Vendedor = nullptr;
    TPNLabel *Lbl_Vendedor = nullptr;
    TPNButtonEdit *BtnEd_Cidade = nullptr;
    TPNLabel *Lbl_Cidade = nullptr;
    TPNButtonEdit *BtnEd_Veiculo = nullptr;
    TPNLabel *Lbl_Veiculo = nullptr;
    TPNMaskEdit *MkEd_DataIni = nullptr;
    TPNMaskEdit *MkEd_DataFim = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNComboBox *CmbBox_TipoRelatorio = nullptr;
    TPNButton *Btn_Gerar = nullptr;

    // The start after the end refuses the report; one date alone sets no period.
    static void ConferirPeriodo(TDate pDataIni, TDate pDataFim);

private:
    void Montar();
    void Btn_GerarClick();
};

extern QPointer<TfRel_SuporteExterno> fRel_SuporteExterno;

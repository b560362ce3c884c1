#pragma once
// The parameter screen of the workday and support control report ("Relatórios" >
// "Relatórios do Suporte" > "Controle de Jornada e Suporte"): department, technician, period,
// idle threshold and model. "Gerar" makes a new report module with these filters and runs the
// chosen model; a period that is incomplete, impossible or reversed is simply not applied.

#include "reports/TfRel_.h"

#include <QPointer>

class TfRel_ControleJornadaSuporte : public TfRel_ {
    Q_OBJECT

public:
    explicit TfRel_ControleJornadaSuporte(QWidget *pParent = nullptr);
    ~TfRel_ControleJornadaSuporte() override;

    // The models in the order of the choice box.
    enum TModelo { Mdl_Sintetico = 0, Mdl_Analitico = 1, Mdl_Analitico2 = 2 };

    TPNButtonEdit *BtnEd_Departamento = nullptr;
    TPNLabel *Lbl_Departamento = nullptr;
    TPNButtonEdit *BtnEd_Funcionario = nullptr;
    TPNLabel *Lbl_Funcionario = nullptr;
    TPNMaskEdit *MkEd_DataIni = nullptr;
    TPNMaskEdit *MkEd_DataFim = nullptr;
    TPNSpinEdit *SpnEd_Ociosidade = nullptr;
    TPNComboBox *CmbBox_Modelo = nullptr;
    TPNButton *btnGerar = nullptr;

protected:
    void LimpaFiltro() override;

private:
    void Montar();
    void btnGerarClick();
};

// The open screen, cleared when it is freed.
extern QPointer<TfRel_ControleJornadaSuporte> fRel_ControleJornadaSuporte;

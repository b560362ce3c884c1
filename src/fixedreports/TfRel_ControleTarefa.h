#pragma once
// The parameter screen of the task control report ("Relatórios" > "Controle de Tarefas"): the
// task type (or "Todos"), the system, the version scored (required) and the period of the
// request's start.

#include "reports/TfRel_.h"

#include <QPointer>

class TfRel_ControleTarefa : public TfRel_ {
    Q_OBJECT

public:
    explicit TfRel_ControleTarefa(QWidget *pParent = nullptr);
    ~TfRel_ControleTarefa() override;

    TPNComboBox *Cmb_Tipo = nullptr;
    TPNButtonEdit *BtnEd_Sistema = nullptr;
    TPNLabel *Lbl_Sistema = nullptr;
    TPNButtonEdit *BtnEd_Versao = nullptr;
    TPNLabel *Lbl_VersaoLkp = nullptr;
    TPNMaskEdit *MkEd_DataIni = nullptr;
    TPNMaskEdit *MkEd_DataFim = nullptr;
    TPNButton *Btn_Gerar = nullptr;

private:
    void Montar();
    void Btn_GerarClick();
};

extern QPointer<TfRel_ControleTarefa> fRel_ControleTarefa;

#pragma once
// The parameter screen of the support management report ("Relatórios" > "Relatórios do
// Suporte" > "Gerenciamento de Suporte"): the kind, the department (empty for every one) and,
// for the kind "por período" only, the period, which is then required.

#include "reports/TfRel_.h"

#include <QPointer>

class TfRel_GerenciamentoSuporte : public TfRel_ {
    Q_OBJECT

public:
    explicit TfRel_GerenciamentoSuporte(QWidget *pParent = nullptr);
    ~TfRel_GerenciamentoSuporte() override;

    enum TTipo { Tp_Periodo = 0, Tp_Analitico = 1 };

    TPNComboBox *CmbBox_TipoGerenciamento = nullptr;
    TPNButtonEdit *BtnEd_Departamento = nullptr;
    TPNLabel *Lbl_Departamento = nullptr;
    TPNMaskEdit *MskEd_DataIni = nullptr;
    TPNMaskEdit *MskEd_DataFin = nullptr;
    TPNButton *Btn_Gerar = nullptr;

private:
    void Montar();
    void CmbBox_TipoGerenciamentoChange();
    void Btn_GerarClick();
};

extern QPointer<TfRel_GerenciamentoSuporte> fRel_GerenciamentoSuporte;

#pragma once
// The parameter screen of the most-recurrent-customers report: the kind ("Resumido" or "Por
// Grupo de Empresa"), the period and the departments picked one by one.

#include "reports/TfRel_.h"

#include <QPointer>

class TMultiSelect;

class TfRel_ClienteRecorrente : public TfRel_ {
    Q_OBJECT

public:
    explicit TfRel_ClienteRecorrente(QWidget *pParent = nullptr);
    ~TfRel_ClienteRecorrente() override;

    enum TTipo { Tp_Resumido = 0, Tp_GrupoEmpresa = 1 };

    TPNComboBox *CmbBox_Tipo = nullptr;
    TPNMaskEdit *MkEd_DataIni = nullptr;
    TPNMaskEdit *MkEd_DataFim = nullptr;
    TMultiSelect *MultSel_Departamento = nullptr;
    TPNButton *btnGerar = nullptr;

private:
    void Montar();
    void PesquisarDepartamento();
    void AdicionarDepartamentoDigitado();
    void AdicionarDepartamento(int pId);
    void btnGerarClick();
};

// The open screen, cleared when it is freed.
extern QPointer<TfRel_ClienteRecorrente> fRel_ClienteRecorrente;

#pragma once
// "Banco de Horas": an employee prints their own hour bank, the analytic report (every
// movement, by state of the tally and period) or the synthetic one (the balances). The
// company, employee and department come from the logged-in user and stay fixed; a user
// without an employee of their own is refused instead of getting every employee's bank.

#include "reports/TfRel_.h"

#include <QPointer>

class TfRel_BancoHoras : public TfRel_ {
    Q_OBJECT

public:
    explicit TfRel_BancoHoras(QWidget *pParent = nullptr);
    ~TfRel_BancoHoras() override;

    enum TTipo { Tp_Analitico = 0, Tp_Sintetico = 1 };

    TPNComboBox *CmbBox_Tipo = nullptr;
    TPNButtonEdit *BtnEd_Empresa = nullptr;
    TPNLabel *Lbl_Empresa = nullptr;
    TPNButtonEdit *BtnEd_Funcionario = nullptr;
    TPNLabel *Lbl_Funcionario = nullptr;
    TPNButtonEdit *BtnEd_Departamento = nullptr;
    TPNLabel *Lbl_Departamento = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNMaskEdit *MkEd_DataIni = nullptr;
    TPNMaskEdit *MkEd_DataFim = nullptr;
    TPNComboBox *CmbBox_StatusFuncionario = nullptr;
    TPNButton *Btn_Gerar = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void Montar();
    void FormShow();
    void CmbBox_TipoChange();
    void ConferirEmpresa();
    void Btn_GerarClick();
    // The date of a date box, 0 when it is empty; an impossible date is refused.
    TDate DataDigitada(TPNMaskEdit *pEdit);

    bool FMostrada = false;
};

extern QPointer<TfRel_BancoHoras> fRel_BancoHoras;

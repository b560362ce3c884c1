#pragma once
// "Batidas do Ponto": an employee prints their own time card for a tally. The screen opens
// with the company's latest tally filled and the company and employee of the logged-in user,
// both fixed; each "Gerar" makes a new time-card module for that employee alone, and a user
// without an employee of their own is refused instead of getting every employee's card.

#include "reports/TfRel_.h"

#include <QPointer>

class TfRel_BatidasPonto : public TfRel_ {
    Q_OBJECT

public:
    explicit TfRel_BatidasPonto(QWidget *pParent = nullptr);
    ~TfRel_BatidasPonto() override;

    TPNButtonEdit *BtnEd_Empresa = nullptr;
    TPNLabel *Lbl_Empresa = nullptr;
    TPNButtonEdit *BtnEd_Funcionario = nullptr;
    TPNLabel *Lbl_Funcionario = nullptr;
    TPNButtonEdit *BtnEd_Apuracao = nullptr;
    TPNLabel *Lbl_Apuracao = nullptr;
    TPNLabel *Lbl_ApuracaoEmpresa = nullptr;
    TPNButton *Btn_Gerar = nullptr;

    // The company's most recent tally by start date, 0 when it has none.
    static int UltimaApuracao(int pEmpresa);
    // "1/3/2024 à 31/3/2024".
    static QString TextoPeriodo(TDateTime pInicio, TDateTime pFim);

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void Montar();
    void FormShow();
    void ExitApuracao();
    void PesquisarApuracao();
    void Btn_GerarClick();

    bool FMostrada = false;
};

extern QPointer<TfRel_BatidasPonto> fRel_BatidasPonto;

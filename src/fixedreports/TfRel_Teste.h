#pragma once
// The parameter screen of the test report ("Relatórios" > "Testes"). The tester box holds the
// logged-in user when the screen shows, and only a user with the permission
// "FuncAlteraTesterRel" may change it: without it the report always lists the user's own runs,
// and "Limpar" leaves the box as it is.

#include "reports/TfRel_.h"

#include <QPointer>

class TfRel_Teste : public TfRel_ {
    Q_OBJECT

public:
    explicit TfRel_Teste(QWidget *pParent = nullptr);
    ~TfRel_Teste() override;

    // The request states offered, in the order of CmbBox_Status, before "TODOS".
    static const QList<int> &StatusOferecidos();
    static constexpr int kPeriodoNaoFiltrar = 2;

    TPNButtonEdit *BtnEd_Req = nullptr;
    TPNLabel *Lbl_Req = nullptr;
    TPNButtonEdit *BtnEd_Tester = nullptr;
    TPNLabel *Lbl_Tester = nullptr;
    TPNButtonEdit *BtnEd_Cliente = nullptr;
    TPNLabel *Lbl_Cliente = nullptr;
    TPNButtonEdit *BtnEd_Versao = nullptr;
    TPNLabel *Lbl_Versao = nullptr;
    TPNButtonEdit *BtnEd_Sistema = nullptr;
    TPNLabel *Lbl_Sistema = nullptr;
    TPNButtonEdit *BtnEd_Projeto = nullptr;
    TPNLabel *Lbl_Projeto = nullptr;
    TPNComboBox *CmbBox_TipoReq = nullptr;
    TPNComboBox *CmbBox_TipoSistema = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNComboBox *CmbBox_Periodo = nullptr;
    TPNMaskEdit *MskEd_Ini = nullptr;
    TPNMaskEdit *MskEd_Fin = nullptr;
    TPNButton *Btn_Gerar = nullptr;
    TPNButton *Btn_Limpar = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void LimpaFiltro() override;

private:
    void Montar();
    void RegistrarConsultas();
    void FormShow();
    void CmbBox_PeriodoChange();
    void Btn_GerarClick();

    bool FMostrada = false;
};

extern QPointer<TfRel_Teste> fRel_Teste;

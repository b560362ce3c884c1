#pragma once
// The parameter screen of the systems-per-customer report: the system (required), version,
// city, state, kind of customer system and status. Each "Gerar" makes a new report module.

#include "reports/TfRel_.h"

#include <QPointer>

class TfRel_SistemaCliente : public TfRel_ {
    Q_OBJECT

public:
    explicit TfRel_SistemaCliente(QWidget *pParent = nullptr);
    ~TfRel_SistemaCliente() override;

    TPNButtonEdit *BtnEd_Sistema = nullptr;
    TPNLabel *Lbl_Sistema = nullptr;
    TPNButtonEdit *BtnEd_Versao = nullptr;
    TPNLabel *Lbl_Versao = nullptr;
    TPNButtonEdit *BtnEd_Cidade = nullptr;
    TPNLabel *Lbl_Cidade = nullptr;
    TPNButtonEdit *BtnEd_Estado = nullptr;
    TPNLabel *Lbl_Estado = nullptr;
    TPNComboBox *CmbBox_Tipo = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNButton *btnGerar = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void Montar();
    // The state box takes an abbreviation, not a number: it has a lookup of its own.
    void PesquisarEstado();
    void ExitEstado();
    void btnGerarClick();
};

// The open screen, cleared when it is freed.
extern QPointer<TfRel_SistemaCliente> fRel_SistemaCliente;

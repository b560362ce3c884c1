#pragma once
// "Separação de Requisitos": a partial approval's new price, term and validity and the
// requirements accepted and refused, typed straight into the quote record being finished.
// T_SetOrcamentoParcial::Execute shows it modally: true for "Confirmar", false for "Cancelar".

#include "widgets/TPNForm.h"

#include <QPointer>

class TCad_Orcamento;
class TPNButton;
class TPNEdit;
class TPNMemo;

class TfCad_OrcamentoParcial : public TPNForm {
    Q_OBJECT

public:
    // Raises TExceptionErroInterno without a quote record.
    TfCad_OrcamentoParcial(QWidget *AOwner, TCad_Orcamento *pOrcamento);
    ~TfCad_OrcamentoParcial() override;

    TPNEdit *DBEd_Valor = nullptr;
    TPNEdit *DBEd_Prazo = nullptr;
    TPNEdit *DBEd_DataValidade = nullptr;
    TPNMemo *DBMm_RequisitosAceitos = nullptr;
    TPNMemo *DBMm_RequisitosRecusados = nullptr;
    TPNButton *Btn_Confirmar = nullptr;
    TPNButton *Btn_Cancelar = nullptr;
};

class T_SetOrcamentoParcial {
public:
    T_SetOrcamentoParcial() = delete;
    // Any result other than confirm or cancel raises TExceptionErroInterno.
    static bool Execute(TCad_Orcamento *pOrcamento);
};

extern QPointer<TfCad_OrcamentoParcial> fCad_OrcamentoParcial;

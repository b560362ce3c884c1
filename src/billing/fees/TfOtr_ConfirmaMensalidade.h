#pragma once
// The review of the fees a customer whose systems were switched on again had billed up to
// today: the prepared rows (same data, start and contract dates today) in a grid whose
// service and representative are fixed and the rest may be changed; "Confirmar [F10]" adds
// them as new open-ended fees of the customer record, written with the customer's save;
// "Cancelar [F9]" adds nothing.

#include "ui_vcl/dialogs/TModal.h"
#include "widgets/TPNControles.h"

class TAbsDtSrc;
class TBaseSistema;
class TCad_Cliente;
class TDtSetTemp;

class TfOtr_ConfirmaMensalidade : public TModal {
    Q_OBJECT

public:
    TfOtr_ConfirmaMensalidade(
        QWidget *aOwner, TCad_Cliente &vCadCliente, TDtSetTemp &vDtSet, TAbsDtSrc &vDtSrc);

    TPNLabel *Lbl_Titulo1;
    TPNLabel *Lbl_Titulo2;
    TPNGrid *DBGrd_Mensalidades;
    TPNButton *Btn_Confirmar;
    TPNButton *Btn_Cancelar;

private:
    void Btn_ConfirmarClick();
    // One new fee of the row in pNovas, its fields copied without their change handlers.
    void CopiarLinha(TBaseSistema &pNovas);

    TCad_Cliente &FCadCliente;
    TDtSetTemp &FDtSet;
};

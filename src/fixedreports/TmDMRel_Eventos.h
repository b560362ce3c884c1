#pragma once
// The support events report: the events the desk recorded (a contact on behalf of a customer,
// with the person's name, document and telephone) by event type, recording user and period.
// Events whose type or user no longer exists are not listed; the description prints cut at
// 200 characters.

#include "reports/TDMRel_.h"

class TmDMRel_Eventos : public TDMRel_ {
    Q_OBJECT

public:
    explicit TmDMRel_Eventos(QObject *AOwner = nullptr);
    ~TmDMRel_Eventos() override;

    // Filters, 0 for none. The period counts only with both dates, the start not after the end.
    int FEvento = 0;
    int FUsuario = 0;
    TDate FDataIni = 0;
    TDate FDataFin = 0;

    // The query and the company label set, without the hand-over.
    void PrepararConsulta();
    void Gerar();

    TAbsQuery *Query;
    TRptPipeline *Pipeline;
    TRptReport *ppRep_EventosSuporte;
    TRptLabel *ppLbl_Empresa_Fantasia;

private:
    void MontarLayout();
};

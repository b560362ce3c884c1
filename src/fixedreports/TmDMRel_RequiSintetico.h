#pragma once
// The synthetic request list: one block per request and linked task, a page per customer, with
// the request's dates, programmer, version, system, status, system type, the task's type and
// the programmer's understanding (else the stated problem) in lower case.

#include "fixedreports/TmDMRel_Requisicao.h"

class TmDMRel_RequiSintetico : public TmDMRel_Requisicao {
    Q_OBJECT

public:
    explicit TmDMRel_RequiSintetico(QObject *AOwner = nullptr);
    ~TmDMRel_RequiSintetico() override;

    TRptReport *ppRep_RequisicaoSintetico;
    TRptLabel *ppLbl_ReqSintetico_Empresa;

protected:
    QString Select() const override;
    QString Ordem() const override;
    TRptReport &Relatorio() const override { return *ppRep_RequisicaoSintetico; }
    QString Titulo() const override;
    void DefinirEmpresa(const QString &pEmpresa) override;

private:
    void MontarLayout();
};

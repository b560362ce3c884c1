#pragma once
// The compact request list per customer: each customer's block kept together, its header with
// the task type of the customer's first request, and per request and linked task the
// programmer's understanding (else the stated problem) in lower case over the band zebra.

#include "fixedreports/TmDMRel_Requisicao.h"

class TmDMRel_RequiEmpresa : public TmDMRel_Requisicao {
    Q_OBJECT

public:
    explicit TmDMRel_RequiEmpresa(QObject *AOwner = nullptr);
    ~TmDMRel_RequiEmpresa() override;

    TRptReport *ppRep_RequisicaoEmpresa;
    TRptLabel *ppLbl_ReqEmpresa_Empresa;

protected:
    QString Select() const override;
    QString Ordem() const override;
    bool ClientePorCadastro() const override { return true; }
    TRptReport &Relatorio() const override { return *ppRep_RequisicaoEmpresa; }
    QString Titulo() const override;
    void DefinirEmpresa(const QString &pEmpresa) override;

private:
    void MontarLayout();
};

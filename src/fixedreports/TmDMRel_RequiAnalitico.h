#pragma once
// The analytic request list: per customer and request (with who asked for the task, the item
// asked and the solution), one block per test run of the request, repeated for every item of
// the linked task. A request without test runs prints one block whose observation is
// "teste de requisição não iniciado" and whose other test fields are empty.

#include "fixedreports/TmDMRel_Requisicao.h"

class TmDMRel_RequiAnalitico : public TmDMRel_Requisicao {
    Q_OBJECT

public:
    explicit TmDMRel_RequiAnalitico(QObject *AOwner = nullptr);
    ~TmDMRel_RequiAnalitico() override;

    TRptReport *ppRep_RequisicaoAnalitico;
    // The company of the title and of the page header from the second page on.
    TRptLabel *ppLbl_ReqAnalitico_Empresa;
    TRptLabel *ppLbl_ReqAnalitico_Empresa1;

protected:
    QString Select() const override;
    QString Onde() const override { return QStringLiteral("Where "); }
    QString Ordem() const override;
    TRptReport &Relatorio() const override { return *ppRep_RequisicaoAnalitico; }
    QString Titulo() const override;
    void DefinirEmpresa(const QString &pEmpresa) override;

private:
    void MontarLayout();
};

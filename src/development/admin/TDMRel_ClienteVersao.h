#pragma once
// The customers per version ("Relatórios" > "Relatórios de Clientes" > "Clientes por Versão"):
// each customer's system with the newest build released to it, by the version of that build,
// narrowed by system, company group and version; the subtitle says which. The rows are the
// update control's.

#include "reports/TDMRel_.h"

class TDMRel_ClienteVersao : public TDMRel_ {
    Q_OBJECT

public:
    explicit TDMRel_ClienteVersao(QObject *AOwner = nullptr);
    ~TDMRel_ClienteVersao() override;

    // Filters; 0 means none.
    int Sistema = 0;
    int Grupo = 0;
    int Versao = 0;

    QString Sql() const;
    // The statement, its parameters and the titles, and the transaction started, without the
    // hand-over.
    void Preparar();
    // Preparar and the hand-over to the preview window, which from then on owns this module.
    void Gerar();

    TAbsQuery *FQuery;
    TRptPipeline *Pipeline;
    TRptReport *ppRep_ClienteVersao;
    TRptLabel *ppLbl_SubTitulo;
    TRptLabel *ppLbl_Empresa;

private:
    QString SubTitulo() const;
    void MontarLayout();
};

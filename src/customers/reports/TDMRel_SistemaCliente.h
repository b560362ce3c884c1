#pragma once
// The customers that use one of the house's systems ("Relatórios" > "Relatórios de Clientes" >
// "Sistemas / Clientes"): a line per customer system with the main address's phone and the
// last version released of that system for the customer, narrowed by version, city, state,
// kind of customer system and status; the subtitle says which customers are listed.

#include "reports/TDMRel_.h"

class TDMRel_SistemaCliente : public TDMRel_ {
    Q_OBJECT

public:
    explicit TDMRel_SistemaCliente(QObject *AOwner = nullptr);
    ~TDMRel_SistemaCliente() override;

    // Filters; 0 (empty for the state) means none. TipoSistema 0 generic, 1 specific, any other
    // value all; Status 1 active, 2 inactive, any other value all.
    int Sistema = 0;
    int Versao = 0;
    quint8 TipoSistema = 255;
    int Cidade = 0;
    QString Estado;
    quint8 Status = 0;

    QString GerarFiltro() const;
    QString Sql() const;
    // The statement, its parameters and the titles, and the transaction started, without the
    // hand-over.
    void Preparar();
    // Preparar and the hand-over to the preview window, which from then on owns this module.
    void Gerar();

    TAbsQuery *FQuery;
    TRptPipeline *Pipeline;
    TRptReport *ppRep_Sistemas;
    TRptLabel *ppLbl_SubTitulo;
    TRptLabel *ppLbl_Empresa;

private:
    QString SubTitulo() const;
    void MontarLayout();
};

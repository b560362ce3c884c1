#pragma once
// The waiting-list reports. A ticket is in the waiting list while its state is 1 ("Em Espera").
//
// - "Sem Contato com o Cliente - Lista Espera": tickets still waiting after at least one failed
//   contact attempt, and tickets closed without solution, each with its latest attendance only.
// - "Atendimento Analítico": the attendances of waiting tickets, with how long the ticket had
//   waited before each and the attendance's length.
// - "Lista Espera": waiting tickets with their customer, subject and problem, once per
//   attendance.
//
// The period (the attendance's start date) always applies; an incomplete one stays 0 to 0.

#include "reports/TDMRel_.h"

class TDMRel_TempoListaEspera : public TDMRel_ {
    Q_OBJECT

public:
    explicit TDMRel_TempoListaEspera(QObject *AOwner = nullptr);
    ~TDMRel_TempoListaEspera() override;

    int FCliente = 0;
    int FSuporte = 0;
    int FDepartamento = 0;
    TDateTime FDataIni = 0;
    TDateTime FDataFim = 0;

    void GerarSemContatoCliente_ListaEspera();
    void GerarAnalitico();
    void GerarListaEspera();
    // Each sets the query of its kind without handing over.
    void MontarSemContatoCliente_ListaEspera();
    void MontarAnalitico();
    void MontarListaEspera();

    QString GerarFiltro() const;
    static QString GetGrau(int pGrau);
    // How long a ticket entered in the list at pLista had waited when attended at pAtendimento,
    // from both full date-times: "hh:mm:ss" (hours past 24 kept), "-hh:mm:ss" when the attendance
    // is the earlier of the two.
    static QString TempoEspera(TDateTime pLista, TDateTime pAtendimento);

    TAbsQuery *FQuery;
    TRptPipeline *Pipeline;
    TRptReport *ppRep_SemContatoCliente_ListaEspera;
    TRptReport *ppRep_AtendimentoAnalitico;
    TRptReport *ppRep_ListaEspera;

private:
    void MontarLayoutSemContato();
    void MontarLayoutAnalitico();
    void MontarLayoutListaEspera();
    // The title and, for two kinds, the period label.
    void Titulo(TRptReport &pRelatorio, const QString &pTitulo, bool pComPeriodo);
};

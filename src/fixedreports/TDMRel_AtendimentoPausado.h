#pragma once
// The paused attendances report: the support tickets that stand paused (state 2), filtered by
// customer, recording user, technician, department (of the recording user's employee record),
// ticket kind and period, in one of eight orders. The synthetic kind lists a line per ticket
// grouped by the ticket's department and technician, with the contact, the attempts and the
// times of the latest attendance; the analytic kind, which no screen offers, a line per
// attendance of the paused tickets with its solution and minutes.

#include "fixedreports/TDMRel_SuporteGeral.h"

class TDMRel_AtendimentoPausado : public TDMRel_ {
    Q_OBJECT

public:
    explicit TDMRel_AtendimentoPausado(QObject *AOwner = nullptr);
    ~TDMRel_AtendimentoPausado() override;

    int FCliente = 0;
    int FOrdem = 0;
    int FSuporte = 0;
    int FTecnico = 0;
    int FDpto = 0;
    TDateTime FDataIni = 0;
    TDateTime FDataFim = 0;
    TSuportePeriodo FPeriodo = TSuportePeriodo::Suporte_NaoFiltrar;
    // -1: every kind.
    qint8 FTipoSup = -1;

    void Gerar();
    void GerarSintetico();
    void GerarAnalitico();
    // Set the query, the period label and the company label without handing over.
    void MontarSintetico();
    void MontarAnalitico();
    // The conditions of each kind; each also shows its report's period label for a period.
    QString GerarFiltroSintetico();
    QString GerarFiltroAnalitico();
    // The order lines of FOrdem.
    QString OrdemSintetico() const;
    QString OrdemAnalitico() const;

    TAbsQuery *Query;
    TRptPipeline *Pipeline;
    TRptReport *ppRep_SuporteSintetico;
    TRptReport *ppRep_SuporteAnalitico;
    TRptLabel *ppLbl_Empresa = nullptr;
    TRptLabel *ppLbl_Periodo = nullptr;
    TRptLabel *ppLbl_PeriodoAnalitico = nullptr;

private:
    // The columns of a kind's conditions: customer, recording user, technician, state, ticket
    // kind, start and end dates.
    struct TColunasFiltro {
        QString Cliente;
        QString Usuario;
        QString Tecnico;
        QString Status;
        QString Tipo;
        QString Inicio;
        QString Fim;
    };
    // The conditions of the filters on pColunas; a period is also shown in pRotulo.
    QString Filtro(const TColunasFiltro &pColunas, TRptLabel &pRotulo) const;
    void MontarLayoutSintetico();
    void MontarLayoutAnalitico();
};

#pragma once
// The customers' opening-hours report: how many customers are open at each hour of the day per
// weekday, as a line chart of seven series ("Sintético"); every recorded range with its
// weekdays ("Analítico"); and the customers with no range at all, with their telephones and
// contact, for somebody to call ("Listagem de clientes para contato").
//
// An hour counts for a range when it lies between the opening and the closing hour, both
// included; a closing time before the opening time runs past midnight, equal times mean open
// around the clock, and a range within one hour (08:30 to 08:50) counts in that hour alone.

#include "reports/TDMRel_.h"

class TRptChart;

class TDMRel_SuporteHorarioFuncionamento : public TDMRel_ {
    Q_OBJECT

public:
    explicit TDMRel_SuporteHorarioFuncionamento(QObject *AOwner = nullptr);
    ~TDMRel_SuporteHorarioFuncionamento() override;

    // The customer status kept (0 "Indefinido", 1 "Ativo", 2 "Inativo"); 255 keeps all.
    quint8 FStatus = 255;

    void GerarSinteticoGrafico();
    void GerarAnalitico();
    void GerarListagem();

    // Each sets its query without handing over; the synthetic one is opened, since the chart is
    // fed from its rows.
    void PrepararSintetico();
    void PrepararAnalitico();
    void PrepararListagem();

    // The customer condition with the alias of CADASTRO of a query: customers only, and the
    // status when one is chosen. Never empty.
    QString FiltroCliente(const QString &pAlias) const;

    // Adds the synthetic rows' points to the chart once per generation.
    void PreencherGrafico();

    TAbsQuery *FQuery_Sintetico;
    TAbsQuery *FQuery_Analitico;
    TAbsQuery *FQuery_Listagem;
    TRptPipeline *Pipeline_Sintetico;
    TRptPipeline *Pipeline_Analitico;
    TRptPipeline *Pipeline_Listagem;
    TRptReport *ppRep_Sintetico;
    TRptReport *ppRep_Analitico;
    TRptReport *ppRep_Listagem;
    TRptChart *ppTChart_HorarioFunc = nullptr;
    bool FGraficoPreenchido = false;

private:
    void MontarLayoutSintetico();
    void MontarLayoutAnalitico();
    void MontarLayoutListagem();
    // The header every layout begins with; the company must be one of the house's own.
    void Cabecalho(TRptReport &pRelatorio, const QString &pTitulo, double pLargura);
};

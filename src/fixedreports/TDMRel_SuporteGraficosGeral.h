#pragma once
// Three pictures of the support desk for a period and, optionally, one department:
//
// - the tag index: how often each active tag was used on the period's tickets, as a bar chart
//   of the 20 most used ("Índice de Tag - Gráfico") or as the full list with its total
//   ("Índice de Tag - Sintético"); a tag never used is listed with 0, and a ticket with three
//   tags counts once for each;
// - the tickets per contact channel, as a bar chart (only channels with tickets);
// - the attendances begun in each hour from 7 to 19, as a line chart (hours without any at 0).
//
// A ticket's TAG holds its tag ids between or after "|"; each ticket's list is split on its
// own, so ids are always matched whole, whatever the period's size. The generators open their
// query themselves, since the charts are filled in code before the band that holds them prints.

#include "reports/TDMRel_.h"

#include <QStringList>

class TRptChart;
class TRptLabel;

class TDMRel_SuporteGraficosGeral : public TDMRel_ {
    Q_OBJECT

public:
    enum TEnumRelatorioTipo {
        em_IndexTagGrafico = 0,
        em_IndexTagSintetico = 1,
        em_TipoContatoGrafico = 2,
        em_TempoAtendimentoGrafico = 3,
    };
    // The captions of the four kinds, in screen order.
    static QStringList TiposRelatorio();

    explicit TDMRel_SuporteGraficosGeral(QObject *AOwner = nullptr);
    ~TDMRel_SuporteGraficosGeral() override;

    TDateTime FDataIni = 0;
    TDateTime FDataFim = 0;
    // 0: every department.
    int FDepartamentoID = 0;

    // Kinds 0 and 1 only; any other raises "Chamada não esperada!".
    void GerarIndiceTag(TEnumRelatorioTipo pTipo);
    void GerarContato();
    void GerarTempoAtendimento();

    // Each opens its query and sets the labels without handing over; the report to show.
    TRptReport &PrepararIndiceTag(TEnumRelatorioTipo pTipo);
    TRptReport &PrepararContato();
    TRptReport &PrepararTempoAtendimento();

    TAbsQuery *FQuery_Tag;
    TAbsQuery *FQuery_Contato;
    TAbsQuery *FQuery_TempoAtendimento;
    TRptPipeline *Pipeline_Suporte;
    TRptPipeline *Pipeline_Contato;
    TRptPipeline *Pipeline_TempoAtendimento;
    TRptReport *ppRep_SuporteTag;
    TRptReport *ppRep_SuporteTagSintetico;
    TRptReport *ppRep_Contato;
    TRptReport *ppRep_TempoAtendimento;
    TRptChart *ppTChart_IndiceTag = nullptr;
    TRptChart *ppTChart_Contato = nullptr;
    TRptChart *ppTChart_TempoAtendimento = nullptr;
    TRptLabel *ppLbl_Titulo = nullptr;
    TRptLabel *ppLbl_filtro = nullptr;

private:
    // Starts the transaction, sets pSql with the period's parameters, opens it and empties
    // pGrafico, whose points the next print adds.
    void Abrir(TAbsQuery &pQuery, const QString &pSql, TRptChart &pGrafico);
    // " and (" pCampo " = " department ")" with a department, else nothing.
    QString CondicaoDepartamento(const QString &pCampo) const;

    struct TGrafico {
        TRptChart *Grafico;
        TRptLabel *Titulo;
    };
    // A chart report: the header in its title band, the chart in the page header filled once
    // per generation from the pipeline's rows (label pRotulo, height CONTAGEM), an empty
    // detail band over the rows.
    TGrafico MontarGrafico(TRptReport &pRelatorio, TRptPipeline *pPipeline, const QString &pTitulo,
        const QString &pGrafico, const QString &pRotulo);
    void MontarIndiceTag();
    void MontarIndiceTagSintetico();
    void MontarContato();
    void MontarTempoAtendimento();

    bool FGraficoPreenchido = false;
};

#pragma once
// The on-site visits report, by day or by day and vehicle, A4 landscape. A visit is listed for
// a period when it starts or ends inside it. With a salesperson chosen, the visits to other
// salespeople's customers are still listed but show "****" as the customer's code and
// "**************" as its name and reason. Every filter value reaches the query bound.

#include "core/Rtl_DateTime.h"
#include "reports/TDMRel_.h"

class TDMRel_SuporteExterno : public TDMRel_ {
    Q_OBJECT

public:
    explicit TDMRel_SuporteExterno(QObject *AOwner = nullptr);
    ~TDMRel_SuporteExterno() override;

    // 0 or empty: no filter. Status is the index of "Todos", "Agendado", "Executado", "Cancelado".
    TDate DataIni = 0;
    TDate DataFim = 0;
    int Empresa = 0;
    int ClienteID = 0;
    int Suporte = 0;
    int Acompanhante = 0;
    int Status = 0;
    int Vendedor = 0;
    int Cidade = 0;
    int Veiculo = 0;

    // The query and the header texts, without the hand-over.
    void Preparar();
    void GerarRelSuporteExterno();
    void GerarRelSuporteExternoVeiculo();
    // pRelatorio (one of the two layouts) written to pPasta; the module is freed before it returns.
    QString GerarArquivo(TRptReport &pRelatorio, const QString &pPasta, TExportarRel pFormato);

    // "Período: " + start + " à " + end, dd/mm/yyyy, as both external-support reports print it.
    static QString TextoPeriodo(TDate pDataIni, TDate pDataFim);
    // The status text of a visit and its colour.
    static QString TextoStatus(int pStatus, int pConfirmacao, QColor *pCor = nullptr);

    TAbsQuery *FQuery;
    TRptPipeline *Pipeline;
    TRptReport *ppRep_SuporteExterno;
    TRptReport *ppRep_SuporteExternoVeiculo;
    TRptLabel *ppLbl_Periodo;
    TRptLabel *ppLbl_PeriodoVeiculo;

private:
    void MontarLayout(TRptReport &pRelatorio, const QString &pTitulo, bool pPorVeiculo);
    QString Filtro() const;
    void AtribuirParametros();
    QString Cabecalho() const;
    bool ComPeriodo() const;
};

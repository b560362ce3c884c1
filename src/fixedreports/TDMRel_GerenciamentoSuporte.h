#pragma once
// The support management report: the support statistics of one department, or of every one,
// laid out as a grid with a column per period. "Gerenciamento de Suporte por período" has one
// column for the period given; "Gerenciamento de Suporte Analítico" four, the current calendar
// month and the three before it, newest first.
//
// The figures come from the support statistics component; each period's figures are copied
// into a row of a table in memory before the hand-over, so the preview shows them at once.

#include "reports/TDMRel_.h"
#include "support/management/TOtr_GerenciamentoNovoSuporteAcompanhamento.h"

class TAbsMemDataSet;

class TDMRel_GerenciamentoSuporte : public TDMRel_ {
    Q_OBJECT

public:
    explicit TDMRel_GerenciamentoSuporte(QObject *AOwner = nullptr);
    ~TDMRel_GerenciamentoSuporte() override;

    // Every department.
    static constexpr int kTodosDepartamentos
        = TOtr_GerenciamentoNovoSuporteAcompanhamento::kTodosDepartamentos;

    int FDepartamento = kTodosDepartamentos;
    TDateTime FDataIni = 0;
    TDateTime FDataFin = 0;

    // The four months up to the current one.
    void Gerar();
    // The period FDataIni to FDataFin.
    void GerarPeriodo();
    QString GerarArquivo(const QString &pPasta, TExportarRel pFormato);
    QString GerarArquivoPeriodo(const QString &pPasta, TExportarRel pFormato);

    // Fill the table and the labels without handing over: the month of pHoje and the three
    // before it, or the period.
    void MontarMeses(TDate pHoje);
    void MontarPeriodo();

    // Seconds as "hh:nn:ss", from a whole day on as the days in two digits, a blank and the
    // rest as "hh:nn:ss".
    static QString TempoMedioEspera(double pSegundos);

    TOtr_GerenciamentoNovoSuporteAcompanhamento *FDadosGeren;
    TAbsMemDataSet *FDtSet;
    TRptPipeline *Pipe;
    TRptReport *ppRep_Gerenciamento;
    TRptReport *ppRep_GerenciamentoPeriodo;
    TRptLabel *ppLbl_Gerenciamento_Empresa = nullptr;
    TRptLabel *ppLbl_GerenciamentoPeriodo_Empresa = nullptr;
    TRptLabel *Lbl_Departamento = nullptr;
    TRptLabel *Lbl_Departamento1 = nullptr;
    TRptLabel *Lbl_Periodo = nullptr;
    TRptLabel *Lbl_Periodo1 = nullptr;

private:
    void DefinirCampos();
    // Runs the statistics for the period and appends their row, MES_ANO pMesAno.
    void AdicionarPeriodo(TDateTime pInicio, TDateTime pFim, const QString &pMesAno);
    void CopiarInformacoes(const TInfoAcompanhamento &pInfo);
    // Company and department labels of pRelatorio's header.
    void PreencherRotulos(TRptLabel &pEmpresa, TRptLabel &pDepartamento) const;
    // Header, row titles and the sub-report of one column per row; the labels it made.
    struct TRotulos {
        TRptLabel *Empresa;
        TRptLabel *Departamento;
        TRptLabel *Periodo;
    };
    TRotulos MontarLayout(TRptReport &pRelatorio, bool pComMes, const QString &pSufixo);
};

#pragma once
// The general support report: support attendances with their tickets, filtered by customer,
// recording user, technician, department (of the recording user's employee record), ticket
// state and kind and period, in one of eight orders. "Sintético" lists one line per attendance
// grouped by department and recording user with attendance counts; "Analítico" groups by
// technician, customer and ticket and shows each attendance's minutes and solution.
//
// The state "Todos" keeps every state but "Atendimento Pausado".

#include "reports/TDMRel_.h"

class TRptDBCalc;

enum class TSuportePeriodo : quint8 { Suporte_DataInicio = 0, Suporte_DataFinal = 1, Suporte_NaoFiltrar = 2 };
enum class TTipoRelatorio : quint8 { Suporte_Sintetico = 0, Suporte_Analitico = 1 };

class TDMRel_SuporteGeral : public TDMRel_ {
    Q_OBJECT

public:
    explicit TDMRel_SuporteGeral(QObject *AOwner = nullptr);
    ~TDMRel_SuporteGeral() override;

    int FCliente = 0;
    int FSuporte = 0;
    int FTecnico = 0;
    int FDpto = 0;
    // -1: every state but 2.
    int FStatus = -1;
    // -1: every kind.
    qint8 FTipoSup = -1;
    TDateTime FDataIni = 0;
    TDateTime FDataFim = 0;
    TSuportePeriodo FPeriodo = TSuportePeriodo::Suporte_NaoFiltrar;
    int FOrdem = 0;
    TTipoRelatorio FTipo = TTipoRelatorio::Suporte_Sintetico;

    void Gerar();
    // Sets the query, the totals' visibility and the company label without handing over.
    void Montar();
    QString GerarFiltro() const;
    // The order line of FOrdem.
    QString Ordem() const;

    static QString GetStatus(int pStatus);
    static QString GetTipo(int pTipo);

    TAbsQuery *Query;
    TRptPipeline *Pipeline;
    TRptReport *ppRep_SuporteAnalitico;
    TRptReport *ppRep_SupSintetico_Departamento;
    TRptLabel *ppLbl_cAtendenteDep = nullptr;
    TRptDBCalc *ppDBClc_cAtendenteDep = nullptr;
    TRptLabel *ppLbl_cAtendenteGeral = nullptr;
    TRptDBCalc *ppDBClc_cAtendenteGeral = nullptr;
    TRptLabel *ppLbl_Empresa = nullptr;
    TRptLabel *ppLbl_EmpresaDepto = nullptr;

private:
    void MontarLayoutAnalitico();
    void MontarLayoutSintetico();
};

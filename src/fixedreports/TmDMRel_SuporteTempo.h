#pragma once
// Four statistics of finished support work (tickets "Finalizado" or "Sem Solução" only), each a
// module of its own on one parameter screen:
//
// - TmDMRel_SuporteTempo, "Tempo de Suporte": attendance minutes per customer and per
//   technician, with averages and a bar chart per technician; the period is applied only when
//   both dates are given and in order.
// - TDMRel_SuportePorMes, "Suporte por Mês": minutes per month of one year, per user who opened
//   the ticket and technician, with a bar chart per month; a year is required.
// - TDMRel_SuportePorDia, "Suporte por Dia da Semana" (Gerar) and "Suporte em Momentos
//   Críticos" (gerarHorarioCritico): minutes per weekday with a bar chart; attendances per hour,
//   day of the month and weekday as three bar charts. A period in order is required.
//
// The department is the technician's (his employee record) for the first three and the
// ticket's for the critical moments. The charts are fed from the rows in code, so these
// generators open their chart queries before the hand-over.

#include "reports/TDMRel_.h"

class TRptChart;
class TRptLabel;

namespace TSuporteTempo {

enum TTipo { Tp_Tempo = 0, Tp_Mes = 1, Tp_Dia = 2, Tp_Critico = 3 };

struct TFiltro {
    TTipo Tipo = Tp_Tempo;
    int Cliente = 0;
    int Departamento = 0;
    TDateTime DataIni = 0;
    TDateTime DataFim = 0;
    int Ano = 0;
};

// The conditions of one kind, never empty; kinds 1 to 3 raise "Período selecionado invalido !"
// for a missing year or an incomplete or reversed period.
QString Condicao(const TFiltro &pFiltro);
// Kind 0 applies its period only when both ends are given and in order.
bool PeriodoAplicado(const TFiltro &pFiltro);

} // namespace TSuporteTempo

class TmDMRel_SuporteTempo : public TDMRel_ {
    Q_OBJECT

public:
    explicit TmDMRel_SuporteTempo(QObject *AOwner = nullptr);
    ~TmDMRel_SuporteTempo() override;

    TDateTime FDataIni = 0;
    TDateTime FDataFim = 0;
    int FCliente = 0;
    int FDepartamento = 0;

    void Gerar();
    // Sets both queries (the per-technician one opened) and the labels without handing over.
    void Montar();

    TAbsQuery *Query;
    TAbsQuery *Query_Suporte;
    TRptPipeline *Pipeline_cliente;
    TRptPipeline *Pipeline_Suporte;
    TRptReport *ppRep_SuporteTempo;
    TRptChart *ppTChart_MinutosFuncionario = nullptr;
    TRptLabel *ppLbl_Periodo = nullptr;

private:
    void MontarLayout();
    bool FGraficoPreenchido = false;
};

class TDMRel_SuportePorMes : public TDMRel_ {
    Q_OBJECT

public:
    explicit TDMRel_SuportePorMes(QObject *AOwner = nullptr);
    ~TDMRel_SuportePorMes() override;

    int FAno = 0;
    int FDepartamento = 0;

    void Gerar();
    void Montar();

    TAbsQuery *Query_Suporte;
    TRptPipeline *Pipeline;
    TRptReport *ppRep_SuporteTempo;
    TRptChart *ppTChart_MinutosMes = nullptr;
    TRptLabel *ppLbl_Ano = nullptr;
    TRptLabel *ppLbl_Departamento = nullptr;

private:
    void MontarLayout();
    bool FGraficoPreenchido = false;
};

class TDMRel_SuportePorDia : public TDMRel_ {
    Q_OBJECT

public:
    explicit TDMRel_SuportePorDia(QObject *AOwner = nullptr);
    ~TDMRel_SuportePorDia() override;

    TDateTime FDataIni = 0;
    TDateTime FDataFim = 0;
    int FDepartamento = 0;

    void Gerar();
    void gerarHorarioCritico();
    void MontarDia();
    void MontarHorarioCritico();

    TAbsQuery *Query_Suporte;
    TAbsQuery *Query_DiaCritico = nullptr;
    TAbsQuery *Query_SemanaCritico = nullptr;
    TRptPipeline *Pipeline;
    TRptReport *ppRep_SuporteTempo;
    TRptReport *ppRep_SuporteHorarioCritico;
    TRptChart *ppTChart_MinutosporDia = nullptr;
    TRptChart *ppTChart_HorarioCritico = nullptr;
    TRptChart *ppTChart_DiasCriticos = nullptr;
    TRptChart *ppTChart_SemanaCritico = nullptr;
    TRptLabel *ppLbl_PeriodoDiaSemana = nullptr;
    TRptLabel *ppLbl_Departamento = nullptr;
    TRptLabel *ppLbl_Periodo = nullptr;
    TRptLabel *ppLbl_LkpDepto = nullptr;

private:
    void MontarLayoutDia();
    void MontarLayoutCritico();
    TSuporteTempo::TFiltro Filtro(TSuporteTempo::TTipo pTipo) const;
    bool FGraficoPreenchido = false;
};

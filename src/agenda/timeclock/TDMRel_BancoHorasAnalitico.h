#pragma once
// The analytic hour-bank report: every movement of each employee's hour bank, newest first,
// with the group's total. The movements are the tally days with a non-zero bank value
// ('APURAÇÃO'; with Status 1, "Consolidado", only those of closed tallies) and every manual
// adjustment, zero ones included ('ACERTO' when it settles a tally day, 'AJUSTE' otherwise).
// Filters of 0 mean any; the period applies only when both dates are given in order.

#include "reports/TDMRel_.h"

class TRptDBCalc;

class TDMRel_BancoHorasAnalitico : public TDMRel_ {
    Q_OBJECT

public:
    explicit TDMRel_BancoHorasAnalitico(QObject *AOwner = nullptr);
    ~TDMRel_BancoHorasAnalitico() override;

    int Empresa = 0;
    int Funcionario = 0;
    // 0 "Atual", 1 "Consolidado".
    quint8 Status = 0;
    TDate DataIni = 0;
    TDate DataFim = 0;
    int Departamento = 0;
    // 0 all, 1 active, 2 inactive employees.
    quint8 StatusFuncionario = 0;

    QString Sql() const;
    void Preparar();
    void Gerar();
    // The report written to pPasta; the module is freed before it returns.
    QString GerarArquivo(const QString &pPasta, TExportarRel pFormato);

    // The balance text of a field in milliseconds; a null keeps its text.
    static void FieldGetText(const Variant &pValor, QString &pTexto);

    TAbsQuery *FQuery;
    TRptPipeline *Pipeline;
    TRptReport *ppRep_BancoHoras;
    TRptDBCalc *ppDBCalc_Total;

private:
    bool ComPeriodo() const;
    QString FiltroComum(const QString &pEmpresa, const QString &pFuncionario, const QString &pData) const;
    void MontarLayout();
};

#pragma once
// The synthetic hour-bank report: one line per employee with the consolidated balance (closed
// tallies) and the current one, both computed by the database, each printed as hours and as
// decimal hours. Filters of 0 (an empty list) mean any.

#include "reports/TDMRel_.h"

#include <QList>

class TDMRel_BancoHorasSintetico : public TDMRel_ {
    Q_OBJECT

public:
    explicit TDMRel_BancoHorasSintetico(QObject *AOwner = nullptr);
    ~TDMRel_BancoHorasSintetico() override;

    int Empresa = 0;
    int Funcionario = 0;
    int Departamento = 0;
    QList<int> FuncIDs;
    // 0 all, 1 active, 2 inactive employees.
    quint8 StatusFuncionario = 0;

    QString Sql() const;
    // The statement set and the transaction started, without the hand-over.
    void Preparar();
    void Gerar();
    // The report written to pPasta; the module is freed before it returns.
    QString GerarArquivo(const QString &pPasta, TExportarRel pFormato);

    // The balance text of a field in milliseconds (27:05:00, -1:30:00); a null keeps its text.
    static void FieldGetText(const Variant &pValor, QString &pTexto);
    // The balance in decimal hours (-1,500).
    static void FieldGetTextCentesimal(const Variant &pValor, QString &pTexto);

    TAbsQuery *FQuery;
    TRptPipeline *Pipeline;
    TRptReport *ppRep_BancoHoras;

private:
    void MontarLayout();
};

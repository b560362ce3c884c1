#pragma once
// The task reports, grouped by customer: one row per task item and linked request. "Analítico"
// lists dates, states and people; "Histórico" each item's request and the analyst's answer;
// "Por Tipo" the tasks of one task type, the only one that filters by type. The system filter
// follows the linked request's system, else the task's own; the system-type filter keeps only
// tasks with a linked request of that type.

#include "reports/TDMRel_.h"

#include <QList>

class TRptGroup;

class TDMRel_Tarefa : public TDMRel_ {
    Q_OBJECT

public:
    explicit TDMRel_Tarefa(QObject *AOwner = nullptr);
    ~TDMRel_Tarefa() override;

    // Keys, 0 for none.
    int FTarefaID = 0;
    int FCliente = 0;
    int FUsuario = 0;
    int FVersao = 0;
    int FEquipe = 0;
    int FProjeto = 0;
    // The period of the request date counts only with both dates, the start not after the end.
    TDate FDataIni = 0;
    TDate FDataFim = 0;
    // -1 all.
    qint8 FTipo = -1;
    qint8 FTipoSistema = -1;
    qint8 FStatus = -1;
    QList<int> FSistemaIDs;

    // The conditions of the filters given, after "Where "; empty for none.
    QString GerarFiltro() const;
    // Each starts the transaction, sets the query and the company label, and hands its report
    // over; the first two clear the type filter first.
    void GerarAnalitico();
    void GerarHistorico();
    void GerarTipo();
    // The query of the report, without the hand-over.
    void Montar(TRptLabel &pEmpresa);

    TAbsQuery *FQuery;
    TRptPipeline *Pipeline;
    TRptReport *ppRep_TarefaSolicitacaoAnalitico;
    TRptReport *ppRep_TarefaHistorico;
    TRptReport *ppRep_SolicitacaoTipo;
    TRptLabel *ppLbl_EmpresaSolicit;
    TRptLabel *ppLbl_EmpresaHistorico;
    TRptLabel *ppLbl_Empresa;

private:
    void MontarAnalitico();
    void MontarHistorico();
    void MontarTipo();
    TRptLabel *Cabecalho(TRptReport &pRelatorio, const QString &pTitulo, const QString &pSubtitulo);
    TRptGroup &GrupoCliente(TRptReport &pRelatorio);
};

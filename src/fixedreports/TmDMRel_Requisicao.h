#pragma once
// What the three request reports share (the analytic list with each request's test runs, the
// synthetic list and the compact list per customer): the same filter fields, copied in by the
// one screen that makes them, and the one condition text built from them. Each report lists a
// request once per linked task (and the analytic one once per task item and test run), so a
// request without a task is in none of them.
//
// "Tarefas Aprovadas com Erro" (FFiltrarTarefaComErro) keeps the requests with at least one
// failed test run, whatever their own status, and takes precedence over FStatus.

#include "reports/TDMRel_.h"

#include <QList>

// Which date of the request the period applies to.
enum class TRequisicaoPeriodo : quint8 { PerRq_DataInicio = 0, PerRq_DataFinal = 1, PerRq_NaoFiltrar = 2 };

class TmDMRel_Requisicao : public TDMRel_ {
    Q_OBJECT

public:
    explicit TmDMRel_Requisicao(QObject *AOwner = nullptr);
    ~TmDMRel_Requisicao() override;

    // The request's system type (REQUISICAO.TIPO); -1 all.
    qint8 FTipo = -1;
    TDate FDataIni = 0;
    TDate FDataFim = 0;
    // Keys, 0 for none.
    int FVersao = 0;
    int FCliente = 0;
    int FId = 0;
    int FProgramador = 0;
    int FProjeto = 0;
    TRequisicaoPeriodo FPeriodo = TRequisicaoPeriodo::PerRq_NaoFiltrar;
    quint8 FStatus = 0;
    bool FStatusFiltrar = false;
    bool FFiltrarTarefaComErro = false;
    // Systems and task types to keep, in the order they were picked.
    QList<int> FSistemaIDs;
    QList<int> FTarefaTipoIDs;

    // The conditions of the filters given, in the reports' order; empty for none.
    QString GerarFiltro() const;
    // Starts the transaction, sets the query and the company label, without the hand-over.
    void Montar();
    void Gerar();

    TAbsQuery *Query;
    TRptPipeline *Pipeline;

protected:
    // The select with its joins, the keyword before the conditions and the order line.
    virtual QString Select() const = 0;
    virtual QString Onde() const { return QStringLiteral("where "); }
    virtual QString Ordem() const = 0;
    // The per-customer list filters the customer as CAD.ID, right after the request.
    virtual bool ClientePorCadastro() const { return false; }
    virtual TRptReport &Relatorio() const = 0;
    virtual QString Titulo() const = 0;
    virtual void DefinirEmpresa(const QString &pEmpresa) = 0;

    // The page header every request report begins with: title, company, address, date and
    // pages, and the subtitle under them.
    TRptLabel *Cabecalho(TRptBand &pBanda, const QString &pSubtitulo);
};

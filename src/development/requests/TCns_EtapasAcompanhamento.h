#pragma once
// The stages of the development follow-up: tasks awaiting development, in development and
// finished, the requests and status-log rows of the tasks in development and of the finished
// ones, the test runs of finished tasks, and the stage history of versions.
//
// Every stage query lists only tasks with an approved item, once per approved item. With a
// version it keeps the rows whose date falls in the version's window: from the day the version
// entered development to the day it entered test (task rows) or became available (requests,
// status-log rows and runs), today while it has not; a version without the day it entered
// development stops the opening naming it.
//
// Filters serve one opening: Abrir clears them. ModoProjeto is a lasting mode.

#include "core/Rtl_DateTime.h"
#include "data/TBasePesquisa.h"

#include <QString>

class TCns_EtapaAcompanhamento : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    // The task's team.
    int FEquipe = 0;
    int FVersao = 0;

    void LimpaFiltro() override;

protected:
    // The statement: pSelect, "where " and the filter when there is one, then pOrdem.
    QString Montar(const QString &pSelect, const QString &pOrdem);
    void FiltrarEquipe(QString &pFiltro, const QString &pCampo) const;
    // pExpressao within the version's window up to pEtapaFim.
    void FiltrarJanela(QString &pFiltro, const QString &pExpressao, int pEtapaFim) const;
    // The approved items of the task pTarefa as TrIt; with pTodos every item, by a left join.
    static QString JuncaoItens(const QString &pTarefa, bool pTodos = false);
};

// Tasks waiting for development or in development; on the project screen (ModoProjeto) the
// tasks of one project in every status, with or without items.
class TCns_EtapaDesenvolvimento : public TCns_EtapaAcompanhamento {
    Q_OBJECT

public:
    using TCns_EtapaAcompanhamento::TCns_EtapaAcompanhamento;

    int FProjeto = 0;
    // Set once by the project screen.
    bool ModoProjeto = false;

    void LimpaFiltro() override;

protected:
    bool TodosOsItens() const { return ModoProjeto && FProjeto != 0; }
    void FiltrarEtapa(QString &pFiltro, const QString &pTarefa) const;
};

// Finished tasks (awaiting test onwards), within a period of their finish.
class TCns_EtapaFinalizada : public TCns_EtapaAcompanhamento {
    Q_OBJECT

public:
    using TCns_EtapaAcompanhamento::TCns_EtapaAcompanhamento;

    TDate FDataIni = 0;
    TDate FDataFim = 0;

    void LimpaFiltro() override;

protected:
    // pExpressao within the version's window, then within the period, then the status.
    void FiltrarFinalizada(QString &pFiltro, const QString &pTarefa, const QString &pJanela,
        const QString &pPeriodo, int pEtapaFim) const;
};

// The tasks in development with their request, newest registration first, and the tasks in
// test whose request failed its test (whatever the window). With a project, its count of tasks,
// of finished ones (waiting for a version or available) and the percentage finished.
class TCns_TarefaDesenvolvimento : public TCns_EtapaDesenvolvimento {
    Q_OBJECT

public:
    using TCns_EtapaDesenvolvimento::TCns_EtapaDesenvolvimento;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void AfterOpenDtSet() override;
};

// The approved tasks not yet handed over, with the developer they are meant for.
class TCns_TarefaAguardandoDesenvolvimento : public TCns_EtapaAcompanhamento {
    Q_OBJECT

public:
    using TCns_EtapaAcompanhamento::TCns_EtapaAcompanhamento;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void AfterOpenDtSet() override;
};

// Tasks from awaiting test to available whose request is not in test error.
class TCns_TarefaFinalizada : public TCns_EtapaFinalizada {
    Q_OBJECT

public:
    using TCns_EtapaFinalizada::TCns_EtapaFinalizada;

    // Kept for the console; the list does not filter by it.
    QString FAssunto;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;
};

// The requests of the tasks in development, those in test error first, newest start first.
class TCns_ReqDesenvolvimentoAcompanhamento : public TCns_EtapaDesenvolvimento {
    Q_OBJECT

public:
    using TCns_EtapaDesenvolvimento::TCns_EtapaDesenvolvimento;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void AfterOpenDtSet() override;
};

// The requests of the finished tasks, in the same order.
class TCns_ReqFinalizadaAcompanhamento : public TCns_EtapaFinalizada {
    Q_OBJECT

public:
    using TCns_EtapaFinalizada::TCns_EtapaFinalizada;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void AfterOpenDtSet() override;
};

// The status history of the tasks in development, per task, newest first.
class TCns_TarefaLogDesenvAcompanhamento : public TCns_EtapaDesenvolvimento {
    Q_OBJECT

public:
    using TCns_EtapaDesenvolvimento::TCns_EtapaDesenvolvimento;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void AfterOpenDtSet() override;
};

// The status history of the finished tasks.
class TCns_TarefaLogFinaliAcompanhamento : public TCns_EtapaFinalizada {
    Q_OBJECT

public:
    using TCns_EtapaFinalizada::TCns_EtapaFinalizada;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void AfterOpenDtSet() override;
};

// The test runs of the finished tasks' requests, per request, newest start first.
class TCns_RequisicaoTesteAcompanhamento : public TCns_EtapaFinalizada {
    Q_OBJECT

public:
    using TCns_EtapaFinalizada::TCns_EtapaFinalizada;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void AfterOpenDtSet() override;
};

// The stage history of the versions (VERSAO_LOG) with the version's description, per
// version in the order the stages were reached.
class TCns_VersaoLog : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    int FID = 0;
    int FVersao = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    // STATUS shown as the stage text.
    void AfterOpenDtSet() override;
};

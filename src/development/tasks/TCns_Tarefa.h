#pragma once
// The task list behind the solicitation, analysis, hand-over and "Minhas Tarefas" grids: each
// task once, with its customer, registrant, versions (the task's and its request's), system,
// project, developer, the customer's state and latest negativation, the date it last moved
// and its urgency (RISCO).
//
// Only errors ("Erro", "Erro Crítico") are urgent: priority + incidence + impact + the months
// since the registration. With FiltrarUrgenciaAnalise (its state after every opening) only
// the tasks waiting for analysis or re-analysis score; without it, every task not yet waiting
// for a version or available.
//
// Filters serve one opening: Abrir clears them all except Analise, which a screen sets once
// and which keeps the analysis statuses and the oldest-first order for every later opening.
// Without it the list shows the most recently moved tasks first.
//
// A task's hand-over row is its newest one, so a task is listed once whatever rows earlier
// hand-overs left behind.

#include "core/Rtl_DateTime.h"
#include "core/TTipoComumEnums.h"
#include "data/TBasePesquisa.h"

#include <QString>

class TCns_Tarefa : public TBasePesquisa {
    Q_OBJECT

public:
    // The list is read as the grid scrolls.
    explicit TCns_Tarefa(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    static constexpr int kSemFiltro = -1;

    int ID = 0;
    // The version of the task's request, else the task's own.
    int Versao = 0;
    int Projeto = 0;
    int Sistema = 0;
    TNumericoFiltro SistemaTipo = TNumericoFiltro::Igual;
    // The customer's company group.
    int Grupo = 0;
    bool StatusFiltrar = false;
    int Status = kSemFiltro;
    // Waiting for analysis or re-analysis, oldest movement first; not cleared by Abrir.
    bool Analise = false;
    // Waiting for development or in development.
    bool Desenvolvimento = false;
    // The registrant.
    int Usuario = 0;
    int Cadastro = 0;
    TDate DataSolicitacao = 0;
    int Tipo = kSemFiltro;
    // Part of the subject.
    QString Assunto;
    // No developer named: a hand-over to the team, or none yet.
    bool TarefaLivre = false;
    // The hand-over's developer; ignored while TarefaLivre.
    int Desenvolvedor = 0;
    // Registered in this period, both days included; only a whole, valid period counts.
    TDate DataIni = 0;
    TDate DataFin = 0;
    // At least one solicitation item.
    bool ApenasComSolicitacao = false;
    // Linked to this quote.
    int Orcamento = 0;
    int IdTarefa = 0;
    int Equipe = 0;
    // The logged-in user's teams, and tasks without a team.
    bool ApenasMinhaEquipe = false;
    bool FiltrarUrgenciaAnalise = true;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    // STATUS and TIPO shown as their texts.
    void AfterOpenDtSet() override;

private:
    QString Risco() const;
};

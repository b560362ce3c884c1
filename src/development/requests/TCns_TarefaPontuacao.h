#pragma once
// The task scoring: the estimated points of the tasks whose requests were finished while a
// version was in development, per developer team, the e-commerce product (system 2401, the
// task's own system, else its request's) and the other products apart, in all and per task
// type; and for the same period the points of requests finished for other versions. A task
// counts once per hand-over row whose request qualifies.
//
// Rows, ordered by team (0 "Sem Equipe" first) and Ordem: 0 the version's total, 1 the
// version's per type, 2 the other versions' total, 3 the other versions' per type.
//
// Filters serve one opening. Without any, every request counts in the version rows and in
// the other-version rows alike.

#include "data/TBasePesquisa.h"

class TCns_TarefaPontuacao : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    // The system whose points are the e-commerce column's.
    static constexpr int kSistemaEcommerce = 2401;

    // The task's team.
    int FEquipe = 0;
    // Requests finished in its development window: from the day it entered development to the
    // day before it entered test (yesterday while it has not).
    int FVersao = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;
};

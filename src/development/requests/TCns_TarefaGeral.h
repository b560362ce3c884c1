#pragma once
// The general task search of the development follow-up and the header of the task detail: the
// tasks with their customer, registrant, versions, project, systems (the task's and its
// request's), team, the developer they were handed to, the stage of their version and their
// urgency. A task is listed once per hand-over row.
//
// Filters serve one opening: Abrir clears them all, the order back to the newest registration
// first.

#include "core/Rtl_DateTime.h"
#include "core/TTipoComumEnums.h"
#include "data/TBasePesquisa.h"
#include "development/tasks/TTarefaCampos.h"

#include <QList>
#include <QString>

CALDRIX_STORED_ENUM(TOrderTarefa, quint8, TOrderTrf_Data, TOrderTrf_Risco)

class TCns_TarefaGeral : public TBasePesquisa {
    Q_OBJECT

public:
    // The list is read as the grid scrolls.
    explicit TCns_TarefaGeral(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    static constexpr int kSemFiltro = TTarefaCampos::kSemEnumerado;

    int FID = 0;
    int FCliente = 0;
    // The registrant.
    int FUsuario = 0;
    // The developer of the hand-over.
    int FUsuarioP = 0;
    // A tester who ran a test of the task's request.
    int FUsuarioT = 0;
    // The request's version, else the task's.
    int FVersao = 0;
    int FProjeto = 0;
    // The task's own system.
    int FSistema = 0;
    // The customer's company group.
    int FGrupo = 0;
    // Registered in this period, the whole end day included; only a whole, valid period counts.
    TDate FDataIni = 0;
    TDate FDataFin = 0;
    // Part of the subject.
    QString FAssunto;
    // Part of an item's solicitation or analysis, in any case.
    QString FDescricao;
    int FStatus = kSemFiltro;
    int FTipo = kSemFiltro;
    int FReuniaoVersao = kSemFiltro;
    QList<int> FEquipes;
    // Newest registration first, or highest urgency first (those without score after).
    TOrderTarefa FOrdenacao = TOrderTarefa::TOrderTrf_Data;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    // STATUS, TIPO and REUNIAO_VERSAO shown as their texts.
    void AfterOpenDtSet() override;
};

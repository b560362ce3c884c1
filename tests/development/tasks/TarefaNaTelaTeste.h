#pragma once
// A task as the analysis and hand-over screens hold it, for a test playing a second analyst's
// workstation: the task record with its item and hand-over rows, loaded, and the analyst's
// decision and new hand-over posted in memory as the screens post them.

#include "core/TDadosGerais.h"
#include "core/TTarefaStatus.h"
#include "data/dataset/TField.h"
#include "development/tasks/TCad_Tarefa.h"
#include "development/tasks/TCad_TarefaDetalhes.h"
#include "development/tasks/TCad_TarefaRequisicao.h"
#include "development/tasks/TOtr_AnaliseTarefa.h"

#include <memory>

// A task on the analysis or hand-over screen: the task with its item and hand-over rows.
struct TTarefaNaTela {
    std::unique_ptr<TCad_Tarefa> Tarefa;
    TCad_TarefaAnaliseItem *Item = nullptr;
    TCad_TarefaRequisicao *Repasse = nullptr;

    explicit TTarefaNaTela(int pID)
        : Tarefa(TBaseSistema::Create<TCad_Tarefa>(nullptr))
        , Item(TBaseSistema::Create<TCad_TarefaAnaliseItem>(Tarefa.get()))
        , Repasse(TBaseSistema::Create<TCad_TarefaRequisicao>(Tarefa.get()))
    {
        Tarefa->LoadFromDBChildrens({ Variant(pID) });
    }
    // The analyst's decision (approved or reproved), as the analysis screen posts it.
    void Decidir(int pStatus)
    {
        Tarefa->Editar();
        Item->Editar();
        Item->Campo(QStringLiteral("FK_USUARIO_ANALISE"))
            ->SetAsInteger(TDadosGerais::getInstance().UsuarioAtual().ID);
        TOtr_AnaliseTarefa::Decidir(*Tarefa, *Item, pStatus);
    }
    void Aprovar() { Decidir(TTarefaStatus::TrfSts_AnaliseAprovada); }
    void NovoRepasse(int pDesenvolvedor)
    {
        TOtr_AnaliseTarefa::NovoRepasse(*Repasse);
        Repasse->Campo(QStringLiteral("FK_DESENVOLVEDOR"))->SetAsInteger(pDesenvolvedor);
        Repasse->Gravar();
    }
};

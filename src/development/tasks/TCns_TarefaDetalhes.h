#pragma once
// The read-only queries over a task's details:
// - TCns_TarefaItem: the solicitation items of a task or of a request's task, each once with
//   its writer, its analyst and both texts joined in SOLICITACAO_ANALISE.
// - TCns_TarefaItemFinal: the item analysed last, with the task's subject, difficulty and
//   version-meeting flag and the developer team's test flag (TESTE), by which a finished
//   request goes to test or not.
// - TCns_TarefaStatus: the task's status history, newest first.
// - TCns_TarefaAnexo: the task's attachments, oldest first, left on the newest.
// - TCns_TarefaReferenciada: the tasks the task refers to.
//
// The task and request of the item queries serve one opening; their item status filter is a
// lasting mode of the object.

#include "data/TBasePesquisa.h"

#include <QString>

class TCns_TarefaItem : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    static constexpr int kSemFiltro = -1;

    int Tarefa = 0;
    int Requisicao = 0;
    // Items of this status, or of every other one while StatusDiferente.
    int StatusTarefaItem = kSemFiltro;
    bool StatusDiferente = false;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    // STATUS by the task's first three status texts.
    void AfterOpenDtSet() override;

protected:
    // The columns and joins; the filter and the order follow.
    virtual QString Select() const;
    virtual QString Ordem() const;
    // Only while a request is filtered.
    QString JuncaoRequisicao() const;
};

class TCns_TarefaItemFinal : public TCns_TarefaItem {
    Q_OBJECT

public:
    using TCns_TarefaItem::TCns_TarefaItem;

    // REUNIAO_VERSAO as "Não" or "Sim", besides STATUS.
    void AfterOpenDtSet() override;

protected:
    QString Select() const override;
    QString Ordem() const override;
};

class TCns_TarefaStatus : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    int Tarefa = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;
};

// The attachment and reference queries: the rows of the task TarefaID, every task's without it.
class TCns_TarefaDetalhe : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    int TarefaID = 0;

    QString RetornaFiltro() override;
    void LimpaFiltro() override;

protected:
    // The column that holds the task, with its table's alias.
    virtual QString ColunaTarefa() const = 0;
};

class TCns_TarefaAnexo : public TCns_TarefaDetalhe {
    Q_OBJECT

public:
    using TCns_TarefaDetalhe::TCns_TarefaDetalhe;

    QString RetornaSQL() override;
    // MOMENTO_ORIGEM as its stage text; the cursor on the newest attachment.
    void AfterOpenDtSet() override;

protected:
    QString ColunaTarefa() const override;
};

class TCns_TarefaReferenciada : public TCns_TarefaDetalhe {
    Q_OBJECT

public:
    using TCns_TarefaDetalhe::TCns_TarefaDetalhe;

    QString RetornaSQL() override;
    // TIPO as the kind of relation.
    void AfterOpenDtSet() override;

protected:
    QString ColunaTarefa() const override;
};

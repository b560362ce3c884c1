#pragma once
// The detail records of a task, each created by a screen with the task record (TCad_Tarefa)
// as owner, so that it loads the task's rows by FK_TAREFA and is written by the task's
// SendToDB in the task's transaction:
// - TCad_TarefaItem (TAREFA_ITEM): the solicitation items, rejected ones left out; a new item
//   is the logged-in user's, waiting, stamped with the server's time. TCad_TarefaAnaliseItem
//   loads only the items waiting for analysis.
// - TCad_TarefaAnexo (TAREFA_ANEXO): files stored in the database, at most 10 MB each; only
//   the user who attached one may change or delete it, and every post stamps user and time.
// - TCad_TarefaReferenciada (TAREFA_REFERENCIADA): other tasks this one refers to.
// - TCad_TarefaOrcamento (ORCAMENTO_TAREFA): the paid quote the task is done for; a quote whose
//   account has nothing paid is cleared when typed.

#include "data/TBaseSistema.h"

#include <QString>
#include <QStringList>

class TDataSet;
class TField;

class TCad_TarefaItem : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // "Aguardando", "Aprovado", "Reprovado" by item STATUS 0 to 2.
    static const QStringList &TextosStatus();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    // The condition on the item STATUS the record loads.
    virtual QString CondicaoStatus() const;

private:
    void NovaLinha();
};

class TCad_TarefaAnaliseItem : public TCad_TarefaItem {
    Q_OBJECT

public:
    using TCad_TarefaItem::TCad_TarefaItem;

protected:
    QString CondicaoStatus() const override;
};

class TCad_TarefaAnexo : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // "Digitação", "Análise", "Desenvolvimento", "Teste" by MOMENTO_ORIGEM 0 to 3.
    static const QStringList &TextosMomentoOrigem();

    // Loads the file into the current row (put in insert or edit by the caller): its bytes, its
    // name without folders as DESCRICAO and its extension as ANEXO_TIPO. A missing file or one
    // over 10,485,760 bytes is refused and leaves the row as it was.
    void NewFile(const QString &pFileName);

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void DataSetBeforePost(TDataSet *pDataSet);
};

class TCad_TarefaReferenciada : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // "Erro", "Nova Função", "Divergencia" by TIPO 0 to 2.
    static const QStringList &TextosTipo();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(TDataSet *pDataSet);
};

class TCad_TarefaOrcamento : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
};

#pragma once
// The development grid the follow-up console and the project screen share: the tasks of the
// task query in a table with the caller's columns, and under it the three levels of the
// current task, each linked to its row by a master and a detail key: the "Tarefa" card (the
// task itself, ID to ID), the "Requisição" card (the task's request, FK_REQUISICAO to ID) and
// the "Histórico Tarefa" table (its status log, ID to FK_TAREFA).
//
// The grid reads the three queries when the caller has opened them (Carregar), so the rows it
// shows stay as read even if a query is closed afterwards. Cards show one field a row, the
// caption beside the text, each row as tall as its text needs at the card's width (600 pixels
// at least).
//
// Where grouping is offered a column header dragged onto the prompt above the table groups the
// tasks by that column's text; a click on the prompt ungroups them (TAreaAgrupamento).

#include "core/Rtl_Variant.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QAbstractItemModel;
class QListView;
class QMenu;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QTreeView;
class TAreaAgrupamento;
class TCns_ReqDesenvolvimentoAcompanhamento;
class TCns_TarefaDesenvolvimento;
class TCns_TarefaLogDesenvAcompanhamento;
class TDataSet;

class TGradeAcompanhamento : public QWidget {
    Q_OBJECT

public:
    struct TColuna {
        QString Titulo;
        QString Campo;
    };

    // One row as read from a query: the stored values and the texts the query shows for them.
    class TLinha {
    public:
        Variant Valor(const QString &pCampo) const;
        QString Texto(const QString &pCampo) const;

    private:
        friend class TGradeAcompanhamento;
        QHash<QString, Variant> FValores;
        QHash<QString, QString> FTextos;
    };

    // The background of a task row; an invalid colour keeps the grid's own.
    using TPintura = std::function<QColor(const TLinha &)>;

    struct TDefinicao {
        TCns_TarefaDesenvolvimento *Tarefas = nullptr;
        TCns_ReqDesenvolvimentoAcompanhamento *Requisicoes = nullptr;
        TCns_TarefaLogDesenvAcompanhamento *Historico = nullptr;
        // The task table's columns, in order.
        QList<TColuna> Colunas;
        bool Agrupamento = false;
        TPintura Pintura {};
    };

    explicit TGradeAcompanhamento(TDefinicao pDefinicao, QWidget *pParent = nullptr);
    ~TGradeAcompanhamento() override;

    // Reads the rows of the three queries (a closed query reads as empty) and selects the first
    // task.
    void Carregar();
    // Empties every level.
    void Limpar();

    // The task table; under a group row (while grouped) its tasks.
    QAbstractItemModel *ModeloTarefas() const;
    // The cards: one row per field, the caption as the row's vertical header.
    QAbstractItemModel *ModeloTarefa() const;
    QAbstractItemModel *ModeloRequisicao() const;
    QAbstractItemModel *ModeloHistorico() const;

    QTreeView *GradeTarefas() const { return FGrade; }
    QListView *CartaoTarefa() const { return FCartaoTarefa; }
    QListView *CartaoRequisicao() const { return FCartaoRequisicao; }
    QTableView *GradeHistorico() const { return FGradeHistorico; }
    QTabWidget *Niveis() const { return FNiveis; }
    // nullptr where grouping is not offered.
    TAreaAgrupamento *AreaAgrupamento() const { return FAgrupar; }

    // The pop-up of the "Tarefa" card; it opens on a right click while it has entries and a
    // task is current.
    QMenu *MenuTarefa() const { return FMenuTarefa; }

    int QuantidadeTarefas() const { return int(FTarefas.size()); }
    // The current task's ID, 0 without one.
    int TarefaAtual() const;
    // pCampo of the current task; Null without one.
    Variant ValorTarefaAtual(const QString &pCampo) const;
    // The task of read row pLinha (in the order of the query) made current.
    bool SelecionarTarefa(int pLinha);

    // Tasks grouped by the text of column pColuna of the table; -1 ungroups.
    void Agrupar(int pColuna);
    int ColunaAgrupada() const { return FColunaAgrupada; }

Q_SIGNALS:
    void TarefaMudou();

private:
    static std::vector<TLinha> Ler(TDataSet *pDtSet);
    void MontarTarefas();
    void MostrarDetalhes();
    void MostrarMenuTarefa(const QPoint &pPonto);
    int LinhaAtual() const;

    TDefinicao FDefinicao;
    std::vector<TLinha> FTarefas;
    std::vector<TLinha> FRequisicoes;
    std::vector<TLinha> FHistorico;
    int FColunaAgrupada = -1;
    int FLinhaAtual = -1;

    TAreaAgrupamento *FAgrupar = nullptr;
    QTreeView *FGrade = nullptr;
    QTabWidget *FNiveis = nullptr;
    QListView *FCartaoTarefa = nullptr;
    QListView *FCartaoRequisicao = nullptr;
    QTableView *FGradeHistorico = nullptr;
    QStandardItemModel *FModeloTarefas = nullptr;
    QStandardItemModel *FModeloTarefa = nullptr;
    QStandardItemModel *FModeloRequisicao = nullptr;
    QStandardItemModel *FModeloHistorico = nullptr;
    QMenu *FMenuTarefa = nullptr;
};

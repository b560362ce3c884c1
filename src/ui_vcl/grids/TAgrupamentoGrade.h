#pragma once
// Grouping by a column, as the grids that offer it do alike: a prompt above the grid onto which
// a column header is dragged groups the rows by that column's text, one group row per text in
// the order its first row comes, the rows under it; a click on the prompt ungroups them.
//
// TAreaAgrupamento is the prompt, MontarGrupos the tree of groups, and TAgrupamentoLista the
// whole for a data grid: while grouped a tree of the grid's rows (its shown columns, in its
// order) stands in the grid's place, painted by the grid's own cell painter, its current row
// the grid's (so the data set's); a double click on a row is the grid's double click.

#include <QHash>
#include <QLabel>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>

class QAbstractItemModel;
class QHeaderView;
class QModelIndex;
class QStandardItem;
class QStandardItemModel;
class QTreeView;
class TPNGrid;

class TAreaAgrupamento : public QLabel {
    Q_OBJECT

public:
    // The prompt while nothing is grouped.
    static const QString &TextoAgrupar();
    // The drag data of a column header: its column number as text.
    static const QString &FormatoColuna();

    explicit TAreaAgrupamento(QWidget *pParent = nullptr);

    // The sections of pCabecalho can be dragged onto the prompt; pColuna, when given, turns a
    // section into the column the drop asks for.
    void Ouvir(QHeaderView *pCabecalho, std::function<int(int)> pColuna = {});
    // The prompt for pColuna (-1: nothing grouped) titled pTitulo.
    void Mostrar(int pColuna, const QString &pTitulo = {});
    int Coluna() const { return FColuna; }

Q_SIGNALS:
    // A header dropped (its column) or a click while grouped (-1).
    void Pedido(int pColuna);

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;
    void dragEnterEvent(QDragEnterEvent *pEvento) override;
    void dropEvent(QDropEvent *pEvento) override;
    void mouseReleaseEvent(QMouseEvent *pEvento) override;

private:
    int FColuna = -1;
    QPoint FInicioArraste;
    int FColunaArrastada = -1;
    QHash<const QObject *, std::function<int(int)>> FColunas;
};

namespace TAgrupamentoGrade {

// pModelo's rows, under one group row per distinct text of pTexto (in the order its first row
// comes), captioned "pTitulo: text (count)" across the row; pLinha builds the items of a row.
void MontarGrupos(QStandardItemModel &pModelo, QTreeView &pArvore, const QString &pTitulo, int pLinhas,
    const std::function<QString(int)> &pTexto, const std::function<QList<QStandardItem *>(int)> &pLinha);

} // namespace TAgrupamentoGrade

class TAgrupamentoLista : public QObject {
    Q_OBJECT

public:
    // The prompt above pGrade and the tree beside it, in the grid's place of its layout.
    explicit TAgrupamentoLista(TPNGrid *pGrade);

    TAreaAgrupamento *Area() const { return FArea; }
    QTreeView *Arvore() const { return FArvore; }
    // The rows grouped by column pColuna of the grid's model; -1 ungroups.
    void Agrupar(int pColuna);
    int Coluna() const { return FArea->Coluna(); }
    // The tree or the grid has the focus, whichever is shown.
    bool TemFoco() const;

private:
    void Montar();
    void Ligar();
    void SeguirGrade();
    void EscolherNaArvore(const QModelIndex &pIndice);

    TPNGrid *FGrade;
    TAreaAgrupamento *FArea;
    QTreeView *FArvore;
    QStandardItemModel *FModelo;
    QPointer<QAbstractItemModel> FOrigem;
    // The grid column of each tree column.
    QList<int> FColunas;
    bool FSeguindo = false;
};

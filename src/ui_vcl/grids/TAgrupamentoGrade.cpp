#include "ui_vcl/grids/TAgrupamentoGrade.h"

#include "widgets/TPNControles.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHash>
#include <QHeaderView>
#include <QLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// How near a header section's edge a press resizes rather than drags.
constexpr int kBorda = 5;
// The grid row and column a tree cell shows; group rows have none. Clear of the data set
// model's roles.
constexpr int kLinhaGradeRole = Qt::UserRole + 50;
constexpr int kColunaGradeRole = Qt::UserRole + 51;

// A task cell of the tree drawn by the grid's own painter on the grid's cell, so that every
// rule of the grid's painting (which reads the other values of the grid's row) holds here too.
class TDelegadoDaGrade : public QStyledItemDelegate {
public:
    explicit TDelegadoDaGrade(QAbstractItemView *pGrade, QObject *pPai)
        : QStyledItemDelegate(pPai)
        , FGrade(pGrade)
    {
    }

    void paint(
        QPainter *pPintor, const QStyleOptionViewItem &pOpcao, const QModelIndex &pIndice) const override
    {
        if (const QModelIndex celula = Celula(pIndice); celula.isValid())
            FGrade->itemDelegate()->paint(pPintor, pOpcao, celula);
        else
            QStyledItemDelegate::paint(pPintor, pOpcao, pIndice);
    }

    QSize sizeHint(const QStyleOptionViewItem &pOpcao, const QModelIndex &pIndice) const override
    {
        if (const QModelIndex celula = Celula(pIndice); celula.isValid())
            return FGrade->itemDelegate()->sizeHint(pOpcao, celula);
        return QStyledItemDelegate::sizeHint(pOpcao, pIndice);
    }

private:
    QModelIndex Celula(const QModelIndex &pIndice) const
    {
        const QVariant linha = pIndice.data(kLinhaGradeRole);
        const QVariant coluna = pIndice.data(kColunaGradeRole);
        if (!FGrade || !linha.isValid() || !coluna.isValid() || !FGrade->model())
            return {};
        return FGrade->model()->index(linha.toInt(), coluna.toInt());
    }

    QPointer<QAbstractItemView> FGrade;
};

} // namespace

// ---- the prompt -------------------------------------------------------------------------------

const QString &TAreaAgrupamento::TextoAgrupar()
{
    static const QString texto = u"Arraste uma coluna aqui para agrupar os dados"_s;
    return texto;
}

const QString &TAreaAgrupamento::FormatoColuna()
{
    static const QString formato = u"application/x-caldrix-coluna"_s;
    return formato;
}

TAreaAgrupamento::TAreaAgrupamento(QWidget *pParent)
    : QLabel(TextoAgrupar(), pParent)
{
    setObjectName(u"Lbl_Agrupar"_s);
    setAcceptDrops(true);
    setFrameShape(QFrame::StyledPanel);
    setMargin(6);
}

void TAreaAgrupamento::Ouvir(QHeaderView *pCabecalho, std::function<int(int)> pColuna)
{
    pCabecalho->viewport()->installEventFilter(this);
    if (pColuna)
        FColunas.insert(pCabecalho, std::move(pColuna));
}

void TAreaAgrupamento::Mostrar(int pColuna, const QString &pTitulo)
{
    FColuna = pColuna < 0 ? -1 : pColuna;
    setText(
        FColuna < 0 ? TextoAgrupar() : u"Agrupado por \"%1\" (clique aqui para desagrupar)"_s.arg(pTitulo));
}

// A press on a header section and a move far enough drag the column; a press on a section's
// edge resizes it and drags nothing.
bool TAreaAgrupamento::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    auto *cabecalho = qobject_cast<QHeaderView *>(pObjeto->parent());
    if (!cabecalho)
        return QLabel::eventFilter(pObjeto, pEvento);
    if (pEvento->type() == QEvent::MouseButtonPress) {
        FInicioArraste = static_cast<QMouseEvent *>(pEvento)->position().toPoint();
        FColunaArrastada = cabecalho->logicalIndexAt(FInicioArraste);
        if (FColunaArrastada >= 0) {
            const int esquerda = cabecalho->sectionViewportPosition(FColunaArrastada);
            const int direita = esquerda + cabecalho->sectionSize(FColunaArrastada);
            if (FInicioArraste.x() - esquerda < kBorda || direita - FInicioArraste.x() < kBorda)
                FColunaArrastada = -1;
        }
    } else if (pEvento->type() == QEvent::MouseMove && FColunaArrastada >= 0) {
        if ((static_cast<QMouseEvent *>(pEvento)->position().toPoint() - FInicioArraste).manhattanLength()
            >= QApplication::startDragDistance()) {
            auto *dados = new QMimeData;
            const auto mapa = FColunas.constFind(cabecalho);
            const int coluna = mapa == FColunas.cend() ? FColunaArrastada : (*mapa)(FColunaArrastada);
            dados->setData(FormatoColuna(), QByteArray::number(coluna));
            FColunaArrastada = -1;
            auto *arraste = new QDrag(cabecalho);
            arraste->setMimeData(dados);
            arraste->exec(Qt::MoveAction);
            return true;
        }
    } else if (pEvento->type() == QEvent::MouseButtonRelease) {
        FColunaArrastada = -1;
    }
    return false;
}

void TAreaAgrupamento::dragEnterEvent(QDragEnterEvent *pEvento)
{
    if (pEvento->mimeData()->hasFormat(FormatoColuna()))
        pEvento->acceptProposedAction();
}

void TAreaAgrupamento::dropEvent(QDropEvent *pEvento)
{
    if (!pEvento->mimeData()->hasFormat(FormatoColuna()))
        return;
    bool ok = false;
    const int coluna = pEvento->mimeData()->data(FormatoColuna()).toInt(&ok);
    if (!ok || coluna < 0)
        return;
    pEvento->acceptProposedAction();
    Q_EMIT Pedido(coluna);
}

void TAreaAgrupamento::mouseReleaseEvent(QMouseEvent *pEvento)
{
    QLabel::mouseReleaseEvent(pEvento);
    if (FColuna >= 0)
        Q_EMIT Pedido(-1);
}

// ---- the tree of groups -----------------------------------------------------------------------

namespace TAgrupamentoGrade {

void MontarGrupos(QStandardItemModel &pModelo, QTreeView &pArvore, const QString &pTitulo, int pLinhas,
    const std::function<QString(int)> &pTexto, const std::function<QList<QStandardItem *>(int)> &pLinha)
{
    QList<QString> ordem;
    QHash<QString, QList<int>> grupos;
    for (int linha = 0; linha < pLinhas; ++linha) {
        const QString valor = pTexto(linha);
        if (!grupos.contains(valor))
            ordem << valor;
        grupos[valor] << linha;
    }
    const int colunas = pModelo.columnCount();
    for (const QString &valor : ordem) {
        const QList<int> &membros = grupos[valor];
        auto *grupo = new QStandardItem(u"%1: %2 (%3)"_s.arg(pTitulo, valor).arg(membros.size()));
        grupo->setEditable(false);
        QList<QStandardItem *> cabeca { grupo };
        for (int resto = 1; resto < colunas; ++resto) {
            auto *vazio = new QStandardItem;
            vazio->setEditable(false);
            cabeca << vazio;
        }
        for (int linha : membros)
            grupo->appendRow(pLinha(linha));
        pModelo.appendRow(cabeca);
    }
    pArvore.setRootIsDecorated(true);
    for (int grupo = 0; grupo < pModelo.rowCount(); ++grupo)
        pArvore.setFirstColumnSpanned(grupo, QModelIndex(), true);
    pArvore.expandAll();
}

} // namespace TAgrupamentoGrade

// ---- a data grid grouped ----------------------------------------------------------------------

TAgrupamentoLista::TAgrupamentoLista(TPNGrid *pGrade)
    : QObject(pGrade)
    , FGrade(pGrade)
{
    QWidget *pai = pGrade->parentWidget();
    auto *conjunto = new QWidget(pai);
    conjunto->setObjectName(pGrade->objectName() + u"_Agrupamento"_s);
    conjunto->setSizePolicy(pGrade->sizePolicy());
    if (QLayout *layout = pai ? pai->layout() : nullptr)
        delete layout->replaceWidget(pGrade, conjunto, Qt::FindChildrenRecursively);
    auto *coluna = new QVBoxLayout(conjunto);
    coluna->setContentsMargins(0, 0, 0, 0);
    FArea = new TAreaAgrupamento(conjunto);
    coluna->addWidget(FArea);
    coluna->addWidget(pGrade, 1);
    FModelo = new QStandardItemModel(this);
    FArvore = new QTreeView(conjunto);
    FArvore->setObjectName(pGrade->objectName() + u"_Grupos"_s);
    FArvore->setModel(FModelo);
    FArvore->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FArvore->setSelectionBehavior(QAbstractItemView::SelectRows);
    FArvore->setSelectionMode(QAbstractItemView::SingleSelection);
    FArvore->setAllColumnsShowFocus(true);
    FArvore->setUniformRowHeights(true);
    FArvore->hide();
    coluna->addWidget(FArvore, 1);
    FArea->Ouvir(pGrade->horizontalHeader());
    FArea->Ouvir(FArvore->header(), [this](int pColuna) { return FColunas.value(pColuna, -1); });
    FArvore->setItemDelegate(new TDelegadoDaGrade(pGrade, FArvore));
    connect(FArea, &TAreaAgrupamento::Pedido, this, &TAgrupamentoLista::Agrupar);
    connect(FArvore->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &pAtual) { EscolherNaArvore(pAtual); });
    connect(FArvore, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &pIndice) {
        const QVariant linha = pIndice.siblingAtColumn(0).data(kLinhaGradeRole);
        if (linha.isValid() && FGrade->model())
            Q_EMIT FGrade->doubleClicked(
                FGrade->model()->index(linha.toInt(), pIndice.data(kColunaGradeRole).toInt()));
    });
    Ligar();
}

bool TAgrupamentoLista::TemFoco() const
{
    return FGrade->hasFocus() || FArvore->hasFocus();
}

// The grid's model (a new one too) rebuilds the tree when its rows change; the grid's current
// row is followed.
void TAgrupamentoLista::Ligar()
{
    QAbstractItemModel *origem = FGrade->model();
    if (origem == FOrigem)
        return;
    if (FOrigem)
        FOrigem->disconnect(this);
    FOrigem = origem;
    if (!origem)
        return;
    const auto montar = [this] { Montar(); };
    connect(origem, &QAbstractItemModel::modelReset, this, montar);
    connect(origem, &QAbstractItemModel::layoutChanged, this, montar);
    connect(origem, &QAbstractItemModel::rowsInserted, this, montar);
    connect(origem, &QAbstractItemModel::rowsRemoved, this, montar);
    connect(
        FGrade->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { SeguirGrade(); });
}

void TAgrupamentoLista::Agrupar(int pColuna)
{
    Ligar();
    const QAbstractItemModel *origem = FGrade->model();
    const int coluna = origem && pColuna >= 0 && pColuna < origem->columnCount() ? pColuna : -1;
    FArea->Mostrar(coluna, coluna < 0 ? QString() : origem->headerData(coluna, Qt::Horizontal).toString());
    const bool tinhaFoco = TemFoco();
    Montar();
    FArvore->setVisible(coluna >= 0);
    FGrade->setVisible(coluna < 0);
    if (tinhaFoco)
        (coluna < 0 ? static_cast<QWidget *>(FGrade) : FArvore)->setFocus();
}

void TAgrupamentoLista::Montar()
{
    Ligar();
    FModelo->clear();
    FColunas.clear();
    const QAbstractItemModel *origem = FGrade->model();
    const int agrupada = Coluna();
    if (!origem || agrupada < 0 || agrupada >= origem->columnCount())
        return;
    // The grid's columns as the grid shows them: in its order, the hidden ones left out.
    const QHeaderView *titulos = FGrade->horizontalHeader();
    for (int posicao = 0; posicao < titulos->count(); ++posicao)
        if (const int coluna = titulos->logicalIndex(posicao); !FGrade->isColumnHidden(coluna))
            FColunas << coluna;
    FModelo->setColumnCount(int(FColunas.size()));
    for (int coluna = 0; coluna < FColunas.size(); ++coluna)
        FModelo->setHorizontalHeaderItem(
            coluna, new QStandardItem(origem->headerData(FColunas[coluna], Qt::Horizontal).toString()));
    TAgrupamentoGrade::MontarGrupos(
        *FModelo, *FArvore, origem->headerData(agrupada, Qt::Horizontal).toString(), origem->rowCount(),
        [origem, agrupada](int pLinha) { return origem->index(pLinha, agrupada).data().toString(); },
        [this, origem](int pLinha) {
            QList<QStandardItem *> itens;
            for (int coluna : std::as_const(FColunas)) {
                auto *item = new QStandardItem(origem->index(pLinha, coluna).data().toString());
                item->setData(pLinha, kLinhaGradeRole);
                item->setData(coluna, kColunaGradeRole);
                item->setEditable(false);
                itens << item;
            }
            return itens;
        });
    for (int coluna = 0; coluna < FColunas.size(); ++coluna)
        FArvore->setColumnWidth(coluna, FGrade->columnWidth(FColunas[coluna]));
    SeguirGrade();
}

void TAgrupamentoLista::SeguirGrade()
{
    if (FSeguindo || Coluna() < 0)
        return;
    const int atual = FGrade->currentIndex().row();
    for (int grupo = 0; grupo < FModelo->rowCount(); ++grupo) {
        const QModelIndex cabeca = FModelo->index(grupo, 0);
        for (int linha = 0; linha < FModelo->rowCount(cabeca); ++linha) {
            const QModelIndex indice = FModelo->index(linha, 0, cabeca);
            if (indice.data(kLinhaGradeRole).toInt() != atual)
                continue;
            FSeguindo = true;
            FArvore->selectionModel()->setCurrentIndex(
                indice, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            FSeguindo = false;
            return;
        }
    }
}

// A task row made current in the tree is the grid's current row, and so the data set's.
void TAgrupamentoLista::EscolherNaArvore(const QModelIndex &pIndice)
{
    const QVariant linha = pIndice.siblingAtColumn(0).data(kLinhaGradeRole);
    if (FSeguindo || !linha.isValid() || !FGrade->model())
        return;
    FSeguindo = true;
    FGrade->selectionModel()->setCurrentIndex(
        FGrade->model()->index(linha.toInt(), pIndice.siblingAtColumn(0).data(kColunaGradeRole).toInt()),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    FSeguindo = false;
}

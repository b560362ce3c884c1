#include "dashboards/home/TDBCtrlGrid.h"

#include "data/TAbsDtSrc.h"
#include "data/dataset/TDataSetModel.h"
#include "data/dataset/TField.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int kMargemTexto = 2;

// Paints a record's texts side by side, each in its column's width and alignment.
class TDelegateLinha : public QStyledItemDelegate {
public:
    explicit TDelegateLinha(TDBCtrlGrid *pGrade)
        : QStyledItemDelegate(pGrade)
        , FGrade(*pGrade)
    {
    }

    void paint(
        QPainter *pPainter, const QStyleOptionViewItem &pOpcao, const QModelIndex &pIndice) const override
    {
        pPainter->save();
        pPainter->setPen(Qt::white);
        pPainter->setFont(pOpcao.font);
        int x = pOpcao.rect.left();
        for (const TColunaGrade &coluna : FGrade.Colunas()) {
            const QRect area(
                x + kMargemTexto, pOpcao.rect.top(), coluna.Largura - 2 * kMargemTexto, pOpcao.rect.height());
            const QString texto = FGrade.Texto(pIndice.row(), coluna.Nome);
            pPainter->drawText(area, int(coluna.Alinhamento | Qt::AlignVCenter),
                pOpcao.fontMetrics.elidedText(texto, Qt::ElideRight, area.width()));
            x += coluna.Largura;
        }
        pPainter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        int largura = 0;
        for (const TColunaGrade &coluna : FGrade.Colunas())
            largura += coluna.Largura;
        return { largura, FGrade.AlturaLinha() };
    }

private:
    const TDBCtrlGrid &FGrade;
};

} // namespace

TDBCtrlGrid::TDBCtrlGrid(
    const QString &pNome, QList<TColunaGrade> pColunas, int pAlturaLinha, QWidget *pParent)
    : QListView(pParent)
    , FColunas(std::move(pColunas))
    , FAlturaLinha(pAlturaLinha)
{
    setObjectName(pNome);
    setItemDelegate(new TDelegateLinha(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The card's colour shows through the rows.
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
}

void TDBCtrlGrid::SetDataSource(TAbsDtSrc *pDataSource)
{
    if (FDataSource)
        disconnect(FDataSource, nullptr, this, nullptr);
    FDataSource = pDataSource;
    if (FDataSource)
        connect(FDataSource, &TAbsDtSrc::DataSetChanged, this, &TDBCtrlGrid::LigarDataSet);
    LigarDataSet();
}

void TDBCtrlGrid::LigarDataSet()
{
    QAbstractItemModel *anterior = model();
    TDataSet *dados = FDataSource ? FDataSource->DataSet() : nullptr;
    FModelo = dados ? new TDataSetModel(dados, this) : nullptr;
    setModel(FModelo);
    if (anterior && anterior->parent() == this)
        anterior->deleteLater();
}

QString TDBCtrlGrid::Texto(int pLinha, const QString &pColuna) const
{
    if (!FModelo || pLinha < 0 || pLinha >= FModelo->rowCount())
        return QString();
    for (const TColunaGrade &coluna : FColunas) {
        if (coluna.Nome != pColuna)
            continue;
        for (int c = 0; c < FModelo->columnCount(); ++c)
            if (const TField *campo = FModelo->FieldOfColumn(c);
                campo && campo->FieldName().compare(coluna.Campo, Qt::CaseInsensitive) == 0)
                return FModelo->index(pLinha, c).data(Qt::DisplayRole).toString();
    }
    return QString();
}

void TDBCtrlGrid::TornarAtual(const QPoint &pPosicao)
{
    const QModelIndex indice = indexAt(pPosicao);
    if (indice.isValid() && FModelo && FModelo->DataSet())
        FModelo->DataSet()->SetRecNo(indice.row() + 1);
}

void TDBCtrlGrid::mouseReleaseEvent(QMouseEvent *pEvento)
{
    QListView::mouseReleaseEvent(pEvento);
    if (pEvento->button() != Qt::LeftButton)
        return;
    TornarAtual(pEvento->position().toPoint());
    Q_EMIT Clique(pEvento->globalPosition().toPoint());
}

void TDBCtrlGrid::mouseDoubleClickEvent(QMouseEvent *pEvento)
{
    QListView::mouseDoubleClickEvent(pEvento);
    if (pEvento->button() != Qt::LeftButton)
        return;
    TornarAtual(pEvento->position().toPoint());
    Q_EMIT DuploClique();
}

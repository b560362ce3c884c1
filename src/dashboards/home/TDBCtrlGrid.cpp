#include "dashboards/home/TDBCtrlGrid.h"

#include "data/TAbsDtSrc.h"
#include "data/dataset/TDataSetModel.h"
#include "data/dataset/TField.h"

#include "ui_vcl/toolkit/TLarguraColunas.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <cmath>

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
        for (qsizetype c = 0; c < FGrade.Colunas().size(); ++c) {
            const TColunaGrade &coluna = FGrade.Colunas()[c];
            const int largura = FGrade.Larguras().value(c, coluna.Largura);
            const QRect area = TDBCtrlGrid::AreaDoTexto(pOpcao.rect, x, largura);
            const QString texto = FGrade.Texto(pIndice.row(), coluna.Nome);
            pPainter->drawText(area, int(coluna.Alinhamento | Qt::AlignVCenter),
                pOpcao.fontMetrics.elidedText(texto, Qt::ElideRight, area.width()));
            x += largura;
        }
        pPainter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        int largura = 0;
        for (const int coluna : FGrade.Larguras())
            largura += coluna;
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
    DimensionarColunas();
}

// The widths are measured again when next read; the rows are laid out again with them.
void TDBCtrlGrid::DimensionarColunas()
{
    FLargurasVencidas = true;
    scheduleDelayedItemsLayout();
    viewport()->update();
}

// The texts of every row measured, not only of those in sight: the widths stay as the list scrolls.
const QList<int> &TDBCtrlGrid::Larguras() const
{
    if (!FLargurasVencidas)
        return FLarguras;
    FLargurasVencidas = false;
    QList<int> projetadas;
    QList<int> necessarias;
    const int linhas = FModelo ? FModelo->rowCount() : 0;
    // Unrounded: the painter elides a text that passes its room by a fraction of a pixel.
    const QFontMetricsF medidas(font());
    for (const TColunaGrade &coluna : std::as_const(FColunas)) {
        int texto = 0;
        for (int linha = 0; linha < linhas; ++linha)
            texto = std::max(texto, int(std::ceil(medidas.horizontalAdvance(Texto(linha, coluna.Nome)))));
        projetadas << coluna.Largura;
        necessarias << (texto > 0 ? texto + 2 * kMargemTexto : 0);
    }
    FLarguras = TLarguraColunas::Distribuir(projetadas, necessarias, viewport()->width(), true);
    return FLarguras;
}

QRect TDBCtrlGrid::AreaDoTexto(const QRect &pLinha, int pEsquerda, int pLargura)
{
    return { pEsquerda + kMargemTexto, pLinha.top(), pLargura - 2 * kMargemTexto, pLinha.height() };
}

QVariantList TDBCtrlGrid::TextosPintados() const
{
    QVariantList textos;
    const int linhas = FModelo ? FModelo->rowCount() : 0;
    for (int linha = 0; linha < linhas; ++linha) {
        const QRect faixa = visualRect(FModelo->index(linha, 0));
        if (!faixa.intersects(viewport()->rect()))
            continue;
        int x = faixa.left();
        for (qsizetype c = 0; c < FColunas.size(); ++c) {
            const int largura = Larguras().value(c, FColunas[c].Largura);
            const QRect area = AreaDoTexto(faixa, x, largura).translated(viewport()->pos());
            textos << QVariantMap { { QStringLiteral("texto"), Texto(linha, FColunas[c].Nome) },
                { QStringLiteral("area"), area }, { QStringLiteral("fonte"), font() },
                { QStringLiteral("alinhamento"), int(FColunas[c].Alinhamento | Qt::AlignVCenter) } };
            x += largura;
        }
    }
    return textos;
}

void TDBCtrlGrid::resizeEvent(QResizeEvent *pEvento)
{
    QListView::resizeEvent(pEvento);
    DimensionarColunas();
}

void TDBCtrlGrid::changeEvent(QEvent *pEvento)
{
    QListView::changeEvent(pEvento);
    if (pEvento->type() == QEvent::FontChange)
        DimensionarColunas();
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
    if (FModelo) {
        connect(FModelo, &QAbstractItemModel::modelReset, this, &TDBCtrlGrid::DimensionarColunas);
        connect(FModelo, &QAbstractItemModel::layoutChanged, this, &TDBCtrlGrid::DimensionarColunas);
        connect(FModelo, &QAbstractItemModel::rowsInserted, this, &TDBCtrlGrid::DimensionarColunas);
        connect(FModelo, &QAbstractItemModel::rowsRemoved, this, &TDBCtrlGrid::DimensionarColunas);
        connect(FModelo, &QAbstractItemModel::dataChanged, this, &TDBCtrlGrid::DimensionarColunas);
    }
    DimensionarColunas();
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

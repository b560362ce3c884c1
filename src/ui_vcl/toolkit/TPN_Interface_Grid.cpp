#include "ui_vcl/toolkit/TPN_Interface.h"

#include "core/Rtl_Format.h"
#include "core/TPN_Numeric.h"
#include "core/TPN_String.h"
#include "core/TTipoComum.h"
#include "data/TAbsQuery.h"
#include "data/TBasePesquisaPaginada.h"
#include "data/TBaseSelecaoPaginada.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPNInterfaceGridListener.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace {

const QString kPrefixoIndiceMemoria = QStringLiteral("ORD_CLIQUE_");

// The cell painter of a grid: adjusts each cell's option, then the default drawing runs.
class TPNGridCellDelegate : public QStyledItemDelegate {
public:
    TPNGridCellDelegate(QObject *pGrid, TPN_Interface::TDrawColumnCell pDesenho)
        : QStyledItemDelegate(pGrid)
        , FDesenho(std::move(pDesenho))
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem *pOpcao, const QModelIndex &pIndice) const override
    {
        QStyledItemDelegate::initStyleOption(pOpcao, pIndice);
        FDesenho(parent(), *pOpcao, pIndice);
    }

private:
    TPN_Interface::TDrawColumnCell FDesenho;
};

QColor CorDe(int pCorBgr)
{
    return QColor(pCorBgr & 0xFF, (pCorBgr >> 8) & 0xFF, (pCorBgr >> 16) & 0xFF);
}

void OrdenarQuery(TPNGrid *pGrid, TAbsQuery &pQuery, const TField &pField)
{
    if (pQuery.IsEmpty())
        return;
    TPNInterfaceGridListener *ouvinte = TPNInterfaceGridListener::Encontrar(&pQuery, pGrid);
    if (!ouvinte) {
        ouvinte = new TPNInterfaceGridListener(&pQuery, pGrid);
        pQuery.AddAfterOpen([ouvinte = QPointer(ouvinte)](TAbsQuery *pSender) {
            if (ouvinte)
                ouvinte->QueryAfterOpen(pSender);
        });
    }
    ouvinte->CapturarFormatacao(pQuery);
    const int posicao = pField.Index() + 1;
    const QString anterior = pQuery.SQL().Text();
    try {
        pQuery.Close();
        pQuery.SQL().SetText(TPN_Interface::SQLOrdenadoPorTitulo(anterior, posicao));
        pQuery.Open();
    } catch (const std::exception &) {
        pQuery.Close();
        pQuery.SQL().SetText(anterior);
        pQuery.Open();
    }
    ouvinte->RestaurarFormatacao(pQuery);
}

void OrdenarPaginado(TPNGrid *pGrid, TBasePesquisaPaginada &pPesquisa, const TField &pField)
{
    TAbsDataSetPaginado *paginado = pPesquisa.DtSetPaginado();
    if (!TPNInterfaceGridListener::Encontrar(paginado, pGrid)) {
        auto *ouvinte = new TPNInterfaceGridListener(paginado, pGrid);
        pPesquisa.SetOnAfterFirstOpen(
            [anterior = pPesquisa.OnAfterFirstOpen(), ouvinte = QPointer(ouvinte)](QObject *pSender) {
                if (anterior)
                    anterior(pSender);
                if (ouvinte)
                    ouvinte->DtPaginadoAfterOpen(qobject_cast<TBasePesquisaPaginada *>(pSender));
            });
    }
    const QString anterior = pPesquisa.SQLPaginacaoBase();
    try {
        pPesquisa.ReOpenOnTitleClick(TPN_Interface::SQLOrdenadoPorTitulo(anterior, pField.Index() + 1));
    } catch (const std::exception &) {
        // The rows come back as they were, with the criteria they were read with.
        if (anterior.trimmed().isEmpty())
            pPesquisa.Abrir();
        else
            pPesquisa.ReOpenOnTitleClick(anterior);
    }
}

void OrdenarMemoria(TPNGrid *pGrid, TAbsMemDataSet &pDataSet, const TField &pField)
{
    const QString nome = kPrefixoIndiceMemoria + pField.FieldName();
    const TIndexDef *atual = pDataSet.IndexFind(nome);
    const bool decrescente = pDataSet.IndexName().compare(nome, Qt::CaseInsensitive) == 0 && atual
        && !atual->Options.testFlag(ixDescending);
    if (!TPNInterfaceGridListener::Encontrar(&pDataSet, pGrid)) {
        auto *ouvinte = new TPNInterfaceGridListener(&pDataSet, pGrid);
        pDataSet.AddEventIndex([ouvinte = QPointer(ouvinte)](TDataSet *pSender) {
            if (ouvinte)
                ouvinte->IndexChange(pSender);
        });
    }
    try {
        pDataSet.ClearIndex();
        pDataSet.IndexAdd(nome, pField.FieldName(), decrescente);
        pDataSet.First();
    } catch (const std::exception &) {
        pDataSet.ClearIndex();
    }
}

} // namespace

QString TPN_Interface::SQLOrdenadoPorTitulo(const QString &pSQL, int pPosicao)
{
    const QString n = QString::number(pPosicao);
    const bool decrescente
        = pSQL.contains(QStringLiteral("/*_") + n + QStringLiteral("_ASC_*/"), Qt::CaseInsensitive);
    const qsizetype order = TBasePesquisaPaginada::PosicaoOrderBy(pSQL);
    QString sql = pSQL;
    if (order >= 0) {
        sql.truncate(order);
        while (!sql.isEmpty() && sql.back().isSpace())
            sql.chop(1);
    }
    const QString direcao = decrescente ? QStringLiteral("DESC") : QStringLiteral("ASC");
    return sql + QStringLiteral(" order by ") + n + QLatin1Char(' ') + direcao + QStringLiteral(" /*_") + n
        + QLatin1Char('_') + direcao + QStringLiteral("_*/") + QStringLiteral(" /*INDEX_") + n
        + QStringLiteral("_*/");
}

void TPN_Interface::DBGridTitleClick(TPNGrid *pGrid, TField *pField)
{
    if (!pField || !pField->DataSet())
        return;
    TDataSet *dataSet = pField->DataSet();
    if (pField->Index() < 0 || pField->Index() >= dataSet->FieldCount()
        || dataSet->Fields(pField->Index()) != pField)
        return;
    if (auto *query = qobject_cast<TAbsQuery *>(dataSet)) {
        OrdenarQuery(pGrid, *query, *pField);
        return;
    }
    if (auto *paginado = qobject_cast<TAbsDataSetPaginado *>(dataSet)) {
        if (auto *pesquisa = qobject_cast<TBasePesquisaPaginada *>(paginado->parent())) {
            OrdenarPaginado(pGrid, *pesquisa, *pField);
            return;
        }
    }
    auto *memoria = qobject_cast<TAbsMemDataSet *>(dataSet);
    if (!memoria)
        return;
    if (auto *selecao = qobject_cast<TBaseSelecaoPaginada *>(memoria->parent()))
        selecao->CarregarTodasPaginas();
    OrdenarMemoria(pGrid, *memoria, *pField);
}

void TPN_Interface::SetDrawColumnCell(TPNGrid *pGrid, TDrawColumnCell pDesenho)
{
    pGrid->setItemDelegate(new TPNGridCellDelegate(pGrid, std::move(pDesenho)));
}

void TPN_Interface::DrawColumnCellDefault(
    QObject *Sender, QStyleOptionViewItem &Option, const QModelIndex &Index)
{
    Q_UNUSED(Sender);
    Q_UNUSED(Index);
    if (!Option.state.testFlag(QStyle::State_Selected))
        return;
    const TCoresSistema &cores = CoresSistema();
    Option.palette.setColor(QPalette::HighlightedText, CorDe(cores.CorFontLabelDestaque));
    Option.palette.setColor(QPalette::Highlight, CorDe(cores.CorReadOnly));
    Option.backgroundBrush = CorDe(cores.CorReadOnly);
}

void TPN_Interface::GradePautada(QObject *Sender, QStyleOptionViewItem &Option, const QModelIndex &Index)
{
    Q_UNUSED(Sender);
    constexpr int kCreme = 15793151;
    constexpr int kBranco = 16777215;
    Option.backgroundBrush = CorDe(TPN_Numeric::VerificarParidade(Index.row() + 1) ? kCreme : kBranco);
    Option.palette.setColor(QPalette::Text, Qt::black);
}

void TPN_Interface::RedimensionamentoDBGrid(TPNGrid *pDBGrid)
{
    if (!pDBGrid)
        return;
    const int largura = pDBGrid->width();
    if (TPN_String::GetNumber(pDBGrid->toolTip()).isEmpty())
        pDBGrid->setToolTip(QString::number(largura));
    const int anterior = TPN_String::GetNumber(pDBGrid->toolTip()).toInt();
    if (anterior > 0) {
        const double razao = double(largura) / anterior;
        QHeaderView *titulos = pDBGrid->horizontalHeader();
        for (int c = 0; c < titulos->count(); ++c)
            titulos->resizeSection(c, int(Rtl::Round(titulos->sectionSize(c) * razao)));
    }
    pDBGrid->setToolTip(QString::number(largura));
}

void TPN_Interface::RedesenhaScroolbarDBGrid(TPNGrid *pDBGrid)
{
    if (!pDBGrid)
        return;
    const bool travar = !CriandoForm();
    if (travar)
        pDBGrid->setUpdatesEnabled(false);
    pDBGrid->doItemsLayout();
    if (travar)
        pDBGrid->setUpdatesEnabled(true);
    pDBGrid->viewport()->update();
}

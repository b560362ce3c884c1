#include "ui_vcl/grids/TGradeLista.h"

#include "data/dataset/TDataSetModel.h"
#include "data/dataset/TField.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QLayout>
#include <QStyleOptionViewItem>

#include <vector>

using namespace TPN_Layout;

namespace TGradeLista {

void SoLeitura(TPNGrid &pGrade)
{
    pGrade.setEditTriggers(QAbstractItemView::NoEditTriggers);
    pGrade.setSelectionBehavior(QAbstractItemView::SelectRows);
    pGrade.setSelectionMode(QAbstractItemView::SingleSelection);
}

void LigarColunas(TPNGrid *pGrade, TAbsDtSrc *pOrigem, const QList<TPNGridColuna> &pColunas)
{
    QStringList campos;
    for (const TPNGridColuna &coluna : pColunas)
        campos << coluna.FieldName;
    TPN_Interface::SetField(pOrigem, campos, pGrade, false);
    TPNGridDataLink::De(pGrade)->DefinirColunas(pColunas);
}

TItem Legenda(const QList<TCor> &pCores)
{
    std::vector<TItem> itens;
    for (const TCor &cor : pCores) {
        itens.push_back(QuadradoDeLegenda(QStringLiteral("Shp_") + cor.Texto.trimmed(), cor.Cor));
        itens.push_back(cor.Texto);
    }
    itens.push_back(Estica());
    return Linha(std::move(itens));
}

void LegendaAbaixo(TPNForm &pTela, QWidget *pPagina, const TItem &pLegenda)
{
    auto *rodape = new TPNPanel(pPagina);
    rodape->setObjectName(QStringLiteral("Pnl_Legenda"));
    Montar(pTela, rodape, pLegenda);
    pPagina->layout()->addWidget(rodape);
}

void Pintar(QStyleOptionViewItem &Option, const QColor &pFundo)
{
    Option.backgroundBrush = pFundo;
    Option.palette.setColor(QPalette::Base, pFundo);
    Option.palette.setColor(QPalette::Highlight, pFundo);
    Option.palette.setColor(QPalette::Text, Qt::black);
    Option.palette.setColor(QPalette::HighlightedText, Qt::black);
}

QString ValorDaLinha(const TPNGrid *pGrade, const QModelIndex &pIndex, const QString &pCampo)
{
    const TPNGridDataLink *link = TPNGridDataLink::De(pGrade);
    for (int coluna = 0; coluna < pGrade->model()->columnCount(); ++coluna)
        if (const TField *campo = link->CampoDaColuna(coluna);
            campo && campo->FieldName().compare(pCampo, Qt::CaseInsensitive) == 0)
            return pIndex.siblingAtColumn(coluna).data(TDataSetModel::RawValueRole).toString();
    return QString();
}

} // namespace TGradeLista

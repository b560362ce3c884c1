#include "support/tasks/TLegendaTarefas.h"

#include "data/dataset/TDataSetModel.h"
#include "data/dataset/TField.h"
#include "platform/widgets/TPNControles.h"
#include "platform/widgets/TPNForm.h"
#include "ui/vcl/toolkit/TPNDataLink.h"

#include <QLayout>
#include <QStyleOptionViewItem>

#include <vector>

using namespace TPN_Layout;

namespace TLegendaTarefas {

TItem Legenda(std::initializer_list<TCor> pCores)
{
    std::vector<TItem> itens;
    for (const TCor &cor : pCores) {
        const TColor classica = TColor(cor.Cor.red() | cor.Cor.green() << 8 | cor.Cor.blue() << 16);
        itens.push_back(
            Kit<TPNShape>(QStringLiteral("Shp_") + cor.Texto.trimmed()).Com([classica](TPNShape &pCor) {
                pCor.SetBrushColor(classica);
                pCor.setFixedSize(16, 16);
            }));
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

namespace {

const QColor kCorExecutando(Qt::gray);
const QColor kCorFinalizado(192, 220, 192);

} // namespace

void PintarPorStatus(const TPNGrid *pGrade, QStyleOptionViewItem &Option, const QModelIndex &Index)
{
    const QString status = ValorDaLinha(pGrade, Index, QStringLiteral("STATUS"));
    Pintar(Option, status == u'1' ? kCorExecutando : status == u'2' ? kCorFinalizado : QColor(Qt::white));
}

TItem LegendaStatus()
{
    return Legenda({ { QColor(Qt::white), QStringLiteral("Aguardando ") },
        { kCorExecutando, QStringLiteral("Executando") }, { kCorFinalizado, QStringLiteral("Finalizado") } });
}

} // namespace TLegendaTarefas

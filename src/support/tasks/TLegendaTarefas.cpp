#include "support/tasks/TLegendaTarefas.h"

#include <QStyleOptionViewItem>

namespace TLegendaTarefas {

namespace {

const QColor kCorExecutando(Qt::gray);
const QColor kCorFinalizado(192, 220, 192);

} // namespace

void PintarPorStatus(const TPNGrid *pGrade, QStyleOptionViewItem &Option, const QModelIndex &Index)
{
    const QString status = ValorDaLinha(pGrade, Index, QStringLiteral("STATUS"));
    Pintar(Option, status == u'1' ? kCorExecutando : status == u'2' ? kCorFinalizado : QColor(Qt::white));
}

TPN_Layout::TItem LegendaStatus()
{
    return Legenda({ { QColor(Qt::white), QStringLiteral("Aguardando ") },
        { kCorExecutando, QStringLiteral("Executando") }, { kCorFinalizado, QStringLiteral("Finalizado") } });
}

} // namespace TLegendaTarefas

#include "ui_vcl/toolkit/TPinturaSelecao.h"

#include "data/TBaseSelecao.h"
#include "data/TDtSetTemp.h"
#include "data/dataset/TField.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QTableView>

TPinturaSelecao::TPinturaSelecao(TDataSet &pDtSet, QObject *pParent)
    : QStyledItemDelegate(pParent)
    , FDtSet(pDtSet)
{
}

void TPinturaSelecao::Ligar(QTableView *pGrade, TBaseSelecaoCursor &pSelecao, QObject *pTela)
{
    pGrade->setItemDelegate(new TPinturaSelecao(*pSelecao.DtSet(), pGrade));
    QObject::connect(
        pGrade, &QAbstractItemView::clicked, pTela, [pGrade, &pSelecao, pTela](const QModelIndex &pIndice) {
            ExecutarProtegido(pTela, [&] {
                TDataSet &linhas = *pSelecao.DtSet();
                if (!pIndice.isValid() || linhas.IsEmpty())
                    return;
                linhas.SetRecNo(pIndice.row() + 1);
                pSelecao.MarcaDesmarca();
                pGrade->viewport()->update();
            });
        });
}

void TPinturaSelecao::initStyleOption(QStyleOptionViewItem *pOpcao, const QModelIndex &pIndice) const
{
    QStyledItemDelegate::initStyleOption(pOpcao, pIndice);
    if (FDtSet.IsEmpty())
        return;
    const int selecionado = FDtSet.FieldByName(TBaseSelecaoCursor::Selecionado).Index();
    const bool marcado = FDtSet.ValueAt(pIndice.row(), selecionado).AsBoolean();
    pOpcao->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    pOpcao->backgroundBrush = ColorToQColor(marcado ? CorSelecionado : CorNaoSelecionado);
    pOpcao->palette.setColor(QPalette::Text, Qt::black);
}

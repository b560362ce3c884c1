#pragma once
// A list grouped through its prompt, as the screens' tests drive it: a column header dropped
// onto the prompt, and the grouped tree read back (its groups, a row's cell, a cell's colour).

#include "ui_vcl/grids/TAgrupamentoGrade.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QTreeView>

namespace ListaAgrupadaTeste {

// A header of the list dropped onto the grouping prompt.
inline void SoltarColuna(TAreaAgrupamento *pArea, int pColuna)
{
    QMimeData dados;
    dados.setData(TAreaAgrupamento::FormatoColuna(), QByteArray::number(pColuna));
    QDragEnterEvent entrada(pArea->rect().center(), Qt::MoveAction, &dados, Qt::LeftButton, {});
    QApplication::sendEvent(pArea, &entrada);
    ASSERT_TRUE(entrada.isAccepted());
    QDropEvent soltura(QPointF(pArea->rect().center()), Qt::MoveAction, &dados, Qt::LeftButton, {});
    QApplication::sendEvent(pArea, &soltura);
}

// The column of the grouped list titled pTitulo.
inline int ColunaAgrupada(QTreeView *pGrupos, const QString &pTitulo)
{
    for (int coluna = 0; coluna < pGrupos->model()->columnCount(); ++coluna)
        if (pGrupos->model()->headerData(coluna, Qt::Horizontal).toString() == pTitulo)
            return coluna;
    return -1;
}

// Each group's caption and, after " = ", the texts of column pTitulo of the rows under it.
inline QStringList Grupos(QTreeView *pGrupos, const QString &pTitulo)
{
    QStringList grupos;
    const QAbstractItemModel *modelo = pGrupos->model();
    for (int grupo = 0; grupo < modelo->rowCount(); ++grupo) {
        const QModelIndex cabeca = modelo->index(grupo, 0);
        QStringList textos;
        for (int linha = 0; linha < modelo->rowCount(cabeca); ++linha)
            textos << modelo->index(linha, ColunaAgrupada(pGrupos, pTitulo), cabeca).data().toString();
        grupos << cabeca.data().toString() + QStringLiteral(" = ") + textos.join(u',');
    }
    return grupos;
}

// The cell, in the column titled pColuna, of the grouped row whose column pTitulo reads pTexto.
inline QModelIndex CelulaAgrupada(
    QTreeView *pGrupos, const QString &pTitulo, const QString &pTexto, const QString &pColuna)
{
    const QAbstractItemModel *modelo = pGrupos->model();
    for (int grupo = 0; grupo < modelo->rowCount(); ++grupo) {
        const QModelIndex cabeca = modelo->index(grupo, 0);
        for (int linha = 0; linha < modelo->rowCount(cabeca); ++linha)
            if (modelo->index(linha, ColunaAgrupada(pGrupos, pTitulo), cabeca).data().toString() == pTexto)
                return modelo->index(linha, ColunaAgrupada(pGrupos, pColuna), cabeca);
    }
    return {};
}

// The grouped row of pCelula clicked (double-clicked with pDuplo) where the user sees it.
inline void ClicarAgrupada(QTreeView *pGrupos, const QModelIndex &pCelula, bool pDuplo = false)
{
    pGrupos->scrollTo(pCelula);
    const QPoint ponto = pGrupos->visualRect(pCelula).center();
    if (pDuplo)
        QTest::mouseDClick(pGrupos->viewport(), Qt::LeftButton, {}, ponto);
    else
        QTest::mouseClick(pGrupos->viewport(), Qt::LeftButton, {}, ponto);
}

// A click on the prompt: the prompt asks again and pLista stands in place of the groups.
inline void Desagrupar(TAreaAgrupamento *pArea, QTreeView *pGrupos, const QWidget *pLista)
{
    QTest::mouseClick(pArea, Qt::LeftButton);
    EXPECT_EQ(pArea->text(), TAreaAgrupamento::TextoAgrupar());
    EXPECT_FALSE(pGrupos->isVisible());
    EXPECT_TRUE(pLista->isVisible());
}

// The background painted in a cell of the grouped list.
inline QColor FundoAgrupado(QTreeView *pGrupos, const QModelIndex &pCelula)
{
    pGrupos->scrollTo(pCelula);
    const QPoint ponto = pGrupos->visualRect(pCelula).topLeft() + QPoint(2, 2);
    return pGrupos->viewport()->grab().toImage().pixelColor(ponto);
}

} // namespace ListaAgrupadaTeste

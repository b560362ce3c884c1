#pragma once
// What a lookup dialog shows and how a user answers it, for the tests that meet one.

#include "lookup/TfCns_Generica.h"
#include "widgets/TPNControles.h"

#include <QHeaderView>
#include <QTest>

namespace TestConsulta {

// The grid's cells of row pLinha (-1: the titles) in the order its columns show.
inline QStringList Celulas(TfCns_Generica &pDialogo, int pLinha)
{
    const QAbstractItemModel *modelo = pDialogo.Grid()->model();
    const QHeaderView *cabecalho = pDialogo.Grid()->horizontalHeader();
    QStringList celulas;
    for (int c = 0; c < modelo->columnCount(); ++c) {
        const int coluna = cabecalho->logicalIndex(c);
        celulas << (pLinha < 0 ? modelo->headerData(coluna, Qt::Horizontal)
                               : modelo->index(pLinha, coluna).data())
                       .toString();
    }
    return celulas;
}

// Every row, its cells joined by "|".
inline QStringList Linhas(TfCns_Generica &pDialogo)
{
    QStringList linhas;
    for (int r = 0; r < pDialogo.Grid()->model()->rowCount(); ++r)
        linhas << Celulas(pDialogo, r).join(u'|');
    return linhas;
}

// Where the dialog waits for a search (its text field shown, nothing listed yet), Enter in the
// empty field, which lists every row the lookup offers.
inline void PesquisarTudo(TfCns_Generica &pDialogo)
{
    auto *texto = pDialogo.findChild<QLineEdit *>(QStringLiteral("Ed_TextValorCampo"));
    if (!texto || !texto->isVisibleTo(&pDialogo) || pDialogo.Grid()->model()->rowCount() > 0)
        return;
    QTest::mouseClick(texto, Qt::LeftButton);
    QTest::keyClick(texto, Qt::Key_Return);
}

// Enter on row pLinha; a negative row leaves with Escape.
inline void Confirmar(TfCns_Generica &pDialogo, int pLinha)
{
    if (pLinha < 0) {
        QTest::keyClick(&pDialogo, Qt::Key_Escape);
        return;
    }
    pDialogo.Grid()->setFocus();
    pDialogo.Grid()->selectRow(pLinha);
    QTest::keyClick(pDialogo.Grid(), Qt::Key_Return);
}

// The row whose first cell is pCodigo; -1 when none.
inline int LinhaDoCodigo(TfCns_Generica &pDialogo, const QString &pCodigo)
{
    const QStringList linhas = Linhas(pDialogo);
    for (int r = 0; r < linhas.size(); ++r)
        if (linhas[r].section(u'|', 0, 0) == pCodigo)
            return r;
    return -1;
}

// As a person picks a known code: typed into the search by code and Enter, or, where the
// search is by text, every row listed; then Enter on the row of pCodigo (Escape without one).
inline void EscolherCodigo(TfCns_Generica &pDialogo, const QString &pCodigo)
{
    auto *numero = pDialogo.findChild<QLineEdit *>(QStringLiteral("NumEd_IntValorCampo"));
    if (numero && numero->isVisibleTo(&pDialogo)) {
        QTest::mouseClick(numero, Qt::LeftButton);
        QTest::keyClicks(numero, pCodigo);
        QTest::keyClick(numero, Qt::Key_Return);
    } else {
        PesquisarTudo(pDialogo);
    }
    Confirmar(pDialogo, LinhaDoCodigo(pDialogo, pCodigo));
}

} // namespace TestConsulta

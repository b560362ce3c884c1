#pragma once
// What the layout screens' tests do alike as a user: leaving a typed edit with Tab, waiting
// until a grid shows the rows a search found, and reading its cells as they are shown.

#include "../support/setup/SuporteTeste.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>

#include <memory>

namespace TelaTeste {

// Types pTexto into pEdit and leaves it with Tab.
inline void Preencher(QLineEdit *pEdit, const QString &pTexto)
{
    Digitar(pEdit, pTexto);
    ASSERT_TRUE(QTest::qWaitFor([pEdit] { return pEdit->hasFocus(); }));
    QTest::keyClick(pEdit, Qt::Key_Tab);
}

// The toolkit binds a grid in a batch that ends shortly after the screen is made, and the grid
// reads its rows as it lays them out: both settle within the wait.
inline bool MostraLinhas(const QAbstractItemView *pGrade, int pLinhas)
{
    return QTest::qWaitFor([pGrade, pLinhas] { return Linhas(pGrade) == pLinhas; });
}

// The model column under the pColuna-th title the user sees (hidden columns skipped).
inline int ColunaVisivel(const QTableView *pGrade, int pColuna)
{
    const QHeaderView *cabecalho = pGrade->horizontalHeader();
    for (int visual = 0; visual < cabecalho->count(); ++visual) {
        const int logica = cabecalho->logicalIndex(visual);
        if (!cabecalho->isSectionHidden(logica) && pColuna-- == 0)
            return logica;
    }
    return -1;
}

// The text of the cell the user sees in row pLinha under the pColuna-th title.
inline QString Celula(const QTableView *pGrade, int pLinha, int pColuna)
{
    return pGrade->model()->index(pLinha, ColunaVisivel(pGrade, pColuna)).data().toString();
}

// The pColuna-th title the user sees.
inline QString Titulo(const QTableView *pGrade, int pColuna)
{
    return pGrade->model()->headerData(ColunaVisivel(pGrade, pColuna), Qt::Horizontal).toString();
}

// A screen shown and active, so that it takes the keys typed.
template <class TTela> std::unique_ptr<TTela> Mostrar()
{
    auto tela = std::make_unique<TTela>();
    tela->show();
    QApplication::setActiveWindow(tela.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(tela.get()));
    return tela;
}

} // namespace TelaTeste

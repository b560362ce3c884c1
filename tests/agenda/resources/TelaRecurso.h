#pragma once
// A person's actions on the resource screens: clicks, typing, the rows of a grid.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace TelaRecurso {

inline void Clicar(QAbstractButton *pBotao)
{
    ASSERT_TRUE(pBotao && pBotao->isEnabled()) << (pBotao ? pBotao->objectName().toStdString() : "");
    QTest::mouseClick(pBotao, Qt::LeftButton);
}

inline void Digitar(QLineEdit *pEdit, const QString &pTexto)
{
    pEdit->setFocus();
    pEdit->selectAll();
    QTest::keyClick(pEdit, Qt::Key_Backspace);
    QTest::keyClicks(pEdit, pTexto);
}

inline int Linhas(const QAbstractItemView *pGrade)
{
    return pGrade && pGrade->model() ? pGrade->model()->rowCount() : 0;
}

} // namespace TelaRecurso

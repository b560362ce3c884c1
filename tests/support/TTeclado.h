#pragma once
// Typing as a keyboard does: a letter outside ASCII comes as the text of a key Qt has no code
// for, as a keyboard layout sends it.

#include <QListWidget>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace TestSupport {

inline void Teclar(QWidget *pControle, const QString &pTexto)
{
    for (const QChar letra : pTexto)
        if (letra.unicode() < 0x80)
            QTest::keyClick(pControle, letra.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, pControle, Qt::Key_unknown, QString(letra), Qt::NoModifier);
}

// The one item of pLista whose text ends in pFinal reached with the arrow keys and taken with
// Enter.
inline void EscolherComSetas(QListWidget *pLista, const QString &pFinal)
{
    const QList<QListWidgetItem *> itens = pLista->findItems(pFinal, Qt::MatchEndsWith);
    ASSERT_EQ(itens.size(), 1) << pFinal.toStdString();
    const int alvo = pLista->row(itens.first());
    pLista->setFocus();
    while (pLista->currentRow() != alvo)
        QTest::keyClick(pLista, pLista->currentRow() < alvo ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(pLista, Qt::Key_Return);
}

} // namespace TestSupport

#pragma once
// Typing as a keyboard does: a letter outside ASCII comes as the text of a key Qt has no code
// for, as a keyboard layout sends it.

#include <QString>
#include <QTest>
#include <QWidget>

namespace TestSupport {

inline void Teclar(QWidget *pControle, const QString &pTexto)
{
    for (const QChar letra : pTexto)
        if (letra.unicode() < 0x80)
            QTest::keyClick(pControle, letra.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, pControle, Qt::Key_unknown, QString(letra), Qt::NoModifier);
}

} // namespace TestSupport

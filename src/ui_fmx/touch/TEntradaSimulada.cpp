#include "ui_fmx/touch/TEntradaSimulada.h"

#include "widgets/TPNTeclado.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace TEntradaSimulada {

namespace {

void Enviar(QEvent::Type pTipo, int pQtKey, Qt::KeyboardModifiers pModificadores, const QString &pTexto)
{
    QPointer<QWidget> destino = Destino();
    if (!destino)
        return;
    QKeyEvent evento(pTipo, pQtKey, pModificadores, pTexto);
    QApplication::sendEvent(destino, &evento);
}

int QtKeyDoCaractere(QChar pCaractere)
{
    if (pCaractere == QLatin1Char(' '))
        return Qt::Key_Space;
    return int(pCaractere.toUpper().unicode());
}

} // namespace

QWidget *Destino()
{
    return QApplication::focusWidget();
}

void EnviarTecla(int pQtKey, Qt::KeyboardModifiers pModificadores, const QString &pTexto)
{
    Enviar(QEvent::KeyPress, pQtKey, pModificadores, pTexto);
    Enviar(QEvent::KeyRelease, pQtKey, pModificadores, pTexto);
}

void EnviarTeclaVirtual(quint16 pVirtualKey, Qt::KeyboardModifiers pModificadores)
{
    const int qt = TPNTeclado::QtKey(pVirtualKey);
    if (qt == Qt::Key_unknown)
        return;
    QString texto;
    if (qt == Qt::Key_Backspace)
        texto = QStringLiteral("\b");
    else if (qt == Qt::Key_Return)
        texto = QStringLiteral("\r");
    else if (qt == Qt::Key_Tab)
        texto = QStringLiteral("\t");
    EnviarTecla(qt, pModificadores, texto);
}

void EnviarCaractere(QChar pCaractere)
{
    const bool shift = pCaractere.isUpper();
    if (shift)
        Enviar(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, {});
    EnviarTecla(QtKeyDoCaractere(pCaractere), shift ? Qt::ShiftModifier : Qt::NoModifier, QString(pCaractere));
    if (shift)
        Enviar(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, {});
}

} // namespace TEntradaSimulada

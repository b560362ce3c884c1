#pragma once
// A short notice in a thin bar near the bottom of the screen that goes away by itself. Toasts
// that run at the same time stack upwards.

#include "widgets/TPNForm.h"

#include <QRect>
#include <QTimer>

class TPNLabel;

class Tf_Toast : public TPNForm {
    Q_OBJECT
public:
    explicit Tf_Toast(QWidget *AOwner = nullptr);
    // A new toast, counted among the running ones.
    static Tf_Toast *GetInstance();
    // The toasts created and not yet expired.
    static int Contador();

    // Paints the accent, sets the time (0 keeps it), puts the text in and shows the toast.
    void SetAviso(const QString &pAviso, int pTimer);

    // A toast shows one line: carriage returns become blanks, line feeds are dropped.
    static QString TextoUmaLinha(const QString &pAviso);
    // Where a toast sits on a monitor while pContador toasts are running.
    static QRect Geometria(const QRect &pMonitor, int pContador);
    // The message's font size on a monitor of that width (pDesenho: the designed size).
    static int TamanhoFonte(int pLarguraMonitor, int pDesenho);

    QString Mensagem() const;
    int Intervalo() const { return FTimer.interval(); }

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void Expirar();

    TPNLabel *FLbl_Mensagem;
    QTimer FTimer;
};

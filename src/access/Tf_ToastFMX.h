#pragma once
// The toast of the FMX touch interface: a white bar with a shadow and an accent strip on the
// left, near the bottom of the main window's monitor. A hidden one is reused; toasts shown
// while others are up sit 60 px above them.

#include "widgets/TPNForm.h"

#include <QTimer>

class TPNLabel;
class TPNPanel;

class Tf_ToastFMX : public TPNForm {
    Q_OBJECT
public:
    static constexpr int kIntervaloPadrao = 6000;
    static constexpr int kAltura = 50;
    static constexpr int kPassoEmpilhar = 60;

    explicit Tf_ToastFMX(QWidget *AOwner = nullptr);
    // The first hidden toast among the forms, else a new one.
    static Tf_ToastFMX *GetInstance();

    // Paints the accent, sets the time (0 keeps it), puts the text in and shows the toast.
    void SetAviso(const QString &pAviso, int pTimer);

    QString Mensagem() const;
    int Intervalo() const { return FTimer.interval(); }
    bool Contando() const { return FTimer.isActive(); }

protected:
    void showEvent(QShowEvent *pEvento) override;
    void hideEvent(QHideEvent *pEvento) override;

private:
    // The top nearest the bottom of pArea that no other visible toast is within 10 px of.
    int TopoLivre(const QRect &pArea) const;
    void Expirar();

    TPNPanel *FRec_Lateral;
    TPNLabel *FTxt_Mensagem;
    TPNLabel *FTxt_Fechar;
    QTimer FTimer;
};

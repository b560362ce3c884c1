#pragma once
// The notice a technician must read before attending a customer ("Notificação"): the given
// lines, each followed by an empty line, and a button that stays disabled, counting down
// "Aguarde N...", for the given seconds. Until then neither Escape nor the window's close
// ends it; at 0 the button reads "Fechar" and closes it with OK.

#include "ui_vcl/dialogs/TModalEscurecer.h"

#include <QStringList>

class QTimer;
class TPNButton;
class TPNLabel;
class TPNMemo;

class TfOtr_MensagemSuporte : public TModalEscurecer {
    Q_OBJECT

public:
    // pSegundos below 1 counts as 1.
    TfOtr_MensagemSuporte(QWidget *AOwner, const QStringList &pMensagem, int pSegundos);
    ~TfOtr_MensagemSuporte() override;

    // Creates the notice, shows it modally and frees it.
    static void Mostrar(QWidget *AOwner, const QStringList &pMensagem, int pSegundos);

    int Segundos() const { return FSegundos; }

    TPNLabel *Lbl_Subtitulo = nullptr;
    TPNMemo *Mmo_Mensagem = nullptr;
    TPNButton *Btn_OK = nullptr;

protected:
    void FormShow(QObject *Sender) override;

private:
    void TimerTick();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);

    int FSegundos;
    QTimer *FTimer;
};

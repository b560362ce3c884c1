#pragma once
// The WhatsApp sending dialog of screen images and exports: the number, the message and the
// files (listed, not editable). With the company's WhatsApp settings it sends through the
// Cloud API in the background and closes accepted once sent; a failure shows its reason and
// keeps the dialog. Without them it hands off to the user: the public click-to-chat address
// (number and message) opens in the desktop's browser and a folder holding copies of the files
// opens beside it, for attaching them by hand. The copies stay there until the next hand-off,
// since the user attaches them after the dialog has closed.

#include "widgets/TPNForm.h"

#include <QString>
#include <QStringList>

class TPNButton;
class TPNEdit;
class TRptViewer;
class TPNLabel;
class TPNMemo;

class TOtr_WhatsAppSendClass {
public:
    TOtr_WhatsAppSendClass() = delete;

    // Shows the dialog modally; pNumeroWhats is checked as on leaving its field.
    static void SendWhatsappArquivos(
        const QString &pMensagem, const QStringList &pAnexos, const QString &pNumeroWhats = QString());

    // The report of the viewer exported to a PDF file and sent as the dialog's attachment, with
    // "Visualize o relatório: " + pNome as the message and pTexto, when given, on the next line.
    // The file is removed once the dialog closes.
    static void SendWhatsapp(TRptViewer &pViewer, const QString &pNome, const QString &pTexto = QString());

    // Runs of two blanks collapsed, line feeds removed, carriage returns turned into line breaks.
    static QString NormalizarMensagem(const QString &pMensagem);
    // The digits with the country code: a national number gets "55", one without area code the
    // company's; raises when it is empty or of no telephone's length.
    static QString NormalizarNumero(const QString &pNumero);
    // "https://wa.me/<digits>?text=<message, percent-encoded>".
    static QString EnderecoClickToChat(const QString &pNumero, const QString &pMensagem);
    // The hand-off's folder for the files, emptied at each hand-off.
    static QString PastaEntrega();
};

class TfOtr_WhatsAppSend : public TPNForm {
    Q_OBJECT
public:
    TfOtr_WhatsAppSend(QWidget *AOwner, const QStringList &pAnexos);

    TPNEdit *edtNumero;
    TPNMemo *memMensagem;
    TPNLabel *lblAnexos;
    TPNButton *btnEnviar;
    TPNButton *btnCancelar;

    // The check of leaving the number's field: shows what is wrong, keeps the text.
    void ValidarNumero();

private:
    void Enviar();
    void EntregarAoUsuario(const QString &pNumero, const QString &pMensagem);
    void Liberar(bool pLivre);

    QStringList FAnexos;
    // The window does not close meanwhile: its caller removes the files once it returns.
    bool FEnviando = false;
};

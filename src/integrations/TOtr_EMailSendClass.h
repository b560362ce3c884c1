#pragma once
// The e-mail sending dialog that report windows and screens open with one attachment: the
// user types the recipient, the subject and the text, and "Enviar" sends in the background
// through the user's own e-mail account (table EMAIL), or the house's default account when
// the user has none. The dialog closes accepted once the message went; a failure is shown
// and the dialog stays open, with what was typed.

#include <QString>

class TOtr_EMailSendClass {
public:
    TOtr_EMailSendClass() = delete;

    // Raises TExceptionValidacao "Anexo Não Existe!" when pAnexo does not exist; else shows the
    // dialog modally.
    static void SendEmail(const QString &pAnexo, const QString &pDestinatario = QString(),
        const QString &pMensagemHtml = QString());
};

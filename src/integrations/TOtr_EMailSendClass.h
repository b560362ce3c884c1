#pragma once
// The e-mail sending dialog of reports, exports and screen images: one attachment (shown, not
// editable), To and Cc as ";"-separated lists of addresses, a subject and an HTML body. It
// sends from one of the logged user's EMAIL accounts, else from the system's default account
// (PARAMETROS.FK_EMAIL_PADRAO, else the house's), in the background with the e-mail progress
// window. A send that succeeds closes the dialog accepted; one that fails shows its reason and
// keeps the dialog open with everything typed.

#include "core/Rtl_Variant.h"
#include "widgets/TPNForm.h"

#include <QString>
#include <QStringList>

class QLineEdit;
class QTextEdit;
class T_EmailProgress;
class TPNButton;
class TPNComboBox;
class TPNLabel;

class TOtr_EMailSendClass {
public:
    TOtr_EMailSendClass() = delete;

    // Raises TExceptionValidacao "Anexo Não Existe!" when pAnexo does not exist; else shows the
    // dialog modally.
    static void SendEmail(const QString &pAnexo, const QString &pDestinatario = QString(),
        const QString &pMensagemHtml = QString());
};

class TfOtr_EMailSend : public TPNForm {
    Q_OBJECT
public:
    TfOtr_EMailSend(QWidget *AOwner, const QString &pAnexo);
    ~TfOtr_EMailSend() override;

    TPNComboBox *cmbConta;
    QLineEdit *edtPara;
    QLineEdit *edtCc;
    QLineEdit *edtAssunto;
    QTextEdit *memMensagem;
    TPNLabel *lblAnexo;
    TPNButton *btnEnviar;
    TPNButton *btnCancelar;

    // The addresses of a ";"-separated list; raises naming pCampo and the first invalid one.
    static QStringList Enderecos(const QString &pLista, const QString &pCampo);

private:
    void CarregarContas();
    void Enviar();
    void AoFinalizar();
    void AoFalhar(const QString &pErro);

    QString FAnexo;
    T_EmailProgress *FProgresso = nullptr;
    // The window does not close meanwhile: its caller removes the attachment once it returns.
    bool FEnviando = false;
};

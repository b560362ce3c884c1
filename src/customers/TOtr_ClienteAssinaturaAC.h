#pragma once
// The AC signature a SAT fiscal device needs to be activated for one commercial application:
// the software house's CNPJ followed by the customer's, each reduced to its letters and
// digits (28 characters for two well-formed CNPJs), signed with the private key of the
// house's PKCS#12 certificate (RSA, SHA-256) and written in Base64.

#include <QObject>
#include <QString>

class TOtr_ClienteAssinaturaAC : public QObject {
    Q_OBJECT

public:
    explicit TOtr_ClienteAssinaturaAC(QObject *AOwner = nullptr);

    // Path of the certificate file (PKCS#12).
    QString Certificado;
    // The certificate's password as "Norvia.ini" stores it, encrypted.
    QString Senha;
    // Punctuation allowed.
    QString EmpresaCNPJ;
    QString ClienteCNPJ;

    // Raises TExceptionValidacao for a missing value (certificate, password, house CNPJ,
    // customer CNPJ, in that order); a certificate that cannot be read or opened with the
    // password raises Exception with the reason. Tells the user once the signature is made.
    QString Generate();

    // The text that is signed.
    static QString TextoAssinado(const QString &pEmpresaCNPJ, const QString &pClienteCNPJ);
    // The Base64 RSA/SHA-256 signature of pTexto (8-bit) with the key of the PKCS#12 file.
    static QString Assinar(const QString &pArquivoPFX, const QString &pSenhaPFX, const QByteArray &pTexto);
};

#pragma once
// The XML steps of a tax guide's exchange: the enveloped XML signature with the company's
// certificate and the check against the authority's schema.

#include <QByteArray>
#include <QString>

struct TGnreCertificado;

class TOtr_GNREXml {
public:
    // pXml with an enveloped signature (RSA-SHA1, inclusive C14N, the certificate in KeyInfo)
    // of the whole document, added as the root's last child. Raises TExceptionValidacao when
    // the text is not XML and EExceptionInternalError when the signing fails.
    static QByteArray Assinar(const QByteArray &pXml, const TGnreCertificado &pCertificado);
    // Raises TExceptionValidacao naming every point where pXml breaks the schema of file
    // pArquivoXsd, and TExceptionRecursoNaoDisponivel when that schema cannot be read.
    static void Validar(const QByteArray &pXml, const QString &pArquivoXsd);
};

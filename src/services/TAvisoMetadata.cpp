#include "services/TAvisoMetadata.h"

using namespace Qt::StringLiterals;

QString TAvisoMetadata::Escapar(const QString &pTexto)
{
    QString escapado;
    escapado.reserve(pTexto.size());
    for (const QChar caractere : pTexto) {
        switch (caractere.unicode()) {
        case u'\b':
            escapado += u"\\b"_s;
            break;
        case u'\t':
            escapado += u"\\t"_s;
            break;
        case u'\n':
            escapado += u"\\n"_s;
            break;
        case u'\f':
            escapado += u"\\f"_s;
            break;
        case u'\r':
            escapado += u"\\r"_s;
            break;
        case u'"':
        case u'/':
        case u'\\':
            escapado += u'\\';
            escapado += caractere;
            break;
        default:
            if (caractere.unicode() < 32)
                escapado
                    += u"\\u"_s + QString::number(caractere.unicode(), 16).toUpper().rightJustified(4, u'0');
            else
                escapado += caractere;
        }
    }
    return escapado;
}

QString TAvisoMetadata::Montar(
    TAlertTipoEnvio pTipo, const QString &pAssunto, const QString &pMensagem, const QString &pDados)
{
    QString texto = u"{\"tipo\":"_s + QString::number(int(pTipo)) + u",\"assunto\":\""_s + Escapar(pAssunto)
        + u"\",\"mensagem\":\""_s + Escapar(pMensagem) + u'"';
    if (pTipo != TAlrTpEnvio_Texto)
        texto += u",\"dados\":\""_s + Escapar(pDados) + u'"';
    return texto + u'}';
}

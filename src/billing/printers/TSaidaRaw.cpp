#include "billing/printers/TSaidaRaw.h"

#include "core/TExceptions.h"

#include <QFile>
#include <QRegularExpression>

#include <cups/cups.h>

void TSaidaRaw::Enviar(const QString &pPorta, const QByteArray &pDados, const QString &pTitulo)
{
    const QString prefixo = QStringLiteral("raw:");
    const QString destino = pPorta.startsWith(prefixo) ? pPorta.mid(prefixo.size()) : QString();
    if (destino.trimmed().isEmpty())
        throw Exception(QStringLiteral("Porta de impressão inválida: \"%1\".").arg(pPorta));
    if (destino.startsWith(QLatin1Char('/')))
        EnviarArquivo(destino, pDados);
    else
        EnviarCups(destino, pDados, pTitulo);
}

void TSaidaRaw::EnviarArquivo(const QString &pCaminho, const QByteArray &pDados)
{
    QFile arquivo(pCaminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Append) || arquivo.write(pDados) != pDados.size())
        throw Exception(
            QStringLiteral("Não foi possível imprimir em \"%1\". %2").arg(pCaminho, arquivo.errorString()));
}

void TSaidaRaw::EnviarCups(const QString &pFila, const QByteArray &pDados, const QString &pTitulo)
{
    // Queue names hold no blanks, slashes or "#": anything else names no queue.
    if (pFila.contains(QRegularExpression(QStringLiteral("[\\s/#]"))))
        throw Exception(QStringLiteral("Nome de impressora inválido: \"%1\".").arg(pFila));
    const QByteArray fila = pFila.toUtf8();
    const QByteArray recurso = "/printers/" + fila;
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
        fila.constData());
    // One Print-Job with the bytes as they are: the queue passes them to the device untouched.
    ipp_t *pedido = ippNewRequest(IPP_OP_PRINT_JOB);
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, pTitulo.toUtf8().constData());
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_RAW);
    // The length covers the request's attributes and the bytes after them.
    http_status_t situacao = cupsSendRequest(
        CUPS_HTTP_DEFAULT, pedido, recurso.constData(), ippLength(pedido) + size_t(pDados.size()));
    if (situacao == HTTP_STATUS_CONTINUE)
        situacao = cupsWriteRequestData(CUPS_HTTP_DEFAULT, pDados.constData(), size_t(pDados.size()));
    ipp_t *resposta = situacao == HTTP_STATUS_CONTINUE
        ? cupsGetResponse(CUPS_HTTP_DEFAULT, recurso.constData())
        : nullptr;
    const bool respondido = resposta != nullptr;
    ippDelete(resposta);
    ippDelete(pedido);
    if (!respondido || cupsLastError() > IPP_STATUS_OK_CONFLICTING)
        throw Exception(QStringLiteral("Não foi possível imprimir na impressora \"%1\". %2")
                            .arg(pFila, QString::fromUtf8(cupsLastErrorString())));
}

#include "billing/printers/TSaidaRaw.h"

#include "core/TExceptions.h"

#include <QFile>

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
    const QByteArray fila = pFila.toUtf8();
    const auto falha = [&] {
        return Exception(QStringLiteral("Não foi possível imprimir na impressora \"%1\". %2")
                             .arg(pFila, QString::fromUtf8(cupsLastErrorString())));
    };
    const int trabalho
        = cupsCreateJob(CUPS_HTTP_DEFAULT, fila.constData(), pTitulo.toUtf8().constData(), 0, nullptr);
    if (trabalho == 0)
        throw falha();
    if (cupsStartDocument(
            CUPS_HTTP_DEFAULT, fila.constData(), trabalho, pTitulo.toUtf8().constData(), CUPS_FORMAT_RAW, 1)
        != HTTP_STATUS_CONTINUE)
        throw falha();
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, pDados.constData(), size_t(pDados.size()))
        != HTTP_STATUS_CONTINUE) {
        cupsFinishDocument(CUPS_HTTP_DEFAULT, fila.constData());
        throw falha();
    }
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, fila.constData()) != IPP_STATUS_OK)
        throw falha();
}

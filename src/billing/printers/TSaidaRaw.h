#pragma once
// Where the raw bytes of a receipt go. A port is "raw:" followed by the destination: a path
// (starting with "/", a device such as /dev/usb/lp0 or any file, appended to) or the name of a
// CUPS queue, which receives one raw job per print.

#include <QByteArray>
#include <QString>

class TSaidaRaw {
public:
    TSaidaRaw() = delete;

    static QString Porta(const QString &pDestino) { return QStringLiteral("raw:") + pDestino; }
    // Raises Exception when the port is not "raw:" or the destination refuses the bytes.
    static void Enviar(const QString &pPorta, const QByteArray &pDados, const QString &pTitulo);

private:
    static void EnviarArquivo(const QString &pCaminho, const QByteArray &pDados);
    static void EnviarCups(const QString &pFila, const QByteArray &pDados, const QString &pTitulo);
};

#pragma once
// A small SMTP server on 127.0.0.1 for tests, on a thread of its own so that a client
// blocking the test's thread still gets its answers. It speaks plain SMTP (EHLO, AUTH PLAIN,
// LOGIN and XOAUTH2, MAIL, RCPT, DATA, NOOP, RSET, QUIT) and keeps every message it accepted.

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <memory>

class QThread;

namespace TestSupport {

struct TestSmtpMessage {
    QString From;
    QStringList To;
    // As received, dot-stuffing removed.
    QByteArray Data;
    // The header block and every base64 part decoded, joined: what a reader would see.
    QString Texto() const;
};

class TestSmtpServer {
public:
    // With a user, mail is accepted only after a login with that user and password (for
    // XOAUTH2, that bearer token).
    explicit TestSmtpServer(const QString &pUsuario = QString(), const QString &pSenha = QString());
    ~TestSmtpServer();

    quint16 Porta() const { return FPorta; }
    // Processes the caller's events while it waits, so queued handlers run meanwhile.
    bool EsperarMensagens(int pQuantidade, int pTimeoutMs = 15000) const;
    QList<TestSmtpMessage> Mensagens() const;
    // The bearer tokens of the XOAUTH2 logins, in order.
    QStringList TokensXOAuth2() const;

    struct TEstado;

private:
    std::shared_ptr<TEstado> FEstado;
    std::unique_ptr<QThread> FThread;
    quint16 FPorta = 0;
};

} // namespace TestSupport

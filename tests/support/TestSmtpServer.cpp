#include "support/TestSmtpServer.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

namespace TestSupport {

struct TestSmtpServer::TEstado {
    QString Usuario;
    QString Senha;
    mutable QMutex Lock;
    QList<TestSmtpMessage> Mensagens;
    QStringList Tokens;
};

namespace {

enum class TFase { Comandos, AuthPlain, AuthXOAuth2, AuthLoginUsuario, AuthLoginSenha, Dados };

class TSessao : public QObject {
public:
    TSessao(QTcpSocket *pSocket, std::shared_ptr<TestSmtpServer::TEstado> pEstado)
        : QObject(pSocket)
        , FSocket(pSocket)
        , FEstado(std::move(pEstado))
    {
        connect(FSocket, &QTcpSocket::readyRead, this, [this] { Ler(); });
        connect(FSocket, &QTcpSocket::disconnected, FSocket, &QObject::deleteLater);
        Responder("220 localhost ESMTP teste");
    }

private:
    void Responder(const QByteArray &pLinha) { FSocket->write(pLinha + "\r\n"); }

    void Ler()
    {
        while (FSocket->canReadLine()) {
            QByteArray linha = FSocket->readLine();
            linha.chop(linha.endsWith("\r\n") ? 2 : 1);
            Tratar(linha);
        }
    }

    bool Autenticar(const QString &pUsuario, const QString &pSenha)
    {
        FAutenticado = pUsuario == FEstado->Usuario && pSenha == FEstado->Senha;
        Responder(FAutenticado ? "235 2.7.0 Authentication successful" : "535 5.7.8 Authentication failed");
        FFase = TFase::Comandos;
        return FAutenticado;
    }

    void AuthPlain(const QByteArray &pBase64)
    {
        const QList<QByteArray> partes = QByteArray::fromBase64(pBase64).split('\0');
        Autenticar(partes.value(1), partes.value(2));
    }

    // "user=<user>^Aauth=Bearer <token>^A^A": the token stands where a password would.
    void AuthXOAuth2(const QByteArray &pBase64)
    {
        QString usuario;
        QString token;
        for (const QByteArray &campo : QByteArray::fromBase64(pBase64).split('\x01')) {
            if (campo.startsWith("user="))
                usuario = QString::fromUtf8(campo.mid(5));
            else if (campo.startsWith("auth=Bearer "))
                token = QString::fromUtf8(campo.mid(12));
        }
        {
            QMutexLocker locker(&FEstado->Lock);
            FEstado->Tokens << token;
        }
        Autenticar(usuario, token);
    }

    void Tratar(const QByteArray &pLinha)
    {
        switch (FFase) {
        case TFase::Dados:
            if (pLinha == ".") {
                {
                    QMutexLocker locker(&FEstado->Lock);
                    FEstado->Mensagens << FMensagem;
                }
                FMensagem = TestSmtpMessage();
                FFase = TFase::Comandos;
                Responder("250 2.0.0 Ok: queued");
            } else {
                FMensagem.Data += (pLinha.startsWith("..") ? pLinha.mid(1) : pLinha) + "\r\n";
            }
            return;
        case TFase::AuthPlain:
            AuthPlain(pLinha);
            return;
        case TFase::AuthXOAuth2:
            AuthXOAuth2(pLinha);
            return;
        case TFase::AuthLoginUsuario:
            FUsuarioLogin = QString::fromUtf8(QByteArray::fromBase64(pLinha));
            FFase = TFase::AuthLoginSenha;
            Responder("334 UGFzc3dvcmQ6");
            return;
        case TFase::AuthLoginSenha:
            Autenticar(FUsuarioLogin, QString::fromUtf8(QByteArray::fromBase64(pLinha)));
            return;
        case TFase::Comandos:
            Comando(pLinha);
            return;
        }
    }

    void Comando(const QByteArray &pLinha)
    {
        const QByteArray verbo = pLinha.left(4).toUpper();
        const QByteArray resto = pLinha.mid(5).trimmed();
        if (verbo == "EHLO" || verbo == "HELO") {
            Responder("250-localhost");
            Responder("250-AUTH PLAIN LOGIN XOAUTH2");
            Responder("250 8BITMIME");
        } else if (verbo == "AUTH") {
            const QList<QByteArray> partes = resto.split(' ');
            const QByteArray mecanismo = partes.value(0).toUpper();
            if (mecanismo == "PLAIN" && partes.size() > 1)
                AuthPlain(partes[1]);
            else if (mecanismo == "PLAIN") {
                FFase = TFase::AuthPlain;
                Responder("334 ");
            } else if (mecanismo == "XOAUTH2" && partes.size() > 1) {
                AuthXOAuth2(partes[1]);
            } else if (mecanismo == "XOAUTH2") {
                FFase = TFase::AuthXOAuth2;
                Responder("334 ");
            } else if (mecanismo == "LOGIN") {
                FFase = TFase::AuthLoginUsuario;
                Responder("334 VXNlcm5hbWU6");
            } else {
                Responder("504 5.5.4 Unrecognized authentication type");
            }
        } else if (verbo == "MAIL") {
            if (!FEstado->Usuario.isEmpty() && !FAutenticado) {
                Responder("530 5.7.0 Authentication required");
                return;
            }
            FMensagem = TestSmtpMessage();
            FMensagem.From = Endereco(resto);
            Responder("250 2.1.0 Ok");
        } else if (verbo == "RCPT") {
            FMensagem.To << Endereco(resto);
            Responder("250 2.1.5 Ok");
        } else if (verbo == "DATA") {
            FFase = TFase::Dados;
            Responder("354 End data with <CR><LF>.<CR><LF>");
        } else if (verbo == "NOOP" || verbo == "RSET") {
            Responder("250 2.0.0 Ok");
        } else if (verbo == "QUIT") {
            Responder("221 2.0.0 Bye");
            FSocket->disconnectFromHost();
        } else {
            Responder("502 5.5.2 Error: command not recognized");
        }
    }

    static QString Endereco(const QByteArray &pArgumento)
    {
        const int inicio = pArgumento.indexOf('<');
        const int fim = pArgumento.indexOf('>');
        return inicio >= 0 && fim > inicio ? QString::fromUtf8(pArgumento.mid(inicio + 1, fim - inicio - 1))
                                           : QString();
    }

    QTcpSocket *FSocket;
    std::shared_ptr<TestSmtpServer::TEstado> FEstado;
    TFase FFase = TFase::Comandos;
    bool FAutenticado = false;
    QString FUsuarioLogin;
    TestSmtpMessage FMensagem;
};

} // namespace

QString TestSmtpMessage::Texto() const
{
    QString texto;
    const QList<QByteArray> linhas = Data.split('\n');
    bool cabecalhoParte = false;
    bool base64 = false;
    bool corpo = false;
    QByteArray bloco;
    const auto fecharBloco = [&] {
        if (base64 && !bloco.isEmpty())
            texto += QString::fromUtf8(QByteArray::fromBase64(bloco)) + u'\n';
        bloco.clear();
    };
    for (QByteArray linha : linhas) {
        linha = linha.trimmed();
        if (linha.startsWith("--")) {
            fecharBloco();
            cabecalhoParte = true;
            base64 = false;
            corpo = false;
            continue;
        }
        if (!cabecalhoParte && !corpo) {
            texto += QString::fromUtf8(linha) + u'\n';
            if (linha.isEmpty())
                corpo = true;
            continue;
        }
        if (cabecalhoParte) {
            if (linha.toLower().startsWith("content-transfer-encoding: base64"))
                base64 = true;
            if (linha.isEmpty()) {
                cabecalhoParte = false;
                corpo = true;
            }
            continue;
        }
        bloco += linha;
    }
    fecharBloco();
    return texto;
}

TestSmtpServer::TestSmtpServer(const QString &pUsuario, const QString &pSenha)
    : FEstado(std::make_shared<TEstado>())
    , FThread(std::make_unique<QThread>())
{
    FEstado->Usuario = pUsuario;
    FEstado->Senha = pSenha;
    FThread->start();
    auto *servidor = new QTcpServer;
    servidor->moveToThread(FThread.get());
    QObject::connect(FThread.get(), &QThread::finished, servidor, &QObject::deleteLater);
    std::shared_ptr<TEstado> estado = FEstado;
    QMetaObject::invokeMethod(
        servidor,
        [this, servidor, estado] {
            QObject::connect(servidor, &QTcpServer::newConnection, servidor, [servidor, estado] {
                while (QTcpSocket *socket = servidor->nextPendingConnection())
                    new TSessao(socket, estado);
            });
            servidor->listen(QHostAddress::LocalHost, 0);
            FPorta = servidor->serverPort();
        },
        Qt::BlockingQueuedConnection);
}

TestSmtpServer::~TestSmtpServer()
{
    FThread->quit();
    FThread->wait();
}

bool TestSmtpServer::EsperarMensagens(int pQuantidade, int pTimeoutMs) const
{
    return QTest::qWaitFor([this, pQuantidade] { return Mensagens().size() >= pQuantidade; }, pTimeoutMs);
}

QList<TestSmtpMessage> TestSmtpServer::Mensagens() const
{
    QMutexLocker locker(&FEstado->Lock);
    return FEstado->Mensagens;
}

QStringList TestSmtpServer::TokensXOAuth2() const
{
    QMutexLocker locker(&FEstado->Lock);
    return FEstado->Tokens;
}

} // namespace TestSupport

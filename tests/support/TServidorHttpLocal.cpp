#include "support/TServidorHttpLocal.h"

#include "support/TConexaoHttpTeste.h"
#include "support/TServidorTls.h"

#include <QFile>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

namespace TestSupport {

namespace {

constexpr int kEsperaMs = 20000;

QString PastaTls()
{
    return qEnvironmentVariable("CALDRIX_SOURCE_DIR") + QStringLiteral("/tests/support/tls/");
}

QByteArray LerArquivo(const QString &pCaminho)
{
    QFile arquivo(pCaminho);
    arquivo.open(QIODevice::ReadOnly);
    return arquivo.readAll();
}

// The request is kept before the answer goes out, so a client that has its answer finds it.
void Atender(QTcpSocket *pSocket, const QMap<QByteArray, QByteArray> &pRespostas, QMutex &pLock,
    QList<QByteArray> &pPedidos)
{
    if (auto *tls = qobject_cast<QSslSocket *>(pSocket); tls && !tls->waitForEncrypted(kEsperaMs)) {
        delete pSocket;
        return;
    }
    const QByteArray pedido = LerPedidoHttp(*pSocket);
    {
        QMutexLocker locker(&pLock);
        pPedidos.append(pedido);
    }
    const QByteArray caminho = pedido.split(' ').value(1);
    ResponderEFechar(*pSocket,
        pRespostas.value(
            caminho, "HTTP/1.1 404 Not Found\r\nContent-Length: 5\r\nConnection: close\r\n\r\nfalta"));
    delete pSocket;
}

} // namespace

TServidorHttpLocal::TServidorHttpLocal(QMap<QByteArray, QByteArray> pRespostas, int pConexoes)
    : TServidorHttpLocal(std::move(pRespostas), pConexoes, false)
{
}

TServidorHttpLocal::TServidorHttpLocal(QMap<QByteArray, QByteArray> pRespostas, int pConexoes, bool pHttps)
    : TServidorHttpLocal(std::move(pRespostas), pConexoes, pHttps, {})
{
}

TServidorHttpLocal::TServidorHttpLocal(
    QMap<QByteArray, QByteArray> pRespostas, int pConexoes, const QByteArray &pAutoridadeClientesPem)
    : TServidorHttpLocal(std::move(pRespostas), pConexoes, true, pAutoridadeClientesPem)
{
}

TServidorHttpLocal::TServidorHttpLocal(QMap<QByteArray, QByteArray> pRespostas, int pConexoes, bool pHttps,
    const QByteArray &pAutoridadeClientesPem)
    : FHttps(pHttps)
{
    std::promise<quint16> porta;
    std::future<quint16> futuroPorta = porta.get_future();
    FThread = std::thread([pConexoes, pHttps, autoridade = pAutoridadeClientesPem, atendidos = FAtendidos, pedidos = FPedidos,
                              respostas = std::move(pRespostas), porta = std::move(porta)]() mutable {
        std::unique_ptr<QTcpServer> servidor
            = pHttps ? std::make_unique<TServidorTls>(LerArquivo(ArquivoCertificado()),
                  LerArquivo(PastaTls() + QStringLiteral("servidor.key")), autoridade)
                     : std::make_unique<QTcpServer>();
        servidor->listen(QHostAddress::LocalHost);
        porta.set_value(servidor->serverPort());
        for (int i = 0; i < pConexoes && servidor->waitForNewConnection(kEsperaMs); ++i) {
            ++*atendidos;
            Atender(servidor->nextPendingConnection(), respostas, pedidos->Lock, pedidos->Lista);
        }
    });
    FPorta = futuroPorta.get();
}

TServidorHttpLocal::~TServidorHttpLocal()
{
    FThread.join();
}

QString TServidorHttpLocal::Url(const char *pCaminho) const
{
    return QStringLiteral("%1://127.0.0.1:%2%3")
        .arg(FHttps ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(FPorta)
        .arg(QLatin1String(pCaminho));
}

QList<QByteArray> TServidorHttpLocal::Pedidos() const
{
    QMutexLocker locker(&FPedidos->Lock);
    return FPedidos->Lista;
}

QByteArray TServidorHttpLocal::Ok(const QByteArray &pCorpo, bool pComTamanho)
{
    const QByteArray tamanho
        = pComTamanho ? "Content-Length: " + QByteArray::number(pCorpo.size()) + "\r\n" : QByteArray();
    return "HTTP/1.1 200 OK\r\n" + tamanho + "Connection: close\r\n\r\n" + pCorpo;
}

QByteArray TServidorHttpLocal::Resposta(int pStatus, const QByteArray &pCorpo)
{
    return "HTTP/1.1 " + QByteArray::number(pStatus) + " Status\r\nContent-Length: "
        + QByteArray::number(pCorpo.size()) + "\r\nConnection: close\r\n\r\n" + pCorpo;
}

QString TServidorHttpLocal::ArquivoCertificado()
{
    return PastaTls() + QStringLiteral("servidor.crt");
}

} // namespace TestSupport

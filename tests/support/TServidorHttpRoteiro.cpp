#include "support/TServidorHttpRoteiro.h"

#include "support/TConexaoHttpTeste.h"
#include "support/TServidorTls.h"

#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

#include <future>

namespace TestSupport {

namespace {

constexpr int kVoltaMs = 50;
constexpr int kHandshakeMs = 20000;

// Method, path and headers (names in lower case) of a request's head.
TPedidoHttp LerCabecalho(const QByteArray &pCabecalho)
{
    TPedidoHttp pedido;
    const QList<QByteArray> linhas = pCabecalho.split('\n');
    const QList<QByteArray> primeira = linhas.value(0).trimmed().split(' ');
    pedido.Metodo = primeira.value(0);
    pedido.Caminho = primeira.value(1);
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const qsizetype doisPontos = linhas[i].indexOf(':');
        if (doisPontos > 0)
            pedido.Cabecalhos.insert(
                linhas[i].left(doisPontos).trimmed().toLower(), linhas[i].mid(doisPontos + 1).trimmed());
    }
    return pedido;
}

TPedidoHttp Ler(QTcpSocket &pSocket)
{
    TPedidoHttp pedido;
    const QByteArray dados = LerPedidoHttp(pSocket, [&](const QByteArray &pCabecalho) {
        pedido = LerCabecalho(pCabecalho);
        if (pedido.Cabecalhos.value("expect").toLower() == "100-continue") {
            pSocket.write("HTTP/1.1 100 Continue\r\n\r\n");
            pSocket.flush();
        }
    });
    const qsizetype fim = dados.indexOf("\r\n\r\n");
    if (fim >= 0)
        pedido.Corpo = dados.mid(fim + 4);
    return pedido;
}

} // namespace

TServidorHttpRoteiro::TServidorHttpRoteiro(TRoteiro pRoteiro)
    : TServidorHttpRoteiro(std::move(pRoteiro), {})
{
}

TServidorHttpRoteiro::TServidorHttpRoteiro(TRoteiro pRoteiro, TIdentidadeTls pTls)
    : FHttps(!pTls.CertificadoPem.isEmpty())
{
    std::promise<quint16> porta;
    std::future<quint16> futuroPorta = porta.get_future();
    FThread = std::thread([estado = FEstado, roteiro = std::move(pRoteiro), tls = std::move(pTls),
                              porta = std::move(porta)]() mutable {
        std::unique_ptr<QTcpServer> servidor = tls.CertificadoPem.isEmpty()
            ? std::make_unique<QTcpServer>()
            : std::make_unique<TServidorTls>(tls.CertificadoPem, tls.ChavePem, tls.AutoridadeClientesPem);
        servidor->listen(QHostAddress::LocalHost);
        porta.set_value(servidor->serverPort());
        int ordem = 0;
        while (!estado->Parar) {
            if (!servidor->waitForNewConnection(kVoltaMs))
                continue;
            std::unique_ptr<QTcpSocket> socket(servidor->nextPendingConnection());
            // A client the handshake refused gets no answer and is not counted.
            if (auto *seguro = qobject_cast<QSslSocket *>(socket.get());
                seguro && !seguro->waitForEncrypted(kHandshakeMs))
                continue;
            const TPedidoHttp pedido = Ler(*socket);
            {
                QMutexLocker locker(&estado->Lock);
                estado->Pedidos << pedido;
            }
            ResponderEFechar(*socket, roteiro(pedido, ordem++));
        }
    });
    FPorta = futuroPorta.get();
}

TServidorHttpRoteiro::~TServidorHttpRoteiro()
{
    FEstado->Parar = true;
    FThread.join();
}

QString TServidorHttpRoteiro::Url(const char *pCaminho) const
{
    return QStringLiteral("%1://127.0.0.1:%2%3")
        .arg(FHttps ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(FPorta)
        .arg(QLatin1String(pCaminho));
}

QList<TPedidoHttp> TServidorHttpRoteiro::Pedidos() const
{
    QMutexLocker locker(&FEstado->Lock);
    return FEstado->Pedidos;
}

QByteArray TServidorHttpRoteiro::Resposta(int pStatus, const QByteArray &pCorpo, const QByteArray &pTipo)
{
    return "HTTP/1.1 " + QByteArray::number(pStatus) + " X\r\nContent-Type: " + pTipo + "\r\nContent-Length: "
        + QByteArray::number(pCorpo.size()) + "\r\nConnection: close\r\n\r\n" + pCorpo;
}

} // namespace TestSupport

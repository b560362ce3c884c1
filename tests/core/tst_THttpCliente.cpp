#include "core/TConstanteInitialization.h"
#include "core/THttpCliente.h"
#include "core/TProxyCfgIni.h"

#include "support/TCertificadosTeste.h"
#include "support/TServidorHttpLocal.h"

#include <QBuffer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>

namespace {

constexpr int kEsperaMs = 20000;

QByteArray LerCabecalho(QTcpSocket &pSocket)
{
    QByteArray pedido;
    while (!pedido.contains("\r\n\r\n") && pSocket.waitForReadyRead(kEsperaMs))
        pedido += pSocket.readAll();
    return pedido.left(pedido.indexOf("\r\n\r\n"));
}

// A forwarding HTTP proxy on 127.0.0.1: it records the header of every request it gets and
// passes the request on to the server its absolute address names, answering with that server's
// whole response. It runs on its own thread, as the client blocks the test's.
class TProxyLocal {
public:
    TProxyLocal()
    {
        std::promise<quint16> porta;
        std::future<quint16> futuro = porta.get_future();
        FThread = std::thread([this, porta = std::move(porta)]() mutable {
            QTcpServer servidor;
            servidor.listen(QHostAddress::LocalHost);
            porta.set_value(servidor.serverPort());
            while (!FParar)
                if (servidor.waitForNewConnection(50))
                    Encaminhar(*std::unique_ptr<QTcpSocket>(servidor.nextPendingConnection()));
        });
        FPorta = futuro.get();
    }
    ~TProxyLocal()
    {
        FParar = true;
        FThread.join();
    }

    quint16 Porta() const { return FPorta; }
    QList<QByteArray> Pedidos() const
    {
        const std::lock_guard trava(FTrava);
        return FPedidos;
    }

private:
    void Encaminhar(QTcpSocket &pCliente)
    {
        const QByteArray cabecalho = LerCabecalho(pCliente);
        {
            const std::lock_guard trava(FTrava);
            FPedidos << cabecalho;
        }
        const QList<QByteArray> linha = cabecalho.left(cabecalho.indexOf("\r\n")).split(' ');
        const QUrl destino(QString::fromLatin1(linha.value(1)));
        QTcpSocket servidor;
        servidor.connectToHost(destino.host(), quint16(destino.port(80)));
        if (!servidor.waitForConnected(kEsperaMs))
            return;
        servidor.write(linha.value(0) + ' ' + destino.path(QUrl::FullyEncoded).toLatin1()
            + " HTTP/1.1\r\nHost: " + destino.authority().toLatin1() + "\r\nConnection: close\r\n\r\n");
        QByteArray resposta;
        while (servidor.waitForReadyRead(kEsperaMs) || servidor.bytesAvailable() > 0)
            resposta += servidor.readAll();
        pCliente.write(resposta);
        while (pCliente.bytesToWrite() > 0 && pCliente.waitForBytesWritten(kEsperaMs)) { }
        pCliente.disconnectFromHost();
    }

    std::thread FThread;
    std::atomic<bool> FParar = false;
    quint16 FPorta = 0;
    mutable std::mutex FTrava;
    QList<QByteArray> FPedidos;
};

class HttpClienteProxy : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("CALDRIX_ROOT", FRoot.path().toUtf8());
        TConstanteInitialization::INICIALIZAR();
    }
    void TearDown() override { qunsetenv("http_proxy"); }

    QTemporaryDir FRoot;
};

} // namespace

TEST_F(HttpClienteProxy, TheConfiguredProxyCarriesTheRequestWithItsCredentials)
{
    TestSupport::TServidorHttpLocal servidor(
        { { "/dado", TestSupport::TServidorHttpLocal::Ok("pelo proxy") } }, 2);
    TProxyLocal proxy;
    TProxyCfgIni::GravaConfigsProxy(
        QStringLiteral("127.0.0.1"), proxy.Porta(), QStringLiteral("ana"), QStringLiteral("s3nha"), true);
    THttpCliente cliente;
    cliente.Proxy = TProxyCfgIni::RetornaConfigsProxy();

    const THttpResposta resposta = cliente.Get(servidor.Url("/dado"));
    EXPECT_EQ(resposta.Status, 200) << resposta.Erro.toStdString();
    EXPECT_EQ(resposta.Corpo, "pelo proxy");
    QBuffer arquivo;
    arquivo.open(QIODevice::WriteOnly);
    EXPECT_EQ(cliente.Baixar(servidor.Url("/dado"), arquivo).Status, 200);
    EXPECT_EQ(arquivo.data(), "pelo proxy");

    const QList<QByteArray> pedidos = proxy.Pedidos();
    ASSERT_EQ(pedidos.size(), 2);
    for (const QByteArray &pedido : pedidos) {
        EXPECT_TRUE(
            pedido.startsWith(QByteArray("GET " + servidor.Url("/dado").toLatin1() + " HTTP/1.1\r\n")))
            << pedido.data();
        EXPECT_TRUE(pedido.contains(
            QByteArray("\r\nProxy-Authorization: Basic " + QByteArray("ana:s3nha").toBase64())))
            << pedido.data();
    }
    EXPECT_EQ(servidor.Atendidos(), 2);
}

// The proxy of the environment stands ready to catch a request that does not go direct.
TEST_F(HttpClienteProxy, WithoutAProxyInUseTheRequestGoesStraightToTheServer)
{
    TProxyLocal proxy;
    qputenv("http_proxy", QByteArray("http://127.0.0.1:" + QByteArray::number(proxy.Porta())));
    TProxyConfigs desligado;
    desligado.Proxy_Host = QStringLiteral("127.0.0.1");
    desligado.Proxy_port = proxy.Porta();
    TProxyConfigs semHost;
    semHost.Proxy_Utiliza = true;
    for (const TProxyConfigs &configs : { TProxyConfigs(), desligado, semHost }) {
        TestSupport::TServidorHttpLocal servidor(
            { { "/dado", TestSupport::TServidorHttpLocal::Ok("direto") } }, 1);
        THttpCliente cliente;
        cliente.Proxy = configs;
        const THttpResposta resposta = cliente.Get(servidor.Url("/dado"));
        EXPECT_EQ(resposta.Corpo, "direto") << resposta.Erro.toStdString();
        EXPECT_EQ(servidor.Atendidos(), 1);
    }
    EXPECT_TRUE(proxy.Pedidos().isEmpty());
}

TEST(HttpClienteBaixar, StreamsTheBodyReportsProgressAndFailsOnAnErrorStatus)
{
    const QByteArray corpo(300000, 'z');
    TestSupport::TServidorHttpLocal servidor(
        { { "/grande", TestSupport::TServidorHttpLocal::Ok(corpo) } }, 3);
    THttpCliente cliente;
    qint64 ultimo = -1;
    qint64 total = -1;
    QBuffer arquivo;
    arquivo.open(QIODevice::WriteOnly);
    const THttpResposta resposta
        = cliente.Baixar(servidor.Url("/grande"), arquivo, [&](qint64 pRecebido, qint64 pTotal) {
              ultimo = pRecebido;
              total = pTotal;
              return true;
          });
    EXPECT_EQ(resposta.Status, 200);
    EXPECT_TRUE(resposta.Erro.isEmpty());
    EXPECT_EQ(arquivo.data(), corpo);
    EXPECT_EQ(ultimo, corpo.size());
    EXPECT_EQ(total, corpo.size());

    QBuffer parado;
    parado.open(QIODevice::WriteOnly);
    const THttpResposta recusado = cliente.Baixar(
        servidor.Url("/grande"), parado, [](qint64 pRecebido, qint64) { return pRecebido == 0; });
    EXPECT_FALSE(recusado.Erro.isEmpty());

    QBuffer faltando;
    faltando.open(QIODevice::WriteOnly);
    const THttpResposta naoExiste = cliente.Baixar(servidor.Url("/nao-existe"), faltando);
    EXPECT_EQ(naoExiste.Status, 404);
    EXPECT_FALSE(naoExiste.Erro.isEmpty());
    EXPECT_TRUE(faltando.data().isEmpty());
}

namespace {

using TestSupport::TCertificadoTeste;

// A server that trusts only the clients of one authority, and clients with and without its
// certificates.
class HttpClienteCertificado : public HttpClienteProxy {
protected:
    const TCertificadoTeste FAutoridade = TCertificadoTeste::Autoridade(QStringLiteral("AC Clientes"));
    const TCertificadoTeste FOutraAutoridade = TCertificadoTeste::Autoridade(QStringLiteral("AC Estranha"));

    static THttpCliente Cliente(const QByteArray &pPfx, const QString &pSenha)
    {
        THttpCliente cliente;
        cliente.ArquivoCA = TestSupport::TServidorHttpLocal::ArquivoCertificado();
        cliente.CertificadoPfx = pPfx;
        cliente.SenhaCertificado = pSenha;
        return cliente;
    }
};

} // namespace

TEST_F(HttpClienteCertificado, OnlyTheCertificateOfTheTrustedAuthorityGetsAnAnswer)
{
    const QByteArray pfx = TCertificadoTeste::Emitir(FAutoridade, QStringLiteral("Empresa"), 30).Pfx("s3nha");
    const QByteArray estranho
        = TCertificadoTeste::Emitir(FOutraAutoridade, QStringLiteral("Intruso"), 30).Pfx("s3nha");
    TestSupport::TServidorHttpLocal servidor(
        { { "/lote", TestSupport::TServidorHttpLocal::Ok("recebido") } }, 3, FAutoridade.CertificadoPem());

    const THttpResposta aceito = Cliente(pfx, QStringLiteral("s3nha")).Enviar("POST", servidor.Url("/lote"), "<a/>");
    EXPECT_EQ(aceito.Status, 200) << qPrintable(aceito.Erro);
    EXPECT_EQ(aceito.Corpo, "recebido");

    for (const QByteArray &certificado : { QByteArray(), estranho }) {
        const THttpResposta recusado = Cliente(certificado, QStringLiteral("s3nha")).Get(servidor.Url("/lote"));
        EXPECT_EQ(recusado.Status, 0);
        EXPECT_FALSE(recusado.Erro.isEmpty());
        EXPECT_TRUE(recusado.Corpo.isEmpty());
    }
}

TEST_F(HttpClienteCertificado, AWrongPasswordOrDamagedFileIsNamedBeforeAnyConnection)
{
    const QByteArray pfx = TCertificadoTeste::Emitir(FAutoridade, QStringLiteral("Empresa"), 30).Pfx("s3nha");
    for (const auto &[bytes, senha] : { std::pair { pfx, QStringLiteral("errada") },
             std::pair { pfx.left(pfx.size() / 2), QStringLiteral("s3nha") } }) {
        const THttpResposta resposta = Cliente(bytes, senha).Get(QStringLiteral("https://127.0.0.1:1/lote"));
        EXPECT_EQ(resposta.Status, 0);
        EXPECT_TRUE(resposta.Erro.startsWith(QStringLiteral("O certificado digital do cliente não pôde ser lido: ")))
            << qPrintable(resposta.Erro);
    }
}

TEST_F(HttpClienteCertificado, TheConfiguredProxyStillCarriesARequestWithACertificate)
{
    TProxyLocal proxy;
    TProxyCfgIni::GravaConfigsProxy(QStringLiteral("127.0.0.1"), proxy.Porta(), {}, {}, true);
    THttpCliente cliente = Cliente(
        TCertificadoTeste::Emitir(FAutoridade, QStringLiteral("Empresa"), 30).Pfx("s3nha"), QStringLiteral("s3nha"));
    cliente.Proxy = TProxyCfgIni::RetornaConfigsProxy();
    cliente.Get(QStringLiteral("https://127.0.0.1:9/lote"));
    ASSERT_EQ(proxy.Pedidos().size(), 1);
    EXPECT_TRUE(proxy.Pedidos().first().startsWith("CONNECT 127.0.0.1:9 ")) << proxy.Pedidos().first().constData();
}

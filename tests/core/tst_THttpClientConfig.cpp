#include "core/THttpClientConfig.h"

#include <QEventLoop>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <curl/curl.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <future>
#include <gtest/gtest.h>

namespace {

quint32 Crc32(const QByteArray &pData)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : pData) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray LittleEndian32(quint32 pValue)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((pValue >> (8 * i)) & 0xFF);
    return bytes;
}

// qCompress gives a 4-byte length, a 2-byte zlib header, raw deflate and a 4-byte checksum.
QByteArray Gzip(const QByteArray &pData)
{
    const QByteArray zlib = qCompress(pData).mid(4);
    const QByteArray rawDeflate = zlib.mid(2, zlib.size() - 6);
    return QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10) + rawDeflate
        + LittleEndian32(Crc32(pData)) + LittleEndian32(static_cast<quint32>(pData.size()));
}

struct TRequest {
    QByteArray Path;
    QList<QByteArray> Headers;
    QByteArray Header(const QByteArray &pName) const
    {
        for (const QByteArray &line : Headers)
            if (line.toLower().startsWith(QByteArray(pName.toLower() + ':')))
                return line.mid(pName.size() + 1).trimmed();
        return {};
    }
};

// A tiny HTTP/1.1 server on 127.0.0.1 with fixed routes; it records every request it answers.
class TLoopbackServer : public QObject {
public:
    QList<TRequest> Requests;

    explicit TLoopbackServer(QTcpServer *pServer)
        : FServer(pServer)
    {
        FServer->setParent(this);
        connect(FServer, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket *socket = FServer->nextPendingConnection())
                Serve(socket);
        });
        if (!FServer->listen(QHostAddress::LocalHost))
            qFatal("cannot listen on 127.0.0.1");
    }

    QByteArray Url(const char *pScheme, const char *pPath) const
    {
        return QByteArray(pScheme) + "://127.0.0.1:" + QByteArray::number(FServer->serverPort()) + pPath;
    }

private:
    void Serve(QTcpSocket *pSocket)
    {
        auto buffer = std::make_shared<QByteArray>();
        connect(pSocket, &QTcpSocket::disconnected, pSocket, &QObject::deleteLater);
        connect(pSocket, &QTcpSocket::readyRead, this, [this, pSocket, buffer] {
            buffer->append(pSocket->readAll());
            qsizetype end;
            while ((end = buffer->indexOf("\r\n\r\n")) >= 0) {
                const QList<QByteArray> lines = buffer->left(end).split('\n');
                buffer->remove(0, end + 4);
                TRequest request;
                request.Path = lines.value(0).split(' ').value(1);
                for (qsizetype i = 1; i < lines.size(); ++i)
                    request.Headers << lines[i].trimmed();
                Requests << request;
                pSocket->write(Answer(request.Path));
            }
        });
    }

    QByteArray Answer(const QByteArray &pPath) const
    {
        if (pPath == "/gzip")
            return Response("200 OK", "Content-Encoding: gzip\r\n", Gzip("corpo comprimido"));
        if (pPath == "/deflate")
            return Response("200 OK", "Content-Encoding: deflate\r\n", qCompress("corpo deflate").mid(4));
        if (pPath == "/login")
            return Response("302 Found", "Location: /final\r\nSet-Cookie: sessao=123; Path=/\r\n", {});
        if (pPath == "/loop")
            return Response("302 Found", "Location: /loop\r\n", {});
        if (pPath == "/file")
            return Response("302 Found", "Location: file:///etc/hostname\r\n", {});
        return Response("200 OK", {}, "final");
    }

    static QByteArray Response(const char *pStatus, const QByteArray &pHeaders, const QByteArray &pBody)
    {
        return QByteArray("HTTP/1.1 ") + pStatus + "\r\n" + pHeaders
            + "Content-Length: " + QByteArray::number(pBody.size()) + "\r\n\r\n" + pBody;
    }

    QTcpServer *FServer;
};

size_t AppendBody(char *pData, size_t pSize, size_t pCount, void *pBody)
{
    static_cast<QByteArray *>(pBody)->append(pData, static_cast<qsizetype>(pSize * pCount));
    return pSize * pCount;
}

struct TResult {
    CURLcode Code = CURLE_OK;
    QByteArray Body;
};

class TClient {
public:
    TClient()
        : FHandle(curl_easy_init())
    {
        curl_easy_setopt(FHandle, CURLOPT_TIMEOUT, 20L);
        curl_easy_setopt(FHandle, CURLOPT_WRITEFUNCTION, &AppendBody);
    }
    ~TClient() { curl_easy_cleanup(FHandle); }
    CURL *Handle() const { return FHandle; }

    // Runs the transfer on another thread while the event loop serves it; bounded by the timeout.
    TResult Get(const QByteArray &pUrl)
    {
        TResult result;
        curl_easy_setopt(FHandle, CURLOPT_URL, pUrl.constData());
        curl_easy_setopt(FHandle, CURLOPT_WRITEDATA, &result.Body);
        QEventLoop loop;
        auto transfer = std::async(std::launch::async, [&] {
            const CURLcode code = curl_easy_perform(FHandle);
            QMetaObject::invokeMethod(
                &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
            return code;
        });
        loop.exec();
        result.Code = transfer.get();
        return result;
    }

private:
    CURL *FHandle;
};

TEST(HttpClientConfig, SendsTheDefaultHeadersAndDecodesCompressedBodies)
{
    TLoopbackServer server(new QTcpServer);
    TClient client;
    auto companion = THttpClientConfig::ConfiguraHttpNetClient(client.Handle());
    const struct {
        const char *path;
        const char *body;
    } cases[] = { { "/gzip", "corpo comprimido" }, { "/deflate", "corpo deflate" } };
    for (const auto &c : cases) {
        const TResult result = client.Get(server.Url("http", c.path));
        EXPECT_EQ(result.Code, CURLE_OK) << c.path;
        EXPECT_EQ(result.Body, QByteArray(c.body)) << c.path;
    }
    ASSERT_EQ(server.Requests.size(), 2);
    for (const TRequest &request : server.Requests) {
        EXPECT_EQ(request.Header("Accept-Encoding"), "gzip, deflate");
        EXPECT_EQ(request.Header("Connection"), "Keep-Alive");
    }
}

TEST(HttpClientConfig, FollowsRedirectsWithoutKeepingCookies)
{
    TLoopbackServer server(new QTcpServer);
    TClient client;
    auto companion = THttpClientConfig::ConfiguraHttpNetClient(client.Handle());
    const TResult result = client.Get(server.Url("http", "/login"));
    EXPECT_EQ(result.Code, CURLE_OK);
    EXPECT_EQ(result.Body, "final");
    EXPECT_EQ(client.Get(server.Url("http", "/final")).Code, CURLE_OK);
    ASSERT_EQ(server.Requests.size(), 3);
    EXPECT_EQ(server.Requests[1].Path, "/final");
    for (const TRequest &request : server.Requests)
        EXPECT_TRUE(request.Header("Cookie").isEmpty()) << request.Path.constData();
}

TEST(HttpClientConfig, RedirectLoopsAndNonHttpTargetsFail)
{
    TLoopbackServer server(new QTcpServer);
    TClient client;
    auto companion = THttpClientConfig::ConfiguraHttpNetClient(client.Handle());
    EXPECT_EQ(client.Get(server.Url("http", "/loop")).Code, CURLE_TOO_MANY_REDIRECTS);
    const TResult toFile = client.Get(server.Url("http", "/file"));
    EXPECT_EQ(toFile.Code, CURLE_UNSUPPORTED_PROTOCOL);
    EXPECT_TRUE(toFile.Body.isEmpty());
}

// A throw-away self-signed certificate for 127.0.0.1.
std::pair<QSslCertificate, QSslKey> SelfSignedCertificate()
{
    EVP_PKEY *key = EVP_RSA_gen(2048);
    X509 *certificate = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME *name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(
        name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    X509_sign(certificate, key, EVP_sha256());

    auto toPem = [](auto write) {
        BIO *bio = BIO_new(BIO_s_mem());
        write(bio);
        char *data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        QByteArray pem(data, size);
        BIO_free(bio);
        return pem;
    };
    const QByteArray certificatePem = toPem([&](BIO *bio) { PEM_write_bio_X509(bio, certificate); });
    const QByteArray keyPem
        = toPem([&](BIO *bio) { PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr); });
    X509_free(certificate);
    EVP_PKEY_free(key);
    return { QSslCertificate(certificatePem), QSslKey(keyPem, QSsl::Rsa) };
}

TEST(HttpClientConfig, BothEntryPointsRejectAnUntrustedCertificate)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "Qt has no TLS backend here";
    const auto [certificate, key] = SelfSignedCertificate();
    auto *tlsServer = new QSslServer;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(key);
    tlsServer->setSslConfiguration(configuration);
    TLoopbackServer server(tlsServer);

    TClient netClient;
    auto companion = THttpClientConfig::ConfiguraHttpNetClient(netClient.Handle());
    EXPECT_EQ(netClient.Get(server.Url("https", "/final")).Code, CURLE_PEER_FAILED_VERIFICATION);
    TClient plainClient;
    THttpClientConfig::ConfiguraHttpClient(plainClient.Handle());
    EXPECT_EQ(plainClient.Get(server.Url("https", "/final")).Code, CURLE_PEER_FAILED_VERIFICATION);

    // The server itself works: only the verification refuses it.
    curl_easy_setopt(plainClient.Handle(), CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(plainClient.Handle(), CURLOPT_SSL_VERIFYHOST, 0L);
    const TResult unchecked = plainClient.Get(server.Url("https", "/final"));
    EXPECT_EQ(unchecked.Code, CURLE_OK);
    EXPECT_EQ(unchecked.Body, "final");
}

} // namespace

// Push notifications through FCM HTTP v1 against token and send servers on 127.0.0.1: the
// service account's JWT verifies with its public key, a sent message answers its name, a
// refused access token is renewed once, empty settings send nothing, and the log shows no
// secret.

#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "integrations/T_FirebaseMensagem.h"
#include "support/TServidorHttpRoteiro.h"

#include <QUrlQuery>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <memory>

namespace {

using TestSupport::TPedidoHttp;
using TestSupport::TServidorHttpRoteiro;
using TJson = nlohmann::ordered_json;

struct TChaveTeste {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> Chave { EVP_RSA_gen(2048), &EVP_PKEY_free };

    QString Pem() const
    {
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
        PEM_write_bio_PrivateKey(bio.get(), Chave.get(), nullptr, nullptr, 0, nullptr, nullptr);
        char *dados = nullptr;
        const long tamanho = BIO_get_mem_data(bio.get(), &dados);
        return QString::fromLatin1(dados, tamanho);
    }
    bool Verifica(const QByteArray &pAssinado, const QByteArray &pAssinatura) const
    {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        return EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, Chave.get()) == 1
            && EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(pAssinatura.constData()),
                   size_t(pAssinatura.size()), reinterpret_cast<const unsigned char *>(pAssinado.constData()),
                   size_t(pAssinado.size()))
            == 1;
    }
};

const TChaveTeste &Chave()
{
    static const TChaveTeste chave;
    return chave;
}

QByteArray DeBase64Url(const QByteArray &pTexto)
{
    return QByteArray::fromBase64(pTexto, QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// Logged lines of the test, whatever their category.
QStringList &Registro()
{
    static QStringList linhas;
    return linhas;
}

class TFirebaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Registro().clear();
        FAnterior = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &pTexto) { Registro() << pTexto; });
    }
    void TearDown() override
    {
        qInstallMessageHandler(FAnterior);
        TInstallSettings::Clear();
    }

    TFcmConfig Config(const TServidorHttpRoteiro &pServidor) const
    {
        return TFcmConfig { QStringLiteral("proj-x"), QStringLiteral("envio@proj-x.iam.gserviceaccount.com"),
            Chave().Pem(), pServidor.Url("/token"), pServidor.Url() };
    }
    static QByteArray Assercao(const TPedidoHttp &pPedido)
    {
        return QUrlQuery(QString::fromLatin1(pPedido.Corpo))
            .queryItemValue(QStringLiteral("assertion"), QUrl::FullyDecoded)
            .toLatin1();
    }

    QtMessageHandler FAnterior = nullptr;
};

TEST_F(TFirebaseTest, TheServiceAccountsJwtVerifiesAndTheSentMessageIsNamed)
{
    TServidorHttpRoteiro servidor([](const TPedidoHttp &pPedido, int) {
        if (pPedido.Caminho == "/token")
            return TServidorHttpRoteiro::Resposta(
                200, R"({"access_token":"ya29.acesso-1","expires_in":3599})");
        return TServidorHttpRoteiro::Resposta(200, R"({"name":"projects/proj-x/messages/0:123"})");
    });
    T_FirebaseMensagem fcm(Config(servidor));

    const QString nome
        = fcm.Enviar(QStringLiteral("clientes"), QStringLiteral("Manutenção"), QStringLiteral("Sábado"));

    EXPECT_EQ(nome, QStringLiteral("projects/proj-x/messages/0:123"));
    const QList<TPedidoHttp> pedidos = servidor.Pedidos();
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos[0].Cabecalhos.value("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(QUrlQuery(QString::fromLatin1(pedidos[0].Corpo))
                  .queryItemValue(QStringLiteral("grant_type"), QUrl::FullyDecoded),
        QStringLiteral("urn:ietf:params:oauth:grant-type:jwt-bearer"));
    const QList<QByteArray> partes = Assercao(pedidos[0]).split('.');
    ASSERT_EQ(partes.size(), 3);
    EXPECT_TRUE(Chave().Verifica(partes[0] + '.' + partes[1], DeBase64Url(partes[2])));
    EXPECT_FALSE(Chave().Verifica(partes[0] + '.' + partes[1] + 'x', DeBase64Url(partes[2])));
    const TJson cabecalho = TJson::parse(DeBase64Url(partes[0]).toStdString());
    EXPECT_EQ(cabecalho["alg"], "RS256");
    const TJson declaracoes = TJson::parse(DeBase64Url(partes[1]).toStdString());
    EXPECT_EQ(declaracoes["iss"], "envio@proj-x.iam.gserviceaccount.com");
    EXPECT_EQ(declaracoes["aud"], servidor.Url("/token").toStdString());
    EXPECT_EQ(declaracoes["scope"], "https://www.googleapis.com/auth/firebase.messaging");
    EXPECT_EQ(declaracoes["exp"].get<qint64>() - declaracoes["iat"].get<qint64>(), 3600);

    EXPECT_EQ(pedidos[1].Caminho, "/v1/projects/proj-x/messages:send");
    EXPECT_EQ(pedidos[1].Cabecalhos.value("authorization"), "Bearer ya29.acesso-1");
    const TJson mensagem = TJson::parse(pedidos[1].Corpo.toStdString());
    EXPECT_EQ(mensagem["message"]["topic"], "clientes");
    EXPECT_EQ(mensagem["message"]["notification"]["title"], QStringLiteral("Manutenção").toStdString());
    EXPECT_EQ(mensagem["message"]["notification"]["body"], QStringLiteral("Sábado").toStdString());

    // Nothing secret reaches the log: neither the key, nor the assertion, nor the access token.
    EXPECT_FALSE(Registro().isEmpty());
    const QString registro = Registro().join(u'\n');
    for (const QString &segredo : { Chave().Pem().mid(40, 30), QString::fromLatin1(partes[2].left(20)),
             QStringLiteral("ya29.acesso-1") })
        EXPECT_FALSE(registro.contains(segredo)) << registro.toStdString();
}

TEST_F(TFirebaseTest, ARefusedAccessTokenIsRenewedOnceAndOnlyOnce)
{
    int tokens = 0;
    int recusas = 1;
    TServidorHttpRoteiro servidor([&](const TPedidoHttp &pPedido, int) {
        if (pPedido.Caminho == "/token")
            return TServidorHttpRoteiro::Resposta(
                200, QByteArray(R"({"access_token":"tok-)") + QByteArray::number(++tokens) + R"("})");
        if (recusas-- > 0)
            return TServidorHttpRoteiro::Resposta(
                401, R"({"error":{"code":401,"message":"Request had invalid authentication credentials."}})");
        return TServidorHttpRoteiro::Resposta(200, R"({"name":"projects/proj-x/messages/9"})");
    });
    T_FirebaseMensagem fcm(Config(servidor));

    EXPECT_EQ(fcm.Enviar(QStringLiteral("t"), QStringLiteral("a"), QStringLiteral("b")),
        QStringLiteral("projects/proj-x/messages/9"));
    QList<TPedidoHttp> pedidos = servidor.Pedidos();
    ASSERT_EQ(pedidos.size(), 4);
    EXPECT_EQ(pedidos[1].Cabecalhos.value("authorization"), "Bearer tok-1");
    EXPECT_EQ(pedidos[2].Caminho, "/token");
    EXPECT_EQ(pedidos[3].Cabecalhos.value("authorization"), "Bearer tok-2");

    // Two refusals in a row: the second is the answer.
    recusas = 2;
    try {
        fcm.Enviar(QStringLiteral("t"), QStringLiteral("a"), QStringLiteral("b"));
        ADD_FAILURE() << "a refused message was taken for sent";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(),
            QStringLiteral(
                "Falha no envio da notificação (HTTP 401): Request had invalid authentication credentials."));
    }
    EXPECT_EQ(servidor.Pedidos().size(), 4 + 3);
}

TEST_F(TFirebaseTest, WithoutSettingsNothingIsSent)
{
    TServidorHttpRoteiro servidor(
        [](const TPedidoHttp &, int) { return TServidorHttpRoteiro::Resposta(200, "{}"); });
    TInstallSettings::Set(QStringLiteral("FCM_TOKEN_URL"), servidor.Url("/token"));
    EXPECT_FALSE(TFcmConfig::Carregar().Configurado());
    try {
        T_FirebaseMensagem(TFcmConfig::Carregar())
            .Enviar(QStringLiteral("t"), QStringLiteral("a"), QStringLiteral("b"));
        ADD_FAILURE() << "sent without settings";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Envio de notificações não configurado."));
    }
    EXPECT_TRUE(servidor.Pedidos().isEmpty());

    // The key is kept enciphered; the settings read it back.
    TInstallSettings::Set(QStringLiteral("FCM_PROJETO"), QStringLiteral("proj-x"));
    TInstallSettings::Set(QStringLiteral("FCM_CONTA_SERVICO"), QStringLiteral("envio@proj-x"));
    const QString cifrada = TFcmConfig::CifrarChave(Chave().Pem());
    EXPECT_FALSE(cifrada.contains(QStringLiteral("PRIVATE KEY")));
    TInstallSettings::Set(QStringLiteral("FCM_CHAVE_PRIVADA"), cifrada);
    TInstallSettings::Set(QStringLiteral("FCM_TOPICOS"), QStringLiteral("clientes; equipe ;;"));
    EXPECT_TRUE(TFcmConfig::Carregar().Configurado());
    // The stored form keeps the key's text; its final line break is not kept.
    EXPECT_EQ(TFcmConfig::Carregar().ChavePrivada, Chave().Pem().trimmed());
    EXPECT_EQ(TFcmConfig::Topicos(), QStringList({ QStringLiteral("clientes"), QStringLiteral("equipe") }));
}

} // namespace

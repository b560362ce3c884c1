#include "integrations/T_FirebaseMensagem.h"

#include "core/TExceptions.h"
#include "core/THttpCliente.h"
#include "core/TInstallSettings.h"
#include "core/TSegredoCifrado.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QUrl>

#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

Q_LOGGING_CATEGORY(lcFcm, "caldrix.fcm")

namespace {

using TJson = nlohmann::ordered_json;

const QString kChaveCifra = QStringLiteral("FCM_CHAVE_CIFRA");
const QString kChaveCifraPadrao = QStringLiteral("Caldrix.FCM.Conta.Chave-AES256.2026");
const char *const kEscopo = "https://www.googleapis.com/auth/firebase.messaging";
constexpr qint64 kValidadeSegundos = 3600;
constexpr int kTempoMs = 30000;
constexpr long kNaoAutorizado = 401;

QByteArray Base64Url(const QByteArray &pDados)
{
    return pDados.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QByteArray AssinarRS256(const QByteArray &pDados, const QString &pPem)
{
    const QByteArray pem = pPem.toUtf8();
    const std::unique_ptr<BIO, decltype(&BIO_free)> bio(
        BIO_new_mem_buf(pem.constData(), int(pem.size())), &BIO_free);
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> chave(
        bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr, &EVP_PKEY_free);
    if (!chave)
        throw TExceptionValidacao(QStringLiteral("Chave privada da conta de notificações inválida."));
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    size_t tamanho = 0;
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha256(), nullptr, chave.get()) != 1
        || EVP_DigestSign(ctx.get(), nullptr, &tamanho,
               reinterpret_cast<const unsigned char *>(pDados.constData()), size_t(pDados.size()))
            != 1)
        throw TExceptionValidacao(QStringLiteral("Não foi possível assinar o pedido de notificação."));
    QByteArray assinatura(qsizetype(tamanho), '\0');
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char *>(assinatura.data()), &tamanho,
            reinterpret_cast<const unsigned char *>(pDados.constData()), size_t(pDados.size()))
        != 1)
        throw TExceptionValidacao(QStringLiteral("Não foi possível assinar o pedido de notificação."));
    assinatura.resize(qsizetype(tamanho));
    return assinatura;
}

TJson Json(const QByteArray &pCorpo)
{
    return TJson::parse(pCorpo.toStdString(), nullptr, false);
}

QString Falha(const QString &pEtapa, const THttpResposta &pResposta)
{
    if (pResposta.Status == 0)
        return pEtapa + QStringLiteral(": ") + pResposta.Erro;
    const TJson corpo = Json(pResposta.Corpo);
    QString motivo;
    if (corpo.is_object() && corpo.contains("error")) {
        const TJson &erro = corpo["error"];
        if (erro.is_object())
            motivo = QString::fromStdString(erro.value("message", std::string()));
        else if (erro.is_string())
            motivo = QString::fromStdString(corpo.value("error_description", erro.get<std::string>()));
    }
    return pEtapa + QStringLiteral(" (HTTP %1)").arg(pResposta.Status)
        + (motivo.isEmpty() ? QString() : QStringLiteral(": ") + motivo);
}

} // namespace

TFcmConfig TFcmConfig::Carregar()
{
    TFcmConfig config;
    config.Projeto = TInstallSettings::Get(QStringLiteral("FCM_PROJETO"), QString()).trimmed();
    config.ContaServico = TInstallSettings::Get(QStringLiteral("FCM_CONTA_SERVICO"), QString()).trimmed();
    config.ChavePrivada
        = TSegredoCifrado::Decifrar(TInstallSettings::Get(QStringLiteral("FCM_CHAVE_PRIVADA"), QString()),
            kChaveCifra, kChaveCifraPadrao);
    config.TokenUrl = TInstallSettings::Get(
        QStringLiteral("FCM_TOKEN_URL"), QStringLiteral("https://oauth2.googleapis.com/token"));
    config.ApiUrl
        = TInstallSettings::Get(QStringLiteral("FCM_API_URL"), QStringLiteral("https://fcm.googleapis.com"));
    return config;
}

QStringList TFcmConfig::Topicos()
{
    QStringList topicos;
    for (const QString &topico : TInstallSettings::Get(QStringLiteral("FCM_TOPICOS"), QString()).split(u';'))
        if (!topico.trimmed().isEmpty())
            topicos << topico.trimmed();
    return topicos;
}

QString TFcmConfig::CifrarChave(const QString &pPem)
{
    return TSegredoCifrado::Cifrar(pPem, kChaveCifra, kChaveCifraPadrao);
}

T_FirebaseMensagem::T_FirebaseMensagem(TFcmConfig pConfig)
    : FConfig(std::move(pConfig))
{
}

QString T_FirebaseMensagem::Assercao(qint64 pAgora) const
{
    TJson cabecalho;
    cabecalho["alg"] = "RS256";
    cabecalho["typ"] = "JWT";
    TJson declaracoes;
    declaracoes["iss"] = FConfig.ContaServico.toStdString();
    declaracoes["scope"] = kEscopo;
    declaracoes["aud"] = FConfig.TokenUrl.toStdString();
    declaracoes["iat"] = pAgora;
    declaracoes["exp"] = pAgora + kValidadeSegundos;
    const QByteArray assinado = Base64Url(QByteArray::fromStdString(cabecalho.dump())) + '.'
        + Base64Url(QByteArray::fromStdString(declaracoes.dump()));
    return QString::fromLatin1(assinado + '.' + Base64Url(AssinarRS256(assinado, FConfig.ChavePrivada)));
}

QString T_FirebaseMensagem::TokenDeAcesso(bool pRenovar)
{
    if (!FToken.isEmpty() && !pRenovar)
        return FToken;
    FToken.clear();
    THttpCliente cliente;
    cliente.TimeoutMs = kTempoMs;
    cliente.Cabecalhos = { { "Content-Type", "application/x-www-form-urlencoded" } };
    const QByteArray corpo = "grant_type="
        + QUrl::toPercentEncoding(QStringLiteral("urn:ietf:params:oauth:grant-type:jwt-bearer"))
        + "&assertion=" + QUrl::toPercentEncoding(Assercao(QDateTime::currentSecsSinceEpoch()));
    qCInfo(lcFcm) << "pedindo token de acesso para" << FConfig.ContaServico;
    const THttpResposta resposta = cliente.Enviar("POST", FConfig.TokenUrl, corpo);
    qCInfo(lcFcm) << "token de acesso: HTTP" << resposta.Status;
    const TJson json = Json(resposta.Corpo);
    if (resposta.Status != 200 || !json.is_object() || !json.contains("access_token")
        || !json["access_token"].is_string())
        throw TExceptionValidacao(
            Falha(QStringLiteral("Falha na autenticação do envio de notificações"), resposta));
    FToken = QString::fromStdString(json["access_token"].get<std::string>());
    return FToken;
}

QString T_FirebaseMensagem::Enviar(const QString &pTopico, const QString &pTitulo, const QString &pTexto)
{
    if (!FConfig.Configurado())
        throw TExceptionValidacao(QStringLiteral("Envio de notificações não configurado."));
    if (pTopico.trimmed().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Informe o tópico da notificação."));
    TJson mensagem;
    mensagem["message"]["topic"] = pTopico.trimmed().toStdString();
    mensagem["message"]["notification"]["title"] = pTitulo.toStdString();
    mensagem["message"]["notification"]["body"] = pTexto.toStdString();
    const QByteArray corpo = QByteArray::fromStdString(mensagem.dump());
    const QString url = FConfig.ApiUrl + QStringLiteral("/v1/projects/")
        + QString::fromLatin1(QUrl::toPercentEncoding(FConfig.Projeto)) + QStringLiteral("/messages:send");
    THttpResposta resposta;
    for (bool renovar : { false, true }) {
        THttpCliente cliente;
        cliente.TimeoutMs = kTempoMs;
        cliente.Cabecalhos = { { "Authorization", "Bearer " + TokenDeAcesso(renovar).toUtf8() },
            { "Content-Type", "application/json; charset=UTF-8" } };
        resposta = cliente.Enviar("POST", url, corpo);
        qCInfo(lcFcm) << "envio ao tópico" << pTopico << ": HTTP" << resposta.Status;
        if (resposta.Status != kNaoAutorizado)
            break;
    }
    const TJson json = Json(resposta.Corpo);
    if (resposta.Status != 200 || !json.is_object() || !json.contains("name") || !json["name"].is_string())
        throw TExceptionValidacao(Falha(QStringLiteral("Falha no envio da notificação"), resposta));
    return QString::fromStdString(json["name"].get<std::string>());
}

#include "integrations/T_WhatsAppCloudApi.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/THttpCliente.h"
#include "core/TPN_String.h"
#include "core/TSegredoCifrado.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>
#include <QUuid>

namespace {

using TJson = nlohmann::ordered_json;

const QString kChaveToken = QStringLiteral("WHATSAPP_TOKEN_CHAVE");
const QString kChaveTokenPadrao = QStringLiteral("Caldrix.WhatsApp.Token.Chave-AES256.2026");
const QString kApiPadrao = QStringLiteral("https://graph.facebook.com/v19.0");
constexpr int kTempoEnvioMs = 60000;

std::string Utf8(const QString &pTexto)
{
    return pTexto.toStdString();
}

QString MensagemDoErro(const THttpResposta &pResposta)
{
    if (pResposta.Status == 0)
        return QStringLiteral("Não foi possível conectar ao serviço do WhatsApp: ") + pResposta.Erro;
    const TJson corpo = TJson::parse(pResposta.Corpo.toStdString(), nullptr, false);
    if (corpo.is_object() && corpo.contains("error") && corpo["error"].is_object()
        && corpo["error"].value("message", std::string()).size() > 0)
        return QStringLiteral("Falha no envio pelo WhatsApp: ")
            + QString::fromStdString(corpo["error"]["message"].get<std::string>());
    return QStringLiteral("Falha no envio pelo WhatsApp (HTTP %1).").arg(pResposta.Status);
}

QByteArray CorpoMultipart(const QByteArray &pFronteira, const QString &pArquivo, const QByteArray &pTipo)
{
    QFile arquivo(pArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw TExceptionValidacao(QStringLiteral("Anexo Não Existe!"));
    const auto campo = [&](const QByteArray &pNome, const QByteArray &pValor) -> QByteArray {
        return "--" + pFronteira + "\r\nContent-Disposition: form-data; name=\"" + pNome + "\"\r\n\r\n"
            + pValor + "\r\n";
    };
    QByteArray nome = QFileInfo(pArquivo).fileName().toUtf8();
    nome.replace('"', '_').replace('\r', '_').replace('\n', '_');
    QByteArray corpo = campo("messaging_product", "whatsapp") + campo("type", pTipo);
    corpo += "--" + pFronteira + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" + nome
        + "\"\r\nContent-Type: " + pTipo + "\r\n\r\n";
    corpo += arquivo.readAll();
    corpo += "\r\n--" + pFronteira + "--\r\n";
    return corpo;
}

QByteArray TipoDoArquivo(const QString &pArquivo)
{
    return QMimeDatabase().mimeTypeForFile(pArquivo).name().toLatin1();
}

} // namespace

T_WhatsAppCloudApi::T_WhatsAppCloudApi(TWhatsAppConfig pConfig)
    : FConfig(std::move(pConfig))
{
    if (FConfig.UrlApi.trimmed().isEmpty())
        FConfig.UrlApi = kApiPadrao;
    while (FConfig.UrlApi.endsWith(u'/'))
        FConfig.UrlApi.chop(1);
}

TWhatsAppConfig T_WhatsAppCloudApi::Config(int pId)
{
    TWhatsAppConfig config;
    if (pId == 0)
        return config;
    const QList<Variant> v = TBaseDadosPadrao::BD()->GetLookup(Variant(pId), QStringLiteral("ID"),
        QStringLiteral("INTEGRACAO_WP"),
        QStringList { QStringLiteral("URL_API"), QStringLiteral("ID_TELEFONE"), QStringLiteral("TOKEN") },
        QString(), nullptr, false);
    config.UrlApi = TPN_String::VariantToStr(v[0], QString()).trimmed();
    config.IdTelefone = TPN_String::VariantToStr(v[1], QString()).trimmed();
    config.Token = TSegredoCifrado::Decifrar(
        TPN_String::VariantToStr(v[2], QString()), kChaveToken, kChaveTokenPadrao);
    return config;
}

TWhatsAppConfig T_WhatsAppCloudApi::ConfigDaEmpresa()
{
    return Config(GSysCfg().Empresa(TDadosGerais::getInstance().EmpresaID()).WhatsApp().Configuracao);
}

QString T_WhatsAppCloudApi::CifrarToken(const QString &pToken)
{
    return TSegredoCifrado::Cifrar(pToken, kChaveToken, kChaveTokenPadrao);
}

QString T_WhatsAppCloudApi::Postar(const QString &pRecurso, const QByteArray &pCorpo, const QByteArray &pTipo,
    const char *pCampoResposta) const
{
    if (!FConfig.Configurado())
        throw TExceptionValidacao(QStringLiteral("Envio por WhatsApp não configurado."));
    THttpCliente cliente;
    cliente.TimeoutMs = kTempoEnvioMs;
    cliente.Cabecalhos
        = { { "Authorization", "Bearer " + FConfig.Token.toUtf8() }, { "Content-Type", pTipo } };
    const THttpResposta resposta = cliente.Enviar("POST",
        FConfig.UrlApi + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(FConfig.IdTelefone)) + u'/'
            + pRecurso,
        pCorpo);
    if (resposta.Status < 200 || resposta.Status > 299)
        throw TExceptionValidacao(MensagemDoErro(resposta));
    const TJson corpo = TJson::parse(resposta.Corpo.toStdString(), nullptr, false);
    QString id;
    if (corpo.is_object() && corpo.contains(pCampoResposta)) {
        const TJson &campo = corpo[pCampoResposta];
        if (campo.is_string())
            id = QString::fromStdString(campo.get<std::string>());
        else if (campo.is_array() && !campo.empty() && campo[0].is_object())
            id = QString::fromStdString(campo[0].value("id", std::string()));
    }
    if (id.isEmpty())
        throw TExceptionValidacao(
            QStringLiteral("Falha no envio pelo WhatsApp: resposta inesperada do serviço."));
    return id;
}

QString T_WhatsAppCloudApi::EnviarMidia(const QString &pArquivo) const
{
    const QByteArray fronteira = "caldrix" + QUuid::createUuid().toByteArray(QUuid::Id128);
    const QByteArray tipo = TipoDoArquivo(pArquivo);
    return Postar(QStringLiteral("media"), CorpoMultipart(fronteira, pArquivo, tipo),
        "multipart/form-data; boundary=" + fronteira, "id");
}

QString T_WhatsAppCloudApi::EnviarMensagem(
    const QString &pNumero, const QString &pTipo, const TJson &pConteudo) const
{
    TJson corpo;
    corpo["messaging_product"] = "whatsapp";
    corpo["recipient_type"] = "individual";
    corpo["to"] = Utf8(pNumero);
    corpo["type"] = Utf8(pTipo);
    corpo[Utf8(pTipo)] = pConteudo;
    return Postar(
        QStringLiteral("messages"), QByteArray::fromStdString(corpo.dump()), "application/json", "messages");
}

QString T_WhatsAppCloudApi::EnviarTexto(const QString &pNumero, const QString &pTexto) const
{
    TJson texto;
    texto["preview_url"] = false;
    texto["body"] = Utf8(pTexto);
    return EnviarMensagem(pNumero, QStringLiteral("text"), texto);
}

QString T_WhatsAppCloudApi::EnviarArquivo(
    const QString &pNumero, const QString &pArquivo, const QString &pLegenda) const
{
    const QString idMidia = EnviarMidia(pArquivo);
    const bool imagem = TipoDoArquivo(pArquivo).startsWith("image/");
    TJson conteudo;
    conteudo["id"] = Utf8(idMidia);
    if (!imagem)
        conteudo["filename"] = Utf8(QFileInfo(pArquivo).fileName());
    if (!pLegenda.isEmpty())
        conteudo["caption"] = Utf8(pLegenda);
    return EnviarMensagem(pNumero, imagem ? QStringLiteral("image") : QStringLiteral("document"), conteudo);
}

void T_WhatsAppCloudApi::Enviar(
    const QString &pNumero, const QString &pMensagem, const QStringList &pAnexos) const
{
    if (pAnexos.isEmpty()) {
        EnviarTexto(pNumero, pMensagem);
        return;
    }
    for (qsizetype i = 0; i < pAnexos.size(); ++i)
        EnviarArquivo(pNumero, pAnexos[i], i == 0 ? pMensagem : QString());
}

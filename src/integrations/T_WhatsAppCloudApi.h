#pragma once
// Sending by WhatsApp through the public WhatsApp Business Cloud API: a file is first
// uploaded as media (multipart POST to "<api>/<phone-number id>/media", answering its id),
// then a message of type image or document carrying that id goes to
// "<api>/<phone-number id>/messages"; without files a text message goes alone. The API's
// error body ({"error":{"message":...}}) becomes the failure's text, so every failure raises
// and nothing unsent is taken for sent.
//
// The settings are the company's INTEGRACAO_WP row (the WhatsApp section's FK_WP_CONFIG): the
// API address (URL_API, the public graph address when empty), the sender's phone-number id
// (ID_TELEFONE) and the access token (TOKEN), stored enciphered under the installation
// setting "WHATSAPP_TOKEN_CHAVE".

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

struct TWhatsAppConfig {
    QString UrlApi;
    QString IdTelefone;
    QString Token;
    bool Configurado() const { return !IdTelefone.isEmpty() && !Token.isEmpty(); }
};

class T_WhatsAppCloudApi {
public:
    explicit T_WhatsAppCloudApi(TWhatsAppConfig pConfig);

    // The INTEGRACAO_WP row pId; not configured when it is 0 or missing.
    static TWhatsAppConfig Config(int pId);
    // The row of the logged company's WhatsApp settings.
    static TWhatsAppConfig ConfigDaEmpresa();
    static QString CifrarToken(const QString &pToken);

    // Raises with the reason when the file could not be uploaded; answers the media id.
    QString EnviarMidia(const QString &pArquivo) const;
    // Each answers the message id. pNumero: digits with the country code.
    QString EnviarTexto(const QString &pNumero, const QString &pTexto) const;
    QString EnviarArquivo(const QString &pNumero, const QString &pArquivo, const QString &pLegenda) const;
    // The message alone, or each file with the message as the first one's caption.
    void Enviar(const QString &pNumero, const QString &pMensagem, const QStringList &pAnexos) const;

private:
    QString Postar(const QString &pRecurso, const QByteArray &pCorpo, const QByteArray &pTipo,
        const char *pCampoResposta) const;
    QString EnviarMensagem(
        const QString &pNumero, const QString &pTipo, const nlohmann::ordered_json &pConteudo) const;

    TWhatsAppConfig FConfig;
};

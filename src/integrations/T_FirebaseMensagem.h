#pragma once
// Push notifications to the house's mobile app through Firebase Cloud Messaging HTTP v1.
// The service account signs a JWT (RS256, OpenSSL) that the token address exchanges for an
// access token; a message goes to one of the app's topics. An access token refused with 401
// is renewed once and the message sent again.
//
// Installation settings: "FCM_PROJETO" (the Firebase project), "FCM_CONTA_SERVICO" (the
// service account's e-mail), "FCM_CHAVE_PRIVADA" (its PEM private key, enciphered under
// "FCM_CHAVE_CIFRA"), "FCM_TOKEN_URL", "FCM_API_URL" and "FCM_TOPICOS" (the app's topics,
// ";"-separated). Without project, account or key, sending is "not configured".
// The log (category "caldrix.fcm") names the steps and statuses, never a key or a token.

#include <QString>
#include <QStringList>

struct TFcmConfig {
    QString Projeto;
    QString ContaServico;
    QString ChavePrivada; // PEM, deciphered, in memory only
    QString TokenUrl;
    QString ApiUrl;

    bool Configurado() const
    {
        return !Projeto.isEmpty() && !ContaServico.isEmpty() && !ChavePrivada.isEmpty();
    }
    static TFcmConfig Carregar();
    static QStringList Topicos();
    // The stored form of a PEM key, for "FCM_CHAVE_PRIVADA".
    static QString CifrarChave(const QString &pPem);
};

class T_FirebaseMensagem {
public:
    explicit T_FirebaseMensagem(TFcmConfig pConfig);

    // Answers the message's name ("projects/<p>/messages/<id>"); raises with the reason,
    // "Envio de notificações não configurado." without settings.
    QString Enviar(const QString &pTopico, const QString &pTitulo, const QString &pTexto);
    // The signed assertion of the service account at pAgora (seconds since 1970).
    QString Assercao(qint64 pAgora) const;

private:
    QString TokenDeAcesso(bool pRenovar);

    TFcmConfig FConfig;
    QString FToken;
};

#pragma once
// E-mail sending over SMTP through libcurl: the account of table EMAIL or the house's
// default account, one or more messages sent in the foreground or on a worker thread (whose
// handlers run on the main thread), and the login test of an account.
//
// TLS: an account whose authentication is "TLS" requires it (implicit TLS on port 465,
// STARTTLS otherwise, the server's certificate verified); other accounts send as the server
// offers without upgrading.
//
// The house's default account comes from installation settings: "EMAIL_PADRAO_SERVIDOR",
// "EMAIL_PADRAO_PORTA", "EMAIL_PADRAO_EMAIL", "EMAIL_PADRAO_USUARIO", "EMAIL_PADRAO_SENHA"
// and "EMAIL_PADRAO_TIPO_AUTENTICACAO".
//
// An account's password is stored enciphered (AES-256 under the installation setting
// "EMAIL_SENHA_CHAVE"), marked by a prefix; a value without it is an older clear one, read as
// it is and enciphered at the account's next save.
//
// An "OAuth 2.0" account logs in with XOAUTH2: before each sending or test its refresh token
// (EMAIL.OAUTH_REFRESH_TOKEN, enciphered like the password) is exchanged for a new access
// token at its provider (TEmailOAuth); the login test links an account that has none.

#include "core/Rtl_Variant.h"
#include "core/TEmailTipos.h"

#include <QList>
#include <QString>

class TAbsTransaction;

// Stored as its ordinal (EMAIL.TIPO_AUTENTICACAO), in the order of the settings combo.
enum class TEmailAutenticacao : quint8 {
    EmailAut_Nenhuma,
    EmailAut_Padrao,
    EmailAut_SASL,
    EmailAut_TLS,
    EmailAut_OAuth2
};

// Stored as its ordinal (EMAIL.OAUTH_PROVEDOR).
enum class TEmailProvedorOAuth : quint8 { EmailOAuth_Nenhum, EmailOAuth_Google, EmailOAuth_Microsoft };

class TEMailConfig {
public:
    int ID = 0;
    QString Nome;
    QString Email;
    QString Servidor;
    int Porta = 25;
    QString Usuario;
    QString Senha;
    TEmailAutenticacao TipoAutenticacao = TEmailAutenticacao::EmailAut_Nenhuma;
    bool ComAutenticacao = false;
    TEmailFormato Formato = EmailFor_TEXTO;
    // 0 "Urgente" .. 4 "Baixa".
    int Prioridade = 2;
    QString Assinatura;
    // An OAuth 2.0 account's provider, its refresh token (deciphered) and the access token
    // renewed for this sending (memory only).
    TEmailProvedorOAuth ProvedorOAuth = TEmailProvedorOAuth::EmailOAuth_Nenhum;
    QString RefreshTokenOAuth;
    QString TokenOAuth;
};

class T_EMail {
public:
    T_EMail() = delete;

    // Offers the sender to the lower areas (TEmailEnvioSink).
    static void INICIALIZAR();

    // An address holds "@" and ".", starts with no "@", ends with no "." and holds none of
    // "@.", ".@", "@@" and ",".
    static bool ValidarEmail(const QString &pEmail);

    // Appends pEndereco, trimmed, to the message's recipients; a blank one is left out.
    static void AddTDestinatario(TMensagem &pMensagem, const QString &pEndereco);

    // The account as stored; raises TExceptionValidacao when there is none with that ID.
    static TEMailConfig GetConfig(int pEmailID, TAbsTransaction *pTransaction = nullptr);
    static TEMailConfig GetConfigPadrao(const QString &pNome);

    // The stored form of a password, and back; empty stays empty.
    static QString CifrarSenha(const QString &pSenha);
    static QString DecifrarSenha(const QString &pGravada);

    // Sends each message in turn; raises TExceptionValidacao with the reason of the first
    // failure. An OAuth 2.0 account renews its access token first.
    static void Enviar(const TEMailConfig &pConfig, const QList<TMensagem> &pEmails);
    // Returns at once; the handlers of pEventos are called on the main thread. An OAuth 2.0
    // account renews its access token here, before the worker starts; a failure goes to OnErro.
    static void EnviarSegundoPlano(const TEMailConfig &pConfig, const QList<TMensagem> &pEmails,
        const TEventosEmailsSegundoPlano &pEventos);
    // Connects and logs in; true on success. Raises "Não foi possível conectar no servidor
    // para realizar o envio de e-mails!" or "Login ou Senha Invalido!". An OAuth 2.0 account
    // without a valid refresh token is linked in the browser first.
    static bool TestarConexao(const TEMailConfig &pConfig);
};

#include "integrations/T_EMail.h"

#include "core/TExceptions.h"
#include "core/THttpClientConfig.h"
#include "core/TInstallSettings.h"
#include "core/TPN_String.h"
#include "core/TPN_Threads.h"
#include "core/TSegredoCifrado.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "integrations/TEmailOAuth.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include <curl/curl.h>

namespace {

const QString kFalhaConexao
    = QStringLiteral("Não foi possível conectar no servidor para realizar o envio de e-mails!");
const QString kFalhaLogin = QStringLiteral("Login ou Senha Invalido!");
constexpr long kTesteSegundos = 80;
constexpr long kConexaoSegundos = 30;
constexpr long kVelocidadeMinima = 1;
constexpr long kSegundosAbaixoDaMinima = 60;
constexpr int kPortaTLSImplicito = 465;

const QString kChaveSenha = QStringLiteral("EMAIL_SENHA_CHAVE");
const QString kChaveSenhaPadrao = QStringLiteral("Caldrix.Email.Contas.Chave-AES256.2026");

struct TCurl {
    CURL *Handle = curl_easy_init();
    curl_slist *Destinatarios = nullptr;
    curl_slist *Cabecalhos = nullptr;
    curl_mime *Mime = nullptr;
    char Erro[CURL_ERROR_SIZE] = {};
    ~TCurl()
    {
        curl_easy_cleanup(Handle);
        curl_mime_free(Mime);
        curl_slist_free_all(Destinatarios);
        curl_slist_free_all(Cabecalhos);
    }
};

size_t DescartarResposta(char *, size_t pTamanho, size_t pQuantidade, void *)
{
    return pTamanho * pQuantidade;
}

QByteArray Utf8(const QString &pTexto)
{
    return pTexto.toUtf8();
}

// A header word outside ASCII is sent as an RFC 2047 encoded word.
QByteArray PalavraCabecalho(const QString &pTexto)
{
    for (const QChar c : pTexto)
        if (c.unicode() >= 0x80 || c.unicode() < 0x20)
            return "=?UTF-8?B?" + pTexto.toUtf8().toBase64() + "?=";
    return pTexto.toUtf8();
}

QByteArray Endereco(const QString &pEndereco)
{
    return '<' + pEndereco.trimmed().toUtf8() + '>';
}

QByteArray ListaEnderecos(const QStringList &pLista)
{
    QByteArrayList itens;
    for (const QString &item : pLista)
        if (!item.trimmed().isEmpty())
            itens << Endereco(item);
    return itens.join(", ");
}

// Line breaks and other control characters would let a value start a header of its own.
QString SemQuebras(const QString &pTexto)
{
    QString texto = pTexto;
    texto.replace(QRegularExpression(QStringLiteral("[\\x00-\\x1F\\x7F]+")), QStringLiteral(" "));
    return texto;
}

QString TextoDoHtml(const QString &pHtml)
{
    QString texto = pHtml;
    texto.replace(QRegularExpression(QStringLiteral("<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption),
        QStringLiteral("\n"));
    texto.remove(QRegularExpression(QStringLiteral("<head.*</head>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption));
    texto.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    texto.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    return texto.simplified();
}

bool OAuth(const TEMailConfig &pConfig)
{
    return pConfig.TipoAutenticacao == TEmailAutenticacao::EmailAut_OAuth2;
}

// The account with a fresh access token when it logs in through OAuth 2.0.
TEMailConfig ComTokenRenovado(const TEMailConfig &pConfig)
{
    TEMailConfig conta = pConfig;
    if (OAuth(conta))
        TEmailOAuth::Renovar(conta);
    return conta;
}

bool TLSObrigatorio(const TEMailConfig &pConfig)
{
    return pConfig.TipoAutenticacao == TEmailAutenticacao::EmailAut_TLS;
}

void ConfigurarConta(TCurl &pCurl, const TEMailConfig &pConfig)
{
    const bool implicito = TLSObrigatorio(pConfig) && pConfig.Porta == kPortaTLSImplicito;
    const QByteArray url = (implicito ? "smtps://" : "smtp://") + Utf8(pConfig.Servidor.trimmed()) + ':'
        + QByteArray::number(pConfig.Porta);
    curl_easy_setopt(pCurl.Handle, CURLOPT_URL, url.constData());
    THttpClientConfig::ConfiguraHttpClient(pCurl.Handle);
    curl_easy_setopt(
        pCurl.Handle, CURLOPT_USE_SSL, TLSObrigatorio(pConfig) ? CURLUSESSL_ALL : CURLUSESSL_NONE);
    curl_easy_setopt(pCurl.Handle, CURLOPT_ERRORBUFFER, pCurl.Erro);
    curl_easy_setopt(pCurl.Handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(pCurl.Handle, CURLOPT_CONNECTTIMEOUT, kConexaoSegundos);
    curl_easy_setopt(pCurl.Handle, CURLOPT_WRITEFUNCTION, DescartarResposta);
    if (pConfig.ComAutenticacao || OAuth(pConfig)) {
        curl_easy_setopt(pCurl.Handle, CURLOPT_USERNAME, Utf8(pConfig.Usuario).constData());
        if (OAuth(pConfig))
            curl_easy_setopt(pCurl.Handle, CURLOPT_XOAUTH2_BEARER, Utf8(pConfig.TokenOAuth).constData());
        else
            curl_easy_setopt(pCurl.Handle, CURLOPT_PASSWORD, Utf8(pConfig.Senha).constData());
    }
}

QString MensagemFalha(CURLcode pCodigo, const TCurl &pCurl)
{
    switch (pCodigo) {
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR:
        return kFalhaLogin;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_USE_SSL_FAILED:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        return kFalhaConexao;
    default:
        return pCurl.Erro[0] ? QString::fromUtf8(pCurl.Erro) : QString::fromUtf8(curl_easy_strerror(pCodigo));
    }
}

void AdicionarCabecalho(TCurl &pCurl, const QByteArray &pCabecalho)
{
    pCurl.Cabecalhos = curl_slist_append(pCurl.Cabecalhos, pCabecalho.constData());
}

void AdicionarTexto(curl_mime *pMime, const QString &pTexto, const char *pTipo)
{
    curl_mimepart *parte = curl_mime_addpart(pMime);
    const QByteArray dados = Utf8(pTexto);
    curl_mime_data(parte, dados.constData(), static_cast<size_t>(dados.size()));
    curl_mime_type(parte, pTipo);
    curl_mime_encoder(parte, "base64");
}

void MontarCorpo(TCurl &pCurl, const TEMailConfig &pConfig, const TMensagem &pMensagem)
{
    pCurl.Mime = curl_mime_init(pCurl.Handle);
    QString corpo = pMensagem.Mensagem;
    if (!pConfig.Assinatura.isEmpty())
        corpo += (pConfig.Formato == EmailFor_TEXTO ? QStringLiteral("\n\n") : QStringLiteral("<br><br>"))
            + pConfig.Assinatura;
    if (pConfig.Formato == EmailFor_TEXTO) {
        AdicionarTexto(pCurl.Mime, corpo, "text/plain; charset=UTF-8");
    } else if (pConfig.Formato == EmailFor_HTML) {
        AdicionarTexto(pCurl.Mime, corpo, "text/html; charset=UTF-8");
    } else {
        curl_mime *alternativas = curl_mime_init(pCurl.Handle);
        AdicionarTexto(alternativas, TextoDoHtml(corpo), "text/plain; charset=UTF-8");
        AdicionarTexto(alternativas, corpo, "text/html; charset=UTF-8");
        curl_mimepart *parte = curl_mime_addpart(pCurl.Mime);
        curl_mime_subparts(parte, alternativas);
        curl_mime_type(parte, "multipart/alternative");
    }
    for (const QString &anexo : pMensagem.Anexos) {
        if (!QFileInfo(anexo).isFile())
            throw TExceptionValidacao(QStringLiteral("Arquivo não encontrado!"));
        curl_mimepart *parte = curl_mime_addpart(pCurl.Mime);
        curl_mime_filedata(parte, QFile::encodeName(anexo).constData());
        curl_mime_encoder(parte, "base64");
    }
    curl_easy_setopt(pCurl.Handle, CURLOPT_MIMEPOST, pCurl.Mime);
}

void MontarEnvelope(TCurl &pCurl, const TEMailConfig &pConfig, const TMensagem &pMensagem)
{
    const QByteArray remetente = Endereco(SemQuebras(pConfig.Email));
    curl_easy_setopt(pCurl.Handle, CURLOPT_MAIL_FROM, remetente.constData());
    for (const QStringList *lista :
        { &pMensagem.Destinatario, &pMensagem.ComCopia, &pMensagem.ComCopiaOculta })
        for (const QString &endereco : *lista)
            if (!endereco.trimmed().isEmpty())
                pCurl.Destinatarios
                    = curl_slist_append(pCurl.Destinatarios, Endereco(SemQuebras(endereco)).constData());
    if (!pCurl.Destinatarios)
        throw TExceptionValidacao(QStringLiteral("Informe o destinatário do e-mail."));
    curl_easy_setopt(pCurl.Handle, CURLOPT_MAIL_RCPT, pCurl.Destinatarios);
    const auto limpar = [](const QStringList &pLista) {
        QStringList limpa;
        for (const QString &item : pLista)
            limpa << SemQuebras(item);
        return limpa;
    };
    AdicionarCabecalho(pCurl, "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1());
    AdicionarCabecalho(pCurl, "From: " + PalavraCabecalho(SemQuebras(pConfig.Nome)) + ' ' + remetente);
    AdicionarCabecalho(pCurl, "To: " + ListaEnderecos(limpar(pMensagem.Destinatario)));
    if (!pMensagem.ComCopia.isEmpty())
        AdicionarCabecalho(pCurl, "Cc: " + ListaEnderecos(limpar(pMensagem.ComCopia)));
    if (!pMensagem.ResponderPara.isEmpty())
        AdicionarCabecalho(pCurl, "Reply-To: " + ListaEnderecos(limpar(pMensagem.ResponderPara)));
    AdicionarCabecalho(pCurl, "Subject: " + PalavraCabecalho(SemQuebras(pMensagem.Assunto)));
    AdicionarCabecalho(pCurl,
        "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@'
            + Utf8(SemQuebras(pConfig.Servidor.trimmed())) + '>');
    AdicionarCabecalho(pCurl, "X-Priority: " + QByteArray::number(qBound(0, pConfig.Prioridade, 4) + 1));
    AdicionarCabecalho(pCurl, "MIME-Version: 1.0");
    curl_easy_setopt(pCurl.Handle, CURLOPT_HTTPHEADER, pCurl.Cabecalhos);
}

void EnviarUm(const TEMailConfig &pConfig, const TMensagem &pMensagem)
{
    TCurl curl;
    if (!curl.Handle)
        throw TExceptionValidacao(kFalhaConexao);
    ConfigurarConta(curl, pConfig);
    curl_easy_setopt(curl.Handle, CURLOPT_LOW_SPEED_LIMIT, kVelocidadeMinima);
    curl_easy_setopt(curl.Handle, CURLOPT_LOW_SPEED_TIME, kSegundosAbaixoDaMinima);
    MontarEnvelope(curl, pConfig, pMensagem);
    MontarCorpo(curl, pConfig, pMensagem);
    const CURLcode resultado = curl_easy_perform(curl.Handle);
    if (resultado != CURLE_OK)
        throw TExceptionValidacao(MensagemFalha(resultado, curl));
}

// Handlers belong to the main thread's objects, so they run there.
void NaThreadPrincipal(std::function<void()> pTrabalho)
{
    if (!pTrabalho)
        return;
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(pTrabalho), Qt::QueuedConnection);
}

QString Texto(const Variant &pValor)
{
    return TPN_String::VariantToStr(pValor, QString());
}

int Inteiro(const Variant &pValor, int pPadrao)
{
    return pValor.IsNullOrEmpty() ? pPadrao : pValor.AsInteger();
}

} // namespace

void T_EMail::INICIALIZAR()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    TEmailEnvioSink::Instalar(
        [](const Variant &pEmailId, TEmailFormato pFormato, const QList<TMensagem> &pEmails,
            const TEventosEmailsSegundoPlano &pEventos) {
            TEMailConfig conta = pEmailId.IsNullOrEmpty() ? GetConfigPadrao(QStringLiteral("Norvia Sistemas"))
                                                          : GetConfig(pEmailId.AsInteger());
            conta.Formato = pFormato;
            EnviarSegundoPlano(conta, pEmails, pEventos);
        });
}

TEMailConfig T_EMail::GetConfig(int pEmailID, TAbsTransaction *pTransaction)
{
    const QStringList campos { QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("EMAIL"),
        QStringLiteral("PROVEDOR"), QStringLiteral("PORTA"), QStringLiteral("USUARIO"),
        QStringLiteral("SENHA"), QStringLiteral("TIPO_AUTENTICACAO"), QStringLiteral("COM_AUTENTICACAO"),
        QStringLiteral("PRIORIDADE"), QStringLiteral("FORMATO"), QStringLiteral("ASSINATURA"),
        QStringLiteral("OAUTH_PROVEDOR"), QStringLiteral("OAUTH_REFRESH_TOKEN") };
    // An account's password may have changed a moment ago: never answered from the cache.
    const QList<Variant> v = TBaseDadosPadrao::BD()->GetLookup(Variant(pEmailID), QStringLiteral("ID"),
        QStringLiteral("EMAIL"), campos, QString(), pTransaction, false);
    if (v[0].IsNullOrEmpty())
        throw TExceptionValidacao(QStringLiteral("Conta de e-mail não cadastrada."));
    TEMailConfig config;
    config.ID = v[0].AsInteger();
    config.Nome = Texto(v[1]);
    config.Email = Texto(v[2]);
    config.Servidor = Texto(v[3]);
    config.Porta = Inteiro(v[4], 25);
    config.Usuario = Texto(v[5]);
    config.Senha = DecifrarSenha(Texto(v[6]));
    config.TipoAutenticacao = static_cast<TEmailAutenticacao>(qBound(0, Inteiro(v[7], 0), 4));
    config.ComAutenticacao = Texto(v[8]) == QLatin1String("S");
    config.Prioridade = Inteiro(v[9], 2);
    config.Formato = static_cast<TEmailFormato>(qBound(0, Inteiro(v[10], 0), 2));
    config.Assinatura = Texto(v[11]);
    config.ProvedorOAuth = static_cast<TEmailProvedorOAuth>(qBound(0, Inteiro(v[12], 0), 2));
    config.RefreshTokenOAuth = DecifrarSenha(Texto(v[13]));
    return config;
}

TEMailConfig T_EMail::GetConfigPadrao(const QString &pNome)
{
    TEMailConfig config;
    config.Nome = pNome;
    config.Email = TInstallSettings::Get(
        QStringLiteral("EMAIL_PADRAO_EMAIL"), QStringLiteral("nao-responda@norviasistemas.com.br"));
    config.Servidor = TInstallSettings::Get(
        QStringLiteral("EMAIL_PADRAO_SERVIDOR"), QStringLiteral("smtp.norviasistemas.com.br"));
    config.Porta = TInstallSettings::Get(QStringLiteral("EMAIL_PADRAO_PORTA"), QStringLiteral("587")).toInt();
    config.Usuario = TInstallSettings::Get(QStringLiteral("EMAIL_PADRAO_USUARIO"), config.Email);
    config.Senha = TInstallSettings::Get(QStringLiteral("EMAIL_PADRAO_SENHA"), QString());
    config.TipoAutenticacao = static_cast<TEmailAutenticacao>(qBound(0,
        TInstallSettings::Get(QStringLiteral("EMAIL_PADRAO_TIPO_AUTENTICACAO"), QStringLiteral("3")).toInt(),
        4));
    config.ComAutenticacao = !config.Usuario.isEmpty();
    config.Formato = EmailFor_TEXTO_HTML;
    return config;
}

QString T_EMail::CifrarSenha(const QString &pSenha)
{
    return TSegredoCifrado::Cifrar(pSenha, kChaveSenha, kChaveSenhaPadrao);
}

QString T_EMail::DecifrarSenha(const QString &pGravada)
{
    return TSegredoCifrado::Decifrar(pGravada, kChaveSenha, kChaveSenhaPadrao);
}

void T_EMail::Enviar(const TEMailConfig &pConfig, const QList<TMensagem> &pEmails)
{
    const TEMailConfig conta = ComTokenRenovado(pConfig);
    for (const TMensagem &mensagem : pEmails)
        EnviarUm(conta, mensagem);
}

void T_EMail::EnviarSegundoPlano(
    const TEMailConfig &pConfig, const QList<TMensagem> &pEmails, const TEventosEmailsSegundoPlano &pEventos)
{
    // The renewal may store a new refresh token, which belongs to this thread's connection.
    TEMailConfig conta;
    try {
        conta = ComTokenRenovado(pConfig);
    } catch (const std::exception &e) {
        const QString erro = ExceptionMessage(e);
        if (pEventos.OnErro)
            NaThreadPrincipal([pEventos, erro] { pEventos.OnErro(erro); });
        return;
    }
    TPN_Threads::Run([pConfig = conta, pEmails, pEventos] {
        try {
            for (int i = 0; i < pEmails.size(); ++i) {
                if (pEventos.OnProgress) {
                    const QString texto
                        = QStringLiteral("Enviando E-mails %1/%2").arg(i + 1).arg(pEmails.size());
                    NaThreadPrincipal([pEventos, texto, i, total = int(pEmails.size())] {
                        pEventos.OnProgress(texto, i + 1, total);
                    });
                }
                EnviarUm(pConfig, pEmails[i]);
            }
            if (pEventos.OnFinalizado)
                NaThreadPrincipal(
                    [pEventos] { pEventos.OnFinalizado(QStringLiteral("Envio de E-mails Finalizado")); });
        } catch (const std::exception &e) {
            const QString erro = ExceptionMessage(e);
            if (pEventos.OnErro)
                NaThreadPrincipal([pEventos, erro] { pEventos.OnErro(erro); });
        }
    });
}

bool T_EMail::TestarConexao(const TEMailConfig &pConfig)
{
    TEMailConfig conta = pConfig;
    if (OAuth(conta))
        TEmailOAuth::Preparar(conta);
    TCurl curl;
    if (!curl.Handle)
        throw TExceptionValidacao(kFalhaConexao);
    ConfigurarConta(curl, conta);
    curl_easy_setopt(curl.Handle, CURLOPT_TIMEOUT, kTesteSegundos);
    // After the greeting and the login, one harmless command proves the session works.
    curl_easy_setopt(curl.Handle, CURLOPT_CUSTOMREQUEST, "NOOP");
    curl_easy_setopt(curl.Handle, CURLOPT_NOBODY, 1L);
    const CURLcode resultado = curl_easy_perform(curl.Handle);
    if (resultado == CURLE_OK)
        return true;
    throw TExceptionValidacao(
        resultado == CURLE_LOGIN_DENIED || resultado == CURLE_AUTH_ERROR ? kFalhaLogin : kFalhaConexao);
}

bool T_EMail::ValidarEmail(const QString &pEmail)
{
    if (!pEmail.contains(QLatin1Char('@')) || !pEmail.contains(QLatin1Char('.')))
        return false;
    if (pEmail.startsWith(QLatin1Char('@')) || pEmail.endsWith(QLatin1Char('.')))
        return false;
    for (const char *proibido : { "@.", ".@", "@@", "," })
        if (pEmail.contains(QLatin1String(proibido)))
            return false;
    return true;
}

void T_EMail::AddTDestinatario(TMensagem &pMensagem, const QString &pEndereco)
{
    if (!pEndereco.trimmed().isEmpty())
        pMensagem.Destinatario << pEndereco.trimmed();
}

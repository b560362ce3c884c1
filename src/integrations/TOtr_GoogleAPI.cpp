#include "integrations/TOtr_GoogleAPI.h"

#include "access/TPN_Mensagem.h"
#include "access/Tf_Progress.h"
#include "config/TPN_DADOS.h"
#include "core/TContaGoogleSink.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "core/TProxyCfgIni.h"
#include "core/TSegredoCifrado.h"
#include "integrations/TOAuth2Desktop.h"
#include "services/TOtr_ApiUtilNorvia.h"

#include <QLoggingCategory>
#include <QUrl>

#include <nlohmann/json.hpp>

Q_LOGGING_CATEGORY(lcGoogle, "caldrix.google")

TOtr_GoogleAPI *TOtr_GoogleAPI::FInstancia = nullptr;
std::unique_ptr<QMutex> TOtr_GoogleAPI::FLock;

namespace {

using TJson = nlohmann::json;

const QString kChaveTokens = QStringLiteral("GOOGLE_TOKEN_CHAVE");
const QString kChaveTokensPadrao = QStringLiteral("Caldrix.Google.Tokens.Chave-AES256.2026");
const QString kAccessToken = QStringLiteral("ACCESS_TOKEN");
const QString kRefreshToken = QStringLiteral("REFRESH_TOKEN");
const QString kExpira = QStringLiteral("EXPIRA");

QString Ajuste(const char *pChave, const char *pPadrao)
{
    return TInstallSettings::Get(QString::fromLatin1(pChave), QString::fromLatin1(pPadrao));
}

QString Cifrar(const QString &pTexto)
{
    return TSegredoCifrado::Cifrar(pTexto, kChaveTokens, kChaveTokensPadrao);
}

QString Decifrar(const QString &pGravado)
{
    return TSegredoCifrado::Decifrar(pGravado, kChaveTokens, kChaveTokensPadrao);
}

QString LerToken(const QString &pParametro, int pUsuario)
{
    return Decifrar(TPN_DADOS::Get(TOtr_GoogleAPI::UUIDTokens(), pParametro, pUsuario));
}

TJson LerJson(const THttpResposta &pResposta)
{
    return TJson::parse(pResposta.Corpo.toStdString(), nullptr, false);
}

QString TextoJson(const TJson &pJson, const char *pCampo)
{
    return pJson.is_object() && pJson.contains(pCampo) && pJson[pCampo].is_string()
        ? QString::fromStdString(pJson[pCampo].get<std::string>())
        : QString();
}

// The first member's text of a People list ("names", "emailAddresses", "photos").
QString PrimeiroTexto(const TJson &pPessoa, const char *pLista, const char *pCampo)
{
    if (!pPessoa.contains(pLista) || !pPessoa[pLista].is_array() || pPessoa[pLista].empty())
        return QString();
    return TextoJson(pPessoa[pLista][0], pCampo);
}

} // namespace

QString TOtr_GoogleAPI::ErroDaResposta(const THttpResposta &pResposta)
{
    if (pResposta.Status == 0)
        return QStringLiteral("Não foi possível contatar o Google.");
    const TJson json = LerJson(pResposta);
    QString mensagem;
    if (json.is_object() && json.contains("error") && json["error"].is_object())
        mensagem = TextoJson(json["error"], "message");
    return mensagem.isEmpty()
        ? QStringLiteral("O Google recusou o pedido (HTTP %1).").arg(pResposta.Status)
        : QStringLiteral("O Google recusou o pedido (HTTP %1): %2").arg(pResposta.Status).arg(mensagem);
}

void TOtr_GoogleAPI::INICIALIZAR()
{
    delete FInstancia;
    FInstancia = nullptr;
    FLock = std::make_unique<QMutex>();
    TContaGoogleSink::Instalar({
        [](int pUsuario) { return getInstance().UsuarioVinculado(pUsuario); },
        [](int pUsuario) {
            TOtr_GoogleAPI &google = getInstance();
            google.ExibirProgress = true;
            return google.Autenticar(pUsuario);
        },
        [](TPerfilGoogle &pPerfil) {
            TOtr_GoogleAPI &google = getInstance();
            if (!google.LoadPerfil())
                return false;
            pPerfil = { google.Nome, google.Email, google.Foto };
            return true;
        },
        [] { getInstance().Deslogar(); },
    });
    InstalarFonteContatos();
}

TOtr_GoogleAPI &TOtr_GoogleAPI::getInstance()
{
    if (!FLock)
        FLock = std::make_unique<QMutex>();
    QMutexLocker trava(FLock.get());
    if (!FInstancia)
        FInstancia = new TOtr_GoogleAPI;
    return *FInstancia;
}

const QString &TOtr_GoogleAPI::UUIDTokens()
{
    static const QString uuid = QStringLiteral("{7C1E4B2A-93D5-4F60-A8B1-2E6D0C9F5A34}");
    return uuid;
}

TOAuth2Provedor TOtr_GoogleAPI::Provedor()
{
    TOAuth2Provedor provedor;
    provedor.AuthUrl = Ajuste("GOOGLE_AUTH_URL", "https://accounts.google.com/o/oauth2/v2/auth");
    provedor.TokenUrl = Ajuste("GOOGLE_TOKEN_URL", "https://oauth2.googleapis.com/token");
    provedor.RevokeUrl = Ajuste("GOOGLE_REVOKE_URL", "https://oauth2.googleapis.com/revoke");
    provedor.Escopo = QStringLiteral(
        "openid email profile https://www.googleapis.com/auth/contacts.readonly "
        "https://www.googleapis.com/auth/drive.file https://www.googleapis.com/auth/calendar.events");
    // A refresh token at every consent, and the account chooser, so "Trocar Conta" can choose.
    provedor.ParametrosAutorizacao = { { QStringLiteral("access_type"), QStringLiteral("offline") },
        { QStringLiteral("prompt"), QStringLiteral("consent select_account") } };
    TOAuth2Credenciais::Carregar(
        provedor, QStringLiteral("GOOGLE"), QStringLiteral("Google"), [](QString &pId, QString &pSegredo) {
            return TOtr_ApiUtilNorvia().ConsultaTokenGoogle(
                TApiUtilControllers::TApUtlUsr_Norvia, pId, pSegredo);
        });
    return provedor;
}

bool TOtr_GoogleAPI::Falhou(const std::exception &pErro)
{
    FErro = QString::fromUtf8(pErro.what());
    qCInfo(lcGoogle) << "operação não concluída:" << FErro;
    return false;
}

std::unique_ptr<Tf_Progress> TOtr_GoogleAPI::AbrirProgresso(const QString &pMensagem, bool pCancelavel)
{
    if (!ExibirProgress)
        return nullptr;
    return AbrirProgressoOAuth(pMensagem, pCancelavel ? &FCancelado : nullptr);
}

bool TOtr_GoogleAPI::UsuarioVinculado(int pUsuario) const
{
    return pUsuario != 0 && !TPN_DADOS::Get(UUIDTokens(), kRefreshToken, pUsuario).isEmpty();
}

bool TOtr_GoogleAPI::Autenticar(int pUsuario)
{
    FErro.clear();
    FUsuario = pUsuario;
    if (UsuarioVinculado(pUsuario))
        return true;
    try {
        Vincular();
        return true;
    } catch (const std::exception &erro) {
        return Falhou(erro);
    }
}

void TOtr_GoogleAPI::Vincular()
{
    TOAuth2Desktop oauth(Provedor());
    FCancelado = false;
    oauth.Cancelado = [this] { return FCancelado; };
    const auto progresso
        = AbrirProgresso(QStringLiteral("Conclua o login da sua conta Google no navegador."), true);
    qCInfo(lcGoogle) << "vinculando o usuário" << FUsuario;
    GravarTokens(oauth.Autorizar());
}

void TOtr_GoogleAPI::GravarTokens(const TOAuth2Tokens &pTokens)
{
    TPN_DADOS::SetValor(UUIDTokens(), kAccessToken, Cifrar(pTokens.AccessToken), FUsuario);
    TPN_DADOS::SetValor(UUIDTokens(), kRefreshToken, Cifrar(pTokens.RefreshToken), FUsuario);
    TPN_DADOS::SetValor(UUIDTokens(), kExpira, pTokens.Expira.toString(Qt::ISODate), FUsuario);
}

QString TOtr_GoogleAPI::AccessToken(bool pRenovar)
{
    const QDateTime expira
        = QDateTime::fromString(TPN_DADOS::Get(UUIDTokens(), kExpira, FUsuario), Qt::ISODate);
    if (!pRenovar && expira.isValid() && expira > QDateTime::currentDateTimeUtc().addSecs(60))
        return LerToken(kAccessToken, FUsuario);
    qCInfo(lcGoogle) << "renovando o token de acesso";
    const TOAuth2Tokens tokens = TOAuth2Desktop(Provedor()).Renovar(LerToken(kRefreshToken, FUsuario));
    GravarTokens(tokens);
    return tokens.AccessToken;
}

THttpResposta TOtr_GoogleAPI::ChamarCom(const QByteArray &pMetodo, const QString &pUrl,
    const QByteArray &pCorpo, const THttpCliente::TCabecalhos &pCabecalhos, const QString &pToken) const
{
    THttpCliente cliente;
    cliente.TimeoutMs = 60000;
    cliente.Proxy = TProxyCfgIni::RetornaConfigsProxy();
    cliente.Cabecalhos = pCabecalhos;
    cliente.Cabecalhos.append({ "Authorization", "Bearer " + pToken.toUtf8() });
    return cliente.Enviar(pMetodo, pUrl, pCorpo);
}

THttpResposta TOtr_GoogleAPI::Chamar(const QByteArray &pMetodo, const QString &pUrl, const QByteArray &pCorpo,
    const THttpCliente::TCabecalhos &pCabecalhos)
{
    if (!UsuarioVinculado(FUsuario))
        throw TExceptionOAuthRevogado(QStringLiteral("Nenhuma conta Google vinculada."));
    THttpResposta resposta = ChamarCom(pMetodo, pUrl, pCorpo, pCabecalhos, AccessToken(false));
    qCInfo(lcGoogle) << pMetodo << QUrl(pUrl).path() << "->" << resposta.Status;
    if (resposta.Status != 401 && resposta.Status != 403)
        return resposta;
    resposta = ChamarCom(pMetodo, pUrl, pCorpo, pCabecalhos, AccessToken(true));
    qCInfo(lcGoogle) << pMetodo << QUrl(pUrl).path() << "->" << resposta.Status << "(token renovado)";
    return resposta;
}

bool TOtr_GoogleAPI::LoadPerfil()
{
    FErro.clear();
    try {
        const QString base = Ajuste("GOOGLE_PEOPLE_URL", "https://people.googleapis.com/v1");
        const THttpResposta resposta
            = Chamar("GET", base + QStringLiteral("/people/me?personFields=names,emailAddresses,photos"));
        if (resposta.Status != 200)
            throw TExceptionValidacao(ErroDaResposta(resposta));
        const TJson pessoa = LerJson(resposta);
        Nome = PrimeiroTexto(pessoa, "names", "displayName");
        Email = PrimeiroTexto(pessoa, "emailAddresses", "value");
        Foto = QImage();
        const QString foto = PrimeiroTexto(pessoa, "photos", "url");
        if (!foto.isEmpty()) {
            THttpCliente cliente;
            cliente.Proxy = TProxyCfgIni::RetornaConfigsProxy();
            const THttpResposta imagem = cliente.Get(foto);
            if (imagem.Status == 200)
                Foto.loadFromData(imagem.Corpo);
        }
        return true;
    } catch (const std::exception &erro) {
        return Falhou(erro);
    }
}

void TOtr_GoogleAPI::Deslogar()
{
    FErro.clear();
    if (FUsuario == 0)
        return;
    const QString refresh = LerToken(kRefreshToken, FUsuario);
    try {
        // Revoking the refresh token ends the access tokens made from it too.
        if (!TOAuth2Desktop(Provedor()).Revogar(refresh))
            FErro = QStringLiteral("O Google não confirmou a revogação do acesso.");
    } catch (const std::exception &erro) {
        FErro = QString::fromUtf8(erro.what());
    }
    if (!FErro.isEmpty())
        qCInfo(lcGoogle) << "revogação não confirmada:" << FErro;
    ExcluirVinculo();
    Nome.clear();
    Email.clear();
    Foto = QImage();
}

// ---- calendar ---------------------------------------------------------------------------------

namespace {

const char *const kFusoCalendario = "America/Sao_Paulo";

// A start or end as the Calendar API takes it: a date for an all-day event, else a local
// date-time with its time zone.
TJson MomentoCalendario(TDateTime pData, TDateTime pHora, bool pDiaInteiro)
{
    const QDate dia = Rtl::ToQDate(pData);
    if (pDiaInteiro)
        return { { "date", dia.toString(QStringLiteral("yyyy-MM-dd")).toStdString() } };
    const QDateTime momento(dia, Rtl::ToQDateTime(pHora).time());
    return { { "dateTime", momento.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toStdString() },
        { "timeZone", kFusoCalendario } };
}

} // namespace

void TOtr_GoogleAPI::EnviarOuAtualizarEventoCalendario(TDateTime Data_Inicio, TDateTime Data_Fim,
    TDateTime Hora_Inicio, TDateTime Hora_Fim, int Status, bool DiaInteiro, const QString &Titulo,
    const QString &Descricao, const QString &Localizacao, const QString &UUID, bool pExibeAviso,
    QString &UUIDOut)
{
    UUIDOut.clear();
    TJson evento { { "summary", Titulo.toStdString() }, { "description", Descricao.toStdString() },
        { "location", Localizacao.toStdString() },
        { "start", MomentoCalendario(Data_Inicio, Hora_Inicio, DiaInteiro) },
        { "end", MomentoCalendario(Data_Fim, Hora_Fim, DiaInteiro) } };
    evento["status"] = Status == 2 ? "cancelled" : "confirmed";
    const QByteArray corpo = QByteArray::fromStdString(evento.dump());
    const THttpCliente::TCabecalhos json { { "Content-Type", "application/json; charset=UTF-8" } };
    const QString eventos = Ajuste("GOOGLE_CALENDAR_URL", "https://www.googleapis.com/calendar/v3")
        + QStringLiteral("/calendars/primary/events");

    const auto progresso = AbrirProgresso(QStringLiteral("Enviando o evento ao Google Agenda..."), false);
    THttpResposta resposta;
    bool atualizado = false;
    if (!UUID.trimmed().isEmpty()) {
        resposta = Chamar("PUT",
            eventos + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(UUID.trimmed())), corpo,
            json);
        atualizado = resposta.Status == 200;
    }
    // No earlier event, or one the calendar has no more (deleted there): a new one.
    if (UUID.trimmed().isEmpty() || resposta.Status == 404 || resposta.Status == 410)
        resposta = Chamar("POST", eventos, corpo, json);
    if (resposta.Status != 200) {
        const TJson erro = LerJson(resposta);
        QString mensagem;
        if (erro.is_object() && erro.contains("error") && erro["error"].is_object())
            mensagem = TextoJson(erro["error"], "message");
        if (mensagem.isEmpty())
            mensagem = QString::fromUtf8(resposta.Corpo);
        TPN_Mensagem::Aviso(
            QStringLiteral("Erro ao enviar evento: [%1] %2").arg(resposta.Status).arg(mensagem));
        return;
    }
    UUIDOut = TextoJson(LerJson(resposta), "id");
    if (pExibeAviso && !UUIDOut.isEmpty())
        TPN_Mensagem::Aviso(atualizado ? QStringLiteral("Evento atualizado com sucesso!")
                                       : QStringLiteral("Evento criado com sucesso!"));
}

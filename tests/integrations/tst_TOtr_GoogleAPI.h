#pragma once
// What the Google client's tests share: a loopback Google (authorisation, token, revoke,
// People API and a picture) on one scripted server, a test opener that follows the consent
// address as a browser would, and the client pointed at both.

#include "core/THttpCliente.h"
#include "core/TInstallSettings.h"
#include "core/TPN_Sistema.h"
#include "integrations/TOAuth2Desktop.h"
#include "integrations/TOtr_GoogleAPI.h"
#include "support/TServidorHttpRoteiro.h"
#include "tst_IntegracoesTeste.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QMutex>
#include <QUrlQuery>

#include <future>
#include <optional>

namespace TestGoogle {

using TestSupport::TPedidoHttp;
using TestSupport::TServidorHttpRoteiro;

inline QUrlQuery Consulta(const QByteArray &pCaminho)
{
    return QUrlQuery(QUrl(QStringLiteral("http://h") + QString::fromLatin1(pCaminho)).query());
}

inline QString Campo(const QUrlQuery &pConsulta, const char *pNome)
{
    return pConsulta.queryItemValue(QString::fromLatin1(pNome), QUrl::FullyDecoded);
}

inline QUrlQuery Formulario(const TPedidoHttp &pPedido)
{
    return QUrlQuery(QString::fromLatin1(pPedido.Corpo).replace(QLatin1Char('+'), QLatin1Char(' ')));
}

// A contact of the People API with its telephones.
inline QByteArray Pessoa(const QString &pNome, const QStringList &pFones)
{
    QStringList fones;
    for (const QString &fone : pFones)
        fones << QStringLiteral("{\"value\":\"%1\"}").arg(fone);
    return QStringLiteral("{\"names\":[{\"displayName\":\"%1\"}],\"phoneNumbers\":[%2]}")
        .arg(pNome, fones.join(QLatin1Char(',')))
        .toUtf8();
}

inline QByteArray Pagina(const QList<QByteArray> &pPessoas, const QString &pProxima)
{
    QByteArray corpo = "{\"connections\":[" + QByteArrayList(pPessoas).join(',') + "]";
    if (!pProxima.isEmpty())
        corpo += ",\"nextPageToken\":\"" + pProxima.toUtf8() + "\"";
    return corpo + "}";
}

class TGoogleLocal {
public:
    TGoogleLocal()
    {
        QImage imagem(4, 4, QImage::Format_RGB32);
        imagem.fill(Qt::red);
        QBuffer buffer(&FFoto);
        buffer.open(QIODevice::WriteOnly);
        imagem.save(&buffer, "PNG");
    }

    // What the scripted server is told; set before the call that meets it.
    struct TRoteiro {
        std::optional<QString> EstadoDevolvido; // the state the redirect carries; none: the one asked
        QString ErroNoNavegador; // "access_denied": the user refused
        QString TokenAceito = QStringLiteral("acesso-1");
        bool RefreshRevogado = false;
        QList<QByteArray> Paginas; // contacts, one body per page, chained by "p<n>"
        int PaginaComFalha = -1;
        int StatusPerfil = 200;
        QString Prefixo; // put before every token issued, to tell two providers apart
        int StatusPermissao = 200; // of the Drive's sharing permission
        QString SessaoUpload; // where the resumable upload continues; none: this server
        int StatusTokenRecusado = 401; // how a call with a token not accepted is answered
        bool AceitaRenovado = false; // the renewed token is accepted beside TokenAceito
        int StatusCalendario = 0; // every calendar call answers it; 0: the calendar works
    };
    TRoteiro Roteiro() const
    {
        QMutexLocker trava(&FLock);
        return FRoteiro;
    }
    void Alterar(const std::function<void(TRoteiro &)> &pAlteracao)
    {
        QMutexLocker trava(&FLock);
        pAlteracao(FRoteiro);
    }

    QList<TPedidoHttp> Pedidos(const QByteArray &pPrefixo) const
    {
        QList<TPedidoHttp> filtrados;
        for (const TPedidoHttp &pedido : Servidor.Pedidos())
            if (pedido.Caminho.startsWith(pPrefixo))
                filtrados << pedido;
        return filtrados;
    }
    // Token requests of one grant type.
    int Concessoes(const char *pTipo) const
    {
        int total = 0;
        for (const TPedidoHttp &pedido : Pedidos("/token"))
            total += Campo(Formulario(pedido), "grant_type") == QLatin1String(pTipo);
        return total;
    }

    QByteArray Foto() const { return FFoto; }

    // The events of the primary calendar by id, each as its last body sent.
    QMap<QString, QByteArray> Eventos() const
    {
        QMutexLocker trava(&FLock);
        return FEventos;
    }
    // Deleted at Google: the calendar no longer has it.
    void RemoverEvento(const QString &pId)
    {
        QMutexLocker trava(&FLock);
        FEventos.remove(pId);
    }

    TServidorHttpRoteiro Servidor { [this](const TPedidoHttp &pPedido, int) { return Responder(pPedido); } };

private:
    QByteArray Responder(const TPedidoHttp &pPedido)
    {
        const TRoteiro roteiro = Roteiro();
        const QByteArray &caminho = pPedido.Caminho;
        if (caminho.startsWith("/auth"))
            return Autorizacao(Consulta(caminho), roteiro);
        if (caminho.startsWith("/token"))
            return Token(Formulario(pPedido), roteiro);
        if (caminho.startsWith("/revoke"))
            return TServidorHttpRoteiro::Resposta(200, "{}");
        if (caminho.startsWith("/foto.png"))
            return TServidorHttpRoteiro::Resposta(200, FFoto, "image/png");
        const QByteArray autorizacao = pPedido.Cabecalhos.value("authorization");
        if (autorizacao != "Bearer " + roteiro.TokenAceito.toUtf8()
            && !(roteiro.AceitaRenovado && autorizacao == "Bearer " + roteiro.Prefixo.toUtf8() + "acesso-2"))
            return TServidorHttpRoteiro::Resposta(roteiro.StatusTokenRecusado,
                QStringLiteral(R"({"error":{"code":%1,"message":"Invalid Credentials"}})")
                    .arg(roteiro.StatusTokenRecusado)
                    .toUtf8());
        if (caminho.startsWith("/calendar/v3/calendars/primary/events"))
            return Calendario(pPedido, roteiro);
        if (caminho.startsWith("/upload/drive/v3/files"))
            return IniciarUpload(roteiro);
        if (caminho.startsWith("/upload/sessao-1"))
            return TServidorHttpRoteiro::Resposta(200, R"({"id":"arquivo-1"})");
        if (caminho.startsWith("/drive/v3/files/arquivo-1/permissions"))
            return roteiro.StatusPermissao == 200
                ? TServidorHttpRoteiro::Resposta(200, R"({"id":"anyoneWithLink"})")
                : TServidorHttpRoteiro::Resposta(roteiro.StatusPermissao,
                    R"({"error":{"code":403,"message":"The user has not granted the app write access to the file."}})");
        if (caminho.startsWith("/drive/v3/files/arquivo-1?fields=webViewLink"))
            return TServidorHttpRoteiro::Resposta(
                200, R"({"webViewLink":"https://drive.google.com/file/d/arquivo-1/view"})");
        if (caminho.startsWith("/people/me/connections"))
            return Contatos(Consulta(caminho), roteiro);
        if (caminho.startsWith("/people/me"))
            return roteiro.StatusPerfil != 200
                ? TServidorHttpRoteiro::Resposta(roteiro.StatusPerfil, "{}")
                : TServidorHttpRoteiro::Resposta(200,
                    "{\"names\":[{\"displayName\":\"Ana Souza\"}],\"emailAddresses\":[{\"value\":"
                    "\"ana.souza@exemplo.com.br\"}],\"photos\":[{\"url\":\""
                        + Servidor.Url("/foto.png").toUtf8() + "\"}]}");
        return TServidorHttpRoteiro::Resposta(404, "{}");
    }

    // The session address goes in the Location header.
    QByteArray IniciarUpload(const TRoteiro &pRoteiro) const
    {
        const QByteArray sessao
            = (pRoteiro.SessaoUpload.isEmpty() ? Servidor.Url("/upload/sessao-1") : pRoteiro.SessaoUpload)
                  .toUtf8();
        QByteArray resposta = TServidorHttpRoteiro::Resposta(200, {});
        return resposta.insert(resposta.indexOf("\r\n") + 2, "Location: " + sessao + "\r\n");
    }

    // The consent page answers with the address the browser is sent to.
    QByteArray Autorizacao(const QUrlQuery &pConsulta, const TRoteiro &pRoteiro)
    {
        {
            QMutexLocker trava(&FLock);
            FDesafio = Campo(pConsulta, "code_challenge").toLatin1();
        }
        QUrlQuery retorno;
        if (!pRoteiro.ErroNoNavegador.isEmpty())
            retorno.addQueryItem(QStringLiteral("error"), pRoteiro.ErroNoNavegador);
        else
            retorno.addQueryItem(QStringLiteral("code"), QStringLiteral("codigo-1"));
        retorno.addQueryItem(
            QStringLiteral("state"), pRoteiro.EstadoDevolvido.value_or(Campo(pConsulta, "state")));
        QUrl destino(Campo(pConsulta, "redirect_uri"));
        destino.setQuery(retorno);
        return TServidorHttpRoteiro::Resposta(
            200, destino.toString(QUrl::FullyEncoded).toUtf8(), "text/plain");
    }

    QByteArray Token(const QUrlQuery &pFormulario, const TRoteiro &pRoteiro)
    {
        const QString tipo = Campo(pFormulario, "grant_type");
        if (tipo == QLatin1String("authorization_code")) {
            QByteArray desafio;
            {
                QMutexLocker trava(&FLock);
                desafio = FDesafio;
            }
            const QByteArray verificado
                = QCryptographicHash::hash(
                    Campo(pFormulario, "code_verifier").toLatin1(), QCryptographicHash::Sha256)
                      .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
            if (Campo(pFormulario, "code") != QLatin1String("codigo-1") || verificado != desafio
                || Campo(pFormulario, "client_secret") != QLatin1String("segredo-teste"))
                return TServidorHttpRoteiro::Resposta(400, R"({"error":"invalid_grant"})");
            return TServidorHttpRoteiro::Resposta(200,
                QStringLiteral(
                    R"({"access_token":"%1acesso-1","refresh_token":"%1renovacao-1","expires_in":3600})")
                    .arg(pRoteiro.Prefixo)
                    .toUtf8());
        }
        if (pRoteiro.RefreshRevogado
            || Campo(pFormulario, "refresh_token") != pRoteiro.Prefixo + QStringLiteral("renovacao-1"))
            return TServidorHttpRoteiro::Resposta(400, R"({"error":"invalid_grant"})");
        return TServidorHttpRoteiro::Resposta(200,
            QStringLiteral(R"({"access_token":"%1acesso-2","expires_in":3600})")
                .arg(pRoteiro.Prefixo)
                .toUtf8());
    }

    QByteArray Contatos(const QUrlQuery &pConsulta, const TRoteiro &pRoteiro)
    {
        const QString token = Campo(pConsulta, "pageToken");
        const int pagina = token.isEmpty() ? 0 : token.mid(1).toInt();
        if (pagina == pRoteiro.PaginaComFalha || pagina >= pRoteiro.Paginas.size())
            return TServidorHttpRoteiro::Resposta(500, R"({"error":{"code":500,"message":"Backend Error"}})");
        return TServidorHttpRoteiro::Resposta(200, pRoteiro.Paginas[pagina]);
    }

    // Creates (POST) or replaces (PUT to its id) an event; an id the calendar does not have
    // answers 404.
    QByteArray Calendario(const TPedidoHttp &pPedido, const TRoteiro &pRoteiro)
    {
        if (pRoteiro.StatusCalendario != 0)
            return TServidorHttpRoteiro::Resposta(
                pRoteiro.StatusCalendario, R"({"error":{"code":400,"message":"Bad Request: start time"}})");
        const QByteArray prefixo = "/calendar/v3/calendars/primary/events";
        QMutexLocker trava(&FLock);
        QString id;
        if (pPedido.Metodo == "POST" && pPedido.Caminho == prefixo) {
            id = QStringLiteral("evento-%1").arg(++FUltimoEvento);
        } else if (pPedido.Metodo == "PUT") {
            id = QString::fromUtf8(QByteArray::fromPercentEncoding(pPedido.Caminho.mid(prefixo.size() + 1)));
            if (!FEventos.contains(id))
                return TServidorHttpRoteiro::Resposta(404, R"({"error":{"code":404,"message":"Not Found"}})");
        } else {
            return TServidorHttpRoteiro::Resposta(405, "{}");
        }
        FEventos[id] = pPedido.Corpo;
        return TServidorHttpRoteiro::Resposta(
            200, "{\"id\":\"" + id.toUtf8() + "\",\"status\":\"confirmed\"}");
    }

    mutable QMutex FLock;
    TRoteiro FRoteiro;
    QMap<QString, QByteArray> FEventos;
    int FUltimoEvento = 0;
    QByteArray FDesafio;
    QByteArray FFoto;
};

// Lines logged while it lives, whatever their category.
class TRegistroLog {
public:
    TRegistroLog()
    {
        Linhas().clear();
        FAnterior = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &pTexto) { Linhas() << pTexto; });
    }
    ~TRegistroLog() { qInstallMessageHandler(FAnterior); }
    static QStringList &Linhas()
    {
        static QStringList linhas;
        return linhas;
    }

private:
    QtMessageHandler FAnterior;
};

// The loopback Google and a browser that follows the consent address on a thread of its own,
// as the user's browser runs beside the program, with the Google client pointed at both.
class TAmbienteGoogle {
public:
    void Instalar()
    {
        const auto url = [this](const char *pCaminho) { return FGoogle.Servidor.Url(pCaminho); };
        TInstallSettings::Set(QStringLiteral("GOOGLE_CLIENT_ID"), QStringLiteral("cliente-teste"));
        TInstallSettings::Set(QStringLiteral("GOOGLE_CLIENT_SECRET"), QStringLiteral("segredo-teste"));
        TInstallSettings::Set(QStringLiteral("GOOGLE_AUTH_URL"), url("/auth"));
        TInstallSettings::Set(QStringLiteral("GOOGLE_TOKEN_URL"), url("/token"));
        TInstallSettings::Set(QStringLiteral("GOOGLE_REVOKE_URL"), url("/revoke"));
        TInstallSettings::Set(QStringLiteral("GOOGLE_PEOPLE_URL"), url(""));
        TInstallSettings::Set(QStringLiteral("GOOGLE_DRIVE_URL"), url("/drive/v3"));
        TInstallSettings::Set(QStringLiteral("GOOGLE_DRIVE_UPLOAD_URL"), url("/upload/drive/v3"));
        TInstallSettings::Set(QStringLiteral("GOOGLE_CALENDAR_URL"), url("/calendar/v3"));
        TOtr_GoogleAPI::INICIALIZAR();
        TPN_Sistema::InstalarAbridor([this](const QUrl &pUrl) {
            Consentimentos << pUrl;
            if (NavegadorSegue)
                FNavegador = std::async(std::launch::async, [pUrl] {
                    THttpCliente navegador;
                    const THttpResposta consentimento = navegador.Get(pUrl.toString(QUrl::FullyEncoded));
                    if (consentimento.Status == 200)
                        navegador.Get(QString::fromUtf8(consentimento.Corpo));
                });
            return true;
        });
    }
    void Remover()
    {
        if (FNavegador.valid())
            FNavegador.wait();
        TPN_Sistema::InstalarAbridor({});
        TOAuth2Credenciais::Esquecer();
        TInstallSettings::Clear();
    }

    TGoogleLocal FGoogle;
    QList<QUrl> Consentimentos;
    bool NavegadorSegue = true;
    std::future<void> FNavegador;
};

} // namespace TestGoogle

// The database of the sending dialogs' tests with the loopback Google.
class TGoogleTeste : public TIntegracoesTeste, protected TestGoogle::TAmbienteGoogle {
protected:
    void SetUp() override
    {
        TIntegracoesTeste::SetUp();
        Instalar();
    }
    void TearDown() override
    {
        Remover();
        TIntegracoesTeste::TearDown();
    }

    TOtr_GoogleAPI &Google() { return TOtr_GoogleAPI::getInstance(); }
    bool Vincular(int pUsuario = kUsuario) { return Google().Autenticar(pUsuario); }

    int Contar(const QString &pSql) { return FObservador->Valor(pSql).AsInteger(); }
    int Tokens(int pUsuario = kUsuario)
    {
        return Contar(
            QStringLiteral("select count(*) from SYS_ATUALIZACAO where UUID = '%1' and FK_SYS_USUARIO = %2")
                .arg(TOtr_GoogleAPI::UUIDTokens())
                .arg(pUsuario));
    }
    int Contatos(int pUsuario = kUsuario)
    {
        return Contar(QStringLiteral("select count(*) from EMAIL_GOOGLE_MASTER where FK_SYS_USUARIO = %1")
                          .arg(pUsuario));
    }
};

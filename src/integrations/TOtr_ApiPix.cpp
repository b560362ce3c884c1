#include "integrations/TOtr_ApiPix.h"

#include "core/TDadosGerais.h"
#include "core/TInstallSettings.h"
#include "services/T_SysControlledInicializationInternetStatus.h"

#include <QLoggingCategory>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using TJson = nlohmann::ordered_json;

Q_LOGGING_CATEGORY(lcPix, "caldrix.pix")

namespace {

const QString kRecursoCliente = u"/sys/client"_s;
const QString kErroSemInternet = u"Não foi possível se conectar com a API PIX. Sem conexão com a internet!"_s;
const QString kErroNaoIdentificado = u"Erro não identificado."_s;
const QByteArray kMascara = "****";
// The line break of the messages the screens show.
const QString kQuebra = u"\r\n"_s;

QString UrlBase()
{
    if (TOtr_ApiPix::Homologacao())
        return TInstallSettings::Get(
            u"PIX_URL_HOMOLOGACAO"_s, u"https://pix-homologacao.norvia.com.br/api"_s);
    return TInstallSettings::Get(u"PIX_URL"_s, u"https://pix.norvia.com.br/api"_s);
}

QByteArray Corpo(const QString &pCnjp, bool pStatus)
{
    TJson corpo;
    corpo["status"] = pStatus ? "Enabled" : "Disabled";
    corpo["cnpj"] = pCnjp.toStdString();
    return QByteArray::fromStdString(corpo.dump());
}

// The api keys a body carries never reach the log.
QByteArray SemChaves(const QByteArray &pTexto)
{
    static const QRegularExpression chave(
        uR"re(("apikey"\s*:\s*)"[^"]*")re"_s, QRegularExpression::CaseInsensitiveOption);
    return QString::fromUtf8(pTexto).replace(chave, uR"re(\1"****")re"_s).toUtf8();
}

TJson LerJson(const QString &pTexto)
{
    return TJson::parse(pTexto.toStdString(), nullptr, false);
}

QString Texto(const TJson &pObjeto, const char *pMembro)
{
    if (!pObjeto.is_object())
        return {};
    const auto membro = pObjeto.find(pMembro);
    return membro != pObjeto.end() && membro->is_string() ? QString::fromStdString(membro->get<std::string>())
                                                          : QString();
}

} // namespace

TOtr_ApiPix::TOtr_ApiPix(QObject *pOwner)
    : QObject(pOwner)
    , FUrl(UrlBase())
{
    FClient.Cookies = true;
    FClient.SemProxy = true;
    FClient.TimeoutMs = kTimeoutRespostaMs;
    FClient.Cabecalhos.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    FClient.Cabecalhos.append(
        qMakePair(QByteArray("X-AUTH-TOKEN"), TInstallSettings::Get(u"PIX_TOKEN"_s, {}).toUtf8()));
}

bool TOtr_ApiPix::Homologacao()
{
    return TDadosGerais::getInstance().HomologacaoPix();
}

bool TOtr_ApiPix::SemInternet()
{
    FResponseCode = 0;
    FResponse.clear();
    FErro = kErroSemInternet;
    return false;
}

bool TOtr_ApiPix::Requisitar(const QByteArray &pMetodo, const QString &pRecurso, const QByteArray &pCorpo)
{
    const QString url = FUrl + pRecurso;
    qCInfo(lcPix).noquote() << pMetodo << url << "X-AUTH-TOKEN:" << kMascara << pCorpo;
    const THttpResposta resposta = FClient.Enviar(pMetodo, url, pCorpo);
    FResponseCode = int(resposta.Status);
    FResponse = QString::fromUtf8(resposta.Corpo);
    FErro = resposta.Erro;
    if (!FErro.isEmpty())
        qCWarning(lcPix).noquote() << pMetodo << url << "falhou:" << FErro;
    else
        qCInfo(lcPix).noquote() << pMetodo << url << FResponseCode << SemChaves(resposta.Corpo);
    return FErro.isEmpty();
}

// The service's "message" and the "message" of each of its "fields", one a line.
void TOtr_ApiPix::ErroDaResposta()
{
    if (!FErro.isEmpty())
        return;
    const TJson json = LerJson(FResponse);
    QStringList mensagens;
    if (const QString mensagem = Texto(json, "message"); !mensagem.isEmpty())
        mensagens << mensagem;
    if (json.is_object() && json.contains("fields") && json["fields"].is_array())
        for (const TJson &campo : json["fields"])
            if (const QString mensagem = Texto(campo, "message"); !mensagem.isEmpty())
                mensagens << mensagem;
    FErro = mensagens.isEmpty() ? kErroNaoIdentificado + kQuebra + FResponse : mensagens.join(kQuebra);
}

bool TOtr_ApiPix::EnviarCliente(
    const QString &pCnjp, bool pStatus, QString &pIdRetorno, QString &pApiKeyRetorno)
{
    pIdRetorno.clear();
    pApiKeyRetorno.clear();
    if (!GetGInternetStatus())
        return SemInternet();
    if (Requisitar("POST", kRecursoCliente, Corpo(pCnjp, pStatus)) && FResponseCode == 200) {
        const TJson json = LerJson(FResponse);
        if (json.is_array() && !json.empty()) {
            pIdRetorno = Texto(json[0], "id");
            pApiKeyRetorno = Texto(json[0], "apikey");
        }
        if (!pIdRetorno.isEmpty() && !pApiKeyRetorno.isEmpty())
            return true;
        // An acceptance without the pair would leave the registration without its link.
        FErro = kErroNaoIdentificado + kQuebra + FResponse;
        return false;
    }
    ErroDaResposta();
    return false;
}

bool TOtr_ApiPix::AtualizarCliente(const QString &pIdCliente, const QString &pCnjp, bool pStatus)
{
    if (!GetGInternetStatus())
        return SemInternet();
    if (Requisitar("PUT", kRecursoCliente + u'/' + pIdCliente, Corpo(pCnjp, pStatus)) && FResponseCode == 200)
        return true;
    ErroDaResposta();
    return false;
}

bool TOtr_ApiPix::ConsultaStatusServidor()
{
    return Requisitar("GET", kRecursoCliente, {});
}

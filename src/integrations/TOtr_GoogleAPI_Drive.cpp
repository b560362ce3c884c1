// The Google client's Drive sending: a resumable upload, a reading permission for anyone with
// the link, then the link.

#include "integrations/TOtr_GoogleAPI.h"

#include "access/Tf_Progress.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>

#include <nlohmann/json.hpp>

namespace {

using TJson = nlohmann::json;

QString Endereco(const char *pChave, const char *pPadrao)
{
    return TInstallSettings::Get(QString::fromLatin1(pChave), QString::fromLatin1(pPadrao));
}

QString TextoDe(const THttpResposta &pResposta, const char *pCampo)
{
    const TJson json = TJson::parse(pResposta.Corpo.toStdString(), nullptr, false);
    return json.is_object() && json.contains(pCampo) && json[pCampo].is_string()
        ? QString::fromStdString(json[pCampo].get<std::string>())
        : QString();
}

void Exigir(const THttpResposta &pResposta, std::initializer_list<long> pAceitos)
{
    for (const long aceito : pAceitos)
        if (pResposta.Status == aceito)
            return;
    throw TExceptionValidacao(TOtr_GoogleAPI::ErroDaResposta(pResposta));
}

// The session address carries the bearer token next: only one on the upload's own server.
QString EnderecoDaSessao(const THttpResposta &pResposta, const QString &pUpload)
{
    const QUrl sessao(QString::fromUtf8(pResposta.Cabecalho("Location")));
    const QUrl upload(pUpload);
    if (!sessao.isValid() || sessao.scheme() != upload.scheme() || sessao.host() != upload.host()
        || sessao.port() != upload.port())
        throw TExceptionValidacao(QStringLiteral("O Google não abriu o envio do arquivo."));
    return sessao.toString(QUrl::FullyEncoded);
}

const THttpCliente::TCabecalhos kJson { { "Content-Type", "application/json; charset=UTF-8" } };

} // namespace

QString TOtr_GoogleAPI::EnviarArquivoDrive(const QString &pArquivo)
{
    QFile arquivo(pArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw TExceptionValidacao(QStringLiteral("Arquivo não encontrado!"));
    const QByteArray dados = arquivo.readAll();
    const QByteArray tipo = QMimeDatabase().mimeTypeForFile(pArquivo).name().toLatin1();
    const auto progresso = AbrirProgresso(QStringLiteral("Enviando o arquivo ao Google Drive..."), false);
    const QString upload = Endereco("GOOGLE_DRIVE_UPLOAD_URL", "https://www.googleapis.com/upload/drive/v3");
    const QString drive = Endereco("GOOGLE_DRIVE_URL", "https://www.googleapis.com/drive/v3");

    const TJson metadados { { "name", QFileInfo(pArquivo).fileName().toStdString() } };
    THttpCliente::TCabecalhos inicio = kJson;
    inicio.append({ "X-Upload-Content-Type", tipo });
    inicio.append({ "X-Upload-Content-Length", QByteArray::number(dados.size()) });
    const THttpResposta sessao
        = Chamar("POST", upload + QStringLiteral("/files?uploadType=resumable&fields=id"),
            QByteArray::fromStdString(metadados.dump()), inicio);
    Exigir(sessao, { 200 });
    const THttpResposta enviado
        = Chamar("PUT", EnderecoDaSessao(sessao, upload), dados, { { "Content-Type", tipo } });
    Exigir(enviado, { 200, 201 });
    const QString id = TextoDe(enviado, "id");
    if (id.isEmpty())
        throw TExceptionValidacao(QStringLiteral("O Google não identificou o arquivo enviado."));
    const QString enderecoArquivo
        = drive + QStringLiteral("/files/") + QString::fromLatin1(QUrl::toPercentEncoding(id));

    const THttpResposta permissao = Chamar("POST", enderecoArquivo + QStringLiteral("/permissions"),
        QByteArrayLiteral(R"({"role":"reader","type":"anyone"})"), kJson);
    Exigir(permissao, { 200 });
    const THttpResposta link = Chamar("GET", enderecoArquivo + QStringLiteral("?fields=webViewLink"));
    Exigir(link, { 200 });
    const QString endereco = TextoDe(link, "webViewLink");
    if (endereco.isEmpty())
        throw TExceptionValidacao(QStringLiteral("O Google não informou o link do arquivo."));
    return endereco;
}

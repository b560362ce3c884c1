// google_contatos_bench: the Google contact sync as the telephone pick runs it. A loopback
// People API (its own thread) serves 5,000 contacts with 8,000 telephones in pages of 1,000;
// the user is linked once through the real sign-in against the same server, then each run is
// one TOtr_GoogleAPI::SincronizarContatos: every page read, then both tables replaced in one
// transaction. Target: under 2 s.
// google_contatos_bench [--runs N]: N runs (default 5); the median and the slowest shown.

#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/THttpCliente.h"
#include "core/TInstallSettings.h"
#include "core/TPN_Sistema.h"
#include "core/TTipoComumInitialization.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "integrations/TOtr_GoogleAPI.h"

#include "TBancoBench.h"
#include "TServidorBench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

#include <atomic>

namespace {

using TBancoBench::TMedida;

constexpr int kContatos = 5000;
constexpr int kContatosComDoisTelefones = 3000; // 3,000 x 2 + 2,000 x 1 = 8,000 telephones
constexpr int kPorPagina = 1000;
constexpr double kAlvoMs = 2000;

QList<QByteArray> Paginas()
{
    QList<QByteArray> paginas;
    for (int inicio = 0; inicio < kContatos; inicio += kPorPagina) {
        QByteArrayList pessoas;
        for (int i = inicio; i < inicio + kPorPagina; ++i) {
            QByteArray fones = "{\"value\":\"(19) 9" + QByteArray::number(10000000 + i) + "\"}";
            if (i < kContatosComDoisTelefones)
                fones += ",{\"value\":\"(19) 3" + QByteArray::number(2000000 + i) + "\"}";
            pessoas << "{\"names\":[{\"displayName\":\"Contato " + QByteArray::number(i)
                    + "\"}],\"phoneNumbers\":[" + fones + "]}";
        }
        QByteArray corpo = "{\"connections\":[" + pessoas.join(',') + "]";
        if (inicio + kPorPagina < kContatos)
            corpo += ",\"nextPageToken\":\"p" + QByteArray::number(paginas.size() + 1) + "\"";
        paginas << corpo + "}";
    }
    return paginas;
}

// Authorisation, token and People API on 127.0.0.1, one request per connection.
class TGoogleBench {
public:
    TGoogleBench()
        : FPaginas(Paginas())
    {
    }
    QString Url(const char *pCaminho) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(FServidor.Porta()).arg(QLatin1String(pCaminho));
    }

private:
    static QByteArray Resposta(const QByteArray &pCorpo)
    {
        return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
            + QByteArray::number(pCorpo.size()) + "\r\n\r\n" + pCorpo;
    }

    QByteArray Responder(const QByteArray &pCaminho) const
    {
        const QUrlQuery consulta(QUrl(QStringLiteral("http://h") + QString::fromLatin1(pCaminho)).query());
        if (pCaminho.startsWith("/auth")) {
            QUrl destino(consulta.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
            destino.setQuery(QStringLiteral("code=c&state=")
                + consulta.queryItemValue(QStringLiteral("state"), QUrl::FullyEncoded));
            return Resposta(destino.toString(QUrl::FullyEncoded).toUtf8());
        }
        if (pCaminho.startsWith("/token"))
            return Resposta(R"({"access_token":"a","refresh_token":"r","expires_in":3600})");
        const QString token = consulta.queryItemValue(QStringLiteral("pageToken"));
        return Resposta(FPaginas.value(token.isEmpty() ? 0 : token.mid(1).toInt()));
    }

    void Atender(QTcpSocket &pSocket)
    {
        QByteArray pedido;
        qsizetype fimCabecalho = -1;
        qsizetype tamanho = 0;
        while (pSocket.waitForReadyRead(5000)) {
            pedido += pSocket.readAll();
            if (fimCabecalho < 0 && (fimCabecalho = pedido.indexOf("\r\n\r\n")) >= 0) {
                const qsizetype campo = pedido.toLower().indexOf("content-length:");
                tamanho = campo >= 0 && campo < fimCabecalho
                    ? pedido.mid(campo + 15, pedido.indexOf("\r\n", campo) - campo - 15)
                          .trimmed()
                          .toLongLong()
                    : 0;
            }
            if (fimCabecalho >= 0 && pedido.size() >= fimCabecalho + 4 + tamanho)
                break;
        }
        const QList<QByteArray> linha = pedido.left(pedido.indexOf("\r\n")).split(' ');
        pSocket.write(Responder(linha.value(1)));
        pSocket.waitForBytesWritten(5000);
        pSocket.disconnectFromHost();
        if (pSocket.state() != QAbstractSocket::UnconnectedState)
            pSocket.waitForDisconnected(1000);
        delete &pSocket;
    }

    const QList<QByteArray> FPaginas;
    // Last: it stops before the pages it serves go.
    TServidorBench FServidor { [this](QTcpSocket &pSocket) { Atender(pSocket); } };
};

// The browser of the sign-in: follows the consent address to the redirect.
bool Abrir(const QUrl &pUrl, std::future<void> &pNavegador)
{
    pNavegador = std::async(std::launch::async, [pUrl] {
        THttpCliente navegador;
        const THttpResposta consentimento = navegador.Get(pUrl.toString(QUrl::FullyEncoded));
        navegador.Get(QString::fromUtf8(consentimento.Corpo));
    });
    return true;
}

int Contar(const char *pTabela)
{
    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    transacao->StartTransaction();
    const std::unique_ptr<TAbsSQL> sql(transacao->GetNewAbsSQL());
    sql->SQL().SetText(QStringLiteral("select count(*) QUANTIDADE from ") + QLatin1String(pTabela));
    sql->ExecQuery();
    const int quantidade = sql->FieldByName(QStringLiteral("QUANTIDADE")).AsInteger();
    sql->Close();
    transacao->Commit();
    return quantidade;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir pasta;
    TBancoBench::Ambiente(pasta);
    QApplication app(argc, argv);
    // One line per page of every run would drown the figures.
    QLoggingCategory::setFilterRules(QStringLiteral("caldrix.google.info=false"));
    const int rodadas = TBancoBench::Rodadas(argc, argv);
    TConstanteInitialization::INICIALIZAR();
    TDadosGerais::INICIALIZAR();
    TTipoComumInitialization::INICIALIZAR();
    const QString caminho = QDir(pasta.path()).filePath(QStringLiteral("google.fdb"));
    TBancoBench::CriarComEsquema(caminho)->Detach();
    if (!TBaseDadosPadrao::BD()->Conectar(0, QString(), caminho, QStringLiteral("SYSDBA"), QString(),
            QStringLiteral("WIN1252"), QStringLiteral("N"))) {
        std::fprintf(stderr, "cannot connect to %s\n", qPrintable(caminho));
        return 1;
    }

    TGoogleBench google;
    for (const auto &[chave, valor] : { std::pair { "GOOGLE_CLIENT_ID", QStringLiteral("bench") },
             { "GOOGLE_CLIENT_SECRET", QStringLiteral("bench") }, { "GOOGLE_AUTH_URL", google.Url("/auth") },
             { "GOOGLE_TOKEN_URL", google.Url("/token") }, { "GOOGLE_PEOPLE_URL", google.Url("") } })
        TInstallSettings::Set(QString::fromLatin1(chave), valor);
    std::future<void> navegador;
    TPN_Sistema::InstalarAbridor([&navegador](const QUrl &pUrl) { return Abrir(pUrl, navegador); });
    TOtr_GoogleAPI::INICIALIZAR();
    TOtr_GoogleAPI &cliente = TOtr_GoogleAPI::getInstance();
    if (!cliente.Autenticar(1)) {
        std::fprintf(stderr, "link failed: %s\n", qPrintable(cliente.Erro()));
        return 1;
    }

    TMedida medida;
    for (int r = 0; r < rodadas; ++r) {
        QElapsedTimer relogio;
        relogio.start();
        if (!cliente.SincronizarContatos()) {
            std::fprintf(stderr, "sync failed: %s\n", qPrintable(cliente.Erro()));
            return 1;
        }
        medida.Ms.push_back(double(relogio.nsecsElapsed()) / 1e6);
    }
    const int contatos = Contar("EMAIL_GOOGLE_MASTER");
    const int telefones = Contar("EMAIL_GOOGLE_DETALHE");
    std::printf("%d contacts, %d telephones after %d runs\n", contatos, telefones, rodadas);
    std::printf("%-52s %9s %9s %9s\n", "", "median", "slowest", "target");
    TBancoBench::ImprimirLinha("sync of 5,000 contacts with 8,000 telephones (ms)", medida, kAlvoMs);
    TPN_Sistema::InstalarAbridor({});
    TBaseDadosPadrao::BD()->Desconectar(true);
    const bool linhas = contatos == kContatos && telefones == 8000;
    if (!linhas)
        std::fprintf(stderr, "unexpected rows\n");
    return linhas && medida.Maior() < kAlvoMs ? 0 : 2;
}

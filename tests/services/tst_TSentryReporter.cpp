// Error-tracker envelopes byte for byte, once as an HTTPS server on 127.0.0.1 receives one and
// otherwise as the reporter hands them to its post: the
// order of the items and of their keys, the attachment's length and bytes with no final line
// feed, line breaks of the message as spaces, the endpoints of projects 10, 11 and 29, the
// sending window of minutes divisible by 3 at both gates, and the session the login opens.

#include "core/TDadosGerais.h"
#include "core/TInstallSettings.h"
#include "services/TSentryReporter.h"
#include "support/TServidorHttpLocal.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QMutex>

#include <atomic>

using TestSupport::TServidorHttpLocal;
using TJson = nlohmann::ordered_json;

namespace {

constexpr int kEspera = 15000;

class SentryReporter : public ::testing::Test {
protected:
    // Once per program, as the program starts it; a repeated run finds it started.
    static void SetUpTestSuite()
    {
        static const bool iniciado = (TDadosGerais::INICIALIZAR(), true);
        Q_UNUSED(iniciado);
    }

    void Apontar(TServidorHttpLocal &pServidor, const char *pCodigoProduto = "2001", int pMajor = 2026)
    {
        const QString url = pServidor.Url("");
        TInstallSettings::Set(QStringLiteral("SENTRY_HOST"), url.mid(url.indexOf(QStringLiteral("//")) + 2));
        for (const int projeto : { 10, 11, 29 })
            TInstallSettings::Set(
                QStringLiteral("SENTRY_CHAVE_%1").arg(projeto), QStringLiteral("chave%1").arg(projeto));
        const QString codigo = QString::fromLatin1(pCodigoProduto);
        TSentryReporter::InstalarAmbiente({ [this] { return FAgora.load(); },
            [this] { return QStringLiteral("ID%1").arg(++FIds, 30, 10, QLatin1Char('0')); },
            [pMajor] {
                return TVersaoSistema { pMajor, 12, 31, 8752, true };
            },
            [codigo] { return codigo; }, TServidorHttpLocal::ArquivoCertificado(), {} });
    }
    // Captures the envelopes in memory, as "endpoint path" + request-like text.
    void Capturar(const char *pCodigoProduto = "2001", int pMajor = 2026)
    {
        TServidorHttpLocal semUso({}, 0, true);
        Apontar(semUso, pCodigoProduto, pMajor);
        TSentryReporter::TAmbiente ambiente;
        {
            const QString codigo = QString::fromLatin1(pCodigoProduto);
            ambiente = { [this] { return FAgora.load(); },
                [this] { return QStringLiteral("ID%1").arg(++FIds, 30, 10, QLatin1Char('0')); },
                [pMajor] {
                    return TVersaoSistema { pMajor, 12, 31, 8752, true };
                },
                [codigo] { return codigo; }, {},
                [this](const QString &pEndpoint, const QByteArray &pEnvelope) {
                    QMutexLocker locker(&FCapturaLock);
                    const QByteArray caminho = pEndpoint.mid(pEndpoint.indexOf(QLatin1Char('/'), 8)).toUtf8();
                    FCapturados << "POST " + caminho + " HTTP/1.1\r\n\r\n" + pEnvelope;
                } };
        }
        TSentryReporter::InstalarAmbiente(ambiente);
    }
    QByteArray Capturado(int pQuantos = 1)
    {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                QMutexLocker locker(&FCapturaLock);
                return FCapturados.size() >= pQuantos;
            },
            kEspera));
        QMutexLocker locker(&FCapturaLock);
        return FCapturados.value(pQuantos - 1);
    }
    int Capturados()
    {
        QMutexLocker locker(&FCapturaLock);
        return int(FCapturados.size());
    }

    void TearDown() override
    {
        TSentryReporter::AguardarEnvios(kEspera);
        TSentryReporter::InstalarAmbiente({});
        TInstallSettings::Clear();
    }

    static QByteArray Esperar(const TServidorHttpLocal &pServidor, int pQuantos = 1)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return pServidor.Pedidos().size() >= pQuantos; }, kEspera));
        return pServidor.Pedidos().value(pQuantos - 1);
    }
    static QByteArray Caminho(const QByteArray &pPedido) { return pPedido.split(' ').value(1); }
    static QByteArray Corpo(const QByteArray &pPedido)
    {
        return pPedido.mid(pPedido.indexOf("\r\n\r\n") + 4);
    }
    static std::vector<std::string> Chaves(const TJson &pObjeto)
    {
        std::vector<std::string> chaves;
        for (const auto &[chave, valor] : pObjeto.items())
            chaves.push_back(chave);
        return chaves;
    }

    // The reporter's clock, read also by its background work.
    class TRelogio {
    public:
        void operator=(const QDateTime &pAgora)
        {
            QMutexLocker locker(&FLock);
            FAgora = pAgora;
        }
        QDateTime load()
        {
            QMutexLocker locker(&FLock);
            return FAgora;
        }

    private:
        QMutex FLock;
        QDateTime FAgora { QDate(2026, 9, 16), QTime(10, 3, 0) };
    };
    TRelogio FAgora;
    QMutex FCapturaLock;
    QList<QByteArray> FCapturados;
    std::atomic<int> FIds = 0;
};

const TStackList kPilha = { { "main.cpp", "main", 12 }, { "TfCad_Tarefa.cpp", "TfCad_Tarefa::Salvar", 88 } };
const std::vector<std::string> kChavesEvento = { "event_id", "level", "timestamp", "release", "dist",
    "environment", "sdk", "user", "contexts", "exception", "tags", "extra" };

TEST_F(SentryReporter, FullReportEnvelopeWithItsPictureLast)
{
    TServidorHttpLocal servidor({}, 1, true);
    Apontar(servidor);
    const QByteArray jpeg("\xFF\xD8\xFF\x0A\x00\xD9", 6);
    TSentryReporter::SendErrorReport(
        QStringLiteral("EAccessViolation"), QStringLiteral("primeira\r\nsegunda"), kPilha, jpeg, false);
    const QByteArray pedido = Esperar(servidor);
    EXPECT_EQ(Caminho(pedido), "/api/10/envelope/?sentry_key=chave10");
    EXPECT_TRUE(pedido.contains("\r\nAccept: application/json\r\n"));
    const QByteArray corpo = Corpo(pedido);
    ASSERT_TRUE(corpo.endsWith(QByteArray("\n" + jpeg)))
        << "the picture's bytes close the envelope, no line feed after";
    const QList<QByteArray> linhas = corpo.chopped(jpeg.size()).split('\n');
    ASSERT_EQ(linhas.size(), 7) << "six lines, each ended by a line feed";
    // The event took the first identifier; the envelope header has its own.
    const QString enviado = FAgora.load().toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
    EXPECT_EQ(QString::fromUtf8(linhas[0]),
        QStringLiteral(R"({"event_id":"ID000000000000000000000000000002","sent_at":")") + enviado
            + QStringLiteral(R"(","sdk":{"name":"caldrix.sentry","version":"1.0.0"}})"));
    EXPECT_EQ(linhas[1], R"({"type":"event","content_type":"application/json"})");
    EXPECT_EQ(linhas[3], R"({"type":"session","content_type":"application/json"})");
    EXPECT_EQ(linhas[5],
        R"({"type":"attachment","filename":"screenshot.jpg","content_type":"image/jpeg","length":6})");
    const TJson evento = TJson::parse(linhas[2].toStdString());
    EXPECT_EQ(Chaves(evento), kChavesEvento);
    EXPECT_EQ(evento["release"], "2026.12.31");
    EXPECT_EQ(evento["dist"], "8752");
    const TJson excecao = evento["exception"]["values"][0];
    EXPECT_EQ(excecao["type"], "EAccessViolation");
    EXPECT_EQ(excecao["value"], "primeira  segunda");
    EXPECT_EQ(excecao["stacktrace"]["frames"][1],
        TJson::parse(
            R"({"filename":"TfCad_Tarefa.cpp","function":"TfCad_Tarefa::Salvar","lineno":88,"in_app":true})"));
    EXPECT_EQ(Chaves(evento["contexts"]), (std::vector<std::string> { "os", "app", "device" }));
    EXPECT_EQ(Chaves(evento["tags"]),
        (std::vector<std::string> { "target_platform", "device_unique_identifier", "versao", "tema" }));
    EXPECT_EQ(evento["tags"]["tema"], "Nenhum") << "no configuration to read";
    EXPECT_EQ(evento["extra"]["build_bd"], "erro ao capturar") << "no database to read";
    EXPECT_EQ(evento["extra"]["data_hora"], "16/09/2026 10:03:00");
    const TJson sessao = TJson::parse(linhas[4].toStdString());
    EXPECT_EQ(Chaves(sessao),
        (std::vector<std::string> {
            "sid", "did", "started", "init", "timestamp", "errors", "status", "attrs" }));
    EXPECT_EQ(sessao["status"], "crashed");
    EXPECT_EQ(sessao["errors"], TSentryReporter::ErrorCount());
    EXPECT_TRUE(linhas[6].isEmpty());
}

TEST_F(SentryReporter, EndpointsOfProductThreadAndUnknownProduct)
{
    struct TCaso {
        const char *Codigo;
        bool Thread;
        QByteArray Caminho;
    };
    const QList<TCaso> casos = { { "2001", false, "/api/10/envelope/?sentry_key=chave10" },
        { "2001", true, "/api/29/envelope/?sentry_key=chave29" },
        { "1017", false, "/api/11/envelope/?sentry_key=chave11" } };
    for (int i = 0; i < casos.size(); ++i) {
        Capturar(casos[i].Codigo);
        TSentryReporter::SendErrorReport(
            QStringLiteral("E"), QStringLiteral("m"), {}, QByteArray(), casos[i].Thread);
        EXPECT_EQ(Caminho(Capturado(i + 1)), casos[i].Caminho) << casos[i].Codigo;
    }
}

TEST_F(SentryReporter, ShortReportIsHeaderAndEventOnly)
{
    Capturar();
    const int antes = TSentryReporter::ErrorCount();
    TSentryReporter::SendErrorReport(
        QStringLiteral("E"), QStringLiteral("m"), kPilha, 9999, QStringLiteral("GSysCfg em TTheard"));
    const QByteArray corpo = Corpo(Capturado());
    ASSERT_TRUE(corpo.endsWith('\n'));
    const QList<QByteArray> linhas = corpo.chopped(1).split('\n');
    ASSERT_EQ(linhas.size(), 3);
    const TJson evento = TJson::parse(linhas[2].toStdString());
    EXPECT_EQ(Chaves(evento), kChavesEvento);
    EXPECT_EQ(evento["user"],
        TJson::parse(R"({"id":9999,"username":"GSysCfg em TTheard","ip_address":"{{auto}}"})"));
    EXPECT_EQ(Chaves(evento["contexts"]), (std::vector<std::string> { "os", "app" }));
    EXPECT_EQ(evento["tags"], TJson::parse(R"({"target_platform":"64"})"));
    EXPECT_EQ(evento["extra"]["alias"], "");
    EXPECT_EQ(TSentryReporter::ErrorCount(), antes + 1);
}

// 10:03:59 passes the first gate; the report is built at 10:04:00 and dropped there. Only the
// marker sent afterwards at 10:06 reaches the server.
TEST_F(SentryReporter, WindowTestedWhenCalledAndAgainWhenBuilt)
{
    Capturar();
    FAgora = QDateTime(QDate(2026, 9, 16), QTime(10, 4, 0));
    const TExceptionErroInterno erro(QStringLiteral("fora da janela"));
    TSentryReporter::SendErrorReport(erro, QString());
    TSentryReporter::SendErrorReport(erro, 9999, QStringLiteral("x"));
    FAgora = QDateTime(QDate(2026, 9, 16), QTime(10, 3, 59));
    TSentryReporter::SendErrorReport(erro, QStringLiteral("TTrd_AgendaPendente"));
    FAgora = QDateTime(QDate(2026, 9, 16), QTime(10, 4, 0));
    TSentryReporter::AguardarEnvios(kEspera);
    QCoreApplication::processEvents();
    FAgora = QDateTime(QDate(2026, 9, 16), QTime(10, 6, 0));
    TSentryReporter::SendErrorReport(
        QStringLiteral("Marca"), QStringLiteral("m"), {}, 1, QStringLiteral("u"));
    EXPECT_TRUE(Corpo(Capturado()).contains(R"("type":"Marca")"));
}

TEST_F(SentryReporter, ThreadReportFromTheExceptionCarriesTheThreadClass)
{
    Capturar();
    TSentryReporter::SendErrorReport(
        TExceptionErroInterno(QStringLiteral("falhou")), QStringLiteral("TTrd_AgendaPendente"));
    const QByteArray pedido = Capturado();
    EXPECT_EQ(Caminho(pedido), "/api/29/envelope/?sentry_key=chave29");
    const TJson evento = TJson::parse(Corpo(pedido).split('\n').value(2).toStdString());
    EXPECT_EQ(evento["exception"]["values"][0]["type"], "TTrd_AgendaPendente-TExceptionErroInterno");
    EXPECT_FALSE(evento["exception"]["values"][0]["stacktrace"]["frames"].empty())
        << "the stack of the report's caller";
}

TEST_F(SentryReporter, LoginOpensASessionExceptInDevelopmentBuilds)
{
    Capturar("2001", 2099);
    T_SysControlledInicializationSentrySession *gancho
        = T_SysControlled::Create<T_SysControlledInicializationSentrySession>();
    EXPECT_EQ(gancho->Event, T_SysControlledEvents::SysCntrlldEv_LoginAfter);
    EXPECT_EQ(gancho->Priority, T_SysControlledPriority::SysCntrlldPrrt_High);
    gancho->Execute();
    TSentryReporter::AguardarEnvios(kEspera);
    EXPECT_TRUE(Capturados() == 0);
    Capturar("2001", 2026);
    gancho->Execute();
    const QList<QByteArray> linhas = Corpo(Capturado()).split('\n');
    ASSERT_EQ(linhas.size(), 4);
    const TJson sessao = TJson::parse(linhas[2].toStdString());
    EXPECT_EQ(sessao["did"], "NORVIA_1313");
    EXPECT_EQ(sessao["init"], true);
    EXPECT_EQ(sessao["status"], "ok");
    EXPECT_EQ(sessao["sid"], TSentryReporter::SessionId().toStdString());
    EXPECT_EQ(TSentryReporter::ErrorCount(), 0);
}

TEST_F(SentryReporter, NothingIsSentWithoutHostAndKey)
{
    Capturar();
    TInstallSettings::Remove(QStringLiteral("SENTRY_HOST"));
    TSentryReporter::StartSession();
    TSentryReporter::AguardarEnvios(kEspera);
    EXPECT_TRUE(Capturados() == 0);
    Capturar();
    TInstallSettings::Remove(QStringLiteral("SENTRY_CHAVE_10"));
    TSentryReporter::StartSession();
    TSentryReporter::AguardarEnvios(kEspera);
    EXPECT_TRUE(Capturados() == 0);
    Capturar();
    TSentryReporter::StartSession();
    Capturado();
}

} // namespace

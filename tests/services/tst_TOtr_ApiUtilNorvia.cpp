// The utility web API client against servers this test starts on 127.0.0.1: the token kept per
// controller and instance for 55 minutes, the request addresses, the replies that fail and the
// error texts taken from them, the HTTPS certificate check, the kept long time-outs and the
// internet gate of the main thread.

#include "core/Rtl_Ansi.h"
#include "core/TDadosGerais.h"
#include "core/TInstallSettings.h"
#include "services/TOtr_ApiUtilNorvia.h"
#include "services/T_SysControlledInicializationInternetStatus.h"
#include "support/TServidorHttpLocal.h"

#include <gtest/gtest.h>

#include <thread>

using TestSupport::TServidorHttpLocal;
using Ctl = TApiUtilControllers;
using TJson = TOtr_ApiUtilNorvia::TJson;

namespace {

const QByteArray kLogin = "/api/v2/sys/login";
const QByteArray kCambio = "/api/v1/cambio/cambiodolar";
const QByteArray kTokenOk = TServidorHttpLocal::Ok(R"({"access_token":"tk1","expires_in":60})");

class ApiUtilNorvia : public ::testing::Test {
protected:
    // Once per program, as the program starts them; a repeated run finds them started.
    static void SetUpTestSuite()
    {
        static const bool iniciado
            = (TDadosGerais::INICIALIZAR(), T_SysControlledInicializationInternetStatus::INICIALIZAR(), true);
        Q_UNUSED(iniciado);
    }
    void SetUp() override
    {
        TInstallSettings::Set(QStringLiteral("APIUTIL_USUARIO_NORVIA"), QStringLiteral("conta_norvia"));
        TInstallSettings::Set(QStringLiteral("APIUTIL_SENHA_NORVIA"), QStringLiteral("s3nha"));
        SetGInternetStatus(true);
    }
    void TearDown() override { TInstallSettings::Clear(); }

    static void ApontarPara(const TServidorHttpLocal &pServidor)
    {
        TInstallSettings::Set(QStringLiteral("APIUTIL_URL"), pServidor.Url("/api"));
    }

    static int Logins(const TServidorHttpLocal &pServidor)
    {
        int logins = 0;
        for (const QByteArray &pedido : pServidor.Pedidos())
            logins += pedido.startsWith(QByteArray("POST " + kLogin + " "));
        return logins;
    }

    static QByteArray Corpo(const QByteArray &pPedido)
    {
        return pPedido.mid(pPedido.indexOf("\r\n\r\n") + 4);
    }
    static QByteArray Linha(const QByteArray &pPedido) { return pPedido.left(pPedido.indexOf("\r\n")); }
};

TEST_F(ApiUtilNorvia, OneLoginPerControllerAndInstanceWithinTheTokenLife)
{
    TServidorHttpLocal servidor({ { kLogin, kTokenOk }, { kCambio, TServidorHttpLocal::Ok("{}") } }, 7);
    ApontarPara(servidor);
    TJson resposta;
    {
        TOtr_ApiUtilNorvia api;
        EXPECT_TRUE(api.CambioDolar(Ctl::TApUtlUsr_Norvia, resposta));
        EXPECT_TRUE(api.CambioDolar(Ctl::TApUtlUsr_Norvia, resposta));
        EXPECT_TRUE(api.CambioDolar(Ctl::TApUtlUsr_Tef, resposta)) << "another controller, another token";
    }
    TOtr_ApiUtilNorvia outra;
    EXPECT_TRUE(outra.CambioDolar(Ctl::TApUtlUsr_Norvia, resposta)) << "another instance logs in again";
    const QList<QByteArray> pedidos = servidor.Pedidos();
    EXPECT_EQ(Logins(servidor), 3);
    EXPECT_EQ(Corpo(pedidos.value(0)), R"({"username":"conta_norvia","password":"s3nha"})");
    EXPECT_FALSE(pedidos.value(0).contains("Authorization")) << "the login carries no token";
    EXPECT_TRUE(pedidos.value(1).contains("\r\nAuthorization: bearer tk1\r\n"));
    EXPECT_TRUE(pedidos.value(1).contains("\r\nContent-Type: application/json\r\n"));
}

TEST_F(ApiUtilNorvia, TokenUsedUpToItsExpiryInclusiveThenRenewed)
{
    TServidorHttpLocal servidor({ { kLogin, kTokenOk }, { kCambio, TServidorHttpLocal::Ok("{}") } }, 5);
    ApontarPara(servidor);
    QDateTime agora(QDate(2026, 9, 16), QTime(10, 0));
    TOtr_ApiUtilNorvia api;
    api.SetRelogio([&agora] { return agora; });
    TJson resposta;
    ASSERT_TRUE(api.CambioDolar(Ctl::TApUtlUsr_Norvia, resposta));
    agora = agora.addSecs(55 * 60);
    ASSERT_TRUE(api.CambioDolar(Ctl::TApUtlUsr_Norvia, resposta));
    EXPECT_EQ(Logins(servidor), 1) << "at the expiry itself the token still serves";
    agora = agora.addMSecs(1);
    ASSERT_TRUE(api.CambioDolar(Ctl::TApUtlUsr_Norvia, resposta));
    EXPECT_EQ(Logins(servidor), 2);
}

TEST_F(ApiUtilNorvia, LoginReplyWithoutTokenFailsAndCachesNothing)
{
    TServidorHttpLocal servidor({ { kLogin, TServidorHttpLocal::Ok(R"({"user":"x"})") } }, 2);
    ApontarPara(servidor);
    TOtr_ApiUtilNorvia api;
    TJson resposta;
    EXPECT_FALSE(api.CambioDolar(Ctl::TApUtlUsr_Norvia, resposta));
    EXPECT_EQ(api.Erro(), QStringLiteral("A API Util Norvia não devolveu o token de acesso!"));
    EXPECT_FALSE(api.CambioDolar(Ctl::TApUtlUsr_Norvia, resposta));
    EXPECT_EQ(Logins(servidor), 2) << "no empty token was kept";
}

TEST_F(ApiUtilNorvia, PlaceholdersAreFilledAndEncodedAsQueryValues)
{
    struct TCaso {
        const char *Nome;
        std::function<bool(TOtr_ApiUtilNorvia &, TJson &)> Chamada;
        QByteArray Caminho;
    };
    const QList<TCaso> casos = {
        { "holidays",
            [](auto &pApi, auto &pJson) {
                return pApi.ConsultaFeriados(
                    Ctl::TApUtlUsr_Calendario, 2026, "SP", QStringLiteral("São Paulo & Cia"), pJson);
            },
            "/api/v1/calendario/feriados?ano=2026&estado=SP&cidade=S%C3%A3o%20Paulo%20%26%20Cia" },
        { "upper-case key, lower-case placeholder",
            [](auto &pApi, auto &pJson) {
                return pApi.ContingenciaFiscal(Ctl::TApUtlUsr_Contingencia, "rs", pJson);
            },
            "/api/v1/contingencia/contingenciafiscal?UF=rs" },
        { "blank values leave no query",
            [](auto &pApi, auto &pJson) {
                return pApi.ConsultaOperacao(Ctl::TApUtlUsr_Replicacao, " ", "", "  ", pJson);
            },
            "/api/v1/replicacao/consultaoperacao" },
        { "only the values given, untrimmed",
            [](auto &pApi, auto &pJson) {
                return pApi.ConsultaOperacao(Ctl::TApUtlUsr_Replicacao, "", " t1", "a/b", pJson);
            },
            "/api/v1/replicacao/consultaoperacao?token=%20t1&tipo=a%2Fb" },
        { "date pattern",
            [](auto &pApi, auto &pJson) {
                return pApi.NotificacaoCliente(Ctl::TApUtlUsr_Notificacao, 7, 2001,
                    QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 89)), pJson);
            },
            "/api/v3/notificacao/"
            "notificacao?empresa_id=7&sistema_id=2001&data_hora=04.03.2026%2005%3A06%3A07.089" },
    };
    for (const TCaso &caso : casos) {
        TServidorHttpLocal servidor(
            { { kLogin, kTokenOk }, { caso.Caminho, TServidorHttpLocal::Ok("[]") } }, 2);
        ApontarPara(servidor);
        TOtr_ApiUtilNorvia api;
        TJson resposta;
        EXPECT_TRUE(caso.Chamada(api, resposta))
            << caso.Nome << ": " << Linha(servidor.Pedidos().value(1)).constData();
        EXPECT_TRUE(resposta.is_array()) << caso.Nome;
    }
}

TEST_F(ApiUtilNorvia, OnlyStatus200SucceedsAndErrorTextsComeFromTheReply)
{
    const QByteArray validacao = "/api/v1/norvia/validausuario?user=ana&password=p%40ss";
    struct TCaso {
        QByteArray Resposta;
        bool Sucesso;
        QString Erro;
    };
    const QList<TCaso> casos = {
        { TServidorHttpLocal::Ok(""), true, QString() },
        { TServidorHttpLocal::Resposta(201, "{}"), false,
            QStringLiteral("Ocorreu um erro não identificado ao consultar API Util Norvia!") },
        { TServidorHttpLocal::Resposta(204, ""), false, QString() },
        { TServidorHttpLocal::Resposta(400, R"({"erro":"Usuário inválido","error":"x"})"), false,
            QStringLiteral("Usuário inválido") },
        { TServidorHttpLocal::Resposta(401, R"({"error":"unauthorized"})"), false,
            QStringLiteral("unauthorized") },
        { TServidorHttpLocal::Resposta(500, R"({"erro":{"codigo":3}})"), false,
            QStringLiteral(R"({"codigo":3})") },
        { TServidorHttpLocal::Resposta(502, "Bad gateway"), false, QStringLiteral("Bad gateway") },
    };
    for (const TCaso &caso : casos) {
        TServidorHttpLocal servidor({ { kLogin, kTokenOk }, { validacao, caso.Resposta } }, 2);
        ApontarPara(servidor);
        TOtr_ApiUtilNorvia api;
        EXPECT_EQ(api.ValidaUsuario(Ctl::TApUtlUsr_Norvia, "ana", "p@ss"), caso.Sucesso)
            << caso.Resposta.constData();
        EXPECT_EQ(api.Erro(), caso.Erro) << caso.Resposta.constData();
        EXPECT_NE(api.ResponseCode(), 0);
    }
}

TEST_F(ApiUtilNorvia, PostBodiesTravelInTheAnsiCodePage)
{
    TServidorHttpLocal servidor(
        { { kLogin, kTokenOk }, { "/api/v2/baselegal/logbaselegal", TServidorHttpLocal::Ok("") } }, 2);
    ApontarPara(servidor);
    TOtr_ApiUtilNorvia api;
    TJson dados = TJson::object();
    dados["z"] = "alteração";
    dados["a"] = 1;
    ASSERT_TRUE(api.logBaseLegal(Ctl::TApUtlUsr_BaseLegal, dados));
    EXPECT_EQ(Corpo(servidor.Pedidos().value(1)), Rtl::ToAnsi(QStringLiteral(R"({"z":"alteração","a":1})")));
}

TEST_F(ApiUtilNorvia, TaxTableTimeOutsStayForLaterCalls)
{
    TServidorHttpLocal servidor(
        { { kLogin, kTokenOk },
            { "/api/v1/reformatributaria/aliquota?update_at=2026-01-01", TServidorHttpLocal::Ok("{}") },
            { kCambio, TServidorHttpLocal::Ok("{}") } },
        3);
    ApontarPara(servidor);
    TOtr_ApiUtilNorvia api;
    EXPECT_EQ(api.Client().TimeoutMs, 10000);
    TJson resposta;
    ASSERT_TRUE(api.ConsultaAliquota(Ctl::TApUtlUsr_Norvia, "2026-01-01", resposta));
    ASSERT_TRUE(api.CambioDolar(Ctl::TApUtlUsr_Norvia, resposta));
    EXPECT_EQ(api.Client().ConexaoTimeoutMs, 60000);
    EXPECT_EQ(api.Client().TimeoutMs, 120000);
}

TEST_F(ApiUtilNorvia, HttpsWithTheServerCertificateTrustedOnly)
{
    TServidorHttpLocal servidor(
        { { kLogin, kTokenOk }, { kCambio, TServidorHttpLocal::Ok(R"({"usd":5})") } }, 3, true);
    ApontarPara(servidor);
    TJson resposta;
    TOtr_ApiUtilNorvia api;
    api.Client().ArquivoCA = TServidorHttpLocal::ArquivoCertificado();
    ASSERT_TRUE(api.CambioDolar(Ctl::TApUtlUsr_Norvia, resposta)) << api.Erro().toStdString();
    EXPECT_EQ(resposta["usd"], 5);
    TOtr_ApiUtilNorvia desconfiada;
    EXPECT_FALSE(desconfiada.CambioDolar(Ctl::TApUtlUsr_Norvia, resposta))
        << "a self-signed certificate is refused";
    EXPECT_EQ(desconfiada.ResponseCode(), 0);
    EXPECT_FALSE(desconfiada.Erro().isEmpty());
}

TEST_F(ApiUtilNorvia, MainThreadOfflineRefusesWhileWorkersTryAndReportTheTransportError)
{
    TInstallSettings::Set(QStringLiteral("APIUTIL_URL"), QStringLiteral("http://127.0.0.1:1/api"));
    SetGInternetStatus(false);
    TJson resposta;
    TOtr_ApiUtilNorvia principal;
    EXPECT_FALSE(principal.CambioDolar(Ctl::TApUtlUsr_Norvia, resposta));
    EXPECT_EQ(principal.Erro(),
        QStringLiteral("Não foi possível se conectar com a API UTIL. Sem conexão com a internet!"));
    EXPECT_EQ(principal.ResponseCode(), 0);
    QString erroWorker;
    std::thread worker([&] {
        TOtr_ApiUtilNorvia api;
        EXPECT_FALSE(api.CambioDolar(Ctl::TApUtlUsr_Norvia, resposta));
        erroWorker = api.Erro();
    });
    worker.join();
    EXPECT_FALSE(erroWorker.isEmpty());
    EXPECT_NE(erroWorker, principal.Erro()) << "the worker reports the refused connection";
}

} // namespace

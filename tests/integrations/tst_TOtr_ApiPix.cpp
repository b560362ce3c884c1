// The Pix service client against a server this test starts on 127.0.0.1: the three requests
// with their bodies and credential, the pair a registration returns, the error texts of a
// refusal, the offline gate that sends nothing, the status check, and a log that keeps the
// credential and the api key out.

#include "core/TDadosGerais.h"
#include "core/TInstallSettings.h"
#include "integrations/TOtr_ApiPix.h"
#include "services/T_SysControlledInicializationInternetStatus.h"
#include "support/TEnderecoSemResposta.h"
#include "support/TServidorHttpRoteiro.h"

#include <QMutex>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::TPedidoHttp;
using TestSupport::TServidorHttpRoteiro;

namespace {

const QByteArray kRegistrado = R"([{"id":"c-77","apikey":"chave-secreta-1","status":"Enabled"}])";

// Every message written while it lives.
class TCapturaLog {
public:
    TCapturaLog() { FAnterior = qInstallMessageHandler(&Guardar); }
    ~TCapturaLog()
    {
        qInstallMessageHandler(FAnterior);
        Linhas().clear();
    }
    static QStringList &Linhas()
    {
        static QStringList linhas;
        return linhas;
    }

private:
    static void Guardar(QtMsgType, const QMessageLogContext &, const QString &pMensagem)
    {
        Linhas() << pMensagem;
    }
    QtMessageHandler FAnterior = nullptr;
};

class ApiPix : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static const bool iniciado
            = (TDadosGerais::INICIALIZAR(), T_SysControlledInicializationInternetStatus::INICIALIZAR(), true);
        Q_UNUSED(iniciado);
    }
    void SetUp() override
    {
        TInstallSettings::Set(u"PIX_TOKEN"_s, u"credencial-da-casa"_s);
        TDadosGerais::getInstance().SetHomologacaoPix(false);
        SetGInternetStatus(true);
    }
    void TearDown() override
    {
        TInstallSettings::Clear();
        TDadosGerais::getInstance().SetHomologacaoPix(false);
    }
    static void ApontarPara(const TServidorHttpRoteiro &pServidor)
    {
        TInstallSettings::Set(u"PIX_URL"_s, pServidor.Url("/api"));
    }
};

TEST_F(ApiPix, ARegistrationPostsTheBodyWithTheCredentialAndReturnsThePair)
{
    TServidorHttpRoteiro servidor(
        [](const TPedidoHttp &, int) { return TServidorHttpRoteiro::Resposta(200, kRegistrado); });
    ApontarPara(servidor);
    TOtr_ApiPix api;
    QString id, chave;
    ASSERT_TRUE(api.EnviarCliente(u"11.111.111/0001-11"_s, false, id, chave)) << api.Erro().toStdString();
    EXPECT_EQ(id, u"c-77"_s);
    EXPECT_EQ(chave, u"chave-secreta-1"_s);
    EXPECT_EQ(api.ResponseCode(), 200);
    EXPECT_TRUE(api.Erro().isEmpty());
    const QList<TPedidoHttp> pedidos = servidor.Pedidos();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].Metodo, "POST");
    EXPECT_EQ(pedidos[0].Caminho, "/api/sys/client");
    EXPECT_EQ(pedidos[0].Cabecalhos.value("x-auth-token"), "credencial-da-casa");
    EXPECT_EQ(pedidos[0].Cabecalhos.value("content-type"), "application/json");
    EXPECT_EQ(pedidos[0].Corpo, R"({"status":"Disabled","cnpj":"11.111.111/0001-11"})");
}

TEST_F(ApiPix, AnUpdatePutsToTheClientsAddressAndTheStatusCheckGets)
{
    TServidorHttpRoteiro servidor([](const TPedidoHttp &pPedido, int) {
        return TServidorHttpRoteiro::Resposta(pPedido.Metodo == "GET" ? 503 : 200, "[]");
    });
    ApontarPara(servidor);
    TOtr_ApiPix api;
    EXPECT_TRUE(api.AtualizarCliente(u"c-77"_s, u"11.111.111/0001-11"_s, true)) << api.Erro().toStdString();
    EXPECT_TRUE(api.ConsultaStatusServidor()) << "a completed request, whatever its status";
    EXPECT_EQ(api.ResponseCode(), 503);
    const QList<TPedidoHttp> pedidos = servidor.Pedidos();
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos[0].Metodo + ' ' + pedidos[0].Caminho, "PUT /api/sys/client/c-77");
    EXPECT_EQ(pedidos[0].Corpo, R"({"status":"Enabled","cnpj":"11.111.111/0001-11"})");
    EXPECT_EQ(pedidos[1].Metodo + ' ' + pedidos[1].Caminho, "GET /api/sys/client");

    TInstallSettings::Set(u"PIX_URL"_s, u"http://127.0.0.1:%1/api"_s.arg(TestSupport::PortaRecusada()));
    TOtr_ApiPix recusado;
    EXPECT_FALSE(recusado.ConsultaStatusServidor());
    EXPECT_EQ(recusado.ResponseCode(), 0);
    EXPECT_FALSE(recusado.Erro().isEmpty());
}

TEST_F(ApiPix, ARefusalGivesTheServicesMessagesOrTheBody)
{
    const std::pair<QByteArray, QString> casos[] = {
        { R"({"message":"Validation failed","fields":[{"field":"cnpj","message":"cnpj is invalid"},)"
          R"({"field":"status","message":"status is required"}]})",
            u"Validation failed\r\ncnpj is invalid\r\nstatus is required"_s },
        { R"({"message":"Client c-77 not found in database"})", u"Client c-77 not found in database"_s },
        { "<html>erro interno</html>", u"Erro não identificado.\r\n<html>erro interno</html>"_s },
    };
    for (const auto &[corpo, erro] : casos) {
        SCOPED_TRACE(corpo.toStdString());
        TServidorHttpRoteiro servidor(
            [&](const TPedidoHttp &, int) { return TServidorHttpRoteiro::Resposta(400, corpo); });
        ApontarPara(servidor);
        TOtr_ApiPix api;
        QString id = u"antigo"_s, chave = u"antiga"_s;
        EXPECT_FALSE(api.EnviarCliente(u"11.111.111/0001-11"_s, true, id, chave));
        EXPECT_EQ(api.Erro(), erro);
        EXPECT_TRUE(id.isEmpty() && chave.isEmpty());
        EXPECT_FALSE(api.AtualizarCliente(u"c-77"_s, u"11.111.111/0001-11"_s, true));
        EXPECT_EQ(api.Erro(), erro);
        EXPECT_EQ(api.ResponseCode(), 400);
    }
}

TEST_F(ApiPix, OfflineNothingIsSent)
{
    TServidorHttpRoteiro servidor(
        [](const TPedidoHttp &, int) { return TServidorHttpRoteiro::Resposta(200, kRegistrado); });
    ApontarPara(servidor);
    SetGInternetStatus(false);
    TOtr_ApiPix api;
    QString id, chave;
    EXPECT_FALSE(api.EnviarCliente(u"11.111.111/0001-11"_s, true, id, chave));
    EXPECT_EQ(api.Erro(), u"Não foi possível se conectar com a API PIX. Sem conexão com a internet!"_s);
    EXPECT_FALSE(api.AtualizarCliente(u"c-77"_s, u"11.111.111/0001-11"_s, true));
    EXPECT_EQ(api.Erro(), u"Não foi possível se conectar com a API PIX. Sem conexão com a internet!"_s);
    EXPECT_TRUE(servidor.Pedidos().isEmpty());
}

TEST_F(ApiPix, TheTestFlagPicksTheTestEndpoint)
{
    TServidorHttpRoteiro producao(
        [](const TPedidoHttp &, int) { return TServidorHttpRoteiro::Resposta(200, "[]"); });
    TServidorHttpRoteiro homologacao(
        [](const TPedidoHttp &, int) { return TServidorHttpRoteiro::Resposta(200, "[]"); });
    TInstallSettings::Set(u"PIX_URL"_s, producao.Url("/api"));
    TInstallSettings::Set(u"PIX_URL_HOMOLOGACAO"_s, homologacao.Url("/api"));
    TDadosGerais::getInstance().SetHomologacaoPix(true);
    EXPECT_TRUE(TOtr_ApiPix::Homologacao());
    TOtr_ApiPix api;
    EXPECT_TRUE(api.ConsultaStatusServidor());
    EXPECT_EQ(homologacao.Pedidos().size(), 1);
    EXPECT_TRUE(producao.Pedidos().isEmpty());
}

TEST_F(ApiPix, TheLogNamesEachRequestButNeitherTheCredentialNorTheApiKey)
{
    TServidorHttpRoteiro servidor(
        [](const TPedidoHttp &, int) { return TServidorHttpRoteiro::Resposta(200, kRegistrado); });
    ApontarPara(servidor);
    TCapturaLog log;
    TOtr_ApiPix api;
    QString id, chave;
    ASSERT_TRUE(api.EnviarCliente(u"11.111.111/0001-11"_s, true, id, chave));
    const QString escrito = TCapturaLog::Linhas().join(u'\n');
    EXPECT_TRUE(escrito.contains(u"POST"_s) && escrito.contains(u"/sys/client"_s)) << escrito.toStdString();
    EXPECT_TRUE(escrito.contains(u"c-77"_s)) << escrito.toStdString();
    EXPECT_FALSE(escrito.contains(u"credencial-da-casa"_s)) << escrito.toStdString();
    EXPECT_FALSE(escrito.contains(u"chave-secreta-1"_s)) << escrito.toStdString();
}

} // namespace

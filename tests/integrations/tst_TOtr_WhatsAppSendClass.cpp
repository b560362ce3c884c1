// WhatsApp sending: the Cloud API client against a server on 127.0.0.1 (upload, then the
// message carrying the media id; the API's error text), the number and message rules, and the
// dialog's hand-off to the browser when the company has no credentials.

#include "config/TSysCfgLoader.h"
#include "core/TExceptions.h"
#include "core/TPN_Sistema.h"
#include "integrations/TOtr_WhatsAppSendClass.h"
#include "integrations/T_WhatsAppCloudApi.h"
#include "widgets/TPNControles.h"
#include "support/TServidorHttpRoteiro.h"
#include "support/TestSupport.h"
#include "tst_IntegracoesTeste.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <nlohmann/json.hpp>

namespace {

using TestSupport::TPedidoHttp;
using TestSupport::TServidorHttpRoteiro;
using TJson = nlohmann::ordered_json;

QString Falha(const std::function<void()> &pAcao)
{
    try {
        pAcao();
    } catch (const TExceptionValidacao &e) {
        return e.Message();
    }
    return QStringLiteral("(sem falha)");
}

TWhatsAppConfig Config(const QString &pUrl)
{
    return TWhatsAppConfig { pUrl + QStringLiteral("/v19.0"), QStringLiteral("10987"),
        QStringLiteral("tok-secreto") };
}

TJson Json(const QByteArray &pCorpo)
{
    return TJson::parse(pCorpo.toStdString(), nullptr, false);
}

TEST(T_WhatsAppCloudApi, TheFileIsUploadedThenTheMessageCarriesItsMediaId)
{
    TServidorHttpRoteiro servidor([](const TPedidoHttp &pPedido, int) {
        if (pPedido.Caminho.endsWith("/media"))
            return TServidorHttpRoteiro::Resposta(200, R"({"id":"MIDIA-77"})");
        return TServidorHttpRoteiro::Resposta(
            200, R"({"messaging_product":"whatsapp","messages":[{"id":"wamid.A1"}]})");
    });
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("Orçamento 12.pdf"));
    TestSupport::WriteFile(arquivo, "%PDF-1.4 conteudo");

    T_WhatsAppCloudApi(Config(servidor.Url()))
        .Enviar(QStringLiteral("5511987654321"), QStringLiteral("Segue o orçamento"), { arquivo });

    const QList<TPedidoHttp> pedidos = servidor.Pedidos();
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos[0].Metodo, "POST");
    EXPECT_EQ(pedidos[0].Caminho, "/v19.0/10987/media");
    EXPECT_EQ(pedidos[0].Cabecalhos.value("authorization"), "Bearer tok-secreto");
    EXPECT_TRUE(pedidos[0].Cabecalhos.value("content-type").startsWith("multipart/form-data; boundary="));
    EXPECT_TRUE(pedidos[0].Corpo.contains("name=\"messaging_product\"\r\n\r\nwhatsapp"));
    EXPECT_TRUE(pedidos[0].Corpo.contains("%PDF-1.4 conteudo"));
    EXPECT_TRUE(pedidos[0].Corpo.contains(
        QByteArray("filename=\"" + QStringLiteral("Orçamento 12.pdf").toUtf8() + '"')));
    EXPECT_EQ(pedidos[1].Caminho, "/v19.0/10987/messages");
    const TJson mensagem = Json(pedidos[1].Corpo);
    ASSERT_TRUE(mensagem.is_object()) << pedidos[1].Corpo.data();
    EXPECT_EQ(mensagem["to"], "5511987654321");
    EXPECT_EQ(mensagem["type"], "document");
    EXPECT_EQ(mensagem["document"]["id"], "MIDIA-77");
    EXPECT_EQ(mensagem["document"]["caption"], QStringLiteral("Segue o orçamento").toStdString());
}

TEST(T_WhatsAppCloudApi, EveryFailureRaisesWithTheServicesReason)
{
    const struct {
        QByteArray Resposta;
        QString Esperado;
    } casos[] = {
        { TServidorHttpRoteiro::Resposta(400,
              R"({"error":{"message":"(#131030) Recipient phone number not in allowed list","code":131030}})"),
            QStringLiteral(
                "Falha no envio pelo WhatsApp: (#131030) Recipient phone number not in allowed list") },
        { TServidorHttpRoteiro::Resposta(500, "<html>erro</html>", "text/html"),
            QStringLiteral("Falha no envio pelo WhatsApp (HTTP 500).") },
        { TServidorHttpRoteiro::Resposta(200, R"({"messages":[]})"),
            QStringLiteral("Falha no envio pelo WhatsApp: resposta inesperada do serviço.") },
    };
    for (const auto &caso : casos) {
        TServidorHttpRoteiro servidor([&](const TPedidoHttp &, int) { return caso.Resposta; });
        EXPECT_EQ(Falha([&] {
            T_WhatsAppCloudApi(Config(servidor.Url()))
                .EnviarTexto(QStringLiteral("5511987654321"), QStringLiteral("Oi"));
        }),
            caso.Esperado);
    }
    QTcpServer fechado;
    fechado.listen(QHostAddress::LocalHost);
    const QString url = QStringLiteral("http://127.0.0.1:%1").arg(fechado.serverPort());
    fechado.close();
    EXPECT_TRUE(Falha([&] {
        T_WhatsAppCloudApi(Config(url)).EnviarTexto(QStringLiteral("5511987654321"), {});
    }).startsWith(QStringLiteral("Não foi possível conectar ao serviço do WhatsApp: ")));
    EXPECT_EQ(Falha([] {
        T_WhatsAppCloudApi(TWhatsAppConfig {}).EnviarTexto(QStringLiteral("5511987654321"), {});
    }),
        QStringLiteral("Envio por WhatsApp não configurado."));
}

TEST(TOtr_WhatsAppSendClass, MessagesAreNormalisedBeforeSending)
{
    const struct {
        QString Entrada;
        QString Saida;
    } casos[] = {
        { QStringLiteral("Tela :Clientes"), QStringLiteral("Tela :Clientes") },
        { QStringLiteral("a  b"), QStringLiteral("a b") },
        { QStringLiteral("a     b"), QStringLiteral("a b") },
        { QStringLiteral("linha 1\r\nlinha 2"), QStringLiteral("linha 1\nlinha 2") },
        { QStringLiteral("sem\nquebra"), QStringLiteral("semquebra") },
        { QStringLiteral("a\rb\r\rc"), QStringLiteral("a\nb\n\nc") },
        { QStringLiteral(" um espaço "), QStringLiteral(" um espaço ") },
        { QString(), QString() },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(TOtr_WhatsAppSendClass::NormalizarMensagem(caso.Entrada), caso.Saida)
            << caso.Entrada.toStdString();
}

class TWhatsAppDialogoTest : public TIntegracoesTeste {
protected:
    void SetUp() override
    {
        TIntegracoesTeste::SetUp();
        TPN_Sistema::InstalarAbridor([this](const QUrl &pUrl) {
            Abertos << pUrl;
            return true;
        });
    }
    void TearDown() override
    {
        TPN_Sistema::InstalarAbridor({});
        TIntegracoesTeste::TearDown();
    }
    // The company's WhatsApp settings point at configuration 1.
    void EmpresaComConfiguracao(const QString &pIdTelefone, const QString &pToken, const QString &pUrl = {})
    {
        Executar(QStringLiteral(
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA) values (1, 'EMPRESA', 'S')"));
        Executar(QStringLiteral("insert into CADASTRO_FISCAL (FK_CADASTRO) values (1)"));
        Executar(QStringLiteral("insert into PARAMETROS_IMPRESSO (FK_EMPRESA, FK_WP_CONFIG) values (1, 1)"));
        Executar(
            QStringLiteral("insert into INTEGRACAO_WP (ID, DESCRICAO, URL_API, ID_TELEFONE, TOKEN) values "
                           "(1, 'WHATSAPP', '%1', '%2', '%3')")
                .arg(pUrl, pIdTelefone, T_WhatsAppCloudApi::CifrarToken(pToken)));
        GSysCfgLoader().Load(GSysCfg());
    }
    static TfOtr_WhatsAppSend *Dialogo(QWidget &pJanela)
    {
        auto *dialogo = qobject_cast<TfOtr_WhatsAppSend *>(&pJanela);
        if (!dialogo) {
            ADD_FAILURE() << "unexpected window " << pJanela.metaObject()->className();
            pJanela.close();
        }
        return dialogo;
    }

    QList<QUrl> Abertos;
};

TEST_F(TWhatsAppDialogoTest, NumbersGetTheCountryCodeAndWrongOnesAreRefused)
{
    const struct {
        QString Entrada;
        QString Saida; // empty: refused with Mensagem
        QString Mensagem;
    } casos[] = {
        { QStringLiteral("(11) 98765-4321"), QStringLiteral("5511987654321"), {} },
        { QStringLiteral("+55 11 98765-4321"), QStringLiteral("5511987654321"), {} },
        { QStringLiteral("1133334444"), QStringLiteral("551133334444"), {} },
        { QStringLiteral("55999998888"), QStringLiteral("5555999998888"), {} },
        { QStringLiteral("98765-4321"), {}, QStringLiteral("Telefone sem DDD.") },
        { QStringLiteral("119876543210"), {}, QStringLiteral("Número de WhatsApp inválido: 119876543210") },
        { QStringLiteral("  "), {}, QStringLiteral("Informe o número do WhatsApp.") },
    };
    for (const auto &caso : casos) {
        QString saida;
        const QString falha = Falha([&] { saida = TOtr_WhatsAppSendClass::NormalizarNumero(caso.Entrada); });
        EXPECT_EQ(saida, caso.Saida) << caso.Entrada.toStdString();
        if (caso.Saida.isEmpty()) {
            EXPECT_EQ(falha, caso.Mensagem) << caso.Entrada.toStdString();
        }
    }
}

TEST_F(TWhatsAppDialogoTest, WithoutCredentialsTheDialogHandsOffToTheBrowserAndTheFilesFolder)
{
    EmpresaComConfiguracao(QString(), QString());
    QTemporaryDir pasta;
    const QString anexo = pasta.filePath(QStringLiteral("Tela Clientes.jpg"));
    TestSupport::WriteFile(anexo, "jpeg");
    FModais.Adicionar([&](QWidget &pJanela) {
        TfOtr_WhatsAppSend *dialogo = Dialogo(pJanela);
        if (!dialogo)
            return;
        EXPECT_EQ(dialogo->lblAnexos->text(), QStringLiteral("Tela Clientes.jpg"));
        QTest::keyClicks(dialogo->edtNumero, QStringLiteral("(11) 98765-4321"));
        QTest::keyClick(dialogo->memMensagem, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(dialogo->memMensagem, QStringLiteral(" & mais"));
        QTest::mouseClick(dialogo->btnEnviar, Qt::LeftButton);
        if (dialogo->isVisible())
            dialogo->Close();
    });

    TOtr_WhatsAppSendClass::SendWhatsappArquivos(QStringLiteral("Tela :Orçamentos"), { anexo });

    EXPECT_TRUE(FModais.Esgotadas());
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
    ASSERT_EQ(Abertos.size(), 2);
    EXPECT_EQ(Abertos[0].host(), QStringLiteral("wa.me"));
    EXPECT_EQ(Abertos[0].path(), QStringLiteral("/5511987654321"));
    EXPECT_EQ(QUrlQuery(Abertos[0]).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded),
        QStringLiteral("Tela :Orçamentos & mais"));
    EXPECT_TRUE(
        Abertos[0].toString(QUrl::FullyEncoded).contains(QStringLiteral("Or%C3%A7amentos%20%26%20mais")))
        << Abertos[0].toString(QUrl::FullyEncoded).toStdString();
    EXPECT_EQ(Abertos[1], QUrl::fromLocalFile(TOtr_WhatsAppSendClass::PastaEntrega()));
    EXPECT_TRUE(QFile::exists(TOtr_WhatsAppSendClass::PastaEntrega() + QStringLiteral("Tela Clientes.jpg")));
}

TEST_F(TWhatsAppDialogoTest, WithCredentialsTheDialogSendsThroughTheApiAndAFailureKeepsIt)
{
    bool recusar = true;
    TServidorHttpRoteiro servidor([&](const TPedidoHttp &pPedido, int) {
        if (recusar)
            return TServidorHttpRoteiro::Resposta(
                401, R"({"error":{"message":"Invalid OAuth access token."}})");
        if (pPedido.Caminho.endsWith("/media"))
            return TServidorHttpRoteiro::Resposta(200, R"({"id":"M1"})");
        return TServidorHttpRoteiro::Resposta(200, R"({"messages":[{"id":"wamid.1"}]})");
    });
    EmpresaComConfiguracao(QStringLiteral("10987"), QStringLiteral("tok"), servidor.Url());
    QTemporaryDir pasta;
    const QString anexo = pasta.filePath(QStringLiteral("foto.png"));
    TestSupport::WriteFile(anexo, "png");
    FModais.Adicionar([&](QWidget &pJanela) {
        TfOtr_WhatsAppSend *dialogo = Dialogo(pJanela);
        if (!dialogo)
            return;
        EXPECT_EQ(dialogo->edtNumero->text(), QStringLiteral("11987654321"));
        QTest::mouseClick(dialogo->btnEnviar, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !FDialogos.Dialogos.isEmpty(); }, 15000));
        EXPECT_TRUE(FDialogos.Dialogos.value(0).contains(
            QStringLiteral("Falha no envio pelo WhatsApp: Invalid OAuth access token.")));
        EXPECT_TRUE(dialogo->isVisible());
        EXPECT_EQ(dialogo->memMensagem->toPlainText(), QStringLiteral("Olá\nVeja a foto"));
        recusar = false;
        QTest::mouseClick(dialogo->btnEnviar, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialogo->isVisible(); }, 15000));
        if (dialogo->isVisible())
            dialogo->Close();
    });

    TOtr_WhatsAppSendClass::SendWhatsappArquivos(
        QStringLiteral("Olá\r\nVeja  a foto"), { anexo }, QStringLiteral("11987654321"));

    EXPECT_TRUE(FModais.Esgotadas());
    EXPECT_TRUE(Abertos.isEmpty());
    const QList<TPedidoHttp> pedidos = servidor.Pedidos();
    ASSERT_EQ(pedidos.size(), 3);
    EXPECT_TRUE(pedidos[1].Caminho.endsWith("/media"));
    const TJson mensagem = Json(pedidos[2].Corpo);
    EXPECT_EQ(mensagem["type"], "image");
    EXPECT_EQ(mensagem["image"]["id"], "M1");
    EXPECT_EQ(mensagem["to"], "5511987654321");
}

} // namespace

// The satisfaction survey of a concluded ticket against servers the test starts on
// 127.0.0.1: the company's survey template filled with the ticket's data goes by WhatsApp and
// by e-mail when both are set up, a leg that is not set up is reported and never taken for
// sent, a blank destination is skipped, and the worker's run reaches the e-mail server with
// a connection of its own.

#include "tst_IntegracoesTeste.h"

#include "../support/TServidorHttpRoteiro.h"
#include "../support/TestSmtpServer.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgLoader.h"
#include "integrations/T_PesquisaSatisfacaoWhatsApp.h"
#include "integrations/T_WhatsAppCloudApi.h"

#include <nlohmann/json.hpp>

#include <QThreadPool>

using namespace Qt::StringLiterals;
using TestSupport::TPedidoHttp;
using TestSupport::TServidorHttpRoteiro;

namespace {

class PesquisaSatisfacao : public TIntegracoesTeste {
protected:
    void SetUp() override
    {
        TIntegracoesTeste::SetUp();
        Executar(
            u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA) values (1, 'NORVIA', 'NORVIA', 'S')"_s);
        Executar(
            u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA) values (500, 'MERCADO BOM PRECO', 'BOM PRECO')"_s);
        Executar(u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA) values (101, 'ANA', 'ANA T.')"_s);
        Executar(u"insert into CADASTRO_FISCAL (FK_CADASTRO) values (1)"_s);
        Executar(u"insert into NEW_SUPORTE (ID, PROTOCOLO, FK_EMPRESA, FK_TECNICO, CONTATO, ASSUNTO, STATUS) "
                 u"values "
                 "(42, '0000000042', 500, 101, 'ROBERTO', 'NOTA REJEITADA', 3)"_s);
        Executar(
            u"insert into INTEGRACAO_WP_TEMPLATE (ID, TIPO, DESCRICAO, MENSAGEM) values (7, 3, 'PESQUISA', "
            "'{CONTATO}, avalie o protocolo {PROTOCOLO} de {CLIENTE} ({ASSUNTO}, {TECNICO}).')"_s);
        Executar(
            u"insert into EMAIL (ID, EMAIL, PROVEDOR, PORTA) values (1, 'suporte@casa.com', '127.0.0.1', %1)"_s
                .arg(FSmtp.Porta()));
    }

    void Empresa(int pWhatsApp, int pTemplate, int pConta)
    {
        Executar(u"insert into PARAMETROS_IMPRESSO (FK_EMPRESA, FK_WP_CONFIG, FK_WP_TEMPLATE_PS, "
                 u"FK_WP_TEMPLATE_MAIL) "
                 "values (1, %1, %2, %3)"_s.arg(pWhatsApp)
                     .arg(pTemplate)
                     .arg(pConta));
        GSysCfgLoader().Load(GSysCfg());
    }

    static constexpr const char *kTexto
        = "ROBERTO, avalie o protocolo 0000000042 de BOM PRECO (NOTA REJEITADA, ANA T.).";
    TestSupport::TestSmtpServer FSmtp;
};

TEST_F(PesquisaSatisfacao, BothLegsCarryTheFilledTemplate)
{
    TServidorHttpRoteiro servidor([](const TPedidoHttp &, int) {
        return TServidorHttpRoteiro::Resposta(200, R"({"messages":[{"id":"wamid.P1"}]})");
    });
    Executar(
        u"insert into INTEGRACAO_WP (ID, DESCRICAO, URL_API, ID_TELEFONE, TOKEN) values (1, 'WP', '%1', '555', '%2')"_s
            .arg(servidor.Url(), T_WhatsAppCloudApi::CifrarToken(u"tok"_s)));
    Empresa(1, 7, 1);
    const T_PesquisaSatisfacaoWhatsApp::TResultado resultado
        = T_PesquisaSatisfacaoWhatsApp::Enviar(u"55(48)99912-3456"_s, u"roberto@cliente.com.br"_s, 42);
    EXPECT_TRUE(resultado.WhatsApp) << resultado.Motivos.join(u'|').toStdString();
    EXPECT_TRUE(resultado.EMail) << resultado.Motivos.join(u'|').toStdString();
    ASSERT_EQ(servidor.Pedidos().size(), 1);
    const auto corpo = nlohmann::json::parse(servidor.Pedidos().first().Corpo.toStdString(), nullptr, false);
    EXPECT_EQ(corpo.value("to", std::string()), "5548999123456");
    EXPECT_EQ(corpo["text"].value("body", std::string()), std::string(kTexto));
    ASSERT_TRUE(FSmtp.EsperarMensagens(1));
    EXPECT_TRUE(FSmtp.Mensagens().first().Texto().contains(QString::fromLatin1(kTexto)))
        << FSmtp.Mensagens().first().Texto().toStdString();
}

TEST_F(PesquisaSatisfacao, ALegNotSetUpIsReportedAndABlankDestinationSkipped)
{
    Empresa(0, 7, 0);
    const struct {
        const char *Numero;
        const char *EMail;
        const char *Motivos;
    } casos[] = {
        { "5548999123456", "roberto@cliente.com.br", "WhatsApp não configurado|E-mail não configurado" },
        { "", "  ", "" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Numero);
        const T_PesquisaSatisfacaoWhatsApp::TResultado resultado = T_PesquisaSatisfacaoWhatsApp::Enviar(
            QString::fromLatin1(caso.Numero), QString::fromLatin1(caso.EMail), 42);
        EXPECT_FALSE(resultado.WhatsApp);
        EXPECT_FALSE(resultado.EMail);
        EXPECT_EQ(resultado.Motivos.join(u'|'), QString::fromUtf8(caso.Motivos));
    }
    EXPECT_FALSE(FSmtp.EsperarMensagens(1, 500));
}

TEST_F(PesquisaSatisfacao, TheWorkerSendsWithAConnectionOfItsOwn)
{
    Empresa(0, 7, 1);
    T_PesquisaSatisfacaoWhatsApp::EnviarSegundoPlano(QString(), u"roberto@cliente.com.br"_s, 42);
    ASSERT_TRUE(FSmtp.EsperarMensagens(1));
    EXPECT_EQ(FSmtp.Mensagens().first().To, QStringList { u"roberto@cliente.com.br"_s });
    QThreadPool::globalInstance()->waitForDone();
}

} // namespace

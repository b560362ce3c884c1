#include "config/T_TerminalBroadcast.h"

#include "core/TInstallSettings.h"
#include "core/TPN_Criptografia.h"
#include "core/TPN_Sistema.h"
#include "core/T_ConfiguracaoIni.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

#include <gtest/gtest.h>

namespace {

const QString kPastaCompartilhada = QStringLiteral("\\\\SERVIDOR\\Sistemas\\64");

class T_TerminalBroadcastTest : public ::testing::Test {
protected:
    void SetUp() override { TInstallSettings::Clear(); }
    void TearDown() override { TInstallSettings::Clear(); }

    static void ServidoDaRede(const QString &pPasta)
    {
        TInstallSettings::Set(QStringLiteral("RESPONDER_INSTALADOR"), QStringLiteral("S"));
        TInstallSettings::Set(QStringLiteral("PASTA_COMPARTILHADA"), pPasta);
    }
};

TEST_F(T_TerminalBroadcastTest, ListensOnPort3024OnlyWhenTheInstallationAsks)
{
    EXPECT_EQ(T_TerminalBroadcast().UDPServer(), nullptr) << "default";

    TInstallSettings::Set(QStringLiteral("PASTA_COMPARTILHADA"), kPastaCompartilhada);
    TInstallSettings::Set(QStringLiteral("RESPONDER_INSTALADOR"), QStringLiteral("s"));
    EXPECT_EQ(T_TerminalBroadcast().UDPServer(), nullptr) << "only an exact S switches it on";

    TInstallSettings::Set(QStringLiteral("RESPONDER_INSTALADOR"), QStringLiteral("S"));
    T_TerminalBroadcast responder;
    ASSERT_NE(responder.UDPServer(), nullptr);
    EXPECT_EQ(responder.UDPServer()->localPort(), 3024);
    EXPECT_EQ(responder.UDPServer()->state(), QAbstractSocket::BoundState);
}

TEST_F(T_TerminalBroadcastTest, AProgramOnALocalFolderOpensNoPort)
{
    TInstallSettings::Set(QStringLiteral("RESPONDER_INSTALADOR"), QStringLiteral("S"));
    EXPECT_EQ(T_TerminalBroadcast().UDPServer(), nullptr) << "the executable's own folder";
    ServidoDaRede(QStringLiteral("/srv/sistemas"));
    EXPECT_EQ(T_TerminalBroadcast().UDPServer(), nullptr);
}

TEST_F(T_TerminalBroadcastTest, AWrongKeyLeavesTheProgramWithoutAResponder)
{
    ServidoDaRede(kPastaCompartilhada);
    TInstallSettings::Set(QStringLiteral("INSTALADOR_CHAVE_AES256"), QStringLiteral("curta"));
    T_TerminalBroadcast responder;
    EXPECT_EQ(responder.UDPServer(), nullptr);
    EXPECT_TRUE(responder.Msg().isEmpty());
}

TEST(T_TerminalBroadcastResposta, NamesTheServerAndTheShareFolder)
{
    const struct {
        const char *Pasta;
        const char *Resposta;
    } casos[] = {
        { "\\\\SERVIDOR\\Sistemas\\64",
            R"({"maquina":"CAIXA01","tipo":1,"ip":"SERVIDOR","pastas":["\\\\SERVIDOR\\Sistemas"]})" },
        { "\\\\SERVIDOR\\Sistemas\\64\\",
            R"({"maquina":"CAIXA01","tipo":1,"ip":"SERVIDOR","pastas":["\\\\SERVIDOR\\Sistemas"]})" },
        { "\\\\SERVIDOR\\Sistemas",
            R"({"maquina":"CAIXA01","tipo":1,"ip":"SERVIDOR","pastas":["\\\\SERVIDOR\\Sistemas"]})" },
        { "\\\\SERVIDOR\\Sistemas\\164",
            R"({"maquina":"CAIXA01","tipo":1,"ip":"SERVIDOR","pastas":["\\\\SERVIDOR\\Sistemas\\164"]})" },
        { "\\\\10.0.0.5/Sistemas",
            R"({"maquina":"CAIXA01","tipo":1,"ip":"10.0.0.5","pastas":["\\\\10.0.0.5/Sistemas"]})" },
        { "C:\\Sistemas\\64", "" },
        { "/srv/sistemas", "" },
    };
    for (const auto &c : casos)
        EXPECT_EQ(T_TerminalBroadcast::MontarResposta(QString::fromUtf8(c.Pasta), QStringLiteral("CAIXA01")),
            QString::fromUtf8(c.Resposta))
            << c.Pasta;
}

// A quote in a name is escaped, so the installer still reads valid JSON.
TEST(T_TerminalBroadcastResposta, AQuoteInANameStaysInsideItsString)
{
    EXPECT_EQ(T_TerminalBroadcast::MontarResposta(QStringLiteral("\\\\SRV\\A\"B"), QStringLiteral("PC\"1")),
        QStringLiteral(R"({"maquina":"PC\"1","tipo":1,"ip":"SRV","pastas":["\\\\SRV\\A\"B"]})"));
}

quint16 PortaLivre()
{
    QUdpSocket livre;
    livre.bind(QHostAddress::LocalHost, 0);
    return livre.localPort();
}

QByteArray ProximaResposta(QUdpSocket &pCliente)
{
    if (!pCliente.hasPendingDatagrams() && !pCliente.waitForReadyRead(10000))
        return QByteArray();
    return pCliente.receiveDatagram().data();
}

TEST_F(T_TerminalBroadcastTest, AnswersTheExactRequestWithTheEncipheredJson)
{
    const quint16 porta = PortaLivre();
    ServidoDaRede(kPastaCompartilhada);
    TInstallSettings::Set(QStringLiteral("INSTALADOR_PORTA"), QString::number(porta));
    T_TerminalBroadcast responder;
    ASSERT_NE(responder.UDPServer(), nullptr);
    ASSERT_EQ(responder.UDPServer()->localPort(), porta);

    QUdpSocket cliente;
    ASSERT_TRUE(cliente.bind(QHostAddress::LocalHost, 0));
    const auto enviar
        = [&](const QByteArray &pTexto) { cliente.writeDatagram(pTexto, QHostAddress::LocalHost, porta); };
    // Requests that are not exactly the text come first: only the later exact ones are answered.
    enviar("terminalinstaladorbroadcast");
    enviar("TerminalInstaladorBroadcast\n");
    enviar("TerminalInstaladorBroadcast");
    const QByteArray primeira = ProximaResposta(cliente);
    ASSERT_FALSE(primeira.isEmpty());
    enviar("TerminalInstaladorBroadcast");
    const QByteArray segunda = ProximaResposta(cliente);
    EXPECT_EQ(segunda, primeira) << "two requests get the same answer";
    EXPECT_FALSE(cliente.hasPendingDatagrams());

    const AnsiString chave = Rtl::ToAnsi(QStringLiteral("Caldrix:TerminalInstalador:resposta-AES256"));
    const QString json = Rtl::FromAnsi(TPN_Criptografia::DescriptografarAES256(primeira, chave));
    EXPECT_EQ(json,
        QStringLiteral(R"({"maquina":"%1","tipo":1,"ip":"SERVIDOR","pastas":["\\\\SERVIDOR\\Sistemas"]})")
            .arg(TPN_Sistema::GeNomeComputador()));
}

// Any host of the network may ask, so the answer must not be made with the key of the
// configuration file's passwords.
TEST_F(T_TerminalBroadcastTest, TheConfigurationKeyDoesNotReadTheAnswer)
{
    ServidoDaRede(kPastaCompartilhada);
    TInstallSettings::Set(QStringLiteral("INSTALADOR_PORTA"), QString::number(PortaLivre()));
    T_TerminalBroadcast responder;
    ASSERT_FALSE(responder.Msg().isEmpty());
    EXPECT_FALSE(TPN_Criptografia::DescriptografarAES256(responder.Msg(), GetChaveSenhaAES256())
                     .startsWith("{\"maquina\""));
    EXPECT_TRUE(TPN_Criptografia::DescriptografarAES256(responder.Msg(), T_TerminalBroadcast::ChaveResposta())
                    .startsWith("{\"maquina\""));
}

} // namespace

#include "core/TPN_Sistema.h"

#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

TEST(TPN_Sistema_Maquina, FirewallRulesAreNotAvailable)
{
    EXPECT_FALSE(TPN_Sistema::AbrirPortaFirewall(3050, "Firebird", "Banco", "Norvia"));
    EXPECT_FALSE(TPN_Sistema::VerificarPortaFirewall(3050));
    EXPECT_FALSE(TPN_Sistema::VerificarPortaFirewallNome("Firebird"));
}

TEST(TPN_Sistema_Maquina, SerialNumbersWithoutADriveOrVolume)
{
    EXPECT_EQ(TPN_Sistema::GetNroSerieFisicoHD(""), "");
    EXPECT_EQ(TPN_Sistema::GetNroSerieFisicoHD("Z"), "");
    EXPECT_EQ(TPN_Sistema::GetNroSerieLogicoHD("Z"), "00000000");
    EXPECT_EQ(TPN_Sistema::GetNroSerieLogicoHD(""), "00000000");
    const QString logico = TPN_Sistema::GetNroSerieLogicoHD("C");
    EXPECT_EQ(logico.size(), 8);
    EXPECT_EQ(logico, logico.toUpper());
}

// A pseudo-terminal stands in for a serial port: it has line settings to read.
class TPseudoTerminal {
public:
    TPseudoTerminal() { openpty(&FMestre, &FEscravo, FNome, nullptr, nullptr); }
    ~TPseudoTerminal()
    {
        close(FEscravo);
        close(FMestre);
    }
    QString Nome() const { return QString::fromLocal8Bit(FNome); }
    void Configurar(speed_t pVelocidade, tcflag_t pControle)
    {
        termios t {};
        tcgetattr(FEscravo, &t);
        cfsetispeed(&t, pVelocidade);
        cfsetospeed(&t, pVelocidade);
        t.c_cflag = (t.c_cflag & ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB)) | pControle;
        tcsetattr(FEscravo, TCSANOW, &t);
    }

private:
    int FMestre = -1;
    int FEscravo = -1;
    char FNome[256] {};
};

// A pseudo-terminal keeps its speed and stop bits; it forces 8 data bits without parity.
TEST(TPN_Sistema_Maquina, GetSerialConfigReadsTheLineSettings)
{
    TPseudoTerminal terminal;
    const struct {
        speed_t velocidade;
        tcflag_t controle;
        int baud;
        TSerialStopBits parada;
    } casos[] = {
        { B9600, CS8 | CSTOPB, 9600, TSerialStopBits::TSrStpBt_Two },
        { B115200, CS8, 115200, TSerialStopBits::TSrStpBt_One },
    };
    for (const auto &c : casos) {
        terminal.Configurar(c.velocidade, c.controle);
        for (const QString &nome : QStringList { terminal.Nome(), terminal.Nome() + u':' }) {
            const std::unique_ptr<TSerialConfig> serial = TPN_Sistema::GetSerialConfig(nome);
            ASSERT_NE(serial, nullptr) << nome.toStdString();
            EXPECT_EQ(serial->Port, terminal.Nome());
            EXPECT_EQ(serial->BaudRate, c.baud);
            EXPECT_EQ(serial->DataBits, 8);
            EXPECT_EQ(serial->Parity, TSerialParity::TSrPrt_None);
            EXPECT_EQ(serial->StopBits, c.parada);
            EXPECT_EQ(serial->HandShake, TSerialHandShake::TSrHdSk_XON_XOFF);
            EXPECT_FALSE(serial->HardFlow);
            EXPECT_TRUE(serial->SoftFlow);
        }
    }
    // Without the folder the name is looked up under /dev/.
    const std::unique_ptr<TSerialConfig> relativo = TPN_Sistema::GetSerialConfig(terminal.Nome().mid(5));
    ASSERT_NE(relativo, nullptr);
    EXPECT_EQ(relativo->Port, terminal.Nome().mid(5));
}

TEST(TPN_Sistema_Maquina, UnknownPortsGiveNull)
{
    for (const char *nome : { "COM250", "COM250:", "naoexiste", "", "../etc/passwd", "/etc/passwd" })
        EXPECT_EQ(TPN_Sistema::GetSerialConfig(nome), nullptr) << nome;
}

} // namespace

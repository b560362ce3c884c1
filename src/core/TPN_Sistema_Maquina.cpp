#include "core/TPN_Sistema.h"

#include "core/THPI.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

const QString kSemVolume = QStringLiteral("00000000");
constexpr int kDigitosSerieVolume = 8;

QString LerArquivo(const QString &pCaminho)
{
    QFile arquivo(pCaminho);
    return arquivo.open(QIODevice::ReadOnly) ? QString::fromLatin1(arquivo.readAll()).trimmed() : QString();
}

QChar Letra(const QString &pDrive)
{
    return pDrive.isEmpty() ? QChar() : pDrive.at(0);
}

int Velocidade(speed_t pVelocidade)
{
    static const struct {
        speed_t codigo;
        int baud;
    } tabela[] = { { B50, 50 }, { B75, 75 }, { B110, 110 }, { B134, 134 }, { B150, 150 }, { B200, 200 },
        { B300, 300 }, { B600, 600 }, { B1200, 1200 }, { B1800, 1800 }, { B2400, 2400 }, { B4800, 4800 },
        { B9600, 9600 }, { B19200, 19200 }, { B38400, 38400 }, { B57600, 57600 }, { B115200, 115200 },
        { B230400, 230400 }, { B460800, 460800 }, { B921600, 921600 } };
    for (const auto &linha : tabela)
        if (linha.codigo == pVelocidade)
            return linha.baud;
    return 0;
}

int BitsDeDados(tcflag_t pControle)
{
    switch (pControle & CSIZE) {
    case CS5:
        return 5;
    case CS6:
        return 6;
    case CS7:
        return 7;
    default:
        return 8;
    }
}

TSerialParity Paridade(tcflag_t pControle)
{
    if (!(pControle & PARENB))
        return TSerialParity::TSrPrt_None;
    const bool impar = pControle & PARODD;
    if (pControle & CMSPAR)
        return impar ? TSerialParity::TSrPrt_Mark : TSerialParity::TSrPrt_Space;
    return impar ? TSerialParity::TSrPrt_Odd : TSerialParity::TSrPrt_Even;
}

QString CaminhoDaPorta(const QString &pNome)
{
    static const QRegularExpression com(
        QStringLiteral("^COM([1-9][0-9]*)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch porta = com.match(pNome);
    if (porta.hasMatch())
        return QStringLiteral("/dev/ttyS%1").arg(porta.captured(1).toInt() - 1);
    return pNome.startsWith(u'/') ? pNome : QStringLiteral("/dev/") + pNome;
}

bool LerConfiguracao(const QString &pCaminho, termios &pConfiguracao)
{
    // Names that climb out of /dev are not ports.
    if (pCaminho.contains(QLatin1String("..")))
        return false;
    const int descritor = ::open(QFile::encodeName(pCaminho).constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    if (descritor < 0)
        return false;
    const bool lida = ::tcgetattr(descritor, &pConfiguracao) == 0;
    ::close(descritor);
    return lida;
}

} // namespace

QString TPN_Sistema::GetNroSerieFisicoHD(const QString &pDrive)
{
    if (pDrive.isEmpty())
        return QString();
    try {
        return GetDiskDriveInfo(Letra(pDrive)).SerialNumber.trimmed();
    } catch (...) {
        return QString();
    }
}

QString TPN_Sistema::GetNroSerieLogicoHD(const QString &pDrive)
{
    if (pDrive.isEmpty())
        return kSemVolume;
    const QString digitos
        = GetVolumeUUID(Letra(pDrive)).remove(QRegularExpression(QStringLiteral("[^0-9A-Fa-f]")));
    if (digitos.size() < kDigitosSerieVolume)
        return kSemVolume;
    return digitos.right(kDigitosSerieVolume).toUpper();
}

QString TPN_Sistema::GetNroSerieHD()
{
    return GetFirstFixedDiskSerial();
}

QString TPN_Sistema::GetIdentificadorMaquina()
{
    const QDir blocos(QStringLiteral("/sys/block"));
    for (const QString &disco : blocos.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString serial = LerArquivo(blocos.filePath(disco + QStringLiteral("/device/serial")));
        if (!serial.isEmpty())
            return serial;
    }
    const QString maquina = LerArquivo(QStringLiteral("/etc/machine-id"));
    if (!maquina.isEmpty())
        return maquina;
    // Never empty: machines that answer nothing above must still not share one identity.
    const QByteArray unico = QSysInfo::machineUniqueId();
    return unico.isEmpty() ? QSysInfo::machineHostName() : QString::fromLatin1(unico);
}

bool TPN_Sistema::AbrirPortaFirewall(int, const QString &, const QString &, const QString &)
{
    return false;
}

bool TPN_Sistema::VerificarPortaFirewall(int)
{
    return false;
}

bool TPN_Sistema::VerificarPortaFirewallNome(const QString &)
{
    return false;
}

std::unique_ptr<TSerialConfig> TPN_Sistema::GetSerialConfig(const QString &pPorta)
{
    const QString nome = pPorta.endsWith(u':') ? pPorta.chopped(1) : pPorta;
    if (nome.isEmpty())
        return nullptr;
    termios configuracao {};
    if (!LerConfiguracao(CaminhoDaPorta(nome), configuracao)
        && !LerConfiguracao(QStringLiteral("/dev/") + nome, configuracao))
        return nullptr;
    auto serial = std::make_unique<TSerialConfig>();
    serial->Port = nome;
    serial->BaudRate = Velocidade(cfgetispeed(&configuracao));
    serial->DataBits = BitsDeDados(configuracao.c_cflag);
    serial->Parity = Paridade(configuracao.c_cflag);
    serial->StopBits
        = (configuracao.c_cflag & CSTOPB) ? TSerialStopBits::TSrStpBt_Two : TSerialStopBits::TSrStpBt_One;
    serial->HandShake = TSerialHandShake::TSrHdSk_XON_XOFF;
    serial->HardFlow = false;
    serial->SoftFlow = true;
    return serial;
}

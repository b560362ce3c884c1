#include "config/T_TerminalBroadcast.h"

#include "core/TInstallSettings.h"
#include "core/TPN_Criptografia.h"
#include "core/TPN_Sistema.h"

#include <QCoreApplication>
#include <QNetworkDatagram>
#include <QPointer>
#include <QThread>
#include <QUdpSocket>

#include <nlohmann/json.hpp>

namespace {

constexpr quint16 kPortaInstalador = 3024;
const QByteArray kPedido = QByteArrayLiteral("TerminalInstaladorBroadcast");

QPointer<T_TerminalBroadcast> &InstanciaUnica()
{
    static QPointer<T_TerminalBroadcast> instancia;
    return instancia;
}

bool ResponderInstalador()
{
    return TInstallSettings::Get(QStringLiteral("RESPONDER_INSTALADOR"), QStringLiteral("N"))
        == QLatin1String("S");
}

QString PastaPrograma()
{
    return TInstallSettings::Get(
        QStringLiteral("PASTA_COMPARTILHADA"), QCoreApplication::applicationDirPath());
}

quint16 Porta()
{
    bool ok = false;
    const uint porta = TInstallSettings::Get(QStringLiteral("INSTALADOR_PORTA"), QString()).toUInt(&ok);
    return ok && porta > 0 && porta <= 65535 ? static_cast<quint16>(porta) : kPortaInstalador;
}

bool Separador(QChar pChar)
{
    return pChar == QLatin1Char('\\') || pChar == QLatin1Char('/');
}

// The folder of the 64-bit build ("...\64") answers with its parent.
QString SemPasta64(QString pPasta)
{
    while (pPasta.size() > 2 && Separador(pPasta.back()))
        pPasta.chop(1);
    const qsizetype ultimo
        = qMax(pPasta.lastIndexOf(QLatin1Char('\\')), pPasta.lastIndexOf(QLatin1Char('/')));
    if (ultimo > 1 && pPasta.mid(ultimo + 1) == QLatin1String("64"))
        pPasta.truncate(ultimo);
    return pPasta;
}

QString Servidor(const QString &pPasta)
{
    qsizetype fim = pPasta.indexOf(QLatin1Char('\\'), 2);
    if (fim < 0)
        fim = pPasta.indexOf(QLatin1Char('/'), 2);
    return fim < 0 ? QString() : pPasta.mid(2, fim - 2);
}

} // namespace

T_TerminalBroadcast::T_TerminalBroadcast(QObject *AOwner)
    : QObject(AOwner)
{
    if (!ResponderInstalador())
        return;
    try {
        const QString resposta = MontarResposta(PastaPrograma(), TPN_Sistema::GeNomeComputador());
        if (resposta.isEmpty())
            return;
        FMsg = TPN_Criptografia::CriptografarAES256(Rtl::ToAnsi(resposta), ChaveResposta());
        Ativar(Porta());
    } catch (const std::exception &) {
        // Without a valid key the program goes on without a responder, as on a busy port.
        FMsg.clear();
    }
}

T_TerminalBroadcast::~T_TerminalBroadcast()
{
    if (!FThread)
        return;
    FThread->quit();
    FThread->wait();
}

// Owned by the application object, so that its socket closes while the event loop's
// machinery still exists.
void T_TerminalBroadcast::INICIALIZAR()
{
    InstanciaUnica() = new T_TerminalBroadcast(QCoreApplication::instance());
}

T_TerminalBroadcast *T_TerminalBroadcast::Instancia()
{
    return InstanciaUnica();
}

QString T_TerminalBroadcast::MontarResposta(const QString &pPasta, const QString &pMaquina)
{
    const QString pasta = SemPasta64(pPasta);
    if (!pasta.startsWith(QLatin1String("\\\\")))
        return QString();
    // JSON escaping doubles every backslash, as the installer expects, and also keeps a quote
    // in a name from breaking the text.
    nlohmann::ordered_json resposta;
    resposta["maquina"] = pMaquina.toStdString();
    resposta["tipo"] = 1;
    resposta["ip"] = Servidor(pasta).toStdString();
    resposta["pastas"] = nlohmann::ordered_json::array({ pasta.toStdString() });
    return QString::fromStdString(resposta.dump());
}

AnsiString T_TerminalBroadcast::ChaveResposta()
{
    return Rtl::ToAnsi(TInstallSettings::Get(QStringLiteral("INSTALADOR_CHAVE_AES256"),
        QStringLiteral("Caldrix:TerminalInstalador:resposta-AES256")));
}

void T_TerminalBroadcast::Ativar(quint16 pPorta)
{
    auto servidor = std::make_unique<QUdpSocket>();
    if (!servidor->bind(QHostAddress::AnyIPv4, pPorta, QAbstractSocket::ShareAddress))
        return;
    FThread = new QThread(this);
    FUDPServer = servidor.release();
    FUDPServer->moveToThread(FThread);
    connect(FUDPServer, &QUdpSocket::readyRead, FUDPServer, [this] { Responder(); });
    connect(FThread, &QThread::finished, FUDPServer, &QObject::deleteLater);
    FThread->start();
}

// On the listener's thread: reads only FMsg, which is fixed before the thread starts.
void T_TerminalBroadcast::Responder()
{
    while (FUDPServer->hasPendingDatagrams()) {
        const QNetworkDatagram pedido = FUDPServer->receiveDatagram();
        if (pedido.isValid() && pedido.data() == kPedido)
            FUDPServer->writeDatagram(
                FMsg, pedido.senderAddress(), static_cast<quint16>(pedido.senderPort()));
    }
}

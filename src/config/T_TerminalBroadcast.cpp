#include "config/T_TerminalBroadcast.h"

#include "core/TInstallSettings.h"

#include <QCoreApplication>
#include <QPointer>
#include <QUdpSocket>

namespace {

constexpr quint16 kPortaInstalador = 3024;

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

} // namespace

T_TerminalBroadcast::T_TerminalBroadcast(QObject *AOwner)
    : QObject(AOwner)
{
    if (!ResponderInstalador())
        return;
    auto servidor = new QUdpSocket(this);
    if (servidor->bind(QHostAddress::AnyIPv4, kPortaInstalador, QAbstractSocket::ShareAddress))
        FUDPServer = servidor;
    else
        delete servidor;
}

T_TerminalBroadcast::~T_TerminalBroadcast() = default;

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

#pragma once
// The installer-discovery responder. Installations that want it set "RESPONDER_INSTALADOR"
// to "S" (default "N": a program started from a network share has no Linux counterpart to
// detect). It then listens on UDP port 3024 with broadcast allowed; errors while binding are
// ignored. For now it only binds: requests are received and not yet answered.
//
// Installation setting: "RESPONDER_INSTALADOR" ("S" or "N").

#include <QObject>

class QUdpSocket;

class T_TerminalBroadcast : public QObject {
    Q_OBJECT

public:
    explicit T_TerminalBroadcast(QObject *AOwner = nullptr);
    ~T_TerminalBroadcast() override;

    // Creates the single responder, kept for the life of the application object.
    static void INICIALIZAR();
    static T_TerminalBroadcast *Instancia();

    // nullptr when the responder is switched off or could not bind.
    QUdpSocket *UDPServer() const { return FUDPServer; }

private:
    QUdpSocket *FUDPServer = nullptr;
};

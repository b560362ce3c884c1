#pragma once
// The installer-discovery responder. When the program is served to the workstations from a
// network share, every running copy answers the terminal installer's request on UDP port
// 3024 with an enciphered JSON text naming the server and the shared folder, so that a new
// workstation learns where the installation lives. The listener answers on a thread of its
// own; errors while building the answer or binding leave the program without a responder.
//
// Installation settings:
//   "RESPONDER_INSTALADOR"     "S" when the program is served from a share (default "N")
//   "PASTA_COMPARTILHADA"      the program's folder as the workstations reach it, such as
//                              \\SERVIDOR\Sistemas or \\SERVIDOR\Sistemas\64 (default: the
//                              executable's own folder, which is never a share path here)
//   "INSTALADOR_PORTA"         the UDP port (default 3024)
//   "INSTALADOR_CHAVE_AES256"  key of the answer, at least 32 characters; the installer must
//                              be given the same. It is a key of its own, so that answers
//                              sent to any host of the network reveal nothing of other keys.

#include "core/Rtl_Ansi.h"

#include <QObject>
#include <QString>

class QThread;
class QUdpSocket;

class T_TerminalBroadcast : public QObject {
    Q_OBJECT

public:
    explicit T_TerminalBroadcast(QObject *AOwner = nullptr);
    ~T_TerminalBroadcast() override;

    // Creates the single responder, kept for the life of the application object.
    static void INICIALIZAR();
    static T_TerminalBroadcast *Instancia();

    // The answer before encryption for the program's folder pPasta: one-line JSON with
    // "maquina", "tipo" 1, "ip" (the server) and "pastas" (the share folder, without a last
    // element "64"). Empty when pPasta is no share path (it does not begin with "\\").
    static QString MontarResposta(const QString &pPasta, const QString &pMaquina);
    static AnsiString ChaveResposta();

    // nullptr when the responder is switched off, the folder is no share or it could not bind.
    QUdpSocket *UDPServer() const { return FUDPServer; }
    // The enciphered answer sent to every request.
    const AnsiString &Msg() const { return FMsg; }

private:
    void Ativar(quint16 pPorta);
    void Responder();

    QThread *FThread = nullptr;
    QUdpSocket *FUDPServer = nullptr;
    AnsiString FMsg;
};

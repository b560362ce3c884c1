#pragma once
// A Firebird server that a test program starts on 127.0.0.1 with its own configuration,
// security database (SYSDBA with a password of its own) and lock folder, on a free port; one per
// program, stopped when the program's tests are done.

#include "data/fb/TFbAttachment.h"

#include <QString>

namespace TestSupport {

class TServidorFirebirdTeste {
public:
    // Starts the server once; the reason it cannot run (not installed, failed to start), or
    // empty when it listens.
    static QString Iniciar();
    static void Parar();
    // The server's folder, where its databases are made.
    static QString Raiz();
    static int Porta();
    // The server's process, for a test that stops it (SIGSTOP) and lets it go on; 0 when it is
    // not running.
    static qint64 ProcessoId();
    static QString Senha();
    // Connection parameters of pArquivo inside the server's folder, as SYSDBA.
    static TFbConnectParams Params(const QString &pArquivo);
};

} // namespace TestSupport

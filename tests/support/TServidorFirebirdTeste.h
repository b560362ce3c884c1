#pragma once
// A Firebird server that a test program starts on 127.0.0.1 with its own configuration,
// security database (SYSDBA with a password of its own) and lock folder, on a free port; one per
// program, stopped when the program's tests are done.

#include "data/fb/TFbAttachment.h"

#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

class TAbsDataBase;

namespace TestSupport {

// What the second program of a two-program test was told by the first (TServidorFirebirdTeste::
// IniciarFilho): the server's port and password, the database and the test's own parameters.
struct TFilhoServidor {
    int Porta = 0; // 0: this program was not started as a second program
    QString Banco;
    QString Senha;

    bool Iniciado() const { return Porta != 0; }
    // The value of the parameter pNome given to IniciarFilho; empty when none was.
    QString Parametro(const QString &pNome) const;
    // pBase on the database, as SYSDBA in WIN1252.
    bool Conectar(TAbsDataBase &pBase) const;
};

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

    // A second program: a copy of the running test program that runs only pTeste
    // ("Suite.Name"), told the server, the database pBanco and pParametros (each in an
    // environment variable of its own), its output and errors merged. The test reads what it
    // was told with Filho.
    static std::unique_ptr<QProcess> IniciarFilho(
        const QString &pTeste, const QString &pBanco, const QList<QPair<QString, QString>> &pParametros = {});
    // In a second program, what IniciarFilho told it.
    static TFilhoServidor Filho();
    // Waits up to pEsperaMs for pFilho to end, appends what it wrote to pSaida, and answers
    // whether it ended well having passed pTeste.
    static ::testing::AssertionResult FilhoPassou(
        QProcess &pFilho, const QString &pTeste, QString &pSaida, int pEsperaMs = 120000);
    // The rest of pFilho's next line that starts with pPrefixo, every line read kept in pSaida;
    // nothing when the program ends or stays silent for 30 s first.
    static std::optional<QString> LinhaDoFilho(QProcess &pFilho, const QString &pPrefixo, QString &pSaida);
};

} // namespace TestSupport

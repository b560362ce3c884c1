#pragma once
// The data of one connect. Every connection keeps its last one, from which its
// transactions reconnect and worker threads open connections of their own.

#include <QString>

struct TConexao {
    QString IP; // empty for a local database; may carry its own port after a slash
    QString Alias; // database path or alias on the server
    QString User;
    QString Senha; // in plain text
    QString CharSet; // empty means WIN1252
    int Porta = 0; // 0 or less leaves the client's default port
};

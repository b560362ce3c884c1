#pragma once
// The sentences that replace raw error texts of the database server and of the run-time
// library in the exception dialogs. The first row whose pattern occurs in the message wins.
//
// A database error also matches a constraint row by its error code and the names it reports,
// so a row still applies where the server words the violation differently from the pattern
// (a unique index reported as such, not as a key constraint).

#include <QString>

#include <exception>
#include <optional>

class TPN_TraducaoErro {
public:
    TPN_TraducaoErro() = delete;

    static int Linhas();
    // The row matching E, or -1.
    static int Linha(const std::exception &E);
    static int Linha(const QString &pMensagem);
    static QString Mensagem(int pLinha);
    static QString Padrao(int pLinha);

    // The matching row's sentence; without one, a database error of a row held by another
    // workstation (update conflict, deadlock, lock conflict or time-out) or of a lost connection
    // gets a sentence of its own, and so does a value its column cannot hold (text too long, a
    // number out of range, a text that is no number, from the server, a variant's conversion or
    // the data layer's parameters).
    //
    // A unique index or constraint of the system's own tables that no row names matches a
    // second table of its own; any other unique value (a primary key) and a file the server
    // cannot open get a sentence each. A call of the main thread that the wait limit aborted
    // keeps its own words, which say how long the server was waited for. A disk full (the
    // server's, through a server) says nothing was stored and what to do; an administrator's
    // shutdown of the database is told as such, not as a lost connection. Any other database
    // error gets one sentence saying that the database refused the operation.
    static std::optional<QString> Traduzir(const std::exception &E);
    // Whether a violation of the unique index or constraint pIndice gets a sentence of its own,
    // reported as either.
    static bool TemMensagemIndiceUnico(const QString &pIndice);

    // E is the database's refusal of the foreign key pConstraint of pTabela, told by its
    // error code and the names it reports, whatever the wording.
    static bool ViolaChaveEstrangeira(
        const std::exception &E, const QString &pConstraint, const QString &pTabela);
};

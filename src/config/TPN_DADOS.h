#pragma once
// Small named settings kept in SYS_ATUALIZACAO: per user, or global (no user), grouped under
// a UUID text. A setting is (UUID, PARAMETRO, user or none); PARAMETRO is stored upper-cased,
// VALOR as given. The table enforces no uniqueness, so the row with the lowest ID counts.
//
// Every method joins the given transaction, else the default connection's; it starts and
// commits only a bracket it opened itself, so a caller with an open transaction can group
// several writes.

#include <QString>

class TAbsTransaction;

class TPN_DADOS {
public:
    TPN_DADOS() = delete;

    // The first value of the UUID for the user, whatever its parameter; empty when none.
    static QString Get(const QString &pUUID, int pUsuario, TAbsTransaction *pTransaction = nullptr);
    static QString Get(const QString &pUUID, const QString &pParametro, int pUsuario,
        TAbsTransaction *pTransaction = nullptr);
    static QString GetGlobal(const QString &pUUID, TAbsTransaction *pTransaction = nullptr);
    static QString GetGlobal(
        const QString &pUUID, const QString &pParametro, TAbsTransaction *pTransaction = nullptr);

    // Update the setting or insert it; the ID of the row written.
    static int SetValor(const QString &pUUID, const QString &pParametro, const QString &pValor, int pUsuario,
        TAbsTransaction *pTransaction = nullptr);
    static int SetGlobal(const QString &pUUID, const QString &pParametro, const QString &pValor,
        TAbsTransaction *pTransaction = nullptr);

    // Deletes every setting of the UUID for the user; the number of rows deleted.
    static int Excluir(const QString &pUUID, int pUsuario, TAbsTransaction *pTransaction = nullptr);
};

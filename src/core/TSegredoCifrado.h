#pragma once
// Secrets kept in tables and installation settings (account passwords, API tokens, private
// keys) are stored enciphered: AES-256 under a key that is itself an installation setting,
// the stored text marked by a prefix. A value without the prefix is an older clear one, read
// as it is, so existing rows keep working until their next save.

#include <QString>

class TSegredoCifrado {
public:
    TSegredoCifrado() = delete;

    // pChave names the installation setting holding the key; pChavePadrao is its default.
    static QString Cifrar(const QString &pTexto, const QString &pChave, const QString &pChavePadrao);
    static QString Decifrar(const QString &pGravado, const QString &pChave, const QString &pChavePadrao);
};

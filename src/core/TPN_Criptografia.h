#pragma once
// Ciphers, digests and random texts of the system. Every stored secret, password hash and
// digest-based name passes through here, so the byte layouts below must never change.
//
// Installation settings read here (each falls back to its default when unset or invalid):
//   "CRIPTO_CONSTANTE"       scrambling constant, 0..255
//   "CRIPTO_TABELA_DIGITOS"  ten distinct upper-case letters standing for the digits 0..9
//   "FIREBIRD_SENHA_PADRAO"  default database password, the silent decipherment's fallback

#include "core/Rtl_Ansi.h"

#include <QString>

class TPN_Criptografia {
public:
    // Salted triple SHA-1 of an application user's password: 40 lower-case hex digits.
    static AnsiString CriptografarSenha(const AnsiString &pPass, const AnsiString &pSalt);
    // 9 lower-case hex digits.
    static AnsiString GerarSalt();
    // 9 upper-case hex digits built from the current date and time.
    static AnsiString GerarNovoID();

    static AnsiString CriptografarSha1(const AnsiString &pValue);
    // Characters outside ASCII hash as "?", so names derived from it stay stable.
    static AnsiString CriptografarMD5(const AnsiString &Str);
    // Upper-case hex MD5 of a file's bytes; raises when the file cannot be opened.
    static AnsiString GetMD5Arquivo(const AnsiString &pFile);

    // Byte scrambling; its own inverse, so both perform the same computation.
    static AnsiString Criptografar(const AnsiString &pStr);
    static AnsiString DesCriptografar(const AnsiString &pStr);

    // Older AES text format: one Base64 layer, cipher text as long as the plain text.
    static AnsiString CriptografarAES(const AnsiString &pStr, const AnsiString &Key);
    static AnsiString DesCriptografarAES(const AnsiString &pStr, const AnsiString &Key);

    // Current AES text format: Base64(Base64(cipher) + "::" + vector text).
    static AnsiString CriptografarAES256(const AnsiString &pStr, const AnsiString &pKey);
    static AnsiString DescriptografarAES256(const AnsiString &pStr, const AnsiString &pKey);
    // Returns the default database password instead of raising.
    static AnsiString DescriptografarAES256Silencioso(const AnsiString &pStr, const AnsiString &pKey);

    // Digits to letters of the digit table and back (a foreign character gives "-1").
    static AnsiString CriptografarNumeroSimples(const AnsiString &pStr);
    static AnsiString DesCriptografarNumeroSimples(const AnsiString &pStr);

    // Size characters of the alphabet of Tipo (1..7); empty for any other Tipo.
    static QString GetRandomPassword(int Size, int Tipo);
};

#include "core/TPN_Criptografia.h"

#include "core/TPN_AnsiString.h"

#include "core/TExceptions.h"
#include "core/TInstallSettings.h"

#include <QDateTime>
#include <QFile>
#include <QThread>
#include <QtDebug>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <exception>
#include <limits>
#include <memory>

namespace {

constexpr int kAesBlock = 16;
constexpr int kAes256Key = 32;
constexpr const char *kVectorSeparator = "::";

// Installations that set nothing share these, so texts stay readable between them.
constexpr int kDefaultConstant = 173;
constexpr const char *kDefaultDigitTable = "XKPWRZMTQB";
constexpr const char *kDefaultDatabasePassword = "masterkey";

[[noreturn]] void RaiseOpenSslError(const QString &pWhat)
{
    const unsigned long code = ERR_get_error();
    QString detail;
    if (code != 0) {
        char buffer[256];
        ERR_error_string_n(code, buffer, sizeof buffer);
        detail = QStringLiteral(" (") + QString::fromLatin1(buffer) + QLatin1Char(')');
    }
    ERR_clear_error();
    throw TExceptionErroInterno(pWhat + detail);
}

int ScramblingConstant()
{
    bool ok = false;
    const int value
        = TInstallSettings::Get(QStringLiteral("CRIPTO_CONSTANTE"), QString::number(kDefaultConstant))
              .trimmed()
              .toInt(&ok);
    return ok && value >= 0 && value <= 255 ? value : kDefaultConstant;
}

bool IsDigitTable(const QByteArray &pTable)
{
    if (pTable.size() != 10)
        return false;
    for (qsizetype i = 0; i < pTable.size(); ++i)
        if (pTable[i] < 'A' || pTable[i] > 'Z' || pTable.indexOf(pTable[i]) != i)
            return false;
    return true;
}

QByteArray DigitTable()
{
    const QByteArray table = TInstallSettings::Get(
        QStringLiteral("CRIPTO_TABELA_DIGITOS"), QString::fromLatin1(kDefaultDigitTable))
                                 .trimmed()
                                 .toLatin1();
    return IsDigitTable(table) ? table : QByteArray(kDefaultDigitTable);
}

QByteArray DefaultDatabasePassword()
{
    return Rtl::ToAnsi(TInstallSettings::Get(
        QStringLiteral("FIREBIRD_SENHA_PADRAO"), QString::fromLatin1(kDefaultDatabasePassword)));
}

QByteArray Digest(const EVP_MD *pAlgorithm, const QByteArray &pData)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(pData.constData(), static_cast<size_t>(pData.size()), digest, &length, pAlgorithm, nullptr)
        != 1)
        RaiseOpenSslError(QStringLiteral("Falha ao calcular o resumo criptográfico!"));
    return QByteArray(reinterpret_cast<const char *>(digest), static_cast<qsizetype>(length));
}

// Uniform integer in [0, pBound) from the secure generator, without modulo bias.
int RandomBelow(int pBound)
{
    const quint32 bound = static_cast<quint32>(pBound);
    const quint32 limit = std::numeric_limits<quint32>::max() - std::numeric_limits<quint32>::max() % bound;
    quint32 value = 0;
    do {
        if (RAND_bytes(reinterpret_cast<unsigned char *>(&value), sizeof value) != 1)
            RaiseOpenSslError(QStringLiteral("Falha no gerador de números aleatórios!"));
    } while (value >= limit);
    return static_cast<int>(value % bound);
}

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX *pContext) const { EVP_CIPHER_CTX_free(pContext); }
};

QByteArray RunCipher(const EVP_CIPHER *pCipher, const QByteArray &pKey, const QByteArray &pVector,
    const QByteArray &pData, bool pEncrypt, bool pPadding)
{
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> context(EVP_CIPHER_CTX_new());
    const auto *key = reinterpret_cast<const unsigned char *>(pKey.constData());
    const auto *vector
        = pVector.isEmpty() ? nullptr : reinterpret_cast<const unsigned char *>(pVector.constData());
    if (!context || EVP_CipherInit_ex(context.get(), pCipher, nullptr, key, vector, pEncrypt ? 1 : 0) != 1
        || EVP_CIPHER_CTX_set_padding(context.get(), pPadding ? 1 : 0) != 1)
        RaiseOpenSslError(QStringLiteral("Falha ao iniciar a cifra AES!"));

    QByteArray result(pData.size() + kAesBlock, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(result.data());
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(context.get(), out, &written,
            reinterpret_cast<const unsigned char *>(pData.constData()), static_cast<int>(pData.size()))
            != 1
        || EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1)
        RaiseOpenSslError(QStringLiteral("Falha ao processar a cifra AES!"));
    result.truncate(written + finalWritten);
    return result;
}

QByteArray EncryptBlock(const QByteArray &pKey, const QByteArray &pBlock)
{
    return RunCipher(EVP_aes_256_ecb(), pKey, QByteArray(), pBlock, true, false);
}

// CBC over the whole blocks; a final partial block is XORed with the encryption of the
// chaining block, so the output is as long as the input and needs no padding.
QByteArray CbcWithPartialTail(
    const QByteArray &pKey, const QByteArray &pVector, const QByteArray &pData, bool pEncrypt)
{
    const qsizetype whole = pData.size() / kAesBlock * kAesBlock;
    QByteArray result = RunCipher(EVP_aes_256_cbc(), pKey, pVector, pData.left(whole), pEncrypt, false);
    if (whole == pData.size())
        return result;
    const QByteArray &cipherText = pEncrypt ? result : pData;
    const QByteArray chain = whole == 0 ? pVector : cipherText.mid(whole - kAesBlock, kAesBlock);
    const QByteArray stream = EncryptBlock(pKey, chain);
    for (qsizetype i = whole; i < pData.size(); ++i)
        result.append(static_cast<char>(pData[i] ^ stream[i - whole]));
    return result;
}

QByteArray OlderFormatKey(const QByteArray &pKey)
{
    return Digest(EVP_sha256(), pKey);
}

QByteArray OlderFormatVector(const QByteArray &pCipherKey)
{
    return EncryptBlock(pCipherKey, QByteArray(kAesBlock, '\0'));
}

QByteArray CurrentFormatKey(const QByteArray &pKey)
{
    if (pKey.size() < kAes256Key)
        throw TExceptionErroInterno(
            QStringLiteral("Chave de criptografia inválida: são necessários ao menos 32 bytes!"));
    return pKey.left(kAes256Key);
}

QByteArray CurrentFormatVector(const QByteArray &pVectorText)
{
    if (pVectorText.size() < kAesBlock)
        throw TExceptionErroInterno(
            QStringLiteral("Vetor de inicialização inválido: são necessários ao menos 16 caracteres!"));
    return pVectorText.left(kAesBlock);
}

// Strips every byte of code 32 or below from both ends; this is what drops the padding.
QByteArray TrimControls(const QByteArray &pText)
{
    qsizetype begin = 0;
    qsizetype end = pText.size();
    while (begin < end && static_cast<unsigned char>(pText[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(pText[end - 1]) <= 32)
        --end;
    return pText.mid(begin, end - begin);
}

QByteArray ToHex2Upper(int pValue)
{
    return QByteArray::number(pValue, 16).toUpper().rightJustified(2, '0');
}

QByteArray Alphabet(int pTipo)
{
    static const QByteArray digits("1234567890");
    static const QByteArray upper("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    static const QByteArray lower("abcdefghijklmnopqrstuvwxyz");
    switch (pTipo) {
    case 1:
        return digits + upper + lower;
    case 2:
        return digits + upper;
    case 3:
        return digits + lower;
    case 4:
        return upper + lower;
    case 5:
        return digits;
    case 6:
        return upper;
    case 7:
        return lower;
    default:
        return QByteArray();
    }
}

} // namespace

AnsiString TPN_Criptografia::CriptografarSenha(const AnsiString &pPass, const AnsiString &pSalt)
{
    const AnsiString h1 = CriptografarSha1(pPass);
    const AnsiString h2 = CriptografarSha1(pSalt + h1);
    return CriptografarSha1(pSalt + h2);
}

AnsiString TPN_Criptografia::GerarSalt()
{
    return CriptografarMD5(GerarNovoID()).left(9);
}

AnsiString TPN_Criptografia::GerarNovoID()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    const int parts[]
        = { date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(), time.msec() };
    AnsiString result;
    for (const int part : parts)
        result += ToHex2Upper(part + RandomBelow(100));
    return result.left(9);
}

AnsiString TPN_Criptografia::CriptografarSha1(const AnsiString &pValue)
{
    return Digest(EVP_sha1(), Rtl::FromAnsi(pValue).toUtf8()).toHex();
}

AnsiString TPN_Criptografia::CriptografarMD5(const AnsiString &Str)
{
    QByteArray ascii = Str;
    for (char &c : ascii)
        if (static_cast<unsigned char>(c) >= 0x80)
            c = '?';
    return Digest(EVP_md5(), ascii).toHex();
}

AnsiString TPN_Criptografia::GetMD5Arquivo(const AnsiString &pFile)
{
    QFile file(Rtl::FromAnsi(pFile));
    if (!file.open(QIODevice::ReadOnly))
        throw CannotOpenFile(file.fileName(), file.errorString());

    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1)
        RaiseOpenSslError(QStringLiteral("Falha ao calcular o resumo criptográfico!"));
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(64 * 1024);
        if (chunk.isEmpty() && file.error() != QFileDevice::NoError)
            throw Exception(
                QStringLiteral("Cannot read file \"%1\". %2").arg(file.fileName(), file.errorString()));
        if (EVP_DigestUpdate(context.get(), chunk.constData(), static_cast<size_t>(chunk.size())) != 1)
            RaiseOpenSslError(QStringLiteral("Falha ao calcular o resumo criptográfico!"));
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
        RaiseOpenSslError(QStringLiteral("Falha ao calcular o resumo criptográfico!"));
    return QByteArray(reinterpret_cast<const char *>(digest), static_cast<qsizetype>(length))
        .toHex()
        .toUpper();
}

AnsiString TPN_Criptografia::Criptografar(const AnsiString &pStr)
{
    const int constant = ScramblingConstant();
    AnsiString result = pStr;
    for (char &c : result)
        c = static_cast<char>((constant - static_cast<unsigned char>(c)) & 0xFF);
    return result;
}

AnsiString TPN_Criptografia::DesCriptografar(const AnsiString &pStr)
{
    return Criptografar(pStr);
}

AnsiString TPN_Criptografia::CriptografarAES(const AnsiString &pStr, const AnsiString &Key)
{
    const QByteArray key = OlderFormatKey(Key);
    return CbcWithPartialTail(key, OlderFormatVector(key), pStr, true).toBase64();
}

AnsiString TPN_Criptografia::DesCriptografarAES(const AnsiString &pStr, const AnsiString &Key)
{
    const QByteArray key = OlderFormatKey(Key);
    return CbcWithPartialTail(key, OlderFormatVector(key), QByteArray::fromBase64(pStr), false);
}

AnsiString TPN_Criptografia::CriptografarAES256(const AnsiString &pStr, const AnsiString &pKey)
{
    const QByteArray key = CurrentFormatKey(pKey);
    const QByteArray vectorText = GetRandomPassword(kAesBlock, 1).toLatin1();
    const QByteArray cipherText = RunCipher(EVP_aes_256_cbc(), key, vectorText, pStr, true, true);
    const QByteArray text = cipherText.toBase64() + kVectorSeparator + vectorText;
    return text.toBase64();
}

AnsiString TPN_Criptografia::DescriptografarAES256(const AnsiString &pStr, const AnsiString &pKey)
{
    const QByteArray key = CurrentFormatKey(pKey);
    const QByteArray text = QByteArray::fromBase64(pStr);
    const qsizetype separator = text.indexOf(kVectorSeparator);
    if (separator < 0)
        return AnsiString();
    const QByteArray vector = CurrentFormatVector(text.mid(separator + 2));
    const QByteArray cipherText = QByteArray::fromBase64(text.left(separator));
    // The padding is not verified: trimming drops it, and texts that peers padded with
    // zeros or blanks stay readable.
    return TrimControls(CbcWithPartialTail(key, vector, cipherText, false));
}

AnsiString TPN_Criptografia::DescriptografarAES256Silencioso(const AnsiString &pStr, const AnsiString &pKey)
{
    try {
        return DescriptografarAES256(pStr, pKey);
    } catch (const std::exception &e) {
        qWarning().noquote() << "DescriptografarAES256Silencioso:" << QString::fromUtf8(e.what());
    }
    QThread::msleep(100);
    return DefaultDatabasePassword();
}

AnsiString TPN_Criptografia::CriptografarNumeroSimples(const AnsiString &pStr)
{
    const QByteArray table = DigitTable();
    AnsiString result;
    for (const char c : TPN_AnsiString::GetNumber(pStr))
        result.append(table[c - '0']);
    return result;
}

AnsiString TPN_Criptografia::DesCriptografarNumeroSimples(const AnsiString &pStr)
{
    const QByteArray table = DigitTable();
    AnsiString result;
    for (const char c : pStr)
        result += QByteArray::number(table.indexOf(c));
    return result;
}

QString TPN_Criptografia::GetRandomPassword(int Size, int Tipo)
{
    const QByteArray alphabet = Alphabet(Tipo);
    if (alphabet.isEmpty())
        return QString();
    QByteArray result;
    for (int i = 0; i < Size; ++i)
        result.append(alphabet[RandomBelow(static_cast<int>(alphabet.size()))]);
    return QString::fromLatin1(result);
}

#include "core/TPN_Criptografia.h"

#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "support/TestSupport.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <memory>

namespace {

// Independent oracles built directly on OpenSSL, block by block.

QByteArray Digest(const EVP_MD *pAlgorithm, const QByteArray &pData)
{
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(pData.constData(), pData.size(), out, &length, pAlgorithm, nullptr);
    return QByteArray(reinterpret_cast<const char *>(out), length);
}

QByteArray Cipher(const EVP_CIPHER *pCipher, const QByteArray &pKey, const QByteArray &pIv,
    const QByteArray &pData, bool pEncrypt, bool pPadding, bool *pOk = nullptr)
{
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(
        EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    EVP_CipherInit_ex(ctx.get(), pCipher, nullptr, reinterpret_cast<const unsigned char *>(pKey.constData()),
        pIv.isEmpty() ? nullptr : reinterpret_cast<const unsigned char *>(pIv.constData()), pEncrypt ? 1 : 0);
    EVP_CIPHER_CTX_set_padding(ctx.get(), pPadding ? 1 : 0);
    QByteArray out(pData.size() + 16, '\0');
    int n1 = 0, n2 = 0;
    auto *o = reinterpret_cast<unsigned char *>(out.data());
    bool ok = EVP_CipherUpdate(
                  ctx.get(), o, &n1, reinterpret_cast<const unsigned char *>(pData.constData()), pData.size())
        == 1;
    ok = ok && EVP_CipherFinal_ex(ctx.get(), o + n1, &n2) == 1;
    if (pOk)
        *pOk = ok;
    out.truncate(n1 + n2);
    return out;
}

QByteArray EcbEncrypt(const QByteArray &pKey, const QByteArray &pBlock)
{
    return Cipher(EVP_aes_256_ecb(), pKey, QByteArray(), pBlock, true, false);
}

QByteArray XorBytes(const QByteArray &pA, const QByteArray &pB)
{
    QByteArray out(pA.size(), '\0');
    for (qsizetype i = 0; i < pA.size(); ++i)
        out[i] = static_cast<char>(pA[i] ^ pB[i]);
    return out;
}

// The older format computed by hand: SHA-256 key, IV = E(0^16), chained ECB blocks,
// a partial tail XORed with E(previous cipher block).
QByteArray OlderFormatByHand(const QByteArray &pPlain, const QByteArray &pKey)
{
    const QByteArray key = Digest(EVP_sha256(), pKey);
    QByteArray chain = EcbEncrypt(key, QByteArray(16, '\0'));
    QByteArray out;
    qsizetype pos = 0;
    for (; pos + 16 <= pPlain.size(); pos += 16) {
        chain = EcbEncrypt(key, XorBytes(pPlain.mid(pos, 16), chain));
        out += chain;
    }
    if (pos < pPlain.size())
        out += XorBytes(pPlain.mid(pos), EcbEncrypt(key, chain));
    return out;
}

QByteArray Bytes(int pCount, int pStart = 0)
{
    QByteArray out;
    for (int i = 0; i < pCount; ++i)
        out.append(static_cast<char>((pStart + i * 37) & 0xFF));
    return out;
}

const QByteArray kKey32("0123456789abcdef0123456789ABCDEF");

class Criptografia : public ::testing::Test {
protected:
    void TearDown() override { TInstallSettings::Clear(); }
};

} // namespace

TEST_F(Criptografia, Sha1MatchesPublishedVectorsAndHashesUtf8)
{
    EXPECT_EQ(TPN_Criptografia::CriptografarSha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(TPN_Criptografia::CriptografarSha1(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    const QString accented = QString::fromUtf8("Ação é €");
    EXPECT_EQ(TPN_Criptografia::CriptografarSha1(Rtl::ToAnsi(accented)),
        Digest(EVP_sha1(), accented.toUtf8()).toHex());
}

TEST_F(Criptografia, Md5MatchesPublishedVectorsAndHashesNonAsciiAsQuestionMark)
{
    EXPECT_EQ(TPN_Criptografia::CriptografarMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(TPN_Criptografia::CriptografarMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(TPN_Criptografia::CriptografarMD5(Rtl::ToAnsi(QString::fromUtf8("Mário €"))),
        TPN_Criptografia::CriptografarMD5("M?rio ?"));
}

TEST_F(Criptografia, FileMd5IsUpperCaseAndMissingFileRaises)
{
    QTemporaryDir dir;
    const QString path = TestSupport::WriteFile(dir.filePath(QStringLiteral("a.bin")), QByteArray("abc"));
    EXPECT_EQ(TPN_Criptografia::GetMD5Arquivo(Rtl::ToAnsi(path)), "900150983CD24FB0D6963F7D28E17F72");

    const QByteArray big = Bytes(200000);
    const QString bigPath = TestSupport::WriteFile(dir.filePath(QStringLiteral("big.bin")), big);
    EXPECT_EQ(
        TPN_Criptografia::GetMD5Arquivo(Rtl::ToAnsi(bigPath)), Digest(EVP_md5(), big).toHex().toUpper());

    EXPECT_THROW(
        TPN_Criptografia::GetMD5Arquivo(Rtl::ToAnsi(dir.filePath(QStringLiteral("missing")))), Exception);
}

TEST_F(Criptografia, PasswordHashIsTheSaltedSha1Chain)
{
    const QByteArray pass = Rtl::ToAnsi(QString::fromUtf8("sênha"));
    const QByteArray salt("a1b2c3d4e");
    const QByteArray h1 = Digest(EVP_sha1(), QString::fromUtf8("sênha").toUtf8()).toHex();
    const QByteArray h2 = Digest(EVP_sha1(), salt + h1).toHex();
    const QByteArray expected = Digest(EVP_sha1(), salt + h2).toHex();

    EXPECT_EQ(TPN_Criptografia::CriptografarSenha(pass, salt), expected);
    EXPECT_EQ(TPN_Criptografia::CriptografarSenha(pass, salt), expected);
    EXPECT_NE(TPN_Criptografia::CriptografarSenha(pass, "000000000"), expected);
}

TEST_F(Criptografia, SaltAndIdHaveTheirShapes)
{
    const QRegularExpression salt(QStringLiteral("^[0-9a-f]{9}$"));
    const QRegularExpression id(QStringLiteral("^[0-9A-F]{9}$"));
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(salt.match(QString::fromLatin1(TPN_Criptografia::GerarSalt())).hasMatch());
        EXPECT_TRUE(id.match(QString::fromLatin1(TPN_Criptografia::GerarNovoID())).hasMatch());
    }
}

TEST_F(Criptografia, ScramblingIsItsOwnInverseAndKeepsLength)
{
    const QByteArray texts[] = { QByteArray(), QByteArray("senha@email"), Bytes(256) };
    for (const QByteArray &text : texts) {
        const QByteArray once = TPN_Criptografia::Criptografar(text);
        EXPECT_EQ(once.size(), text.size());
        EXPECT_EQ(TPN_Criptografia::DesCriptografar(once), text);
        EXPECT_EQ(TPN_Criptografia::Criptografar(once), text);
    }
    EXPECT_NE(TPN_Criptografia::Criptografar("senha"), QByteArray("senha"));
}

TEST_F(Criptografia, ScramblingConstantComesFromSettingsWhenValid)
{
    const QByteArray byDefault = TPN_Criptografia::Criptografar("\x01\x80");

    TInstallSettings::Set(QStringLiteral("CRIPTO_CONSTANTE"), QStringLiteral("0"));
    EXPECT_EQ(TPN_Criptografia::Criptografar("\x01\x80"), QByteArray("\xFF\x80"));
    TInstallSettings::Set(QStringLiteral("CRIPTO_CONSTANTE"), QStringLiteral("255"));
    EXPECT_EQ(TPN_Criptografia::Criptografar("\x01\x80"), QByteArray("\xFE\x7F"));

    for (const char *invalid : { "256", "-1", "abc", "" }) {
        TInstallSettings::Set(QStringLiteral("CRIPTO_CONSTANTE"), QString::fromLatin1(invalid));
        EXPECT_EQ(TPN_Criptografia::Criptografar("\x01\x80"), byDefault) << invalid;
    }
}

TEST_F(Criptografia, OlderAesMatchesHandComputationAndKeepsLength)
{
    const struct {
        int length;
        int base64Length;
    } cases[] = { { 0, 0 }, { 5, 8 }, { 16, 24 }, { 21, 28 }, { 32, 44 }, { 37, 52 } };
    const QByteArray key("chave antiga");
    for (const auto &c : cases) {
        const QByteArray plain = Bytes(c.length, c.length);
        const QByteArray encrypted = TPN_Criptografia::CriptografarAES(plain, key);
        EXPECT_EQ(encrypted.size(), c.base64Length) << c.length;
        EXPECT_EQ(QByteArray::fromBase64(encrypted), OlderFormatByHand(plain, key)) << c.length;
        EXPECT_EQ(TPN_Criptografia::DesCriptografarAES(encrypted, key), plain) << c.length;
    }
}

TEST_F(Criptografia, OlderAesKeyIsSha256OfTheKeyBytes)
{
    // Anchors the hand computation on the published SHA-256 vector.
    EXPECT_EQ(Digest(EVP_sha256(), "abc").toHex(),
        "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const QByteArray plain("12345");
    const QByteArray key = Digest(EVP_sha256(), "abc");
    const QByteArray iv = EcbEncrypt(key, QByteArray(16, '\0'));
    EXPECT_EQ(QByteArray::fromBase64(TPN_Criptografia::CriptografarAES(plain, "abc")),
        XorBytes(plain, EcbEncrypt(key, iv)));
    EXPECT_NE(
        TPN_Criptografia::DesCriptografarAES(TPN_Criptografia::CriptografarAES(plain, "abc"), "abd"), plain);
}

TEST_F(Criptografia, CurrentAesHasTheStatedLayout)
{
    const QByteArray plain = Bytes(16, 7);
    const QByteArray result = TPN_Criptografia::CriptografarAES256(plain, kKey32);
    ASSERT_EQ(result.size(), 84);

    const QByteArray t = QByteArray::fromBase64(result);
    ASSERT_EQ(t.size(), 62);
    const qsizetype separator = t.indexOf("::");
    ASSERT_EQ(separator, 44);
    const QByteArray vector = t.mid(separator + 2);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-Za-z]{16}$"))
                    .match(QString::fromLatin1(vector))
                    .hasMatch());

    const QByteArray cipherText = QByteArray::fromBase64(t.left(separator));
    ASSERT_EQ(cipherText.size(), 32);
    bool paddingOk = false;
    EXPECT_EQ(Cipher(EVP_aes_256_cbc(), kKey32, vector, cipherText, false, true, &paddingOk), plain);
    EXPECT_TRUE(paddingOk);
}

TEST_F(Criptografia, CurrentAesRoundTripsAndUsesTheFirst32KeyBytes)
{
    const QByteArray longKey = kKey32 + "ignored tail";
    const QByteArray texts[] = { QByteArray("x"), QByteArray("senha do banco"), Bytes(15, 40), Bytes(16, 41),
        Bytes(17, 42), Bytes(100, 43) };
    for (const QByteArray &plain : texts) {
        // Bytes at the ends that are 32 or below are trimmed on the way back.
        const QByteArray framed = "[" + plain + "]";
        const QByteArray encrypted = TPN_Criptografia::CriptografarAES256(framed, longKey);
        EXPECT_EQ(TPN_Criptografia::DescriptografarAES256(encrypted, kKey32), framed);
    }
    EXPECT_NE(TPN_Criptografia::CriptografarAES256("abc", kKey32),
        TPN_Criptografia::CriptografarAES256("abc", kKey32));
}

TEST_F(Criptografia, CurrentAesDropsBlanksAndControlsAtBothEnds)
{
    const QByteArray encrypted
        = TPN_Criptografia::CriptografarAES256(" \t senha  com meio \r\n\x01 ", kKey32);
    EXPECT_EQ(TPN_Criptografia::DescriptografarAES256(encrypted, kKey32), QByteArray("senha  com meio"));
    EXPECT_EQ(
        TPN_Criptografia::DescriptografarAES256(TPN_Criptografia::CriptografarAES256("", kKey32), kKey32),
        QByteArray());
}

TEST_F(Criptografia, CurrentAesDecryptsTextsBuiltOutsideThisClass)
{
    const QByteArray vector("AbCdEfGh12345678");
    const QByteArray cipherText = Cipher(EVP_aes_256_cbc(), kKey32, vector, "texto externo", true, true);
    const QByteArray text = QByteArray(cipherText.toBase64() + "::" + vector).toBase64();
    EXPECT_EQ(TPN_Criptografia::DescriptografarAES256(text, kKey32), QByteArray("texto externo"));

    // Only the first 16 characters after the separator form the vector.
    const QByteArray longer = QByteArray(cipherText.toBase64() + "::" + vector + "extra").toBase64();
    EXPECT_EQ(TPN_Criptografia::DescriptografarAES256(longer, kKey32), QByteArray("texto externo"));
}

TEST_F(Criptografia, CurrentAesWithoutSeparatorDecryptsToEmpty)
{
    EXPECT_EQ(TPN_Criptografia::DescriptografarAES256(QByteArray("sem separador").toBase64(), kKey32),
        QByteArray());
    EXPECT_EQ(TPN_Criptografia::DescriptografarAES256("", kKey32), QByteArray());
}

TEST_F(Criptografia, CurrentAesRefusesShortKeysAndVectors)
{
    const QByteArray shortKey = kKey32.left(31);
    EXPECT_THROW(TPN_Criptografia::CriptografarAES256("abc", shortKey), TExceptionErroInterno);
    const QByteArray valid = TPN_Criptografia::CriptografarAES256("abc", kKey32);
    EXPECT_THROW(TPN_Criptografia::DescriptografarAES256(valid, shortKey), TExceptionErroInterno);

    const QByteArray shortVector = QByteArray("AAAAAAAAAAAAAAAAAAAAAA==::123456789012345").toBase64();
    EXPECT_THROW(TPN_Criptografia::DescriptografarAES256(shortVector, kKey32), TExceptionErroInterno);
}

TEST_F(Criptografia, SilentDecryptionFallsBackToTheDefaultDatabasePassword)
{
    const QByteArray valid = TPN_Criptografia::CriptografarAES256("segredo", kKey32);
    EXPECT_EQ(TPN_Criptografia::DescriptografarAES256Silencioso(valid, kKey32), QByteArray("segredo"));
    EXPECT_EQ(TPN_Criptografia::DescriptografarAES256Silencioso(valid, "curta"), QByteArray("masterkey"));

    TInstallSettings::Set(QStringLiteral("FIREBIRD_SENHA_PADRAO"), QString::fromUtf8("padrão"));
    EXPECT_EQ(TPN_Criptografia::DescriptografarAES256Silencioso(valid, "curta"),
        Rtl::ToAnsi(QString::fromUtf8("padrão")));
}

TEST_F(Criptografia, SimpleNumberCipherMapsDigitsThroughTheTable)
{
    const QByteArray letters = TPN_Criptografia::CriptografarNumeroSimples("12.345-6/7890");
    ASSERT_EQ(letters.size(), 10);
    for (const char c : letters)
        EXPECT_TRUE(c >= 'A' && c <= 'Z');
    EXPECT_EQ(QSet<char>(letters.begin(), letters.end()).size(), 10);
    EXPECT_EQ(TPN_Criptografia::DesCriptografarNumeroSimples(letters), QByteArray("1234567890"));
    EXPECT_EQ(TPN_Criptografia::CriptografarNumeroSimples("sem digitos"), QByteArray());

    TInstallSettings::Set(QStringLiteral("CRIPTO_TABELA_DIGITOS"), QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(TPN_Criptografia::CriptografarNumeroSimples("907"), QByteArray("JAH"));
    EXPECT_EQ(TPN_Criptografia::DesCriptografarNumeroSimples("JAzH"), QByteArray("90-17"));
}

TEST_F(Criptografia, InvalidDigitTableFallsBackToTheDefault)
{
    const QByteArray byDefault = TPN_Criptografia::CriptografarNumeroSimples("0123456789");
    for (const char *invalid : { "ABCDEFGHIA", "abcdefghij", "ABCDEFGHI", "ABCDEFGHIJK", "ABCDE1GHIJ" }) {
        TInstallSettings::Set(QStringLiteral("CRIPTO_TABELA_DIGITOS"), QString::fromLatin1(invalid));
        EXPECT_EQ(TPN_Criptografia::CriptografarNumeroSimples("0123456789"), byDefault) << invalid;
    }
}

TEST_F(Criptografia, RandomPasswordDrawsFromTheAlphabetOfItsKind)
{
    const QString digits = QStringLiteral("1234567890");
    const QString upper = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QString lower = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    const struct {
        int tipo;
        QString alphabet;
    } cases[] = { { 1, digits + upper + lower }, { 2, digits + upper }, { 3, digits + lower },
        { 4, upper + lower }, { 5, digits }, { 6, upper }, { 7, lower } };
    for (const auto &c : cases) {
        const QString text = TPN_Criptografia::GetRandomPassword(2000, c.tipo);
        ASSERT_EQ(text.size(), 2000) << c.tipo;
        QSet<QChar> seen;
        for (const QChar ch : text) {
            EXPECT_TRUE(c.alphabet.contains(ch)) << c.tipo;
            seen.insert(ch);
        }
        // 2000 draws leave no letter of a 62-letter alphabet out, barring a broken generator.
        EXPECT_EQ(seen.size(), c.alphabet.size()) << c.tipo;
    }
}

TEST_F(Criptografia, RandomPasswordOfUnknownKindOrNoSizeIsEmpty)
{
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{8}$"))
                    .match(TPN_Criptografia::GetRandomPassword(8, 5))
                    .hasMatch());
    for (const int tipo : { 0, 8, 9, -1 })
        EXPECT_TRUE(TPN_Criptografia::GetRandomPassword(8, tipo).isEmpty()) << tipo;
    EXPECT_TRUE(TPN_Criptografia::GetRandomPassword(0, 1).isEmpty());
    EXPECT_TRUE(TPN_Criptografia::GetRandomPassword(-3, 1).isEmpty());
}

#include "core/TPN_CRC32.h"

#include <gtest/gtest.h>

namespace {

struct TCrcCase {
    QString Text;
    quint32 Crc;
};

TEST(TPN_CRC32, StringCrc32OfKnownTexts)
{
    // Values of the same CRC as computed by zlib.
    const TCrcCase cases[] = {
        { QString(), 0u }, { QStringLiteral("123456789"), 0xCBF43926u },
        { QStringLiteral("The quick brown fox jumps over the lazy dog"), 0x414FA339u },
        { QStringLiteral("ação"), 0xA62D55B9u }, // over the code-page bytes, not UTF-8
    };
    for (const TCrcCase &test : cases)
        EXPECT_EQ(StringCrc32(Rtl::ToAnsi(test.Text)), static_cast<qint32>(test.Crc))
            << test.Text.toStdString();
}

TEST(TPN_CRC32, RunningValueOverPiecesEqualsTheWholeBuffer)
{
    BuildCrc32Table();
    const QByteArray data("123456789");
    for (qsizetype split = 0; split <= data.size(); ++split) {
        const quint32 running = UpdateCrc32(0xFFFFFFFFu, data.constData(), split);
        const quint32 whole = ~UpdateCrc32(running, data.constData() + split, data.size() - split);
        EXPECT_EQ(whole, BufferCrc32(data.constData(), data.size())) << split;
    }
    EXPECT_EQ(BufferCrc32(data.constData(), data.size()), 0xCBF43926u);
}

TEST(TPN_CRC32, ScreenCodeIsUpperHexOfTheUpperCasedClassName)
{
    const struct {
        QString ClassName;
        QString Code;
    } cases[] = {
        { QStringLiteral("TfCad_Tarefa"), QStringLiteral("FC5AA081") },
        { QStringLiteral("TfCad_NotificacaoCliente"), QStringLiteral("D48C6903") },
        { QStringLiteral("tfcon_produto"), QStringLiteral("5DD17BFA") },
        { QStringLiteral("TF_PRINCIPAL"), QStringLiteral("B0212F6F") },
        { QStringLiteral("TfCad_Tela136"), QStringLiteral("006F0A01") }, // leading zeros kept
    };
    for (const auto &test : cases)
        EXPECT_EQ(GetCodigoTela(test.ClassName), test.Code) << test.ClassName.toStdString();
}

} // namespace

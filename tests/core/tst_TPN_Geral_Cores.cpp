#include "core/TPN_Geral.h"

#include "core/TExceptions.h"
#include "core/TInstallSettings.h"

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QScreen>

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace {

struct TColorCase {
    quint32 Color;
    float Percentual;
    quint32 Expected;
};

TEST(TPN_Geral_Cores, EscureceCorRoundsHalfToEvenAndClamps)
{
    const TColorCase cases[] = {
        { 0xFFFFFF, 50, 0x808080 }, // 127.5 gives 128
        { 0x050505, 50, 0x020202 }, // 2.5 gives 2
        { 0x010101, 50, 0x000000 }, // 0.5 gives 0
        { 0xFFFFFF, -10, 0xFFFFFF }, // below 0 counts as 0
        { 0xFFFFFF, 150, 0x000000 }, // above 100 counts as 100
        { 0x336699, 10, 0x2E5C8A },
        { 0x336699, 33.3f, 0x224466 },
    };
    for (const TColorCase &test : cases)
        EXPECT_EQ(quint32(TPN_Geral::EscureceCor(TColor(test.Color), test.Percentual)), test.Expected)
            << std::hex << test.Color << " " << test.Percentual;
}

TEST(TPN_Geral_Cores, ClareiaCorRoundsHalfToEvenAndClamps)
{
    const TColorCase cases[] = {
        { 0x000000, 50, 0x808080 },
        { 0x000000, 100, 0xFFFFFF },
        { 0x000000, 250, 0xFFFFFF },
        { 0x336699, -5, 0x336699 },
        { 0x050505, 50, 0x828282 },
        { 0x336699, 10, 0x4775A3 },
        { 0x336699, 33.3f, 0x7799BB },
    };
    for (const TColorCase &test : cases)
        EXPECT_EQ(quint32(TPN_Geral::ClareiaCor(TColor(test.Color), test.Percentual)), test.Expected)
            << std::hex << test.Color << " " << test.Percentual;
}

TEST(TPN_Geral_Cores, AlphaTwinsKeepTheAlphaByte)
{
    EXPECT_EQ(TPN_Geral::ClareiaAlphaColor(0x80000000u, 100), 0x80FFFFFFu);
    EXPECT_EQ(TPN_Geral::ClareiaAlphaColor(0x00000000u, 50), 0x00808080u);
    EXPECT_EQ(TPN_Geral::EscureceAlphaColor(0xFFFFFFFFu, 50), 0xFF808080u);
    EXPECT_EQ(TPN_Geral::EscureceAlphaColor(0x40112233u, 0), 0x40112233u);
    // Channels are read in the alpha layout: red is the third byte, not the first.
    EXPECT_EQ(TPN_Geral::EscureceAlphaColor(0xFF996633u, 10), 0xFF8A5C2Eu);
}

TEST(TPN_Geral_Cores, ColorToAlphaColorMovesTheBytesWithoutResolvingSystemColours)
{
    EXPECT_EQ(TPN_Geral::ColorToAlphaColor(0x00332211), 0xFF112233u);
    EXPECT_EQ(TPN_Geral::ColorToAlphaColor(clWindowText), 0xFF080000u);
}

class SystemColourTest : public ::testing::Test {
protected:
    void SetUp() override { FSaved = QGuiApplication::palette(); }
    void TearDown() override { QGuiApplication::setPalette(FSaved); }

private:
    QPalette FSaved;
};

TEST_F(SystemColourTest, SystemColoursResolveToTheCurrentPalette)
{
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Active, QPalette::Text, QColor(17, 34, 51));
    QGuiApplication::setPalette(palette);

    EXPECT_EQ(ColorToRGB(clWindowText), 0x332211);
    EXPECT_EQ(ColorToRGB(0x00332211), 0x00332211);
    EXPECT_EQ(ColorToRGB(clSystemColor | 200), 0); // no such system colour
    EXPECT_EQ(TPN_Geral::EscureceCor(clWindowText, 0), 0x332211);
    EXPECT_EQ(TPN_Geral::ClareiaCor(clWindowText, 100), 0xFFFFFF);
}

TEST(TPN_Geral_Cores, GerarEan13AppendsTheCheckDigit)
{
    const struct {
        QString Codigo;
        QString Expected;
    } cases[] = {
        { QStringLiteral("789100000001"), QStringLiteral("7891000000014") },
        { QStringLiteral("400638133393"), QStringLiteral("4006381333931") },
        { QStringLiteral("000000000000"), QStringLiteral("0000000000000") },
        // Only the first twelve characters count; the whole code is kept.
        { QStringLiteral("7891000000014"), QStringLiteral("78910000000144") },
    };
    for (const auto &test : cases)
        EXPECT_EQ(TPN_Geral::GerarEan13(test.Codigo), test.Expected) << test.Codigo.toStdString();

    for (const QString &bad : { QString(), QStringLiteral("78910000000"), QStringLiteral("78910000000A"),
             QStringLiteral("7891 0000000") })
        EXPECT_THROW(TPN_Geral::GerarEan13(bad), EConvertError) << bad.toStdString();
}

TEST(TPN_Geral_Cores, GerarTokenDrawsFiveOfTheThirtyFourSymbols)
{
    const QString symbols = QStringLiteral("0123456789bcdefghijklmnopqrstuvwxy");
    std::set<QString> seen;
    for (int i = 0; i < 500; ++i) {
        const QString token = TPN_Geral::GerarToken();
        ASSERT_EQ(token.size(), 5);
        for (QChar character : token)
            ASSERT_TRUE(symbols.contains(character)) << token.toStdString();
        seen.insert(token);
    }
    EXPECT_GT(seen.size(), 450u);
}

// Each draw v becomes the character v + 48 up to 9 and v + 88 from 10 (no a, no z), in the
// order drawn.
TEST(TPN_Geral_Cores, GerarTokenMapsEachDrawOfItsSourceInOrder)
{
    QList<quint32> pedidos;
    quint32 proximo = 0;
    const auto fonte = [&](quint32 pMaximo) {
        pedidos << pMaximo;
        return proximo++ % pMaximo;
    };
    QString todos;
    for (int i = 0; i < 7; ++i)
        todos += TPN_Geral::GerarToken(fonte);
    EXPECT_EQ(todos.left(34), QStringLiteral("0123456789bcdefghijklmnopqrstuvwxy"));
    EXPECT_EQ(todos.mid(34), QStringLiteral("0"));
    EXPECT_EQ(pedidos, QList<quint32>(35, 34u));
}

struct TFieldCase {
    QString Texto;
    int Tamanho;
    bool ADireita;
    QChar Fill;
    QString Formatar;
    QString GetCampoFormatado;
};

TEST(TPN_Geral_Cores, FormatarAndGetCampoFormatadoBuildFixedWidthFields)
{
    const TFieldCase cases[] = {
        { QStringLiteral("ação"), 6, false, u'0', QStringLiteral("00ACAO"), QStringLiteral("00ACAO") },
        // The two differ only in which end of a long text survives when filling on the right.
        { QStringLiteral("abcdefgh"), 4, true, u'0', QStringLiteral("ABCD"), QStringLiteral("EFGH") },
        { QStringLiteral("abcdefgh"), 4, false, u'0', QStringLiteral("EFGH"), QStringLiteral("EFGH") },
        { QStringLiteral("ab"), 5, true, u'?', QStringLiteral("AB   "), QStringLiteral("AB   ") },
        { QStringLiteral("ab"), 5, false, u'x', QStringLiteral("XXXAB"), QStringLiteral("XXXAB") },
        { QStringLiteral("  olá mundo? "), 12, true, u'.', QStringLiteral("OLA MUNDO   "),
            QStringLiteral("OLA MUNDO   ") },
        { QStringLiteral("a\tb"), 3, true, u'0', QStringLiteral("A B"), QStringLiteral("A B") },
        { QStringLiteral("ß€"), 3, false, u'0', QStringLiteral("0  "), QStringLiteral("0  ") },
        { QStringLiteral("`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>"), 31, true, u'0',
            QStringLiteral("`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>"),
            QStringLiteral("`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>") },
        { QStringLiteral("ÀÉÎÕÜÑÇ"), 7, true, u'0', QStringLiteral("AEIOUNC"), QStringLiteral("AEIOUNC") },
        { QStringLiteral("abc"), 0, true, u'0', QString(), QString() },
        { QStringLiteral("abc"), -2, false, u'0', QString(), QString() },
    };
    for (const TFieldCase &test : cases) {
        EXPECT_EQ(TPN_Geral::Formatar(test.Texto, test.Tamanho, test.ADireita, test.Fill), test.Formatar)
            << test.Texto.toStdString() << " " << test.Tamanho;
        EXPECT_EQ(TPN_Geral::GetCampoFormatado(test.Texto, test.Tamanho, test.ADireita, test.Fill),
            test.GetCampoFormatado)
            << test.Texto.toStdString() << " " << test.Tamanho;
    }
}

class TrackingLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TInstallSettings::Set(
            QStringLiteral("ACOMPANHAMENTO_URL"), QStringLiteral("https://rastreio.example/"));
    }
    void TearDown() override { TInstallSettings::Clear(); }
};

TEST_F(TrackingLinkTest, KeyIsTheFormEncodedBase64OfCompanyAndOrderFields)
{
    const struct {
        QString CIEmpresa;
        qint64 PedidoID;
        QString Key;
    } cases[] = {
        // Characters 21-24 and 1-4 of the company code: "UVWXABCD" + "000000000123".
        { QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), 123,
            QStringLiteral("VVZXWEFCQ0QwMDAwMDAwMDAxMjM%3D") },
        // A short company code is made up by the zero fill.
        { QStringLiteral("abc"), 7, QStringLiteral("MDAwMDBBQkMwMDAwMDAwMDAwMDc%3D") },
        { QStringLiteral(">>>>xxxxxxxxxxxxxxxx~~~~"), 0,
            QStringLiteral("fn5%2Bfj4%2BPj4wMDAwMDAwMDAwMDA%3D") },
    };
    for (const auto &test : cases) {
        EXPECT_EQ(TPN_Geral::GerarLinkAcompanhamento(test.CIEmpresa, test.PedidoID),
            QStringLiteral("https://rastreio.example/?key=") + test.Key);
        EXPECT_EQ(TPN_Geral::GerarLinkAcompanhamentoOS(test.CIEmpresa, test.PedidoID),
            QStringLiteral("https://rastreio.example/os/?key=") + test.Key);
    }
}

TEST(TPN_Geral_Cores, AspectRatioFromTheMonitorSize)
{
    const struct {
        int Width;
        int Height;
        TAspectRatio Expected;
    } cases[] = {
        { 1920, 1080, TAspectRatio::TAspRt_16_9 },
        { 1280, 1024, TAspectRatio::TAspRt_4_3 },
        { 1440, 960, TAspectRatio::TAspRt_16_9 }, // exactly 1.5
        { 1439, 960, TAspectRatio::TAspRt_4_3 },
        { 1920, 0, TAspectRatio::TAspRt_4_3 },
        { 1920, -1, TAspectRatio::TAspRt_4_3 },
    };
    for (const auto &test : cases)
        EXPECT_EQ(TPN_Geral::GetAspectRatio(test.Width, test.Height), test.Expected)
            << test.Width << "x" << test.Height;

    const QRect primary = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(TPN_Geral::GetAspectRatio(), TPN_Geral::GetAspectRatio(primary.width(), primary.height()));
}

TEST(TPN_Geral_Cores, ThisProgramMayUseTheDashboardLayout)
{
    EXPECT_TRUE(TPN_Geral::SistemaCompativelDashboard2());
}

TEST(TPN_Geral_Cores, IsMainThreadOnlyOnTheProcessMainThread)
{
    EXPECT_TRUE(TPN_Geral::IsMainThread());
    bool onWorker = true;
    std::thread worker([&onWorker] { onWorker = TPN_Geral::IsMainThread(); });
    worker.join();
    EXPECT_FALSE(onWorker);
}

TEST(TPN_Geral_Cores, ManipulandoCamposFollowsTheEditorFlag)
{
    EXPECT_FALSE(TPN_Geral::ManipulandoCampos());
    TPN_Geral::SetManipulandoCampos(true);
    EXPECT_TRUE(TPN_Geral::ManipulandoCampos());
    TPN_Geral::SetManipulandoCampos(false);
    EXPECT_FALSE(TPN_Geral::ManipulandoCampos());
}

TEST(TPN_Geral_Cores, Rtc2027PhaseStartsAtNewYearLocalTime)
{
    EXPECT_FALSE(TPN_Geral::isEnabledRtc_fase2027(Rtl::EncodeDateTime(2026, 12, 31, 23, 59, 59, 999)));
    EXPECT_TRUE(TPN_Geral::isEnabledRtc_fase2027(Rtl::EncodeDateTime(2027, 1, 1, 0, 0, 0, 0)));
    EXPECT_TRUE(TPN_Geral::isEnabledRtc_fase2027(Rtl::EncodeDateTime(2031, 6, 1, 12, 0, 0, 0)));
}

TEST(TPN_Geral_Cores, UniqueCardinalVariesInItsRandomBits)
{
    std::set<quint32> lowBits;
    for (int i = 0; i < 64; ++i)
        lowBits.insert(TPN_Geral::GetUniqueCardinal() & 0xFu);
    EXPECT_GT(lowBits.size(), 1u);
}

TEST(TPN_Geral_Cores, BitmapConversionKeepsTheColoursAndDropsAlpha)
{
    QImage fmx(3, 2, QImage::Format_ARGB32);
    fmx.fill(qRgba(17, 34, 51, 128));
    fmx.setPixel(2, 1, qRgba(200, 100, 0, 0));
    const QImage vcl = TPN_Geral::ConvertFmxBitmapToVclBitmap(fmx);
    EXPECT_EQ(vcl.size(), QSize(3, 2));
    EXPECT_FALSE(vcl.hasAlphaChannel());
    EXPECT_EQ(vcl.pixel(0, 0), qRgb(17, 34, 51));
    EXPECT_EQ(vcl.pixel(2, 1), qRgb(200, 100, 0));
}

} // namespace

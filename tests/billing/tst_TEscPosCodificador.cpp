#include "billing/printers/TEscPosCodificador.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

const QByteArray kInicio("\x1b@", 2);

QByteArray Bytes(std::initializer_list<int> pBytes)
{
    QByteArray bytes;
    for (int b : pBytes)
        bytes += char(b);
    return bytes;
}

QByteArray Codificar(const QString &pMarcado, TModeloPos pModelo = TModeloPos::EscPos,
    TPaginaCodigoPos pPagina = TPaginaCodigoPos::pc1252, const QHash<QString, QImage> &pImagens = {})
{
    TEscPosCodificador codificador;
    codificador.Modelo = pModelo;
    codificador.PaginaCodigo = pPagina;
    codificador.Imagens = pImagens;
    return codificador.Codificar(TEscPosCodificador::LerMarcado(pMarcado));
}

TEST(EscPosCodificador, EachTagBecomesItsCommand)
{
    const QByteArray cp1252 = kInicio + Bytes({ 0x1b, 't', 16 });
    const struct {
        const char *Marcado;
        QByteArray Esperado;
    } casos[] = {
        { "</fn>", Bytes({ 0x1b, 'E', 0, 0x1b, 'M', 0, 0x1d, '!', 0 }) },
        { "<c>x</c>", Bytes({ 0x1b, 'M', 1, 'x', 0x1b, 'M', 0 }) },
        { "<n>x</n>", Bytes({ 0x1b, 'E', 1, 'x', 0x1b, 'E', 0 }) },
        { "<e>x</e>", Bytes({ 0x1d, '!', 0x10, 'x', 0x1d, '!', 0 }) },
        { "<a>x</a>", Bytes({ 0x1d, '!', 0x01, 'x', 0x1d, '!', 0 }) },
        // Extra large is double width and height together, undone one after the other.
        { "<e><a>x</a></e>",
            Bytes({ 0x1d, '!', 0x10, 0x1d, '!', 0x11, 'x', 0x1d, '!', 0x10, 0x1d, '!', 0 }) },
        { "</ce>x</ae>", Bytes({ 0x1b, 'a', 1, 'x', 0x1b, 'a', 0 }) },
        { "</corte_total>", Bytes({ 0x1d, 'V', 0 }) },
        // Anything else is text, angle brackets included.
        { "<b>a<>#\xc2\xa8", QByteArray("<b>a<>#\xa8") },
        { "linha\r\n", QByteArray("linha\r\n") },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(Codificar(QString::fromUtf8(caso.Marcado)), cp1252 + caso.Esperado) << caso.Marcado;
}

// The families that are not ESC/POS: each tag in the family's own command, nothing where the
// family has no command for it, and accents only where it has a Windows-1252 table.
TEST(EscPosCodificador, EachFamilySpeaksItsOwnCommands)
{
    const struct {
        const char *Marcado;
        QByteArray EscBema;
        QByteArray Daruma;
        QByteArray StarLine;
    } casos[] = {
        { "</fn>", Bytes({ 0x1b, 'F', 0x12, 0x1b, 'W', 0, 0x1b, 'd', 0 }),
            Bytes({ 0x1b, 'F', 0x12, 0x1b, 'W', 0 }), Bytes({ 0x1b, 'F', 0x1b, 'W', 0, 0x1b, 'h', 0 }) },
        { "<c>x</c>", Bytes({ 0x0f, 'x', 0x12 }), Bytes({ 0x0f, 'x', 0x12 }), QByteArray("x") },
        { "<n>x</n>", Bytes({ 0x1b, 'E', 'x', 0x1b, 'F' }), Bytes({ 0x1b, 'E', 'x', 0x1b, 'F' }),
            Bytes({ 0x1b, 'E', 'x', 0x1b, 'F' }) },
        { "<e>x</e>", Bytes({ 0x1b, 'W', 1, 0x1b, 'd', 0, 'x', 0x1b, 'W', 0, 0x1b, 'd', 0 }),
            Bytes({ 0x1b, 'W', 1, 'x', 0x1b, 'W', 0 }),
            Bytes({ 0x1b, 'W', 1, 0x1b, 'h', 0, 'x', 0x1b, 'W', 0, 0x1b, 'h', 0 }) },
        { "<e><a>x</a></e>",
            Bytes({ 0x1b, 'W', 1, 0x1b, 'd', 0, 0x1b, 'W', 1, 0x1b, 'd', 1, 'x', 0x1b, 'W', 1, 0x1b, 'd', 0,
                0x1b, 'W', 0, 0x1b, 'd', 0 }),
            Bytes({ 0x1b, 'W', 1, 0x1b, 'W', 1, 'x', 0x1b, 'W', 1, 0x1b, 'W', 0 }),
            Bytes({ 0x1b, 'W', 1, 0x1b, 'h', 0, 0x1b, 'W', 1, 0x1b, 'h', 1, 'x', 0x1b, 'W', 1, 0x1b, 'h', 0,
                0x1b, 'W', 0, 0x1b, 'h', 0 }) },
        { "</ce>x</ae>", Bytes({ 0x1b, 'a', 1, 'x', 0x1b, 'a', 0 }), QByteArray("x"),
            Bytes({ 0x1b, 0x1d, 'a', 1, 'x', 0x1b, 0x1d, 'a', 0 }) },
        { "</corte_total>", Bytes({ 0x1b, 'w' }), QByteArray(), Bytes({ 0x1b, 'd', 0 }) },
        { "AÇÃO é", QByteArray("ACAO e"), QByteArray("ACAO e"), QByteArray("A\xc7\xc3O \xe9") },
    };
    const QByteArray star1252 = kInicio + Bytes({ 0x1b, 0x1d, 't', 32 });
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Marcado);
        const QString marcado = QString::fromUtf8(caso.Marcado);
        EXPECT_EQ(Codificar(marcado, TModeloPos::EscBema), kInicio + caso.EscBema);
        EXPECT_EQ(Codificar(marcado, TModeloPos::Daruma), kInicio + caso.Daruma);
        EXPECT_EQ(Codificar(marcado, TModeloPos::StarLine), star1252 + caso.StarLine);
    }
    // Without accents Star is not switched to its Windows-1252 table.
    EXPECT_EQ(Codificar(QStringLiteral("é"), TModeloPos::StarLine, TPaginaCodigoPos::nenhuma), kInicio + "e");
}

TEST(EscPosCodificador, OnlyEscPosPrintsImages)
{
    QImage imagem(8, 1, QImage::Format_RGB32);
    imagem.fill(Qt::black);
    const QHash<QString, QImage> imagens { { QStringLiteral("LOGO"), imagem } };
    // Their raster commands are not in the table: the image is left out, the text prints.
    for (const TModeloPos modelo : { TModeloPos::EscBema, TModeloPos::Daruma, TModeloPos::StarLine })
        EXPECT_EQ(Codificar(QStringLiteral("<bmp>LOGO</bmp>ok"), modelo, TPaginaCodigoPos::nenhuma, imagens),
            kInicio + "ok")
            << int(modelo);
    EXPECT_TRUE(
        Codificar(QStringLiteral("<bmp>LOGO</bmp>ok"), TModeloPos::EscPos, TPaginaCodigoPos::nenhuma, imagens)
            .startsWith(QByteArray(kInicio + Bytes({ 0x1d, 'v', '0' }))));
}

TEST(EscPosCodificador, AccentsInCodePage1252OrLeftOut)
{
    const QString texto = QStringLiteral("AÇÃO é €");
    EXPECT_EQ(Codificar(texto, TModeloPos::EscPos, TPaginaCodigoPos::pc1252),
        kInicio + Bytes({ 0x1b, 't', 16 }) + QByteArray("A\xc7\xc3O \xe9 \x80"));
    EXPECT_EQ(
        Codificar(texto, TModeloPos::EscPos, TPaginaCodigoPos::nenhuma), kInicio + QByteArray("ACAO e ?"));
    // The text model sends the text alone, in the same code pages.
    EXPECT_EQ(
        Codificar(texto, TModeloPos::Texto, TPaginaCodigoPos::pc1252), QByteArray("A\xc7\xc3O \xe9 \x80"));
    EXPECT_EQ(
        Codificar(QStringLiteral("<n>é</n></corte_total>"), TModeloPos::Texto, TPaginaCodigoPos::nenhuma),
        QByteArray("e"));
}

TEST(EscPosCodificador, ImagesPrintAsRastersByName)
{
    // 10 × 2: the left half black, the right half white; a grey of 127 prints, 128 does not.
    QImage imagem(10, 2, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    for (int x = 0; x < 5; ++x)
        imagem.setPixel(x, 0, qRgb(0, 0, 0));
    imagem.setPixel(0, 1, qRgb(127, 127, 127));
    imagem.setPixel(1, 1, qRgb(128, 128, 128));
    const QHash<QString, QImage> imagens { { QStringLiteral("LOGO"),
        TEscPosCodificador::RasterMonocromatico(imagem) } };
    const QByteArray raster = Bytes({ 0x1d, 'v', '0', 0, 2, 0, 2, 0, 0xF8, 0x00, 0x80, 0x00 });
    EXPECT_EQ(Codificar(QStringLiteral("</ce><bmp>LOGO</bmp></ae>"), TModeloPos::EscPos,
                  TPaginaCodigoPos::nenhuma, imagens),
        kInicio + Bytes({ 0x1b, 'a', 1 }) + raster + Bytes({ 0x1b, 'a', 0 }));
    // An image of another name, or the text model, prints nothing of it.
    EXPECT_EQ(
        Codificar(QStringLiteral("<bmp>OUTRA</bmp>"), TModeloPos::EscPos, TPaginaCodigoPos::nenhuma, imagens),
        kInicio);
    EXPECT_EQ(
        Codificar(QStringLiteral("<bmp>LOGO</bmp>"), TModeloPos::Texto, TPaginaCodigoPos::nenhuma, imagens),
        QByteArray());
}

TEST(EscPosCodificador, TransparentPixelsAreWhite)
{
    QImage imagem(8, 1, QImage::Format_ARGB32);
    imagem.fill(Qt::transparent);
    imagem.setPixel(7, 0, qRgba(0, 0, 0, 255));
    const QImage raster = TEscPosCodificador::RasterMonocromatico(imagem);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(raster.pixelIndex(x, 0), x == 7 ? 1 : 0) << x;
}

TEST(EscPosCodificador, ReadingMarkedTextKeepsTagsAndTextApart)
{
    const TReciboPos recibo = TEscPosCodificador::LerMarcado(QStringLiteral("a<n>b<x>c</n>"));
    EXPECT_EQ(recibo,
        (TReciboPos { { TPecaPos::Texto, QStringLiteral("a") }, { TPecaPos::Marcacao, QStringLiteral("<n>") },
            { TPecaPos::Texto, QStringLiteral("b<x>c") }, { TPecaPos::Marcacao, QStringLiteral("</n>") } }));
}

} // namespace

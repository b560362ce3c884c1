#include "data/TPN_Imagem.h"

#include "core/TExceptions.h"
#include "data/dataset/TAbsMemDataSet.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

QByteArray Codificado(const QImage &pImagem, const char *pFormato)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter escritor(&buffer, pFormato);
    escritor.setQuality(95);
    escritor.write(pImagem);
    return buffer.data();
}

QImage Imagem(int pLargura, int pAltura, QColor pCor = Qt::darkGreen)
{
    QImage imagem(pLargura, pAltura, QImage::Format_RGB32);
    imagem.fill(pCor);
    return imagem;
}

// Left half red, right half blue: after a turn the colours show where the left side went.
QImage MeioVermelhaMeioAzul(int pLargura, int pAltura)
{
    QImage imagem = Imagem(pLargura, pAltura, Qt::blue);
    for (int y = 0; y < pAltura; ++y)
        for (int x = 0; x < pLargura / 2; ++x)
            imagem.setPixelColor(x, y, Qt::red);
    return imagem;
}

// An APP1 segment with one little-endian IFD entry: Orientation (0x0112), SHORT, pOrientacao.
QByteArray ComOrientacaoExif(const QByteArray &pJpeg, quint16 pOrientacao)
{
    QByteArray tiff("II*\0", 4);
    auto acrescentar16 = [&tiff](quint16 v) { tiff.append(char(v & 0xFF)).append(char(v >> 8)); };
    auto acrescentar32 = [&](quint32 v) {
        acrescentar16(quint16(v & 0xFFFF));
        acrescentar16(quint16(v >> 16));
    };
    acrescentar32(8);
    acrescentar16(1);
    acrescentar16(0x0112);
    acrescentar16(3);
    acrescentar32(1);
    acrescentar16(pOrientacao);
    acrescentar16(0);
    acrescentar32(0);
    const QByteArray conteudo = QByteArray("Exif\0\0", 6) + tiff;
    const quint16 tamanho = quint16(conteudo.size() + 2);
    QByteArray segmento("\xFF\xE1", 2);
    segmento.append(char(tamanho >> 8)).append(char(tamanho & 0xFF)).append(conteudo);
    return pJpeg.left(2) + segmento + pJpeg.mid(2);
}

QString Gravar(const QTemporaryDir &pDir, const QString &pNome, const QByteArray &pConteudo)
{
    const QString caminho = pDir.filePath(pNome);
    QFile arquivo(caminho);
    arquivo.open(QIODevice::WriteOnly);
    arquivo.write(pConteudo);
    return caminho;
}

bool Perto(QColor pCor, QColor pEsperada)
{
    return std::abs(pCor.red() - pEsperada.red()) < 60 && std::abs(pCor.green() - pEsperada.green()) < 60
        && std::abs(pCor.blue() - pEsperada.blue()) < 60;
}

QImage DoBlob(const QByteArray &pBlob)
{
    QImage imagem;
    imagem.loadFromData(pBlob);
    return imagem;
}

// A gradient, so that its JPEG is long enough to be cut inside the picture data.
QImage Degrade(int pLargura, int pAltura)
{
    QImage imagem(pLargura, pAltura, QImage::Format_RGB32);
    for (int y = 0; y < pAltura; ++y)
        for (int x = 0; x < pLargura; ++x)
            imagem.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x * y) & 0xFF));
    return imagem;
}

// Records what the loaders do to an image control.
class TImagemControle : public IPDVImageControl {
public:
    void Clear() override
    {
        Chamadas << QStringLiteral("Clear");
        FPicture = QImage();
    }
    void LoadFromFile(const QString &pFileName) override
    {
        Chamadas << QStringLiteral("LoadFromFile ") + pFileName;
        FPicture.load(pFileName);
    }
    QImage Picture() const override { return FPicture; }
    void SetPicture(const QImage &pPicture) override
    {
        Chamadas << QStringLiteral("SetPicture");
        FPicture = pPicture;
    }

    QStringList Chamadas;
    QImage FPicture;
};

// A blob field in a new row of a memory table, and an install folder of its own.
class TPN_ImagemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("CALDRIX_ROOT", FRaiz.path().toUtf8());
        FTabela.FieldDefs().Add(QStringLiteral("IMAGEM"), ftBlob);
        FTabela.CreateDataSet();
        FTabela.Append();
    }
    void TearDown() override { qunsetenv("CALDRIX_ROOT"); }

    TField &Campo() { return FTabela.FieldByName(QStringLiteral("IMAGEM")); }
    TField &Campo(const QByteArray &pConteudo)
    {
        Campo().SetAsBytes(pConteudo);
        return Campo();
    }

    QTemporaryDir FRaiz;
    QTemporaryDir FDir;
    TAbsMemDataSet FTabela;
};

TEST(TPN_Imagem, FindGraphicClassNeedsFortyFourBytesAndFollowsTheTable)
{
    auto comInicio = [](const QByteArray &pInicio, qsizetype pTamanho = 44) {
        QByteArray bytes(pTamanho, '\x7F');
        bytes.replace(0, pInicio.size(), pInicio);
        return bytes;
    };
    QByteArray emf = comInicio(QByteArray("\x01\0\0\0", 4));
    emf.replace(40, 4, QByteArray(" EMF"));
    const struct {
        QByteArray bytes;
        TGraphicClass classe;
    } casos[] = {
        { comInicio(QByteArray("II\x2A\0", 4)), TGraphicClass::WICImage },
        { comInicio("BM"), TGraphicClass::Bitmap },
        { comInicio(QByteArray("MM\0\x2A", 4)), TGraphicClass::WICImage },
        { comInicio("\xFF\xD8"), TGraphicClass::JPEGImage },
        { comInicio("\x89PNG\r\n\x1A\n"), TGraphicClass::PngImage },
        { comInicio("\xD7\xCD\xC6\x9A"), TGraphicClass::Metafile },
        { emf, TGraphicClass::Metafile },
        { comInicio("GIF87a"), TGraphicClass::GIFImage },
        { comInicio("GIF89a"), TGraphicClass::GIFImage },
        { comInicio(QByteArray("\0\0\x01\0", 4)), TGraphicClass::Icon },
        { comInicio("nada"), TGraphicClass::Nenhum },
        { comInicio("\xFF\xD8", 43), TGraphicClass::Nenhum },
    };
    for (const auto &c : casos) {
        TGraphicClass classe = TGraphicClass::Icon;
        EXPECT_EQ(
            TPN_Imagem::FindGraphicClass(c.bytes, c.bytes.size(), classe), c.classe != TGraphicClass::Nenhum)
            << c.bytes.toHex().constData();
        EXPECT_EQ(classe, c.classe) << c.bytes.toHex().constData();
    }
}

TEST(TPN_Imagem, GetExtensionFromBase64FindsSignaturesAnywhere)
{
    const struct {
        const char *texto;
        const char *extensao;
    } casos[] = { { "JVBERi0xLjQ=", "PDF" }, { "R0lGODdhAQ", "GIF" }, { "R0lGODlhAQ", "GIF" },
        { "data:image/png;base64,iVBORw0KGgoAAA", "PNG" }, { "/9j/4AAQ", "JPG" }, { "AAAA", "" } };
    for (const auto &c : casos)
        EXPECT_EQ(TPN_Imagem::GetExtensionFromBase64(c.texto), c.extensao) << c.texto;
}

TEST_F(TPN_ImagemTest, Base64OfAFileWithAndWithoutTheDataPrefix)
{
    const QByteArray jpeg = Codificado(Imagem(4, 4), "jpg");
    const QString arquivo = Gravar(FDir, "FOTO.JPG", jpeg);
    EXPECT_EQ(TPN_Imagem::ImageToBase64Encoding(arquivo, false), QString::fromLatin1(jpeg.toBase64()));
    EXPECT_EQ(TPN_Imagem::ImageToBase64Encoding(arquivo, true),
        QStringLiteral("data:image/JPG;base64,") + QString::fromLatin1(jpeg.toBase64()));
    EXPECT_EQ(TPN_Imagem::ImageToBase64Encoding(FDir.filePath("falta.jpg"), true), QString());
    EXPECT_EQ(TPN_Imagem::ImageToBase64Encoding(Gravar(FDir, "vazio.jpg", {}), false), "Error");

    const std::unique_ptr<QImage> devolta
        = TPN_Imagem::convertBase64ToBitmap(QString::fromLatin1(jpeg.toBase64()));
    EXPECT_EQ(devolta->size(), QSize(4, 4));
    EXPECT_THROW(TPN_Imagem::convertBase64ToBitmap("nao e base64!"), EConvertError);
}

TEST_F(TPN_ImagemTest, TheExifOrientationIsAppliedOnEveryLoad)
{
    // Orientation 6: the stored picture must be turned a quarter clockwise to be upright.
    const QByteArray jpeg = ComOrientacaoExif(Codificado(MeioVermelhaMeioAzul(40, 20), "jpg"), 6);
    QImage imagem;
    ASSERT_FALSE(TPN_Imagem::ImageLoadFromDB(Campo(jpeg), imagem).isEmpty());
    ASSERT_EQ(imagem.size(), QSize(20, 40));
    EXPECT_TRUE(Perto(imagem.pixelColor(10, 5), Qt::red));
    EXPECT_TRUE(Perto(imagem.pixelColor(10, 35), Qt::blue));

    const QString convertido = TPN_Imagem::ImageenConvert(Gravar(FDir, "exif.jpg", jpeg), 10, false);
    const QImage copia(convertido);
    ASSERT_EQ(copia.size(), QSize(10, 20));
    EXPECT_TRUE(Perto(copia.pixelColor(5, 2), Qt::red));
    EXPECT_TRUE(Perto(copia.pixelColor(5, 18), Qt::blue));
}

TEST(TPN_Imagem, ImageResizeShrinksToTheHeightKeepingTheProportion)
{
    const struct {
        QSize antes;
        int altura;
        QSize depois;
    } casos[] = { { { 300, 200 }, 100, { 150, 100 } }, { { 301, 200 }, 100, { 150, 100 } },
        { { 300, 100 }, 100, { 300, 100 } }, { { 30, 20 }, 100, { 30, 20 } } };
    for (const auto &c : casos) {
        QImage imagem = Imagem(c.antes.width(), c.antes.height());
        TPN_Imagem::ImageResize(imagem, c.altura);
        EXPECT_EQ(imagem.size(), c.depois) << c.antes.width() << "x" << c.antes.height();
    }
}

TEST_F(TPN_ImagemTest, ImageenConvertScalesToTheWidth)
{
    const QString arquivo = Gravar(FDir, "largo.png", Codificado(Imagem(300, 200), "png"));
    const struct {
        int largura;
        bool comprimir;
        QSize tamanho;
    } casos[] = { { 150, false, { 150, 100 } }, { 600, false, { 300, 200 } }, { 600, true, { 600, 400 } } };
    for (const auto &c : casos) {
        const QString convertido = TPN_Imagem::ImageenConvert(arquivo, c.largura, c.comprimir);
        EXPECT_TRUE(convertido.endsWith("/Converted_largo.png"));
        QImageReader leitor(convertido);
        EXPECT_EQ(leitor.format(), "png");
        EXPECT_EQ(leitor.size(), c.tamanho) << c.largura;
    }
    try {
        TPN_Imagem::ImageenConvert(Gravar(FDir, "quebrado.jpg", "nao e imagem"), 100, true);
        ADD_FAILURE() << "no exception";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_TRUE(e.Message().startsWith("Erro ao converter Imagem! ")) << e.Message().toStdString();
    }
}

TEST_F(TPN_ImagemTest, StoringShrinksIntoTheBoxByHeight)
{
    const struct {
        QSize antes;
        QSize depois;
    } casos[] = { { { 2000, 1000 }, { 1200, 600 } }, { { 900, 300 }, { 1800, 600 } },
        { { 800, 600 }, { 800, 600 } }, { { 400, 1200 }, { 200, 600 } } };
    for (const auto &c : casos) {
        const QString arquivo
            = Gravar(FDir, "foto.jpg", Codificado(Imagem(c.antes.width(), c.antes.height()), "jpg"));
        TPN_Imagem::ImageSaveToDBCompressed(arquivo, Campo());
        EXPECT_EQ(DoBlob(Campo().AsBytes()).size(), c.depois) << c.antes.width() << "x" << c.antes.height();
    }
}

TEST_F(TPN_ImagemTest, ImageSaveToDBKeepsTheBytesAndRefusesNonImages)
{
    const QByteArray png = Codificado(Imagem(10, 10), "png");
    TPN_Imagem::ImageSaveToDB(Gravar(FDir, "a.png", png), Campo());
    EXPECT_EQ(Campo().AsBytes(), png);
    EXPECT_THROW(TPN_Imagem::ImageSaveToDB(FDir.filePath("falta.png"), Campo()), TExceptionValidacao);
    EXPECT_THROW(TPN_Imagem::ImageSaveToDB(Gravar(FDir, "b.png", "texto"), Campo()), EConvertError);
    EXPECT_EQ(Campo().AsBytes(), png);
}

TEST_F(TPN_ImagemTest, NormalizarReducesIntoTheBoxOnlyWhenNeeded)
{
    const QString arquivo = Gravar(FDir, "grande.png", Codificado(Imagem(400, 200), "png"));
    const QString destino = FDir.filePath("sub/normal.jpg");
    EXPECT_EQ(TPN_Imagem::NormalizarImagemSeMaior(arquivo, destino, 500, 500, 0, 80), arquivo);
    EXPECT_EQ(TPN_Imagem::NormalizarImagemSeMaior(arquivo, destino, 100, 100, 0, 80), destino);
    EXPECT_EQ(QImageReader(destino).size(), QSize(100, 50));
    EXPECT_EQ(TPN_Imagem::NormalizarImagemSeMaior(arquivo, destino, 500, 500, 10, 80), destino);
    EXPECT_EQ(QImageReader(destino).size(), QSize(400, 200));
    EXPECT_EQ(TPN_Imagem::NormalizarImagemSeMaior(FDir.filePath("falta.png"), destino, 1, 1, 0, 80),
        FDir.filePath("falta.png"));
}

TEST_F(TPN_ImagemTest, TheBlobCacheIsNamedByTheBytes)
{
    const QByteArray primeiro = Codificado(Imagem(8, 8, Qt::red), "png");
    const QByteArray segundo = Codificado(Imagem(8, 8, Qt::blue), "png");
    QImage imagem;
    const QString arquivo1 = TPN_Imagem::ImageLoadFromDB(Campo(primeiro), imagem);
    EXPECT_EQ(imagem.pixelColor(0, 0), QColor(Qt::red));
    const QString arquivo2 = TPN_Imagem::ImageLoadFromDB(Campo(segundo), imagem);
    EXPECT_EQ(imagem.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_NE(arquivo1, arquivo2);
    EXPECT_EQ(arquivo1,
        QDir(FRaiz.path()).filePath("NORVIA/ImgTemp/")
            + QCryptographicHash::hash(primeiro, QCryptographicHash::Md5).toHex() + ".jpg");
    EXPECT_EQ(TPN_Imagem::ImageLoadFromDB(Campo(primeiro), imagem), arquivo1);

    // Blobs that differ only in bytes outside ASCII once hashed alike as text.
    const QByteArray jpeg = Codificado(Imagem(8, 8), "jpg");
    EXPECT_NE(TPN_Imagem::ImageLoadFromDB(Campo(jpeg + '\x80'), imagem),
        TPN_Imagem::ImageLoadFromDB(Campo(jpeg + '\x81'), imagem));

    EXPECT_EQ(TPN_Imagem::ImageLoadFromDB(Campo(QByteArray(80, 'x')), imagem), QString());
    EXPECT_TRUE(imagem.isNull());
    imagem = Imagem(2, 2);
    Campo().Clear();
    EXPECT_EQ(TPN_Imagem::ImageLoadFromDB(Campo(), imagem), QString());
    EXPECT_TRUE(imagem.isNull());
}

TEST_F(TPN_ImagemTest, AnImageControlIsClearedOrLoadedFromTheCachedFile)
{
    TImagemControle controle;
    const QString arquivo = TPN_Imagem::ImageLoadFromDB(Campo(Codificado(Imagem(8, 4), "png")), controle);
    EXPECT_EQ(controle.Chamadas, QStringList { "LoadFromFile " + arquivo });
    EXPECT_EQ(controle.FPicture.size(), QSize(8, 4));

    controle.Chamadas.clear();
    Campo().Clear();
    EXPECT_EQ(TPN_Imagem::ImageLoadFromDB(Campo(), controle), QString());
    EXPECT_EQ(controle.Chamadas, QStringList { "Clear" });
}

TEST_F(TPN_ImagemTest, LoadingABlobAsAGraphic)
{
    EXPECT_EQ(TPN_Imagem::ImageLoadFromDB(Campo(Codificado(Imagem(6, 3), "png")))->size(), QSize(6, 3));
    EXPECT_EQ(TPN_Imagem::ImageLoadFromDB(Campo(QByteArray(200, 'x'))), nullptr);
    EXPECT_EQ(TPN_Imagem::ImageLoadFromDB(Campo(QByteArray("\xFF\xD8") + QByteArray(200, 'x'))), nullptr);

    EXPECT_EQ(
        TPN_Imagem::ImageLoadFromDBCompress(Campo(Codificado(Imagem(300, 200), "jpg")), 150, 85)->size(),
        QSize(150, 100));
    EXPECT_THROW(
        TPN_Imagem::ImageLoadFromDBCompress(Campo(QByteArray(200, 'x')), 150, 85), TExceptionValidacao);
}

TEST(TPN_Imagem, PngCompressionLevelFollowsTheQuality)
{
    const int casos[][2] = { { 85, 2 }, { 95, 0 }, { 100, 0 }, { 0, 9 }, { 50, 5 }, { 15, 8 }, { 25, 8 } };
    for (const auto &c : casos)
        EXPECT_EQ(TPN_Imagem::NivelCompressaoPNG(c[0]), c[1]) << c[0];
}

TEST(TPN_Imagem, ConvertToBitmapDrawsOnWhiteAtTheSourceSize)
{
    QImage fonte(4, 2, QImage::Format_ARGB32);
    fonte.fill(Qt::transparent);
    fonte.setPixelColor(0, 0, Qt::red);
    std::unique_ptr<QImage> bitmap;
    TPN_Imagem::ConvertToBitmap(fonte, bitmap);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->size(), QSize(4, 2));
    EXPECT_FALSE(bitmap->hasAlphaChannel());
    EXPECT_EQ(bitmap->pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(bitmap->pixelColor(3, 1), QColor(Qt::white));

    // An existing bitmap is reused with its old picture dropped.
    QImage *const mesmo = bitmap.get();
    TPN_Imagem::ConvertToBitmap(Imagem(1, 3, Qt::blue), bitmap);
    EXPECT_EQ(bitmap.get(), mesmo);
    EXPECT_EQ(bitmap->size(), QSize(1, 3));
    EXPECT_EQ(bitmap->pixelColor(0, 2), QColor(Qt::blue));
}

TEST_F(TPN_ImagemTest, JPEGSaveToDBStoresOnlyJPEGFiles)
{
    const QByteArray jpeg = Codificado(Imagem(10, 10), "jpg");
    TPN_Imagem::JPEGSaveToDB(Gravar(FDir, "a.jpg", jpeg), Campo());
    EXPECT_EQ(Campo().AsBytes(), jpeg);
    EXPECT_THROW(TPN_Imagem::JPEGSaveToDB(Gravar(FDir, "b.png", Codificado(Imagem(10, 10), "png")), Campo()),
        EConvertError);
    EXPECT_THROW(TPN_Imagem::JPEGSaveToDB(FDir.filePath("falta.jpg"), Campo()), TExceptionValidacao);
    EXPECT_EQ(Campo().AsBytes(), jpeg);
}

TEST_F(TPN_ImagemTest, JPEGFilesToAndFromPicturesAndControls)
{
    const QString arquivo = FDir.filePath("logo.jpg");
    TPN_Imagem::JPEGSave(arquivo, Imagem(12, 6, Qt::red));
    EXPECT_EQ(QImageReader(arquivo).format(), "jpeg");
    QImage imagem;
    TPN_Imagem::JPEGLoad(arquivo, imagem);
    EXPECT_EQ(imagem.size(), QSize(12, 6));
    EXPECT_TRUE(Perto(imagem.pixelColor(6, 3), Qt::red));

    TImagemControle controle;
    TPN_Imagem::JPEGLoad(arquivo, controle);
    EXPECT_EQ(controle.FPicture.size(), QSize(12, 6));
    // The picture is written as JPEG whatever the file's name says.
    const QString outro = FDir.filePath("copia.bmp");
    TPN_Imagem::JPEGSave(outro, controle);
    EXPECT_EQ(QImageReader(outro).format(), "jpeg");

    try {
        TPN_Imagem::JPEGLoad(FDir.filePath("falta.jpg"), controle);
        ADD_FAILURE() << "no exception";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Arquivo de Imagem não Encontrado"));
    }
    EXPECT_THROW(TPN_Imagem::JPEGLoad(FDir.filePath("falta.jpg"), imagem), EAbort);
    EXPECT_EQ(imagem.size(), QSize(12, 6));
    EXPECT_THROW(
        TPN_Imagem::JPEGLoad(Gravar(FDir, "a.png", Codificado(Imagem(3, 3), "png")), imagem), EConvertError);
}

TEST_F(TPN_ImagemTest, JPEGLoadFromDBClearsTheirPictureForTruncatedData)
{
    const QByteArray jpeg = Codificado(Degrade(200, 200), "jpg");
    const struct {
        const char *caso;
        QByteArray conteudo;
        QSize tamanho; // 0 × 0: the picture is cleared
    } casos[] = {
        { "inteiro", jpeg, { 200, 200 } },
        { "com sobra depois do fim", jpeg + "sobra", { 200, 200 } },
        { "cortado nos dados", jpeg.left(jpeg.size() / 2), { 0, 0 } },
        { "sem o marcador final", jpeg.left(jpeg.size() - 2), { 0, 0 } },
        { "cortado no cabeçalho", jpeg.left(300), { 0, 0 } },
        { "vazio", QByteArray(), { 0, 0 } },
    };
    for (const auto &c : casos) {
        QImage imagem = Imagem(1, 1);
        if (c.conteudo.isEmpty())
            Campo().Clear();
        else
            Campo(c.conteudo);
        TPN_Imagem::JPEGLoadFromDB(Campo(), imagem);
        EXPECT_EQ(imagem.size(), c.tamanho) << c.caso;

        TImagemControle controle;
        TPN_Imagem::JPEGLoadFromDB(Campo(), controle);
        EXPECT_EQ(controle.FPicture.size(), c.tamanho) << c.caso;

        // The stream is read from its start, wherever it was left.
        QBuffer stream;
        stream.setData(c.conteudo);
        stream.open(QIODevice::ReadOnly);
        stream.seek(stream.size());
        TImagemControle doStream;
        TPN_Imagem::JPEGLoadFromDB(stream, doStream);
        EXPECT_EQ(doStream.FPicture.size(), c.tamanho) << c.caso;
    }

    QImage imagem = Imagem(1, 1);
    EXPECT_THROW(TPN_Imagem::JPEGLoadFromDB(Campo(Codificado(Imagem(3, 3), "png")), imagem), EConvertError);
    EXPECT_EQ(imagem.size(), QSize(1, 1));
    const QString cortado = Gravar(FDir, "cortado.jpg", jpeg.left(jpeg.size() / 2));
    try {
        TPN_Imagem::JPEGLoad(cortado, imagem);
        ADD_FAILURE() << "no exception";
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.Message(), "JPEG error #53");
    }
}

} // namespace

#pragma once
// The images the system keeps in database blobs: format recognition, loading with the EXIF
// orientation applied, shrinking before storing, conversion, resizing, Base64 and a file cache
// of images read from blobs. A blob is handled here as its bytes (an empty array for a null
// field), a picture as a QImage.
//
// The cache of blob images lies in "ImgTemp/" of the install folder; files are named by the
// MD5 of the blob's bytes, so two different images never share a file.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QtGlobal>

#include <memory>

// What FindGraphicClass recognises; Nenhum when nothing matches.
enum class TGraphicClass : quint8 { Nenhum, WICImage, Bitmap, JPEGImage, PngImage, Metafile, GIFImage, Icon };

class TPN_Imagem {
public:
    TPN_Imagem() = delete;

    // Blobs of this size or less hold no image.
    static constexpr qsizetype TamanhoMinimoBlob = 100;

    // Needs at least 44 bytes.
    static bool FindGraphicClass(const QByteArray &Buffer, qint64 BufferSize, TGraphicClass &GraphicClass);
    // "PDF", "GIF", "PNG", "JPG" from a signature anywhere in the text; empty otherwise.
    static QString GetExtensionFromBase64(const QString &pBase64);
    // Raises EConvertError when the text is not Base64 of an image.
    static std::unique_ptr<QImage> convertBase64ToBitmap(const QString &base64);
    // Empty for a missing file, "Error" when nothing can be read; with pMime a data-URL prefix.
    static QString ImageToBase64Encoding(const QString &pFileName, bool pMime);
    // Shrinks to height pAltura keeping the proportion; smaller images are left alone.
    static void ImageResize(QImage &pFile, int pAltura);
    static QString NormalizarImagemSeMaior(const QString &pFileName, const QString &pFileNameDestino,
        int pMaxLargura, int pMaxAltura, qint64 pMaxBytes, int pQualidade);
    // Upright copy at width pLargura in the source's format; raises TExceptionErroInterno.
    static QString ImageenConvert(const QString &pFileName, int pLargura, bool pComprimir);
    // The file, or a narrower converted copy, of at most 10 MB.
    static QString VerificaTamanhoMaximo(const QString &pFileName);
    static QString CarregaImagemPontoMobile(const QString &pPath);

    // The image file's bytes into the blob, reduced first when above 10 MB.
    static void ImageSaveToDB(const QString &pFileName, QByteArray &pFieldImagem);
    // Shrunk to a height of 600 first when wider than 800 or higher than 600.
    static void ImageSaveToDBCompressed(const QString &pFileName, QByteArray &pFieldImagem);

    // Loads the blob's image through the file cache and answers the cached file; a blob of
    // TamanhoMinimoBlob bytes or less clears pImagem and answers empty.
    static QString ImageLoadFromDB(const QByteArray &pFieldImagem, QImage &pImagem);
    // Null for an unrecognised or unreadable blob.
    static std::unique_ptr<QImage> ImageLoadFromDB(const QByteArray &pFieldImagem);
    // Re-encoded at width pLargura with quality pQualidade (a PNG with the matching compression
    // level); "Imagem Inválida!" for an unrecognised blob.
    static std::unique_ptr<QImage> ImageLoadFromDBCompress(
        const QByteArray &pFieldImagem, int pLargura, int pQualidade);
    // 10 − pQualidade/10 rounded half to even, within 0..9.
    static int NivelCompressaoPNG(int pQualidade);
};

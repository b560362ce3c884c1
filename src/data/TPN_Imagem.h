#pragma once
// The images the system keeps in database blobs: format recognition, loading with the EXIF
// orientation applied, shrinking before storing, conversion, resizing, Base64, a file cache
// of images read from blobs and the company logos of the print parameters. A picture is a
// QImage; a blob is a blob field of a dataset or a statement parameter.
//
// The cache of blob images lies in "ImgTemp/" of the install folder; files are named by the
// MD5 of the blob's bytes, so two different images never share a file.

#include "core/IPDVImageControl.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QtGlobal>

#include <memory>

class QIODevice;
class QPixmap;
class TAbsParam;
class TAbsTransaction;
class TField;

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
    // Bitmap (created when absent) becomes Source drawn on white at Source's size.
    static void ConvertToBitmap(const QImage &Source, std::unique_ptr<QImage> &Bitmap);
    // Raises EConvertError when the text is not Base64 of an image.
    static std::unique_ptr<QImage> convertBase64ToBitmap(const QString &base64);
    // Empty for a missing file, "Error" when nothing can be read; with pMime a data-URL prefix.
    static QString ImageToBase64Encoding(const QString &pFileName, bool pMime);
    // Shrinks to height pAltura keeping the proportion; smaller images are left alone.
    static void ImageResize(QImage &pFile, int pAltura);
    // A photo cut to a circle pLado wide that it fills (cropped, never stretched); transparent
    // for no photo.
    static QPixmap Redonda(const QImage &pImagem, int pLado);
    static QString NormalizarImagemSeMaior(const QString &pFileName, const QString &pFileNameDestino,
        int pMaxLargura, int pMaxAltura, qint64 pMaxBytes, int pQualidade);
    // Upright copy at width pLargura in the source's format; raises TExceptionErroInterno.
    static QString ImageenConvert(const QString &pFileName, int pLargura, bool pComprimir);
    // The file, or a narrower converted copy, of at most 10 MB.
    static QString VerificaTamanhoMaximo(const QString &pFileName);
    static QString CarregaImagemPontoMobile(const QString &pPath);

    // The image file's bytes into the blob field (its dataset in edit or insert), reduced
    // first when above 10 MB.
    static void ImageSaveToDB(const QString &pFileName, TField &pFieldImagem);
    // Shrunk to a height of 600 first when wider than 800 or higher than 600.
    static void ImageSaveToDBCompressed(const QString &pFileName, TField &pFieldImagem);
    // The image file (pFieldName is its path) as the blob of a statement parameter; no size check.
    static void ImageSaveToDBParamByName(const QString &pFieldName, TAbsParam pFieldImagem);
    // As ImageSaveToDB, for JPEG files only.
    static void JPEGSaveToDB(const QString &pFileName, TField &pFieldImagem);
    static void JPEGSaveToDB(const QString &pFileName, TAbsParam pFieldImagem);

    // Loads the field's image through the file cache and answers the cached file; a null
    // field or a blob of TamanhoMinimoBlob bytes or less clears pImagem and answers empty.
    static QString ImageLoadFromDB(const TField &pFieldImagem, QImage &pImagem);
    static QString ImageLoadFromDB(const TField &pFieldImagem, IPDVImageControl &pImagem);
    // Null for an unrecognised or unreadable blob.
    static std::unique_ptr<QImage> ImageLoadFromDB(const TField &pFieldImagem);
    // Re-encoded at width pLargura with quality pQualidade (a PNG with the matching compression
    // level); "Imagem Inválida!" for an unrecognised blob.
    static std::unique_ptr<QImage> ImageLoadFromDBCompress(
        const TField &pFieldImagem, int pLargura, int pQualidade);
    // 10 − pQualidade/10 rounded half to even, within 0..9.
    static int NivelCompressaoPNG(int pQualidade);

    // A JPEG file into the control, or "Arquivo de Imagem não Encontrado" when it is missing.
    static void JPEGLoad(const QString &pFileName, IPDVImageControl &pImage);
    // A JPEG file into the picture; a missing file raises EAbort.
    static void JPEGLoad(const QString &pFileName, QImage &pPicture);
    static void JPEGSave(const QString &pFileName, const IPDVImageControl &pImage);
    static void JPEGSave(const QString &pFileName, const QImage &pPicture);
    // A null field, an empty stream or a truncated JPEG clears the picture; data that are no
    // JPEG raise EConvertError. The stream is read from its start.
    static void JPEGLoadFromDB(const TField &pField, IPDVImageControl &pImage);
    static void JPEGLoadFromDB(const TField &pField, QImage &pPicture);
    static void JPEGLoadFromDB(QIODevice &pStream, IPDVImageControl &pImage);

    // The logos of the company's print parameters, read in a transaction of their own on the
    // connection of pTransaction (the default connection without one). They never raise: on
    // any error pPicture is left as it was.
    static void GetLogoEmpresa(int pEmpresa, QImage &pPicture, TAbsTransaction *pTransaction = nullptr);
    static void GetLogoFiscalEmpresa(int pEmpresa, QImage &pPicture, TAbsTransaction *pTransaction = nullptr);
    // The logo through a file of the day in the temporary folder; files of more than 7 days
    // are deleted.
    static void GetLogoEmpresaComCacheDiario(
        int pEmpresaID, QImage &pPicture, TAbsTransaction *pTransaction = nullptr);
};

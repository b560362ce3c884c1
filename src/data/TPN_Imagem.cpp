#include "data/TPN_Imagem.h"

#include "core/Rtl_DateTime.h"
#include "core/Rtl_Format.h"
#include "core/TConstanteInitialization.h"
#include "core/TExceptions.h"
#include "core/TPN_Sistema.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_Anexo.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSaveFile>
#include <QtEndian>

namespace {

constexpr qint64 kTamanhoMinimoReconhecimento = 44;
constexpr int kLarguraCaixa = 800;
constexpr int kAlturaCaixa = 600;
constexpr int kCompressaoPNG = 3;
constexpr int kQualidadeMaxima = 100;
constexpr int kQualidadeReduzida = 90;
constexpr int kDiasCacheLogo = 7;

const QString kArquivoNaoEncontrado = QStringLiteral("Arquivo não encontrado!");
// What the original JPEG library raised for data that end before the image does; callers
// compare the text.
const QString kJPEGTruncado = QStringLiteral("JPEG error #53");
const QByteArray kInicioJPEG("\xFF\xD8", 2);
const QByteArray kFimJPEG("\xFF\xD9", 2);

QString CaminhoLocal(const QString &pFileName)
{
    return QString(pFileName).replace(u'\\', u'/');
}

bool EhPNG(const QString &pFileName)
{
    return QFileInfo(pFileName).suffix().toUpper() == QLatin1String("PNG");
}

// Every load applies the EXIF orientation, so pictures taken by phones come out upright.
QImage Ler(QImageReader &pLeitor)
{
    pLeitor.setAutoTransform(true);
    QImage imagem = pLeitor.read();
    if (imagem.isNull())
        throw EConvertError(pLeitor.errorString());
    return imagem;
}

QImage LerArquivo(const QString &pFileName)
{
    QImageReader leitor(CaminhoLocal(pFileName));
    return Ler(leitor);
}

QImage LerBytes(const QByteArray &pBytes)
{
    QBuffer buffer;
    buffer.setData(pBytes);
    QImageReader leitor(&buffer);
    return Ler(leitor);
}

// A JPEG takes pQualidade; a PNG takes pCompressaoPNG instead.
void Configurar(QImageWriter &pEscritor, bool pPNG, int pQualidade, int pCompressaoPNG)
{
    if (pPNG)
        pEscritor.setCompression(pCompressaoPNG);
    else
        pEscritor.setQuality(pQualidade);
}

void GravarNoFormato(const QImage &pImagem, const QString &pFileName, const QByteArray &pFormato,
    int pQualidade, int pCompressaoPNG)
{
    QSaveFile arquivo(CaminhoLocal(pFileName));
    if (!arquivo.open(QIODevice::WriteOnly))
        throw CannotCreateFile(pFileName, arquivo.errorString());
    QImageWriter escritor(&arquivo, pFormato);
    Configurar(escritor, pFormato.toUpper() == "PNG", pQualidade, pCompressaoPNG);
    if (!escritor.write(pImagem))
        throw EConvertError(escritor.errorString());
    if (!arquivo.commit())
        throw CannotCreateFile(pFileName, arquivo.errorString());
}

// The format follows the file's extension.
void GravarArquivo(const QImage &pImagem, const QString &pFileName, int pQualidade, int pCompressaoPNG)
{
    GravarNoFormato(pImagem, pFileName, QFileInfo(CaminhoLocal(pFileName)).suffix().toLatin1(), pQualidade,
        pCompressaoPNG);
}

QByteArray Codificar(const QImage &pImagem, bool pPNG, int pQualidade, int pCompressaoPNG)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter escritor(&buffer, pPNG ? "png" : "jpg");
    Configurar(escritor, pPNG, pQualidade, pCompressaoPNG);
    if (!escritor.write(pImagem))
        throw EConvertError(escritor.errorString());
    return buffer.data();
}

QImage Esticada(const QImage &pImagem, int pLargura, int pAltura)
{
    return pImagem.scaled(pLargura, pAltura, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage NaLargura(const QImage &pImagem, int pLargura)
{
    return Esticada(pImagem, pLargura, pLargura * pImagem.height() / pImagem.width());
}

QByteArray LerBytesArquivo(const QString &pFileName)
{
    QFile arquivo(CaminhoLocal(pFileName));
    if (!arquivo.open(QIODevice::ReadOnly))
        throw CannotOpenFile(pFileName, arquivo.errorString());
    return arquivo.readAll();
}

QString NomeSemPastas(const QString &pFileName)
{
    return QFileInfo(CaminhoLocal(pFileName)).fileName();
}

// The 800 × 600 box: the image goes to a height of 600, so a wide and low one grows.
QImage ReduzidaParaCaixa(const QImage &pImagem)
{
    if (pImagem.width() <= kLarguraCaixa && pImagem.height() <= kAlturaCaixa)
        return pImagem;
    const int largura = pImagem.width() * kAlturaCaixa / pImagem.height();
    const int altura = largura * pImagem.height() / pImagem.width();
    return Esticada(pImagem, largura, altura);
}

QString PastaCache()
{
    return TConstanteInitialization::GetPastaInstalacao() + QStringLiteral("ImgTemp/");
}

QString ArquivoCache(const QByteArray &pConteudo)
{
    return PastaCache()
        + QString::fromLatin1(QCryptographicHash::hash(pConteudo, QCryptographicHash::Md5).toHex())
        + QStringLiteral(".jpg");
}

void GravarBytes(const QString &pFileName, const QByteArray &pConteudo)
{
    QSaveFile arquivo(pFileName);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(pConteudo) != pConteudo.size()
        || !arquivo.commit())
        throw CannotCreateFile(pFileName, arquivo.errorString());
}

quint16 Palavra(const QByteArray &pBytes, qsizetype pPosicao)
{
    return qFromLittleEndian<quint16>(pBytes.constData() + pPosicao);
}

quint32 PalavraDupla(const QByteArray &pBytes, qsizetype pPosicao)
{
    return qFromLittleEndian<quint32>(pBytes.constData() + pPosicao);
}

TGraphicClass Reconhecer(const QByteArray &pBytes)
{
    static const QByteArray assinaturaPNG("\x89PNG\r\n\x1a\n", 8);
    const quint16 primeira = Palavra(pBytes, 0);
    const quint16 segunda = Palavra(pBytes, 2);
    if (primeira == 18761 && segunda == 42)
        return TGraphicClass::WICImage;
    if (primeira == 19778)
        return TGraphicClass::Bitmap;
    if (primeira == 19789 && segunda == 10752)
        return TGraphicClass::WICImage;
    if (primeira == 55551)
        return TGraphicClass::JPEGImage;
    if (pBytes.startsWith(assinaturaPNG))
        return TGraphicClass::PngImage;
    if (PalavraDupla(pBytes, 0) == 0x9AC6CDD7u)
        return TGraphicClass::Metafile;
    if (PalavraDupla(pBytes, 0) == 1 && PalavraDupla(pBytes, 40) == 0x464D4520u)
        return TGraphicClass::Metafile;
    if (pBytes.startsWith("GIF"))
        return TGraphicClass::GIFImage;
    if (segunda == 1)
        return TGraphicClass::Icon;
    return TGraphicClass::Nenhum;
}

// The decoder stops right after the end marker; data that run out before it were cut short,
// which the decoder itself only reports as a warning.
QImage LerJPEG(const QByteArray &pBytes)
{
    QBuffer buffer;
    buffer.setData(pBytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader leitor(&buffer, "jpeg");
    leitor.setAutoDetectImageFormat(false);
    leitor.setAutoTransform(true);
    const QImage imagem = leitor.read();
    if (imagem.isNull() && !pBytes.startsWith(kInicioJPEG))
        throw EConvertError(leitor.errorString());
    if (imagem.isNull() || buffer.pos() < 2 || pBytes.mid(buffer.pos() - 2, 2) != kFimJPEG)
        throw EConvertError(kJPEGTruncado);
    return imagem;
}

// Truncated data give an empty picture; every other error goes on.
QImage LerJPEGDoBanco(const QByteArray &pBytes)
{
    if (pBytes.isEmpty())
        return QImage();
    try {
        return LerJPEG(pBytes);
    } catch (const EConvertError &e) {
        if (e.Message() != kJPEGTruncado)
            throw;
        return QImage();
    }
}

void GravarJPEG(const QImage &pImagem, const QString &pFileName)
{
    GravarNoFormato(pImagem, pFileName, "jpg", kQualidadeReduzida, kCompressaoPNG);
}

// The bytes of an image file as they are, once they read as an image; a JPEG loses nothing
// to a second compression.
QByteArray BytesDeImagem(const QString &pFileName)
{
    const QByteArray conteudo = LerBytesArquivo(pFileName);
    LerBytes(conteudo);
    return conteudo;
}

QByteArray BytesDeJPEG(const QString &pFileName)
{
    const QByteArray conteudo = LerBytesArquivo(pFileName);
    LerJPEG(conteudo);
    return conteudo;
}

// The cached file of a blob holding an image, written the first time its bytes are seen;
// empty for a blob too small to hold one.
QString ArquivoEmCache(const QByteArray &pConteudo)
{
    if (pConteudo.size() <= TPN_Imagem::TamanhoMinimoBlob)
        return QString();
    const QString arquivo = ArquivoCache(pConteudo);
    QDir().mkpath(PastaCache());
    if (!QFileInfo::exists(arquivo))
        GravarBytes(arquivo, pConteudo);
    return arquivo;
}

// False when the logo could not be read; pPicture is then left as it was.
bool LerLogo(
    const QString &pSQL, const QString &pCampo, int pEmpresa, QImage &pPicture, TAbsTransaction *pTransaction)
{
    try {
        TAbsDataBase *bd = pTransaction ? pTransaction->AbsDataBase() : TBaseDadosPadrao::BD();
        if (!bd)
            return false;
        std::unique_ptr<TAbsTransaction> transacao(bd->GetNewAbsTransaction());
        std::unique_ptr<TAbsQuery> consulta(transacao->GetNewAbsQuery());
        const QImage logo = EmTransacao(*transacao, [&] {
            consulta->SQL().SetText(pSQL);
            consulta->ParamByName(QStringLiteral("FK_EMPRESA")).SetAsInteger(pEmpresa);
            consulta->Open();
            QImage imagem;
            TPN_Imagem::ImageLoadFromDB(consulta->FieldByName(pCampo), imagem);
            consulta->Close();
            return imagem;
        });
        pPicture = logo;
        return true;
    } catch (const std::exception &) {
        // A missing logo never stops a print or a screen.
        return false;
    }
}

const QString kSQLLogo
    = QStringLiteral("select first 1 LOGO from PARAMETROS_IMPRESSO where FK_EMPRESA = :FK_EMPRESA");
const QString kSQLLogoFiscal = QStringLiteral(
    "select first 1 NFE_LOGO_EMPRESA from PARAMETROS_IMPRESSO where FK_EMPRESA = :FK_EMPRESA");

QString PastaLogoDiario()
{
    return TPN_Sistema::GetTempDir() + QStringLiteral("LogoEmpresaComCacheDiario/");
}

void ApagarLogosAntigos(const QString &pPasta)
{
    const TDateTime agora = Rtl::Now();
    QDirIterator arquivos(pPasta, { QStringLiteral("*.jpg") }, QDir::Files);
    while (arquivos.hasNext()) {
        const QFileInfo arquivo(arquivos.next());
        if (Rtl::DaysBetween(agora, Rtl::FromQDateTime(arquivo.lastModified())) > kDiasCacheLogo)
            QFile::remove(arquivo.filePath());
    }
}

} // namespace

bool TPN_Imagem::FindGraphicClass(const QByteArray &Buffer, qint64 BufferSize, TGraphicClass &GraphicClass)
{
    GraphicClass = TGraphicClass::Nenhum;
    if (std::min<qint64>(BufferSize, Buffer.size()) < kTamanhoMinimoReconhecimento)
        return false;
    GraphicClass = Reconhecer(Buffer);
    return GraphicClass != TGraphicClass::Nenhum;
}

QString TPN_Imagem::GetExtensionFromBase64(const QString &pBase64)
{
    static const struct {
        const char *assinatura;
        const char *extensao;
    } tabela[] = { { "JVBERi0", "PDF" }, { "R0lGODdh", "GIF" }, { "R0lGODlh", "GIF" },
        { "iVBORw0KGgo", "PNG" }, { "/9j/", "JPG" } };
    for (const auto &linha : tabela)
        if (pBase64.contains(QLatin1String(linha.assinatura)))
            return QLatin1String(linha.extensao);
    return QString();
}

std::unique_ptr<QImage> TPN_Imagem::convertBase64ToBitmap(const QString &base64)
{
    const auto decodificado
        = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decodificado)
        throw EConvertError(QStringLiteral("Base64 inválido"));
    return std::make_unique<QImage>(LerBytes(*decodificado));
}

QString TPN_Imagem::ImageToBase64Encoding(const QString &pFileName, bool pMime)
{
    const QString caminho = CaminhoLocal(pFileName);
    if (!QFileInfo(caminho).isFile())
        return QString();
    QString texto;
    try {
        texto = QString::fromLatin1(LerBytesArquivo(caminho).toBase64());
    } catch (const Exception &) {
    }
    if (texto.isEmpty())
        texto = QStringLiteral("Error");
    if (pMime)
        texto.prepend(
            QStringLiteral("data:image/") + QFileInfo(caminho).suffix() + QStringLiteral(";base64,"));
    return texto;
}

QPixmap TPN_Imagem::Redonda(const QImage &pImagem, int pLado)
{
    QPixmap figura(pLado, pLado);
    figura.fill(Qt::transparent);
    if (pImagem.isNull())
        return figura;
    QPainter pintor(&figura);
    pintor.setRenderHint(QPainter::Antialiasing);
    QPainterPath circulo;
    circulo.addEllipse(0, 0, pLado, pLado);
    pintor.setClipPath(circulo);
    pintor.drawImage(QRect(0, 0, pLado, pLado),
        pImagem.scaled(pLado, pLado, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    return figura;
}

void TPN_Imagem::ImageResize(QImage &pFile, int pAltura)
{
    if (pFile.height() <= pAltura)
        return;
    pFile = Esticada(pFile, pFile.width() * pAltura / pFile.height(), pAltura);
}

QString TPN_Imagem::NormalizarImagemSeMaior(const QString &pFileName, const QString &pFileNameDestino,
    int pMaxLargura, int pMaxAltura, qint64 pMaxBytes, int pQualidade)
{
    const QString caminho = CaminhoLocal(pFileName);
    if (!QFileInfo(caminho).isFile())
        return pFileName;
    const QImage imagem = LerArquivo(caminho);
    const bool reduzir = imagem.width() > pMaxLargura || imagem.height() > pMaxAltura
        || (pMaxBytes > 0 && QFileInfo(caminho).size() > pMaxBytes);
    if (!reduzir || pMaxLargura <= 0 || pMaxAltura <= 0 || imagem.width() <= 0 || imagem.height() <= 0)
        return pFileName;
    const double escala
        = std::min({ double(pMaxLargura) / imagem.width(), double(pMaxAltura) / imagem.height(), 1.0 });
    const int largura = std::max<int>(1, Rtl::Round(imagem.width() * escala));
    const int altura = std::max<int>(1, Rtl::Round(imagem.height() * escala));
    QImage destino(largura, altura, QImage::Format_RGB888);
    destino.fill(Qt::white);
    QPainter pintor(&destino);
    pintor.setRenderHint(QPainter::SmoothPixmapTransform);
    pintor.drawImage(QRect(0, 0, largura, altura), imagem);
    pintor.end();
    const QString caminhoDestino = CaminhoLocal(pFileNameDestino);
    QDir().mkpath(QFileInfo(caminhoDestino).absolutePath());
    QSaveFile arquivo(caminhoDestino);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw CannotCreateFile(pFileNameDestino, arquivo.errorString());
    QImageWriter escritor(&arquivo, "jpg");
    escritor.setQuality(pQualidade);
    escritor.setProgressiveScanWrite(false);
    if (!escritor.write(destino) || !arquivo.commit())
        throw CannotCreateFile(pFileNameDestino, escritor.errorString());
    return pFileNameDestino;
}

QString TPN_Imagem::ImageenConvert(const QString &pFileName, int pLargura, bool pComprimir)
{
    try {
        const QString nome = NomeSemPastas(pFileName);
        const QImage imagem = LerArquivo(pFileName);
        GravarArquivo(imagem, TPN_Sistema::GetTempDir() + QStringLiteral("AdjustOrientation") + nome,
            kQualidadeMaxima, kCompressaoPNG);
        const QString convertido = TPN_Sistema::GetTempDir() + QStringLiteral("Converted_") + nome;
        if (!pComprimir && imagem.width() < pLargura) {
            GravarArquivo(imagem, convertido, kQualidadeMaxima, kCompressaoPNG);
            return convertido;
        }
        if (imagem.width() == 0 || imagem.height() == 0)
            return QString();
        const QImage reduzida = NaLargura(imagem, pLargura);
        if (reduzida.isNull())
            throw EConvertError(QStringLiteral("Largura inválida: %1").arg(pLargura));
        GravarArquivo(reduzida, convertido, kQualidadeReduzida, kCompressaoPNG);
        return convertido;
    } catch (const Exception &e) {
        throw TExceptionErroInterno(QStringLiteral("Erro ao converter Imagem! ") + e.Message());
    }
}

QString TPN_Imagem::VerificaTamanhoMaximo(const QString &pFileName)
{
    const QString caminho = CaminhoLocal(pFileName);
    if (!QFileInfo(caminho).isFile())
        throw TExceptionValidacao(kArquivoNaoEncontrado);
    int largura = QImageReader(caminho).size().width();
    QString atual = pFileName;
    while (QFileInfo(CaminhoLocal(atual)).size() > TPN_Anexo::TamanhoMaximo) {
        largura -= 100;
        atual = ImageenConvert(atual, largura, true);
    }
    return atual;
}

QString TPN_Imagem::CarregaImagemPontoMobile(const QString &pPath)
{
    const QString convertido
        = TPN_Sistema::GetTempDir() + QStringLiteral("Converted_") + NomeSemPastas(pPath);
    GravarBytes(
        convertido, Codificar(ReduzidaParaCaixa(LerArquivo(pPath)), false, kQualidadeMaxima, kCompressaoPNG));
    return convertido;
}

void TPN_Imagem::ImageSaveToDB(const QString &pFileName, TField &pFieldImagem)
{
    pFieldImagem.SetAsBytes(BytesDeImagem(VerificaTamanhoMaximo(pFileName)));
}

void TPN_Imagem::ImageSaveToDBCompressed(const QString &pFileName, TField &pFieldImagem)
{
    const bool png = EhPNG(pFileName);
    const QImage imagem = ReduzidaParaCaixa(LerArquivo(pFileName));
    const QString reduzido = TPN_Sistema::GetTempDir() + NomeSemPastas(pFileName);
    GravarBytes(reduzido, Codificar(imagem, png, kQualidadeMaxima, kCompressaoPNG));
    ImageSaveToDB(reduzido, pFieldImagem);
}

void TPN_Imagem::ImageSaveToDBParamByName(const QString &pFieldName, TAbsParam pFieldImagem)
{
    pFieldImagem.SetValue(Variant(BytesDeImagem(pFieldName)));
}

void TPN_Imagem::JPEGSaveToDB(const QString &pFileName, TField &pFieldImagem)
{
    pFieldImagem.SetAsBytes(BytesDeJPEG(VerificaTamanhoMaximo(pFileName)));
}

void TPN_Imagem::JPEGSaveToDB(const QString &pFileName, TAbsParam pFieldImagem)
{
    pFieldImagem.SetValue(Variant(BytesDeJPEG(VerificaTamanhoMaximo(pFileName))));
}

QString TPN_Imagem::ImageLoadFromDB(const TField &pFieldImagem, QImage &pImagem)
{
    const QString arquivo = ArquivoEmCache(pFieldImagem.AsBytes());
    pImagem = arquivo.isEmpty() ? QImage() : LerArquivo(arquivo);
    return arquivo;
}

QString TPN_Imagem::ImageLoadFromDB(const TField &pFieldImagem, IPDVImageControl &pImagem)
{
    const QString arquivo = ArquivoEmCache(pFieldImagem.AsBytes());
    if (arquivo.isEmpty())
        pImagem.Clear();
    else
        pImagem.LoadFromFile(arquivo);
    return arquivo;
}

std::unique_ptr<QImage> TPN_Imagem::ImageLoadFromDB(const TField &pFieldImagem)
{
    const QByteArray conteudo = pFieldImagem.AsBytes();
    TGraphicClass classe;
    if (!FindGraphicClass(conteudo, conteudo.size(), classe))
        return nullptr;
    try {
        return std::make_unique<QImage>(LerBytes(conteudo));
    } catch (const Exception &) {
        return nullptr;
    }
}

std::unique_ptr<QImage> TPN_Imagem::ImageLoadFromDBCompress(
    const TField &pFieldImagem, int pLargura, int pQualidade)
{
    const QByteArray conteudo = pFieldImagem.AsBytes();
    TGraphicClass classe;
    if (!FindGraphicClass(conteudo, conteudo.size(), classe))
        throw TExceptionValidacao(QStringLiteral("Imagem Inválida!"));
    const bool png = classe == TGraphicClass::PngImage;
    try {
        const QImage reduzida = NaLargura(LerBytes(conteudo), pLargura);
        return std::make_unique<QImage>(
            LerBytes(Codificar(reduzida, png, pQualidade, NivelCompressaoPNG(pQualidade))));
    } catch (const Exception &e) {
        throw TExceptionErroInterno(QStringLiteral("Erro ao converter Imagem! ") + e.Message());
    }
}

int TPN_Imagem::NivelCompressaoPNG(int pQualidade)
{
    return std::clamp<int>(10 - Rtl::Round(pQualidade / 10.0), 0, 9);
}

void TPN_Imagem::ConvertToBitmap(const QImage &Source, std::unique_ptr<QImage> &Bitmap)
{
    if (!Bitmap)
        Bitmap = std::make_unique<QImage>();
    *Bitmap = QImage(Source.size(), QImage::Format_RGB32);
    if (Bitmap->isNull())
        return;
    Bitmap->fill(Qt::white);
    QPainter pintor(Bitmap.get());
    pintor.drawImage(0, 0, Source);
}

void TPN_Imagem::JPEGLoad(const QString &pFileName, IPDVImageControl &pImage)
{
    if (!QFileInfo(CaminhoLocal(pFileName)).isFile())
        throw TExceptionValidacao(QStringLiteral("Arquivo de Imagem não Encontrado"));
    pImage.SetPicture(LerJPEG(LerBytesArquivo(pFileName)));
}

void TPN_Imagem::JPEGLoad(const QString &pFileName, QImage &pPicture)
{
    if (!QFileInfo(CaminhoLocal(pFileName)).isFile())
        throw EAbort(QString());
    pPicture = LerJPEG(LerBytesArquivo(pFileName));
}

void TPN_Imagem::JPEGSave(const QString &pFileName, const IPDVImageControl &pImage)
{
    GravarJPEG(pImage.Picture(), pFileName);
}

void TPN_Imagem::JPEGSave(const QString &pFileName, const QImage &pPicture)
{
    GravarJPEG(pPicture, pFileName);
}

void TPN_Imagem::JPEGLoadFromDB(const TField &pField, IPDVImageControl &pImage)
{
    pImage.SetPicture(LerJPEGDoBanco(pField.AsBytes()));
}

void TPN_Imagem::JPEGLoadFromDB(const TField &pField, QImage &pPicture)
{
    pPicture = LerJPEGDoBanco(pField.AsBytes());
}

void TPN_Imagem::JPEGLoadFromDB(QIODevice &pStream, IPDVImageControl &pImage)
{
    pStream.seek(0);
    pImage.SetPicture(LerJPEGDoBanco(pStream.readAll()));
}

void TPN_Imagem::GetLogoEmpresa(int pEmpresa, QImage &pPicture, TAbsTransaction *pTransaction)
{
    LerLogo(kSQLLogo, QStringLiteral("LOGO"), pEmpresa, pPicture, pTransaction);
}

void TPN_Imagem::GetLogoFiscalEmpresa(int pEmpresa, QImage &pPicture, TAbsTransaction *pTransaction)
{
    LerLogo(kSQLLogoFiscal, QStringLiteral("NFE_LOGO_EMPRESA"), pEmpresa, pPicture, pTransaction);
}

void TPN_Imagem::GetLogoEmpresaComCacheDiario(int pEmpresaID, QImage &pPicture, TAbsTransaction *pTransaction)
{
    const QString pasta = PastaLogoDiario();
    const QString arquivo = pasta
        + QString::asprintf("Logo_%d_%s.jpg", pEmpresaID,
            qUtf8Printable(Rtl::FormatDateTime(QStringLiteral("yyyy.mm.dd"), Rtl::Now())));
    ApagarLogosAntigos(pasta);
    QDir().mkpath(pasta);
    if (QFileInfo::exists(arquivo)) {
        QImage doDia;
        if (doDia.load(arquivo))
            pPicture = doDia;
        return;
    }
    // Only a logo read from the database is kept for the day, never the picture the caller
    // had before a failed read. A cache that cannot be written only costs the next call a query.
    if (LerLogo(kSQLLogo, QStringLiteral("LOGO"), pEmpresaID, pPicture, pTransaction) && !pPicture.isNull())
        pPicture.save(arquivo, "jpg", kQualidadeReduzida);
}

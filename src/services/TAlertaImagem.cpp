#include "services/TAlertaImagem.h"

#include "core/TExceptions.h"
#include "data/TPN_Imagem.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QTemporaryDir>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// The image formats a notice may carry, by the extension it names and the format its bytes
// decode as.
QString FormatoPermitido(const QString &pExtensao)
{
    static const QHash<QString, QString> formatos { { u"png"_s, u"png"_s }, { u"jpg"_s, u"jpeg"_s },
        { u"jpeg"_s, u"jpeg"_s }, { u"gif"_s, u"gif"_s }, { u"bmp"_s, u"bmp"_s } };
    return formatos.value(pExtensao.toLower());
}

QString ConteudoDe(const QString &pImagem64)
{
    const qsizetype virgula = pImagem64.indexOf(u',');
    return virgula >= 0 ? pImagem64.mid(virgula + 1) : pImagem64;
}

// The text between the first "/" and the first ";", else the format the Base64 header names.
QString ExtensaoDe(const QString &pImagem64)
{
    const qsizetype barra = pImagem64.indexOf(u'/');
    const qsizetype pontoVirgula = pImagem64.indexOf(u';');
    if (barra >= 0 && pontoVirgula > barra + 1)
        return pImagem64.mid(barra + 1, pontoVirgula - barra - 1);
    return TPN_Imagem::GetExtensionFromBase64(ConteudoDe(pImagem64));
}

QString CaminhoDe(const QString &pExtensao)
{
    return TAlertaImagem::PastaImagens() + u"/AlertaImagem."_s + pExtensao;
}

[[noreturn]] void ImagemInvalida()
{
    throw TExceptionValidacao(u"A imagem do alerta não é uma imagem válida (png, jpg, gif ou bmp)."_s);
}

} // namespace

QString TAlertaImagem::PastaImagens()
{
    static QTemporaryDir pasta(QDir::tempPath() + u"/caldrix-alertas-XXXXXX"_s);
    return pasta.path();
}

TAlertaImagem TAlertaImagem::Gravar(const QString &pImagem64)
{
    TAlertaImagem resultado;
    resultado.Extensao = ExtensaoDe(pImagem64).trimmed().toLower();
    const QString formato = FormatoPermitido(resultado.Extensao);
    if (formato.isEmpty())
        ImagemInvalida();
    const auto bytes = QByteArray::fromBase64Encoding(
        ConteudoDe(pImagem64).trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        ImagemInvalida();
    QBuffer buffer;
    buffer.setData(*bytes);
    QImageReader leitor(&buffer);
    if (leitor.format() != formato.toLatin1())
        ImagemInvalida();
    resultado.Imagem = leitor.read();
    if (resultado.Imagem.isNull())
        ImagemInvalida();
    resultado.Arquivo = CaminhoDe(resultado.Extensao);
    QFile::remove(resultado.Arquivo);
    QFile arquivo(resultado.Arquivo);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(*bytes) != bytes.decoded.size())
        throw Exception(u"Não foi possível gravar a imagem do alerta."_s);
    return resultado;
}

void TAlertaImagem::Apagar(const QString &pExtensao)
{
    if (pExtensao.isEmpty())
        return;
    const QString caminho = CaminhoDe(pExtensao);
    if (QFile::exists(caminho))
        QFile::remove(caminho);
}

void TAlertaImagem::Abrir(const QString &pArquivo)
{
    if (!pArquivo.isEmpty() && QFile::exists(pArquivo))
        QDesktopServices::openUrl(QUrl::fromLocalFile(pArquivo));
}

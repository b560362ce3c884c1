#include "core/TZipArquivo.h"

#include "core/TExceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

#include <zip.h>

#include <memory>

namespace {

struct TFecharZip {
    void operator()(zip_t *pZip) const { zip_discard(pZip); }
};
struct TFecharEntrada {
    void operator()(zip_file_t *pEntrada) const { zip_fclose(pEntrada); }
};
using TZip = std::unique_ptr<zip_t, TFecharZip>;
using TEntradaZip = std::unique_ptr<zip_file_t, TFecharEntrada>;

QString Normalizado(const QString &pEntrada)
{
    return QString(pEntrada).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

bool EhPasta(const QString &pEntrada)
{
    return pEntrada.endsWith(QLatin1Char('/'));
}

QList<QString> Entradas(zip_t *pZip)
{
    QList<QString> nomes;
    const zip_int64_t total = zip_get_num_entries(pZip, 0);
    for (zip_int64_t i = 0; i < total; ++i) {
        const char *nome = zip_get_name(pZip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        nomes << (nome ? Normalizado(QString::fromUtf8(nome)) : QString());
    }
    return nomes;
}

bool CopiarEntrada(zip_t *pZip, zip_uint64_t pIndice, const QString &pDestino)
{
    const TEntradaZip entrada(zip_fopen_index(pZip, pIndice, 0));
    if (!entrada)
        return false;
    QSaveFile arquivo(pDestino);
    if (!arquivo.open(QIODevice::WriteOnly))
        return false;
    char bloco[64 * 1024];
    zip_int64_t lidos = 0;
    while ((lidos = zip_fread(entrada.get(), bloco, sizeof bloco)) > 0) {
        if (arquivo.write(bloco, lidos) != lidos)
            return false;
    }
    return lidos == 0 && arquivo.commit();
}

} // namespace

bool TZipArquivo::CaminhoSeguro(const QString &pEntrada)
{
    const QString nome = Normalizado(pEntrada);
    if (nome.isEmpty() || nome.startsWith(QLatin1Char('/')) || nome.contains(QLatin1Char(':')))
        return false;
    const QStringList partes = nome.split(QLatin1Char('/'));
    return !partes.contains(QStringLiteral(".."));
}

TZipArquivo::TResultado TZipArquivo::Extrair(
    const QString &pArquivo, const QString &pPasta, const TPodeSobrescrever &pPodeSobrescrever)
{
    int erro = 0;
    const TZip zip(zip_open(QFile::encodeName(pArquivo).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &erro));
    if (!zip)
        return TResultado::NaoAbriu;
    const QList<QString> nomes = Entradas(zip.get());
    for (const QString &nome : nomes) {
        if (!CaminhoSeguro(nome))
            return TResultado::CaminhoInvalido;
    }
    const QDir pasta(pPasta);
    for (qsizetype i = 0; i < nomes.size(); ++i) {
        const QString destino = pasta.filePath(nomes[i]);
        if (EhPasta(nomes[i])) {
            pasta.mkpath(nomes[i]);
            continue;
        }
        if (!pasta.mkpath(QFileInfo(destino).path()))
            continue;
        if (QFileInfo::exists(destino) && !(pPodeSobrescrever && pPodeSobrescrever(destino)))
            continue;
        CopiarEntrada(zip.get(), static_cast<zip_uint64_t>(i), destino);
    }
    return TResultado::Extraido;
}

void TZipArquivo::Compactar(const QString &pArquivo, const QStringList &pArquivos)
{
    int erro = 0;
    TZip zip(zip_open(QFile::encodeName(pArquivo).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro));
    if (!zip)
        throw CannotCreateFile(pArquivo, QStringLiteral("o arquivo compactado não pôde ser criado"));
    for (const QString &arquivo : pArquivos) {
        zip_source_t *fonte = zip_source_file(zip.get(), QFile::encodeName(arquivo).constData(), 0, -1);
        const QByteArray nome = QFileInfo(arquivo).fileName().toUtf8();
        if (!fonte
            || zip_file_add(zip.get(), nome.constData(), fonte, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            if (fonte)
                zip_source_free(fonte);
            throw CannotCreateFile(pArquivo, QStringLiteral("%1 não pôde ser incluído").arg(arquivo));
        }
    }
    if (zip_close(zip.get()) != 0) {
        QFile::remove(pArquivo);
        throw CannotCreateFile(pArquivo, QString::fromUtf8(zip_strerror(zip.get())));
    }
    static_cast<void>(zip.release());
}

#include "support/TZipTeste.h"

#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

namespace TestSupport {

QByteArray CriarZip(const QList<TEntradaZipTeste> &pEntradas)
{
    QTemporaryDir pasta;
    const QByteArray caminho = QFile::encodeName(pasta.filePath(QStringLiteral("teste.zip")));
    int erro = 0;
    zip_t *zip = zip_open(caminho.constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    if (!zip)
        return QByteArray();
    for (const TEntradaZipTeste &entrada : pEntradas) {
        if (entrada.first.endsWith('/')) {
            zip_dir_add(zip, entrada.first.constData(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        zip_source_t *fonte = zip_source_buffer(zip, entrada.second.constData(), entrada.second.size(), 0);
        if (zip_file_add(zip, entrada.first.constData(), fonte, ZIP_FL_ENC_UTF_8) < 0)
            zip_source_free(fonte);
    }
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        return QByteArray();
    }
    QFile arquivo(QFile::decodeName(caminho));
    arquivo.open(QIODevice::ReadOnly);
    return arquivo.readAll();
}

} // namespace TestSupport

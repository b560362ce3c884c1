// Makes the schema's template database once per build, which every database test program then
// copies instead of applying the whole schema folder itself before its first test.
// Usage: caldrix_modelo_banco <template.fdb> <schema folder>

#include "data/TDbSchema.h"
#include "data/fb/TFbAttachment.h"
#include "data/fb/TFbClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

TFbConnectParams Parametros(const QString &pCaminho)
{
    TFbConnectParams params;
    params.Path = pCaminho;
    params.User = QStringLiteral("SYSDBA");
    params.CharSet = QStringLiteral("WIN1252");
    return params;
}

// Written beside its final name and renamed over it, so a program copying the template never
// reads half of one, and a failed run leaves the previous template as it was.
void CriarModelo(const QString &pModelo, const QString &pEsquema)
{
    QDir().mkpath(QFileInfo(pModelo).absolutePath());
    const QString proximo = pModelo + QStringLiteral(".novo");
    QFile::remove(proximo);
    std::unique_ptr<TFbAttachment> anexo = TFbAttachment::CreateDatabase(Parametros(proximo));
    TDbSchema::ApplyFolder(*anexo, pEsquema);
    anexo->Detach();
    if (std::rename(QFile::encodeName(proximo).constData(), QFile::encodeName(pModelo).constData()) != 0)
        throw std::runtime_error("cannot put the template database in place");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <template.fdb> <schema folder>\n", argv[0]);
        return 2;
    }
    QTemporaryDir trabalho(QDir::tempPath() + QStringLiteral("/caldrix-modelo-XXXXXX"));
    QDir(trabalho.path()).mkpath(QStringLiteral("lock"));
    qputenv("FIREBIRD_LOCK", QFile::encodeName(trabalho.filePath(QStringLiteral("lock"))));
    qputenv("FIREBIRD_TMP", QFile::encodeName(trabalho.path()));
    int resultado = 0;
    try {
        CriarModelo(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    } catch (const std::exception &erro) {
        std::fprintf(stderr, "%s: %s\n", argv[0], erro.what());
        resultado = 1;
    }
    TFbClient::Call([](TFbStatusWrapper *pStatus) {
        TFbClient::Provider()->shutdown(pStatus, 0, fb_shutrsn_app_stopped);
    });
    return resultado;
}

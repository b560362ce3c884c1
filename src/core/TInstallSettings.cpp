#include "core/TInstallSettings.h"

#include "core/TIniFile.h"

#include <QDir>
#include <QFileInfo>

#include <QHash>
#include <QMutex>

namespace {

struct Store {
    QMutex lock;
    QHash<QString, QString> values;
};

Store &store()
{
    static Store instance;
    return instance;
}

} // namespace

QString TInstallSettings::Get(const QString &pKey, const QString &pDefault)
{
    QMutexLocker locker(&store().lock);
    return store().values.value(pKey.toUpper(), pDefault);
}

void TInstallSettings::Set(const QString &pKey, const QString &pValue)
{
    QMutexLocker locker(&store().lock);
    store().values.insert(pKey.toUpper(), pValue);
}

void TInstallSettings::Remove(const QString &pKey)
{
    QMutexLocker locker(&store().lock);
    store().values.remove(pKey.toUpper());
}

void TInstallSettings::Clear()
{
    QMutexLocker locker(&store().lock);
    store().values.clear();
}

void TInstallSettings::Carregar(const QString &pArquivo)
{
    if (!QFileInfo(pArquivo).isFile())
        return;
    const TIniFile ini(pArquivo);
    const QString secao = QStringLiteral("INSTALACAO");
    for (const QString &chave : ini.ReadSection(secao))
        Set(chave, ini.ReadString(secao, chave, QString()));
}

QString TInstallSettings::ArquivoDaInstalacao(const QString &pArquivoConfiguracao)
{
    const QString arquivo = qEnvironmentVariable("CALDRIX_INSTALACAO");
    if (!arquivo.isEmpty())
        return arquivo;
    return QFileInfo(pArquivoConfiguracao).absoluteDir().filePath(QStringLiteral("Instalacao.ini"));
}

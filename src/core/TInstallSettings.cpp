#include "core/TInstallSettings.h"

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

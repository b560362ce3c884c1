#include "data/TPNDataBaseMetadataCache.h"

#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"

#include <QCryptographicHash>

namespace {

QString ComTamanho(const QString &pTexto)
{
    return QString::number(pTexto.size()) + QLatin1Char(':') + pTexto;
}

QString Sha256Hex(const QString &pTexto)
{
    return QString::fromLatin1(QCryptographicHash::hash(pTexto.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace

TPNDataBaseMetadataCacheEntry::TPNDataBaseMetadataCacheEntry(QString pConnectionKey)
    : FConnectionKey(std::move(pConnectionKey))
{
}

bool TPNDataBaseMetadataCacheEntry::WaitForValue(std::any &pValue)
{
    std::unique_lock<std::mutex> lock(FLock);
    FEvent.wait(lock, [this] { return FEventSet; });
    if (FState != TPNDataBaseMetadataCacheEntryState::ceReady)
        return false;
    pValue = FValue;
    return true;
}

void TPNDataBaseMetadataCacheEntry::SetValue(const std::any &pValue)
{
    Settle(TPNDataBaseMetadataCacheEntryState::ceReady, &pValue);
}

void TPNDataBaseMetadataCacheEntry::SetFailed()
{
    Settle(TPNDataBaseMetadataCacheEntryState::ceFailed, nullptr);
}

void TPNDataBaseMetadataCacheEntry::Settle(TPNDataBaseMetadataCacheEntryState pState, const std::any *pValue)
{
    {
        std::lock_guard<std::mutex> lock(FLock);
        if (FState == TPNDataBaseMetadataCacheEntryState::ceLoading) {
            FState = pState;
            if (pValue)
                FValue = *pValue;
        }
        FEventSet = true;
    }
    FEvent.notify_all();
}

TPNDataBaseMetadataCache::~TPNDataBaseMetadataCache()
{
    Clear(QString());
}

TPNDataBaseMetadataCache &TPNDataBaseMetadataCache::Instance()
{
    static TPNDataBaseMetadataCache instance;
    return instance;
}

std::pair<TPNDataBaseMetadataCache::TEntry, bool> TPNDataBaseMetadataCache::EntryFor(
    const QString &pConnectionKey, const QString &pKey)
{
    std::lock_guard<std::mutex> lock(FLock);
    TEntry &entry = FValues[pKey];
    if (entry)
        return { entry, false };
    entry = std::make_shared<TPNDataBaseMetadataCacheEntry>(pConnectionKey);
    return { entry, true };
}

void TPNDataBaseMetadataCache::RemoveIfSame(const QString &pKey, const TEntry &pEntry)
{
    std::lock_guard<std::mutex> lock(FLock);
    const auto item = FValues.constFind(pKey);
    if (item != FValues.constEnd() && *item == pEntry)
        FValues.erase(item);
}

std::any TPNDataBaseMetadataCache::GetOrAdd(
    const QString &pConnectionKey, const QString &pKey, const TLoader &pLoader)
{
    const QString chave = pConnectionKey + QLatin1Char(':') + pKey;
    for (;;) {
        const auto [entry, loader] = EntryFor(pConnectionKey, chave);
        if (loader) {
            std::any value;
            try {
                value = pLoader();
            } catch (...) {
                entry->SetFailed();
                RemoveIfSame(chave, entry);
                throw;
            }
            entry->SetValue(value);
            return value;
        }
        std::any value;
        if (entry->WaitForValue(value))
            return value;
        RemoveIfSame(chave, entry);
    }
}

void TPNDataBaseMetadataCache::Clear(const QString &pConnectionKey)
{
    std::lock_guard<std::mutex> lock(FLock);
    if (pConnectionKey.isEmpty()) {
        for (const TEntry &entry : std::as_const(FValues))
            entry->SetFailed();
        FValues.clear();
        return;
    }
    for (auto item = FValues.begin(); item != FValues.end();) {
        if ((*item)->GetConnectionKey() == pConnectionKey) {
            (*item)->SetFailed();
            item = FValues.erase(item);
        } else {
            ++item;
        }
    }
}

TAbsDataBase *TPNDataBaseMetadataCache::DataBaseToUse(TAbsDataBase *pDataBase, TAbsTransaction *pTransaction)
{
    if (pTransaction && pTransaction->AbsDataBase())
        return pTransaction->AbsDataBase();
    return pDataBase ? pDataBase : TBaseDadosPadrao::BD();
}

QString TPNDataBaseMetadataCache::ConnectionKey(const TAbsDataBase *pDataBase)
{
    if (!pDataBase)
        return QString();
    const TConexao &conexao = pDataBase->UltimaConexao();
    const QString ip = conexao.IP.trimmed();
    const QString alias = conexao.Alias.trimmed();
    return Sha256Hex(QString::number(ip.size()) + QLatin1Char(':') + ip.toUpper()
        + QString::number(conexao.Porta) + QLatin1Char(':') + QString::number(alias.size()) + QLatin1Char(':')
        + alias.toUpper());
}

QString TPNDataBaseMetadataCache::OperationKey(const QString &pKeyWord, const QStringList &pArguments)
{
    return Sha256Hex(ComTamanho(pKeyWord) + ListKey(pArguments));
}

QString TPNDataBaseMetadataCache::ListKey(const QStringList &pList)
{
    QString result;
    for (const QString &item : pList)
        result += ComTamanho(item);
    return result;
}

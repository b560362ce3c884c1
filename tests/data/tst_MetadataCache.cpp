#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPNDataBaseMetadataCache.h"
#include "support/TestDatabase.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <latch>
#include <stdexcept>

namespace {

QString Sha256(const char *pTexto)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArray(pTexto), QCryptographicHash::Sha256).toHex());
}

int Valor(const std::any &pValor)
{
    return std::any_cast<int>(pValor);
}

// A loader that holds its caller until released.
struct TCarregadorPreso {
    std::latch Entrou { 1 };
    std::latch Solta { 1 };
    std::atomic<int> Chamadas { 0 };

    TPNDataBaseMetadataCache::TLoader Valendo(int pValor)
    {
        return [this, pValor] {
            ++Chamadas;
            Entrou.count_down();
            Solta.wait();
            return std::any(pValor);
        };
    }
};

TEST(MetadataCacheKeys, EveryPieceCarriesItsLength)
{
    EXPECT_EQ(TPNDataBaseMetadataCache::ListKey({}), QString());
    EXPECT_EQ(TPNDataBaseMetadataCache::ListKey({ QStringLiteral("A"), QStringLiteral("BC"), QString() }),
        QStringLiteral("1:A2:BC0:"));
    EXPECT_EQ(
        TPNDataBaseMetadataCache::OperationKey(QStringLiteral("GetKeys"), { QStringLiteral("CLIENTE") }),
        Sha256("7:GetKeys7:CLIENTE"));
    EXPECT_EQ(
        TPNDataBaseMetadataCache::OperationKey(QStringLiteral("TableExists"), {}), Sha256("11:TableExists"));
    EXPECT_NE(TPNDataBaseMetadataCache::OperationKey(
                  QStringLiteral("K"), { QStringLiteral("A:"), QStringLiteral("B") }),
        TPNDataBaseMetadataCache::OperationKey(
            QStringLiteral("K"), { QStringLiteral("A"), QStringLiteral(":B") }));
}

TEST(MetadataCacheKeys, ConnectionKeyFromHostPortAndAlias)
{
    EXPECT_EQ(TPNDataBaseMetadataCache::ConnectionKey(nullptr), QString());
    TAbsDataBase base(nullptr);
    base.SetConexaoPadrao(TConexao { QStringLiteral(" srv "), QStringLiteral(" /d/x.fdb "),
        QStringLiteral("SYSDBA"), QStringLiteral("segredo"), QString(), 3050 });
    EXPECT_EQ(TPNDataBaseMetadataCache::ConnectionKey(&base), Sha256("3:SRV3050:8:/D/X.FDB"));
    base.SetConexaoPadrao(
        TConexao { QString(), QStringLiteral("/d/x.fdb"), QStringLiteral("outro"), QString(), QString(), 0 });
    EXPECT_EQ(TPNDataBaseMetadataCache::ConnectionKey(&base), Sha256("0:0:8:/D/X.FDB"));
}

TEST(MetadataCacheKeys, TheDatabaseToUse)
{
    TAbsDataBase base(nullptr);
    TAbsDataBase outra(nullptr);
    std::unique_ptr<TAbsTransaction> transacao(outra.GetNewAbsTransaction());
    TAbsTransaction solta;
    EXPECT_EQ(TPNDataBaseMetadataCache::DataBaseToUse(&base, transacao.get()), &outra);
    EXPECT_EQ(TPNDataBaseMetadataCache::DataBaseToUse(&base, &solta), &base);
    EXPECT_EQ(TPNDataBaseMetadataCache::DataBaseToUse(&base, nullptr), &base);
    EXPECT_EQ(TPNDataBaseMetadataCache::DataBaseToUse(nullptr, nullptr), TBaseDadosPadrao::BD());
}

TEST(MetadataCache, ComputedOnceAndKeptPerConnection)
{
    TPNDataBaseMetadataCache cache;
    int chamadas = 0;
    const auto carregar = [&] { return std::any(++chamadas); };
    EXPECT_EQ(Valor(cache.GetOrAdd(QStringLiteral("c1"), QStringLiteral("k"), carregar)), 1);
    EXPECT_EQ(Valor(cache.GetOrAdd(QStringLiteral("c1"), QStringLiteral("k"), carregar)), 1);
    EXPECT_EQ(Valor(cache.GetOrAdd(QStringLiteral("c2"), QStringLiteral("k"), carregar)), 2);

    cache.Clear(QStringLiteral("c1"));
    EXPECT_EQ(Valor(cache.GetOrAdd(QStringLiteral("c2"), QStringLiteral("k"), carregar)), 2);
    EXPECT_EQ(Valor(cache.GetOrAdd(QStringLiteral("c1"), QStringLiteral("k"), carregar)), 3);

    cache.Clear(QString());
    EXPECT_EQ(Valor(cache.GetOrAdd(QStringLiteral("c2"), QStringLiteral("k"), carregar)), 4);
}

TEST(MetadataCache, AFailingLoaderLeavesNoEntry)
{
    TPNDataBaseMetadataCache cache;
    EXPECT_THROW(cache.GetOrAdd(QStringLiteral("c"), QStringLiteral("k"),
                     []() -> std::any { throw std::runtime_error("falhou"); }),
        std::runtime_error);
    EXPECT_EQ(Valor(cache.GetOrAdd(QStringLiteral("c"), QStringLiteral("k"), [] { return std::any(5); })), 5);
}

TEST(MetadataCache, ALaterCallerWaitsForTheLoader)
{
    TPNDataBaseMetadataCache cache;
    TCarregadorPreso primeiro;
    auto carregador = std::async(std::launch::async, [&] {
        return Valor(cache.GetOrAdd(QStringLiteral("c"), QStringLiteral("k"), primeiro.Valendo(42)));
    });
    primeiro.Entrou.wait();

    std::atomic<int> outrasCargas { 0 };
    std::latch segundoChamou { 1 };
    auto segundo = std::async(std::launch::async, [&] {
        segundoChamou.count_down();
        return Valor(cache.GetOrAdd(QStringLiteral("c"), QStringLiteral("k"), [&] {
            ++outrasCargas;
            return std::any(7);
        }));
    });
    segundoChamou.wait();
    primeiro.Solta.count_down();

    EXPECT_EQ(carregador.get(), 42);
    EXPECT_EQ(segundo.get(), 42);
    EXPECT_EQ(primeiro.Chamadas, 1);
    EXPECT_EQ(outrasCargas, 0);
}

TEST(MetadataCache, AWaiterRetriesWhenTheLoaderFails)
{
    TPNDataBaseMetadataCache cache;
    std::latch entrou { 1 };
    std::latch solta { 1 };
    auto carregador = std::async(std::launch::async, [&] {
        cache.GetOrAdd(QStringLiteral("c"), QStringLiteral("k"), [&]() -> std::any {
            entrou.count_down();
            solta.wait();
            throw std::runtime_error("falhou");
        });
    });
    entrou.wait();
    std::latch segundoChamou { 1 };
    auto segundo = std::async(std::launch::async, [&] {
        segundoChamou.count_down();
        return Valor(cache.GetOrAdd(QStringLiteral("c"), QStringLiteral("k"), [] { return std::any(7); }));
    });
    segundoChamou.wait();
    solta.count_down();

    EXPECT_THROW(carregador.get(), std::runtime_error);
    EXPECT_EQ(segundo.get(), 7);
    EXPECT_EQ(Valor(cache.GetOrAdd(QStringLiteral("c"), QStringLiteral("k"), [] { return std::any(0); })), 7);
}

TEST(MetadataCache, ClearDuringALoad)
{
    TPNDataBaseMetadataCache cache;
    TCarregadorPreso primeiro;
    auto carregador = std::async(std::launch::async, [&] {
        return Valor(cache.GetOrAdd(QStringLiteral("c"), QStringLiteral("k"), primeiro.Valendo(42)));
    });
    primeiro.Entrou.wait();
    std::latch segundoChamou { 1 };
    auto segundo = std::async(std::launch::async, [&] {
        segundoChamou.count_down();
        return Valor(cache.GetOrAdd(QStringLiteral("c"), QStringLiteral("k"), [] { return std::any(9); }));
    });
    segundoChamou.wait();

    cache.Clear(QStringLiteral("c"));
    // The entry is gone while its loader still runs: the next caller loads again.
    EXPECT_EQ(Valor(cache.GetOrAdd(QStringLiteral("c"), QStringLiteral("k"), [] { return std::any(9); })), 9);
    EXPECT_EQ(segundo.get(), 9);

    primeiro.Solta.count_down();
    EXPECT_EQ(carregador.get(), 42);
    EXPECT_EQ(Valor(cache.GetOrAdd(QStringLiteral("c"), QStringLiteral("k"), [] { return std::any(0); })), 9);
}

} // namespace

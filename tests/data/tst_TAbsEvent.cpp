#include "tst_TAbsHelpers.h"

#include "data/TAbsEvent.h"

#include <QTest>

using TestSupport::ConectarTeste;
using TestSupport::TObservador;

namespace {

constexpr int EsperaMs = 10000;

class AbsEvent : public ::testing::Test {
protected:
    void SetUp() override
    {
        FPath = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FPath);
        FDb.Event()->SetOnEvent([this](const QString &pNome) { FRecebidos.append(pNome); });
    }

    void Postar(const QString &pNome)
    {
        FObservador->Executar(QStringLiteral("execute block as begin POST_EVENT '%1'; end").arg(pNome));
    }

    bool Recebeu(const QString &pNome)
    {
        return QTest::qWaitFor([&] { return FRecebidos.contains(pNome); }, EsperaMs);
    }

    QString FPath;
    std::unique_ptr<TObservador> FObservador;
    TAbsDataBase FDb { nullptr };
    QStringList FRecebidos;
};

TEST_F(AbsEvent, MonitoringWishedBeforeConnectGoesLiveWithTheConnection)
{
    TAbsEvent *evento = FDb.Event();
    EXPECT_EQ(evento->DB(), &FDb);
    evento->SetEvents({ QStringLiteral("ALERTA") });
    evento->SetMonitoring(true);
    EXPECT_TRUE(evento->Monitoring());
    EXPECT_FALSE(evento->Listening());

    ASSERT_TRUE(ConectarTeste(FDb, FPath));
    EXPECT_TRUE(evento->Listening());
    Postar(QStringLiteral("ALERTA"));
    EXPECT_TRUE(Recebeu(QStringLiteral("ALERTA")));

    // Closed and opened again, the subscription is queued on the new attachment.
    FDb.Desconectar(false);
    EXPECT_FALSE(evento->Listening());
    EXPECT_TRUE(evento->Monitoring());
    ASSERT_TRUE(ConectarTeste(FDb, FPath));
    EXPECT_TRUE(evento->Listening());
    FRecebidos.clear();
    Postar(QStringLiteral("ALERTA"));
    EXPECT_TRUE(Recebeu(QStringLiteral("ALERTA")));
}

TEST_F(AbsEvent, ReplacingTheNamesKeepsTheState)
{
    ASSERT_TRUE(ConectarTeste(FDb, FPath));
    TAbsEvent *evento = FDb.Event();
    evento->SetEvents({ QStringLiteral("VELHO") });
    EXPECT_FALSE(evento->Listening());
    evento->SetMonitoring(true);
    evento->SetEvents({ QStringLiteral("NOVO") });
    EXPECT_TRUE(evento->Listening());
    EXPECT_EQ(evento->Events(), QStringList { QStringLiteral("NOVO") });
    Postar(QStringLiteral("VELHO"));
    Postar(QStringLiteral("NOVO"));
    EXPECT_TRUE(Recebeu(QStringLiteral("NOVO")));
    EXPECT_FALSE(FRecebidos.contains(QStringLiteral("VELHO")));

    evento->SetMonitoring(false);
    EXPECT_FALSE(evento->Listening());
    evento->SetEvents({ QStringLiteral("OUTRO") });
    EXPECT_FALSE(evento->Listening());
}

} // namespace

// The internet probe: what counts as online, the pauses between cycles, the listeners told on
// the main thread every cycle and the probe that replaces one an error ended. The checks and
// the pause are replaced, so no cycle waits its real seconds; the HTTP check itself is tried
// against a server on 127.0.0.1.

#include "core/TInstallSettings.h"
#include "services/T_SysControlledInicializationInternetStatus.h"
#include "support/TServidorHttpLocal.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using TestSupport::TServidorHttpLocal;

namespace {

constexpr int kEspera = 10000;

class InternetStatus : public ::testing::Test {
protected:
    void SetUp() override { T_SysControlledInicializationInternetStatus::INICIALIZAR(); }
    void TearDown() override
    {
        TTrd_InternetStatus::Parar(kEspera);
        TTrd_InternetStatus::InstalarVerificacoes({});
        T_SysControlledInicializationInternetStatus::RemoveListener(QStringLiteral("teste"));
        TInstallSettings::Clear();
    }

    // Starts a probe with the given answers; records every pause asked for and every value
    // the listener got, with whether it came on the main thread.
    void Iniciar(bool pHttp, bool pEco, std::function<void(int)> pAntesDoValor = {})
    {
        TTrd_InternetStatus::InstalarVerificacoes({ [pHttp] { return pHttp; }, [pEco] { return pEco; },
            [this](int pMs) {
                QMutexLocker locker(&FLock);
                FPausas << pMs;
            } });
        T_SysControlledInicializationInternetStatus::AddListener(
            QStringLiteral("teste"), [this, pAntesDoValor](QObject *pSender, bool pEnabled) {
                EXPECT_EQ(pSender, nullptr);
                FNaPrincipal &= QThread::currentThread() == QCoreApplication::instance()->thread();
                if (pAntesDoValor)
                    pAntesDoValor(FChamadas++);
                FValores << pEnabled;
            });
        TTrd_InternetStatus::Iniciar();
    }

    QList<int> Pausas()
    {
        QMutexLocker locker(&FLock);
        return FPausas;
    }

    QMutex FLock;
    QList<int> FPausas;
    QList<bool> FValores;
    int FChamadas = 0;
    bool FNaPrincipal = true;
};

TEST_F(InternetStatus, AnyHttpStatusCountsAsOnlineAndNoAnswerAsOffline)
{
    for (const int status : { 200, 204, 302, 500 }) {
        TServidorHttpLocal servidor({ { "/check", TServidorHttpLocal::Resposta(status, "") } }, 1);
        TInstallSettings::Set(QStringLiteral("INTERNET_STATUS_URL"), servidor.Url("/check"));
        EXPECT_TRUE(TTrd_InternetStatus::VerificarHttp()) << status;
    }
    TInstallSettings::Set(QStringLiteral("INTERNET_STATUS_URL"), QStringLiteral("http://127.0.0.1:1/check"));
    EXPECT_FALSE(TTrd_InternetStatus::VerificarHttp());
}

TEST_F(InternetStatus, BothChecksFailingTurnTheFlagOffWithTwoSecondCycles)
{
    EXPECT_TRUE(GetGInternetStatus()) << "online until a cycle says otherwise";
    Iniciar(false, false);
    EXPECT_EQ(FValores, QList<bool> { true }) << "the start tells the listeners at once";
    ASSERT_TRUE(QTest::qWaitFor([&] { return FValores.size() >= 4; }, kEspera));
    TTrd_InternetStatus::Parar(kEspera);
    EXPECT_FALSE(GetGInternetStatus());
    EXPECT_EQ(FValores.mid(1, 3), QList<bool>({ false, false, false })) << "told every cycle, changed or not";
    EXPECT_EQ(Pausas().mid(0, 4), QList<int>({ 100, 2000, 100, 2000 }));
    EXPECT_TRUE(FNaPrincipal);
}

TEST_F(InternetStatus, ResolverAnsweringKeepsTheFlagOnWithTenSecondCycles)
{
    Iniciar(false, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Pausas().size() >= 4; }, kEspera));
    TTrd_InternetStatus::Parar(kEspera);
    EXPECT_TRUE(GetGInternetStatus());
    EXPECT_EQ(Pausas().mid(0, 4), QList<int>({ 100, 10000, 100, 10000 }));
    EXPECT_FALSE(FValores.contains(false));
}

TEST_F(InternetStatus, ProbeEndedByAnErrorIsReplaced)
{
    const int antes = TTrd_InternetStatus::Iniciados();
    // The first value from the probe's own cycle fails its delivery, which ends that probe.
    Iniciar(true, true, [](int pChamada) {
        if (pChamada == 1)
            throw std::runtime_error("listener failed");
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return TTrd_InternetStatus::Iniciados() == antes + 2; }, kEspera));
    const qsizetype recebidos = FValores.size();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FValores.size() > recebidos + 1; }, kEspera));
    EXPECT_TRUE(FNaPrincipal);
}

} // namespace

#pragma once
// The background workers' tests: the alert fixture's database and logged-in administrator,
// a fixed clock and waits that are recorded instead of slept, a worker per test stopped and
// joined at its end, and the error reports the workers send, caught at the error tracker.

#include "TAlertaTeste.h"

#include "core/TErrorReportSink.h"
#include "core/TInstallSettings.h"
#include "services/TTrd_Trabalhador.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QMutex>
#include <QTest>

#include <functional>

namespace TestSupport {

class TTrabalhadorTeste : public TAlertaTeste {
protected:
    static constexpr int kEspera = 15000;
    // Decides, for each wait a worker asks for, whether the worker goes on.
    using TContinuar = std::function<bool(int pMs)>;

    struct TRelato {
        QString Classe;
        QString Mensagem;
    };

    void SetUp() override
    {
        TAlertaTeste::SetUp();
        TPN_Interface::SetRelatarEmDesenvolvimento(true);
        TErrorReportSink::InstallExibicao([this](const std::exception &E, const QString &pClasse) {
            const auto *excecao = dynamic_cast<const Exception *>(&E);
            QMutexLocker trava(&FLock);
            FRelatos.append({ pClasse, excecao ? excecao->Message() : QString::fromLocal8Bit(E.what()) });
        });
    }

    void TearDown() override
    {
        TTrd_Trabalhador::PararTodos();
        TTrd_Trabalhador::InstalarAmbiente({});
        TErrorReportSink::InstallExibicao({});
        TPN_Interface::SetRelatarEmDesenvolvimento(false);
        TInstallSettings::Clear();
        TAlertaTeste::TearDown();
    }

    // Workers started from now on read pAgora as the time and ask pContinuar at every wait.
    void Ambiente(const QDateTime &pAgora, TContinuar pContinuar)
    {
        TTrd_Trabalhador::InstalarAmbiente({ [pAgora] { return pAgora; },
            [this, pContinuar](const QString &, int pMs) {
                {
                    QMutexLocker trava(&FLock);
                    FEsperas << pMs;
                }
                return pContinuar(pMs);
            } });
    }

    // Stops at the first wait of pMs.
    static TContinuar AteEspera(int pMs)
    {
        return [pMs](int pPedido) { return pPedido != pMs; };
    }

    static bool Terminou(const TTrd_Trabalhador *pTrabalhador)
    {
        return QTest::qWaitFor([pTrabalhador] { return pTrabalhador->Terminado(); }, kEspera);
    }

    QList<int> Esperas()
    {
        QMutexLocker trava(&FLock);
        return FEsperas;
    }
    QList<TRelato> Relatos()
    {
        QCoreApplication::processEvents(); // the reports are queued to the main thread
        QMutexLocker trava(&FLock);
        return FRelatos;
    }

    QMutex FLock;
    QList<int> FEsperas;
    QList<TRelato> FRelatos;
};

} // namespace TestSupport

#pragma once
// A second workstation in the same test program: a connection of its own that is the default
// connection of a thread of its own, where what the workstation does runs while the test waits.
// The program's registry of records in edit belongs to the main thread, so a record this
// workstation edits is not taken for one that another screen of the test holds.

#include "../../data/tst_TAbsHelpers.h"
#include "core/TPN_Geral.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

class TOutraEstacao {
public:
    explicit TOutraEstacao(const QString &pBanco)
        : FThread([this, pBanco] { Trabalhar(pBanco); })
    {
    }
    ~TOutraEstacao()
    {
        Fazer({});
        FThread.join();
    }
    TOutraEstacao(const TOutraEstacao &) = delete;
    TOutraEstacao &operator=(const TOutraEstacao &) = delete;

    // Runs pAcao on the workstation and waits for it; what it raises is raised here. An empty
    // pAcao ends the workstation.
    void Fazer(std::function<void()> pAcao)
    {
        std::unique_lock trava(FMutex);
        FAcao = std::move(pAcao);
        FPendente = true;
        FMudou.notify_all();
        FMudou.wait(trava, [this] { return !FPendente; });
        if (std::exception_ptr erro = std::exchange(FErro, nullptr))
            std::rethrow_exception(erro);
    }

private:
    void Trabalhar(const QString &pBanco)
    {
        TAbsDataBase base(nullptr);
        const bool conectada = TestSupport::ConectarTeste(base, pBanco);
        const quint32 thread = TPN_Geral::GetCurrentThreadID();
        TBaseDadosPadrao::RegisterTThread(thread, &base);
        for (;;) {
            std::unique_lock trava(FMutex);
            FMudou.wait(trava, [this] { return FPendente; });
            const bool fim = !FAcao;
            try {
                if (!conectada)
                    throw std::runtime_error("no connection");
                if (FAcao)
                    FAcao();
            } catch (...) {
                FErro = std::current_exception();
            }
            FPendente = false;
            FMudou.notify_all();
            if (fim)
                break;
        }
        TBaseDadosPadrao::UnRegisterTThread(thread);
        if (conectada)
            base.Desconectar(true);
    }

    std::mutex FMutex;
    std::condition_variable FMudou;
    std::function<void()> FAcao;
    bool FPendente = false;
    std::exception_ptr FErro;
    std::thread FThread;
};

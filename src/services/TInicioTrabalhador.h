#pragma once
// The login hook that starts one background worker once the user has logged in, at the hook's
// priority. A worker that serves only the customer's own database is not started on the
// house's hosted one (TTrd_Trabalhador::BaseHospedada).

#include "core/T_SysController.h"
#include "services/TTrd_Trabalhador.h"

enum class TBaseDoTrabalhador { Qualquer, SoPropria };

template <class TWorker> class TInicioTrabalhador : public T_SysControlled {
public:
    void Execute() override
    {
        if (DeveIniciar())
            TTrd_Trabalhador::Iniciar<TWorker>();
    }

protected:
    TInicioTrabalhador(T_SysControlledPriority pPrioridade, TBaseDoTrabalhador pBase)
        : FPrioridade(pPrioridade)
        , FBase(pBase)
    {
    }

    virtual bool DeveIniciar() const
    {
        return FBase == TBaseDoTrabalhador::Qualquer || !TTrd_Trabalhador::BaseHospedada();
    }

    void AfterConstruction() override
    {
        T_SysControlled::AfterConstruction();
        Event = T_SysControlledEvents::SysCntrlldEv_LoginAfter;
        Priority = FPrioridade;
    }

private:
    T_SysControlledPriority FPrioridade;
    TBaseDoTrabalhador FBase;
};

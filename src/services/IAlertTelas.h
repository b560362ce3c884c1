#pragma once
// What an alert's click asks of the screen it opens. The screens of the support desk, the
// technical calls, the development tasks, the requests, the follow-ups and the budgets
// implement these when they arrive; until then the screen registry's notice shows instead.

#include <functional>

class ICarregaChamado {
public:
    virtual ~ICarregaChamado() = default;
    virtual void LoadChamado(int pChamado) = 0;
};

class IObtemTarefa {
public:
    virtual ~IObtemTarefa() = default;
    virtual void GetTarefa(int pTarefa) = 0;
};

class IObtemRequisicao {
public:
    virtual ~IObtemRequisicao() = default;
    virtual void GetRequisicao(int pRequisicao, bool pEditar) = 0;
};

class ICarregaTarefa {
public:
    virtual ~ICarregaTarefa() = default;
    virtual void LoadTarefa(int pTarefa, bool pEditar) = 0;
};

class IPesquisaPendente {
public:
    virtual ~IPesquisaPendente() = default;
    virtual void PesquisaPendente() = 0;
};

class IObtemOrcamento {
public:
    virtual ~IObtemOrcamento() = default;
    virtual void GetOrcamento(int pOrcamento) = 0;
};

// The appointment dialog of the agenda, shown modally for one appointment.
struct TAgendaDialogo {
    // Installed by the agenda when its dialog exists; empty: the notice shows.
    static std::function<void(int pAgenda)> &Abrir();
};

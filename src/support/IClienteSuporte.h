#pragma once
// The support customer screen as the desk, the attendance windows and the on-site screens reach
// it: they open it by class name through IMainForm::ShowForm and then position it on a ticket's
// customer. Both refuse with a validation error while the screen's customer is being edited.

class IClienteSuporte {
public:
    virtual ~IClienteSuporte() = default;
    // Opens customer pClienteID on the "Principal" page.
    virtual void GetCliente(int pClienteID) = 0;
    // Opens customer pClienteID on the "Agenda" page.
    virtual void GetClienteAgenda(int pClienteID) = 0;
};

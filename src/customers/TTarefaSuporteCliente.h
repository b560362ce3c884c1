#pragma once
// The way the customer screens ask the support team for a task about one customer: the support
// area, which sits above the customers, installs the dialog that records it at start-up.

#include <functional>

namespace TTarefaSuporteCliente {

// Shows the dialog that records a task to configure a service for pEmpresa of company group
// pGrupo (0: none).
using TAbrir = std::function<void(int pEmpresa, int pGrupo)>;

void Instalar(TAbrir pAbrir);
// TExceptionRecursoNaoDisponivel when nothing is installed.
void Abrir(int pEmpresa, int pGrupo);

} // namespace TTarefaSuporteCliente

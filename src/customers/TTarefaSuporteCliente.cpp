#include "customers/TTarefaSuporteCliente.h"

#include "core/TExceptions.h"

namespace TTarefaSuporteCliente {

namespace {

TAbrir &Instalado()
{
    static TAbrir abrir;
    return abrir;
}

} // namespace

void Instalar(TAbrir pAbrir)
{
    Instalado() = std::move(pAbrir);
}

void Abrir(int pEmpresa, int pGrupo)
{
    if (!Instalado())
        throw TExceptionRecursoNaoDisponivel(
            QStringLiteral("Tarefas de suporte não disponíveis nesta versão."));
    Instalado()(pEmpresa, pGrupo);
}

} // namespace TTarefaSuporteCliente

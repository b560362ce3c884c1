#include "support/desk/TDetalheTarefaSuporte.h"

#include "access/TPN_Mensagem.h"
#include "shell/TRegistroTelas.h"

using namespace Qt::StringLiterals;

namespace TDetalheTarefaSuporte {

namespace {

TAbrir &Abridor()
{
    static TAbrir abridor;
    return abridor;
}

} // namespace

void Instalar(TAbrir pAbrir)
{
    Abridor() = std::move(pAbrir);
}

void Abrir(QWidget *pDono, int pTarefa)
{
    if (pTarefa == 0)
        return;
    if (Abridor())
        Abridor()(pDono, pTarefa);
    else
        TPN_Mensagem::Aviso(TRegistroTelas::TextoNaoDisponivel(u"TfCns_TarefaDetalhe"_s));
}

} // namespace TDetalheTarefaSuporte

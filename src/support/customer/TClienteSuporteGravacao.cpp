#include "support/customer/TClienteSuporteGravacao.h"

#include "data/TBaseSistema.h"

namespace TClienteSuporteGravacao {

void Salvar(const QList<TBaseSistema *> &pRegistros)
{
    QList<TBaseSistema *> editados;
    for (TBaseSistema *registro : pRegistros)
        if (registro->EmEdicao())
            editados << registro;
    try {
        for (TBaseSistema *registro : pRegistros)
            registro->Gravar();
        TBaseSistema::SendToDB(pRegistros);
    } catch (...) {
        // A failed write put the rows back as they were posted; a failed post left its record
        // in edit. Either way the page's editing state must hold again.
        for (TBaseSistema *registro : editados)
            if (!registro->EmEdicao())
                registro->Editar();
        throw;
    }
}

} // namespace TClienteSuporteGravacao

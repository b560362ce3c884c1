#include "customers/TMensalidadesCliente.h"

TMensalidadesClienteSink::TEstado &TMensalidadesClienteSink::Estado()
{
    static TEstado estado;
    return estado;
}

void TMensalidadesClienteSink::Instalar(TProcurar pProcurar, TCriar pCriarIndeterminado, TReativar pReativar)
{
    QMutexLocker locker(&Estado().Lock);
    Estado().Procurar = std::move(pProcurar);
    Estado().CriarIndeterminado = std::move(pCriarIndeterminado);
    Estado().Reativar = std::move(pReativar);
}

TMensalidadesCliente TMensalidadesClienteSink::Procurar(const QObject &pCliente)
{
    TProcurar procurar;
    {
        QMutexLocker locker(&Estado().Lock);
        procurar = Estado().Procurar;
    }
    return procurar ? procurar(pCliente) : TMensalidadesCliente {};
}

TBaseSistema *TMensalidadesClienteSink::CriarIndeterminado(TBaseSistema &pCliente)
{
    TCriar criar;
    {
        QMutexLocker locker(&Estado().Lock);
        criar = Estado().CriarIndeterminado;
    }
    return criar ? criar(pCliente) : nullptr;
}

void TMensalidadesClienteSink::Reativar(TCad_Cliente &pCliente)
{
    TReativar reativar;
    {
        QMutexLocker locker(&Estado().Lock);
        reativar = Estado().Reativar;
    }
    if (reativar)
        reativar(pCliente);
}

#include "customers/TMensalidadesCliente.h"

TMensalidadesClienteSink::TEstado &TMensalidadesClienteSink::Estado()
{
    static TEstado estado;
    return estado;
}

void TMensalidadesClienteSink::Instalar(TProcurar pProcurar)
{
    QMutexLocker locker(&Estado().Lock);
    Estado().Procurar = std::move(pProcurar);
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

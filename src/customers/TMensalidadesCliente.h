#pragma once
// The customer record's monthly fees are record objects of billing, an area above this one:
// the customer record finds them among its details through the finder that billing installs
// at start-up, and a customer screen has billing make the open-ended fee detail it shows.
// Without them a customer has no fee details.

#include <QList>
#include <QMutex>

#include <functional>

class QObject;
class TBaseSistema;

struct TMensalidadesCliente {
    // Every fee detail object (TCad_ClienteMensalidade or a subclass), in creation order.
    QList<TBaseSistema *> Todas;
    // The first detail object of open-ended fees (TCad_ClienteMensalidadeIndeterminado).
    TBaseSistema *Indeterminado = nullptr;
};

class TMensalidadesClienteSink {
public:
    using TProcurar = std::function<TMensalidadesCliente(const QObject &pCliente)>;
    using TCriar = std::function<TBaseSistema *(TBaseSistema &pCliente)>;

    static void Instalar(TProcurar pProcurar, TCriar pCriarIndeterminado = {});
    static TMensalidadesCliente Procurar(const QObject &pCliente);
    // A new detail of open-ended fees owned by pCliente; nullptr when billing installed none.
    static TBaseSistema *CriarIndeterminado(TBaseSistema &pCliente);

private:
    struct TEstado {
        QMutex Lock;
        TProcurar Procurar;
        TCriar CriarIndeterminado;
    };
    static TEstado &Estado();
};

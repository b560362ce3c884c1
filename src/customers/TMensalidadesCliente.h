#pragma once
// The customer record's monthly fees are record objects of billing, an area above this one:
// the customer record finds them among its details through the finder that billing installs
// at start-up, and a customer screen has billing make the open-ended fee detail it shows.
// Without them a customer has no fee details. Billing also brings back the cancelled
// instalments of a customer whose systems are switched on, inside the customer's save.

#include <QList>
#include <QMutex>

#include <functional>

class QObject;
class TBaseSistema;
class TCad_Cliente;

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
    using TReativar = std::function<void(TCad_Cliente &pCliente)>;

    static void Instalar(TProcurar pProcurar, TCriar pCriarIndeterminado = {}, TReativar pReativar = {});
    static TMensalidadesCliente Procurar(const QObject &pCliente);
    // A new detail of open-ended fees owned by pCliente; nullptr when billing installed none.
    static TBaseSistema *CriarIndeterminado(TBaseSistema &pCliente);
    // Run by pCliente's save, on its transaction, when its systems were switched on; nothing
    // when billing installed none. Its errors fail the save.
    static void Reativar(TCad_Cliente &pCliente);

private:
    struct TEstado {
        QMutex Lock;
        TProcurar Procurar;
        TCriar CriarIndeterminado;
        TReativar Reativar;
    };
    static TEstado &Estado();
};

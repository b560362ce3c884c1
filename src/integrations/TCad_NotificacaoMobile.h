#pragma once
// The push notifications of the house's mobile app (MOBILE_NOTIFICACAO): title, text and the
// app's topic typed in; the time it was sent, who sent it and the result (the message's name
// the service gave, or why it failed) written by the send. A row without a sent time is a
// draft.

#include "data/TBasePesquisa.h"
#include "data/TBaseSistema.h"

class TCad_NotificacaoMobile : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // Writes the outcome of a send to the row pId; the sent time and user only when it was sent.
    static void RegistrarEnvio(int pId, bool pEnviado, const QString &pResultado);

protected:
    void CreateBefore() override;
};

class TCns_NotificacaoMobile : public TBaseConsulta {
    Q_OBJECT

public:
    using TBaseConsulta::TBaseConsulta;

    int FID = 0;
    QString FTitulo;
    // 0 drafts, 1 sent, anything else all.
    int FSituacao = 2;

    void Abrir() override;
    void LimpaFiltro() override;
};

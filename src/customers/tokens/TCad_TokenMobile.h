#pragma once
// The mobile tokens (CADASTRO_TOKEN_MOBILE): the "Código de Liberação" of a customer's mobile
// service with its connection settings: the remote server, a local server at the customer's
// site, which of the two is preferred, and an optional local user and password. A customer
// may hold several, each with its own description. A new token gets its code, the house's
// remote server (setting "MOBILE_SERVIDOR_REMOTO") on port 8080, the local server preferred,
// its author and the server's time.
//
// SERVIDOR_PREFERENCIAL: 0 "Remoto", 1 "Local", 2 "Somente Remoto", 3 "Somente Local".
// SERVIDOR_USA_AUT_LOCAL and USA_CONFIG_SERVIDOR: "S" "Sim", "N" "Não". The local password is
// kept as the mobile service reads it, in clear, and shown masked.

#include "customers/tokens/TCns_TokenCliente.h"
#include "data/TBaseSistema.h"

#include <QStringList>

class TDataSet;
class TField;

class TCad_TokenMobile : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    enum TServidorPreferencial : int {
        SrvRemoto = 0,
        SrvLocal = 1,
        SrvSomenteRemoto = 2,
        SrvSomenteLocal = 3
    };
    static constexpr int kPortaPadrao = 8080;

    // By SERVIDOR_PREFERENCIAL.
    static const QStringList &TextosServidor();
    // "Sim", "Não".
    static const QStringList &TextosSimNao();
    // The house's remote server of a new token.
    static QString ServidorRemotoPadrao();
    // SendToDB; a code another workstation stored meanwhile is drawn again.
    void SendToDB() override;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void CampoGetTexto(TField *Sender, QString &pText, bool pDisplayText);
    virtual void CampoSetTexto(TField *Sender, const QString &pText);

    void DataSetNewRecord(TDataSet *pDataSet);
    // Checks what a person typed: rows being loaded, written or deleted are not checked.
    void DataSetBeforePost(TDataSet *pDataSet);

private:
    void Exigir(const char *pCampo, const QString &pMensagem);
};

class TCns_TokenMobile : public TCns_TokenCliente {
    Q_OBJECT

public:
    using TCns_TokenCliente::TCns_TokenCliente;

protected:
    QString Origem() const override;
    QString Alias() const override;
    QString Ordem() const override;
};

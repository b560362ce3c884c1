#pragma once
// Client of the house's Pix service: registers a customer (by CNPJ) as a client of the
// service, updates it and tells whether the service answers. Every request carries the
// service credential in "X-AUTH-TOKEN" and a JSON body {"status": "Enabled"|"Disabled",
// "cnpj": ...}; each is written to the log "caldrix.pix" with the credential and any api key
// masked.
//
// Settings (TInstallSettings), with their defaults:
//   PIX_URL             "https://pix.norvia.com.br/api"             production base address
//   PIX_URL_HOMOLOGACAO "https://pix-homologacao.norvia.com.br/api" test base address, used when
//                       "Norvia.ini" [GERAL] HOMOLOGACAO_PIX is "S"
//   PIX_TOKEN           ""                                          the X-AUTH-TOKEN credential
//
// Every operation leaves the status of a completed request in ResponseCode() (0 after a
// transport failure), its body in Response(), and in Erro() nothing after success or the
// failure text.

#include "core/THttpCliente.h"

#include <QObject>
#include <QString>

class TOtr_ApiPix : public QObject {
    Q_OBJECT

public:
    static constexpr int kTimeoutRespostaMs = 10000;

    explicit TOtr_ApiPix(QObject *pOwner = nullptr);

    // Whether the test endpoint is in use (the "Ambiente de Homologação" banner).
    static bool Homologacao();

    bool EnviarCliente(const QString &pCnjp, bool pStatus, QString &pIdRetorno, QString &pApiKeyRetorno);
    bool AtualizarCliente(const QString &pIdCliente, const QString &pCnjp, bool pStatus);
    // True when a request completed, whatever its status.
    bool ConsultaStatusServidor();

    int ResponseCode() const { return FResponseCode; }
    const QString &Response() const { return FResponse; }
    const QString &Erro() const { return FErro; }
    THttpCliente &Client() { return FClient; }

private:
    bool Requisitar(const QByteArray &pMetodo, const QString &pRecurso, const QByteArray &pCorpo);
    bool SemInternet();
    void ErroDaResposta();

    THttpCliente FClient;
    QString FUrl;
    int FResponseCode = 0;
    QString FResponse;
    QString FErro;
};

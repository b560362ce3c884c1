#pragma once
// "Acesso Remoto - Consulta de Código de Liberação": a customer's remote-access tokens, listed
// only once the CNPJ, the street number and the postal code typed match the customer's main
// address.

#include "customers/tokens/TConsultaTokenEndereco.h"

#include <QPointer>

class TfCns_TokenAcessoRemoto : public TConsultaTokenEndereco {
    Q_OBJECT

public:
    explicit TfCns_TokenAcessoRemoto(QWidget *pParent = nullptr);
};

// The open screen, cleared when it is freed.
extern QPointer<TfCns_TokenAcessoRemoto> fCns_TokenAcessoRemoto;

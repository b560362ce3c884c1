#pragma once
// "Mobile - Consulta de Código de Liberação": a customer's mobile tokens, listed only once the
// CNPJ, the street number and the postal code typed match the customer's main address.

#include "customers/tokens/TConsultaTokenEndereco.h"

#include <QPointer>

class TfCns_TokenMobile : public TConsultaTokenEndereco {
    Q_OBJECT

public:
    explicit TfCns_TokenMobile(QWidget *pParent = nullptr);
};

// The open screen, cleared when it is freed.
extern QPointer<TfCns_TokenMobile> fCns_TokenMobile;

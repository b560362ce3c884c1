#pragma once
// The house's own companies: the party records (CADASTRO) marked CHK_EMPRESA 'S', with their
// fiscal profile (CADASTRO_FISCAL) as a detail. The tax regime and the CRT are stored as the
// position of their text in the shared text tables below, and shown and typed as those texts.

#include "data/TBaseSistema.h"

#include <QStringList>

// The texts of TCadRegimeApuracaoICMS and TTrbtCRT, in ordinal order.
const QStringList &TextosRegimeApuracaoICMS();
const QStringList &TextosCRT();

class TCad_Empresa : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
};

class TCad_CadastroFiscal : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
};

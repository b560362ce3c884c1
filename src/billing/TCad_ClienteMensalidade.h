#pragma once
// A customer's monthly fees (CADASTRO_MENSALIDADE), a detail of the customer record that
// follows its ID through FK_CADASTRO, with the fee's service shown as LKP_SERVICO. The
// open-ended subclass keeps the customer's monthly services (TIPO 0).
//
// The customer record reads these details through TMensalidadesClienteSink; billing installs
// the finder at start-up with InstalarMensalidadesCliente.

#include "data/TBaseSistema.h"

class TDataSet;

class TCad_ClienteMensalidade : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(TDataSet *pDataSet);
    // The statement's condition after the customer's.
    virtual QString CondicaoTipo() const { return {}; }
};

class TCad_ClienteMensalidadeIndeterminado : public TCad_ClienteMensalidade {
    Q_OBJECT

public:
    using TCad_ClienteMensalidade::TCad_ClienteMensalidade;

protected:
    void DataSetNewRecord(TDataSet *pDataSet) override;
    QString CondicaoTipo() const override;
};

// Lets the customer record find the fee details among its children.
void InstalarMensalidadesCliente();

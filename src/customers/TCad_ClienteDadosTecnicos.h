#pragma once
// The customer as the technical-data review saves it: every save made by the review stamps
// the customer as reviewed (DADOS_TECNICOS 1) by the logged-in user at the workstation's
// current time, even when nothing else changed.

#include "customers/TCad_Cliente.h"

class TCad_ClienteDadosTecnicos : public TCad_Cliente {
    Q_OBJECT

public:
    using TCad_Cliente::TCad_Cliente;

protected:
    void DataSetBeforePost(TDataSet *pDataSet) override;
};

#pragma once
// The service order's own row (NEW_SUPORTE_EXTERNO_M), a detail of its ticket: which service
// the technician gave at the customer's premises and when he arrived and left. It loads and
// saves with the ticket, so a new order stores ticket, row and first interval in one write.

#include "data/TBaseSistema.h"

#include <QStringList>

class TDataSet;
class TField;

class TCad_NovoSuporteExternoManualInfo : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // "Primeira Instalação", "Continuidade de Instalação", "Suporte Solicitado pelo Cliente",
    // "Treinamento na Empresa", "Outros", in code order.
    static const QStringList &Categorias();
    // The text of a category code; empty for a code outside the list.
    static QString TextoCategoria(int pCategoria);

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void DataSetNewRecord(TDataSet *pDataSet);
};

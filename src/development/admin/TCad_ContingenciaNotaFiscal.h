#pragma once
// The fiscal contingencies the house declares for its customers' invoices
// (CONTINGENCIA_NOTA_FISCAL): the state, the model (NF-e or NFC-e), whether it is on
// (TContingenciaNFeStatus), its start and end, the justification and who declared it. A state
// and model have at most one contingency on at a time, and none ends before it starts.

#include "data/TBasePesquisa.h"
#include "data/TBaseSistema.h"
#include "data/dataset/TDataSet.h"

#include <QStringList>

namespace TTextosContingencia {

// MODELO: "NF-e", "NFC-e".
const QStringList &Modelos();
// STATUS by TContingenciaNFeStatus: "Inativo", "Ativo".
const QStringList &Status();
// The states a contingency may be declared for.
const QStringList &Estados();

} // namespace TTextosContingencia

class TCad_ContingenciaNotaFiscal : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void DataSetNewRecord(TDataSet *pDataSet);
    void DataSetBeforePost(TDataSet *pDataSet);
};

class TCns_ContingenciaNotaFiscal : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    static constexpr int kTodos = -1;

    int ID = 0;
    QString UF;
    int Modelo = kTodos;
    int Status = kTodos;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
};

#pragma once
// The house's systems (SISTEMA): a code the user types and keeps for good (the e-commerce system
// is 2401, the others are known by theirs too), a name, a kind and whether it is a utility.
// Requests, builds and releases name a system by its code, so a code is never given twice and
// a system in use cannot be deleted (the database refuses it by its foreign keys).

#include "data/TBasePesquisa.h"
#include "data/TBaseSistema.h"
#include "data/dataset/TDataSet.h"

#include <QStringList>

namespace TTextosSistema {

// TIPO: "Atualizável", "Não Atualizável", "Sistema Ecommerce", "Módulo".
const QStringList &Tipos();

} // namespace TTextosSistema

class TCad_Sistema : public TBaseSistema {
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

class TCns_Sistema : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    static constexpr int kSemTipo = -1;

    int ID = 0;
    QString Descricao;
    int Tipo = kSemTipo;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
};

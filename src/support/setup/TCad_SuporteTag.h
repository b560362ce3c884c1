#pragma once
// The tags of tickets (SUPORTE_TAG): short labels support staff attach to tickets to classify
// them; a ticket keeps its tags' codes. A retired tag (STATUS 1) stays in the table and in old
// tickets but is no longer offered.

#include "data/TBasePesquisa.h"
#include "data/TBaseSistema.h"
#include "data/dataset/TDataSet.h"

class TCad_SuporteTag : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void DataSetBeforePost(TDataSet *pDataSet);
};

class TCns_SuporteTag : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    static constexpr int kSemStatus = -1;

    int ID = 0;
    QString Descricao;
    // 0 or 1 filters; any other value none.
    int Status = kSemStatus;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
};

#pragma once
// The bookable resources (RECURSO): rooms, vehicles, equipment and the like that staff book
// for a period. A resource has a description, entered in upper case, and a note. One that has
// bookings cannot be deleted: the database refuses it through FK_RECURSO_AGENDAMENTO_1.

#include "data/TBasePesquisa.h"
#include "data/TBaseSistema.h"
#include "data/dataset/TDataSet.h"

#include <exception>

class TCad_Recurso : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // The constraint that keeps a booked resource.
    static const QString kChaveReservas;
    // Whether pErro is the database's refusal to delete a resource that has bookings.
    static bool RecursoUtilizado(const std::exception &pErro);

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void DataSetBeforePost(TDataSet *pDataSet);
};

// The resources by code and part of the description, in description order. The description
// reaches the statement as a bound parameter; "%" and "_" keep their LIKE meaning there.
class TCns_Recurso : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    int ID = 0;
    QString Descricao;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
};

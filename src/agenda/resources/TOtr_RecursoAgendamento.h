#pragma once
// The controller of the resource bookings: the bookings of the chosen resources in one query
// and those resources (the scheduler's columns) in another, written back through the query's
// update object on the controller's own transaction, which every post and delete commits at
// once. A new booking gets its key (GEN_RECURSO_AGENDAMENTO), its author and when it was made;
// zero keys are stored as NULL.
//
// A booking may not overlap another booking of the same resource: two bookings overlap when
// each starts no later than the other ends (bounds included, so one ending at 11:00 and one
// starting at 11:00 overlap). The editor asks first; the save asks again holding the
// resource's row, so that of two workstations booking one resource at once only one gets it.

#include "core/Rtl_DateTime.h"

#include <QList>
#include <QObject>
#include <QString>

class TAbsDataBase;
class TAbsDtSrc;
class TAbsQuery;
class TAbsTransaction;
class TDataSet;
class TSchedulerArmazenamento;
class TabsUpdateSQL;

class TOtr_RecursoAgendamento : public QObject {
    Q_OBJECT

public:
    // pBanco: the connection the controller works on; the default connection when not given.
    explicit TOtr_RecursoAgendamento(QObject *AOwner = nullptr, TAbsDataBase *pBanco = nullptr);
    // Commits what is still open and closes both queries.
    ~TOtr_RecursoAgendamento() override;

    // The bookings and the resources of the listed resource ids.
    void Pesquisar(const QList<int> &Lista);
    void LimparPesquisa();

    // Whether another booking than pID of resource pRecurso overlaps pInicio..pFim, read on a
    // transaction of its own of the default connection.
    static bool ExisteAgendamento(int pID, int pRecurso, TDateTime pInicio, TDateTime pFim);
    // The same on pTransacao.
    static bool ExisteAgendamento(
        TAbsTransaction &pTransacao, int pID, int pRecurso, TDateTime pInicio, TDateTime pFim);

    // The scheduler's view of the bookings: the columns of each event property, the custom
    // fields and the resources.
    static void MapearArmazenamento(
        TSchedulerArmazenamento &pArmazenamento, TAbsDtSrc *pEventos, TAbsDtSrc *pRecursos);

    TAbsQuery *Query() const { return FQuery; }
    TAbsQuery *QueryRecurso() const { return FQueryRecurso; }
    TAbsDtSrc *DataSource() const { return FDataSource; }
    TAbsDtSrc *DtSrcRecurso() const { return FDtSrcRecurso; }
    TAbsTransaction *Transaction() const { return FTransaction; }

    static const QString kMensagemConflito;
    static const QString kMensagemOutraEstacao;

private:
    void QueryAfterInsert(TDataSet *DataSet);
    void QueryBeforePost(TDataSet *DataSet);
    void ConfirmarTransacao();
    void ReservarRecurso(TDataSet &pDataSet);

    TAbsDataBase *FBanco;
    TAbsTransaction *FTransaction = nullptr; // owned
    TAbsQuery *FQuery = nullptr; // owned
    TAbsQuery *FQueryRecurso = nullptr; // owned
    TabsUpdateSQL *FUpdate = nullptr; // owned
    TAbsDtSrc *FDataSource = nullptr;
    TAbsDtSrc *FDtSrcRecurso = nullptr;
    QString FSQLEventos;
    QString FSQLRecurso;
};

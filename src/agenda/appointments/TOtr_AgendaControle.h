#pragma once
// The work behind the pending-appointment dialog: one programmed appointment with what the
// dialog shows of it (customer, contacts, note, category, links, whether it is a billing
// one) in a memory table, and the writes of its actions, each committed at once: a new
// status, a move keeping the duration and a move to an exact interval.

#include "core/Rtl_DateTime.h"
#include "core/TTipoComumEnums.h"
#include "data/TBase.h"

class TAbsDtSrc;
class TAbsMemDataSet;

class TOtr_AgendaControle : public TBase {
    Q_OBJECT

public:
    TOtr_AgendaControle(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    TAbsMemDataSet *DtSet() const { return FDataSet; }
    TAbsDtSrc *DtSrc() const { return FDataSource; }

    // Empties the table and loads appointment pId when it is programmed and has a category.
    void AbrirConsulta(int pId);
    // Starts at pNovaData keeping the whole minutes of the loaded row's duration.
    void AdiarContato(int pID, TDateTime pNovaData);
    void AdiarContato(int pID, TDateTime pNovaData, TDateTime pNovaDataFim);
    void AlterarStatus(int pID, TCadastroAgendaStatus pStatus);

    // The whole minutes between two moments, seconds dropped.
    static qint64 DuracaoMinutos(TDateTime pInicio, TDateTime pFim);

private:
    void CriarCampos();
    // Runs pSQL with the values by position and commits; rolls back and re-raises on error.
    void Gravar(const QString &pSQL, const QList<Variant> &pValores);

    TAbsMemDataSet *FDataSet = nullptr; // owned
    TAbsDtSrc *FDataSource = nullptr;
};

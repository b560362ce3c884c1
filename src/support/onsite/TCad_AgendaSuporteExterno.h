#pragma once
// On-site visits (SUPORTE_EXTERNO): a technician, optionally a companion and a vehicle, travel
// to a customer in a planned period. Visits are scheduled, confirmed with the customer and
// executed by each technician, which opens his external ticket; finishing that ticket marks the
// visit executed (the ticket's own save rules).
//
// Two record classes share the visit's load statement, lookups and separate date and time
// fields: TCad_AgendaSuporteExterno schedules (defaults, overlap checks, cancelling, executing)
// and TOtr_ConfirmaSuporteExterno confirms (the customer's contacts, no checks at all).

#include "core/Rtl_Variant.h"
#include "data/TBaseSistema.h"

#include <QStringList>

class TDataSet;
class TField;

enum class TSuporteExternoStatus : quint8 {
    SupExt_Agendado,
    SupExt_Executado,
    SupExt_Cancelado,
    SupExt_EmExecucao
};

namespace TTextosSuporteExterno {

// "Agendado", "Executado", "Cancelado", "Em Execucao".
const QStringList &Status();
// "Nao Confirmado", "Confirmado".
const QStringList &Confirmacao();
// "Passageiro", "Motorista".
const QStringList &TipoPassageiro();

} // namespace TTextosSuporteExterno

class TBaseAgendaSuporteExterno : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // The new-visit template of the reason, lines separated by CR.
    static QString ModeloObservacao();

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    virtual void SetupFieldEvents(TField *Sender);
    // The coded field that also takes its texts as input.
    virtual QString CampoCodificadoEditavel() const = 0;

    bool EmEstadoNormal() const;

private:
    void VerificarCliente();
};

class TCad_AgendaSuporteExterno : public TBaseAgendaSuporteExterno {
    Q_OBJECT

public:
    using TBaseAgendaSuporteExterno::TBaseAgendaSuporteExterno;

    // Default day of a new visit (0: none).
    TDateTime Dia = 0;
    // The employee whose external ticket GerarSuporte opens.
    Variant TecnicoID;

    // Writes the visit; a pending booking first locks, in the write's own transaction, the rows
    // of its people and vehicle and checks its overlaps again, so that of two bookings saved at
    // once for one technician the second sees the first and is refused.
    void SendToDB() override;

    // Cancels the loaded visit and writes it; executed and cancelled visits are refused.
    void CancelarAgendamento();
    // Opens TecnicoID's external ticket for the loaded visit, links it and writes both in one
    // transaction; returns the ticket's ID. A cancelled visit is refused.
    int GerarSuporte();

protected:
    void CreateAfter() override;
    QString CampoCodificadoEditavel() const override { return QStringLiteral("TIPO_PASSAGEIRO"); }

private:
    void DataSetNewRecord(TDataSet *pDataSet);
    void DataSetBeforePost(TDataSet *pDataSet);
    void MontarDataHora();
    // The refusals of a visit that overlaps another one of its people or its vehicle.
    void VerificarSobreposicoes();
    // Locks the CADASTRO rows of the visit's people and the CADASTRO_VEICULO row of its vehicle
    // until the write's transaction ends; another booking of them waits for it.
    void ReservarAgendas();
    // The ID of another visit, not cancelled, overlapping this one and matching pCondicao (SQL of
    // this class over :TECNICO, :ACOMPANHANTE and :VEICULO); read from the database, uncached.
    Variant VisitaSobreposta(const QString &pCondicao);
};

class TOtr_ConfirmaSuporteExterno : public TBaseAgendaSuporteExterno {
    Q_OBJECT

public:
    using TBaseAgendaSuporteExterno::TBaseAgendaSuporteExterno;

    // CONFIRMACAO 1 and, when pNota holds more than blanks, the note appended to the reason,
    // written in one save. A visit whose state or confirmation another workstation changed since
    // it was loaded is refused with TExceptionRegistroAlterado and keeps what that one stored.
    void ConfirmarSuporteExterno(const QString &pNota = QString());

    // The reason with the confirmation note appended.
    static QString ObservacaoConfirmada(const QString &pObservacao, const QString &pNota);

protected:
    void CreateBefore() override;
    QString CampoCodificadoEditavel() const override { return QStringLiteral("CONFIRMACAO"); }

private:
    // Locks the visit in the save's transaction while it is still in pStatus and pConfirmacao.
    void TravarComoCarregada(const Variant &pStatus, const Variant &pConfirmacao);
};

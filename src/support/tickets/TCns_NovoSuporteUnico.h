#pragma once
// The head of the waiting list: at most the 20 best-scored tickets of the filter, from which
// the desk takes the next one whose customer is within its opening hours now.
//
// Opening hours are read per customer (CADASTRO_FUNCIONAMENTO). The customer's time is the
// machine's wall-clock hour and minute minus its time-zone offset (FUSO_HORARIO 0, 1 or 2
// hours behind), and one more hour while the machine's zone keeps daylight-saving time for a
// customer who does not (UTILIZA_HORA_VERAO 'N'). A shift that crosses midnight gives the
// customer's evening of the previous day, and that day's opening flag applies.

#include "support/tickets/TCad_NovoSuporte.h"
#include "support/tickets/TCns_NovoSuporte.h"

#include <QDateTime>
#include <QTimeZone>
#include <functional>

class TCns_NovoSuporteUnico : public TCns_NovoSuporte {
    Q_OBJECT

public:
    using TCns_NovoSuporte::TCns_NovoSuporte;
    // The current instant; the machine's clock unless a test sets its own.
    using TRelogio = std::function<QDateTime()>;

    static constexpr int kMaximoLinhas = 20;

    QString RetornaSQL() override;
    void AfterOpenDtSet() override;

    // Leaves the query on the first fetched ticket whose customer is within opening hours
    // now; TExceptionValidacao "Não há suporte disponível para o momento!" when none is.
    void VerificarHora();

    // The ticket a claim of the opened list was made for, and how it went.
    struct TTomada {
        int ID = 0;
        QString Protocolo;
        TCad_NovoSuporte::TReivindicacao Reivindicacao;
    };
    // Claims for technician pTecnico, on this query's connection, the ticket VerificarHora
    // chooses in the opened list; TExceptionValidacao "Não há suporte em aberto" when the list
    // is empty.
    TTomada ReivindicarProximo(int pTecnico);

    void SetRelogio(TRelogio pRelogio) { FRelogio = std::move(pRelogio); }
    // The machine's time zone; the system's unless a test sets its own.
    void SetFusoMaquina(const QTimeZone &pFuso) { FFuso = pFuso; }

private:
    bool EmHorario(TAbsQuery &pFuncionamento, const QDateTime &pAgora) const;

    TRelogio FRelogio = [] { return QDateTime::currentDateTimeUtc(); };
    QTimeZone FFuso = QTimeZone::systemTimeZone();
};

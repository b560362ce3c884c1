#pragma once
// The agenda reminder worker of a login: every 20 minutes it cancels the scheduled
// appointments that ended more than three days ago and the billing appointments whose
// instalments are all settled, and raises "Agendamentos Pendentes" (type 48) for every other
// scheduled appointment of the logged-in user's employee, or of nobody, that starts within the
// next 15 minutes or is overdue. A recurring appointment (a series) is reminded once per
// occurrence instead, a cycle ahead of the occurrence's reminder moment (its start less the
// reminder's minutes, or less 15 minutes without a reminder set); a series is never cancelled
// for age, since its first occurrence ending says nothing of the others. An occurrence changed
// on its own is reminded as the appointment it became, one deleted on its own not at all. Its
// start-up hook runs after login, unless the database is the house's hosted one or the customer is one of
// those without reminders.
//
// Settings: "BASE_HOSPEDADA_DOMINIO" (TTrd_Trabalhador) and "AGENDA_CLIENTES_SEM_LEMBRETE",
// the customer ids without reminders, comma-separated.

#include "services/TInicioTrabalhador.h"

#include <QDateTime>
#include <QList>
#include <QSet>

class TAbsTransaction;

class TTrd_AgendaPendente;

class T_SysControlledInicializationAgendaPendente : public TInicioTrabalhador<TTrd_AgendaPendente> {
    Q_OBJECT
public:
    T_SysControlledInicializationAgendaPendente()
        : TInicioTrabalhador(T_SysControlledPriority::SysCntrlldPrrt_Low, TBaseDoTrabalhador::SoPropria)
    {
    }
    // Whether the customer id pEmpresaID is one of the installations without reminders.
    static bool ClienteSemLembrete(int pEmpresaID);

protected:
    bool DeveIniciar() const override;
};

class TTrd_AgendaPendente : public TTrd_Trabalhador {
public:
    static constexpr int kCicloMs = 1200000;
    static constexpr int kAntecedenciaMinutos = 15;
    static constexpr int kDiasParaCancelar = 3;
    enum TAgendaEstado { Programado = 0, Feito = 1, Cancelado = 2 };

    // Reads the logged-in user and their employee on the default connection.
    TTrd_AgendaPendente();

    int Usuario() const { return FUsuario; }
    int Funcionario() const { return FFuncionario; }

    // One occurrence of a scheduled series of employee pFuncionario's (or of nobody's) to remind.
    struct TLembrete {
        int ID = 0; // the series' row
        int Funcionario = 0;
        int Indice = 0; // the occurrence's place in its series
        QDateTime Inicio;
        QDateTime Momento; // when it is due
        QString Caption;
        QString Observacao;
    };
    // The occurrences whose reminder moment lies in [pDe, pAte), by moment.
    static QList<TLembrete> Lembretes(
        TAbsTransaction &pTrans, int pFuncionario, const QDateTime &pDe, const QDateTime &pAte);
    // The (series, occurrence index) pairs changed or deleted on their own.
    static QSet<std::pair<int, int>> Excecoes(TAbsTransaction &pTrans);

protected:
    void Execute() override;

private:
    struct TAgendamento {
        int ID = 0;
        int Funcionario = 0;
        QString Caption;
        QString Observacao;
    };

    void Ciclo();
    void CancelarEncerrados(TAbsTransaction &pTrans);
    void LembrarPendentes(TAbsTransaction &pTrans);
    // False when a billing appointment was settled and cancelled instead.
    bool Pendente(TAbsTransaction &pTrans, int pAgenda, bool pCobranca);
    void Alertar(const TAgendamento &pAgendamento);
    void LembrarSeries(TAbsTransaction &pTrans);

    int FUsuario = 0;
    QDateTime FLembradoAte; // the end of the window of series reminders raised so far
    int FFuncionario = 0;
};

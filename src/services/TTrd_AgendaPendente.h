#pragma once
// The agenda reminder worker of a login: every 20 minutes it cancels the scheduled
// appointments that ended more than three days ago and the billing appointments whose
// instalments are all settled, and raises "Agendamentos Pendentes" (type 48) for every other
// scheduled appointment of the logged-in user's employee, or of nobody, that starts within the
// next 15 minutes or is overdue. Its start-up hook runs after login, unless the database is
// the house's hosted one or the customer is one of those without reminders.
//
// Settings: "BASE_HOSPEDADA_DOMINIO" (TTrd_Trabalhador) and "AGENDA_CLIENTES_SEM_LEMBRETE",
// the customer ids without reminders, comma-separated.

#include "services/TInicioTrabalhador.h"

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

    int FUsuario = 0;
    int FFuncionario = 0;
};

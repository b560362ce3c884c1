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

#include "core/T_SysController.h"
#include "services/TTrd_Trabalhador.h"

class TAbsTransaction;

class T_SysControlledInicializationAgendaPendente : public T_SysControlled {
    Q_OBJECT
public:
    void Execute() override;
    // Whether the customer id pEmpresaID is one of the installations without reminders.
    static bool ClienteSemLembrete(int pEmpresaID);

protected:
    void AfterConstruction() override;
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

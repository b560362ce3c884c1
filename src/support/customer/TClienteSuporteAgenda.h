#pragma once
// The "Agenda" page of the support customer screen: the logged user's appointments in a
// scheduler, with the open customer's set apart from the others ("Outros Agendamentos", drawn
// transparent), buttons for today, this week, this month and all of the customer's
// appointments, and a new appointment for the customer in the house's editor.
//
// The page's rules live in TClienteSuporteAgendaControle, apart from the drawing: what each
// search asks of the appointment controller, what a new appointment starts with, when a
// delete is refused and how each event is painted.

#include "widgets/TPNControles.h"
#include "ui_vcl/scheduler/TScheduler.h"

#include <QColor>
#include <QStringList>

#include <functional>

class TOtr_Agenda;

class TClienteSuporteAgendaControle {
public:
    // pCliente answers the open customer's ID (0 when none is open).
    TClienteSuporteAgendaControle(TOtr_Agenda &pAgenda, std::function<int()> pCliente);

    // SYS_USUARIO.FK_FUNCIONARIO of the logged user, 0 when it has none.
    static int FuncionarioDoUsuario();
    // The logged user's company, 0 when unknown.
    static int EmpresaDoUsuario();

    // The user's appointments of every customer ("Hoje", "Semana", "Mês", entering the page).
    void PesquisarDoUsuario();
    // The user's appointments of the open customer alone ("Todos os Agendamentos").
    void PesquisarDoCliente();

    // A new event (no identity yet) takes the open customer and the user's employee (none: null).
    void PrepararEdicao(TSchedulerEvento &pEvento) const;
    // The notices that keep the event pEvento from being deleted, in the order they show.
    QStringList ImpedimentosExclusao(const TSchedulerEvento &pEvento) const;
    // Asks "Deseja excluir o evento?" and shows each notice; true when the delete may go on.
    bool PodeExcluir(const TSchedulerEvento &pEvento) const;
    // Another customer's event is drawn transparent; the state bar takes the state's colour.
    void Aparencia(const TSchedulerEvento &pEvento, TSchedulerAparencia &pAparencia) const;
    bool Transparente(const TSchedulerEvento &pEvento) const;

    // The legend's colours: 0 "Programado", 1 "Finalizado", 2 "Cancelado"; any other state black.
    static QColor CorEstado(int pEstado);
    static const QColor kCorOutrosAgendamentos;

    TOtr_Agenda &Agenda() const { return FAgenda; }

private:
    TOtr_Agenda &FAgenda;
    std::function<int()> FCliente;
};

class TClienteSuporteAgenda : public TPNFrame {
    Q_OBJECT

public:
    // pAgenda is the screen's appointment controller; both outlive the page.
    TClienteSuporteAgenda(TOtr_Agenda &pAgenda, std::function<int()> pCliente, QWidget *pParent = nullptr);

    // Entering the page: the user's search, the scheduler enabled and "Hoje" pressed.
    void Entrar();

    TClienteSuporteAgendaControle &Controle() { return FControle; }
    TScheduler *cxSchd_Agenda = nullptr;
    TPNButton *Btn_AgendaHoje = nullptr;
    TPNButton *RzButton2 = nullptr;
    TPNButton *RzButton1 = nullptr;
    TPNButton *RzButton3 = nullptr;
    TPNButton *RzButton4 = nullptr;

    void Btn_AgendaHojeClick();
    void RzButton2Click();
    void RzButton1Click();
    void RzButton3Click();
    void RzButton4Click();

private:
    void MontarLegenda();
    void PrepararScheduler();
    void MostrarDias(const QDate &pDe, const QDate &pAte);

    TClienteSuporteAgendaControle FControle;
};

#pragma once
// "Minha Agenda": the logged-in user's own agenda, opened from the modular bar. Its scheduler
// shows the appointments of the user's employee and those meant for every employee (a user
// without employee sees only those), of the session's company or, with MultiEmpresa, of every
// company; buttons for today, the week, the month and a year either side, a filtered search
// whose filters last until the window is activated again, a new appointment at the next half
// hour, a reload every 30 minutes whose errors are ignored, and the sending of the shown
// days' appointments to the user's Google Calendar, each keeping the calendar's event id in
// GOOGLE_SYNC_ID.

#include "widgets/TPNForm.h"

#include <QDateTime>
#include <QPointer>

class QTimer;
class TOtr_Agenda;
class TPNButton;
class TPNLabel;
class TScheduler;
struct TSchedulerEvento;

class TfOtr_MinhaAgenda : public TPNForm {
    Q_OBJECT

public:
    explicit TfOtr_MinhaAgenda(QWidget *pParent = nullptr);
    ~TfOtr_MinhaAgenda() override;

    // The start a new appointment gets at pAgora: the next half hour, seconds dropped (10:00
    // and 10:29 give 10:30, 10:30 gives 11:00, 23:30 gives 00:00 of the next day).
    static QDateTime InicioProposto(const QDateTime &pAgora);
    // How often the agenda reloads by itself.
    static constexpr int kIntervaloRecarga = 1800000;

    // The agenda of pEmpresaId and customer pClienteId with the order, invoice and account
    // filters given (0: none); pAgendar starts a new appointment carrying those links.
    void GetAgendamento(
        int pEmpresaId, int pClienteId, bool pAgendar, int pPedidoID, int pNotaID, int pContaID);
    // The agenda as Reload searches it, with the editor opened on appointment pAgendamentoId
    // when it is among the events shown.
    void GetAgendamento(int pEmpresaId, int pAgendamentoId);
    void Reload();

    // The user's employee (0 when none) and the company searched (0: every company).
    static int FuncionarioDoUsuario();
    static int EmpresaDaPesquisa();

    TOtr_Agenda *Cadastro() const { return FCadastro; }
    QTimer *Timer() const { return Tm_Relodad; }

    TScheduler *cxSchd_Agenda = nullptr;
    TPNButton *RzButton1 = nullptr;
    TPNButton *Btn_Todos = nullptr;
    TPNButton *Btn_Semana = nullptr;
    TPNButton *Btn_AgendaHoje = nullptr;
    TPNButton *Btn_Mes = nullptr;
    TPNButton *Btn_Recarregar = nullptr;
    TPNButton *SpeedButton1 = nullptr;
    TPNButton *Btn_Pesquisar = nullptr;
    TPNLabel *Lbl_Filtros = nullptr;
    QTimer *Tm_Relodad = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void hideEvent(QHideEvent *pEvento) override;
    void changeEvent(QEvent *pEvento) override;

private:
    void Montar();
    void PrepararScheduler();
    void LigarAcoes();
    void FormShow();
    void FormActivate();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void LimparFiltros();
    void PrepararNovo(TSchedulerEvento &pEvento) const;
    void MostrarDias(const QDate &pDe, const QDate &pAte);

    void RzButton1Click();
    void Btn_TodosClick();
    void Btn_SemanaClick();
    void Btn_AgendaHojeClick();
    void Btn_MesClick();
    void Btn_PesquisarClick();
    void SpeedButton1Click();
    void Tm_RelodadTimer();

    TOtr_Agenda *FCadastro = nullptr; // owned
    int FPedido = 0;
    int FNota = 0;
    int FConta = 0;
    bool FAtivaNaMoldura = false;
    bool FPreparada = false;
};

// The open screen, cleared when it is freed.
extern QPointer<TfOtr_MinhaAgenda> fOtr_MinhaAgenda;

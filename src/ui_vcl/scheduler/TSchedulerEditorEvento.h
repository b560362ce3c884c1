#pragma once
// The scheduler's event editor: subject, location, start and end, all day, the state ("show
// time as"), the label and the message, with OK, Cancel and Delete; below them the resource
// (while the storage has resources), the reminder and the repeat rule. A screen family derives its
// own editor and installs it process-wide (TSchedulerConfiguracao::SetEditorForm); each step
// below is virtual, and an override calls the base step first:
//   PrepararControles      before the values are loaded;
//   CarregarValores        the event's values into the controls;
//   ValidarOk              on OK, true or a validation error (the editor then stays open);
//   GravarValores          the controls' values into the event;
//   AtualizarSomenteLeitura the enabled state of the controls in read-only mode.
// The editor changes only its copy of the event. Given a store step, OK (and "save changes?" on
// closing) stores the copy before the editor closes: a store refused (another workstation
// changed the row meanwhile) is shown and the editor stays open with what was typed.

#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"
#include "ui_vcl/scheduler/TSchedulerEvento.h"

#include <functional>
#include <vector>

class QFormLayout;
class QSpinBox;
class QTimeEdit;
class QVBoxLayout;

inline constexpr TModalResult kSchedulerResultadoExcluir = 3;

class TSchedulerEditorEvento : public TPNForm {
    Q_OBJECT

public:
    explicit TSchedulerEditorEvento(QWidget *pDono = nullptr);

    using TGravar = std::function<void(TSchedulerEvento &pEvento)>;

    // mrOk: pEvento holds the edited values (stored by pGravar when given, with what the store
    // gave it, such as a new event's id); kSchedulerResultadoExcluir: the user deleted it.
    TModalResult Executar(TSchedulerEvento &pEvento, bool pSomenteLeitura = false, TGravar pGravar = {});
    // The resources the event may belong to; none hides the resource item.
    void SetRecursos(const std::vector<TSchedulerRecurso> &pRecursos);
    // The item of resource pID in the resource list: 0 for none, -1 for one not listed.
    int IndiceDoRecurso(const Variant &pID) const;
    // The resource chosen; Null for none.
    Variant RecursoEscolhido() const;
    // The rule the repeat controls show now.
    TSchedulerRecorrencia RecorrenciaEditada() const;

    TSchedulerEvento &Evento() { return FEvento; }
    const TSchedulerEvento &Evento() const { return FEvento; }
    bool SomenteLeitura() const { return FSomenteLeitura; }
    void SetSomenteLeitura(bool pSomenteLeitura);
    bool Modificado() const { return FModificado; }
    void SetModificado(bool pModificado) { FModificado = pModificado; }

    TPNEdit *teSubject;
    TPNEdit *teLocation;
    TPNDateEdit *deStart;
    QTimeEdit *teStart;
    TPNDateEdit *deEnd;
    QTimeEdit *teEnd;
    TPNCheckBox *cbAllDayEvent;
    TPNComboBox *icbShowTimeAs;
    TPNComboBox *icbLabel;
    TPNMemo *meMessage;
    TPNComboBox *cbResource;
    TPNCheckBox *cbReminder;
    TPNComboBox *cbReminderMinutes;
    TPNComboBox *cbRecurrence; // by TSchedulerFrequencia
    QSpinBox *seRecurrenceInterval;
    QList<TPNCheckBox *> cbRecurrenceDays; // Sunday first
    TPNComboBox *cbRecurrenceEnd; // no end, after a count, until a date
    QSpinBox *seRecurrenceCount;
    TPNDateEdit *deRecurrenceUntil;
    TPNButton *btnOk;
    TPNButton *btnCancel;
    TPNButton *btnDelete;

protected:
    virtual void PrepararControles();
    virtual void CarregarValores();
    virtual bool ValidarOk();
    virtual void GravarValores();
    virtual void AtualizarSomenteLeitura(bool pSomenteLeitura);
    // Places the items of the main group; the base's order is subject, location, start, end,
    // all day, state and label.
    virtual void MontarLayout();
    // The OK button: validate, take the values into the event, store it, close.
    virtual void btnOkClick();
    virtual void cbAllDayEventPropertiesChange();
    // Runs before a close that no button asked for; the base then offers to save changes.
    virtual void AntesDeFechar() { }

    // One captioned item of the main group; the caption label is returned so it can be hidden.
    QLabel *AdicionarItem(const QString &pCaption, QWidget *pControle, QWidget *pSegundo = nullptr);
    QFormLayout *Grupo() const { return FGrupo; }
    QVBoxLayout *Corpo() const { return FCorpo; }
    void MostrarItem(QWidget *pControle, bool pVisivel);
    QDateTime InicioEditado() const;
    QDateTime FimEditado() const;

private:
    void Montar();
    void MontarAgendamento();
    void CarregarAgendamento();
    void GravarAgendamento();
    void AtualizarRecorrencia();
    void Excluir();
    void PerguntarAoFechar(bool &pPodeFechar);
    void MarcarAlteracoes();
    // The controls' values into the event and the store step; raises what the store raised.
    void Confirmar();

    TSchedulerEvento FEvento;
    QFormLayout *FGrupo;
    QFormLayout *FAgendamento;
    QWidget *FLinhaRecurso;
    QWidget *FLinhaDias;
    QWidget *FLinhaTermino;
    std::vector<TSchedulerRecurso> FRecursos;
    TSchedulerRecorrencia FRegraCarregada;
    bool FRegraAlheia = false;
    QDateTime FInicioCarregado;
    QVBoxLayout *FCorpo;
    bool FMontado = false;
    bool FSomenteLeitura = false;
    bool FModificado = false;
    bool FCarregando = false;
    TGravar FGravar;
};

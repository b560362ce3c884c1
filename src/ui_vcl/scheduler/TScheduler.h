#pragma once
// The scheduler control: a date navigator beside one of four views of the storage's events.
//   day     the selected days side by side (one or more, not necessarily in a row), each split
//           into resource columns when resources are grouped, with the all-day strip on top;
//   week    the seven days of the week of the chosen date, laid out as the day view;
//   month   six weeks from the Sunday before the first of the month;
//   agenda  the days of the selected period that have events, as a list.
// Events are painted in their label colour with the process-wide brush of their state in a bar
// at their left. A double click opens the process-wide editor form on the event under the
// mouse, or on a new event at the slot under it; the editor stores the event through the
// storage before it closes, so a refused store keeps it open on what was typed (an event the
// user deleted in it is deleted after it closed). An occurrence of a series asks first whether
// the occurrence or the series is meant, to open as to delete: the occurrence alone becomes an
// exception of its series (where the storage keeps them; elsewhere the series is meant).
// The context menu offers the same, a new recurring event (weekly on the slot's day) and a jump
// to a date typed in a small dialog.
//
// A screen may step in: its own editor form for this scheduler alone, a look at each event
// before the editor opens on it, a say on each delete, and how each event is painted.

#include "ui_vcl/scheduler/TSchedulerArmazenamento.h"
#include "ui_vcl/scheduler/TSchedulerConfiguracao.h"

#include <QBrush>
#include <QList>
#include <QWidget>

#include <functional>

class QCalendarWidget;
class TSchedulerVisao;

enum class TSchedulerVisaoTipo : quint8 { svDia, svSemana, svMes, svAgenda };

// How one event is painted: a transparent one shows only its outline, text and state bar.
struct TSchedulerAparencia {
    bool Transparente = false;
    QBrush PincelEstado;
};

class TScheduler : public QWidget {
    Q_OBJECT

public:
    explicit TScheduler(QWidget *pDono = nullptr);

    TSchedulerArmazenamento *Armazenamento() const { return FArmazenamento; }

    TSchedulerVisaoTipo VisaoTipo() const { return FTipo; }
    void SetVisaoTipo(TSchedulerVisaoTipo pTipo);
    // Day view of exactly these days (sorted, without repeats).
    void SelecionarDias(const QList<QDate> &pDias);
    // Every day from pDe to pAte, in the current view.
    void SelecionarPeriodo(const QDate &pDe, const QDate &pAte);
    const QList<QDate> &DiasSelecionados() const { return FDias; }
    // The days the current view shows around pDia: the day, its week, its month's six weeks,
    // or (agenda) the week.
    void IrPara(const QDate &pDia);
    QDate DataAtual() const { return FData; }
    // First and last day on screen.
    QDate PrimeiroDia() const;
    QDate UltimoDia() const;

    bool AgruparPorRecurso() const { return FAgrupar; }
    void SetAgruparPorRecurso(bool pAgrupar);
    // The resources of the day view's columns; none while not grouped.
    std::vector<TSchedulerRecurso> RecursosVisiveis() const;

    QCalendarWidget *Navegador() const { return FNavegador; }
    TSchedulerVisao *Visao() const { return FVisao; }

    // Opens the editor on pEvento (a copy); true when something was stored or deleted.
    bool EditarEvento(const TSchedulerEvento &pEvento);
    // Deletes pEvento when OnAntesExcluir allows it; without that hook the user is asked first,
    // unless pConfirmado (the editor asked already). True when it was deleted.
    bool ExcluirEvento(const TSchedulerEvento &pEvento, bool pConfirmado = false);
    bool NovoEvento(const QDateTime &pInicio, const QDateTime &pFim, const Variant &pRecurso,
        bool pDiaInteiro, const TSchedulerRecorrencia &pRecorrencia = {});
    // Asks for a date ("Ir para a Data") and shows it; false when the dialog was cancelled.
    bool IrParaData();
    // What an occurrence of a series stands for, as the user answers "this one or the series?".
    enum class TEscolhaOcorrencia : quint8 { Cancelada, Ocorrencia, Serie };
    static TEscolhaOcorrencia EscolherOcorrencia(
        QWidget *pDono, const TSchedulerEvento &pOcorrencia, bool pExcluir);

    // This scheduler's editor form instead of the process-wide one.
    void SetEditorForm(TSchedulerConfiguracao::TFabricaEditor pFabrica)
    {
        FFabricaEditor = std::move(pFabrica);
    }
    // Runs on the event's copy before the editor opens on it (new events too).
    std::function<void(TSchedulerEvento &pEvento)> OnAntesEditar;
    // False keeps the event the user deleted in the editor.
    std::function<bool(const TSchedulerEvento &pEvento)> OnAntesExcluir;
    // May change how an event is painted; the state brush of the configuration by default.
    std::function<void(const TSchedulerEvento &pEvento, TSchedulerAparencia &pAparencia)> OnDesenharEvento;
    TSchedulerAparencia Aparencia(const TSchedulerEvento &pEvento) const;

Q_SIGNALS:
    // The days on screen changed (a screen may search its period again).
    void PeriodoAlterado(const QDate &pPrimeiro, const QDate &pUltimo);

private:
    void Atualizar();
    // The event an action on pEvento is meant for: pEvento itself, or for an occurrence of a
    // series its exception or the series as the user chooses; false when the choice was cancelled.
    bool Alvo(const TSchedulerEvento &pEvento, bool pExcluir, TSchedulerEvento &pAlvo);

    TSchedulerArmazenamento *FArmazenamento;
    QCalendarWidget *FNavegador;
    TSchedulerVisao *FVisao;
    TSchedulerVisaoTipo FTipo = TSchedulerVisaoTipo::svDia;
    QList<QDate> FDias;
    QDate FData;
    bool FAgrupar = false;
    TSchedulerConfiguracao::TFabricaEditor FFabricaEditor;
};

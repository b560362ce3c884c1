#pragma once
// The painted area of the scheduler: lays the storage's events out for the current view
// (TSchedulerDisposicao) when something changed, paints what was laid out, and turns a double
// click or the context menu into the scheduler's editing.

#include "ui_vcl/scheduler/TScheduler.h"
#include "ui_vcl/scheduler/TSchedulerDisposicao.h"

#include <QAbstractScrollArea>

class TScheduler;

class TSchedulerVisao : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TSchedulerVisao(TScheduler *pScheduler);

    static constexpr int kLarguraRegua = 52;
    static constexpr int kAlturaCabecalho = 24;
    static constexpr int kAlturaHora = 48;

    // Lays the events out again before the next paint.
    void Invalidar();
    // Lays out now (the paint does it when needed).
    void Dispor();
    const TSchedulerDisposicaoDia &DisposicaoDia() const { return FDia; }
    const std::vector<TSchedulerCelulaMes> &DisposicaoMes() const { return FMes; }
    const std::vector<TSchedulerLinhaAgenda> &DisposicaoAgenda() const { return FAgenda; }

    // The positions below answer for the events as they are now: after a change they lay out
    // first, as the next paint would, instead of answering for boxes of events since dropped.
    // Viewport position of an event's box (its first one), empty when not on screen.
    QRect AreaDoEvento(const Variant &pID);
    const TSchedulerEvento *EventoEm(const QPoint &pPonto);
    // The slot under pPonto: its start, resource and whether it is the all-day strip.
    bool HorarioEm(const QPoint &pPonto, QDateTime &pInicio, Variant &pRecurso, bool &pDiaInteiro);
    // Scrolls the day view so that pHora is at the top.
    void RolarPara(const QTime &pHora);

protected:
    void paintEvent(QPaintEvent *pEvento) override;
    void resizeEvent(QResizeEvent *pEvento) override;
    void mouseDoubleClickEvent(QMouseEvent *pEvento) override;
    void contextMenuEvent(QContextMenuEvent *pEvento) override;

private:
    bool VisaoDia() const;
    void DisporSeNecessario();
    double AlturaTopo() const;
    double LarguraCorpo() const;
    void AjustarRolagem();
    void PintarDia(QPainter &pPintor);
    void PintarMes(QPainter &pPintor);
    void PintarAgenda(QPainter &pPintor);
    QRectF NoViewport(const TSchedulerCaixa &pCaixa, bool pDiaInteiro) const;
    std::vector<std::pair<QRectF, const TSchedulerEvento *>> AreasVisiveis() const;
    // A new event at the slot under pPonto; pRecorrente: weekly on its day.
    void CriarEm(const QPoint &pPonto, bool pDiaInteiro, bool pRecorrente = false);

    TScheduler *FScheduler;
    bool FDisposto = false;
    TSchedulerDisposicaoDia FDia;
    std::vector<TSchedulerCelulaMes> FMes;
    std::vector<TSchedulerLinhaAgenda> FAgenda;
};

// How every view paints one event in pArea: its label colour (the view's own without one; none
// when transparent), the state brush in a bar at its left, and its time and subject.
void PintarEventoScheduler(QPainter &pPintor, const QRectF &pArea, const TSchedulerEvento &pEvento,
    bool pComHora, const TSchedulerAparencia &pAparencia);

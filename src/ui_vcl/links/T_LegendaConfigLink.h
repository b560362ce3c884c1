#pragma once
// Legend links: every legend shape (a TPNShape with Tag -9999) gets a small gear shown while
// the mouse is over it; a click on the shape or the gear lets the user recolour it. The links
// of a form are made a second after its set-up, 4 shapes per turn of the event loop, or all at
// once for a screen created through the toolkit. The colour choice itself is the handler's.
//
// Deferred steps run on single-shot timers whose context is the form, so a form freed in the
// meantime gets no more steps.

#include "widgets/TPNControles.h"

#include <QList>
#include <QPointer>
#include <QTimer>

#include <functional>

class T_LegendaConfigLink : public QObject {
    Q_OBJECT
public:
    explicit T_LegendaConfigLink(TPNShape *pShape);

    TPNShape *Shape() const { return FShape; }
    TPNLabel *Icone() const { return FIcone; }
    QTimer *Timer() const { return FTimer; }
    void PosicionarIcone();
    void AgendarExibicao(bool pExibir);

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void PassoTimer();
    void Clicar();

    QPointer<TPNShape> FShape;
    TPNLabel *FIcone;
    QTimer *FTimer;
    bool FExibir = false;
    TNotifyEvent FShapeOnClick;
    TNotifyEvent FShapeOnMouseEnter;
    TNotifyEvent FShapeOnMouseLeave;
};

// Hidden per form ("PNLegendaConfigState").
class TLegendaConfigFormState : public QObject {
    Q_OBJECT
public:
    explicit TLegendaConfigFormState(QObject *pOwner = nullptr);

    void AdicionarShapePendente(TPNShape *pShape);
    void LimparShapesPendentes();
    bool TemShapesPendentes() const { return FIndiceShapePendente < FShapesPendentes.size(); }
    TPNShape *ProximoShapePendente();

    bool FPendente = false;
    bool FConcluido = false;

private:
    QList<QPointer<TPNShape>> FShapesPendentes;
    int FIndiceShapePendente = 0;
};

TLegendaConfigFormState *EstadoLegenda(QObject *pForm);

class T_LegendaConfig {
public:
    using THandlerLegenda = std::function<void(TPNShape *pShape)>;

    static void CreateComponentsTask(QObject *pForm);
    static void ProcessarLote(QObject *pForm);
    static void FinalizarLegendas(QObject *pForm);
    static void CriarLinkLegenda(TPNShape *pShape);
    static void ColetarShapes(QObject *pComponent, TLegendaConfigFormState &pEstado);

    static void SetOnLegendaCorAlterada(THandlerLegenda pHandler);
    static void SetOnLegendaLinkCriando(THandlerLegenda pHandler);
    static const THandlerLegenda &OnLegendaCorAlterada();
};

#pragma once
// The base of every classic dialog: while it is open in the dashboard layout, the window
// behind it is darkened, and the darkening is removed once when it closes or is freed.
//
// The window darkened is the dialog's owner window, else the application's main form. A
// window that implements IMainFormEscurecer darkens itself; any other gets the overlay of
// TOverlayEscurecer.

#include "core/TNotifyEvent.h"
#include "widgets/TPNForm.h"

#include <QPointer>
#include <QWidget>

class IMainFormEscurecer {
public:
    virtual ~IMainFormEscurecer() = default;
    // Lays (true) or removes (false) the dark overlay; the result tells whether it was done.
    virtual bool EscurecerTela(bool Escurecer, bool OverlayClicavel) = 0;
};

// A translucent black sheet over the whole of a window, following its size. A clickable one
// reports clicks; any other only keeps them from the window.
class TOverlayEscurecer : public QWidget {
    Q_OBJECT
public:
    static constexpr int OpacidadePadrao = 118; // 0.46 of 255
    explicit TOverlayEscurecer(QWidget *pJanela, bool pClicavel, int pOpacidade = OpacidadePadrao);

    // The overlay laid over pJanela; nullptr when none.
    static TOverlayEscurecer *De(const QWidget *pJanela);
    static bool Escurecer(QWidget *pJanela, bool pEscurecer, bool pClicavel);

Q_SIGNALS:
    void Clicado();

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;
    void mousePressEvent(QMouseEvent *pEvento) override;

private:
    bool FClicavel;
};

class TModalEscurecer : public TPNForm {
    Q_OBJECT
public:
    explicit TModalEscurecer(QWidget *pOwner = nullptr);
    ~TModalEscurecer() override;

    // The dialog's own show and close handlers, run inside FormShow and FormClose.
    TNotifyEvent OnShow;
    TCloseEvent OnCloseProprio;

    virtual void FormShow(QObject *Sender);
    virtual void FormClose(QObject *Sender, TCloseAction &Action);

    // Runs FormShow before the dialog appears, so that its errors reach the caller.
    TModalResult ShowModal();

    bool Escureceu() const { return FEscureceu; }
    bool Aberto() const { return FAberto; }

protected:
    void showEvent(QShowEvent *pEvento) override;

    bool FDesabilitarEscurecimento = false;
    bool FHabilitarOverlayClicavel = false;

private:
    void InstalarFormClose();
    void Escurecer();
    void Desescurecer();
    // Record links never show inside a modal screen.
    void AjustarLinksModal();
    void ChamarOnShow(QObject *Sender);
    QWidget *JanelaPrincipal() const;

    bool FEscureceu = false;
    bool FAberto = false;
    bool FExibindoModal = false;
    QPointer<QWidget> FJanelaEscurecida;
};

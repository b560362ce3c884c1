#pragma once
// The full-screen modal of the touch interface: it covers the primary screen with a
// translucent dark fill, slides its content in from the right edge once it is on screen and
// out to the right edge when it closes. The answer is delivered only when the slide-out has
// finished, and only the first close of a showing counts.
//
// The content that slides is the control named by NomeConteudoAnimado ("ScaledLayout1"), a
// direct child of the form; it is moved into a host that the animations move. Graphics effects
// are switched off while the content slides.

#include "widgets/TPNForm.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QTimer>

#include <functional>

class QGraphicsEffect;
class QPropertyAnimation;

using TModalFullScreenFMXCloseRequest = std::function<void(QObject *Sender, TModalResult AModalResult)>;

class TModalFullScreenFMX : public TPNForm {
    Q_OBJECT
public:
    static constexpr int kEntradaMs = 200;
    static constexpr int kSaidaMs = 180;
    static constexpr QRgb kFundoTranslucido = 0x1E000000;

    explicit TModalFullScreenFMX(QWidget *AOwner = nullptr);
    ~TModalFullScreenFMX() override;

    // Ends the showing with the slide-out and then AModalResult; once per showing.
    void FecharAnimado(TModalResult AModalResult);

    // Receives the answer instead of the form's modal result when assigned.
    TModalFullScreenFMXCloseRequest OnCloseRequest;
    // The form's own show handler, run at the end of the base's show step.
    TNotifyEvent OnShow;

    // Puts the animated content into the host that slides (once); raises when the content is
    // missing or has no parent. The first showing does it; a failure there is shown and ends
    // the showing with mrCancel.
    void CriarHostAnimacao();

    QWidget *AnimationHost() const { return FAnimationHost; }
    QPropertyAnimation *OpenAnimation() const { return FOpenAnimation; }
    QPropertyAnimation *CloseAnimation() const { return FCloseAnimation; }
    bool ClosingWithAnimation() const { return FClosingWithAnimation; }
    QColor Fill() const { return FFill; }
    // The effects switched off for the slide running now.
    int EfeitosDesligados() const { return int(FDisabledEffects.size()); }

protected:
    virtual void AberturaConcluida() { }
    virtual void FechamentoIniciado() { }
    virtual void SolicitarFechamento(TModalResult AModalResult);
    virtual QString NomeConteudoAnimado() const { return QStringLiteral("ScaledLayout1"); }
    virtual void FormShow(QObject *Sender);

    void SetFill(const QColor &pFill);
    // Slides this control instead of the one found by name.
    void SetAnimatedContent(QWidget *pContent) { FAnimatedContent = pContent; }

    void showEvent(QShowEvent *pEvento) override;
    void resizeEvent(QResizeEvent *pEvento) override;
    void paintEvent(QPaintEvent *pEvento) override;

private:
    void AjustarTelaCheia();
    void CriarAnimacoes();
    void IniciarEntrada();
    void EntradaConcluida();
    void SaidaConcluida();
    void PararAnimacoes();
    void Deslizar(QPropertyAnimation *pAnimacao, int pDestino);
    void DesabilitarEfeitos();
    void RestaurarEfeitos();

    QPointer<QWidget> FAnimatedContent;
    QWidget *FAnimationHost = nullptr;
    QPropertyAnimation *FOpenAnimation = nullptr;
    QPropertyAnimation *FCloseAnimation = nullptr;
    QTimer FOpenAnimationTimer;
    TModalResult FCloseModalResult = mrNone;
    bool FClosingWithAnimation = false;
    QList<QPointer<QGraphicsEffect>> FDisabledEffects;
    QColor FFill;
};

#pragma once
// What the full-screen dialogs of the FMX interface share: a black shade over the whole
// screen, a white card centred on it, and the fades of both. The shade fades in to 0.46 and
// the card to 1 in 0.18 s when shown.
//
// Dialogs that answer close through FecharCom: the shade and the card fade out in 0.16 s and
// only when the shade's fade has finished does the answer become the modal result. A second
// close while one runs is ignored, so the first answer wins; a close request from the window
// itself starts a close with the default answer instead of closing at once.

#include "widgets/TPNForm.h"

#include <QColor>

class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QVBoxLayout;
class TPNPanel;

class TDialogoFMX : public TPNForm {
    Q_OBJECT
public:
    static constexpr double kOpacidadeSombra = 0.46;
    static constexpr int kEntradaMs = 180;
    static constexpr int kSaidaMs = 160;

    bool Fechando() const { return FClosing; }
    TModalResult Resposta() const { return FResult; }
    double OpacidadeSombra() const;
    double OpacidadeCard() const;
    QPropertyAnimation *EntradaSombra() const { return FEntradaSombra; }
    QPropertyAnimation *SaidaSombra() const { return FSaidaSombra; }
    TPNPanel *Card() const { return FCard; }

    // Starts a close with pResposta; ignored while a close is running.
    void FecharCom(TModalResult pResposta);

protected:
    // The card is pLarguraMin to pLarguraMax wide, as the screen allows, and at most
    // pAlturaMax high.
    TDialogoFMX(const QString &pNomeCard, int pLarguraMin, int pLarguraMax, int pAlturaMax,
        QWidget *AOwner = nullptr);

    // Closing by FecharCom, with pPadrao for the window's own close request.
    void UsarFechamentoAnimado(TModalResult pPadrao);
    // Bounds = pTela; opacities 0, not closing, answer pResposta, modal result none.
    void PrepararEntrada(const QRect &pTela, TModalResult pResposta);
    void IniciarEntrada();
    void PararAnimacoes();
    QVBoxLayout *Conteudo() const { return FConteudo; }
    void SetCorCard(const QColor &pCor);
    // New bounds of the card's width, applied at once.
    void SetLarguraCard(int pLarguraMin, int pLarguraMax);

    void resizeEvent(QResizeEvent *pEvento) override;

private:
    QPropertyAnimation *NovaAnimacao(QGraphicsOpacityEffect *pEfeito, int pDuracao);
    void AjustarCard();
    void Saida(QPropertyAnimation *pAnimacao, QGraphicsOpacityEffect *pEfeito);

    QWidget *FVw_BlackBackground;
    TPNPanel *FCard;
    QVBoxLayout *FConteudo;
    QGraphicsOpacityEffect *FOpacidadeSombra;
    QGraphicsOpacityEffect *FOpacidadeCard;
    QPropertyAnimation *FEntradaSombra;
    QPropertyAnimation *FEntradaCard;
    QPropertyAnimation *FSaidaSombra;
    QPropertyAnimation *FSaidaCard;
    int FLarguraMin;
    int FLarguraMax;
    bool FClosing = false;
    bool FFechamentoConcluido = false;
    TModalResult FResult = mrNone;
};

// The work area of the monitor of the application's main window, else of the primary
// monitor, else the whole screen.
QRect AreaDeTrabalho();
// The whole primary screen.
QRect TelaInteira();

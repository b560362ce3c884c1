#pragma once
// A group box that collapses to a thin strip showing only its caption and expands again.
// Search screens put it around filter fields; a click on the strip along its top edge (or,
// collapsing sideways, its left edge) toggles it, and the caption follows the state
// ("- Pesquisa Avançada" open, "+ Pesquisa Avançada" closed). OnOpen and OnClose fire on
// every open or close, also when the state does not change, so that a screen can pair two
// boxes.
//
// Closing hides the buttons inside (the other controls are only cut off by the smaller size)
// and remembers every control's visibility; opening gives it back.

#include "widgets/TPNControles.h"

#include <QHash>

class TGroupBoxDinamico : public TPNGroupBox {
    Q_OBJECT
public:
    enum class TpOriantacao : quint8 { orVertical, orHorizontal };
    enum class TpAbertoAuto : quint8 { clkTopo, clkEsquerda, clkNone };

    explicit TGroupBoxDinamico(QWidget *pParent = nullptr);

    bool Aberto() const { return FAbertoDefault; }
    // Size and caption of the state, then OnOpen or OnClose and the inner controls.
    void SetAberto(bool pAberto);
    const QString &CaptionAberto() const { return FCaptionGroupAberto; }
    void SetCaptionAberto(const QString &pCaption);
    const QString &CaptionFechado() const { return FCaptionGroupFechado; }
    void SetCaptionFechado(const QString &pCaption);
    // Height collapsing vertically, width collapsing sideways.
    int TamanhoAberto() const { return FTamanhoAberto; }
    void SetTamanhoAberto(int pTamanho);
    int TamanhoFechado() const { return FTamanhoFechado; }
    void SetTamanhoFechado(int pTamanho);
    TpOriantacao AberturaOrientacao() const { return FOrientacao; }
    void SetAberturaOrientacao(TpOriantacao pOrientacao);
    TpAbertoAuto AbertoAuto() const { return FAbertoAuto; }
    void SetAbertoAuto(TpAbertoAuto pAbertoAuto) { FAbertoAuto = pAbertoAuto; }

    // Toggles the box; the current size, not the flag, decides the direction.
    void ExibirDadosGroupBox();
    // Tab stop of every edit, combo and button placed directly on the box.
    void HabilitarAllTabStop(bool pEnabled);

    TNotifyEvent OnOpen;
    TNotifyEvent OnClose;

protected:
    void mouseReleaseEvent(QMouseEvent *pEvento) override;

private:
    int TamanhoAtual() const;
    void AplicarTamanho(int pTamanho);
    void AplicarTamanhoDoEstado();
    void AplicarCaptionDoEstado();
    void ExibirControles(bool pVisivel);
    QList<QWidget *> Controles() const;
    bool CliqueAlterna(const QPoint &pPosicao) const;

    QHash<const QWidget *, bool> FComponentList;
    QString FCaptionGroupAberto;
    QString FCaptionGroupFechado;
    int FTamanhoAberto = 180;
    int FTamanhoFechado = 17;
    bool FAbertoDefault = true;
    TpOriantacao FOrientacao = TpOriantacao::orVertical;
    TpAbertoAuto FAbertoAuto = TpAbertoAuto::clkTopo;
    bool FVisivel = true;
};

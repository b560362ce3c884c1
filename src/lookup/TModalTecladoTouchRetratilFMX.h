#pragma once
// The full-screen modal with a retractable on-screen keyboard: a 400-pixel keyboard panel at
// the right of the content area, hidden and shown again by two buttons; the choice is
// remembered per workstation in "UtilizaTecladoTouch.ini" of the install folder. While the
// keyboard is hidden a narrow tab at the right edge brings it back.
//
// A dialog names its editing card and the container that holds it (ObterCardEditor,
// ObterContainerTeclado) and calls Loaded at the end of its constructor, once its own
// controls exist. The form is opaque white while open; the dark veil shows only while the
// content slides.

#include "lookup/TModalFullScreenFMX.h"

#include <QMargins>

class QSpacerItem;
class TButtonView;
class TFrm_TecladoTouch;
class TViewGroup;

class TModalTecladoTouchRetratilFMX : public TModalFullScreenFMX {
    Q_OBJECT
public:
    static constexpr int kLarguraTeclado = 400;
    static constexpr int kLarguraAba = 40;

    explicit TModalTecladoTouchRetratilFMX(QWidget *AOwner = nullptr);

    void DefinirTecladoDisponivel(bool ADisponivel);
    void ExpandirTeclado();
    void RetrairTeclado();

    TFrm_TecladoTouch *KeyboardFrame() const { return FKeyboardFrame; }
    TViewGroup *Vw_Teclado() const { return FVw_Teclado; }
    TViewGroup *Vw_AbaTeclado() const { return FVw_AbaTeclado; }
    TButtonView *Btn_OcultarTeclado() const { return FBtn_OcultarTeclado; }
    TButtonView *Btn_ExibirTeclado() const { return FBtn_ExibirTeclado; }
    bool TecladoVisivel() const { return FTecladoVisivel; }
    // The editing card's space to its left and right neighbours.
    QMargins MargensCard() const { return FMargensCard; }

    // The remembered choice: shown unless the file says otherwise; never raises.
    static bool LerPreferenciaTeclado();
    static void GravarPreferenciaTeclado(bool pVisivel);

protected:
    virtual TViewGroup *ObterCardEditor() = 0;
    virtual TViewGroup *ObterContainerTeclado() = 0;

    // Builds the keyboard controls; raises when the card and container do not fit together.
    void Loaded();
    void AberturaConcluida() override;
    void FechamentoIniciado() override;

    TFrm_TecladoTouch *FKeyboardFrame = nullptr;

private:
    void InicializarTeclado();
    void CriarPainelTeclado();
    void CriarAbaTeclado();
    void AplicarEstadoTeclado(bool pVisivel);
    void SetMargensCard(int pEsquerda, int pDireita);
    void BotaoTecladoClick(QObject *Sender);

    TViewGroup *FTecladoContainer = nullptr;
    TViewGroup *FEditorCard = nullptr;
    TViewGroup *FVw_Teclado = nullptr;
    TViewGroup *FVw_TecladoCabecalho = nullptr;
    TButtonView *FBtn_OcultarTeclado = nullptr;
    TViewGroup *FVw_AbaTeclado = nullptr;
    TButtonView *FBtn_ExibirTeclado = nullptr;
    QSpacerItem *FEspacoEsquerdo = nullptr;
    QSpacerItem *FEspacoDireito = nullptr;
    QMargins FMargensCard;
    bool FTecladoDisponivel = false;
    bool FTecladoInicializado = false;
    bool FTecladoVisivel = false;
};

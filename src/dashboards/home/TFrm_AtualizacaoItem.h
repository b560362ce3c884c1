#pragma once
// The base of every card of the classic home panel "Meu Sistema". The home form asks a card
// for its size class, default place and visibility, its menu caption and its fixed UUID (the
// key of the user's stored arrangement), and refreshes it through Atualizar. The base gives
// every card the same chrome: dragging by the frame or its labels, a close icon that hides
// the card's panel, a colour icon that opens the colour picker, and a picture shown instead
// of the card's list while the list is empty.
//
// Two-step construction: a card's UUID and size are virtual, so the base can only use them
// once the card is whole. Cards are therefore made by CriarCartao<T>, which runs
// AfterConstruction after the card's own constructor has built its controls.
//
// The arrangement ("LEFT", "TOP", "VISIBLE", "COR") is written when the card goes, and only
// while it sits in a panel; it is read back through GetLeft, GetTop, GetVisible and Cor.

#include "config/TOtr_AtualizacaoConfig.h"
#include "core/TColorTypes.h"
#include "widgets/TPNControles.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>

class TOtr_AtualizacaoItem;

enum class TTamanho { Tm_P, Tm_M, Tm_G, Tm_Custom, Tm_GG };

// The card's size and that of its no-rows picture.
struct TDimensoesTamanho {
    int Largura;
    int Altura;
    int LarguraImagem;
    int AlturaImagem;
};
TDimensoesTamanho DimensoesDoTamanho(TTamanho pTamanho);

// Moves a panel with the mouse: a left press on any watched widget raises the panel, and the
// panel follows the pointer until the button is released, staying where it was released.
class TArrastoPainel : public QObject {
    Q_OBJECT
public:
    explicit TArrastoPainel(QObject *pParent = nullptr);

    // Drags pPainel by presses on pAlca; resolved at each press so the handle may move panels.
    void Observar(QWidget *pAlca, std::function<QWidget *()> pPainel);

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    struct TAlca {
        QPointer<QWidget> Alca;
        std::function<QWidget *()> Painel;
    };
    QList<TAlca> FAlcas;
    QPointer<QWidget> FPainel;
    QPoint FInicioMouse;
    QPoint FInicioPainel;
};

class TFrm_AtualizacaoItem : public TPNFrame, public TAtualizacaoUUIDProvedor {
    Q_OBJECT
public:
    explicit TFrm_AtualizacaoItem(QWidget *AOwner = nullptr);
    // Writes the arrangement when the card sits in a panel; never throws.
    ~TFrm_AtualizacaoItem() override;

    // The base's half of construction; CriarCartao calls it once the card is whole.
    void AfterConstruction();

    virtual TTamanho GetTamanho() const = 0;
    virtual bool GetVisiblePadrao() const { return false; }
    // Base: the no-rows picture follows TemRegistro.
    virtual void Atualizar();
    virtual int TamanhoAltura() const { return height(); }
    virtual int TamanhoComprimento() const { return width(); }
    virtual int GetDefaultTop() const { return 0; }
    virtual int GetDefaultLeft() const { return 0; }
    // The control that shows the card's rows.
    virtual QWidget *GetContainer() const = 0;
    // The panel colour: the stored "Cor" (a colour name or number, any case), -1 when none is
    // stored. A text that is neither raises the conversion error.
    virtual TColor Cor() const;
    virtual bool TemRegistro() const { return true; }
    virtual QString GetDescricao() const { return QString(); }
    // A GUID text with braces.
    QString GetUUID() const override { return QString(); }
    // The permission test is a static GetPermicao() of each card class (see TCartoesMeuSistema.h);
    // the base allows every user.
    static bool GetPermicao() { return true; }
    virtual void AtualizarInterface();
    virtual void SetCorPadrao();

    // Stored value when there is one, else the default; a stored text that is no decimal
    // integer raises the conversion error.
    int GetLeft() const;
    int GetTop() const;
    bool GetVisible() const;

    // The frame's own colour (the card's face; the panel behind keeps its own).
    TColor Color() const { return FColor; }
    void SetColor(TColor pCor);
    TColor CorPadrao() const { return FCorPadrao; }

    TPNImage *Img_SemRegistro;
    TPNImage *Img_Fechar;
    TPNImage *Image1;
    TPNImage *Img_Cores;

protected:
    // The card's data object tells the card when new rows were placed, so the no-rows
    // picture follows the rows.
    void LigarDados(TOtr_AtualizacaoItem *pDados);

    void resizeEvent(QResizeEvent *pEvento) override;

    void Img_FecharClick();
    void Img_CoresClick();

private:
    // The icons stay anchored to the bottom-right corner.
    void PosicionarIcones();
    void GravarArranjo();

    TColor FCorPadrao = 0;
    TColor FColor = 0;
    TOtr_AtualizacaoConfig *FOtr_AtualizacaoConfig = nullptr;
    TArrastoPainel *FArrasto = nullptr;
};

// Makes a card and completes the base's construction.
template <class T, class... TArgs> T *CriarCartao(QWidget *AOwner, TArgs &&...pArgs)
{
    auto *cartao = new T(AOwner, std::forward<TArgs>(pArgs)...);
    cartao->AfterConstruction();
    return cartao;
}

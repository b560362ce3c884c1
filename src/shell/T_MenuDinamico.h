#pragma once
// The custom-drawn menu of the dashboard layout: a row of flat panels on a bar; hovering an
// entry opens its drop-down after a short delay, leaving closes it after a shorter one.
// Entries of a drop-down open side fly-outs; deeper levels are listed inline as groups.

#include "core/TColorTypes.h"

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <QSize>

#include <functional>

class QTimer;
class T_MenuDinamico;

enum class TTipoMenu { TTpMn_Completo, TTpMn_Simples };
// Named apart from the alignment of the form toolkit.
enum class TAlinhamentoMenu { TAl_Esquerda, TAl_Direita };
using T_MenuDinamicoGetPosicao = std::function<QPoint()>;

// What the monitor size decides for every menu built afterwards.
struct TMedidasMenuDinamico {
    int AlturaLinha = 31;
    // The narrowest a fly-out column is; it grows to its widest text.
    int Largura = 200;
};
TMedidasMenuDinamico MedidasMenuDinamicoPara(QSize pMonitor);
// Whether a fly-out column with pLinhas rows must give way to a new column.
bool MenuDinamicoPrecisaNovaColuna(int pLinhas, int pAlturaLinha, int pTopoDropDown, int pAlturaAreaTrabalho);

// A flat, rounded panel; used for bars, drop-downs, columns and rows.
class TPanelMenuTopDinamico : public QFrame {
    Q_OBJECT

public:
    explicit TPanelMenuTopDinamico(QWidget *pParent, bool pVisivel = false);

    T_MenuDinamicoGetPosicao FGetPosicao;
    // Takes its place from FGetPosicao before showing: the window and the rows may have changed
    // size since the panel was made.
    void SetVisible(bool pEnabled);

    void DefinirCor(TColor pCor);
    TColor Cor() const { return FCor; }
    void DefinirArredondamento(int pRaio) { FArredondamento = pRaio; update(); }
    void DefinirTransparente(bool pTransparente) { FTransparente = pTransparente; update(); }
    void DefinirSombra(int pDeslocamento) { FSombra = pDeslocamento; update(); }

Q_SIGNALS:
    void Entrou();
    void Saiu();
    void Clicado();

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;

private:
    TColor FCor = 0xFFFFFF;
    int FArredondamento = 3;
    int FSombra = 0;
    bool FTransparente = false;
};

// A label of a row; its clicks go to the row's entry.
class TLabelMenuDinamico : public QLabel {
    Q_OBJECT

public:
    explicit TLabelMenuDinamico(QWidget *pParent);
    void DefinirFundo(TColor pCor);
    void DefinirCorFonte(TColor pCor);
    TColor Fundo() const { return FFundo; }
    TColor CorFonte() const { return FCorFonte; }

Q_SIGNALS:
    void Clicado();

protected:
    void mouseReleaseEvent(QMouseEvent *) override;

private:
    void AplicarCores();
    TColor FFundo = 0xFFFFFF;
    TColor FCorFonte = 0;
};

class T_MenuDinamicoItem : public QObject {
    Q_OBJECT

public:
    explicit T_MenuDinamicoItem(QObject *AOwner);

    QString Caption() const { return FCaption; }
    void setCaption(const QString &pCaption);
    QString Icone;
    int Tag = 0;

    void Add(T_MenuDinamicoItem *pItem);
    T_MenuDinamicoItem *Find(const QString &pCaption) const;
    const QHash<QString, T_MenuDinamicoItem *> &Items() const { return FItems; }

    std::function<void(T_MenuDinamicoItem *)> OnClick() const { return FOnClick; }
    void setOnClick(std::function<void(T_MenuDinamicoItem *)> pOnClick);
    bool Enabled() const { return FEnabled; }
    void setEnabled(bool pEnabled);
    bool Visible() const { return FVisible; }
    void setVisible(bool pVisible);
    bool Selected() const { return FSelected; }
    int Nivel() const { return FNivel; }
    T_MenuDinamicoItem *Parent() const { return FParent; }
    T_MenuDinamico *MenuPrincipal() const { return FMenuPrincipal; }
    TAlinhamentoMenu Alinhamento() const { return FAlinhamento; }

    TPanelMenuTopDinamico *PanelLinha() const { return FPanelPrincipal; }
    TPanelMenuTopDinamico *PanelItens() const { return FPanelItens; }
    TLabelMenuDinamico *Texto() const { return FTexto; }
    TLabelMenuDinamico *Seta() const { return FSeta; }

    void OnMouseEnter(QObject *Sender);
    void OnMouseLeave(QObject *Sender);
    void OnTimer();
    void OnTimerEnter();
    void Clique();

private:
    friend class T_MenuDinamico;
    QWidget *JanelaDona() const;
    T_MenuDinamicoItem *Hospedeiro();
    void AbrirNovaColuna();
    void CriarDropDown();
    // Where the drop-down opens in its window: a level-1 one under its bar entry, a fly-out
    // beside the drop-down that holds its row (right, or left without room), inside the window.
    QPoint PosicaoDropDown() const;
    void CriarLinha(T_MenuDinamicoItem *pPai, T_MenuDinamicoItem *pHospedeiro);
    void CriarSeta(TColor pCorFonte);
    void AbrirEspacoParaTexto();
    void PosicionarLinha(T_MenuDinamicoItem *pPai, T_MenuDinamicoItem *pHospedeiro);
    void Registrar(T_MenuDinamicoItem *pItem);
    void RotearCliques();
    void PintarLinha(TColor pFundo, TColor pFundoTexto);
    QTimer *TimerFechar();
    QTimer *TimerAbrir();

    QString FCaption;
    QHash<QString, T_MenuDinamicoItem *> FItems;
    T_MenuDinamicoItem *FParent = nullptr;
    int FNivel = -1;
    T_MenuDinamico *FMenuPrincipal = nullptr;
    TTipoMenu Tipo = TTipoMenu::TTpMn_Completo;
    int Largura = 200;
    int FontSize = 0;
    int FontHeigth = 0;
    TAlinhamentoMenu FAlinhamento = TAlinhamentoMenu::TAl_Esquerda;
    std::function<void(T_MenuDinamicoItem *)> FOnClick;
    bool FEnabled = true;
    bool FVisible = true;
    bool FSelected = false;
    TColor FCorFont = 0;
    QPointer<TPanelMenuTopDinamico> FPanelPrincipal;
    QPointer<TLabelMenuDinamico> FTexto;
    QPointer<TLabelMenuDinamico> FIcone;
    QPointer<TLabelMenuDinamico> FSeta;
    QPointer<TPanelMenuTopDinamico> FPanelItens;
    QPointer<TPanelMenuTopDinamico> FCurrentPanelItens;
    bool FFirstPanel = false;
    bool FCliquesRoteados = false;
    QTimer *FTimer = nullptr;
    QTimer *FTimerEnter = nullptr;
};

class T_MenuDinamico : public QObject {
    Q_OBJECT

public:
    T_MenuDinamico(QWidget *AOwner, TPanelMenuTopDinamico *pPanel);

    int Largura() const { return FLargura; }
    void setLargura(int pValor);
    int FontSize() const { return FFontSize; }
    void setFontSize(int pValor);
    int FontHeigth() const { return FFontHeigth; }
    void setFontHeigth(int pValor);
    TTipoMenu Tipo() const { return FTipo; }
    void setTipo(TTipoMenu pValor);
    TAlinhamentoMenu Alinhamento() const { return FAlinhamento; }
    void setAlinhamento(TAlinhamentoMenu pValor);
    T_MenuDinamicoItem *Items() const { return FItems; }
    TPanelMenuTopDinamico *PanelPrincipal() const { return FPanelPrincipal; }

    // Module-wide: the last menu created decides.
    static int AlturaLinha();
    static QString NomeFonte();

private:
    QWidget *FDono;
    TPanelMenuTopDinamico *FPanelPrincipal;
    T_MenuDinamicoItem *FItems;
    int FLargura = 200;
    int FFontSize = 0;
    int FFontHeigth = 0;
    TTipoMenu FTipo = TTipoMenu::TTpMn_Completo;
    TAlinhamentoMenu FAlinhamento = TAlinhamentoMenu::TAl_Esquerda;
};

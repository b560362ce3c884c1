#pragma once
// The multi-value picker: records picked into one field, each shown as a chip (a small
// coloured panel with the item's text, a remove "X" and, optionally, a link icon), beside a
// search edit and a search button that the screen reacts to. The screen calls Add with the
// text and key of each chosen record and later reads the keys.
//
// The chips sit side by side, in picking order and without gaps, in the chip area; the chip
// at index i of the lists is Chips()[i]. The arrows move every chip by 20 pixels; a chip
// added past the right edge scrolls the row until it shows.

#include "core/Rtl_Variant.h"
#include "core/TColorTypes.h"
#include "widgets/TPNControles.h"

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QStringList>

class TMultiSelect : public TPNPanel {
    Q_OBJECT
public:
    enum class TAlinhamento : quint8 { alDireita, alEsquerda };
    enum class TTabOrdem : quint8 { tbBtn, tbEdit };

    explicit TMultiSelect(QWidget *pParent = nullptr);

    // Picks an item; a key already picked is ignored unless repeated values are accepted.
    void Add(const QString &pTexto, const Variant &pKey);
    // Frees every chip and empties both lists; the chip row is not scrolled back.
    void Clear();
    int Count() const { return FListaKey.size(); }
    // EArgumentOutOfRangeException for an index outside the list.
    Variant RetornaListaKeyItem(int pIndex) const;
    QString RetornaListaLookupItem(int pIndex) const;
    const QList<Variant> &RetornarListaKey() const { return FListaKey; }
    const QStringList &RetornarListaLookup() const { return FListaLookup; }
    // Focuses the search edit when it is visible.
    void SetEditFocus();

    void SetButtonGlyph(const QIcon &pGlyph);
    void SetScrollLeftGlyph(const QIcon &pGlyph);
    void SetScrollRightGlyph(const QIcon &pGlyph);
    TAlinhamento ButtonAlign() const { return FButtonAlign; }
    void SetButtonAlign(TAlinhamento pAlign);
    bool ButtonTabStop() const;
    void SetButtonTabStop(bool pTabStop);
    bool EditVisible() const { return FEditVisivel; }
    void SetEditVisible(bool pVisible);
    TColor EditColor() const { return FCorEdit; }
    void SetEditColor(TColor pCor);
    int EditWidth() const { return FLarguraEdit; }
    void SetEditWidth(int pWidth);
    QString EditText() const;
    void SetEditText(const QString &pText);
    bool EditTabStop() const;
    void SetEditTabStop(bool pTabStop);
    // Applies to the chips added afterwards and to the last chip.
    TColor lkpColor() const { return FLkpColor; }
    void SetlkpColor(TColor pCor);
    TColor BackGroundColor() const { return FCorFundo; }
    void SetBackGroundColor(TColor pCor);
    bool InsereValorRepetido() const { return FAddValorIgual; }
    void SetInsereValorRepetido(bool pAceitar) { FAddValorIgual = pAceitar; }
    bool ExibeSetLink() const { return FExibeSetLink; }
    void SetExibeSetLink(bool pExibir) { FExibeSetLink = pExibir; }
    TTabOrdem TabPrimario() const { return FTabOrder; }
    void SetTabPrimario(TTabOrdem pOrdem);
    // Applies the state, then runs OnEnable or OnDisable, also when the state is unchanged.
    // A change of the widget's enabled state made any other way runs them too.
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool pEnabled);

    TPNButton *Button() const { return FButon; }
    TPNEdit *EdPesquisa() const { return FEd_Pesquisa; }
    TPNButton *ScrollLeft() const { return FScrollLeft; }
    TPNButton *ScrollRight() const { return FScrollRight; }
    // The chips in picking order.
    const QList<TPNPanel *> &Chips() const { return FChips; }

    TNotifyEvent OnClickButton;
    // Sender: the chip's link icon, a label whose parent is the chip.
    TNotifyEvent OnClickLinkButton;
    // The search edit's events, with the picker as Sender.
    TKeyEvent edtOnKeyDown;
    TKeyPressEvent edtOnKeyPress;
    TNotifyEvent edtOnEnter;
    TNotifyEvent edtOnExit;
    // Start with handlers that enable or disable every part and chip.
    TNotifyEvent OnEnable;
    TNotifyEvent OnDisable;

    // Room for the search button, the edit, both scroll buttons and the widest chip whole: a
    // layout never squeezes the parts, which are placed by hand, over one another, nor a chip
    // past the row's end.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *pEvento) override;
    void changeEvent(QEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    // Places the inner panel and its parts for the current size; chips keep their places.
    void Arranjar();
    TPNPanel *CriarChip(const QString &pTexto);
    void RemoverChip(TPNPanel *pChip);
    void RolarDireita();
    void RolarEsquerda();
    void MoverChips(int pDeslocamento, int pAPartirDe = 0);
    void DispararEnabled();
    void HabilitarPartes(bool pEnabled);
    bool TeclaDaPesquisa(QKeyEvent *pEvento);
    QWidget *AreaDosChips() const;
    int AlturaArea() const;

    QList<Variant> FListaKey;
    QStringList FListaLookup;
    TPNPanel *FFundo;
    TPNScrollBox *FScrollBox;
    TPNButton *FButon;
    TPNEdit *FEd_Pesquisa;
    TPNButton *FScrollLeft;
    TPNButton *FScrollRight;
    QList<TPNPanel *> FChips;
    QPointer<TPNPanel> FLookup;
    TAlinhamento FButtonAlign = TAlinhamento::alDireita;
    TColor FLkpColor = 0xFFFFFF;
    TColor FCorFundo = clSystemColor | 15; // the button face, until a colour is chosen
    TColor FCorEdit = 0xFFFFFF;
    bool FAddValorIgual = false;
    bool FExibeSetLink = false;
    bool FEditVisivel = true;
    int FLarguraEdit = 90;
    int FScrollPosIni = 0;
    bool FScroolRetroceder = false;
    TTabOrdem FTabOrder = TTabOrdem::tbBtn;
};

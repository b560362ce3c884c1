#pragma once
// The combo boxes of the touch screens: a flat field showing the chosen text with a "▼" mark at
// its right; a tap opens the full-screen choice dialog of large rows. TNorviaTouchComboBox's
// items carry an integer value, TNorviaTouchComboBoxText's a string. ItemIndex is the value of
// the selected item (-1 or empty for none), not a position.
//
// The FMX set-up gives every touch combo box a TPN_NorviaTouchComboDialog; one without a
// dialog offers its items in the same full-screen list under the title "Selecione um Item".

#include "access/TDialogoFMX.h"
#include "ui_fmx/toolkit/TFmxControles.h"
#include "ui_fmx/toolkit/TNorviaFMXListView.h"
#include "ui_vcl/dialogs/T_DialogBaseClass.h"

#include <QList>
#include <QStringList>

#include <memory>

struct TRecItems {
    qint32 Value = 0;
    QString Text;
};

struct TRecItemsText {
    QString Value;
    QString Text;
};

// What both twins share: the two sub-views, the dialog, opening and the key handling.
class TNorviaTouchComboBase : public TView {
    Q_OBJECT
public:
    ~TNorviaTouchComboBase() override;

    TButtonView *ButtonView() const { return FButtonView; }
    TTextView *TextView() const { return FTextView; }
    T_DialogBaseClass *Dialog() const { return FDialog.get(); }
    // Owned from now on; nullptr removes it.
    void SetDialog(std::unique_ptr<T_DialogBaseClass> pDialog);

    TNotifyEvent OnTextChanged;
    TNotifyEvent OnAfterSelect;
    TFmxKeyEvent OnKeyDown;

    // Opens the choice.
    void Click();
    // Key is a virtual-key code, KeyChar the typed character; "+" opens the choice, the arrows
    // step through the items.
    void KeyDown(quint16 &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift);

protected:
    explicit TNorviaTouchComboBase(QWidget *pOwner);

    virtual QStringList Textos() const = 0;
    // Selects the item at that position after the user picked it.
    virtual void Escolher(int pPosicao) = 0;
    // Steps by -1 or +1; a step outside the list changes nothing.
    virtual void Passo(int pDelta) = 0;
    void MostrarTexto(const QString &pTexto, bool pAvisar);

    void mouseReleaseEvent(QMouseEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;

private:
    void Confirmado(int pPosicao);

    TButtonView *FButtonView;
    TTextView *FTextView;
    std::unique_ptr<T_DialogBaseClass> FDialog;
};

template <class TRec> class TNorviaTouchComboItens : public TNorviaTouchComboBase {
public:
    using TValor = decltype(TRec::Value);

    void Add(const TRec &pRec) { FList.append(pRec); }
    void Clear()
    {
        FItemIndex = Nenhum();
        MostrarTexto(QString(), false);
        FList.clear();
    }
    const QList<TRec> &Items() const { return FList; }
    TValor ItemIndex() const { return FItemIndex; }
    // Every item with that value shows its text in turn (the last one stays); a value no item
    // has keeps the text shown.
    void SetItemIndex(const TValor &pValor)
    {
        FItemIndex = pValor;
        for (const TRec &item : FList)
            if (item.Value == pValor && TextView()->text() != item.Text)
                MostrarTexto(item.Text, true);
    }

protected:
    using TNorviaTouchComboBase::TNorviaTouchComboBase;

    static TValor Nenhum()
    {
        if constexpr (std::is_same_v<TValor, QString>)
            return QString();
        else
            return -1;
    }
    QStringList Textos() const override
    {
        QStringList textos;
        for (const TRec &item : FList)
            textos << item.Text;
        return textos;
    }
    void Escolher(int pPosicao) override { SetItemIndex(FList.at(pPosicao).Value); }
    void Passo(int pDelta) override
    {
        qsizetype p = -1;
        for (qsizetype i = 0; i < FList.size() && p < 0; ++i)
            if (FList[i].Value == FItemIndex)
                p = i;
        if (p < 0) {
            if (!FList.isEmpty()) {
                FItemIndex = FList.first().Value;
                MostrarTexto(FList.first().Text, false);
            }
            return;
        }
        const qsizetype novo = p + pDelta;
        if (novo < 0 || novo >= FList.size())
            return;
        FItemIndex = FList[novo].Value;
        MostrarTexto(FList[novo].Text, true);
    }

private:
    QList<TRec> FList;
    TValor FItemIndex = Nenhum();
};

class TNorviaTouchComboBox : public TNorviaTouchComboItens<TRecItems> {
    Q_OBJECT
public:
    explicit TNorviaTouchComboBox(QWidget *pOwner = nullptr);
};

class TNorviaTouchComboBoxText : public TNorviaTouchComboItens<TRecItemsText> {
    Q_OBJECT
public:
    explicit TNorviaTouchComboBoxText(QWidget *pOwner = nullptr);
};

// The choice dialog object of the combo boxes.
class TPN_NorviaTouchComboDialog : public T_DialogBaseClass {
public:
    explicit TPN_NorviaTouchComboDialog(QString ATitle);
    void ShowDialog(const QStringList &pItens, TOnConfirmar pOnConfirmar, TOnCancelar pOnCancelar) override;

private:
    QString FTitle;
};

// The rows of the choice list: large buttons of 52 pixels and an 8-pixel margin below.
class TNorviaTouchComboAdapter : public TListAdapterBase {
    Q_OBJECT
public:
    explicit TNorviaTouchComboAdapter(QStringList *pItems, QObject *pParent = nullptr);

    float GetItemDefaultHeight() override { return 60; }
    int GetCount() override { return int(FItems->size()); }
    QWidget *GetView(int AIndex, QWidget *AConvertView, QWidget *AParent) override;

private:
    QStringList *FItems;
};

// The full-screen choice: a shade, a card with the title and "Cancelar", and the list.
class TfOtr_NorviaTouchComboDialogFMX : public TDialogoFMX {
    Q_OBJECT
public:
    static constexpr int kAlturaCabecalho = 68;
    static constexpr int kAlturaRodape = 11;
    static constexpr int kAlturaLinha = 60;

    explicit TfOtr_NorviaTouchComboDialogFMX(QWidget *AOwner = nullptr);
    ~TfOtr_NorviaTouchComboDialogFMX() override;

    void Execute(const QString &ATitle, const QStringList &AItems, TOnConfirmar AOnConfirmar,
        TOnCancelar AOnCancelar);

    TNorviaFMXListView *Vw_Itens() const { return FVw_Itens; }
    TButtonView *Btn_Cancelar() const { return FBtn_Cancelar; }
    TTextView *TxtVw_Titulo() const { return FTxtVw_Titulo; }
    // The card's height for that many items on a form of that client height.
    static int AlturaCard(int pQuantidade, int pAlturaCliente);

    void Vw_ItensItemClick(int AIndex);
    void Btn_CancelarClick() { FecharCom(mrCancel); }

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void Preencher();

    QStringList FItems;
    QStringList FStringItems;
    TNorviaTouchComboAdapter *FAdapter;
    TTextView *FTxtVw_Titulo;
    TButtonView *FBtn_Cancelar;
    TNorviaFMXListView *FVw_Itens;
    int FSelectedIndex = -1;
};

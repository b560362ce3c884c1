#pragma once
// The fixed-choice dialog of the new touch look: a full-screen shade and a card with the
// title, "Cancelar" and a list of large numbered rows. It answers like the classic dialog:
// the 0-based position chosen, -1 on cancel. The rows show the plain texts; the number is in
// the badge at their left.

#include "access/TDialogoFMX.h"
#include "ui_fmx/toolkit/TNorviaFMXListView.h"

#include <QStringList>

class TButtonView;
class TTextView;

// The rows of the list: the selected row carries the accent colour on its border and badge.
class TConsultaTipoFMXAdapter : public TListAdapterBase {
    Q_OBJECT
public:
    static constexpr int kAlturaLinha = 68;

    explicit TConsultaTipoFMXAdapter(const QStringList *pItems, QObject *pParent = nullptr);

    float GetItemDefaultHeight() override { return kAlturaLinha; }
    int GetCount() override { return int(FItems->size()); }
    QWidget *GetView(int AIndex, QWidget *AConvertView, QWidget *AParent) override;

    int SelectedIndex() const { return FSelectedIndex; }
    void SetSelectedIndex(int AIndex);

private:
    const QStringList *FItems;
    int FSelectedIndex = -1;
};

class TfOtr_ConsultaTipoFMX : public TDialogoFMX {
    Q_OBJECT
public:
    static constexpr int kLarguraMinima = 480;
    static constexpr int kLarguraMaxima = 640;

    explicit TfOtr_ConsultaTipoFMX(QWidget *AOwner = nullptr);
    ~TfOtr_ConsultaTipoFMX() override;

    void AssignItems(const QStringList &pItems);
    int Execute(int pWidth);

    // The list's height for that many items: 68 per item and 180 more, at most the work area
    // less 40 (the screen's height when that leaves nothing).
    static int AlturaLista(int pQuantidade, int pAlturaAreaTrabalho, int pAlturaTela);
    static int LimiteLista(int pAlturaAreaTrabalho, int pAlturaTela);

    int ItemIndex() const { return FItemIndex; }
    const QStringList &Items() const { return FItems; }
    TConsultaTipoFMXAdapter *Adapter() const { return FAdapter; }
    TNorviaFMXListView *ListBox_Principal() const { return FListBox_Principal; }
    TTextView *TxtVw_Titulo() const { return FTxtVw_Titulo; }
    TButtonView *Btn_Cancelar() const { return FBtn_Cancelar; }

    void ListBox_PrincipalKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void ListBox_PrincipalItemClick(int AIndex);
    void ListBox_PrincipalDblClick();

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void SelectIndex(int AIndex);
    void CriarTitulo();
    void CriarLista();

    TConsultaTipoFMXAdapter *FAdapter = nullptr;
    int FItemIndex = -1;
    QStringList FItems;
    TTextView *FTxtVw_Titulo = nullptr;
    TTextView *FTxtVw_Rodape = nullptr;
    TButtonView *FBtn_Cancelar = nullptr;
    TNorviaFMXListView *FListBox_Principal = nullptr;
};

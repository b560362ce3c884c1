#pragma once
// Memo links: up to three icons at a memo's bottom-right corner (expand, search the standard
// notes, multi-value hint), in a column of their own beside the memo inside a panel that wraps
// the memo at run time, so they never cover its text. They are made for a whole form or frame
// at once: at once for a screen created through the toolkit, otherwise 100 ms after its set-up,
// on a later turn of the event loop.
//
// The deferred step runs on a single-shot timer whose context is the form, so a form freed
// while it waits never sees it; the step also checks a guarded pointer.

#include "core/TTipoComumEnums.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNGuardado.h"
#include "widgets/TPNIcones.h"
#include "ui_vcl/toolkit/TInstanciasDecoradores.h"

#include <QBoxLayout>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>

#include <functional>

class Tf_PopUpListEdit;
class T_ButtonMemoLink;

class T_PanelParent : public TPNPanel {
    Q_OBJECT
public:
    explicit T_PanelParent(QWidget *pParent = nullptr);

    // The memo takes the panel but for the links' column at its right.
    void Conter(TPNMemo *pMemo);
    // Stands pLink in the column from the bottom up, by pOrdem (0 lowest).
    void AdicionarLink(QWidget *pLink, int pOrdem);

private:
    QHBoxLayout *FLinhas;
    QVBoxLayout *FColuna;
    QList<QPair<int, QPointer<QWidget>>> FLinks;
};

// Hidden per form or frame ("PNMemoLinkState").
class TMemoLinkFormState : public QObject, public TInstanciasDecoradores<T_ButtonMemoLink> {
    Q_OBJECT
public:
    explicit TMemoLinkFormState(QObject *pOwner = nullptr);

    bool FPendente = false;
    bool FConcluido = false;

private:
};

// The state of a form or frame, created when absent; nullptr for an object that owns nothing.
TMemoLinkFormState *EstadoMemoLink(QObject *pOwner);

class T_ButtonMemoLink : public TPNLabel {
    Q_OBJECT
public:
    TPNMemo *ContentMemo() const { return FContentMemo; }

    // The link under memo name + suffix, else the owner's component of that name.
    static T_ButtonMemoLink *getInstanceNativo(TPNMemo *pMemo, const QString &pSufixo);
    // The observation kind of a record object, or of a memo by its companion TMemoLookup.
    static TObservacaoTipo GetType(QObject *pComponent);

    static void CreateComponents(QObject *pComponent);
    static void CreateComponentsTask(QObject *pForm);
    static void FinalizarComponentes(QObject *pForm);

protected:
    T_ButtonMemoLink(TPNMemo *pMemo, const QString &pSufixo, TPNIcone pIcone, const QString &pHint);

private:
    static T_PanelParent *Envolver(TPNMemo *pMemo);

    TPNGuardado<TPNMemo> FContentMemo;
    T_PanelParent *FPanel = nullptr;
};

class T_LinkShowMemoDB : public T_ButtonMemoLink {
    Q_OBJECT
public:
    explicit T_LinkShowMemoDB(TPNMemo *pMemo);
    static T_ButtonMemoLink *getInstance(TPNMemo *pMemo);
    void Expandir();
};

class T_LinkSearchMemoDB : public T_ButtonMemoLink {
    Q_OBJECT
public:
    // Offers the standard notes of the memo's kind; pRegistro is the record object of a
    // data-aware memo, else the memo.
    using TPesquisaMemo = std::function<void(TPNMemo *pMemo, QObject *pRegistro)>;

    explicit T_LinkSearchMemoDB(TPNMemo *pMemo);
    static T_ButtonMemoLink *getInstance(TPNMemo *pMemo);
    // Installed by the main shell; without it the search does nothing.
    static void SetOnPesquisarMemo(TPesquisaMemo pPesquisa);
    static bool TemPesquisaMemo();
    void Pesquisar();

    int FWidthEyeIcon = 0;

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;
};

class T_LinkListMemoDB : public T_ButtonMemoLink {
    Q_OBJECT
public:
    explicit T_LinkListMemoDB(TPNMemo *pMemo);
    static T_ButtonMemoLink *getInstance(TPNMemo *pMemo);
    Tf_PopUpListEdit *PopUp() const { return FPopUp; }

protected:
    void enterEvent(QEnterEvent *pEvento) override;
    void leaveEvent(QEvent *pEvento) override;

private:
    Tf_PopUpListEdit *FPopUp;
};

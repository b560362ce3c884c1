#pragma once
// The layout editor's list of hidden controls: one row per control, each with "Exibir", which
// hands the control to the editor to be shown again.

#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"

#include <QList>
#include <QPointer>

#include <functional>

using TExibirItem = std::function<void(QObject *pComponent)>;

class TfOtr_ManipulaLayoutRemovidos : public TPNForm {
    Q_OBJECT
public:
    explicit TfOtr_ManipulaLayoutRemovidos(QWidget *AOwner);

    QList<QObject *> ListaComponentes() const;
    // Rebuilds the rows.
    void SetListaComponentes(const QList<QObject *> &pLista);
    TExibirItem Exibir;

    // The rows shown now, top to bottom.
    QList<TPNPanel *> Linhas() const;

    TPNPanel *Pnl_Geral;
    TPNPanel *Pnl_Bottom;
    TPNButton *Btn_Fechar;

    // The text of a row: what the user recognises the control by, and its kind.
    static QString TextoDoItem(const QObject *pComponent);
    static QString TipoDoItem(const QObject *pComponent);

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void CriarLinha(QObject *pComponent, int pIndice);
    void ExibirClick(TPNButton *pBotao);

    QList<QPointer<QObject>> FListaComponentes;
};

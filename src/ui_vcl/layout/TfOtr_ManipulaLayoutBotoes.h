#pragma once
// The edit pop-up of the layout editor: the selected control's tab position, initial value and
// enabled state, and the five actions of edit mode. It holds no layout logic: every action is
// reported through its events, which the editor binds.

#include "core/TNotifyEvent.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"

class TfOtr_ManipulaLayoutBotoes : public TPNForm {
    Q_OBJECT
public:
    TfOtr_ManipulaLayoutBotoes(QWidget *AOwner, bool pShowValorInicial);

    // Fired with the pop-up's control as sender.
    TNotifyEvent onRemover;
    TNotifyEvent onListaRemove;
    TNotifyEvent onRestaura;
    TNotifyEvent onGravar;
    TNotifyEvent onCancelar;
    TNotifyEvent onExitTabOrder;
    TNotifyEvent onExitValorInicial;
    TNotifyEvent onEnabled;

    void SetComponentName(const QString &pName);
    // A change of state reports itself like a user click (onEnabled).
    void setChecked(bool pValue);
    void setTabOrder(int pOrd);
    // Raises EConvertError for an empty or non-numeric text.
    int getTabOrder() const;
    void setValorInicial(const QString &pValue);
    QString getValorInicial() const;

    TPNPanel *Pnl_Fundo;
    TPNPanel *Pnl_Ordem;
    TPNLabel *RzLabel1;
    TPNEdit *Ed_TabOrder;
    TPNPanel *Pnl_ValorPadrao;
    TPNLabel *RzLabel2;
    TPNEdit *Ed_ValorInicial;
    TPNLabel *cxLabel1;
    TPNCheckBox *Chk_Enabled;
    TPNPanel *Pnl_Geral;
    TPNButton *RzButton5;
    TPNButton *RzButton4;
    TPNButton *RzButton1;
    TPNButton *RzButton3;
    TPNButton *Btn_Cancelar;
    TPNPanel *Pnl_ValorInicial;
    TPNLabel *cxLabel2;

    static constexpr int kLarguraComAjuda = 442;
    static constexpr int kLarguraSemAjuda = 197;

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;
    void changeEvent(QEvent *pEvento) override;
    void showEvent(QShowEvent *pEvento) override;

private:
    void CriarOrdem(QWidget *pPai);
    void CriarValorPadrao(QWidget *pPai);
    void CriarBotoes(QWidget *pPai);
    void CriarAjuda();
    TPNButton *CriarBotao(
        const QString &pNome, const QString &pCaption, QWidget *pPai, TNotifyEvent *pEvento);
    void Disparar(const TNotifyEvent &pEvento, QObject *pSender) const;
    void MostrarAjuda(bool pVisivel);
};

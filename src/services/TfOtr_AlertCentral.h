#pragma once
// The alert central: the panel at the right edge of the nearest monitor's work area, over its
// whole height, listing the week's alerts, with the links to clear them, to the settings, to
// the notice board, to customer notifications and to the history. A link whose action nobody
// assigned is hidden. It goes away when it or the application loses the focus.

#include "core/TNotifyEvent.h"
#include "shell/TAlertCommon.h"

class QVBoxLayout;
class TAlertEntrada;
class TPNLabel;
class TPNPanel;
class TPNScrollBox;

class TfOtr_AlertCentral : public TAlertCommon {
    Q_OBJECT
public:
    static constexpr int kLargura = 365;

    explicit TfOtr_AlertCentral(QWidget *pOwner);

    // Assigned by whoever opens the central.
    TNotifyEvent AbrirPainelCentral;
    TNotifyEvent AbrirNotificacaoCliente;
    TNotifyEvent AbrirHistorico;

    // "Não há novas notificações" without alerts, "Limpar Notificações" with some.
    void CheckAlerts();
    void AdicionarEntrada(TAlertEntrada *pEntrada);
    // Width, height and place at the right edge of the work area of the nearest monitor.
    void Posicionar();
    // Stays while its settings window is open over it.
    void Deactivate() override;

    TPNLabel *Lbl_Titulo = nullptr;
    TPNScrollBox *ScrollBox = nullptr;
    TPNLabel *Lbl_SemNotificacao = nullptr;
    TPNPanel *Pnl_Aux = nullptr;
    TPNLabel *Lbl_EnviarNotCliente = nullptr;
    TPNLabel *Lbl_EnviarNotificacao = nullptr;
    TPNLabel *Lbl_Historico = nullptr;
    TPNLabel *Lbl_Gerenciar = nullptr;
    TPNLabel *Lbl_Limpar = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void wheelEvent(QWheelEvent *pEvento) override;

private:
    TPNLabel *Link(const QString &pNome, const QString &pTexto);
    void AbrirConfiguracoes();
    void AbrirMenu(const QPoint &pPonto);

    QVBoxLayout *FLista = nullptr;
    bool FConfigAberta = false;
};

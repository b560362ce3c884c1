#pragma once
// The splash the dashboard main window shows over itself while the main controller
// initialises: it covers the screen's work area and shows the step being run.

#include "widgets/TPNForm.h"

#include <QRect>

class TPNImage;
class TPNLabel;
class TPNPanel;

class TfOtr_SplashScreen : public TPNForm {
    Q_OBJECT
public:
    explicit TfOtr_SplashScreen(QWidget *AOwner = nullptr);

    // Shows pTexto as the current step and paints it at once, even while the caller keeps the
    // main thread busy.
    void updateProgress(const QString &pTexto);
    // Covers pAreaTrabalho and centres the content panel vertically in it.
    void CobrirAreaDeTrabalho(const QRect &pAreaTrabalho);

    TPNLabel *Lbl_Processo() const { return FLbl_Processo; }
    TPNPanel *Pnl_Conteudo() const { return FPnl_Conteudo; }

private:
    TPNImage *FImage1;
    TPNPanel *FPnl_Conteudo;
    TPNLabel *FLbl_ProcessoTexto;
    TPNLabel *FLbl_Processo;
};

#pragma once
// The classic main window: a title strip with the version and the "Minimizar" and "Finalizar
// Sistema" buttons, the tool bar with the window menu, the modular bar with the open screens,
// the MDI area, the loading strip and the status line with the user, the database alias and
// the executable.

#include "shell/TMain.h"

class TPNButton;
class TPNLabel;

class TfMain : public TMain {
    Q_OBJECT

public:
    explicit TfMain(QWidget *pParent = nullptr);
    ~TfMain() override;

    QMenuBar *getMainMenu() override { return MainMenu; }
    QWidget *getjtbMenus() override { return jtbMenus; }
    Tfrm_BarraModularMainController *getBarraModular() override { return frm_BarraModular; }
    TPNPanel *getPnlCarregandoTela() override { return Pnl_CarregandoTela; }

    TPNPanel *pnTituloPrincipal = nullptr;
    TPNLabel *lbl_Versao = nullptr;
    TPNButton *Btn_Minimizar = nullptr;
    TPNButton *Btn_Finalizar = nullptr;
    QWidget *jtbMenus = nullptr;
    QMenuBar *MainMenu = nullptr;
    Tfrm_BarraModularMainController *frm_BarraModular = nullptr;
    TPNPanel *Pnl_CarregandoTela = nullptr;
    TPNPanel *RzPanel1 = nullptr;
    TPNLabel *Lbl_Usuario = nullptr;

protected:
    void FormShow() override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void CriarControles();
    TPNButton *CriarBotao(const QString &pNome, const QString &pCaption, int pLargura, QWidget *pParent);
};

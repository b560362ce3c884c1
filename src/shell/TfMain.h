#pragma once
// The classic main window: a title strip with the version and the "Minimizar", "Logout" and
// "Finalizar Sistema" buttons, the window menu, the list of open screens, the MDI area, the
// loading strip and the status line with the user, the database and the executable.

#include "shell/TMain.h"

class TPNButton;
class TPNLabel;

class TfMain : public TMain {
    Q_OBJECT

public:
    explicit TfMain(QWidget *pParent = nullptr);
    ~TfMain() override;

    QMenuBar *getMainMenu() override { return MainMenu; }
    TPNPanel *getPnlCarregandoTela() override { return Pnl_CarregandoTela; }
    QTabBar *getTbCtrl() override { return TbCtrl_Telas; }
    QMenu *getPopMnMaisAcessados() override { return PopMn_MaisAcessados; }

    TPNPanel *pnTituloPrincipal = nullptr;
    TPNLabel *lbl_Versao = nullptr;
    TPNButton *Btn_MaisAcessados = nullptr;
    TPNButton *Btn_Minimizar = nullptr;
    TPNButton *Btn_Logout = nullptr;
    TPNButton *Btn_Finalizar = nullptr;
    QMenuBar *MainMenu = nullptr;
    QTabBar *TbCtrl_Telas = nullptr;
    TPNPanel *Pnl_CarregandoTela = nullptr;
    TPNLabel *Lbl_Usuario = nullptr;
    QMenu *PopMn_MaisAcessados = nullptr;

private:
    void CriarControles();
    TPNButton *CriarBotao(const QString &pNome, const QString &pCaption, QWidget *pParent);
};

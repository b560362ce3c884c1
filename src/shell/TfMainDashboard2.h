#pragma once
// The dashboard main window: a borderless frame over the work area with the header (logo and
// version, the most-used list icon and the screen search, the more-info, signature and
// notification icons, the user's picture, name and database), the dynamic menu bar, the row
// of screen tabs with the home button, the working screens, and the loading strip.

#include "widgets/TPNControles.h"
#include "shell/TMainDashboard.h"
#include "shell/T_MenuDinamico.h"

class QLineEdit;
class TPNImage;
class TPNLabel;
enum class TPNIcone : quint8;
class TPNButton;
class TPNPanel;

class TfMainDashboard2 : public TMainDashboard {
    Q_OBJECT

public:
    explicit TfMainDashboard2(QWidget *pParent = nullptr);
    ~TfMainDashboard2() override;

    TPNImage *getImgUser() override { return Img_User; }
    TPanelMenuTopDinamico *getPnlTelaMaisAcessadas() override { return Pnl_TelaMaisAcessadas; }
    TPanelMenuTopDinamico *getPnlMenu() override { return Pnl_Menu; }
    TPanelMenuTopDinamico *getPnlMaisInfo() override { return Pnl_MaisInfo; }
    TPanelMenuTopDinamico *getPnlInfoUsuario() override { return Pnl_InfoUsuario; }
    TPNLabel *getLblDashBoard() override { return Lbl_DashBoard; }
    QWidget *getPnDashBoardBar() override { return Pn_DashBoardBar; }
    QTabBar *getTbCtrlForms() override { return TbCtrl_Forms; }
    TPNPanel *getPnlCarregandoTela() override { return Pnl_CarregandoTela; }
    QWidget *getEdPesquisa() override;
    IDashboard *getDashboard() override { return PainelInicialInstalado(); }

    TPNPanel *Pnl_BarraSuperior = nullptr;
    TPNPanel *RzPanel1 = nullptr;
    TPNPanel *RzPanel3 = nullptr;
    TPNImage *Image5 = nullptr;
    TPNLabel *Lbl_Versao = nullptr;
    TPNPanel *RzPanel7 = nullptr;
    TPNLabel *RzLabel3 = nullptr;
    TPanelMenuTopDinamico *Pnl_TelaMaisAcessadas = nullptr;
    QLineEdit *Ed_ConsultaTelas = nullptr;
    TPNPanel *RzPanel6 = nullptr;
    TPNLabel *RzLabel2 = nullptr;
    TPanelMenuTopDinamico *Pnl_MaisInfo = nullptr;
    TPNLabel *Lbl_Assinatura = nullptr;
    TPNLabel *Lbl_Notificacoes = nullptr;
    TPNPanel *Shp_MessageCount = nullptr;
    TPNLabel *Lbl_MessageCount = nullptr;
    TPNPanel *RzPanel2 = nullptr;
    TPNImage *Img_User = nullptr;
    TPNLabel *Lbl_Usuario = nullptr;
    TPNLabel *Lbl_Path = nullptr;
    TPanelMenuTopDinamico *Pnl_InfoUsuario = nullptr;
    TPanelMenuTopDinamico *Pnl_Menu = nullptr;
    TPNPanel *RzPanel4 = nullptr;
    TPNPanel *RzPanel5 = nullptr;
    TPNLabel *Lbl_DashBoard = nullptr;
    TPNPanel *Pn_DashBoardBar = nullptr;
    QTabBar *TbCtrl_Forms = nullptr;
    TPNPanel *Pnl_CarregandoTela = nullptr;
    TPNPanel *RzPanel8 = nullptr;
    TPNButton *Btn_Minimizar = nullptr;
    TPNButton *Btn_Fechar = nullptr;

protected:
    void FormShow() override;
    void resizeEvent(QResizeEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void CriarControles();
    void CriarCabecalho(QWidget *pCabecalho);
    void CriarAbas();
    TPNLabel *CriarIcone(const QString &pNome, TPNIcone pIcone, QWidget *pParent);
    TPanelMenuTopDinamico *CriarBarraMenu(const QString &pNome, QWidget *pParent, QRect pGeometria);
    void EscreverCabecalho();
    void LigarEventos();
    void PosicionarBotoesJanela();
};

#pragma once
// "Configurações": the personal settings of the logged-in user in one window. Profile (name,
// e-mail, mobile phone, photo, read-only personal data), dashboard theme and dynamic menu,
// work schedule, alert subscriptions and the e-mail sending account with its connection
// tests, and the user's Google account. Nothing is written before the confirm button, which
// saves everything together; the change-password dialog and the Google page act at once.
// Theme, menu and alert choices take effect at the next start.

#include "agenda/IApuracaoFuncionario.h"
#include "ui_vcl/dialogs/TModalEscurecer.h"

#include <QList>
#include <QPointer>

class TCad_CadastroEnderecoFaturamento;
class TCad_CadastroFuncionario;
class TCad_CoresSistemaUsuario;
class TCad_Email;
class TCad_Funcionario;
class TCad_REPHorario;
class TCad_REPHorarioDias;
class TCad_REPHorarioGrade;
class TCad_Usuario;
class TBaseSistema;
class TFrm_PreVisualizarTema;
class TPaginaContaGoogle;
class TPNButton;
class TPNButtonEdit;
class TPNCheckBox;
class TPNComboBox;
class TPNEdit;
class TPNGrid;
class TPNGroupBox;
class TPNImage;
class TPNLabel;
class TPNPageControl;
class TPNPanel;
class TPNTabSheet;

class TfCfg_ConfiguracaoUsuario : public TModalEscurecer {
    Q_OBJECT

public:
    explicit TfCfg_ConfiguracaoUsuario(QWidget *AOwner = nullptr);
    ~TfCfg_ConfiguracaoUsuario() override;

    // The user menu's "profile": only for a user linked to an employee; the dialog is shown
    // modally and freed.
    static void AbrirPerfil(QWidget *pOwner);
    // The maker of the five-day tally of page "Horários", installed at start-up.
    static void InstalarApuracao(TCriarApuracaoFuncionario pCriar);

    void FormCreate();
    void FormShow(QObject *Sender) override;
    void Btn_ConfirmarClick();
    void Btn_CancelarClick();
    void Shp_AddFotoClick();
    void Shp_DelFotoClick();
    void SpeedButton1Click();
    void Btn_AvancarTemaClick();
    void Btn_VoltarTemaClick();
    void ChkBox_ActiveClick();
    void Btn_FiltrarTurnosClick();
    void Btn_TestarClick();
    void Btn_TestarPadraoClick();
    void DBBtnEd_RepositorioButtonClick();
    void PgCtrl_PrincipalChange();

    TCad_Usuario *Usuario() const { return FUsuario; }
    TCad_CoresSistemaUsuario *Cores() const { return FCores; }
    TCad_Funcionario *Funcionario() const { return FFuncionario; }
    TCad_Email *Email() const { return FEmail; }
    TCad_REPHorarioGrade *CadastroGrade() const { return FCadastroGrade; }
    // nullptr while no maker is installed.
    IApuracaoFuncionario *Apuracao() const { return FApuracao; }
    TFrm_PreVisualizarTema *PreVisualizacao() const { return FPreVisualizacao; }
    TPNPageControl *Paginas() const { return PgCtrl_Principal; }
    const QList<TPNCheckBox *> &ChecksAlertas() const { return FChecksAlertas; }
    TPaginaContaGoogle *ContaGoogle() const { return FContaGoogle; }

private:
    void CriarControles();
    QWidget *CriarCabecalho();
    void CriarPaginaPerfil();
    void CriarPaginaTema();
    void CriarPaginaHorarios();
    void CriarPaginaBatidas();
    void DimensionarBatidas();
    void CriarPaginaNotificacoes();
    void CriarPaginaEmail();
    void CriarPaginaContaGoogle();
    void LigarCampos();
    void LigarBotao(QObject *pBotao, void (TfCfg_ConfiguracaoUsuario::*pAcao)());
    void PreencherAlertas();
    void CarregarRegistros();
    void CarregarHorario();
    void ColocarEmEdicao();
    void CarregarEmail();
    void IniciarContaEmail();
    void MostrarTema(int pTema);
    void MudarTema(int pPasso);
    void MostrarFoto();
    void DimensionarAbas();
    void ValidarTesteEmail() const;
    void GravarAlertas();
    void RetomarEdicao();
    bool EmailEmEdicao() const;

    TCad_Usuario *FUsuario = nullptr;
    TCad_CoresSistemaUsuario *FCores = nullptr;
    TCad_Funcionario *FFuncionario = nullptr;
    TCad_CadastroFuncionario *FFuncionarioInfo = nullptr;
    TCad_CadastroEnderecoFaturamento *FEndereco = nullptr;
    TCad_Email *FEmail = nullptr;
    TCad_REPHorario *FRep = nullptr;
    TCad_REPHorarioDias *FCadastroDias = nullptr;
    TCad_REPHorarioGrade *FCadastroGrade = nullptr;
    IApuracaoFuncionario *FApuracao = nullptr;
    TFrm_PreVisualizarTema *FPreVisualizacao = nullptr;
    QList<TPNCheckBox *> FChecksAlertas;
    TPaginaContaGoogle *FContaGoogle = nullptr;

    TPNImage *Img_Foto = nullptr;
    TPNLabel *Shp_AddFoto = nullptr;
    TPNLabel *Shp_DelFoto = nullptr;
    TPNLabel *Lbl_Nome = nullptr;
    TPNLabel *Lbl_Funcao = nullptr;
    TPNButton *Btn_Cancelar = nullptr;
    TPNButton *Btn_Confirmar = nullptr;
    TPNPageControl *PgCtrl_Principal = nullptr;
    TPNTabSheet *TbSht_Perfil = nullptr;
    TPNTabSheet *TbSht_Tema = nullptr;
    TPNTabSheet *TbSht_Horarios = nullptr;
    TPNTabSheet *TbSht_Notificacoes = nullptr;
    TPNTabSheet *TbSht_Email = nullptr;
    TPNTabSheet *TbSht_ContaGoogle = nullptr;
    // Perfil
    TPNEdit *DBEd_Usuario = nullptr;
    TPNEdit *DBEd_Email = nullptr;
    TPNEdit *DBEd_Celular = nullptr;
    TPNComboBox *DBCmbBox_Operadora = nullptr;
    TPNEdit *Ed_Senha = nullptr;
    TPNButton *SpeedButton1 = nullptr;
    QList<std::pair<TPNLabel *, QString>> FRotulosPerfil;
    // Tema
    TPNLabel *Lbl_NomeTema = nullptr;
    TPNButton *Btn_VoltarTema = nullptr;
    TPNButton *Btn_AvancarTema = nullptr;
    TPNPanel *Pnl_PreVisualizacao = nullptr;
    TPNImage *Img_Classico = nullptr;
    TPNComboBox *DBCmbBox_MenuDinamico = nullptr;
    // Horários
    TPNPageControl *PgCtrl_Horarios = nullptr;
    TPNTabSheet *TbSht_Batidas = nullptr;
    TPNGrid *DBCtrlGrid_Batidas = nullptr;
    TPNTabSheet *TbSht_HorarioDias = nullptr;
    TPNTabSheet *TbSht_Turnos = nullptr;
    TPNGrid *Grd_HorarioDias = nullptr;
    TPNGrid *Grd_Turnos = nullptr;
    TPNEdit *Ed_TurnoAno = nullptr;
    TPNComboBox *CmbBox_Mes = nullptr;
    TPNButton *Btn_FiltrarTurnos = nullptr;
    // Notificações
    TPNCheckBox *ChkBox_Active = nullptr;
    TPNCheckBox *ChkBox_Som = nullptr;
    TPNGroupBox *ChkGrp_Alertas = nullptr;
    // Email
    QList<std::pair<QObject *, QString>> FCamposEmail;
    TPNEdit *DBEd_Porta = nullptr;
    TPNButtonEdit *DBBtnEd_Repositorio = nullptr;
    TPNButton *Btn_Testar = nullptr;
    TPNButton *Btn_TestarPadrao = nullptr;
};

extern QPointer<TfCfg_ConfiguracaoUsuario> fCfg_ConfiguracaoUsuario;

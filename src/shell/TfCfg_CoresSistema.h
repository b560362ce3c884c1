#pragma once
// "Configuração do Sistema": the theme of the logged-in user (user mode, SYS_CORES through the
// user record) or of the whole system (system mode, SYS_CORES_PARAMETROS through the parameter
// record): a built-in theme of the catalogue, with a preview of dashboard themes, or custom
// colours with an optional background image; in user mode also the dynamic-menu choice.
// Nothing is written before "Salvar" or "Excluir"; the choice takes effect at the next start.

#include "core/Rtl_Variant.h"
#include "core/TTipoComum.h"
#include "ui_vcl/dialogs/TModalEscurecer.h"

#include <QMap>
#include <QPointer>

class TBaseSistema;
class TFrm_PreVisualizarTema;
class TPNButton;
class TPNComboBox;
class TPNImage;
class TPNLabel;
class TPNPageControl;
class TPNPanel;
class TPNShape;
class TPNTabSheet;
class TPaginaContaGoogle;
class Tf_SeletorCorPadrao;

class TfCfg_CoresSistema : public TModalEscurecer {
    Q_OBJECT

public:
    TfCfg_CoresSistema(QWidget *AOwner, bool pCfgUsuario);
    ~TfCfg_CoresSistema() override;

    // The "Tema por Usuário" button: the permission of this screen's module, then the dialog
    // in user mode, shown modally and freed. Raises "Acesso não permitido!" when refused.
    static void AbrirTemaPorUsuario(QWidget *pOwner);

    void FormCreate();
    void FormShow(QObject *Sender) override;
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void FormCloseQuery(QObject *Sender, bool &CanClose);
    void RzCmb_TemaChange();
    void ShowDialogs(TPNShape *Sender);
    void RzBtnCarregaImgClick();
    void BtnSalvarClick();
    void BtnCancelarClick();
    void BtnExcluirEstiloClick();

    TBaseSistema *Cadastro() const { return FCadastro; }
    TBaseSistema *CadCores() const { return FCadCores; }
    // The colour dialog while one is open.
    Tf_SeletorCorPadrao *CorSelecao() const { return FCorSelecao; }
    TFrm_PreVisualizarTema *PreVisualizacao() const { return FPreVisualizacao; }
    // The "Conta Google" page of user mode; nullptr in system mode.
    TPaginaContaGoogle *ContaGoogle() const { return FContaGoogle; }

private:
    void CriarControles();
    void CriarTopo(QWidget *pPai);
    void CriarPaginaTema();
    void CriarPaginaContaGoogle();
    void PgCtrl_PrincipalChange();
    QWidget *CriarPainelCustomizado(QWidget *pPai);
    void LigarBotao(TPNButton *pBotao, void (TfCfg_CoresSistema::*pAcao)());
    void PreencherTemas();
    void SelecionarTemaGravado();
    void GuardarValoresGravados();
    void RestaurarValoresGravados();
    void CopiarCores(const TCoresSistema &pTema);
    void PintarSwatches();
    void CarregarImagem();
    void MostrarPreVisualizacao(int pTema);
    void SelecionarCustomizado();
    bool CadastroEmEdicao() const;
    bool CoresEmEdicao() const;
    bool LinhaNova() const;

    bool FCfgUsuario;
    TBaseSistema *FCadastro = nullptr;
    TBaseSistema *FCadCores = nullptr;
    Tf_SeletorCorPadrao *FCorSelecao = nullptr;
    TFrm_PreVisualizarTema *FPreVisualizacao = nullptr;
    TPaginaContaGoogle *FContaGoogle = nullptr;
    QMap<QString, Variant> FGravados;

    TPNPanel *Pnl_Topo = nullptr;
    TPNLabel *DBLbl_Usuario = nullptr;
    TPNPageControl *PgCtrl_Principal = nullptr;
    TPNTabSheet *TbSht_Tema = nullptr;
    TPNTabSheet *TbSht_ContaGoogle = nullptr;
    TPNComboBox *DBCmbBox_MenuDinamico = nullptr;
    TPNComboBox *RzCmb_Tema = nullptr;
    TPNPanel *Pnl_Customizado = nullptr;
    TPNPanel *Pnl_PreVisualizacao = nullptr;
    TPNImage *Img_Fundo = nullptr;
    TPNButton *RzBtnCarregaImg = nullptr;
    TPNButton *BtnExcluirEstilo = nullptr;
    TPNButton *BtnSalvar = nullptr;
    TPNButton *BtnCancelar = nullptr;
    QMap<QString, TPNShape *> FSwatches; // by column
};

extern QPointer<TfCfg_CoresSistema> fCfg_CoresSistema;

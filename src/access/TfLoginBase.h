#pragma once
// What the two login dialogs share: the name and password or access-code fields, the
// database choice, the "Lembrar Senha" switch, the confirm and mode-toggle actions, the key
// handling and the remembered choices of "PESQUISA.INI". Each dialog lays its controls out
// and differs where its look differs.

#include "core/TTipoComumEnums.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"
#include "widgets/TPNResultadosModais.h"

#include <QStringList>

class TIndicadorGiro;
class T_RecuperaSenha;

class TfLoginBase : public TPNForm {
    Q_OBJECT
public:
    TfLoginBase(QWidget *AOwner, TLoginTipo pLoginTipo, bool pCarregaCores);

    // The start mode that EfetuarLogin asks for.
    void IniciarModo(TLoginTipoPass pTipoPass);
    bool ModoCodigo() const { return FModoCodigo; }
    int IndiceBaseSelecionada() const { return CmbBox_BaseDados->currentIndex(); }

    // The steps of the first show; showEvent runs them once.
    virtual void AoExibir();
    void Confirmar();
    void AlternarModo();
    void Fechar();
    void LoginAutomatico();
    // The command line's name and password; the program's own arguments by default.
    void SetArgumentos(const QStringList &pArgumentos) { FArgumentos = pArgumentos; }

    TPNPageControl *PgCtrl_Login;
    TPNTabSheet *TbSht_Login;
    TPNPanel *Pnl_Lateral;
    TPNLabel *Lbl_Titulo;
    TPNButton *Btn_Fechar;
    TPNPanel *Pnl_Usuario;
    TPNEdit *Ed_Nome;
    TPNEdit *Ed_Senha;
    TPNPanel *Pnl_Codigo;
    TPNEdit *Ed_Codigo;
    TPNComboBox *CmbBox_BaseDados;
    TPNLabel *Lbl_LembrarSenha;
    TPNLabel *Chk_LembrarSenha;
    TPNButton *Btn_Confirmar;
    TPNButton *Btn_EsqueciSenha;

    // Password recovery (TfLoginBase_Recuperacao.cpp): the three pages after the login page.
    void EsqueciSenha();
    void ConfirmarRecuperacao();
    void ConfirmarCodigo();
    void ConfirmarNovaSenha();
    void Reenviar();
    void VoltarAoLogin();
    T_RecuperaSenha *FRecuperaSenha;
    TPNTabSheet *TbSht_RecuperaSenha;
    TPNEdit *Ed_DadoCadastro;
    TPNButton *Btn_RecuperaConfirmar;
    TPNButton *Btn_RecuperaVoltar;
    TIndicadorGiro *Ind_Enviando;
    TPNLabel *Lbl_Enviando;
    TPNTabSheet *TbSht_RecuperaSenhaCodigo;
    TPNEdit *Ed_RecuperacaoCodigo;
    TPNButton *Btn_CodigoConfirmar;
    TPNButton *Btn_CodigoCancelar;
    TPNButton *Btn_CodigoReenviar;
    TIndicadorGiro *Ind_EnviandoCodigo;
    TPNLabel *Lbl_EnviandoCodigo;
    TPNTabSheet *TbSht_RecuperaSenhaRedefinir;
    TPNEdit *Ed_SenhaNova;
    TPNEdit *Ed_confirmacao;
    TPNButton *Btn_RedefinirConfirmar;
    TPNButton *Btn_RedefinirCancelar;

protected:
    void showEvent(QShowEvent *pEvento) override;
    // The mode toggle's caption and the switch's top for the current mode.
    virtual void MostrarModo() = 0;
    virtual void HabilitarBaseDados();
    TPNLabel *CriarLabel(const QString &pNome, const QString &pCaption, QWidget *pParent, const QRect &pArea);
    TPNEdit *CriarEdit(const QString &pNome, QWidget *pParent, const QRect &pArea, bool pSenha);
    void PreencherBasesDados();
    void ColorirLateral();
    void AlternarLembrarSenha();
    // Places the recovery pages' controls for a page of pLargura pixels.
    void PosicionarRecuperacao(int pLargura);
    // The dashboard dialog's "Reenviar" sends a new code; the classic one does nothing.
    bool FReenviaCodigo = false;

    TLoginTipo FLoginTipo;
    bool FCarregaCores;

private:
    void TeclaPressionada(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void FocarCampoInicial();
    void AplicarFalha();
    void LembrarCredencial();
    void CriarPaginasRecuperacao();
    TPNTabSheet *CriarPaginaRecuperacao(const QString &pNome);
    void EnviarCodigo(TIndicadorGiro *pIndicador, TPNLabel *pEnviando);
    void EmailEnviado();
    void EmailFalhou(const QString &pErro);
    void PararIndicadores();
    void MostrarPagina(TPNTabSheet *pPagina, TPNEdit *pFoco);
    bool Exibido = false;
    bool FModoCodigo = false;
    QStringList FArgumentos;
};

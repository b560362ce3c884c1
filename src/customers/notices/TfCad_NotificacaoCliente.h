#pragma once
// The customer notices screen ("Outros" > "Painel de Avisos (para clientes)", and the alert
// central's "Enviar Notificação para Clientes"): find the notices sent by customer, group,
// state, type, product line, subject or code ("Consulta"), and write and send a new one
// ("Principal"). A notice once sent is only shown: it cannot be edited or deleted.

#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class TCad_NotificacaoCliente;
class TCns_NotificacaoCliente;
class TPNButtonEdit;
class TPNComboBox;
class TPNEdit;
class TPNImage;
class TPNLabel;
class TPNMemo;
class TPNPanel;

class TfCad_NotificacaoCliente : public TfCadastroPadrao {
    Q_OBJECT

public:
    explicit TfCad_NotificacaoCliente(QWidget *pParent = nullptr);
    ~TfCad_NotificacaoCliente() override;

    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) override;

    TCad_NotificacaoCliente *Cad_NotificacaoCliente() const { return FCadastro; }
    TCns_NotificacaoCliente *Cns_NotificacaoCliente() const { return FConsulta; }

    // "Consulta"
    TPNButtonEdit *BtnEd_Cliente = nullptr;
    TPNLabel *Lbl_Cliente = nullptr;
    TPNButtonEdit *BtnEd_Grupo = nullptr;
    TPNLabel *Lbl_Grupo = nullptr;
    TPNComboBox *CmbBox_UF = nullptr;
    TPNComboBox *CmbBox_Tipo = nullptr;
    TPNComboBox *CmbBox_Sistema = nullptr;
    TPNEdit *Ed_Assunto = nullptr;
    TPNEdit *Ed_Codigo = nullptr;
    // "Principal"
    TPNLabel *DBLbl_Codigo = nullptr;
    TPNComboBox *DBCmbBox_Tipo = nullptr;
    TPNComboBox *DBCmbBox_Sistema = nullptr;
    TPNButtonEdit *DBBtnEd_Cliente = nullptr;
    TPNLabel *DBLbl_Cliente = nullptr;
    TPNButtonEdit *DBBtnEd_Grupo = nullptr;
    TPNLabel *DBLbl_Grupo = nullptr;
    TPNComboBox *DBCmbBox_UF = nullptr;
    TPNEdit *DBEd_Assunto = nullptr;
    TPNMemo *DBMm_Mensagem = nullptr;
    TPNPanel *Pnl_Link = nullptr;
    TPNEdit *DBEd_Link = nullptr;
    TPNPanel *Pnl_Imagem = nullptr;
    TPNImage *Img_Imagem = nullptr;
    TPNButton *Btn_Carregar = nullptr;
    TPNButton *Btn_Limpar = nullptr;

    // Where the type and product-line filters say "Todos".
    static constexpr int kTipoTodos = 3;

protected:
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;
    void LimparFiltros() override;
    void Carregar(const Variant &pId) override;
    void AposIncluir() override;
    // Asks before sending; no keeps the notice being written.
    void ValidarGravacao() override;
    void AposGravar(const Variant &pId) override;
    void AoMudarModo(bool pEditando) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();
    void LigarCampos();
    void PreencherEscolhas();
    void Pesquisar(TPNButtonEdit *pEdit);
    void AplicarTipo();
    void Btn_CarregarClick();
    void Btn_LimparClick();
    // A notice to one customer goes to no group and no state.
    void DBBtnEd_ClienteExit();
    void PrincipalSemLinha();

    TCad_NotificacaoCliente *FCadastro = nullptr;
    TCns_NotificacaoCliente *FConsulta = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_NotificacaoCliente> fCad_NotificacaoCliente;

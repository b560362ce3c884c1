#pragma once
// The mobile tokens screen ("Suporte" > "Token" > "Mobile" > "Cadastro de Código de
// Liberação"): find tokens by customer, company group, description and code ("Consulta"),
// issue and edit one ("Principal") with its local server, local authentication and
// preferred server, and check a token's customer with "Verificar Token". The local user and
// password are open only while editing with local authentication "Sim".

#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class TCad_TokenMobile;
class TCns_TokenMobile;
class TPNButton;
class TPNButtonEdit;
class TPNComboBox;
class TPNEdit;
class TPNLabel;

class TfCad_TokenMobile : public TfCadastroPadrao {
    Q_OBJECT

public:
    explicit TfCad_TokenMobile(QWidget *pParent = nullptr);
    ~TfCad_TokenMobile() override;

    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) override;
    void Btn_VerificarTokenClick();

    TCad_TokenMobile *Cad_TokenMobile() const { return FCadastro; }
    TCns_TokenMobile *Cns_TokenMobile() const { return FConsulta; }

    TPNButtonEdit *BtnEd_Cliente = nullptr;
    TPNLabel *Lbl_Cliente = nullptr;
    TPNButtonEdit *BtnEd_GrupoEmpresa = nullptr;
    TPNLabel *Lbl_GrupoEmpresa = nullptr;
    TPNEdit *Ed_Descricao = nullptr;
    TPNEdit *Ed_Token = nullptr;
    TPNLabel *DBLbl_ID = nullptr;
    TPNLabel *DBLbl_Usuario = nullptr;
    TPNLabel *DBLbl_DataCadastro = nullptr;
    TPNButtonEdit *DBBtnEd_Cliente = nullptr;
    TPNLabel *DBLbl_Cliente = nullptr;
    TPNEdit *DBEd_Descricao = nullptr;
    TPNEdit *DBEd_Token = nullptr;
    TPNLabel *DBLbl_ServidorIP = nullptr;
    TPNLabel *DBLbl_ServidorPorta = nullptr;
    TPNEdit *DBEd_ServidorIPLocal = nullptr;
    TPNEdit *DBEd_ServidorPortaLocal = nullptr;
    TPNComboBox *DBCmbBox_UsaAutLocal = nullptr;
    TPNEdit *DBEd_UserLocal = nullptr;
    TPNEdit *DBEd_PasswordLocal = nullptr;
    TPNComboBox *DBCmbBox_ServidorPreferencial = nullptr;
    TPNComboBox *DBCmbBox_UsaConfigServidor = nullptr;
    TPNButton *Btn_VerificarToken = nullptr;

protected:
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;
    // After a save the list shows every token.
    void AposGravar(const Variant &) override;
    void AposCancelar() override;
    void AoMudarModo(bool pEditando) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();
    void LigarCampos();
    void LigarConsultas();
    void Pesquisar(TPNButtonEdit *pEdit);
    void HabilitarAutenticacaoLocal();

    TCad_TokenMobile *FCadastro = nullptr;
    TCns_TokenMobile *FConsulta = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_TokenMobile> fCad_TokenMobile;

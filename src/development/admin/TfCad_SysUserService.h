#pragma once
// The service users' screen ("Cadastro" > "Usuário de Serviço"): users found by company,
// service and status and written with their company, service, status and login. A new user's
// password is made on its save and "Resetar" makes a new one for the chosen user; either is
// shown once, in the message that reports it, and never again. Pix users are only read here.

#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class TCad_SysUserService;
class TCns_UsuarioServico;
class TPNButton;
class TPNComboBox;
class TPNEdit;
class TPNLabel;

class TfCad_SysUserService : public TfCadastroPadrao {
    Q_OBJECT

public:
    explicit TfCad_SysUserService(QWidget *pParent = nullptr);
    ~TfCad_SysUserService() override;

    TPNEdit *Ed_Empresa = nullptr;
    TPNComboBox *CmbBox_Servico = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNLabel *DBLbl_Codigo = nullptr;
    TPNEdit *DBEd_Empresa = nullptr;
    TPNLabel *DBLbl_Empresa = nullptr;
    TPNEdit *DBEd_Servico = nullptr;
    TPNComboBox *DBCmbBox_Status = nullptr;
    TPNEdit *DBEd_Login = nullptr;
    TPNButton *Btn_Resetar = nullptr;

    void Btn_ResetarClick();

protected:
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;
    void AntesDeEditar() override;
    void AntesDeExcluir() override;
    void ValidarGravacao() override;
    void AposGravar(const Variant &pId) override;
    void AoMudarModo(bool pEditando) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();
    void MostrarSenha(const QString &pTitulo, const QString &pSenha);

    TCns_UsuarioServico *FCns = nullptr;
    TCad_SysUserService *FCad = nullptr;
    QString FSenhaNova;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_SysUserService> fCad_SysUserService;

#pragma once
// The service users' query ("Suporte" > "Consulta de Usuário de Serviço"): the users of the
// house's services found by company, service and status, with the company's group. Nothing
// here changes a user, and no password is read.

#include "widgets/TPNForm.h"

#include <QPointer>

class TCns_UsuarioServico;
class TPNButton;
class TPNComboBox;
class TPNEdit;
class TPNGrid;

class TfCns_SysUserService : public TPNForm {
    Q_OBJECT

public:
    explicit TfCns_SysUserService(QWidget *pParent = nullptr);
    ~TfCns_SysUserService() override;

    TPNEdit *Ed_Empresa = nullptr;
    TPNComboBox *CmbBox_Servico = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNButton *BtBtn_Pesquisar = nullptr;
    TPNButton *BtBtn_LimparPesquisa = nullptr;
    TPNGrid *Grd_Usuarios = nullptr;

    void BtBtn_PesquisarClick();
    void BtBtn_LimparPesquisaClick();

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    TCns_UsuarioServico *FCns = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCns_SysUserService> fCns_SysUserService;

#pragma once
// ":: Grupo de empresas", the support team's view of a company group: the search of the group
// maintenance screen and its group page (the group, its head office and its active members),
// with no way to change any of it. The ticket screens open it on the group of a ticket's
// customer through GetGrupo.

#include "widgets/TPNForm.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QPointer>

class TCad_EmpresaGrupoItem;
class TCad_EmpresaGrupoMatriz;
class TCad_EmpresasGrupo;
class TCns_EmpresasGrupo;
class TPNButton;
class TPNButtonEdit;
class TPNEdit;
class TPNGrid;
class TPNLabel;
class TPNMemo;
class TPNPageControl;
class TPNTabSheet;

class TfCad_EmpresasGrupoSuporte : public TPNForm {
    Q_OBJECT

public:
    explicit TfCad_EmpresasGrupoSuporte(QWidget *pParent = nullptr);
    ~TfCad_EmpresasGrupoSuporte() override;

    // Shows group pGrupoID on "Principal"; refused while the group record is in insert or edit.
    void GetGrupo(int pGrupoID);

    TCad_EmpresasGrupo *Cadastro() const { return FCadastro; }
    TCad_EmpresaGrupoItem *CadastroGrupoItem() const { return FCadastroGrupoItem; }
    TCad_EmpresaGrupoMatriz *CadastroGrupoMatriz() const { return FCadastroGrupoMatriz; }
    TCns_EmpresasGrupo *Consulta() const { return FConsulta; }

    void FormShow();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void FormCloseQuery(QObject *Sender, bool &CanClose);
    void BtBtn_PesquisarClick();
    void Grd_ConsultaDblClick();
    void PgCtrl_CadastroChange();
    void AbrirDados(int pGrupoID);
    void HabilitaForm(bool pHabilita);

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    TPN_Layout::TItem PaginaConsulta();
    TPN_Layout::TItem PaginaPrincipal();
    void LigarCampos();
    void LigarAcoes();
    bool GrupoEmEdicao() const;

    TCad_EmpresasGrupo *FCadastro = nullptr;
    TCad_EmpresaGrupoItem *FCadastroGrupoItem = nullptr; // owned by the group record
    TCad_EmpresaGrupoMatriz *FCadastroGrupoMatriz = nullptr; // owned by the group record
    TCns_EmpresasGrupo *FConsulta = nullptr;

    TPNPageControl *PgCtrl_Cadastro = nullptr;
    TPNTabSheet *TabSht_Consulta = nullptr;
    TPNTabSheet *TabSht_Principal = nullptr;
    TPNEdit *Ed_Descricao = nullptr;
    TPNEdit *Ed_Codigo = nullptr;
    TPNButton *BtBtn_Pesquisar = nullptr;
    TPNGrid *Grd_Consulta = nullptr;
    TPNEdit *DBEd_Codigo = nullptr;
    TPNEdit *DBEd_Descricao = nullptr;
    TPNMemo *DBMemo_Observacao = nullptr;
    TPNButtonEdit *DBBtnEd_EmpresaMatriz = nullptr;
    TPNLabel *DBLbl_EmpresaMatriz = nullptr;
    TPNGrid *Grd_Empresas = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_EmpresasGrupoSuporte> fCad_EmpresasGrupoSuporte;

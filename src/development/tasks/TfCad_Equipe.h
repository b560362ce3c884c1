#pragma once
// The developer teams screen ("Cadastro" > "Desenvolvimento" > "Equipe"): find teams by code,
// part of the name and status ("Consulta", active ones at first), and write one ("Principal"):
// its name in upper case, status, whether its work is tested, and its members ("Usuários").
//
// Two nested edit states: the team's, as every record screen has, and inside it the member
// row's, which must be saved or cancelled before the team is. A user listed twice is refused
// with his name before anything is written.

#include "core/IMainForm.h"
#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class TCad_Equipe;
class TCad_EquipeUsuario;
class TCns_Equipe;
class TPNButtonEdit;
class TPNComboBox;
class TPNLabel;

class TfCad_Equipe : public TfCadastroPadrao, public IRegisterForm {
    Q_OBJECT

public:
    explicit TfCad_Equipe(QWidget *pParent = nullptr);
    ~TfCad_Equipe() override;

    // Opens the screen on the team pID; refused while a team is being inserted or edited.
    void getRegistro(int pID, const Variant &pTipo) override;
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) override;

    TCad_Equipe *Cadastro() const { return FCadastro; }
    bool EditandoUsuario() const;

    TPNEdit *Ed_Codigo = nullptr;
    TPNEdit *Ed_Descricao = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;

    TPNLabel *DBLbl_ID = nullptr;
    TPNEdit *DBEd_Descricao = nullptr;
    TPNComboBox *DBCmbBox_Status = nullptr;
    TPNComboBox *DBCmbBox_Teste = nullptr;

    TPNPageControl *PgCtrl_Usuario = nullptr;
    TPNTabSheet *TabSht_Usuario = nullptr;
    TPNButtonEdit *DBBtnEd_Usuario = nullptr;
    TPNLabel *DBLbl_Usuario = nullptr;
    TPNButton *Btn_Item_Novo = nullptr;
    TPNButton *Btn_Item_Editar = nullptr;
    TPNButton *Btn_Item_Excluir = nullptr;
    TPNButton *Btn_Item_Gravar = nullptr;
    TPNButton *Btn_Item_Cancelar = nullptr;
    TPNGrid *DBGrd_Item = nullptr;

protected:
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;
    // The team with its members.
    void Carregar(const Variant &pId) override;
    void ValidarGravacao() override;
    // Yes also drops a member row being edited, which the team's cancel then discards with it.
    bool ConfirmarCancelamento() override;
    void AoMudarModo(bool pEditando) override;
    // Shown by the common exception display, which names the task rule that refused it.
    void FalhaExclusao(const std::exception &E) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();
    TPN_Layout::TItem Usuarios();
    void LigarCampos();
    void LigarAcoes();

    void ModoUsuario(bool pEditando);
    void ConsultarUsuario();

    void Btn_Item_NovoClick();
    void Btn_Item_EditarClick();
    void Btn_Item_ExcluirClick();
    void Btn_Item_GravarClick();
    void Btn_Item_CancelarClick();

    TCns_Equipe *FConsulta = nullptr;
    TCad_Equipe *FCadastro = nullptr;
    TCad_EquipeUsuario *FItem = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_Equipe> fCad_Equipe;

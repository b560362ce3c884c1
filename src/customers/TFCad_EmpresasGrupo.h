#pragma once
// The company-group screen "Grupo de empresas": find groups ("Consulta"), create, edit and
// delete them ("Principal"), pick the head office among the group's members that are no
// head office yet, change the members' replication flag and system type through pick
// lists, see the group's data centres with their satellites, and, with the permission
// FuncSetObsClienteSuporte, write the support observation.
//
// "Limpar Pesquisa [F4]" leaves the status filter on "Inativo", not on the "Ativo" the
// screen opens with.

#include "core/IMainForm.h"
#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class TCad_EmpresaGrupoItem;
class TCad_EmpresaGrupoMatriz;
class TCad_EmpresasGrupo;
class TCns_EmpresaGrupoDataCenter;
class TCns_EmpresaGrupoReplicacao;
class TCns_EmpresasGrupo;
class TPNButtonEdit;
class TPNComboBox;
class TPNEdit;
class TPNGrid;
class TPNLabel;
class TPNMemo;
class TPNPageControl;

class TFCad_EmpresasGrupo : public TfCadastroPadrao, public IRegisterForm {
    Q_OBJECT

public:
    explicit TFCad_EmpresasGrupo(QWidget *pParent = nullptr);
    ~TFCad_EmpresasGrupo() override;

    // Opens the group pID on "Principal" with all of its data, whichever page was shown.
    void getRegistro(int pID, const Variant &pTipo) override;

    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) override;
    void ShowPesquisa();
    void DBBtn_EmpresaMatrizExit();
    void Grd_DataCenterCellClick();

    TCad_EmpresasGrupo *Cad_EmpresasGrupo() const { return FCad_EmpresasGrupo; }
    TCad_EmpresaGrupoItem *Cad_EmpresaGrupoItem() const { return FCad_EmpresaGrupoItem; }
    TCad_EmpresaGrupoMatriz *Cad_EmpresaGrupoMatriz() const { return FCad_EmpresaGrupoMatriz; }
    TCns_EmpresasGrupo *Cns_EmpresasGrupo() const { return FCns_EmpresasGrupo; }
    TCns_EmpresaGrupoDataCenter *Cns_DataCenter() const { return FCns_DataCenter; }
    TCns_EmpresaGrupoReplicacao *Cns_Replicacao() const { return FCns_Replicacao; }

    // The condition of the head-office lookup and check: members of the group pGrupo that are
    // no other group's head office.
    static QString CondicaoMatriz(int pGrupo);

protected:
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;
    void LimparFiltros() override;
    void Carregar(const Variant &pId) override;
    void AposIncluir() override;
    void AposEditar() override;
    void AoMudarModo(bool pEditando) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();
    void LigarCampos();
    void LigarGrades();
    void IncluirMatrizSeVazia();
    void AbrirSatelites(int pCentral, int pGrupo);
    int GrupoAtual() const;

    TCns_EmpresasGrupo *FCns_EmpresasGrupo = nullptr;
    TCad_EmpresasGrupo *FCad_EmpresasGrupo = nullptr;
    TCad_EmpresaGrupoItem *FCad_EmpresaGrupoItem = nullptr; // owned by the group record
    TCad_EmpresaGrupoMatriz *FCad_EmpresaGrupoMatriz = nullptr; // owned by the group record
    TCns_EmpresaGrupoDataCenter *FCns_DataCenter = nullptr;
    TCns_EmpresaGrupoReplicacao *FCns_Replicacao = nullptr;
    bool FSeguirDataCenter = false;

    TPNEdit *Ed_Descricao = nullptr;
    TPNEdit *Ed_Codigo = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNLabel *DBLbl_Codigo = nullptr;
    TPNEdit *DBEd_Descricao = nullptr;
    TPNMemo *DBMemo_Observacao = nullptr;
    TPNButtonEdit *DBBtn_EmpresaMatriz = nullptr;
    TPNLabel *DBLbl_EmpresaMatriz = nullptr;
    TPNLabel *DBLbl_UsuarioID = nullptr;
    TPNLabel *DBLbl_Usuario = nullptr;
    TPNComboBox *DBCmbBox_Status = nullptr;
    TPNComboBox *DBCmbBox_TipoAtendimento = nullptr;
    TPNPageControl *PgCtrl_Detalhes = nullptr;
    TPNTabSheet *TbSht_Empresas = nullptr;
    TPNTabSheet *TbSht_Replicacao = nullptr;
    TPNTabSheet *TbSht_ObsSuporte = nullptr;
    TPNGrid *Grd_OutrasInf = nullptr;
    TPNGrid *Grd_DataCenter = nullptr;
    TPNGrid *Grd_Replicacoes = nullptr;
    TPNMemo *DBMemo_GrupoObservacao = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TFCad_EmpresasGrupo> fCad_EmpresasGrupo;

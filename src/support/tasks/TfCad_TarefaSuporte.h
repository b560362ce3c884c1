#pragma once
// "Solicitação de Tarefas Suporte" ("Suporte" > "Tarefa"): a user's own requests of support
// tasks. He lists them ("Consulta"), creates, edits and deletes them and attaches a file
// ("Principal"). A task can be edited and deleted only while it waits; once executed or
// finished it is read-only here.

#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class TCad_TarefaSuporte;
class TCns_TarefaSuporte;
class TPNButtonEdit;
class TPNComboBox;
class TPNEdit;
class TPNLabel;
class TPNMaskEdit;
class TPNMemo;

class TfCad_TarefaSuporte : public TfCadastroPadrao {
    Q_OBJECT

public:
    explicit TfCad_TarefaSuporte(QWidget *pParent = nullptr);
    ~TfCad_TarefaSuporte() override;

    TCad_TarefaSuporte *Cadastro() const { return FCadastro; }

    TPNButtonEdit *BtnEd_Empresa = nullptr;
    TPNLabel *Lbl_Empresa = nullptr;
    TPNButtonEdit *BtnEd_Grupo = nullptr;
    TPNLabel *Lbl_Grupo = nullptr;
    TPNButtonEdit *BtnEd_Depto = nullptr;
    TPNLabel *Lbl_Depto = nullptr;
    TPNEdit *Ed_Assunto = nullptr;

    TPNButtonEdit *DBBtnEd_Empresa = nullptr;
    TPNButtonEdit *DBBtnEd_Grupo = nullptr;
    TPNButtonEdit *DBBtnEd_Depto = nullptr;
    TPNButtonEdit *DBBtnEd_Produto = nullptr;
    TPNButtonEdit *DBBtnEd_Responsavel = nullptr;
    TPNComboBox *DBCmbBox_Tipo = nullptr;
    TPNMaskEdit *DBMskEd_DataEntrega = nullptr;
    TPNEdit *DBEd_Contato = nullptr;
    TPNEdit *DBEd_Assunto = nullptr;
    TPNMemo *DBMmo_Descricao = nullptr;
    TPNButtonEdit *BtnEd_Arquivo = nullptr;
    TPNLabel *DBLbl_TipoAtendimento = nullptr;
    TPNButton *Btn_AbrirAnexo = nullptr;
    TPNButton *Btn_SalvarAnexo = nullptr;

protected:
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;
    void LimparFiltros() override;
    void Carregar(const Variant &pId) override;
    void AposIncluir() override;
    void AntesDeEditar() override;
    void AntesDeExcluir() override;
    void ValidarGravacao() override;
    void AposGravar(const Variant &) override { HabilitarAnexos(); }
    void AoMudarModo(bool pEditando) override;
    bool ConfirmarCancelamento() override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();
    void LigarCampos();
    void LigarPesquisas();
    void PesquisarCodigo(TPNButtonEdit *pCampo);
    void PaginaMudou();
    void HabilitarAnexos();
    void CorTipoAtendimento();
    void EscolherArquivo();
    int Status() const;
    TPNLabel *Rotulo(const QString &pNome);

    TCad_TarefaSuporte *FCadastro = nullptr;
    TCns_TarefaSuporte *FConsulta = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_TarefaSuporte> fCad_TarefaSuporte;

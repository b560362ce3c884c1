#pragma once
// The documentation of finished tasks ("Suporte" > "Documentação"): find the tasks awaiting the
// version or available with their documentation state ("Consulta"), then start, edit, finish,
// declare not documented or delete the chosen task's documentation ("Principal"). The rules
// live in the record; the screen passes it the chosen row as the list shows it.

#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class QModelIndex;
class QStyleOptionViewItem;
class TCad_TarefaDocumentacao;
class TCaixasConsulta;
class TCns_TarefaDocumentacao;
class TPNButtonEdit;
class TPNComboBox;
class TPNLabel;
class TPNMemo;

class TfCad_TarefaDocumentacao : public TfCadastroPadrao {
    Q_OBJECT

public:
    explicit TfCad_TarefaDocumentacao(QWidget *pParent = nullptr);
    ~TfCad_TarefaDocumentacao() override;

    TCad_TarefaDocumentacao *Cadastro() const { return FCadastro; }

    TPNEdit *Ed_TarefaID = nullptr;
    TPNComboBox *CmbBox_TipoRequisicao = nullptr;
    TPNButtonEdit *BtnEd_Versao = nullptr;
    TPNLabel *Lbl_Versao = nullptr;
    TPNButtonEdit *BtnEd_Empresa = nullptr;
    TPNLabel *Lbl_Empresa = nullptr;
    TPNComboBox *CmbBox_Tipo = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;

    TPNLabel *DBLbl_ID = nullptr;
    TPNLabel *DBLbl_Tarefa = nullptr;
    TPNLabel *DBLbl_Assunto = nullptr;
    TPNLabel *DBLbl_DataInicio = nullptr;
    TPNLabel *DBLbl_Usuario = nullptr;
    TPNLabel *DBLbl_NomeUsuario = nullptr;
    TPNLabel *DBLbl_DataFim = nullptr;
    TPNEdit *DBEd_Link = nullptr;
    TPNLabel *DBLbl_Status = nullptr;
    TPNMemo *DBMm_Observacao = nullptr;

    TPNButton *Btn_Finalizar = nullptr;
    TPNButton *Btn_NaoDocumentada = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;
    void LimparFiltros() override;
    // A task without documentation shows an empty record.
    void Carregar(const Variant &pId) override;
    void AposCancelar() override;
    void AoMudarModo(bool pEditando) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();
    void LigarCampos();
    void LigarAcoes();
    void VersaoPadrao();
    void PintarCelula(QStyleOptionViewItem &Option, const QModelIndex &Index) const;

    void NovoClick();
    void EditarClick();
    void ExcluirClick();
    void FinalizarClick();
    void NaoDocumentadaClick();

    TCns_TarefaDocumentacao *FConsulta = nullptr;
    TCad_TarefaDocumentacao *FCadastro = nullptr;
    TCaixasConsulta *FCaixas = nullptr;
    bool FMostrado = false;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_TarefaDocumentacao> fCad_TarefaDocumentacao;

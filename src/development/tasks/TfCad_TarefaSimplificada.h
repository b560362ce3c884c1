#pragma once
// "Tarefa Simplificada": an analyst or developer types a task that goes straight to a
// developer (customer, version, project, system, team, developer, subject, type, delivery date,
// difficulty, version meeting, the request text, attachments and referenced tasks) and one save
// writes it analysed and handed over, in "Aguardando Desenvolvimento", through
// TCad_TarefaSimplificada. It only creates: no search, no editing of existing tasks.
//
// The developers offered are the active programmers of the chosen team, one of the logged-in
// user's own teams; the one chosen is kept by his id, so two users of one name are never
// confused.

#include "widgets/TPNForm.h"

#include <QPointer>

class TCad_TarefaSimplificada;
class TPNButton;
class TPNButtonEdit;
class TPNComboBox;
class TPNEdit;
class TPNGrid;
class TPNGroupBox;
class TPNLabel;
class TPNMemo;
class TPNPageControl;
class TPNTabSheet;
namespace TPN_Layout {
class TItem;
}

class TfCad_TarefaSimplificada : public TPNForm {
    Q_OBJECT

public:
    explicit TfCad_TarefaSimplificada(QWidget *pParent = nullptr);
    ~TfCad_TarefaSimplificada() override;

    TCad_TarefaSimplificada *Cadastro() const { return FCadastro; }
    // An entry is being typed (after "Novo [F2]").
    bool Editando() const { return FEditando; }
    // A referenced-task row is open (after its "Incluir" or "Alterar").
    bool EditandoReferenciada() const { return FEditandoReferenciada; }

    TPNButton *Btn_Novo = nullptr;
    TPNButton *Btn_Gravar = nullptr;
    TPNButton *Btn_Cancelar = nullptr;
    TPNPageControl *PgCtrl_Principal = nullptr;
    TPNTabSheet *TbSht_Principal = nullptr;
    TPNGroupBox *GrpBox_Tarefa = nullptr;

    TPNLabel *DBLbl_CodUsuario = nullptr;
    TPNLabel *DBLbl_Usuario = nullptr;
    TPNButtonEdit *DBBtnEd_Cliente = nullptr;
    TPNLabel *DBLbl_Cliente = nullptr;
    TPNButtonEdit *DBBtnEd_Versao = nullptr;
    TPNLabel *DBLbl_Versao = nullptr;
    TPNButtonEdit *DBBtnEd_Projeto = nullptr;
    TPNLabel *DBLbl_Projeto = nullptr;
    TPNButtonEdit *DBBtnEd_Sistema = nullptr;
    TPNLabel *DBLbl_Sistema = nullptr;
    TPNButtonEdit *DBBtnEd_Equipe = nullptr;
    TPNLabel *DBLbl_Equipe = nullptr;
    TPNComboBox *DBCmb_Desenvolvedor = nullptr;
    TPNEdit *DBEd_Assunto = nullptr;
    TPNLabel *DBLbl_DataInicio = nullptr;
    TPNLabel *DBLbl_Status = nullptr;
    TPNComboBox *DBCmb_Tipo = nullptr;
    TPNEdit *DBEd_DataEntrega = nullptr;
    TPNComboBox *DBCmb_DificuldadeEstimada = nullptr;
    TPNComboBox *DBCmb_ReuniaoVersao = nullptr;

    TPNPageControl *PgCtrl_Itens = nullptr;
    TPNTabSheet *TbSht_Solicitacao = nullptr;
    TPNTabSheet *TbSht_Anexos = nullptr;
    TPNTabSheet *TbSht_TarefaReferenciada = nullptr;
    TPNMemo *DBMm_Solicitacao = nullptr;
    TPNButton *Btn_AnexoAbrir = nullptr;
    TPNButton *Btn_AnexoDownload = nullptr;
    TPNButton *Btn_AnexoExcluir = nullptr;
    TPNButton *Btn_Anexar = nullptr;
    TPNButton *Btn_ColarAnexo = nullptr;
    TPNGrid *DBGrd_Anexos = nullptr;
    TPNButtonEdit *DBEd_TarefaReferenciada = nullptr;
    TPNLabel *DBLbl_TarefaReferenciada = nullptr;
    TPNComboBox *DBCmb_TipoTarefaRef = nullptr;
    TPNEdit *DBEd_DescTarefaRef = nullptr;
    TPNButton *Btn_TarefaReferenciadaIncluir = nullptr;
    TPNButton *Btn_TarefaReferenciadaEditar = nullptr;
    TPNButton *Btn_TarefaReferenciadaExcluir = nullptr;
    TPNButton *Btn_TarefaReferenciadaGravar = nullptr;
    TPNButton *Btn_TarefaReferenciadaCancelar = nullptr;
    TPNGrid *DBgrd_TarefaReferenciada = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void Montagem();
    TPN_Layout::TItem GrupoTarefa();
    TPN_Layout::TItem PaginaAnexos();
    TPN_Layout::TItem PaginaReferenciada();
    void LigarCampos();
    void LigarAcoes();

    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void HabilitaForm(bool pEditando);
    void HabilitaReferenciada(bool pAberta);
    void AtualizaCaption();
    void EsvaziarConjuntos();

    void Btn_NovoClick();
    void Btn_GravarClick();
    void Btn_CancelarClick();
    void Btn_AnexarClick();
    void Btn_ColarAnexoClick();
    void Btn_AnexoAbrirClick();
    void Btn_AnexoDownloadClick();
    void Btn_AnexoExcluirClick();
    void Btn_TarefaReferenciadaIncluirClick();
    void Btn_TarefaReferenciadaEditarClick();
    void Btn_TarefaReferenciadaExcluirClick();
    void Btn_TarefaReferenciadaGravarClick();
    void Btn_TarefaReferenciadaCancelarClick();
    void DBgrd_TarefaReferenciadaDblClick();

    void AnexarArquivo(const QString &pArquivo);
    void DepoisDoAnexo(TPNButton *pBotao);
    void ShowPesquisa(TPNButtonEdit *pCampo);
    void ExitShowPesquisaDB(TPNButtonEdit *pCampo);
    void ExitEquipe();
    void PreencherDesenvolvedores(int pEquipe);
    void LimparDesenvolvedor();

    TCad_TarefaSimplificada *FCadastro = nullptr;
    bool FEditando = false;
    bool FEditandoReferenciada = false;
    bool FMostrado = false;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_TarefaSimplificada> fCad_TarefaSimplificada;

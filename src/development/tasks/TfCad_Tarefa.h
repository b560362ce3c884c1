#pragma once
// "Solicitação de Tarefas": support and commercial staff register development tasks for a
// customer, a system and a version, and follow the tasks they registered themselves (every
// search is limited to the logged-in user's tasks).
//
// The "Principal" page holds the task and, below it, four panels: the request items
// ("Solicitação", with the text template of the task's type), the attachments, the history
// of reproved requests and the referenced tasks; a third page shows the status log. All of
// them are details of the task record, so one save writes everything in one transaction.
//
// A task is edited only while waiting for analysis, reproved or waiting for re-analysis, and
// deleted only while waiting for analysis; a task other tasks refer to is not deleted. A
// technical call or a paid quote can prepare a new task here (GerarTarefa,
// GerarPorOrcamento): nothing is written until the user saves, and the call learns its task
// inside that save's transaction.

#include "development/tasks/TOrcamentoTarefa.h"
#include "services/IAlertTelas.h"
#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class TCad_ChamadoTecnico;
class TCad_ChamadoTecnicoAnexo;
class TCad_Tarefa;
class TCad_TarefaAnexo;
class TCad_TarefaItem;
class TCad_TarefaOrcamento;
class TCad_TarefaReferenciada;
class TCns_Tarefa;
class TCns_TarefaItem;
class TCns_TarefaStatus;
class TFrm_TarefaAnexo;
class TFrm_TarefaReferenciada;
class TPNButtonEdit;
class TPNComboBox;
class TPNLabel;
class TPNMaskEdit;
class TPNMemo;

class TfCad_Tarefa : public TfCadastroPadrao, public ICarregaTarefa {
    Q_OBJECT

public:
    explicit TfCad_Tarefa(QWidget *pParent = nullptr);
    ~TfCad_Tarefa() override;

    // Shows task pCodigo (and edits it with pEditar); refused while a task is being edited.
    void LoadTarefa(int pTarefa, bool pEditar) override;
    // A new task prepared from the technical call's current row and its attachments.
    void GerarTarefa(TCad_ChamadoTecnico *pChamado, TCad_ChamadoTecnicoAnexo *pAnexo);
    // A new task prepared from a paid quote and its attachments.
    void GerarPorOrcamento(const TOrcamentoTarefa *pOrcamento, const TOrcamentoTarefaAnexos *pAnexo);

    // The lines a new request of a task of type pTipo starts with.
    static QStringList Modelo(int pTipo);
    // The checked new name of an attachment called pAtual, the extension kept; raises on an
    // empty or invalid name.
    static QString NovoNomeAnexo(const QString &pAtual, const QString &pDigitado);

    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) override;

    TCad_Tarefa *Cadastro() const { return FCadastro; }
    int ChamadoTecnicoOrigem() const { return FChamadoTecnicoOrigem; }
    bool EditandoItem() const;
    bool EditandoReferenciada() const;

    // Search page.
    TPNEdit *Ed_ID = nullptr;
    TPNButtonEdit *BtnEd_Usuario = nullptr;
    TPNButtonEdit *BtnEd_Cliente = nullptr;
    TPNButtonEdit *BtnEd_Versao = nullptr;
    TPNButtonEdit *BtnEd_Projeto = nullptr;
    TPNButtonEdit *BtnEd_Sistema = nullptr;
    TPNButtonEdit *BtnEd_GrupoEmpresa = nullptr;
    TPNButtonEdit *BtnEd_Equipe = nullptr;
    TPNEdit *Ed_Assunto = nullptr;
    TPNMaskEdit *MskEd_Inicial = nullptr;
    TPNMaskEdit *MskEd_Final = nullptr;
    TPNComboBox *Cmb_TipoConsulta = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;

    // The task.
    TPNButtonEdit *DBBtnEd_Cliente = nullptr;
    TPNEdit *DBEd_Contato = nullptr;
    TPNEdit *DBEd_ContatoEmail = nullptr;
    TPNButtonEdit *DBBtnEd_Versao = nullptr;
    TPNButtonEdit *DBBtnEd_Projeto = nullptr;
    TPNButtonEdit *DBBtnEd_Sistema = nullptr;
    TPNButtonEdit *DBBtnEd_Orcamento = nullptr;
    TPNButtonEdit *DBBtnEd_Equipe = nullptr;
    TPNEdit *DBEd_Assunto = nullptr;
    TPNComboBox *DBCmb_Tipo = nullptr;
    TPNComboBox *DBCmb_Impacto = nullptr;
    TPNComboBox *DBCmb_Incidencia = nullptr;
    TPNEdit *DBEd_DataEntrega = nullptr;
    TPNButton *Btn_Copiar = nullptr;

    // The panels.
    TPNPageControl *PgCtrl_Detalhes = nullptr;
    TPNTabSheet *TbSht_Solicitacao = nullptr;
    TPNTabSheet *TbSht_Anexos = nullptr;
    TPNTabSheet *TbSht_Historico = nullptr;
    TPNTabSheet *TbSht_Referenciada = nullptr;
    TPNTabSheet *TbSht_Status = nullptr;
    TPNMemo *DBMm_Solicitacao = nullptr;
    TPNMemo *DBMm_Analise = nullptr;
    TPNButton *Btn_ItemNovo = nullptr;
    TPNButton *Btn_ItemEditar = nullptr;
    TPNButton *Btn_ItemGravar = nullptr;
    TPNButton *Btn_ItemCancelar = nullptr;
    TFrm_TarefaAnexo *Frm_Anexo = nullptr;
    TPNButton *Btn_RenomearAnexo = nullptr;
    TPNGrid *Grd_Historico = nullptr;
    TFrm_TarefaReferenciada *Frm_TarefaReferenciada = nullptr;
    // The referenced-task tab's controls, those of Frm_TarefaReferenciada.
    TPNButtonEdit *DBBtnEd_TarefaRef = nullptr;
    TPNComboBox *DBCmb_TipoRef = nullptr;
    TPNEdit *DBEd_DescricaoRef = nullptr;
    TPNButton *Btn_RefIncluir = nullptr;
    TPNButton *Btn_RefAlterar = nullptr;
    TPNButton *Btn_RefExcluir = nullptr;
    TPNButton *Btn_RefGravar = nullptr;
    TPNButton *Btn_RefCancelar = nullptr;
    TPNGrid *Grd_Referenciada = nullptr;
    TPNGrid *Grd_Status = nullptr;

protected:
    // A task prepared before the screen is first shown stays in edit.
    void showEvent(QShowEvent *pEvento) override;
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;
    void LimparFiltros() override;
    void Carregar(const Variant &pId) override;
    void AntesDeIncluir() override;
    void AposIncluir() override;
    void AntesDeEditar() override;
    void AposEditar() override;
    void AntesDeExcluir() override;
    void ValidarGravacao() override;
    void AposGravar(const Variant &pId) override;
    void AposCancelar() override;
    void AoMudarModo(bool pEditando) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();
    TPN_Layout::TItem PainelSolicitacao();
    TPN_Layout::TItem PainelAnexos();
    TPN_Layout::TItem PainelReferenciada();
    TPN_Layout::TItem PaginaStatus();
    void LigarCampos();
    void LigarAcoes();

    int StatusTarefa() const;
    void CarregarPorId(int pId);
    void AtualizarAnexos();
    void RegraImpacto();
    void Pesquisar(TPNButtonEdit *pCampo);
    // Inside the task's write.
    void AntesDeEnviar();
    void AposEnviar();
    void PaginaMudou(int pPagina);

    void ModoItem(bool pEditando);
    void Btn_CopiarClick();
    void Btn_ItemNovoClick();
    void Btn_ItemEditarClick();
    void Btn_ItemGravarClick();
    void Btn_ItemCancelarClick();
    void Btn_RenomearAnexoClick();

    int FChamadoTecnicoOrigem = 0;
    // The task being deleted, read before its row leaves the record set.
    int FTarefaExcluida = 0;
    TCad_Tarefa *FCadastro = nullptr;
    TCad_TarefaItem *FCadastroItem = nullptr;
    TCad_TarefaOrcamento *FCadastroOrc = nullptr;
    TCad_TarefaAnexo *FTarefaAnexo = nullptr;
    TCad_TarefaReferenciada *FTarefaReferenciada = nullptr;
    TCns_Tarefa *FConsulta = nullptr;
    TCns_TarefaItem *FConsultaItem = nullptr;
    TCns_TarefaStatus *FTarefaStatus = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_Tarefa> fCad_Tarefa;

// Hands the technical calls' task offer to this screen; called once at start-up.
namespace TGeracaoTarefa {
void Instalar();
}

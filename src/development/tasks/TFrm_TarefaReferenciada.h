#pragma once
// The "Tarefa Referenciada" tab of the developer's request screen and of "Minhas Tarefas": the
// tasks the loaded task refers to, in a grid whose double click shows the referred task in the
// detail viewer. Editable, while the screen edits, rows are added ("Incluir"), changed
// ("Alterar") and deleted ("Excluir"); the id is typed or picked (F5 or the edit's button) in
// the referenced-task picker. The rows belong to the screen's record, a detail of its task, so
// nothing reaches the database before the screen saves the task.

#include "widgets/TPNControles.h"

class TCad_TarefaReferenciada;

class TFrm_TarefaReferenciada : public TPNFrame {
    Q_OBJECT
public:
    // Read-only: the grid alone, for a screen that only shows the task.
    enum class TVariante : quint8 { Edicao, Leitura };

    explicit TFrm_TarefaReferenciada(TVariante pVariante, QWidget *pParent = nullptr);

    void SetReferenciada(TCad_TarefaReferenciada *pReferenciada);
    // Browse (false): every button and field off; edit (true): "Incluir", "Alterar" and
    // "Excluir" on, the row's fields with "Gravar" and "Cancelar" only once a row is open.
    void HabilitaForm(bool pEditando);
    // A row still open is posted, so the screen's save carries it.
    void GravarPendente();
    // A row is open in the fields ("Gravar" and "Cancelar" on).
    bool LinhaAberta() const;
    // For a screen that wants them said: "Alterar" without a row and "Gravar" of a row that
    // names no task are refused with a message (else the first does nothing, the second posts).
    void SetConferirLinha(bool pConferir) { FConferirLinha = pConferir; }

    void Btn_IncluirClick();
    void Btn_AlterarClick();
    void Btn_ExcluirClick();
    void Btn_GravarClick();
    void Btn_CancelarClick();
    void DBgrd_TarefaReferenciadaDblClick();

    TPNButtonEdit *DBEd_TarefaReferenciada = nullptr;
    TPNLabel *DBLbl_TarefaReferenciada = nullptr;
    TPNComboBox *DBCmb_TipoTarefaRef = nullptr;
    TPNEdit *DBEd_DescTarefaRef = nullptr;
    TPNButton *Btn_Incluir = nullptr;
    TPNButton *Btn_Alterar = nullptr;
    TPNButton *Btn_Excluir = nullptr;
    TPNButton *Btn_Gravar = nullptr;
    TPNButton *Btn_Cancelar = nullptr;
    TPNGrid *DBgrd_TarefaReferenciada = nullptr;

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void EditandoLinha(bool pEditando);
    void EscolherTarefa();

    TVariante FVariante;
    TCad_TarefaReferenciada *FReferenciada = nullptr;
    bool FEditando = false;
    bool FConferirLinha = false;
};

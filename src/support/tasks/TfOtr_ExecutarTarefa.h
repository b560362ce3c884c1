#pragma once
// "Execução de Tarefas de Suporte" ("Suporte" > "Tarefa" > "Executar Tarefas"): the tasks
// waiting for the logged-in technician ("Consulta") and one of them in full ("Dados"), where he
// executes it, opens or saves its attachment and appends observations to its description.
// Executing turns the task into a ticket of the task kind and starts its attendance at once.
//
// The screen owns its task record, which is what makes the tickets it generates of the task
// kind. A customer inactive or blocked for debt cannot have a task executed; their rows are
// painted (sky blue for inactive, light red for blocked; inactive wins).

#include "widgets/TPNForm.h"

#include <QPointer>

class TCad_TarefaSuporte;
class TCns_ExecutarTarefa;
class TPNButton;
class TPNButtonEdit;
class TPNGrid;
class TPNLabel;
class TPNMemo;
class TPNPageControl;
class TPNTabSheet;

class TfOtr_ExecutarTarefa : public TPNForm {
    Q_OBJECT

public:
    explicit TfOtr_ExecutarTarefa(QWidget *pParent = nullptr);
    ~TfOtr_ExecutarTarefa() override;

    // The list narrowed to task pID and the "Dados" tab shown with it (the home card's way in);
    // a task outside the user's scope, or no longer waiting, leaves the list empty.
    void GetTarefaSuporte(int pID);

    TPNPageControl *PgCtrl_Tarefas = nullptr;
    TPNTabSheet *TbSht_Consulta = nullptr;
    TPNTabSheet *TbSht_Dados = nullptr;
    TPNButtonEdit *BtnEd_Cliente = nullptr;
    TPNLabel *Lbl_Cliente = nullptr;
    TPNButtonEdit *BtnEd_GrupoEmpresa = nullptr;
    TPNLabel *Lbl_GrupoEmpresa = nullptr;
    TPNButton *Btn_Atualizar = nullptr;
    TPNGrid *Grd_Tarefas = nullptr;
    TPNMemo *DBMmo_Descricao = nullptr;
    TPNLabel *DBLbl_Arquivo = nullptr;
    TPNButton *Btn_ExecutarTarefa = nullptr;
    TPNButton *Btn_AbrirAnexo = nullptr;
    TPNButton *Btn_SalvarAnexo = nullptr;
    TPNButton *Btn_AddObservacao = nullptr;

private:
    void Montagem();
    void LigarCampos();
    void LigarAcoes();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void PgCtrl_TarefasChange();
    void Btn_AtualizarClick();
    void Btn_ExecutarTarefaClick();
    void Btn_AbrirAnexoClick();
    void Btn_SalvarAnexoClick();
    void Btn_AddObservacaoClick();
    void PesquisarCodigo(TPNButtonEdit *pCampo);
    void HabilitarAcoes(bool pHabilitar);
    bool TarefaCarregada() const;
    bool TarefaEmEdicao() const;
    bool ListaTemLinha() const;

    TCad_TarefaSuporte *FCadastro = nullptr;
    TCns_ExecutarTarefa *FConsulta = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfOtr_ExecutarTarefa> fOtr_ExecutarTarefa;

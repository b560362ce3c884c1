#pragma once
// The projects screen ("Tarefa" > "Cadastro de Projeto", "Cadastro de Projetos"): find projects
// by ID, part of the description and status ("Consulta", rows painted open white and finished
// sky blue), write one's description ("Principal"), finish it ("Finalizar") and follow its tasks
// ("Tarefa": the development grid of the project's tasks with their request and history, and
// the share of them finished, "% Concluído"). A finished project is not edited; one that tasks
// name is not deleted.

#include "core/IMainForm.h"
#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class TCad_Projeto;
class TCns_Projeto;
class TCns_ReqDesenvolvimentoAcompanhamento;
class TCns_TarefaDesenvolvimento;
class TCns_TarefaLogDesenvAcompanhamento;
class TGradeAcompanhamento;
class TPNComboBox;
class TPNLabel;

class TfCad_Projeto : public TfCadastroPadrao, public IRegisterForm {
    Q_OBJECT

public:
    enum : int { PgTarefa = 2 };

    explicit TfCad_Projeto(QWidget *pParent = nullptr);
    ~TfCad_Projeto() override;

    // The screen on project pID; refused while a project is being inserted or edited.
    void getRegistro(int pID, const Variant &pTipo) override;

    TCad_Projeto *Cadastro() const { return FCadastro; }
    TGradeAcompanhamento *GradeTarefas() const { return FGradeTarefas; }

    TPNEdit *Ed_ID = nullptr;
    TPNEdit *Ed_Descricao = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNLabel *DBLbl_ID = nullptr;
    TPNEdit *DBEd_Descricao = nullptr;
    TPNLabel *DBLbl_DataIni = nullptr;
    TPNLabel *DBLbl_DataFim = nullptr;
    TPNLabel *DBLbl_Status = nullptr;
    TPNButton *Btn_Finalizar = nullptr;
    TPNTabSheet *TabSht_Tarefa = nullptr;
    TPNLabel *Lbl_Percentual = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;
    void LimparFiltros() override;
    void AntesDeEditar() override;
    // The list stays as it was.
    void AposGravar(const Variant &) override { }
    void AoMudarModo(bool pEditando) override;
    // Shown by the common exception display, which names the rule that refused it.
    void FalhaExclusao(const std::exception &E) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();
    TPN_Layout::TItem Tarefas();
    void LigarCampos();
    void Btn_FinalizarClick();
    void AbrirTarefas();

    TCns_Projeto *FConsulta = nullptr;
    TCad_Projeto *FCadastro = nullptr;
    TCns_TarefaDesenvolvimento *FConsultaDesenvolvimento = nullptr;
    TCns_ReqDesenvolvimentoAcompanhamento *FCnsReqDesenvolvimento = nullptr;
    TCns_TarefaLogDesenvAcompanhamento *FCnsReqLogDesen = nullptr;
    TGradeAcompanhamento *FGradeTarefas = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_Projeto> fCad_Projeto;

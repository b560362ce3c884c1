#pragma once
// "Consulta de Tarefas" ("Tarefa" > "Consulta"): supervisors and developers search every
// development task ("Consulta": by code, customer, version, project, system, company group,
// requester, developer, tester, type, status, version meeting, subject, solicitation text,
// registration period and the teams picked as chips, by default the user's own teams) and
// follow the tasks in development of a team ("Acompanhamento"). A double click shows a task in
// the detail viewer; a record link opens the screen on one task (getRegistro).
//
// The referenced-task picker TfCns_TarefaRef is this screen with a select button and without
// the "Acompanhamento" page.

#include "core/IMainForm.h"
#include "widgets/TPNForm.h"

#include <QPointer>

class QModelIndex;
class QStyleOptionViewItem;
class QAction;
class TCaixasConsulta;
class TGradeAcompanhamento;
class TCns_ReqDesenvolvimentoAcompanhamento;
class TCns_TarefaDesenvolvimento;
class TCns_TarefaGeral;
class TCns_TarefaLogDesenvAcompanhamento;
class TCns_TarefaPontuacao;
class TMultiSelect;
class TPNButton;
class TPNButtonEdit;
class TPNComboBox;
class TPNEdit;
class TPNGrid;
class TPNLabel;
class TPNMaskEdit;
class TPNMemo;
class TPNPageControl;
class TPNPanel;
class TPNTabSheet;

class TfCns_Tarefa : public TPNForm, public IRegisterForm {
    Q_OBJECT

public:
    explicit TfCns_Tarefa(QWidget *pParent = nullptr);
    ~TfCns_Tarefa() override;

    // The screen on the task pID alone, whatever the criteria typed on it.
    void getRegistro(int pID, const Variant &pTipo) override;

    // The background of a "Consulta" row of the task status pStatus; invalid outside 0..9.
    static QColor CorStatus(int pStatus);

    // The user's teams as the "Equipes" chips, in the database's order.
    void CarregarEquipesUsuario();
    void AbrirAcompanhamento();
    // The attachment chosen among the task's, written to the user's temporary folder and opened.
    void AbrirAnexoConsulta(int pTarefa);

    TCns_TarefaGeral *Consulta() const { return FConsulta; }
    TCns_TarefaDesenvolvimento *ConsultaDesenvolvimento() const { return FConsultaDesenvolvimento; }
    TCns_ReqDesenvolvimentoAcompanhamento *CnsReqDesenvolvimento() const { return FCnsReqDesenvolvimento; }
    TCns_TarefaLogDesenvAcompanhamento *CnsReqLogDesen() const { return FCnsReqLogDesen; }
    int VersaoAc() const { return FVersaoAc; }
    int EquipeAc() const { return FEquipeAC; }

    TPNPageControl *PgCtrl_Principal = nullptr;
    TPNTabSheet *TabSht_Acompanhamento = nullptr;
    TPNTabSheet *TabSht_Consulta = nullptr;

    TPNEdit *Ed_Codigo = nullptr;
    TPNButtonEdit *BtnEd_Cliente = nullptr;
    TPNLabel *Lbl_Cliente = nullptr;
    TPNButtonEdit *BtnEd_Versao = nullptr;
    TPNLabel *Lbl_Versao = nullptr;
    TPNButtonEdit *BtnEd_Projeto = nullptr;
    TPNLabel *Lbl_Projeto = nullptr;
    TPNButtonEdit *BtnEd_Sistema = nullptr;
    TPNLabel *Lbl_Sistema = nullptr;
    TPNButtonEdit *BtnEd_EmpresaGrupo = nullptr;
    TPNLabel *Lbl_EmpresaGrupo = nullptr;
    TPNButtonEdit *BtnEd_Usuario = nullptr;
    TPNLabel *Lbl_Usuario = nullptr;
    TPNButtonEdit *BtnEd_Programador = nullptr;
    TPNLabel *Lbl_Programador = nullptr;
    TPNButtonEdit *BtnEd_Tester = nullptr;
    TPNLabel *Lbl_Tester = nullptr;
    TPNComboBox *CmbBox_Tipo = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNLabel *Lbl_ReuniaoVersao = nullptr;
    TPNComboBox *CmbBox_ReuniaoVersao = nullptr;
    TPNComboBox *CmbBox_Ordenacao = nullptr;
    TPNMaskEdit *MskEd_DataIni = nullptr;
    TPNMaskEdit *MskEd_DataFin = nullptr;
    TPNEdit *Ed_Assunto = nullptr;
    TPNMemo *Mmo_Descricao = nullptr;
    TMultiSelect *Mult_Equipe = nullptr;
    TPNPanel *Pnl_BotoesConsulta = nullptr;
    TPNButton *Btn_Pesquisar = nullptr;
    TPNButton *Btn_LimparFiltro = nullptr;
    TPNGrid *Grd_Consulta = nullptr;

    TPNButtonEdit *BtnEd_VersaoAcompanhamento = nullptr;
    TPNLabel *Lbl_VersaoAcompanhamento = nullptr;
    TPNButtonEdit *BtnEd_Equipe = nullptr;
    TPNLabel *Lbl_Equipe = nullptr;
    TPNButton *Btn_PesquisarAcompanhamento = nullptr;
    TPNPageControl *PgCtrl_Acompanhamento = nullptr;
    TPNTabSheet *TabSht_Desenvolvimento = nullptr;
    TPNTabSheet *TabSht_Pontuacao = nullptr;
    TPNPanel *Pnl_Desenvolvimento = nullptr;
    TGradeAcompanhamento *Grd_TarefasDesenvolvimento = nullptr;
    // "Anexo" of the "Tarefa" card's pop-up.
    QAction *A2 = nullptr;
    TPNGrid *Grd_Pontuacao = nullptr;

protected:
    // The picker's form: a normal window, not the open console.
    struct TDialogo { };
    TfCns_Tarefa(QWidget *pOwner, TDialogo);

    void showEvent(QShowEvent *pEvento) override;
    void FormShow();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void Btn_PesquisarClick();
    void Btn_LimparFiltroClick();
    void Btn_PesquisarAcompanhamentoClick();
    void Grd_ConsultaDblClick();
    void A2Click();

    TCns_TarefaGeral *FConsulta = nullptr;

private:
    void Criar(bool pFilha);
    void Montagem();
    void RegistrarCaixas();
    void LigarAcoes();
    void MontarDesenvolvimento();

    TCns_TarefaDesenvolvimento *FConsultaDesenvolvimento = nullptr;
    TCns_ReqDesenvolvimentoAcompanhamento *FCnsReqDesenvolvimento = nullptr;
    TCns_TarefaLogDesenvAcompanhamento *FCnsReqLogDesen = nullptr;
    TCns_TarefaPontuacao *FConsultaPontuacao = nullptr;
    TCaixasConsulta *FCaixas = nullptr;
    int FVersaoAc = 0;
    int FEquipeAC = 0;
    bool FMostrado = false;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCns_Tarefa> fCns_Tarefa;

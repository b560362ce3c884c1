#pragma once
// The parameter screen of the task reports ("Relatórios" > "Tarefas"): the report kind, the
// task, customer, user, version, team and project, the system picker, the period of the
// request date, the task type (offered only for "Por Tipo"), the system type and the status.

#include "reports/TfRel_.h"

#include <QPointer>

class TMultiSelect;
class TPNEdit;

class TfRel_Tarefa : public TfRel_ {
    Q_OBJECT

public:
    explicit TfRel_Tarefa(QWidget *pParent = nullptr);
    ~TfRel_Tarefa() override;

    // The kinds, in the order of CmbBox_Relatorio.
    enum TRelatorio : quint8 { Rel_Analitico, Rel_Historico, Rel_PorTipo };

    TPNComboBox *CmbBox_Relatorio = nullptr;
    TPNEdit *Ed_TarefaID = nullptr;
    TPNButtonEdit *BtnEd_Cliente = nullptr;
    TPNLabel *Lbl_Cliente = nullptr;
    TPNButtonEdit *BtnEd_Atendente = nullptr;
    TPNLabel *Lbl_Atendente = nullptr;
    TPNButtonEdit *BtnEd_Versao = nullptr;
    TPNLabel *Lbl_Versao = nullptr;
    TPNButtonEdit *BtnEd_Equipe = nullptr;
    TPNLabel *Lbl_Equipe = nullptr;
    TPNButtonEdit *BtnEd_Projeto = nullptr;
    TPNLabel *Lbl_Projeto = nullptr;
    TMultiSelect *Mult_Sistema = nullptr;
    TPNMaskEdit *MkEd_DataIni = nullptr;
    TPNMaskEdit *MkEd_DataFim = nullptr;
    TPNComboBox *CmbBox_Tipo = nullptr;
    TPNComboBox *CmbBox_TipoSistema = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNButton *btnGerar = nullptr;

private:
    void Montar();
    void RegistrarConsultas();
    void CmbBox_RelatorioChange();
    void btnGerarClick();
};

extern QPointer<TfRel_Tarefa> fRel_Tarefa;

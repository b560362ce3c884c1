#pragma once
// The filter bar above the task queues of the analysis and development hand-over screens:
// codes typed or picked through lookups with their descriptions beside them, "Pesquisar" and
// "Limpar Pesquisa [F4]". The bar sets the filters of the screen's task list; the screen adds
// its fixed conditions (OnPesquisar) and opens the list. The two variants differ in the
// caption of the ID, the date and the system comparison (analysis) against the status list
// (hand-over), and in the hand-over accepting inactive teams.

#include "widgets/TPNControles.h"

#include <functional>

class TCaixasConsulta;
class TCns_Tarefa;
class TPNForm;

class TFrm_TarefaFiltro : public TPNFrame {
    Q_OBJECT
public:
    enum class TVariante : quint8 { Analise, Repasse };

    // pTela is the screen the bar stands on: F5 and the lookups move its focus.
    TFrm_TarefaFiltro(TVariante pVariante, TPNForm *pTela, QWidget *pParent = nullptr);

    // The screen's list; the bar only sets its filters.
    void SetConsulta(TCns_Tarefa *pConsulta) { FConsulta = pConsulta; }
    // The screen's fixed conditions and the opening, run by "Pesquisar" after the bar's filters.
    std::function<void(TCns_Tarefa &)> OnPesquisar;
    // What else the screen empties on "Limpar Pesquisa [F4]".
    std::function<void()> OnLimpar;

    // The typed filters into the list, then the screen's step.
    void Btn_PesquisarClick();
    void Btn_LimparClick();
    // The status list's value (hand-over): 1 or 4.
    int StatusEscolhido() const;

    TPNLabel *Lbl_ID = nullptr;
    TPNEdit *Ed_ID = nullptr;
    TPNEdit *Ed_Assunto = nullptr;
    TPNButtonEdit *BtnEd_Usuario = nullptr;
    TPNLabel *Lbl_Usuario = nullptr;
    TPNButtonEdit *BtnEd_Cliente = nullptr;
    TPNLabel *Lbl_Cliente = nullptr;
    TPNButtonEdit *BtnEd_Versao = nullptr;
    TPNLabel *Lbl_Versao = nullptr;
    TPNButtonEdit *BtnEd_Projeto = nullptr;
    TPNLabel *Lbl_Projeto = nullptr;
    TPNButtonEdit *BtnEd_Sistema = nullptr;
    TPNLabel *Lbl_Sistema = nullptr;
    TPNComboBox *Cmb_Comparacao = nullptr; // analysis only
    TPNButtonEdit *BtnEd_Equipe = nullptr;
    TPNLabel *Lbl_Equipe = nullptr;
    TPNMaskEdit *MEd_DataSolicitacao = nullptr; // analysis only
    TPNComboBox *Cmb_Status = nullptr; // hand-over only
    TPNButton *Btn_Pesquisar = nullptr;
    TPNButton *Btn_Limpar = nullptr;

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void RegistrarCaixas();
    QString CondicaoEquipe() const;

    TVariante FVariante;
    TPNForm *FTela;
    TCaixasConsulta *FCaixas = nullptr;
    TCns_Tarefa *FConsulta = nullptr;
};

#pragma once
// "Log de Layouts Dinâmicos" ("Desenvolvimento" > "Relatórios Dinâmicos" > "Logs de Alterações
// de Relatórios"): the stored versions of one layout, of the layout of one report, or of every
// layout, newest first, and "Reverter para essa versão", which writes the chosen version back.
// "Exclusão" lists deletions only; its search still takes the ids typed before the switch.
//
// The report definition screen keeps an instance of its own, opened on a layout through
// PesquisarLayout.

#include "widgets/TPNForm.h"

#include <QPointer>

class TCaixasConsulta;
class TCns_LogLayoutDinamico;
class TPNButton;
class TPNButtonEdit;
class TPNComboBox;
class TPNGrid;
class TPNLabel;

class TfCns_LogLayoutDinamico : public TPNForm {
    Q_OBJECT

public:
    explicit TfCns_LogLayoutDinamico(QWidget *pParent = nullptr);
    ~TfCns_LogLayoutDinamico() override;

    // Writes pIdLayout into BtnEd_Layout, names it as leaving the edit does, and searches; the
    // caller then shows the screen, which keeps this search.
    void PesquisarLayout(qint64 pIdLayout);

    TPNComboBox *CmbBox_Tipo = nullptr;
    TPNButtonEdit *BtnEd_Layout = nullptr;
    TPNLabel *DBLbl_Layout = nullptr;
    TPNButtonEdit *BtnEd_Relatorio = nullptr;
    TPNLabel *DBLbl_Relatorio = nullptr;
    TPNButton *Btn_Pesquisar = nullptr;
    TPNButton *Btn_LimparPesquisa = nullptr;
    TPNButton *Btn_Reverter = nullptr;
    TPNGrid *DBGrd = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void Montagem();
    void LigarAcoes();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void CmbBox_TipoChange();
    void Btn_PesquisarClick();
    void Btn_LimparPesquisaClick();
    void Btn_ReverterClick();

    TCns_LogLayoutDinamico *FConsulta = nullptr;
    TCaixasConsulta *FCaixas = nullptr;
    // A search asked for through PesquisarLayout survives the next showing.
    bool FManterPesquisa = false;
};

// The instance the menu opens.
extern QPointer<TfCns_LogLayoutDinamico> fCns_LogLayoutDinamico;

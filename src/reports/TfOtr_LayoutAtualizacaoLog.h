#pragma once
// "Atualização de Relatório/Layout Dinâmico" ("Teste"): the released reports and layouts by
// their customer-update status and release date ("Consulta", by default those still needing
// the update released more than seven days ago) and, on "Principal", the update log of the
// chosen one with "Atualizar Manualmente", which marks its layout updated and records the
// update in one transaction.
//
// "Principal" without a current row (no search yet, the search cleared, or nothing found)
// lists the whole log with no layout and without the button.

#include "widgets/TPNForm.h"

#include <QPointer>

class TAbsTransaction;
class TCad_LayoutAtualizacaoLog;
class TCad_LayoutDinamico;
class TCaixasConsulta;
class TCns_LayoutAtualizacaoLog;
class TCns_RelatorioLayout;
class TPNButton;
class TPNButtonEdit;
class TPNComboBox;
class TPNEdit;
class TPNGrid;
class TPNLabel;
class TPNMaskEdit;
class TPNPageControl;
class TPNTabSheet;

class TfOtr_LayoutAtualizacaoLog : public TPNForm {
    Q_OBJECT

public:
    explicit TfOtr_LayoutAtualizacaoLog(QWidget *pParent = nullptr);
    ~TfOtr_LayoutAtualizacaoLog() override;

    TPNPageControl *PgCtrl_Principal = nullptr;
    TPNTabSheet *TbSht_Consulta = nullptr;
    TPNTabSheet *TbSht_Principal = nullptr;
    TPNEdit *Ed_Codigo = nullptr;
    TPNButtonEdit *BtnEd_Cliente = nullptr;
    TPNLabel *Lbl_Cliente = nullptr;
    TPNEdit *Ed_Descricao = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNMaskEdit *MskEd_Data = nullptr;
    TPNButton *Btn_Pesquisar = nullptr;
    TPNButton *Btn_LimparPesquisa = nullptr;
    TPNGrid *DBGrd_Consulta = nullptr;
    TPNLabel *DBLbl_Status = nullptr;
    TPNGrid *DBGrid_Log = nullptr;
    TPNButton *Btn_AtualizarManualmente = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void Montagem();
    void LigarAcoes();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void Btn_PesquisarClick();
    void Btn_LimparPesquisaClick();
    void Btn_AtualizarManualmenteClick();
    void PgCtrl_PrincipalChange();
    // The log and the layout of the list's current row, or the whole log and no layout.
    void CarregarPrincipal();
    bool TemLinhaAtual() const;
    // The typed release day, or 0: a text that is no date is reported and searched without.
    double DataDigitada();

    TCns_RelatorioLayout *FConsulta = nullptr;
    TCns_LayoutAtualizacaoLog *FConsultaLog = nullptr;
    // The layout and its log row are written in this one transaction.
    TAbsTransaction *FTransacao = nullptr;
    TCad_LayoutDinamico *FCadastro = nullptr;
    TCad_LayoutAtualizacaoLog *FCadastroLog = nullptr;
    TCaixasConsulta *FCaixas = nullptr;
};

// The instance the menu opens.
extern QPointer<TfOtr_LayoutAtualizacaoLog> fOtr_LayoutAtualizacaoLog;

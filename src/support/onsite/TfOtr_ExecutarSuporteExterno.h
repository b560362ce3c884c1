#pragma once
// "Meus Suportes Externos": the visits of a day in which one technician takes part, as the
// technician or as the companion. "Executar" opens that technician's external ticket for the
// visit and starts it in its attendance window; finishing the ticket there marks the visit
// executed. Without the right "FuncAlteraTecnicoEmpresa" the user sees only the visits of his
// own employee in the current company.

#include "core/Rtl_Variant.h"
#include "widgets/TPNForm.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QPointer>

class QCalendarWidget;
class TCad_AgendaSuporteExterno;
class TCns_AgendaSuporteExterno;
class TPNButton;
class TPNButtonEdit;
class TPNGrid;
class TPNLabel;
class TPNMemo;
class TPNPageControl;
class TPNTabSheet;

class TfOtr_ExecutarSuporteExterno : public TPNForm {
    Q_OBJECT

public:
    explicit TfOtr_ExecutarSuporteExterno(QWidget *pParent = nullptr);
    ~TfOtr_ExecutarSuporteExterno() override;

    TCad_AgendaSuporteExterno *Cadastro() const { return FCadastro; }
    TCns_AgendaSuporteExterno *Consulta() const { return FConsulta; }

    TPNPageControl *PgCtrl_Cadastro = nullptr;
    TPNTabSheet *TabSht_Consulta = nullptr;
    TPNTabSheet *TabSht_Agendamento = nullptr;
    QCalendarWidget *Cld_Calendario = nullptr;
    TPNButton *Btn_Hoje = nullptr;
    TPNButtonEdit *BtnEd_Norvia = nullptr;
    TPNLabel *Lbl_Norvia = nullptr;
    TPNButtonEdit *BtnEd_Tecnico = nullptr;
    TPNLabel *Lbl_Tecnico = nullptr;
    TPNButton *Btn_Atualizar = nullptr;
    TPNGrid *DBGrid_Calendario = nullptr;
    TPNMemo *DBMm_Observacao = nullptr;
    TPNMemo *DBMm_InstrucoesAdicionais = nullptr;
    TPNButton *Btn_Executar = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    TPN_Layout::TItem PaginaConsulta();
    TPN_Layout::TItem PaginaAgendamento();
    void LigarCampos();
    void LigarAcoes();

    void FormShow();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void AbrirDados();
    void Btn_ExecutarClick();
    void ShowPesquisa(TPNButtonEdit *pCaixa);
    void ExitShowPesquisa(TPNButtonEdit *pCaixa);
    void DBGrid_CalendarioDblClick();
    void PgCtrl_CadastroChange();
    void HabilitaForm(bool pEnabled);
    bool ListaTemLinha() const;
    // The ticket technician pTecnico already has on the list's current visit; null for none.
    Variant TicketDoTecnico(int pTecnico) const;

    TCns_AgendaSuporteExterno *FConsulta = nullptr;
    TCad_AgendaSuporteExterno *FCadastro = nullptr;
    int FNorviaID = 0;
};

// The open screen, cleared when it is freed.
extern QPointer<TfOtr_ExecutarSuporteExterno> fOtr_ExecutarSuporteExterno;

#pragma once
// "Agendar Suporte Externo": the calendar picks a day, "Consulta" lists that day's visits of the
// chosen company coloured by their state, "Principal" edits one visit. The screen alternates
// between browsing (the list; new, edit and cancel-visit) and editing (the visit; save and
// cancel), and cannot be closed while editing.
//
// The home panel's card of the user's visits opens it and shows one visit (GetSuporteExterno);
// from then on the list keeps that visit's filter until the screen is closed.

#include "core/ISuporteExterno.h"
#include "widgets/TPNForm.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QPointer>

class QCalendarWidget;
class TCad_AgendaSuporteExterno;
class TCns_AgendaSuporteExterno;
class TPNButton;
class TPNButtonEdit;
class TPNComboBox;
class TPNDateEdit;
class TPNEdit;
class TPNGrid;
class TPNLabel;
class TPNMaskEdit;
class TPNMemo;
class TPNPageControl;
class TPNScrollBox;
class TPNTabSheet;

class TfCad_AgendaSuporteExterno : public TPNForm, public ISuporteExterno {
    Q_OBJECT

public:
    explicit TfCad_AgendaSuporteExterno(QWidget *pParent = nullptr);
    ~TfCad_AgendaSuporteExterno() override;

    // The list filtered to visit pSupId (and, from then on, to whatever day and company the
    // screen also filters), and that visit on "Principal".
    void GetSuporteExterno(int pSupId) override;

    TCad_AgendaSuporteExterno *Cadastro() const { return FCadastro; }
    TCns_AgendaSuporteExterno *Consulta() const { return FConsulta; }

    TPNPageControl *PgCtrl_Cadastro = nullptr;
    TPNTabSheet *TabSht_Consulta = nullptr;
    TPNTabSheet *TabSht_Principal = nullptr;
    QCalendarWidget *Cld_Calendario = nullptr;
    TPNButton *Btn_Hoje = nullptr;
    TPNButtonEdit *BtnEd_Norvia = nullptr;
    TPNLabel *Lbl_Norvia = nullptr;
    TPNButton *Btn_Atualizar = nullptr;
    TPNGrid *DBGrid_Calendario = nullptr;
    TPNScrollBox *ScrlBox_Principal = nullptr;
    TPNLabel *DBEd_ID = nullptr;
    TPNEdit *DBEd_Status = nullptr;
    TPNDateEdit *DBEd_DataInicio = nullptr;
    TPNMaskEdit *DBEd_HoraInicio = nullptr;
    TPNDateEdit *DBEd_DataFim = nullptr;
    TPNMaskEdit *DBEd_HoraFim = nullptr;
    TPNButtonEdit *DBBtnED_Cliente = nullptr;
    TPNLabel *DBLbl_Cliente = nullptr;
    TPNLabel *DBLbl_Vendedor = nullptr;
    TPNLabel *DBLbl_CidadeCliente = nullptr;
    TPNButtonEdit *DBBtnEd_CadSuporte = nullptr;
    TPNLabel *DBLbl_CadSuporte = nullptr;
    TPNButtonEdit *DBBtnEd_CadAcompanhante = nullptr;
    TPNLabel *DBlbl_CadAcompanhante = nullptr;
    TPNButtonEdit *DBBtnEd_Veiculo = nullptr;
    TPNLabel *DBLbl_Veiculo = nullptr;
    TPNComboBox *DBCmbBox_Tipo_Passageiro = nullptr;
    TPNButtonEdit *DbBtnEd_Norvia = nullptr;
    TPNLabel *DbLbl_Norvia = nullptr;
    TPNEdit *DBEd_Confirmacao = nullptr;
    TPNMemo *DBMm_Observacao = nullptr;
    TPNMemo *DBMm_InstrucoesAdicionais = nullptr;
    TPNLabel *DBLbl_Usuario = nullptr;
    TPNButton *Btn_Novo = nullptr;
    TPNButton *Btn_Editar = nullptr;
    TPNButton *Btn_Gravar = nullptr;
    TPNButton *Btn_Cancelar = nullptr;
    TPNButton *Btn_CancelarAgendamento = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    TPN_Layout::TItem PaginaConsulta();
    TPN_Layout::TItem PaginaPrincipal();
    TPN_Layout::TItem Botoes();
    void LigarCampos();
    void LigarAcoes();

    void FormShow();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void FormCloseQuery(QObject *Sender, bool &CanClose);
    void AbrirAgenda();
    void AbrirLista();
    void HabilitaForm(bool pEnabled);
    void PgCtrl_CadastroChange();
    void Btn_NovoClick();
    void Btn_EditarClick();
    void Btn_GravarClick();
    void Btn_CancelarClick();
    void Btn_CancelarAgendamentoClick();
    void DBGrid_CalendarioDblClick();
    void BtnEd_NorviaExit();
    void ShowPesquisa(TPNButtonEdit *pCaixa);

    bool ListaTemLinha() const;
    bool ControleEmpresaPadrao() const;

    TCns_AgendaSuporteExterno *FConsulta = nullptr;
    TCad_AgendaSuporteExterno *FCadastro = nullptr;
    // The filters the list keeps between openings: the company last taken from the box and
    // the visit of GetSuporteExterno.
    int FNorviaID = 0;
    int FSupId = 0;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_AgendaSuporteExterno> fCad_AgendaSuporteExterno;

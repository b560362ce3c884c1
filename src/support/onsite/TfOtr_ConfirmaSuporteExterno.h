#pragma once
// "Confirmação de Suporte Externo": the scheduled visits of a day not yet confirmed with the
// customer, everything needed to call the customer (contacts, telephones, e-mails, billing
// address), and "Confirmar Suporte", which marks the visit confirmed and appends the note of the
// call, when one was typed, to the visit's reason. A confirmed visit leaves the list.

#include "core/Rtl_Variant.h"
#include "widgets/TPNForm.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QPointer>

class QCalendarWidget;
class TCad_CadastroEnderecoFaturamento;
class TCad_Cliente;
class TCns_ConfirmaSuporteExterno;
class TOtr_ConfirmaSuporteExterno;
class TPNButton;
class TPNButtonEdit;
class TPNComboBox;
class TPNEdit;
class TPNGrid;
class TPNLabel;
class TPNMemo;
class TPNPageControl;
class TPNTabSheet;

class TfOtr_ConfirmaSuporteExterno : public TPNForm {
    Q_OBJECT

public:
    explicit TfOtr_ConfirmaSuporteExterno(QWidget *pParent = nullptr);
    ~TfOtr_ConfirmaSuporteExterno() override;

    TOtr_ConfirmaSuporteExterno *Cadastro() const { return FCadastro; }
    TCns_ConfirmaSuporteExterno *Consulta() const { return FConsulta; }

    TPNPageControl *PgCtrl_Cadastro = nullptr;
    TPNTabSheet *TabSht_Consulta = nullptr;
    TPNTabSheet *TabSht_Principal = nullptr;
    QCalendarWidget *Cld_Calendario = nullptr;
    TPNButton *Btn_Hoje = nullptr;
    TPNButtonEdit *BtnEd_Norvia = nullptr;
    TPNLabel *Lbl_Norvia = nullptr;
    TPNButton *Btn_Atualizar = nullptr;
    TPNGrid *DBGrid_Calendario = nullptr;
    TPNPageControl *PgCtrl_Detalhe = nullptr;
    TPNTabSheet *TabSht_Motivo = nullptr;
    TPNTabSheet *TabSht_Instrucoes = nullptr;
    TPNTabSheet *TabSht_Endereco = nullptr;
    TPNMemo *DBMm_Observacao = nullptr;
    TPNMemo *Mm_Confirmacao = nullptr;
    TPNMemo *DBMm_InstrucoesAdicionais = nullptr;
    TPNComboBox *DBCmbBox_UF = nullptr;
    TPNButton *Btn_Confirmar = nullptr;
    TPNButton *Btn_Cancelar = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    TPN_Layout::TItem PaginaConsulta();
    TPN_Layout::TItem PaginaPrincipal();
    TPN_Layout::TItem Endereco();
    void LigarCampos();
    void LigarAcoes();

    void FormShow();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void AbrirAgenda();
    void BtnEd_NorviaExit();
    void ShowPesquisa();
    void DBGrid_CalendarioDblClick();
    void PgCtrl_CadastroChange();
    void HabilitaForm(bool pEnabled);
    void Btn_ConfirmarClick();
    void Btn_CancelarClick();
    void CarregarVisita(const Variant &pId);
    bool ListaTemLinha() const;

    TCns_ConfirmaSuporteExterno *FConsulta = nullptr;
    TOtr_ConfirmaSuporteExterno *FCadastro = nullptr;
    TCad_Cliente *FCliente = nullptr;
    TCad_CadastroEnderecoFaturamento *FEndereco = nullptr;
    int FNorviaID = 0;
};

// The open screen, cleared when it is freed.
extern QPointer<TfOtr_ConfirmaSuporteExterno> fOtr_ConfirmaSuporteExterno;

#pragma once
// The "Autorização" page of the support customer screen: the customer's authorisations in a
// list and a panel, each with its operation, the service performed and the document the
// customer signed, which opens through the one opener of attachments.

#include "widgets/TPNControles.h"

class TAutorizacaoEdicao;
class TCad_Autorizacao;
class TPNButton;
class TPNButtonEdit;
class TPNComboBox;
class TPNGrid;
class TPNLabel;
class TPNMemo;
class TPNPanel;

class TClienteSuporteAutorizacao : public TPNFrame {
    Q_OBJECT

public:
    // pAutorizacao is a detail of the screen's customer record; it outlives the page.
    explicit TClienteSuporteAutorizacao(TCad_Autorizacao &pAutorizacao, QWidget *pParent = nullptr);

    // The panel's state: editing between "Novo"/"Editar" and a save or cancel.
    void HabilitaAutorizacao(bool pEditando);

    TPNPanel *Pnl_Autorizacao = nullptr;
    TPNComboBox *DBCmbBox_AutorizacaoOperacao = nullptr;
    TPNLabel *DBLbl_AutorizacaoData = nullptr;
    TPNLabel *DBLbl_AutorizacaoUsuario = nullptr;
    TPNMemo *DBMemo_AutorizacaoServico = nullptr;
    TPNButtonEdit *BtnEd_Arquivo = nullptr;
    TPNButton *Btn_AutorizacaoNovo = nullptr;
    TPNButton *Btn_AutorizacaoEditar = nullptr;
    TPNButton *Btn_AutorizacaoGravar = nullptr;
    TPNButton *Btn_AutorizacaoCancelar = nullptr;
    TPNButton *Btn_AutorizacaoAnexoAbrir = nullptr;
    TPNButton *Btn_AutorizacaoAnexoDownload = nullptr;
    TPNGrid *DBGrid_Autorizacao = nullptr;

private:
    TAutorizacaoEdicao *FEdicao = nullptr;
};

#pragma once
// The "SAT" page of the support customer screen: the customer's SAT fiscal devices in a list
// and a panel, each device with the AC signature of the commercial application. The device
// buttons need FuncSatCliente, generating a signature FuncGeraAssinaturaAC; a signature made
// while a device is being inserted or edited is stored with the customer's CNPJ.

#include "widgets/TPNControles.h"

class TCad_CadastroClienteSAT;
class TCad_Cliente;
class TPNButton;
class TPNComboBox;
class TPNEdit;
class TPNGrid;
class TPNLabel;
class TPNPanel;

class TClienteSuporteSAT : public TPNFrame {
    Q_OBJECT

public:
    // pClienteSAT is a detail of pCadastro; both outlive the page.
    TClienteSuporteSAT(
        TCad_Cliente &pCadastro, TCad_CadastroClienteSAT &pClienteSAT, QWidget *pParent = nullptr);

    // The panel's state: editing between "Novo"/"Editar" and a save or cancel.
    void HabilitaSAT(bool pEditando);

    TPNPanel *Pnl_SAT = nullptr;
    TPNComboBox *DBCmbBox_SATModelo = nullptr;
    TPNEdit *DBEdt_SATNumeroSerie = nullptr;
    TPNEdit *DBEdt_SATCodigoAtivacao = nullptr;
    TPNLabel *DBLbl_SATCNPJ = nullptr;
    TPNLabel *DBLbl_SATTipoCNPJ = nullptr;
    TPNButton *BtnSAT_Novo = nullptr;
    TPNButton *BtnSAT_Editar = nullptr;
    TPNButton *BtnSAT_Excluir = nullptr;
    TPNButton *BtnSAT_Gravar = nullptr;
    TPNButton *BtnSAT_Cancelar = nullptr;
    TPNButton *BtnSat_GerarAssinatura = nullptr;
    TPNGrid *DBGrid_ClienteSAT = nullptr;

private:
    void Ligar();
    void BtnSAT_NovoClick();
    void BtnSAT_EditarClick();
    void BtnSAT_ExcluirClick();
    void BtnSAT_GravarClick();
    void BtnSAT_CancelarClick();
    void BtnSat_GerarAssinaturaClick();
    bool TemLinha() const;

    TCad_Cliente &FCadastro;
    TCad_CadastroClienteSAT &FCad_ClienteSAT;
};

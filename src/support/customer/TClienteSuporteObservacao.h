#pragma once
// The "Observação - Suporte" page of the support customer screen: the support team's notes
// about the customer and the notes of its company group. Editing needs the permission
// FuncSetObsClienteSuporte; "Salvar" writes the customer and its group in one transaction,
// so that neither is saved without the other.

#include "widgets/TPNControles.h"

class TCad_Cliente;
class TCad_EmpresasGrupo;
class TPNButton;
class TPNMemo;

class TClienteSuporteObservacao : public TPNFrame {
    Q_OBJECT

public:
    // pGrupo is the screen's group record, a root on pCadastro's transaction (no detail of
    // it), loaded with the customer's group or emptied; both outlive the page. Raises
    // TExceptionErroInterno when they do not share the transaction.
    TClienteSuporteObservacao(
        TCad_Cliente &pCadastro, TCad_EmpresasGrupo &pGrupo, QWidget *pParent = nullptr);

    TPNMemo *DBMemo_ObservacaoSuporte = nullptr;
    TPNMemo *DBMemo_ObservacaoGrupo = nullptr;
    TPNButton *Btn_ObsSupEditar = nullptr;
    TPNButton *Btn_ObsSupGravar = nullptr;
    TPNButton *Btn_ObsSupCancelar = nullptr;

private:
    void Btn_ObsSupEditarClick();
    void Btn_ObsSupGravarClick();
    void Btn_ObsSupCancelarClick();
    void EditarGrupo();
    void HabilitaEdicao(bool pEditando);

    TCad_Cliente &FCadastro;
    TCad_EmpresasGrupo &FCad_EmpresasGrupo;
};

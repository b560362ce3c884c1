#pragma once
// The test runs of one development request grouped by tester: a tab per tester who ever ran a
// test of it (" (ERRO)" after the name while his analysis row stands at "Erro no Teste"), and
// under the tabs a list of that tester's runs, newest start first. The request screens, the
// test analysis and the task detail viewer carry it and call Carregar for each request shown.
// Each tab keeps its tester's id as tab data.

#include "widgets/TPNControles.h"

class TCns_RequisicaoTeste;

class TFrm_RequisicaoTeste : public TPNFrame {
    Q_OBJECT
public:
    explicit TFrm_RequisicaoTeste(QWidget *pParent = nullptr);

    // Builds the tabs of request pRequisicao and lists the first tester's runs. Any failure
    // raises TExceptionErroInterno "Erro na criação do histórico de testes!".
    void Carregar(int pRequisicao);
    // The runs of the active tab's tester.
    void PgCtrl_InformacoesChange();

    // The tester of tab pIndice (0 for the blank tab of a request without runs).
    int Testador(int pIndice) const;

    int FRequisicao = 0;
    // Leaves open runs (status 0) out of the list; set before the first Carregar.
    bool FFiltroNaoIniciado = false;
    TCns_RequisicaoTeste *FConsultaTeste = nullptr;

    TPNPageControl *PgCtrl_Informacoes = nullptr;
    TPNScrollBox *CtrlGd_Tester_1 = nullptr;

private:
    void MostrarExecucoes();

    bool FCarregando = false;
};

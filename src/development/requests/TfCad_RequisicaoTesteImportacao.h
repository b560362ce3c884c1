#pragma once
// "Meus Testes - Importação" ("Teste" > "Meus Testes - Importação"): the tester's list of the
// requests of data-import tasks, shown as on "Meus Testes", where the customer's import sheet
// ("Teste - Importação") is printed. No run starts here: "Iniciar Teste [F1]" and "Recusar
// Teste" only say that they are disabled, so the outcome buttons and the evidence stay shut.
//
// The list needs a team as on "Meus Testes" and, unless a request or a task id is typed, is
// narrowed to the chosen teams; it never asks for an analysis row.

#include "development/requests/TfCad_RequisicaoTeste.h"

class TfCad_RequisicaoTesteImportacao : public TfCad_RequisicaoTeste {
    Q_OBJECT

public:
    explicit TfCad_RequisicaoTesteImportacao(QWidget *pParent = nullptr);
    ~TfCad_RequisicaoTesteImportacao() override;

    static const QString &TextoDesativada();

protected:
    void HabilitaBotoesTeste(bool pEmTeste) override;
    void AtualizaConsulta() override;
    void showEvent(QShowEvent *pEvento) override;

private:
    void AvisarDesativada();
    void Btn_ImprimirClick();

    bool FOcultado = false;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_RequisicaoTesteImportacao> fCad_RequisicaoTesteImportacao;

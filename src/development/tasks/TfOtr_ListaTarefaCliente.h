#pragma once
// "Lista de Tarefas": the read-only list of what a version delivers to one customer, one text
// block per development request (TCns_ListaTarefaCliente). The update control opens it for the
// customer of its chosen row and the version typed in its filter through Abrir.

#include "widgets/TPNForm.h"

class TCns_ListaTarefaCliente;
class TPNScrollBox;

class TfOtr_ListaTarefaCliente : public TPNForm {
    Q_OBJECT

public:
    explicit TfOtr_ListaTarefaCliente(QWidget *pOwner = nullptr);
    ~TfOtr_ListaTarefaCliente() override;

    // The list of customer pIDCadastro in version pIDVersao (0: any), owned by pDono, shown
    // modally and freed when it closes.
    static void Abrir(QWidget *pDono, int pIDCadastro, int pIDVersao);

    int FIDCadastro = 0;
    int FIDVersao = 0;
    TCns_ListaTarefaCliente *FConsulta = nullptr;
    TPNScrollBox *CtrlGd_Tarefa = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void MostrarTarefas();
};

// The open list, cleared when it is freed.
extern QPointer<TfOtr_ListaTarefaCliente> fOtr_ListaTarefaCliente;

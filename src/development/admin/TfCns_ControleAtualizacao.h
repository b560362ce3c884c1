#pragma once
// The update control ("Suporte" > "Tarefa" > "Controle de Atualização"): the customers' systems
// with the newest build released to them, found by system, company group and version (typed
// by its name). "Lista de Tarefas" or a double click on a row shows what the typed version
// delivers to that row's customer (any version when none is typed).

#include "widgets/TPNForm.h"

#include <QPointer>

class TCns_ControleAtualizacao;
class TPNButton;
class TPNEdit;
class TPNGrid;
class TPNLabel;

class TfCns_ControleAtualizacao : public TPNForm {
    Q_OBJECT

public:
    explicit TfCns_ControleAtualizacao(QWidget *pParent = nullptr);
    ~TfCns_ControleAtualizacao() override;

    TPNEdit *Ed_Sistema = nullptr;
    TPNEdit *Ed_Grupo = nullptr;
    TPNEdit *Ed_Versao = nullptr;
    TPNLabel *Lbl_Versao = nullptr;
    TPNButton *BtBtn_Pesquisar = nullptr;
    TPNButton *BtBtn_LimparPesquisa = nullptr;
    TPNButton *Btn_ListaTarefas = nullptr;
    TPNGrid *Grd_Controle = nullptr;

    void BtBtn_PesquisarClick();
    void BtBtn_LimparPesquisaClick();
    void Btn_ListaTarefasClick();

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    // The version typed, by its name; 0 when none is typed.
    int VersaoDigitada();

    TCns_ControleAtualizacao *FCns = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCns_ControleAtualizacao> fCns_ControleAtualizacao;

#pragma once
// The scripts query ("Cadastro" > "Consulta - Scripts"): every version script found by code,
// version, system, author, status and part of its description, the newest first, with the
// chosen script's text below it. Nothing here changes a script.
//
// The list reads its rows as the grid shows them and reads a script's text only when its row
// is chosen, so a table of many scripts opens at once.

#include "ui_vcl/toolkit/TPN_Layout.h"
#include "widgets/TPNForm.h"

#include <QPointer>

class TCns_VersaoScript;
class TPNButton;
class TPNComboBox;
class TPNEdit;
class TPNGrid;
class TPNMemo;

class TfCns_Script : public TPNForm {
    Q_OBJECT

public:
    explicit TfCns_Script(QWidget *pParent = nullptr);
    ~TfCns_Script() override;

    TCns_VersaoScript *Consulta() const { return FCns; }

    TPNEdit *Ed_Codigo = nullptr;
    TPNEdit *Ed_Versao = nullptr;
    TPNEdit *Ed_Sistema = nullptr;
    TPNEdit *Ed_Usuario = nullptr;
    TPNEdit *Ed_Descricao = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNButton *BtBtn_Pesquisar = nullptr;
    TPNButton *BtBtn_LimparPesquisa = nullptr;
    TPNGrid *Grd_Scripts = nullptr;
    TPNMemo *Memo_Script = nullptr;

    void BtBtn_PesquisarClick();
    void BtBtn_LimparPesquisaClick();

protected:
    // A screen built on this one builds the controls itself, once its own steps exist.
    TfCns_Script(QWidget *pParent, bool pMontar);
    void showEvent(QShowEvent *pEvento) override;
    // The analysis screen adds its controls below the text.
    virtual TPN_Layout::TItem Acoes();
    // The status the search starts with: "Todos" here.
    virtual int StatusInicial() const { return 0; }
    // The id of the chosen row; 0 without one.
    int ScriptAtual() const;
    void MostrarScript();
    void Montagem();

private:
    TCns_VersaoScript *FCns = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCns_Script> fCns_Script;

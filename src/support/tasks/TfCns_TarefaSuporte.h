#pragma once
// "Consulta de Tarefas Suporte" ("Suporte" > "Tarefa" > "Consultar Tarefas"): anybody searches
// every support task by customer, department, requesting user, request period, state, kind and
// subject; a double click shows one task in full (TfCns_TarefaSuporteDetalhe).

#include "widgets/TPNForm.h"

#include <QPointer>

class TCad_TarefaSuporte;
class TCns_TarefaSuporte;
class TPNButton;
class TPNButtonEdit;
class TPNComboBox;
class TPNEdit;
class TPNGrid;
class TPNLabel;
class TPNMaskEdit;
class TPNMemo;

class TfCns_TarefaSuporte : public TPNForm {
    Q_OBJECT

public:
    explicit TfCns_TarefaSuporte(QWidget *pParent = nullptr);
    ~TfCns_TarefaSuporte() override;

    TPNButtonEdit *BtnEd_Empresa = nullptr;
    TPNLabel *Lbl_Empresa = nullptr;
    TPNButtonEdit *BtnEd_Depto = nullptr;
    TPNLabel *Lbl_Depto = nullptr;
    TPNButtonEdit *BtnEd_Usuario = nullptr;
    TPNLabel *Lbl_Usuario = nullptr;
    TPNMaskEdit *MskEd_DataIni = nullptr;
    TPNMaskEdit *MskEd_DataFim = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNComboBox *CmbBox_Tipo = nullptr;
    TPNEdit *Ed_Assunto = nullptr;
    TPNButton *Btn_Pesquisar = nullptr;
    TPNButton *Btn_LimparPesquisa = nullptr;
    TPNGrid *Grd_Tarefas = nullptr;

private:
    void Montagem();
    void LigarAcoes();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void PesquisarCodigo(TPNButtonEdit *pCampo);
    void UsuarioFuncionarioAtivo();
    void Btn_PesquisarClick();
    void Btn_LimparPesquisaClick();
    void Grd_TarefasDblClick();

    TCns_TarefaSuporte *FConsulta = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCns_TarefaSuporte> fCns_TarefaSuporte;

// "Detalhe da Tarefa do Suporte": one task, read-only, with its attachment to open or save.
class TfCns_TarefaSuporteDetalhe : public TPNForm {
    Q_OBJECT

public:
    explicit TfCns_TarefaSuporteDetalhe(QWidget *pOwner = nullptr);
    ~TfCns_TarefaSuporteDetalhe() override;

    void ShowDetalhe(int pTarefa);

    TPNMemo *DBMmo_Descricao = nullptr;
    TPNButton *Btn_AbrirAnexo = nullptr;
    TPNButton *Btn_SalvarAnexo = nullptr;

private:
    TCad_TarefaSuporte *FTarefa = nullptr;
};

#pragma once
// The authorisations screen of one customer, opened by the ticket screens: the customer's
// authorisations newest first, a new one registered with its operation, service and the
// document the customer signed (a file is required), the user's own ones edited, and the
// attached document opened or saved. Another user's authorisation cannot be changed and none
// can be deleted here.

#include "ui_vcl/dialogs/TModalEscurecer.h"

#include <QPointer>

class TAutorizacaoEdicao;
class TCad_Autorizacao;
class TCad_Cliente;
class TPNButton;
class TPNButtonEdit;
class TPNComboBox;
class TPNGrid;
class TPNLabel;
class TPNMemo;

class TfCad_ClienteAutorizacao : public TModalEscurecer {
    Q_OBJECT

public:
    explicit TfCad_ClienteAutorizacao(QWidget *pParent = nullptr);
    ~TfCad_ClienteAutorizacao() override;

    // Loads the customer pIdCliente and its authorisations.
    void CarregaDados(int pIdCliente);
    // What the ticket screens do: the screen for pIdCliente as a normal window, shown modally
    // and freed.
    static void Abrir(int pIdCliente, QWidget *pParent = nullptr);

    TCad_Autorizacao *Cad_Autorizacao() const { return FCad_Autorizacao; }

    TPNComboBox *DBCmbBox_Operacao = nullptr;
    TPNButtonEdit *BtnEd_Arquivo = nullptr;
    TPNMemo *DBMemo_Servico = nullptr;
    TPNLabel *DBLbl_Data = nullptr;
    TPNLabel *DBLbl_Usuario = nullptr;
    TPNButton *Btn_AutorizacaoNovo = nullptr;
    TPNButton *Btn_AutorizacaoEditar = nullptr;
    TPNButton *Btn_AutorizacaoCancelar = nullptr;
    TPNButton *Btn_AutorizacaoGravar = nullptr;
    TPNButton *Btn_AutorizacaoAnexoAbrir = nullptr;
    TPNButton *Btn_AutorizacaoAnexoDownload = nullptr;
    TPNGrid *DBGrd_Autorizacao = nullptr;

private:
    void FormShow();
    void FormCloseQuery(QObject *Sender, bool &CanClose);
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);

    TCad_Cliente *FCad_Cliente = nullptr;
    TCad_Autorizacao *FCad_Autorizacao = nullptr; // owned by the customer record
    TAutorizacaoEdicao *FEdicao = nullptr;
};

extern QPointer<TfCad_ClienteAutorizacao> fCad_ClienteAutorizacao;

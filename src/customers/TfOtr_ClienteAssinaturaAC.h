#pragma once
// The AC signature dialog of a customer's SAT device: in view mode it shows the stored
// signature; in insert mode it also takes the two CNPJs and generates a new one ("Gerar")
// with the house's certificate from "Norvia.ini" (GERAL CERTIFICADO_PATH, CERTIFICADO_PASS).

#include "ui_vcl/dialogs/TModalEscurecer.h"

class TOtr_ClienteAssinaturaAC;
class TPNButton;
class TPNMaskEdit;
class TPNMemo;
class TPNPanel;

enum class TFormMode : quint8 { TFrmMd_View, TFrmMd_Insert };

class TfOtr_ClienteAssinaturaAC : public TModalEscurecer {
    Q_OBJECT

public:
    explicit TfOtr_ClienteAssinaturaAC(QWidget *pOwner = nullptr);

    // The house CNPJ the calling screens offer: the installation setting "CNPJ_SOFTWARE_HOUSE",
    // empty by default.
    static QString CnpjSoftwareHouse();
    // Prepares the dialog as GetAssinatura does, without showing it.
    void Preparar(const QString &pEmpresaCNPJ, const QString &pClienteCNPJ, TFormMode pFormMode,
        const QString &pOldAssinatura);

    const QString &Assinatura() const { return FAssinatura; }

    TPNPanel *Pnl_Dados = nullptr;
    TPNMaskEdit *MskEd_CNPJSoftwareHouse = nullptr;
    TPNMaskEdit *MskEd_CNPJCliente = nullptr;
    TPNButton *Btn_Gerar = nullptr;
    TPNPanel *Pnl_Assinatura = nullptr;
    TPNMemo *Memo_Assinatura = nullptr;

private:
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void Btn_GerarClick();
    void ValidarCNPJ(TPNMaskEdit *pEdit, const QString &pMensagem);

    TOtr_ClienteAssinaturaAC *FGerador = nullptr;
    QString FAssinatura;
};

class T_ClienteAssunaturaAC {
public:
    T_ClienteAssunaturaAC() = delete;

    // The signature the dialog ends with: pOldAssinatura unless a new one was generated.
    static QString GetAssinatura(const QString &pEmpresaCNPJ, const QString &pClienteCNPJ,
        TFormMode pFormMode, const QString &pOldAssinatura);
};

#pragma once
// The observation dialog ("Observação"): a free text asked for, as the reason of a contested
// test error, or shown read-only. GetObservacao answers the text when "Gravar [F10]" closed it
// (an empty text too) and Null otherwise; read-only it always answers Null.
//
// TfCad_RequisicaoWebDocumentacao ("Alterações Documentação") asks whether a specific request
// changes the documentation and why; the caller binds its two controls to the request's
// DOCUMENTACAO and DOCUMENTACAO_JUSTIFICATIVA. "Gravar" needs a justification of 15 characters
// after trimming while the memo is enabled.

#include "core/Rtl_Variant.h"
#include "ui_vcl/dialogs/TModalEscurecer.h"

class TCad_Requisicao;
class TPNButton;
class TPNComboBox;
class TPNLabel;
class TPNMemo;

class TfOtr_Observacao : public TModalEscurecer {
    Q_OBJECT

public:
    explicit TfOtr_Observacao(QWidget *pOwner = nullptr);

    TPNLabel *Lbl_Observacao = nullptr;
    TPNMemo *Mem_Observacao = nullptr;
    TPNButton *Btn_Confirmar = nullptr;
    TPNButton *Btn_Cancel = nullptr;

protected:
    void FormShow(QObject *Sender) override;

private:
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
};

class TOtr_Observacao {
public:
    TOtr_Observacao() = delete;

    static Variant GetObservacao(const QString &pCaption, const QString &pObservacao, bool pReadyOnly);
};

class TfCad_RequisicaoWebDocumentacao : public TModalEscurecer {
    Q_OBJECT

public:
    explicit TfCad_RequisicaoWebDocumentacao(QWidget *pOwner = nullptr);

    static constexpr int kMinimoJustificativa = 15;

    // Binds the two controls to pRequisicao, enables them with pHabilitar and shows the dialog
    // modally; true when it closed with "Gravar".
    static bool Executar(TCad_Requisicao &pRequisicao, bool pHabilitar);

    TPNLabel *Lbl_AlteracaoDOC = nullptr;
    TPNComboBox *dbCmbBox_AlteracaoDOC = nullptr;
    TPNLabel *Lbl_JustificativaDOC = nullptr;
    TPNMemo *dbMM_JustificativaDOC = nullptr;
    TPNButton *bntOK = nullptr;
    TPNButton *btnCancel = nullptr;

private:
    void bntOKClick();
};

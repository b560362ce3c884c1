#pragma once
// "Impressora Padrao": the machine's default printer for seven kinds of printed document and,
// for six of them, whether a preview comes first. The choices live in "PESQUISA.INI", one
// section per kind (IMPRESSORA, VISUALIZA); they reach the file only on "Gravar".

#include "ui_vcl/dialogs/TModalEscurecer.h"

#include <QList>
#include <QPointer>

class TPNButton;
class TPNButtonEdit;
class TPNCheckBox;

class TfCfg_ImpressoraPadraoModal : public TModalEscurecer {
    Q_OBJECT

public:
    explicit TfCfg_ImpressoraPadraoModal(QWidget *AOwner = nullptr);

    void FormShow(QObject *Sender) override;
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void FormCloseQuery(QObject *Sender, bool &CanClose);
    void Btn_EditarClick();
    void Btn_GravarClick();
    void Btn_CancelarClick();
    // The button of every printer edit; the sender's tag names its row.
    void Btn_ButtonClick(QObject *Sender);
    // F5 in a printer edit chooses a printer, as its button does.
    void BtnEd_KeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);

    void Carregar();
    void Gravar();
    void HabilitaForm(bool pEnabled);

private:
    struct TLinha {
        QString Secao;
        TPNButtonEdit *Edit = nullptr;
        TPNCheckBox *Visualiza = nullptr; // none for the general printer
    };

    TPNButtonEdit *EditDaTag(int pTag) const;

    QList<TLinha> FLinhas;
    TPNButton *Btn_Editar = nullptr;
    TPNButton *Btn_Gravar = nullptr;
    TPNButton *Btn_Cancelar = nullptr;
};

// The open dialog, cleared when it is freed.
extern QPointer<TfCfg_ImpressoraPadraoModal> fCfg_ImpressoraPadraoModal;

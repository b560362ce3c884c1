#pragma once
// "Google Drive": sends one file to the logged-in user's Drive. "Enviar" links the account when
// needed, uploads the file and lets anyone with the link read it; the link then shows with
// "Copiar" (to the clipboard) and "Abrir" (in the browser), under the warning that whoever has
// it can see the file. A refusal shows Google's message and the dialog stays.

#include "widgets/TPNForm.h"

class TPNButton;
class TPNEdit;
class TPNLabel;
class TPNPanel;

class TfOtr_GoogleDriveSendClass : public TPNForm {
    Q_OBJECT
public:
    TfOtr_GoogleDriveSendClass(QWidget *AOwner, const QString &pArquivo);

    // Shows the dialog modally for that file; raises "Arquivo não encontrado!" when it is missing.
    static void SendArquivo(const QString &pArquivo);

    TPNLabel *Lbl_Arquivo;
    TPNButton *Btn_Enviar;
    TPNPanel *Pnl_Link;
    TPNLabel *Lbl_Publico;
    TPNEdit *Ed_Link;
    TPNButton *Btn_Copiar;
    TPNButton *Btn_Abrir;
    TPNButton *Btn_Fechar;

private:
    void Enviar();
    void CriarLink();

    QString FArquivo;
};

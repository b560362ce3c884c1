#pragma once
// The preview of a receipt: its text as it will print, a print button and, when the printer
// has no queue yet, the print dialog to choose one.

#include "widgets/TPNForm.h"

class TPNButton;
class TPNLabel;
class TPNMemo;
class TPNPanel;

class TFrm_AcBrPosPrinterPreview : public TPNForm {
    Q_OBJECT
public:
    explicit TFrm_AcBrPosPrinterPreview(QWidget *AOwner = nullptr);

    TPNMemo *mm_Preview() const { return Fmm_Preview; }
    TPNButton *spbPreviewPrint() const { return FspbPreviewPrint; }

    // The printer chosen in the print dialog.
    QString Impressora() const { return FImpressora; }
    bool SelecionarImpressora() const { return FSelecionarImpressora; }
    void SetSelecionarImpressora(bool pSelecionar) { FSelecionarImpressora = pSelecionar; }

private:
    void spbPreviewPrintClick();

    TPNPanel *FPanel1;
    TPNButton *FspbPreviewPrint;
    TPNLabel *FRzLabel1;
    TPNButton *FBtn_EnviarViaEMail;
    TPNButton *FBtn_EnviarViaWhatsapp;
    TPNMemo *Fmm_Preview;
    QString FImpressora;
    bool FSelecionarImpressora = false;
};

#include "billing/printers/TFrm_AcBrPosPrinterPreview.h"

#include "access/TPN_Mensagem.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/dialogs/TDialogoImpressora.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

TFrm_AcBrPosPrinterPreview::TFrm_AcBrPosPrinterPreview(QWidget *AOwner)
    : TPNForm(AOwner)
    , FPanel1(Criar<TPNPanel>(QStringLiteral("Panel1")))
    , FspbPreviewPrint(Criar<TPNButton>(QStringLiteral("spbPreviewPrint"), FPanel1))
    , FRzLabel1(Criar<TPNLabel>(QStringLiteral("RzLabel1"), FPanel1))
    , FBtn_EnviarViaEMail(Criar<TPNButton>(QStringLiteral("Btn_EnviarViaEMail"), FPanel1))
    , FBtn_EnviarViaWhatsapp(Criar<TPNButton>(QStringLiteral("Btn_EnviarViaWhatsapp"), FPanel1))
    , Fmm_Preview(Criar<TPNMemo>(QStringLiteral("mm_Preview")))
{
    setObjectName(QStringLiteral("Frm_AcBrPosPrinterPreview"));
    SetCaption(QStringLiteral("Pré-visualização da impressão"));
    SetBorderIcons(biSystemMenu);
    SetPosition(TPosition::poScreenCenter);
    SetKeyPreview(true);
    resize(1084, 561);

    FPanel1->setFixedHeight(32);
    FspbPreviewPrint->setFlat(true);
    FspbPreviewPrint->setFixedSize(24, 24);
    FspbPreviewPrint->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    FspbPreviewPrint->setToolTip(QStringLiteral("Print Report"));
    FRzLabel1->setText(QStringLiteral("Compartilhar por:"));
    FBtn_EnviarViaEMail->setText(QStringLiteral("Email"));
    FBtn_EnviarViaWhatsapp->setText(QStringLiteral("WhatsApp"));
    auto *barra = new QHBoxLayout(FPanel1);
    barra->setContentsMargins(4, 4, 4, 4);
    barra->addWidget(FspbPreviewPrint);
    barra->addStretch(1);
    barra->addWidget(FRzLabel1);
    barra->addWidget(FBtn_EnviarViaEMail);
    barra->addWidget(FBtn_EnviarViaWhatsapp);

    Fmm_Preview->setReadOnly(true);
    Fmm_Preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fonte(QStringLiteral("Courier New"));
    fonte.setStyleHint(QFont::Monospace);
    fonte.setPixelSize(13);
    Fmm_Preview->setFont(fonte);

    auto *leiaute = new QVBoxLayout(this);
    leiaute->setContentsMargins(0, 0, 0, 0);
    leiaute->addWidget(FPanel1);
    leiaute->addWidget(Fmm_Preview, 1);

    FspbPreviewPrint->OnClick = [this](QObject *) { spbPreviewPrintClick(); };
    OnKeyDown = &TPN_Mensagem::OnKeyDown;
}

void TFrm_AcBrPosPrinterPreview::spbPreviewPrintClick()
{
    if (!FSelecionarImpressora) {
        SetModalResult(mrOk);
        return;
    }
    const std::optional<QString> escolhida = TDialogoImpressora::Escolher(QString(), this);
    if (escolhida)
        FImpressora = *escolhida;
    SetModalResult(escolhida ? mrOk : mrCancel);
}

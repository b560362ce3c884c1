#pragma once
// The preview window of a fixed report: the page viewer filling the window, a toolbar for
// pages, zoom, text search, printing, saving to a file and sending by e-mail, WhatsApp and
// Google Drive, a status bar and a notice panel. The runner (TRel_Visualisador) creates it,
// fills it and decides when it may close: closing is refused until FCanClose. The window owns
// the report's data module and applies the release rule to it when it is destroyed.

#include "core/Rtl_DateTime.h"
#include "core/TTipoComumEnums.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"
#include "reports/TRel_Visualisador.h"

#include <QPointer>

#include "reports/TOpenCnsThreading.h"
#include "ui_vcl/dialogs/TFrm_Search.h"
#include <QProgressBar>
class TRptDevice;
class TRptReport;
class TRptViewer;

class TfRel_Visualizador : public TPNForm {
    Q_OBJECT

public:
    explicit TfRel_Visualizador(QWidget *AOwner = nullptr);
    ~TfRel_Visualizador() override;

    TRptViewer *ppViewer;
    TPNPanel *pnlPreviewBar;
    TPNButton *spbPreviewPrint;
    TPNButton *spbPreviewWhole;
    TPNButton *spbPreviewWidth;
    TPNButton *spbPreview100Percent;
    TPNButton *spbPreviewFirst;
    TPNButton *spbPreviewPrior;
    TPNButton *spbPreviewNext;
    TPNButton *spbPreviewLast;
    TPNMaskEdit *mskPreviewPercentage;
    TPNMaskEdit *mskPreviewPage;
    TPNButton *spbSearch;
    TPNComboBox *Cmb_Tipo;
    TPNButton *spbGeraArquivo;
    TPNLabel *RzLabel1;
    TPNButton *Btn_EnviarViaEMail;
    TPNButton *Btn_EnviarViaWhatsapp;
    TPNButton *Btn_EnviarGoogleDrive;
    TPNLabel *RzLabel2;
    TPNPanel *pnlCancelButton;
    TPNLabel *pnlStatusBar;
    TPNPanel *Pnl_Aviso;
    TPNLabel *Lbl_Aviso;

    QString FRelatorioName;
    QPointer<QObject> FDataModule;
    QPointer<TPNPanel> FPanelSearch;
    QPointer<TFrm_Search> FFrameSearch;
    bool FReportEmpty = false;
    QPointer<QWidget> FSearch; // the search controls inside the frame's content panel
    bool FCanClose = false;
    TDateTime FInicio = 0;
    TRelDadosTexto FDadosEmail;
    TRelDadosTexto FDadosWhats;
    QPointer<TOpenCnsThreading> FTaskQuery;
    // Set with FTaskQuery: the thread frees itself, the window stays a background one.
    bool FSegundoPlano = false;

    // Generates pReport into the viewer in place of what it showed (a draft stays on view until
    // the first page comes), shows it at page width.
    void SetReport(TRptReport *pReport);
    // The search panel and its controls, once per run.
    void CriarPesquisa();
    void MostrarAviso(const QString &pAviso);

    // The wait state of a background run: the label over the window, the busy indicator,
    // the toolbar hidden.
    void MostrarEspera();
    // A draft of the first page is in the viewer while the rows still come: the wait text gives
    // it room, the busy indicator moves to the bottom and the toolbar stays hidden.
    void MostrarPrevia();
    void PararIndicador();
    // The text over the window (created when absent) and the status bar.
    void MostrarMensagem(const QString &pTexto);
    void SetStatus(const QString &pStatus);
    TPNLabel *LabelEspera() const { return FLblEspera; }
    QProgressBar *Indicador() const { return FIndicador; }
    // Every control of the window off, the viewer hidden, pTexto over the window.
    void DesabilitarTudo(const QString &pTexto);

    // pArquivo with its extension replaced by "." + pExtensao.
    static QString TrocarExtensao(const QString &pArquivo, const QString &pExtensao);

private:
    void CriarBarra();
    TPNButton *Botao(const QString &pNome, const QString &pHint, const QString &pTexto);
    void Conectar();
    void Zoom(int pModo);
    void PercentualDigitado();
    void PaginaDigitada();
    void MostrarZoom();
    void OcupadoAlterado(bool pOcupado);
    void StatusAlterado(const QString &pStatus);
    void AlternarPesquisa();
    void PosicionarPesquisa();
    void AjustarPesquisa();
    void SalvarPosicaoPesquisa();
    void Localizar(bool pProximo);
    void TeclaPressionada(quint16 &Key, Qt::KeyboardModifiers Shift);
    void GeraArquivoClick();
    void EnviarEmailClick();
    void EnviarGoogleDriveClick();
    void EnviarWhatsappClick();
    TExportarRel FormatoSelecionado() const;
    void PrepararPlanilha(TExportarRel pFormato);
    // Prints the viewed report to pArquivo through the format's device; the files written.
    QStringList Exportar(TExportarRel pFormato, const QString &pArquivo);
    // The attachment of e-mail and Drive: the export file, or a zip of the pages' files.
    QString ArquivoParaEnvio();

    QPointer<TPNLabel> FLblEspera;
    QPointer<QProgressBar> FIndicador;
    QPointer<TPNEdit> FEdtPesquisa;
    QPointer<TPNButton> FBtnProximo;
};

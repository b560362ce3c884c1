#pragma once
// The one entry point through which every fixed report is previewed, written to a file or
// printed. A fixed report is a data module: a QObject owning its queries (or tables filled in
// code), the pipelines over them and the report. It sets the SQL of its queries without
// opening them, links its detail pipelines to the main one, sets its labels and, as its last
// step, hands report and module to the runner, which takes the module over and frees it by
// the release rule (below) when the run ends.
//
// A preview runs in one of two ways. Background mode: the main query and the queries of its
// direct details are moved to a private read-only connection (TOpenCnsThreading), the
// pipelines are pointed at report tables that the thread fills, and the preview window opens
// at once with a wait text. Compatibility mode, chosen when that cannot be done (the main
// dataset open already, or a direct detail that is not a closed query): the report is
// generated at once on the calling thread.

#include "core/Rtl_DateTime.h"
#include "core/TTipoComumEnums.h"

#include <QPointer>
#include <QString>

#include <functional>

class QObject;
class TOpenCnsThreading;
class TRptReport;
class TfRel_Visualizador;

// A data module that must outlive its run answers false; every other module is freed.
class IRelatorioDataModule {
public:
    virtual ~IRelatorioDataModule() = default;
    virtual bool LiberarAoFinalizar() const = 0;
};

// Texts the preview's e-mail and WhatsApp buttons add to their messages.
using TRelDadosTexto = std::function<QString()>;
// Called with a preview window once it is made and captioned, before it is shown and given its
// tab in the main window, which finds tabs by caption: a caller that names the window itself
// does it here.
using TRelPrepararJanela = std::function<void(TfRel_Visualizador &)>;

class TRel_Visualisador {
public:
    TRel_Visualisador() = delete;

    // Preview window, in background or compatibility mode. Errors are shown in the window and
    // sent to the error report; none reaches the caller.
    static void SetReportForm(TRptReport &pReport, QObject *pDtMdl, const QString &FormCaption,
        const QString &pImpressora = QString(), const QString &pAviso = QString(),
        const TRelDadosTexto &pDadosEmail = {}, const TRelDadosTexto &pDadosWhats = {},
        const TRelPrepararJanela &pPreparar = {});
    static void SetReportForm(TRptReport &pReport, QObject *pDtMdl, QObject *Owner,
        const QString &FormCaption, const QString &pImpressora);
    static void SetReportFormSingle(TRptReport &pReport, QObject *pDtMdl, const QString &FormCaption,
        const QString &pAviso = QString(), const TRelDadosTexto &pDadosEmail = {},
        const TRelDadosTexto &pDadosWhats = {}, const TRelPrepararJanela &pPreparar = {});
    static void SetReportFormShowModal(TRptReport &pReport, QObject *pDtMdl, const QString &FormCaption);
    // Writes the report into pPasta (the temporary folder when blank) under the cleaned caption,
    // the time "ddmmyyhhmmss" and the format's extension; returns the path. Errors reach the
    // caller; the module is released either way.
    static QString SetReportFile(QObject *pDtMdl, TRptReport &pReport, const QString &pFormCaption,
        const QString &pPasta, TExportarRel pFormato);
    // Prints on pImpressora without a dialog; returns an empty text.
    static QString SetReportPrinter(QObject *pDtMdl, TRptReport &pReport, const QString &pImpressora);

    // "Relatório: " and the title without a leading "Relatório de", "RELATORIO -" and the like.
    static QString SetTitulo(const QString &pTitulo);
    // pTitulo + " #n" for the first n from 1 to 100 that no open form carries.
    static QString CaptionUnica(const QString &pTitulo);
    // The spreadsheet formats get white detail rows.
    static void PrepararPlanilha(TRptReport &pReport, TExportarRel pFormato);
    // The caller's printer, else "PESQUISA.INI" [GERAL] IMPRESSORA; neither leaves the report's.
    static void AplicarImpressora(TRptReport &pReport, const QString &pImpressora);
    // A maximised child window with its tab when the main window is there; a window of its own
    // otherwise.
    static void MostrarJanela(TfRel_Visualizador *pJanela);
    // Alert type 30 for the user when the window opened longer ago than kMinutosAlerta: the
    // message is "Relatorio " + the window's caption + pFinal.
    static void AlertarSeDemorado(
        const TfRel_Visualizador &pJanela, const QString &pAssunto, const QString &pFinal);
    // The loading thread's progress in the window's status and, for a lone main query, a draft of
    // the first page over its first rows while the thread reads the rest. Call it once the
    // thread's queries and tables are set.
    static void PrepararPrevia(
        TOpenCnsThreading &pThread, const QPointer<TfRel_Visualizador> &pJanela, TRptReport &pReport);
    // The release rule: frees pDtMdl unless it is an IRelatorioDataModule that says not to.
    static void Liberar(QObject *pDtMdl);

    // The clock of the windows' creation time and of the alert of slow reports.
    using TRelogio = std::function<TDateTime()>;
    static void InstalarRelogio(TRelogio pRelogio);
    static TDateTime Agora();
    // A report that finishes later than this after its window opened raises an alert.
    static constexpr double kMinutosAlerta = 3;
};

#pragma once
// Runs a stored layout (a SYS_RELATORIO_ITEM row, by its ID) with parameter values and shows it
// in a preview tab of its own (TfRel_VisualizadorDinamicoBackground). The window opens at once
// with the wait text; the data views are read on a worker connection in a read-only
// transaction, into tables behind the layout's pipelines, and the report is then generated on
// the main thread. The filter screen of the dynamic reports and the layout runner start here.

#include "data/fb/EFbError.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

class TAbsTransaction;
class TRelDinamicoExecucao;
class TRptComponent;
class TRptReport;
enum class TRptBarcodeType : quint8;

class TRel_VisualizadorDinamicoBackground {
public:
    TRel_VisualizadorDinamicoBackground() = delete;

    // Values go to the parameters named by pNomes, in order; with no names, by position. The
    // two connection messages reach the caller and no window is shown; every later failure is
    // shown in the window. pAntesDeGerar runs once the data is read, before the report generates.
    static void SetReportForm(int pRelatorioItemID, const QStringList &pNomes, const QVariantList &pValores,
        const QString &pCaption, const std::function<void()> &pAntesDeGerar = {},
        const QString &pImpressora = {});
    static void SetReportForm(int pRelatorioItemID, const QVariantList &pValores, const QString &pCaption,
        const std::function<void()> &pAntesDeGerar = {}, const QString &pImpressora = {});

    // The layout's executar_antes blocks, with the run's values bound, in pTransaction (which
    // the runners open read-only, so a block can write nothing but temporary tables).
    static void ExecuteSQLFromReport(const TRelDinamicoExecucao &Report, TAbsTransaction &Transaction);
    // The names of the layout's parameters, in the layout's order.
    static QStringList GetParams(int pRelatorioItemID);

    // The barcode type for the data about to print: EAN-13 for a valid EAN-13, Code 39 below
    // six characters, Code 128 otherwise.
    static TRptBarcodeType TipoCodigoBarras(const QString &pDados);
    // Before each barcode fed by a field prints: its type by TipoCodigoBarras.
    static void OnPrintBarCode(TRptComponent &Sender);
    // OnPrintBarCode on every field-fed barcode of pReport.
    static void LigarCodigosBarras(TRptReport &pReport);

    // The connection failure as the window reports it: a login refused (by its status code)
    // gets the wrong-user message, any other failure its own text after the common lead.
    static EFbError ErroConexao(const EFbError &pErro);
    // pTitulo + " #n", the first n from 1 up that no open form carries.
    static QString CaptionNumerada(const QString &pTitulo);
};

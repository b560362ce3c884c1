#pragma once
// The entry points of stored layouts (SYS_RELATORIO_ITEM rows). The designer entry point opens
// one layout by its name within its folder (TfRel_VisualizadorDinamico). The runner operations
// load a layout by its ID on a TRelatorioDinamicoController of their own, bind the values, and
// show, print or write it; each call frees everything it made before it returns. Values go by
// position unless names are given; the executar_antes blocks and the data views run in a
// read-only transaction with the values bound.

#include "core/TTipoComumEnums.h"
#include "reports/TRelatorioDinamicoController.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

class TAbsTransaction;

class TRel_VisualizadorDinamico {
public:
    TRel_VisualizadorDinamico() = delete;

    // The report explorer over the layout store, modal and maximised: on the default connection,
    // or with layouts and data both on the given one. Returns when the explorer closes.
    static void GeradorLayout();
    static void GeradorLayout(
        const QString &pIP, const QString &pAlias, const QString &pUser, const QString &pSenha);
    // The designer on a new layout of folder pFolderID, started from the template file pFileName
    // when given; saves stamp pModelo and pClienteId (each when not 0) and a first save links the
    // layout to dynamic report pRelDInamicoID (when not 0). The connection, when complete, is
    // the data connection; the layouts stay in the default database.
    static void GeradorLayout(TRelatorioDinamicoModelo pModelo, int pFolderID, const QString &pFileName,
        int pRelDInamicoID, const QString &pIP, const QString &pAlias, const QString &pUser,
        const QString &pSenha, int pClienteId);
    // The designer on the layout named pRelatorio of folder pFolderID, with the same stamps.
    static void GeradorLayout(const QString &pRelatorio, int pFolderID, TRelatorioDinamicoModelo pModelo,
        const QString &pIP, const QString &pAlias, const QString &pUser, const QString &pSenha,
        int pClienteId);

    // The background preview tab (TRel_VisualizadorDinamicoBackground).
    static void SetReportForm(int pRelatorioItemID, const QVariantList &pParams, const QString &pFormCaption,
        const std::function<void()> &pOnBeforeExecute = {}, const QString &pImpressora = {});
    static void SetReportForm(int pRelatorioItemID, const QStringList &pParamsName,
        const QVariantList &pParams, const QString &pFormCaption, const QString &pImpressora);

    // A modal preview captioned FormCaption; returns when it closes.
    static void SetReportFormShowModal(int pRelatorioItemID, const QStringList &pParamsName,
        const QVariantList &pParams, const QString &FormCaption,
        const TOnBeforeExecute &pOnBeforeExecute = {});
    static void SetReportFormShowModal(int pRelatorioItemID, const QVariantList &pParams,
        const QString &FormCaption, const TOnBeforeExecute &pOnBeforeExecute = {});

    static QStringList GetParams(int pRelatorioItemID);

    // The report as text in the private temporary folder under pName, which must be a plain
    // file name; returns the path.
    static QString GerarTXT(int pRelatorioItemID, const QVariantList &pParams, const QString &pName);
    // The report in pFormato into pPasta (the temporary folder when blank), named pFileName or,
    // when blank, by the caption without special characters, "ddmmyyhhmmss" and the format's
    // extension; on the database of pTransaction when given. Returns the path.
    static QString SetReportFile(int pRelatorioItemID, const QVariantList &pParams,
        const QString &pFormCaption, const QString &pPasta, TExportarRel pFormato,
        TAbsTransaction *pTransaction = nullptr, const QString &pFileName = {},
        const TOnBeforeExecute &pOnBeforeExecute = {});

    // Printing on pImpressora without a dialog; the result is always empty. pMobile has no effect.
    static QString SetReportPrinter(int pRelatorioItemID, const QVariantList &pParams,
        const QString &FormCaption, const QString &pImpressora,
        const TOnBeforeExecute &pOnBeforeExecute = {});
    static QString SetReportPrinter(int pRelatorioItemID, const QStringList &pParamsName,
        const QVariantList &pParams, const QString &FormCaption, const QString &pImpressora,
        const TOnBeforeExecute &pOnBeforeExecute = {});
    static QString SetReportPrinterNormal(int pRelatorioItemID, const QVariantList &pParams,
        const QString &FormCaption, const QString &pImpressora);
    static QString SetReportPrinterDynamic(int pRelatorioItemID, const QVariantList &pParams,
        const QString &FormCaption, const QString &pImpressora, TAbsTransaction *pTransaction, bool pMobile,
        const TOnBeforeExecute &pOnBeforeExecute = {});
    static QString SetReportPrinterDynamic(int pRelatorioItemID, const QStringList &pParamsName,
        const QVariantList &pParams, const QString &FormCaption, const QString &pImpressora,
        TAbsTransaction *pTransaction, bool pMobile, const TOnBeforeExecute &pOnBeforeExecute = {});
};

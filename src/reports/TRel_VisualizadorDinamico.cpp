#include "reports/TRel_VisualizadorDinamico.h"

#include "core/TExceptions.h"
#include "core/TPN_Sistema.h"
#include "core/TPN_String.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "reportengine/TExportarRelFormatos.h"
#include "reportengine/TRptDevices.h"
#include "reports/TRelDinamicoExecucao.h"
#include "reports/TRel_Visualisador.h"
#include "reports/TRel_VisualizadorDinamicoBackground.h"
#include "reports/TfRel_VisualizadorDinamico.h"

#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include <memory>

namespace {

// A controller on the database of pTransaction when given, else on the default connection,
// with the layout loaded and the values bound.
std::unique_ptr<TRelatorioDinamicoController> Controlador(int pRelatorioItemID, const QStringList &pNomes,
    const QVariantList &pValores, TAbsTransaction *pTransaction = nullptr)
{
    const TAbsDataBase *base = pTransaction ? pTransaction->AbsDataBase() : nullptr;
    auto controlador = base ? std::make_unique<TRelatorioDinamicoController>(nullptr, base->UltimaConexao())
                            : std::make_unique<TRelatorioDinamicoController>();
    controlador->CarregarLayout(pRelatorioItemID);
    controlador->Execucao().Vincular(pNomes, pValores);
    return controlador;
}

QString ComBarra(const QString &pPasta)
{
    return pPasta.endsWith(QLatin1Char('/')) ? pPasta : pPasta + QLatin1Char('/');
}

// Only a name inside the folder: no separator, no "." or "..".
void ValidarNomeSimples(const QString &pName)
{
    const bool simples = !pName.trimmed().isEmpty() && !pName.contains(QLatin1Char('/'))
        && !pName.contains(QLatin1Char('\\')) && pName != QLatin1String(".") && pName != QLatin1String("..");
    if (!simples)
        throw TExceptionValidacao(
            QStringLiteral("O nome do arquivo \"%1\" não é um nome de arquivo simples.").arg(pName));
}

QString Imprimir(int pRelatorioItemID, const QStringList &pNomes, const QVariantList &pValores,
    const QString &pImpressora, TAbsTransaction *pTransaction, const TOnBeforeExecute &pOnBeforeExecute)
{
    const auto controlador = Controlador(pRelatorioItemID, pNomes, pValores, pTransaction);
    TRptPrinterDevice impressora(pImpressora, false);
    controlador->Imprimir(impressora, pOnBeforeExecute);
    return QString();
}

} // namespace

void TRel_VisualizadorDinamico::GeradorLayout()
{
    GeradorLayout(QString(), QString(), QString(), QString());
}

void TRel_VisualizadorDinamico::GeradorLayout(
    const QString &pIP, const QString &pAlias, const QString &pUser, const QString &pSenha)
{
    TfRel_VisualizadorDinamico designer(nullptr, false, pIP, pAlias, pUser, pSenha, false);
    designer.MostrarExplorador();
}

void TRel_VisualizadorDinamico::GeradorLayout(TRelatorioDinamicoModelo pModelo, int pFolderID,
    const QString &pFileName, int pRelDInamicoID, const QString &pIP, const QString &pAlias,
    const QString &pUser, const QString &pSenha, int pClienteId)
{
    TfRel_VisualizadorDinamico designer(
        nullptr, false, QString(), QString(), QString(), QString(), false, pIP, pAlias, pUser, pSenha);
    designer.SetModelo(pModelo);
    designer.SetCliente(pClienteId);
    designer.SetFileName(pFileName);
    designer.SetIDRelatorioDinamico(pRelDInamicoID);
    designer.NovoRelatorio(pFolderID);
}

void TRel_VisualizadorDinamico::GeradorLayout(const QString &pRelatorio, int pFolderID,
    TRelatorioDinamicoModelo pModelo, const QString &pIP, const QString &pAlias, const QString &pUser,
    const QString &pSenha, int pClienteId)
{
    TfRel_VisualizadorDinamico designer(
        nullptr, false, QString(), QString(), QString(), QString(), false, pIP, pAlias, pUser, pSenha);
    designer.SetModelo(pModelo);
    designer.SetCliente(pClienteId);
    designer.AbrirRelatorio(pRelatorio, pFolderID);
}

void TRel_VisualizadorDinamico::SetReportForm(int pRelatorioItemID, const QVariantList &pParams,
    const QString &pFormCaption, const std::function<void()> &pOnBeforeExecute, const QString &pImpressora)
{
    TRel_VisualizadorDinamicoBackground::SetReportForm(
        pRelatorioItemID, pParams, pFormCaption, pOnBeforeExecute, pImpressora);
}

void TRel_VisualizadorDinamico::SetReportForm(int pRelatorioItemID, const QStringList &pParamsName,
    const QVariantList &pParams, const QString &pFormCaption, const QString &pImpressora)
{
    TRel_VisualizadorDinamicoBackground::SetReportForm(
        pRelatorioItemID, pParamsName, pParams, pFormCaption, {}, pImpressora);
}

void TRel_VisualizadorDinamico::SetReportFormShowModal(int pRelatorioItemID, const QStringList &pParamsName,
    const QVariantList &pParams, const QString &FormCaption, const TOnBeforeExecute &pOnBeforeExecute)
{
    TfRel_VisualizadorDinamico::GuardarRelatorioModal(FormCaption,
        TRel_VisualizadorDinamicoBackground::CaptionNumerada(QStringLiteral("Relatório: ") + FormCaption));
    TfRel_VisualizadorDinamico janela;
    janela.OnClose = [](QObject *, TCloseAction &Action) { Action = TCloseAction::caHide; };
    TRelatorioDinamicoController &controlador = janela.Controller();
    controlador.CarregarLayout(pRelatorioItemID);
    controlador.Execucao().Vincular(pParamsName, pParams);
    controlador.AbrirDados(pOnBeforeExecute);
    TPN_Interface::SetupInterface(&janela);
    janela.SetCaption(FormCaption);
    if (const QScreen *tela = QGuiApplication::primaryScreen())
        janela.setGeometry(tela->availableGeometry());
    janela.SetReportModal(&controlador.Report());
    janela.CriarPesquisa();
    janela.FCanClose = true;
    janela.ShowModal();
}

void TRel_VisualizadorDinamico::SetReportFormShowModal(int pRelatorioItemID, const QVariantList &pParams,
    const QString &FormCaption, const TOnBeforeExecute &pOnBeforeExecute)
{
    SetReportFormShowModal(pRelatorioItemID, QStringList(), pParams, FormCaption, pOnBeforeExecute);
}

QStringList TRel_VisualizadorDinamico::GetParams(int pRelatorioItemID)
{
    return TRel_VisualizadorDinamicoBackground::GetParams(pRelatorioItemID);
}

QString TRel_VisualizadorDinamico::GerarTXT(
    int pRelatorioItemID, const QVariantList &pParams, const QString &pName)
{
    ValidarNomeSimples(pName);
    const QString arquivo = ComBarra(TPN_Sistema::GetTempDir()) + pName;
    const auto controlador = Controlador(pRelatorioItemID, QStringList(), pParams);
    TRptTextGridDevice texto(arquivo);
    controlador->Imprimir(texto);
    return arquivo;
}

QString TRel_VisualizadorDinamico::SetReportFile(int pRelatorioItemID, const QVariantList &pParams,
    const QString &pFormCaption, const QString &pPasta, TExportarRel pFormato, TAbsTransaction *pTransaction,
    const QString &pFileName, const TOnBeforeExecute &pOnBeforeExecute)
{
    const QString pasta = ComBarra(pPasta.trimmed().isEmpty() ? TPN_Sistema::GetTempDir() : pPasta);
    const QString nome = !pFileName.trimmed().isEmpty() ? pFileName
                                                        : TPN_String::SemCaracteresEspeciais(pFormCaption)
            + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyhhmmss")) + QLatin1Char('.')
            + ExportarRelFormato(pFormato).Extensao;
    const QString arquivo = pasta + nome;
    const auto controlador = Controlador(pRelatorioItemID, QStringList(), pParams, pTransaction);
    const std::unique_ptr<TRptDevice> dispositivo = TRptDevices::ForFormat(pFormato, arquivo);
    controlador->Imprimir(*dispositivo, pOnBeforeExecute);
    return arquivo;
}

QString TRel_VisualizadorDinamico::SetReportPrinter(int pRelatorioItemID, const QVariantList &pParams,
    const QString &, const QString &pImpressora, const TOnBeforeExecute &pOnBeforeExecute)
{
    return Imprimir(pRelatorioItemID, QStringList(), pParams, pImpressora, nullptr, pOnBeforeExecute);
}

QString TRel_VisualizadorDinamico::SetReportPrinter(int pRelatorioItemID, const QStringList &pParamsName,
    const QVariantList &pParams, const QString &, const QString &pImpressora,
    const TOnBeforeExecute &pOnBeforeExecute)
{
    return Imprimir(pRelatorioItemID, pParamsName, pParams, pImpressora, nullptr, pOnBeforeExecute);
}

QString TRel_VisualizadorDinamico::SetReportPrinterNormal(
    int pRelatorioItemID, const QVariantList &pParams, const QString &, const QString &pImpressora)
{
    return Imprimir(pRelatorioItemID, QStringList(), pParams, pImpressora, nullptr, {});
}

QString TRel_VisualizadorDinamico::SetReportPrinterDynamic(int pRelatorioItemID, const QVariantList &pParams,
    const QString &, const QString &pImpressora, TAbsTransaction *pTransaction, bool,
    const TOnBeforeExecute &pOnBeforeExecute)
{
    return Imprimir(pRelatorioItemID, QStringList(), pParams, pImpressora, pTransaction, pOnBeforeExecute);
}

QString TRel_VisualizadorDinamico::SetReportPrinterDynamic(int pRelatorioItemID,
    const QStringList &pParamsName, const QVariantList &pParams, const QString &, const QString &pImpressora,
    TAbsTransaction *pTransaction, bool, const TOnBeforeExecute &pOnBeforeExecute)
{
    return Imprimir(pRelatorioItemID, pParamsName, pParams, pImpressora, pTransaction, pOnBeforeExecute);
}

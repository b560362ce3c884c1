#include "reports/TRel_VisualizadorDinamicoBackground.h"

#include "core/TPN_Validacao.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "reportengine/TRptCodes.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"
#include "widgets/TPNForm.h"
#include "reports/TRelDinamicoExecucao.h"
#include "reports/TRel_Visualisador.h"
#include "reports/TfRel_VisualizadorDinamicoBackground.h"

#include <QPointer>

namespace {

constexpr int kMinimoCode128 = 6;

} // namespace

void TRel_VisualizadorDinamicoBackground::SetReportForm(int pRelatorioItemID, const QStringList &pNomes,
    const QVariantList &pValores, const QString &pCaption, const std::function<void()> &pAntesDeGerar,
    const QString &pImpressora)
{
    const QString titulo = QStringLiteral("Relatório: ") + pCaption;
    auto janela = std::make_unique<TfRel_VisualizadorDinamicoBackground>(nullptr,
        TfRel_VisualizadorDinamicoBackground::ConexaoDaJanela(TBaseDadosPadrao::BD()->UltimaConexao()));
    janela->SetCaption(CaptionNumerada(titulo));
    janela->FRelatorioName = pCaption;
    janela->FReportEmpty = false;
    janela->OnBeforeExecute = pAntesDeGerar;
    janela->FImpressora = pImpressora;
    janela->FCanClose = false;
    janela->MostrarEspera();
    QPointer<TfRel_VisualizadorDinamicoBackground> aberta = janela.release();
    TRel_Visualisador::MostrarJanela(aberta);
    if (aberta)
        aberta->Executar(pRelatorioItemID, pNomes, pValores);
}

void TRel_VisualizadorDinamicoBackground::SetReportForm(int pRelatorioItemID, const QVariantList &pValores,
    const QString &pCaption, const std::function<void()> &pAntesDeGerar, const QString &pImpressora)
{
    SetReportForm(pRelatorioItemID, QStringList(), pValores, pCaption, pAntesDeGerar, pImpressora);
}

void TRel_VisualizadorDinamicoBackground::ExecuteSQLFromReport(
    const TRelDinamicoExecucao &Report, TAbsTransaction &Transaction)
{
    TAbsDataBase *base = Transaction.AbsDataBase();
    if (!base)
        throw TExceptionErroInterno(QStringLiteral("A transação dos blocos executar_antes não tem conexão."));
    Report.ExecutarAntes(*base, Transaction);
}

QStringList TRel_VisualizadorDinamicoBackground::GetParams(int pRelatorioItemID)
{
    return TRelDinamicoExecucao::Carregar(*TBaseDadosPadrao::BD(), pRelatorioItemID)->Parametros();
}

TRptBarcodeType TRel_VisualizadorDinamicoBackground::TipoCodigoBarras(const QString &pDados)
{
    if (TPN_Validacao::Ean13(pDados))
        return TRptBarcodeType::EAN13;
    return pDados.size() < kMinimoCode128 ? TRptBarcodeType::Code39 : TRptBarcodeType::Code128;
}

void TRel_VisualizadorDinamicoBackground::OnPrintBarCode(TRptComponent &Sender)
{
    auto *codigo = qobject_cast<TRptBarcode *>(&Sender);
    if (!codigo || !codigo->Pipeline || codigo->FieldName.isEmpty())
        return;
    codigo->Type = TipoCodigoBarras(codigo->Pipeline->Value(codigo->FieldName).AsString());
}

void TRel_VisualizadorDinamicoBackground::LigarCodigosBarras(TRptReport &pReport)
{
    for (TRptBarcode *codigo : pReport.findChildren<TRptBarcode *>())
        if (codigo->Pipeline && !codigo->FieldName.isEmpty())
            codigo->OnPrint = &TRel_VisualizadorDinamicoBackground::OnPrintBarCode;
}

EFbError TRel_VisualizadorDinamicoBackground::ErroConexao(const EFbError &pErro)
{
    const QString inicio = QStringLiteral("Não foi possível se conectar!") + QLatin1Char('\r');
    if (pErro.IsLoginError())
        return EFbError(
            inicio + QStringLiteral("Usuário ou senha do banco de dados inválida!"), pErro.Codes());
    return EFbError(
        inicio + QStringLiteral("Ocorrendo o seguinte erro:") + QLatin1Char('\r') + pErro.Message(),
        pErro.Codes(), pErro.Arguments());
}

QString TRel_VisualizadorDinamicoBackground::CaptionNumerada(const QString &pTitulo)
{
    QStringList abertas;
    for (const TPNForm *form : TPNForm::Forms())
        abertas << form->Caption();
    for (int n = 1;; ++n) {
        const QString caption = pTitulo + QStringLiteral(" #") + QString::number(n);
        if (!abertas.contains(caption))
            return caption;
    }
}

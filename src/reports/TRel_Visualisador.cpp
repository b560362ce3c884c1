#include "reports/TRel_Visualisador.h"

#include "access/TOtr_Consulta.h"
#include "core/IMainForm.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TMensagemDaCausa.h"
#include "core/TPN_Sistema.h"
#include "core/TPN_String.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "reportengine/TExportarRelFormatos.h"
#include "reportengine/TRptDevices.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"
#include "reportengine/TRptViewer.h"
#include "widgets/TPNMainForm.h"
#include "reports/TOpenCnsThreading.h"
#include "reports/TfRel_Visualizador.h"
#include "services/TAlertTipo.h"
#include "services/TOtr_GlobalAlert.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QApplication>
#include <QDateTime>
#include <QMdiSubWindow>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QtDebug>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

namespace {

const QString kClasse = QStringLiteral("TRel_Visualisador");
constexpr int kCaptionsNumeradas = 100;
// Rows of the main query copied apart for the first page's draft: many pages' worth for every
// layout of the fixed reports, few enough to be read at once.
constexpr int kLinhasPrevia = 500;

TRel_Visualisador::TRelogio &Relogio()
{
    static TRel_Visualisador::TRelogio relogio;
    return relogio;
}

// What background mode moves: the main query first, then its direct details, in the order
// the module created them, each with the pipeline that reads it.
struct TMovimento {
    std::vector<std::pair<TAbsQuery *, TRptPipeline *>> Consultas;
};

TAbsQuery *ConsultaFechada(TRptPipeline *pPipeline)
{
    auto *query = pPipeline ? qobject_cast<TAbsQuery *>(pPipeline->DataSet()) : nullptr;
    return query && !query->Active() ? query : nullptr;
}

std::optional<TMovimento> PlanejarSegundoPlano(TRptReport &pReport, QObject *pDtMdl)
{
    TRptPipeline *principal = pReport.DataPipeline();
    TAbsQuery *consulta = ConsultaFechada(principal);
    if (!consulta)
        return std::nullopt;
    TMovimento movimento;
    movimento.Consultas.emplace_back(consulta, principal);
    if (!pDtMdl)
        return movimento;
    for (TRptPipeline *pipeline : pDtMdl->findChildren<TRptPipeline *>()) {
        if (pipeline == principal || pipeline->Master() != principal)
            continue;
        TAbsQuery *detalhe = ConsultaFechada(pipeline);
        if (!detalhe)
            return std::nullopt;
        const bool listada = std::any_of(movimento.Consultas.begin(), movimento.Consultas.end(),
            [detalhe](const auto &pPar) { return pPar.first == detalhe; });
        if (!listada)
            movimento.Consultas.emplace_back(detalhe, pipeline);
    }
    return movimento;
}

TConexao ConexaoDe(const TAbsQuery &pQuery)
{
    const TAbsDataBase *base = pQuery.AbsDataBase() ? pQuery.AbsDataBase() : TBaseDadosPadrao::BD();
    return base->UltimaConexao();
}

TfRel_Visualizador *CriarJanela(QObject *pDtMdl, const QString &pTitulo, const TRelDadosTexto &pDadosEmail,
    const TRelDadosTexto &pDadosWhats)
{
    auto *janela = new TfRel_Visualizador;
    janela->FDataModule = pDtMdl;
    janela->FRelatorioName = pTitulo;
    janela->SetCaption(TRel_Visualisador::CaptionUnica(pTitulo));
    janela->FDadosEmail = pDadosEmail;
    janela->FDadosWhats = pDadosWhats;
    return janela;
}

void MostrarPesquisa(TfRel_Visualizador &pJanela, const QString &pAviso)
{
    pJanela.CriarPesquisa();
    pJanela.MostrarAviso(pAviso);
    if (!pJanela.isVisible())
        pJanela.show();
}

// The caption goes through the JSON writer, so quotes in it keep the text valid; the spacing
// around the colon is the one the alert readers expect.
QString MetadadosAlerta(const QString &pCaption)
{
    return QStringLiteral("{\"relatorio\" : %1}")
        .arg(QString::fromStdString(nlohmann::ordered_json(pCaption.toStdString()).dump()));
}

// The alert only tells that a slow report is ready: an alert that cannot be written is
// reported on its own and leaves the report on the screen.
void AlertarConclusao(const TfRel_Visualizador &pJanela)
{
    try {
        TRel_Visualisador::AlertarSeDemorado(
            pJanela, QStringLiteral("Relatórios Concluído"), QStringLiteral(" gerado com sucesso."));
    } catch (const std::exception &E) {
        TPN_Interface::SendException(E, kClasse);
    }
}

void CarregamentoConcluido(TfRel_Visualizador &pJanela, TRptReport *pReport, const QString &pAviso)
{
    try {
        pJanela.PararIndicador();
        TRptPipeline *principal = pReport ? pReport->DataPipeline() : nullptr;
        TDataSet *dados = principal ? principal->DataSet() : nullptr;
        pJanela.FReportEmpty = !dados || !dados->Active() || dados->IsEmpty();
        pJanela.FSearch.clear();
        if (pJanela.FReportEmpty) {
            pJanela.FCanClose = true;
            pJanela.MostrarMensagem(
                QStringLiteral("O relatório nao retornou nenhuma informacao com os filtros selecionados."));
            pJanela.SetStatus(QStringLiteral("Concluido em Segundo Plano"));
            pJanela.repaint();
        } else {
            pJanela.SetReport(pReport);
            MostrarPesquisa(pJanela, pAviso);
            pJanela.LabelEspera()->hide();
            pJanela.pnlPreviewBar->show();
            pJanela.pnlPreviewBar->setFocus();
            AlertarConclusao(pJanela);
        }
    } catch (const std::exception &E) {
        pJanela.ppViewer->hide();
        pJanela.MostrarMensagem(
            QStringLiteral("Erro critico ao gerar relatorio, contacte a norvia sistemas!"));
        pJanela.SetStatus(QStringLiteral("Relatorio incompativel com o modo gerado!"));
        pJanela.repaint();
        TPN_Interface::SendException(E, kClasse);
    }
    pJanela.FCanClose = true;
}

void CarregamentoFalhou(TfRel_Visualizador &pJanela, const QString &pErro)
{
    pJanela.PararIndicador();
    pJanela.FCanClose = true;
    pJanela.MostrarMensagem(QStringLiteral("O relatório gerou o seguinte erro:") + pErro);
    pJanela.FReportEmpty = false;
    pJanela.repaint();
}

// The first page laid out over the rows read so far while the thread reads the rest: for that
// moment the main pipeline reads their copy, which the thread has let go of, instead of the
// table it still fills. A draft that fails is only dropped: the generation over every row that
// follows meets the same fault and shows it.
void MostrarPrevia(TfRel_Visualizador &pJanela, TRptReport &pReport, std::unique_ptr<TAbsRelDataset> pPrevia)
{
    TRptPipeline *principal = pReport.DataPipeline();
    if (!principal)
        return;
    TDataSet *tabela = principal->DataSet();
    principal->SetDataSet(pPrevia.get());
    try {
        if (pJanela.ppViewer->ShowDraft(pReport))
            pJanela.MostrarPrevia();
    } catch (const std::exception &E) {
        qWarning() << "the first page's draft failed:" << E.what();
    }
    principal->SetDataSet(tabela);
}

// A report laid out here over rows its module has read already shows a draft of its first page
// while every page is laid out. A draft that fails is only dropped, as above.
void MostrarRascunho(TfRel_Visualizador &pJanela, TRptReport &pReport)
{
    const TDataSet *dados = pReport.DataPipeline() ? pReport.DataPipeline()->DataSet() : nullptr;
    if (!dados || !dados->Active() || dados->IsEmpty())
        return;
    try {
        if (pJanela.ppViewer->ShowDraft(pReport))
            pJanela.MostrarPrevia();
    } catch (const std::exception &E) {
        qWarning() << "the first page's draft failed:" << E.what();
    }
}

// Unhooks each moved query and points its pipeline at a report table the thread fills.
void MoverConsultas(const TMovimento &pMovimento, TOpenCnsThreading &pThread)
{
    for (const auto &[query, pipeline] : pMovimento.Consultas) {
        query->SetAbsTransaction(nullptr);
        query->SetAbsDataBase(nullptr);
        auto *tabela = new TAbsRelDataset(query);
        pipeline->SetDataSet(tabela);
        pipeline->OpenDataSource = false;
        pipeline->CloseDataSource = false;
        pThread.FListaOpen.append(query);
        pThread.FListaDataSet.append(tabela);
    }
}

} // namespace

// A detail query is read only after the main one, so a report with details waits for every row;
// so does one whose lone query is not the main pipeline's.
void TRel_Visualisador::PrepararPrevia(
    TOpenCnsThreading &pThread, const QPointer<TfRel_Visualizador> &pJanela, TRptReport &pReport)
{
    pThread.FProgresso = [pJanela](int pLinhas) {
        if (pJanela)
            pJanela->SetStatus(QStringLiteral("Registros lidos: %1").arg(pLinhas));
    };
    TRptPipeline *principal = pReport.DataPipeline();
    if (pThread.FListaOpen.size() != 1 || pThread.FListaDataSet.size() != 1 || !principal
        || principal->DataSet() != pThread.FListaDataSet.front())
        return;
    QPointer<TAbsRelDataset> previa = new TAbsRelDataset(pThread.FListaOpen.front());
    pThread.FPrevia = previa;
    pThread.FLinhasPrevia = kLinhasPrevia;
    pThread.FPreviaPronta = [pJanela, relatorio = QPointer<TRptReport>(&pReport), previa] {
        if (pJanela && relatorio && previa)
            MostrarPrevia(*pJanela, *relatorio, std::unique_ptr<TAbsRelDataset>(previa.data()));
    };
}

// The alternating row colour of a listing has no place in a spreadsheet.
void TRel_Visualisador::PrepararPlanilha(TRptReport &pReport, TExportarRel pFormato)
{
    if (pFormato != TExportarRel::ExpRel_ExcelData && pFormato != TExportarRel::ExpRel_Excel)
        return;
    if (TRptBand *detalhe = pReport.FindBand(TRptBandKind::Detail)) {
        detalhe->AlternateColor1 = Qt::white;
        detalhe->AlternateColor2 = Qt::white;
    }
}

void TRel_Visualisador::AplicarImpressora(TRptReport &pReport, const QString &pImpressora)
{
    QString impressora = pImpressora.trimmed();
    if (impressora.isEmpty())
        impressora
            = TOtr_Consulta::GetIniStr(QStringLiteral("GERAL"), QStringLiteral("IMPRESSORA"), QString())
                  .trimmed();
    if (!impressora.isEmpty())
        pReport.PrinterName = impressora;
}

// A maximised child window with its tab when the main window is there; a window of its own
// otherwise.
void TRel_Visualisador::MostrarJanela(TfRel_Visualizador *pJanela)
{
    auto *principal = dynamic_cast<IMainForm *>(TPNMainForm::MainForm());
    if (principal)
        pJanela->SetFormStyle(TFormStyle::fsMDIChild);
    TPN_Interface::CreateFormInstance([pJanela] { return pJanela; }, nullptr, [](TPNForm *) {},
        Qt::WindowMaximized, TFormShow::FSw_Normal, nullptr);
    if (!principal)
        return;
    if (QMdiSubWindow *moldura = pJanela->MdiSubWindow()) {
        moldura->setWindowFlag(Qt::FramelessWindowHint);
        moldura->showMaximized();
    }
    principal->SetActiveClose(pJanela);
    principal->AddFormLista(pJanela);
}

void TRel_Visualisador::AlertarSeDemorado(
    const TfRel_Visualizador &pJanela, const QString &pAssunto, const QString &pFinal)
{
    if (pJanela.FInicio + TRel_Visualisador::kMinutosAlerta / (24 * 60) >= TRel_Visualisador::Agora())
        return;
    const QString caption = pJanela.Caption();
    TOtr_GlobalAlert::AddEvento(TAlrTp_RelatorioGerado, { TDadosGerais::getInstance().UsuarioAtual().ID },
        pAssunto, QStringLiteral("Relatorio ") + caption + pFinal, MetadadosAlerta(caption),
        { TTipoModuloSistema::TpMdlSistTipo_Caldrix }, 0, nullptr,
        TOtr_GlobalAlert::getInstance().RegistroId());
}

void TRel_Visualisador::InstalarRelogio(TRelogio pRelogio)
{
    Relogio() = std::move(pRelogio);
}

TDateTime TRel_Visualisador::Agora()
{
    return Relogio() ? Relogio()() : Rtl::Now();
}

QString TRel_Visualisador::SetTitulo(const QString &pTitulo)
{
    static const QRegularExpression prefixo(
        QStringLiteral(
            "^(Relat(ó|Ó|o|O)rio)([\\s])?([\\:]|[\\-])?([\\s])?([dDeE]{2}|[dDaA]{2}|[dDoO]{2})?([\\s])"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    const QRegularExpressionMatch encontrado = prefixo.match(pTitulo);
    const qsizetype tamanho = encontrado.hasMatch() ? encontrado.capturedLength() : 0;
    return QStringLiteral("Relatório: ") + pTitulo.trimmed().mid(tamanho);
}

QString TRel_Visualisador::CaptionUnica(const QString &pTitulo)
{
    QStringList abertas;
    for (const TPNForm *form : TPNForm::Forms())
        abertas << form->Caption();
    for (int n = 1; n <= kCaptionsNumeradas; ++n) {
        const QString caption = pTitulo + QStringLiteral(" #") + QString::number(n);
        if (!abertas.contains(caption))
            return caption;
    }
    QRandomGenerator &sorteio = *QRandomGenerator::global();
    return pTitulo + QStringLiteral("#E") + QChar(u'A' + sorteio.bounded(23)) + QStringLiteral("#E")
        + QString::number(sorteio.bounded(99999999)) + QStringLiteral(" #")
        + QString::number(kCaptionsNumeradas + 1);
}

void TRel_Visualisador::Liberar(QObject *pDtMdl)
{
    if (!pDtMdl)
        return;
    if (const auto *modulo = dynamic_cast<const IRelatorioDataModule *>(pDtMdl);
        modulo && !modulo->LiberarAoFinalizar())
        return;
    delete pDtMdl;
}

void TRel_Visualisador::SetReportForm(TRptReport &pReport, QObject *pDtMdl, const QString &FormCaption,
    const QString &pImpressora, const QString &pAviso, const TRelDadosTexto &pDadosEmail,
    const TRelDadosTexto &pDadosWhats, const TRelPrepararJanela &pPreparar)
{
    QPointer<TfRel_Visualizador> janela;
    bool entregue = false;
    try {
        AplicarImpressora(pReport, pImpressora);
        const std::optional<TMovimento> movimento = PlanejarSegundoPlano(pReport, pDtMdl);
        if (!movimento) {
            entregue = true;
            SetReportFormSingle(pReport, pDtMdl, FormCaption, pAviso, pDadosEmail, pDadosWhats, pPreparar);
            return;
        }
        const TConexao conexao = ConexaoDe(*movimento->Consultas.front().first);
        janela = CriarJanela(pDtMdl, SetTitulo(FormCaption), pDadosEmail, pDadosWhats);
        entregue = true;
        // Owned here until it starts; from then on it frees itself when it ends.
        auto thread = std::make_unique<TOpenCnsThreading>();
        thread->FConexao = conexao;
        MoverConsultas(*movimento, *thread);
        janela->FTaskQuery = thread.get();
        janela->FSegundoPlano = true;
        janela->MostrarEspera();
        if (pPreparar)
            pPreparar(*janela);
        TRel_Visualisador::MostrarJanela(janela);
        PrepararPrevia(*thread, janela, pReport);
        QPointer<TRptReport> relatorio = &pReport;
        thread->FFinish = [janela, relatorio, pAviso] {
            if (janela)
                CarregamentoConcluido(*janela, relatorio, pAviso);
        };
        thread->FFinishError = [janela, carga = thread.get()] {
            if (janela)
                CarregamentoFalhou(*janela, carga->ErrorMsg());
        };
        janela->repaint();
        QCoreApplication::processEvents();
        if (janela)
            thread.release()->start();
    } catch (const std::exception &E) {
        if (!entregue)
            Liberar(pDtMdl);
        if (janela) {
            janela->PararIndicador();
            janela->MostrarMensagem(QStringLiteral("Erro ao gerar Relatório. Erro:") + MensagemDaCausa(E));
            janela->FCanClose = true;
        }
        TPN_Interface::SendException(E, kClasse);
    }
}

void TRel_Visualisador::SetReportForm(TRptReport &pReport, QObject *pDtMdl, QObject *Owner,
    const QString &FormCaption, const QString &pImpressora)
{
    Q_UNUSED(Owner);
    SetReportForm(pReport, pDtMdl, FormCaption, pImpressora);
}

void TRel_Visualisador::SetReportFormSingle(TRptReport &pReport, QObject *pDtMdl, const QString &FormCaption,
    const QString &pAviso, const TRelDadosTexto &pDadosEmail, const TRelDadosTexto &pDadosWhats,
    const TRelPrepararJanela &pPreparar)
{
    QPointer<TfRel_Visualizador> janela;
    try {
        janela = CriarJanela(pDtMdl, SetTitulo(FormCaption), pDadosEmail, pDadosWhats);
        if (pPreparar)
            pPreparar(*janela);
        TRel_Visualisador::MostrarJanela(janela);
        MostrarRascunho(*janela, pReport);
        janela->SetReport(&pReport);
        if (!janela)
            return;
        TDataSet *dados = pReport.DataPipeline() ? pReport.DataPipeline()->DataSet() : nullptr;
        if (dados && !dados->Active())
            dados->Open();
        janela->FReportEmpty = dados && dados->IsEmpty();
        if (janela->FReportEmpty) {
            pReport.Cancel();
            janela->DesabilitarTudo(
                QStringLiteral("O relatório não retornou nenhuma informação com os filtros selecionados."));
            janela->SetStatus(QStringLiteral("Concluido (modo compatibilidade)"));
            janela->FCanClose = true;
        } else {
            MostrarPesquisa(*janela, pAviso);
        }
    } catch (const std::exception &E) {
        if (janela) {
            janela->MostrarMensagem(QStringLiteral("Erro ao gerar Relatório. Erro:") + MensagemDaCausa(E));
            janela->FCanClose = true;
        } else {
            Liberar(pDtMdl);
        }
        TPN_Interface::SendException(E, kClasse);
    }
}

void TRel_Visualisador::SetReportFormShowModal(
    TRptReport &pReport, QObject *pDtMdl, const QString &FormCaption)
{
    TfRel_Visualizador janela;
    janela.OnClose = [](QObject *, TCloseAction &Action) { Action = TCloseAction::caHide; };
    janela.FDataModule = pDtMdl;
    TPN_Interface::SetupInterface(&janela);
    janela.SetCaption(FormCaption);
    janela.FRelatorioName = FormCaption;
    if (const QScreen *tela = QGuiApplication::primaryScreen())
        janela.setGeometry(tela->availableGeometry());
    janela.SetReport(&pReport);
    janela.CriarPesquisa();
    janela.FCanClose = true;
    janela.ShowModal();
}

QString TRel_Visualisador::SetReportFile(QObject *pDtMdl, TRptReport &pReport, const QString &pFormCaption,
    const QString &pPasta, TExportarRel pFormato)
{
    const auto liberar = qScopeGuard([pDtMdl] { Liberar(pDtMdl); });
    QString pasta = pPasta.trimmed().isEmpty() ? TPN_Sistema::GetTempDir() : pPasta;
    if (!pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    const QString arquivo = pasta + TPN_String::SemCaracteresEspeciais(pFormCaption)
        + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyhhmmss")) + QLatin1Char('.')
        + ExportarRelFormato(pFormato).Extensao;
    PrepararPlanilha(pReport, pFormato);
    const std::unique_ptr<TRptDevice> dispositivo = TRptDevices::ForFormat(pFormato, arquivo);
    pReport.Print(*dispositivo);
    return arquivo;
}

QString TRel_Visualisador::SetReportPrinter(QObject *pDtMdl, TRptReport &pReport, const QString &pImpressora)
{
    const auto liberar = qScopeGuard([pDtMdl] { Liberar(pDtMdl); });
    TRptPrinterDevice impressora(pImpressora, false);
    pReport.Print(impressora);
    return QString();
}

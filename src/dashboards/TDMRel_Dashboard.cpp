#include "dashboards/TDMRel_Dashboard.h"

#include "data/dataset/TAbsMemDataSet.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"
#include "reports/TDMRel_ImpressaoTela.h"
#include "reports/TRel_Visualisador.h"

#include <QBuffer>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr double kLarguraPapelMm = 210;
constexpr double kAlturaA4Mm = 297;
constexpr double kMargemLateralMm = (kLarguraPapelMm - TDMRel_Dashboard::kLarguraImagemMm) / 2;
constexpr double kMargemVerticalMm = TDMRel_Dashboard::kFolgaPapelMm / 2;
const QString kTituloVisualizador = u"Impressão de Dashboard"_s;

TRptFont Arial(double pTamanho)
{
    TRptFont fonte;
    fonte.Family = u"Arial"_s;
    fonte.SizePt = pTamanho;
    return fonte;
}

QByteArray Png(const QPixmap &pImagem)
{
    QByteArray bytes;
    QBuffer saida(&bytes);
    saida.open(QIODevice::WriteOnly);
    pImagem.save(&saida, "PNG");
    return bytes;
}

} // namespace

TDMRel_Dashboard::TDMRel_Dashboard(QObject *AOwner)
    : QObject(AOwner)
{
    setObjectName(u"DMRel_Dashboard"_s);
    FDtSet = TDMRel_ImpressaoTela::CriarRegistroUnico(this);
    ppDBPipeline = new TRptPipeline(this, u"ppDBPipeline"_s);
    ppDBPipeline->SetDataSet(FDtSet);

    ppDashboard = Relatorio(u"ppDashboard"_s);
    ppDashboard->PageSetup.MarginsMm
        = QMarginsF(kMargemLateralMm, kMargemVerticalMm, kMargemLateralMm, kMargemVerticalMm);
    TRptBand *detalhe = ppDashboard->Detail();
    detalhe->Stretch = false;
    const TCabecalho cabecalho = Cabecalho(*detalhe, kLarguraImagemMm, 17);
    ppLbl_EmpresaDashboard = cabecalho.Empresa;
    ppLbl_EmpresaDashboard->setObjectName(u"ppLbl_EmpresaDashboard"_s);
    ppLbl_TituloDashboard = cabecalho.Titulo;
    ppLbl_TituloDashboard->setObjectName(u"ppLbl_TituloDashboard"_s);
    ppPrintDashboard
        = detalhe->Add<TRptImage>(u"ppPrintDashboard"_s, 0, kTopoImagemMm, kLarguraImagemMm, 100);
    ppPrintDashboard->Stretch = true;
    ppPrintDashboard->KeepRatio = false;
    ppPrintDashboard->Center = true;

    ppReportProgramacao = LayoutGraficos(u"ppReportProgramacao"_s, u"DASHBOARD PROGRAMACAO"_s, 10);
    ppReportTeste = LayoutGraficos(u"ppReportTeste"_s, u"DASHBOARD TESTE"_s, 13);
    ppReportGerenciamentoTeste
        = LayoutGraficos(u"ppReportGerenciamentoTeste"_s, u"DASHBOARD GERENCIAMENTO TESTE"_s, 5);
}

TDMRel_Dashboard::~TDMRel_Dashboard() = default;

TRptReport *TDMRel_Dashboard::Relatorio(const QString &pNome)
{
    auto *relatorio = new TRptReport(this, pNome);
    relatorio->SetDataPipeline(ppDBPipeline);
    relatorio->PageSetup.PaperMm = QSizeF(kLarguraPapelMm, kAlturaA4Mm);
    return relatorio;
}

TDMRel_Dashboard::TCabecalho TDMRel_Dashboard::Cabecalho(
    TRptBand &pBanda, double pLargura, double pTamanhoTitulo)
{
    auto *site = pBanda.Add<TRptLabel>(u"ppLbl_Site"_s, 0, 0, pLargura / 2, 3.5);
    site->Caption = TDMRel_ImpressaoTela::EnderecoWeb();
    site->Font = Arial(7);
    auto *empresa = pBanda.Add<TRptLabel>(u"ppLbl_Empresa"_s, 0, 3.5, pLargura / 2, 4.5);
    empresa->Font = Arial(9);
    empresa->OnGetText = [this](TRptText &, QString &pTexto) { pTexto = GetTextEmpresa(); };
    auto *data = pBanda.Add<TRptSystemVariable>(u"ppSystemVariable1"_s, pLargura / 2, 0, pLargura / 2, 3.5);
    data->Kind = TRptSystemVariableKind::PrintDateTime;
    data->Font = Arial(7);
    data->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    auto *pagina
        = pBanda.Add<TRptSystemVariable>(u"ppSystemVariable2"_s, pLargura / 2, 3.5, pLargura / 2, 3.5);
    pagina->Kind = TRptSystemVariableKind::PageSetDesc;
    pagina->Font = Arial(7);
    pagina->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    auto *titulo = pBanda.Add<TRptLabel>(u"ppLbl_Titulo"_s, 0, 8, pLargura, 8);
    titulo->Font = Arial(pTamanhoTitulo);
    titulo->Alignment = Qt::AlignCenter;
    pBanda.Add<TRptLine>(u"ppLine1"_s, 0, 16.5, pLargura, 0.5);
    return { empresa, titulo };
}

TRptReport *TDMRel_Dashboard::LayoutGraficos(const QString &pNome, const QString &pTitulo, int pCaixas)
{
    // One A4 page within the default margins of 10 mm.
    constexpr double kLargura = kLarguraPapelMm - 20;
    constexpr double kAltura = kAlturaA4Mm - 20 - 1;
    constexpr double kEspaco = 2;
    const int linhas = (pCaixas + 1) / 2;
    const double alturaCaixa = (kAltura - kTopoImagemMm) / linhas - kEspaco;
    TRptReport *relatorio = Relatorio(pNome);
    TRptBand *detalhe = relatorio->Detail();
    detalhe->Stretch = false;
    Cabecalho(*detalhe, kLargura, 14).Titulo->Caption = pTitulo;
    const double largura = (kLargura - kEspaco) / 2;
    for (int i = 0; i < pCaixas; ++i) {
        auto *caixa = detalhe->Add<TRptImage>(u"ppImage%1"_s.arg(i + 1), (i % 2) * (largura + kEspaco),
            kTopoImagemMm + (i / 2) * (alturaCaixa + kEspaco), largura, alturaCaixa);
        caixa->KeepRatio = true;
    }
    detalhe->HeightMm = kAltura;
    return relatorio;
}

void TDMRel_Dashboard::ImprimirDashboard(
    const QString &pCaption, const QString &pEmpresa, const QString &pImagem, double pLargura, double pAltura)
{
    std::unique_ptr<TDMRel_Dashboard> proprio(this);
    PrepararDashboard(pCaption, pEmpresa, pImagem, pLargura, pAltura);
    TRel_Visualisador::SetReportForm(*ppDashboard, proprio.release(), kTituloVisualizador);
}

void TDMRel_Dashboard::PrepararDashboard(
    const QString &pCaption, const QString &pEmpresa, const QString &pImagem, double pLargura, double pAltura)
{
    ppPrintDashboard->Bytes = TDMRel_ImpressaoTela::LerImagem(pImagem);
    ppLbl_TituloDashboard->Caption = pCaption;
    FEmpresa = pEmpresa;
    QRectF caixa = ppPrintDashboard->GeometryMm();
    caixa.setHeight(std::trunc(pAltura * caixa.width() / pLargura));
    ppPrintDashboard->SetGeometryMm(caixa);
    TRptBand *detalhe = ppDashboard->Detail();
    detalhe->HeightMm = std::trunc(caixa.top() + caixa.height() + kFolgaBandaMm);
    ppDashboard->PageSetup.PaperMm = QSizeF(kLarguraPapelMm, detalhe->HeightMm + kFolgaPapelMm);
}

void TDMRel_Dashboard::ImprimirAba(const QString &pCaption, const QString &pEmpresa, const QString &pImagem)
{
    std::unique_ptr<TDMRel_Dashboard> proprio(this);
    TDMRel_ImpressaoTela::Imprimir(pCaption, pEmpresa, pImagem);
}

void TDMRel_Dashboard::ImprimirGraficos(TRptReport &pRelatorio, const QList<QPixmap> &pImagens)
{
    std::unique_ptr<TDMRel_Dashboard> proprio(this);
    int i = 0;
    for (TRptComponent *componente : pRelatorio.AllComponents())
        if (auto *caixa = qobject_cast<TRptImage *>(componente); caixa && i < pImagens.size())
            caixa->Bytes = Png(pImagens[i++]);
    TRel_Visualisador::SetReportForm(pRelatorio, proprio.release(), kTituloVisualizador);
}

void TDMRel_Dashboard::ImprimirGraficosProgramacao(const QPixmap &pBatidas, const QPixmap &pSaldo,
    const QPixmap &pTarefa, const QPixmap &pPontos, const QPixmap &pFalhas, const QPixmap &pMeusPontos,
    const QPixmap &pMinhasFalhas, const QPixmap &pInfoTarefas, const QPixmap &pRequisicoes,
    const QPixmap &pVersao)
{
    ImprimirGraficos(*ppReportProgramacao,
        { pBatidas, pSaldo, pTarefa, pPontos, pFalhas, pMeusPontos, pMinhasFalhas, pInfoTarefas, pRequisicoes,
            pVersao });
}

void TDMRel_Dashboard::ImprimirGraficosTeste(const QPixmap &pBatidas, const QPixmap &pSaldo,
    const QPixmap &pQtdTeste, const QPixmap &pMeusTestes, const QPixmap &pMinhasTarefas,
    const QPixmap &pErrosContestados, const QPixmap &pTarefasAberto, const QPixmap &pTarefasDigitadas,
    const QPixmap &pErrosCorrigidos, const QPixmap &pTarefasRetrabalho, const QPixmap &pErrosDigitados,
    const QPixmap &pTarefaAnalise, const QPixmap &pVersoes)
{
    ImprimirGraficos(*ppReportTeste,
        { pBatidas, pSaldo, pQtdTeste, pMeusTestes, pMinhasTarefas, pErrosContestados, pTarefasAberto,
            pTarefasDigitadas, pErrosCorrigidos, pTarefasRetrabalho, pErrosDigitados, pTarefaAnalise,
            pVersoes });
}

void TDMRel_Dashboard::ImprimirGraficosGerenciamentoTeste(const QPixmap &pAtividadesEquipe,
    const QPixmap &pAtividadePendente, const QPixmap &pAtividadeEncerrada, const QPixmap &pTarefaDigitada,
    const QPixmap &pTesteAnalise)
{
    ImprimirGraficos(*ppReportGerenciamentoTeste,
        { pAtividadesEquipe, pAtividadePendente, pAtividadeEncerrada, pTarefaDigitada, pTesteAnalise });
}

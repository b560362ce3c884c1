#include "dashboards/fmx/iFrm_DashRequisicoesFMX.h"

#include "core/Rtl_Format.h"
#include "dashboards/fmx/TDashboardCartao.h"
#include "dashboards/fmx/TDashboardVersao.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "reportengine/TPN_Grafico.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalStackedBarSeries>
#include <QLayout>
#include <QLegend>
#include <QValueAxis>

#include <map>

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

namespace {

struct TSerieStatus {
    const char *Nome;
    const char *Titulo;
    QRgb Cor;
    const char *Chave;
};

// The parts of the bar from left to right.
constexpr TSerieStatus kSeries[] = {
    { "S_EmDesenvolvimento", "Em Desenvolvimento", 0xFFC0C0C0, "DESENVOLVIMENTO" },
    { "S_EmTeste", "Em Teste", 0xFF87CEEB, "TESTE" },
    { "S_ErroTeste", "Erro no Teste", 0xFFFF8080, "ERRO_TESTE" },
    { "S_ErroContestado", "Erro Contestado", 0xFFFF8000, "ERRO_CONTESTADO" },
    { "S_Reavaliado", "Reavaliado Após Teste", 0xFFFED801, "REAVALIADO_TESTE" },
    { "S_TesteIniciado", "Teste Iniciado", 0xFF00FFFF, "TESTE_INICIADO" },
    { "S_TesteFinalizado", "Teste Finalizado", 0xFF008A00, "TESTE_FINALIZADO" },
};

// The document key of each request status; "Manual Confeccionado" (5) has none.
const std::map<int, const char *> kChavePorStatus { { 0, "DESENVOLVIMENTO" }, { 1, "TESTE" },
    { 2, "ERRO_TESTE" }, { 3, "REAVALIADO_TESTE" }, { 4, "TESTE_FINALIZADO" }, { 6, "ERRO_CONTESTADO" },
    { 7, "TESTE_INICIADO" } };

// 40 % transparent.
constexpr int kOpacidade = 153;
constexpr QRgb kMarcaFinalizado = 0xFF040404;

} // namespace

TFrm_DashRequisicoesFMX::TFrm_DashRequisicoesFMX(QWidget *AOwner)
    : TFrm_DashUsuarioFMX(AOwner)
{
    auto *grafico = new QChart;
    grafico->setBackgroundVisible(false);
    grafico->setAnimationOptions(QChart::NoAnimation);
    grafico->legend()->setAlignment(Qt::AlignTop);
    grafico->legend()->setBackgroundVisible(false);
    grafico->legend()->setMarkerShape(QLegend::MarkerShapeRectangle);
    Barras = new QHorizontalStackedBarSeries(grafico);
    Barras->setObjectName(u"TChrt_GraficoCarteiraSeries"_s);
    Barras->setLabelsVisible(true);
    Barras->setLabelsPosition(QAbstractBarSeries::LabelsCenter);
    // The marks read "##0.## %" of a whole share: "12 %".
    Barras->setLabelsFormat(u"@value %"_s);
    for (const TSerieStatus &status : kSeries) {
        auto *parte = new QBarSet(QString::fromUtf8(status.Titulo), Barras);
        parte->setObjectName(QString::fromLatin1(status.Nome));
        QColor cor = QColor::fromRgba(status.Cor);
        cor.setAlpha(kOpacidade);
        parte->setColor(cor);
        parte->setBorderColor(Qt::transparent);
        QFont fonte = parte->labelFont();
        fonte.setBold(true);
        fonte.setStrikeOut(std::string_view(status.Nome) == "S_EmDesenvolvimento");
        parte->setLabelFont(fonte);
        parte->setProperty("Chave", QString::fromLatin1(status.Chave));
        Barras->append(parte);
        Series.append(parte);
    }
    grafico->addSeries(Barras);
    // A full bar is 100 %; the axes only place it.
    auto *valores = new QValueAxis(grafico);
    valores->setRange(0, 100);
    valores->setVisible(false);
    auto *categorias = new QBarCategoryAxis(grafico);
    categorias->append(u" "_s);
    categorias->setVisible(false);
    grafico->addAxis(valores, Qt::AlignBottom);
    grafico->addAxis(categorias, Qt::AlignLeft);
    Barras->attachAxis(valores);
    Barras->attachAxis(categorias);
    TPN_Grafico::LocalizarNumeros(*grafico);
    TChrt_GraficoCarteira = new QChartView(grafico, Pnl_Conteudo);
    TChrt_GraficoCarteira->setObjectName(u"TChrt_GraficoCarteira"_s);
    TChrt_GraficoCarteira->setRenderHint(QPainter::Antialiasing);
    Pnl_Conteudo->layout()->addWidget(TChrt_GraficoCarteira);
    Montar();
}

void TFrm_DashRequisicoesFMX::onSetup()
{
    FTipo = TDashboardItem::TDshbdIt_Requisicoes;
    Lbl_Titulo->setText(u"Requisições"_s);
}

QBarSet *TFrm_DashRequisicoesFMX::Serie(const QString &pNome) const
{
    for (QBarSet *parte : Series)
        if (parte->objectName() == pNome)
            return parte;
    return nullptr;
}

qint64 TFrm_DashRequisicoesFMX::Arredondado(double pPercentual)
{
    return Rtl::Round(pPercentual);
}

void TFrm_DashRequisicoesFMX::BuildMetaData(
    TAbsTransaction *pTransaction, TAbsQuery *pQuery, int pVersao, ordered_json &pDados)
{
    const QString janela = TDashboardVersao::CondicaoData(u"COALESCE(R.DATA_FIM,R.DATA_INICIO)"_s,
        TDashboardVersao::JanelaDesenvolvimento(*pTransaction->AbsDataBase(), pVersao));
    Abrir(*pQuery,
        u"select R.STATUS, COUNT(*) as QTD from REQUISICAO R "
        "inner join CADASTRO on CADASTRO.ID = R.FK_CADASTRO "
        "inner join SISTEMA on SISTEMA.ID = R.FK_SISTEMA "
        "inner join VERSAO on VERSAO.ID = R.FK_VERSAO "
        "inner join SYS_USUARIO on SYS_USUARIO.ID = R.FK_PROGRAMADOR "
        "where R.FK_PROGRAMADOR = :USUARIO and "_s
            + janela + u" group by 1"_s);
    std::vector<std::pair<int, int>> linhas;
    int total = 0;
    for (; !pQuery->Eof(); pQuery->Next()) {
        linhas.emplace_back(
            pQuery->FieldByName(u"STATUS"_s).AsInteger(), pQuery->FieldByName(u"QTD"_s).AsInteger());
        total += linhas.back().second;
    }
    pQuery->Close();
    for (const auto &[status, quantidade] : linhas)
        if (const auto chave = kChavePorStatus.find(status); chave != kChavePorStatus.end())
            pDados[chave->second] = quantidade * 100.0 / total;
}

void TFrm_DashRequisicoesFMX::onLoadComplete(TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo)
{
    const ordered_json &dados = TDashboardCartao::Dados(FMetaData);
    for (QBarSet *parte : Series) {
        const qint64 valor = Arredondado(
            TDashboardVersao::Numero(dados, parte->property("Chave").toString().toLatin1().constData()));
        parte->remove(0, parte->count());
        parte->append(double(valor));
        // A part of 0 draws nothing, and its mark hides with it.
        const bool finalizado = parte->objectName() == u"S_TesteFinalizado"_s;
        parte->setLabelColor(valor > 0 ? QColor::fromRgba(finalizado ? kMarcaFinalizado : 0xFF000000)
                                       : QColor(Qt::transparent));
    }
}

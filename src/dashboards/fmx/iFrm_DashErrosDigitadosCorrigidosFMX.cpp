#include "dashboards/fmx/iFrm_DashErrosDigitadosCorrigidosFMX.h"

#include "core/TPN_Geral.h"
#include "dashboards/fmx/TDashboardCartao.h"
#include "dashboards/fmx/TDashboardVersao.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

TFrm_DashErrosDigitadosCorrigidosFMX::TFrm_DashErrosDigitadosCorrigidosFMX(QWidget *AOwner)
    : TFrm_DashUsuarioFMX(AOwner)
    , Lbl_TotalPontos(TDashboardCartao::Rotulo(*this, u"Lbl_TotalPontos"_s, Pnl_Conteudo, 50))
{
    Lbl_TotalPontos->setAlignment(Qt::AlignCenter);
    static_cast<QVBoxLayout *>(Pnl_Conteudo->layout())->addWidget(Lbl_TotalPontos, 1);
    auto *linha = new QWidget(Pnl_Conteudo);
    linha->setObjectName(u"LinearLayout1"_s);
    auto *disposicao = new QHBoxLayout(linha);
    disposicao->setContentsMargins(0, 0, 0, 0);
    Lbl_Anterior = TDashboardCartao::Rotulo(
        *this, u"Lbl_Anterior"_s, linha, 14, u"Segoe UI Light"_s, u"vs versão anterior"_s);
    Lbl_TotalPontosAnt = TDashboardCartao::Rotulo(*this, u"Lbl_TotalPontosAnt"_s, linha, 14);
    Lbl_TotalPontosAnt->setAlignment(Qt::AlignCenter);
    Lbl_Percentual = TDashboardCartao::Rotulo(*this, u"Lbl_Percentual"_s, linha, 14);
    Lbl_Percentual->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Lbl_Seta = TDashboardCartao::Rotulo(*this, u"Lbl_Seta"_s, linha, 14, u"Font Awesome 5 Pro Light"_s);
    Lbl_Seta->setFixedWidth(20);
    disposicao->addWidget(Lbl_Anterior);
    disposicao->addWidget(Lbl_TotalPontosAnt, 1);
    disposicao->addWidget(Lbl_Percentual, 1);
    disposicao->addWidget(Lbl_Seta);
    Pnl_Conteudo->layout()->addWidget(linha);
    Montar();
}

void TFrm_DashErrosDigitadosCorrigidosFMX::onSetup()
{
    FTipo = TDashboardItem::TDshbdIt_ErrosDigitadosCorrigidos;
    FCorDestaque = TPN_Geral::ColorToAlphaColor(0x408000);
    TDashboardCartao::Colorir(Lbl_TotalPontos, FCorDestaque);
    Lbl_Titulo->setText(u"Erros Corrigidos"_s);
}

double TFrm_DashErrosDigitadosCorrigidosFMX::Corrigidos(
    TAbsTransaction &pTransaction, TAbsQuery &pQuery, int pVersao) const
{
    const QString passou = TDashboardVersao::CondicaoTestePassado(
        u"Rq"_s, TDashboardVersao::JanelaLiberacao(*pTransaction.AbsDataBase(), pVersao));
    Abrir(pQuery,
        u"select count(*) as TOTAL"_s + kJuncoesTarefa + u"where "_s + passou
            + u" and TR.FK_USUARIO = :USUARIO and TR.STATUS in (8, 9) and TR.TIPO in (0, 3)"_s);
    const double total = pQuery.FieldByName(u"TOTAL"_s).AsInteger();
    pQuery.Close();
    return total;
}

void TFrm_DashErrosDigitadosCorrigidosFMX::BuildMetaData(
    TAbsTransaction *pTransaction, TAbsQuery *pQuery, int pVersao, ordered_json &pDados)
{
    const QList<TVersaoPar> par = TDashboardVersao::ParVersao(*pTransaction, pVersao);
    const double total = Corrigidos(*pTransaction, *pQuery, par[0].ID);
    const double anterior = Corrigidos(*pTransaction, *pQuery, par[1].ID);
    pDados["TOTAL"] = total;
    pDados["TOTAL_ANTERIOR"] = anterior;
    pDados["PERCENTUAL"] = TDashboardVersao::Percentual(total, anterior);
}

void TFrm_DashErrosDigitadosCorrigidosFMX::onLoadComplete(
    TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo)
{
    const ordered_json &dados = TDashboardCartao::Dados(FMetaData);
    Lbl_TotalPontos->setText(QString::number(qint64(TDashboardVersao::Numero(dados, "TOTAL"))));
    Lbl_TotalPontosAnt->setText(QString::number(qint64(TDashboardVersao::Numero(dados, "TOTAL_ANTERIOR"))));
    TDashboardVersao::MostrarComparacao(Lbl_Percentual, Lbl_Seta, dados);
}

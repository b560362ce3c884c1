#include "dashboards/fmx/iFrm_DashPercTesteContestadoFMX.h"

#include "data/TAbsQuery.h"

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

TFrm_DashPercTesteContestadoFMX::TFrm_DashPercTesteContestadoFMX(QWidget *AOwner)
    : TFrm_DashComparacaoTesteFMX(AOwner, 50)
{
    Montar();
}

void TFrm_DashPercTesteContestadoFMX::onSetup()
{
    Destacar(TDashboardItem::TDshbdIt_PercTesteContestado, 5855743);
    Lbl_Titulo->setText(u"Testes Contestados"_s);
}

ordered_json TFrm_DashPercTesteContestadoFMX::Figura(TAbsQuery &pQuery, const TJanelaVersao &pJanela)
{
    // A run's status 3 is "Erro Contestado".
    Abrir(pQuery,
        u"select COUNT(*) as TOTAL, SUM(CASE WHEN RT.STATUS = :REQUISICAO THEN 1 ELSE 0 END) as "
        "TOTAL_CONTESTACOES "_s
            + JuncoesRequisicao(u"inner join REQUISICAO_TESTE RT on RT.FK_REQUISICAO = R.ID"_s)
            + JuncaoAnalise() + u"where "_s + TDashboardVersao::CondicaoTestePassado(u"R"_s, pJanela)
            + u" and ((RTA.FK_USUARIO_TESTE = :USUARIO)) and ((RT.FK_USUARIO = :USUARIO_TESTE)) and "
              "(RTA.STATUS = :STATUS_ANALISE) and(T.TIPO <> :TIPO)"_s,
        { { "REQUISICAO", 3 }, { "USUARIO", FUsuario }, { "USUARIO_TESTE", FUsuario },
            { "STATUS_ANALISE", 1 }, { "TIPO", kTipoImportacao } });
    return Taxa(
        pQuery.FieldByName(u"TOTAL_CONTESTACOES"_s).AsInteger(), pQuery.FieldByName(u"TOTAL"_s).AsInteger());
}

void TFrm_DashPercTesteContestadoFMX::onLoadComplete(TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo)
{
    // The share keeps its decimal: 12,7%, not 12,0%.
    MostrarFiguras(TDashboardVersao::FormatarPercentual, QColor::fromRgba(TDashboardVersao::kDescida),
        QColor::fromRgba(TDashboardVersao::kSubida));
}

#include "dashboards/fmx/iFrm_DashTesteRetrabalhoFMX.h"

#include "data/TAbsQuery.h"

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

TFrm_DashTesteRetrabalhoFMX::TFrm_DashTesteRetrabalhoFMX(QWidget *AOwner)
    : TFrm_DashComparacaoTesteFMX(AOwner, 50)
{
    Montar();
}

void TFrm_DashTesteRetrabalhoFMX::onSetup()
{
    Destacar(TDashboardItem::TDshbdIt_TesteRetrabalho, 16744576);
    Lbl_Titulo->setText(u"Tarefas com Retrabalho"_s);
}

ordered_json TFrm_DashTesteRetrabalhoFMX::Figura(TAbsQuery &pQuery, const TJanelaVersao &pJanela)
{
    // A run's status 2 is "Erro"; one failed run is no rework yet.
    Abrir(pQuery,
        u"select count(*) as TOTAL_TESTE, SUM(CASE WHEN (select count(*) FROM REQUISICAO_TESTE RT WHERE "
        "RT.FK_REQUISICAO = R.ID AND STATUS = :RETRABALHO) > 1 THEN 1 ELSE 0 END) as TOTAL_RETRABALHO "_s
            + JuncoesRequisicao() + JuncaoAnalise() + u"where "_s
            + TDashboardVersao::CondicaoTestePassado(u"R"_s, pJanela)
            + u" and (RTA.STATUS_TESTE = :STATUS) and ((RTA.FK_USUARIO_TESTE = :USUARIO)) and "
              "(RTA.STATUS = :STATUS_ANALISE) and (T.TIPO <> :TIPO)"_s,
        { { "RETRABALHO", 2 }, { "STATUS", 4 }, { "USUARIO", FUsuario }, { "STATUS_ANALISE", 1 },
            { "TIPO", kTipoImportacao } });
    return Taxa(pQuery.FieldByName(u"TOTAL_RETRABALHO"_s).AsInteger(),
        pQuery.FieldByName(u"TOTAL_TESTE"_s).AsInteger());
}

void TFrm_DashTesteRetrabalhoFMX::onLoadComplete(TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo)
{
    // The share keeps its decimal, as the contested tests' does.
    MostrarFiguras(TDashboardVersao::FormatarPercentual, QColor::fromRgba(TDashboardVersao::kDescida),
        QColor::fromRgba(TDashboardVersao::kSubida));
}

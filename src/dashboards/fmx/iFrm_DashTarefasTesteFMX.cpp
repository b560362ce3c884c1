#include "dashboards/fmx/iFrm_DashTarefasTesteFMX.h"

#include "data/TAbsQuery.h"

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

TFrm_DashTarefasTesteFMX::TFrm_DashTarefasTesteFMX(QWidget *AOwner)
    : TFrm_DashComparacaoTesteFMX(AOwner, 45)
{
    Montar();
}

void TFrm_DashTarefasTesteFMX::onSetup()
{
    Destacar(TDashboardItem::TDshbdIt_TarefasTeste, 15631620);
    Lbl_Titulo->setText(u"Testes em Andamento"_s);
}

ordered_json TFrm_DashTarefasTesteFMX::Figura(TAbsQuery &pQuery, const TJanelaVersao &pJanela)
{
    Abrir(pQuery,
        u"select count(*) as TOTAL_TAREFAS "_s
            + JuncoesRequisicao(u"inner join REQUISICAO_TESTE_ANALISE An on An.FK_REQUISICAO = R.ID"_s)
            + u"where (An.STATUS_TESTE in (0,3,4,5,1,2)) and (T.TIPO <> :TIPO) and "_s
            + TDashboardVersao::CondicaoData(u"An.DATA_HORA"_s, pJanela),
        { { "TIPO", kTipoImportacao } });
    return double(pQuery.FieldByName(u"TOTAL_TAREFAS"_s).AsInteger());
}

void TFrm_DashTarefasTesteFMX::onLoadComplete(TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo)
{
    MostrarFiguras(TDashboardVersao::TextoInteiro, QColor::fromRgba(TDashboardVersao::kSubida),
        QColor::fromRgba(TDashboardVersao::kDescida));
}

#include "dashboards/fmx/iFrm_DashQtdTesteFMX.h"

#include "data/TAbsQuery.h"

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

TFrm_DashQtdTesteFMX::TFrm_DashQtdTesteFMX(QWidget *AOwner)
    : TFrm_DashComparacaoTesteFMX(AOwner, 45)
{
    Montar();
}

void TFrm_DashQtdTesteFMX::SetFiltrarUsuario(bool pValue)
{
    FFiltrarUsuario = pValue;
    FTipo = pValue ? TDashboardItem::TDshbdIt_MeusQtdTeste : TDashboardItem::TDshbdIt_QtdTeste;
}

void TFrm_DashQtdTesteFMX::onSetup()
{
    SetFiltrarUsuario(false);
    Destacar(TDashboardItem::TDshbdIt_QtdTeste, 4760831);
}

ordered_json TFrm_DashQtdTesteFMX::Figura(TAbsQuery &pQuery, const TJanelaVersao &pJanela)
{
    std::vector<std::pair<const char *, int>> parametros { { "STATUS", 4 }, { "STATUS_ANALISE", 1 },
        { "TIPO", kTipoImportacao } };
    QString usuario;
    if (FFiltrarUsuario) {
        usuario = u" and ((RTA.FK_USUARIO_TESTE = :USUARIO))"_s;
        parametros.push_back({ "USUARIO", FUsuario });
    }
    Abrir(pQuery,
        u"select count(*) as TOTAL_TESTE "_s + JuncoesRequisicao() + JuncaoAnalise() + u"where "_s
            + TDashboardVersao::CondicaoTestePassado(u"R"_s, pJanela) + u" and (RTA.STATUS_TESTE = :STATUS)"_s
            + usuario + u" and (RTA.STATUS = :STATUS_ANALISE) and (T.TIPO <> :TIPO)"_s,
        parametros);
    return double(pQuery.FieldByName(u"TOTAL_TESTE"_s).AsInteger());
}

void TFrm_DashQtdTesteFMX::onLoadComplete(TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo)
{
    MostrarFiguras(TDashboardVersao::TextoInteiro, QColor::fromRgba(TDashboardVersao::kSubida),
        QColor::fromRgba(TDashboardVersao::kDescida));
    if (FFiltrarUsuario) {
        Lbl_Titulo->setText(u"Meus Testes - Finalizados"_s);
        Lbl_Titulo->setToolTip(u"Quantidade de testes finalizados pelo usuário logado"_s);
    } else {
        Lbl_Titulo->setText(u"Qtd. Testes Equipe"_s);
        Lbl_Titulo->setToolTip(u"Quantidade de testes finalizados pela equipe."_s);
    }
}

#include "dashboards/fmx/iFrm_DashTesteAnaliseFMX.h"

#include "core/TPN_Geral.h"
#include "dashboards/fmx/TDashboardCartao.h"
#include "dashboards/fmx/TDashboardVersao.h"
#include "data/TAbsQuery.h"

#include <QLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

TFrm_DashTesteAnaliseFMX::TFrm_DashTesteAnaliseFMX(QWidget *AOwner)
    : TFrm_DashTesteFMX(AOwner)
    , FBarras(new TDashboardBarras(*this, Pnl_Conteudo, 80))
{
    const TLinhaBarra &aguardando
        = FBarras->Linha({ u"Pnl_Aguardando"_s, u"Aguardando Analise"_s, u"Lbl_AguardAnaliseShp"_s,
                             u"Lbl_AguardAnaliseQtd"_s, u"Lbl_AguardAnalisePerc"_s, "TOTAL_AGUARD_ANALISE" },
            0xFFC8C8C8);
    Pnl_Aguardando = aguardando.Painel;
    Pnl_AguardandoBarra = aguardando.BarraPainel;
    Lbl_AguardAnaliseShp = aguardando.Barra;
    Lbl_AguardAnaliseQtd = aguardando.Qtde;
    Lbl_AguardAnalisePerc = aguardando.Perc;
    const TLinhaBarra &aprovadas
        = FBarras->Linha({ u"Pnl_Aprovadas"_s, u"Aprovadas"_s, u"Lbl_AprovadasShp"_s, u"Lbl_AprovadasQtd"_s,
                             u"Lbl_AprovadasPerc"_s, "TOTAL_APROVADO" },
            0xFF84CBDE);
    Pnl_Aprovadas = aprovadas.Painel;
    Pnl_AprovadasBarra = aprovadas.BarraPainel;
    Lbl_AprovadasShp = aprovadas.Barra;
    Lbl_AprovadasQtd = aprovadas.Qtde;
    Lbl_AprovadasPerc = aprovadas.Perc;
    Pnl_Total = FBarras->LinhaTotal(Lbl_Total, Lbl_TotalPerc);
    auto *conteudo = static_cast<QVBoxLayout *>(Pnl_Conteudo->layout());
    conteudo->addWidget(Pnl_Aguardando);
    conteudo->addWidget(Pnl_Aprovadas);
    conteudo->addStretch(1);
    conteudo->addWidget(Pnl_Total);
    Montar();
}

void TFrm_DashTesteAnaliseFMX::onSetup()
{
    FTipo = TDashboardItem::TDshbdIt_TarefasAnalise;
    FCorDestaque = TPN_Geral::ColorToAlphaColor(9079432);
    Lbl_Titulo->setText(u"Análises de Testes"_s);
}

void TFrm_DashTesteAnaliseFMX::BuildMetaData(TAbsTransaction *, TAbsQuery *pQuery, int, ordered_json &pDados)
{
    Abrir(*pQuery,
        u"select count(*) as TOTAL, sum(case when RTA.STATUS in (1) then 1 else 0 end) as TOTAL_APROVADO, "
        "sum(case when ((RTA.STATUS in (0)) or (RTA.STATUS is NULL)) then 1 else 0 end) as "
        "TOTAL_AGUARD_ANALISE "
        "from REQUISICAO RQ left join REQUISICAO_TESTE_ANALISE RTA on RTA.ID = (select first 1 rta2.id from "
        "REQUISICAO_TESTE_ANALISE rta2 where rta2.FK_REQUISICAO = RQ.ID Order By rta2.ID DESC) "
        "left join TAREFA_REQUISICAO TR on RQ.ID = TR.FK_REQUISICAO left join TAREFA T on T.ID = "
        "TR.FK_TAREFA "
        "where (T.TIPO <> 2) and (RQ.STATUS in (1,3,6,7,2))"_s);
    for (const char *campo : { "TOTAL", "TOTAL_APROVADO", "TOTAL_AGUARD_ANALISE" })
        pDados[campo] = pQuery->FieldByName(QString::fromLatin1(campo)).AsInteger();
    pQuery->Close();
}

void TFrm_DashTesteAnaliseFMX::onLoadComplete(TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo)
{
    const ordered_json &dados = TDashboardCartao::Dados(FMetaData);
    const int total = TDashboardCartao::Inteiro(dados, "TOTAL");
    Lbl_Total->setText(QString::number(total));
    Lbl_TotalPerc->setText(total == 0 ? u"0,0%"_s : u"100%"_s);
    FBarras->Mostrar(dados, total);
}

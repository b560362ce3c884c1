#include "dashboards/fmx/iFrm_DashAtividadesEquipeFMX.h"

#include "core/TPN_Geral.h"
#include "dashboards/fmx/TDashboardCartao.h"
#include "dashboards/fmx/TDashboardRosca.h"
#include "dashboards/fmx/TDashboardVersao.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"

#include <QChartView>
#include <QHBoxLayout>
#include <QPieSeries>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

namespace {

constexpr TColor kCor = 13740937;

// The teams' requests of a condition, each through its last analysis; a request linked to two
// tasks of a team counts twice.
QString PorEquipe(const QString &pCondicao)
{
    return u"select PE.DESCRICAO as LKP_EQUIPE, count(*) as TOTAL from REQUISICAO RQ "
           "inner join REQUISICAO_TESTE_ANALISE RTA on RTA.ID = (select first 1 rta2.id from "
           "REQUISICAO_TESTE_ANALISE rta2 where rta2.FK_REQUISICAO = RQ.ID Order By rta2.ID DESC) "
           "inner join TAREFA_REQUISICAO TRR on RQ.ID = TRR.FK_REQUISICAO "
           "inner join TAREFA TR on TR.ID = TRR.FK_TAREFA "
           "inner join PROG_EQUIPE PE on PE.ID = TR.FK_EQUIPE where "_s
        + pCondicao + u" group by 1"_s;
}

} // namespace

TFrm_DashAtividadesEquipeFMX::TFrm_DashAtividadesEquipeFMX(QWidget *AOwner)
    : TFrm_DashTesteFMX(AOwner)
{
    auto *linha = new QWidget(Pnl_Conteudo);
    auto *disposicao = new QHBoxLayout(linha);
    disposicao->setContentsMargins(0, 0, 0, 0);
    Pnl_Grafico1 = Grafico(1, u"Aguardando Teste"_s, u"Tarefas atribuídas e testes livres"_s, TChrt_Grafico1,
        SeriePie, u"SeriePie"_s);
    Pnl_Grafico2 = Grafico(2, u"Em Andamento"_s, QString(), TChrt_Grafico2, SeriePie2, u"SeriePie2"_s);
    Pnl_Grafico3 = Grafico(3, u"Encerradas"_s, QString(), TChrt_Grafico3, SeriePie3, u"SeriePie3"_s);
    for (TPNPanel *painel : { Pnl_Grafico1, Pnl_Grafico2, Pnl_Grafico3 }) {
        painel->setParent(linha);
        disposicao->addWidget(painel, 1);
    }
    Pnl_Conteudo->layout()->addWidget(linha);
    Montar();
}

TPNPanel *TFrm_DashAtividadesEquipeFMX::Grafico(int n, const QString &pTitulo, const QString &pDica,
    QChartView *&pVista, QPieSeries *&pSerie, const QString &pNomeSerie)
{
    auto *painel = Criar<TPNPanel>(u"Pnl_Grafico%1"_s.arg(n), Pnl_Conteudo);
    auto *coluna = new QVBoxLayout(painel);
    coluna->setContentsMargins(0, 0, 0, 0);
    TPNLabel *titulo = TDashboardCartao::Rotulo(
        *this, u"Lbl_Grafico%1"_s.arg(n), painel, 19, u"Segoe UI Light"_s, pTitulo);
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setFixedHeight(25);
    titulo->setToolTip(pDica);
    coluna->addWidget(titulo);
    pVista = TDashboardRosca::Criar(painel, u"TChrt_Grafico%1"_s.arg(n), pNomeSerie, pSerie);
    coluna->addWidget(pVista, 1);
    return painel;
}

void TFrm_DashAtividadesEquipeFMX::onSetup()
{
    FTipo = TDashboardItem::TDshbdIt_AtividadesEquipe;
    FCorDestaque = TPN_Geral::ColorToAlphaColor(kCor);
    Lbl_Titulo->setText(u"Tarefas por Equipe"_s);
}

void TFrm_DashAtividadesEquipeFMX::BuildMetaData(
    TAbsTransaction *pTransaction, TAbsQuery *pQuery, int pVersao, ordered_json &)
{
    const int versao = VersaoAtual(*pTransaction, pVersao);
    const QString encerradas = TDashboardVersao::CondicaoTestePassado(
        u"RQ"_s, TDashboardVersao::JanelaLiberacao(*pTransaction->AbsDataBase(), versao));
    const std::pair<const char *, QString> graficos[] = {
        { "DADOS1", u"RQ.STATUS in (1)"_s },
        { "DADOS2", u"RQ.STATUS in (7, 2, 3, 6)"_s },
        { "DADOS3", encerradas + u" and RQ.STATUS in (4, 5)"_s },
    };
    for (const auto &[chave, condicao] : graficos) {
        ordered_json equipes = ordered_json::array();
        Abrir(*pQuery, PorEquipe(condicao));
        for (; !pQuery->Eof(); pQuery->Next())
            equipes.push_back({ { "EQUIPE", pQuery->FieldByName(u"LKP_EQUIPE"_s).AsString().toStdString() },
                { "TOTAL", pQuery->FieldByName(u"TOTAL"_s).AsInteger() } });
        pQuery->Close();
        FMetaData[chave] = std::move(equipes);
    }
}

void TFrm_DashAtividadesEquipeFMX::onLoadComplete(TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo)
{
    TDashboardRosca::Preencher(*TChrt_Grafico1, *SeriePie, TDashboardCartao::Dados(FMetaData, "DADOS1"),
        { 0xFF925BA6, 0xFFFFCF6B, 0xFF008B8B });
    TDashboardRosca::Preencher(*TChrt_Grafico2, *SeriePie2, TDashboardCartao::Dados(FMetaData, "DADOS2"),
        { 0xFFF4A460, 0xFFADD8E6, 0xFF808080 });
    TDashboardRosca::Preencher(*TChrt_Grafico3, *SeriePie3, TDashboardCartao::Dados(FMetaData, "DADOS3"),
        { 0xFFD8BFD8, 0xFF8FBC8F, 0xFF0000FF });
}

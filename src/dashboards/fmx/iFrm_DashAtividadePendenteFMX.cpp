#include "dashboards/fmx/iFrm_DashAtividadePendenteFMX.h"

#include "core/TPN_Geral.h"
#include "dashboards/fmx/TDashboardCartao.h"
#include "data/TAbsQuery.h"

#include <QGridLayout>
#include <QLayout>

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

TFrm_DashAtividadePendenteFMX::TFrm_DashAtividadePendenteFMX(QWidget *AOwner)
    : TFrm_DashTesteFMX(AOwner)
{
    auto *grade = new QWidget(Pnl_Conteudo);
    auto *disposicao = new QGridLayout(grade);
    disposicao->setContentsMargins(0, 0, 0, 0);
    Criar<TPNPanel>(u"Pnl_Topo"_s, grade);
    disposicao->addWidget(
        TDashboardCartao::Rotulo(*this, u"Lbl_TopoTester"_s, grade, 16, u"Segoe UI Semibold"_s, u"Tester"_s),
        0, 0);
    TPNLabel *quantidade = TDashboardCartao::Rotulo(
        *this, u"Lbl_TopoQtde"_s, grade, 16, u"Segoe UI Semibold"_s, u"Quantidade"_s);
    quantidade->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    disposicao->addWidget(quantidade, 0, 1);
    for (int n = 0; n < kLinhas; ++n) {
        const QString sufixo = QString::number(n + 1);
        Lbl_Tester[n] = TDashboardCartao::Rotulo(*this, u"Lbl_Tester"_s + sufixo, grade, 16);
        Lbl_Qtde[n] = TDashboardCartao::Rotulo(*this, u"Lbl_Qtde"_s + sufixo, grade, 16);
        Lbl_Qtde[n]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        disposicao->addWidget(Lbl_Tester[n], n + 1, 0);
        disposicao->addWidget(Lbl_Qtde[n], n + 1, 1);
    }
    Pnl_Conteudo->layout()->addWidget(grade);
    Montar();
}

void TFrm_DashAtividadePendenteFMX::onSetup()
{
    FTipo = TDashboardItem::TDshbdIt_AtividadePendente;
    FCorDestaque = TPN_Geral::ColorToAlphaColor(4760831);
    Lbl_Titulo->setText(u"Atividades Pendentes"_s);
}

void TFrm_DashAtividadePendenteFMX::BuildMetaData(
    TAbsTransaction *, TAbsQuery *pQuery, int, ordered_json &pDados)
{
    Abrir(*pQuery,
        u"select first 10 SuA.NOME as LKP_TESTER, count(*) as TOTAL from REQUISICAO R "
        "inner join REQUISICAO_TESTE_ANALISE RTA on R.ID = RTA.FK_REQUISICAO "
        "inner join SYS_USUARIO SuA on SuA.ID = RTA.FK_USUARIO_TESTE "
        "inner join CADASTRO Func on Func.ID = SuA.FK_FUNCIONARIO "
        "inner join CADASTRO_FUNCIONARIO CFunc on CFunc.FK_CADASTRO = Func.ID "
        "inner join CADASTRO_FUNCAO CFN on CFN.ID = CFunc.FK_FUNCAO "
        "where RTA.STATUS_TESTE in (0) and Func.STATUS in (1) and CFN.TIPO in (5) group by 1 order by 1"_s);
    for (int n = 1; !pQuery->Eof(); pQuery->Next(), ++n) {
        pDados["LKP_TESTER_" + std::to_string(n)]
            = pQuery->FieldByName(u"LKP_TESTER"_s).AsString().toStdString();
        pDados["TOTAL_" + std::to_string(n)] = pQuery->FieldByName(u"TOTAL"_s).AsInteger();
    }
    pQuery->Close();
}

void TFrm_DashAtividadePendenteFMX::onLoadComplete(TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo)
{
    const ordered_json &dados = TDashboardCartao::Dados(FMetaData);
    for (int n = 0; n < kLinhas; ++n) {
        const std::string sufixo = std::to_string(n + 1);
        Lbl_Tester[n]->setText(TDashboardCartao::Texto(dados, "LKP_TESTER_" + sufixo));
        Lbl_Qtde[n]->setText(TDashboardCartao::Texto(dados, "TOTAL_" + sufixo));
    }
}

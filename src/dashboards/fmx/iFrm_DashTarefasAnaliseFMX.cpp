#include "dashboards/fmx/iFrm_DashTarefasAnaliseFMX.h"

#include "dashboards/fmx/TDashboardCartao.h"
#include "dashboards/fmx/TDashboardVersao.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

namespace {

constexpr const char *kContagens[]
    = { "TOTAL", "TOTAL_APROVADO", "TOTAL_REPROVADO", "TOTAL_AGUARD_ANALISE", "TOTAL_AGUARD_REANALISE" };

} // namespace

TFrm_DashTarefasAnaliseFMX::TFrm_DashTarefasAnaliseFMX(QWidget *AOwner)
    : TFrm_DashUsuarioFMX(AOwner)
    , FBarras(new TDashboardBarras(*this, Pnl_Conteudo, 90))
{
    Aguardando
        = FBarras->Linha({ u"Pnl_Aguardando"_s, u"Aguardando Analise"_s, u"Lbl_AguardAnaliseShp"_s,
                             u"Lbl_AguardAnaliseQtd"_s, u"Lbl_AguardAnalisePerc"_s, "TOTAL_AGUARD_ANALISE" },
            0xFFC8C8C8);
    Aprovadas = FBarras->Linha({ u"Pnl_Aprovadas"_s, u"Aprovadas"_s, u"Lbl_AprovadasShp"_s,
                                   u"Lbl_AprovadasQtd"_s, u"Lbl_AprovadasPerc"_s, "TOTAL_APROVADO" },
        0xFFA6E388);
    Reanalise = FBarras->Linha(
        { u"Pnl_Reanalise"_s, u"Aguardando Reanalise"_s, u"Lbl_AguardReAnaliseShp"_s,
            u"Lbl_AguardReAnaliseQtd"_s, u"Lbl_AguardReAnalisePerc"_s, "TOTAL_AGUARD_REANALISE" },
        0xFFF7D699);
    Reprovadas = FBarras->Linha({ u"Pnl_Reprovadas"_s, u"Reprovadas"_s, u"Lbl_ReprovadasShp"_s,
                                    u"Lbl_ReprovadasQtd"_s, u"Lbl_ReprovadasPerc"_s, "TOTAL_REPROVADO" },
        0xFFF5B09F);
    Pnl_Total = FBarras->LinhaTotal(Lbl_Total, Lbl_TotalPerc);
    Lbl_SemInformacoes = TDashboardCartao::Rotulo(
        *this, u"Lbl_SemInformacoes"_s, Pnl_Conteudo, 19, u"Segoe UI Light"_s, u"Sem Informações"_s);
    Lbl_SemInformacoes->hide();
    auto *conteudo = static_cast<QVBoxLayout *>(Pnl_Conteudo->layout());
    for (const TLinhaBarra *linha : { &Aguardando, &Aprovadas, &Reanalise, &Reprovadas }) {
        linha->Painel->setFixedHeight(35);
        conteudo->addWidget(linha->Painel);
        conteudo->addSpacing(5);
    }
    conteudo->addStretch(1);
    conteudo->addSpacing(15);
    conteudo->addWidget(Pnl_Total);
    Montar();
}

void TFrm_DashTarefasAnaliseFMX::onSetup()
{
    FTipo = TDashboardItem::TDshbdIt_TarefasAnalise;
    Lbl_Titulo->setText(u"Análises de Tarefas"_s);
}

void TFrm_DashTarefasAnaliseFMX::BuildMetaData(
    TAbsTransaction *pTransaction, TAbsQuery *pQuery, int pVersao, ordered_json &pDados)
{
    const QString janela
        = TDashboardVersao::CondicaoData(u"COALESCE(TR.DATA_FINALIZACAO,TR.DATA_SOLICITACAO)"_s,
            TDashboardVersao::JanelaLiberacao(*pTransaction->AbsDataBase(), pVersao));
    Abrir(*pQuery,
        u"select count(*) as TOTAL, "
        "sum(case when TR.STATUS in (1,4,5,6,7,8,9) then 1 else 0 end) as TOTAL_APROVADO, "
        "sum(case when TR.STATUS in (2) then 1 else 0 end) as TOTAL_REPROVADO, "
        "sum(case when TR.STATUS in (0) then 1 else 0 end) as TOTAL_AGUARD_ANALISE, "
        "sum(case when TR.STATUS in (3) then 1 else 0 end) as TOTAL_AGUARD_REANALISE"_s
            + kJuncoesTarefa + u"where "_s + janela + u" and TR.FK_USUARIO = :USUARIO"_s);
    for (const char *campo : kContagens)
        pDados[campo] = pQuery->FieldByName(QString::fromLatin1(campo)).AsInteger();
    pQuery->Close();
}

void TFrm_DashTarefasAnaliseFMX::onLoadComplete(TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo)
{
    const ordered_json &dados = TDashboardCartao::Dados(FMetaData);
    const int total = TDashboardCartao::Inteiro(dados, "TOTAL");
    Lbl_Total->setText(QString::number(total));
    Lbl_TotalPerc->setText(total == 0 ? u"0,0%"_s : u"100%"_s);
    FBarras->Mostrar(dados, total);
}

#include "dashboards/fmx/TFrm_DashUsuarioFMX.h"

#include "core/Rtl_Format.h"
#include "core/TTarefaTipo.h"
#include "dashboards/fmx/TDashboardCartao.h"
#include "dashboards/fmx/TDashboardRosca.h"
#include "dashboards/fmx/TDashboardVersao.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"

#include <QChart>
#include <QChartView>
#include <QLayout>
#include <QLegend>
#include <QPieSeries>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

const QString TFrm_DashUsuarioFMX::kJuncoesTarefa
    = u" from TAREFA TR inner join CADASTRO on CADASTRO.ID = TR.FK_CADASTRO "
      "left join VERSAO on VERSAO.ID = TR.FK_VERSAO "
      "inner join SYS_USUARIO on SYS_USUARIO.ID = TR.FK_USUARIO "
      "left join TAREFA_REQUISICAO on TR.ID = TAREFA_REQUISICAO.FK_TAREFA "
      "left join REQUISICAO Rq on Rq.ID = TAREFA_REQUISICAO.FK_REQUISICAO "_s;

TFrm_DashUsuarioFMX::TFrm_DashUsuarioFMX(QWidget *AOwner)
    : TFrm_ItemDashboardUsuarioFMX(AOwner)
{
}

void TFrm_DashUsuarioFMX::onLoading(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce,
    TDashboardPeriodoTipo, const QString &pPeriodo, int pEmpresa)
{
    CarregarComCache(pTransaction, pQuery, pForce, pPeriodo, pEmpresa, [&] {
        const int versao = Rtl::StrToInt(pPeriodo);
        ordered_json &dados = NovosDados();
        dados = DadosIniciais();
        EmLeitura(pTransaction, [&] { BuildMetaData(pTransaction, pQuery, versao, dados); });
    });
}

void TFrm_DashUsuarioFMX::Abrir(TAbsQuery &pQuery, const QString &pSQL) const
{
    pQuery.Close();
    pQuery.SQL().SetText(pSQL);
    if (pSQL.contains(u":USUARIO"_s))
        pQuery.ParamByName(u"USUARIO"_s).SetAsInteger(FUsuario);
    pQuery.Open();
}

// ---------------------------------------------------------------------------------------------
// The typed types' donut

TFrm_DashTiposDigitadosFMX::TFrm_DashTiposDigitadosFMX(QWidget *AOwner, QList<QRgb> pPaleta)
    : TFrm_DashUsuarioFMX(AOwner)
    , Pnl_Grafico1(Criar<TPNPanel>(u"Pnl_Grafico1"_s, Pnl_Conteudo))
    , Lbl_SemInformacoes(TDashboardCartao::Rotulo(
          *this, u"Lbl_SemInformacoes"_s, Pnl_Conteudo, 19, u"Segoe UI Light"_s, u"Sem Informações"_s))
    , FPaleta(std::move(pPaleta))
{
    auto *vertical = new QVBoxLayout(Pnl_Grafico1);
    vertical->setContentsMargins(0, 0, 0, 0);
    auto *linear = new QWidget(Pnl_Grafico1);
    linear->setObjectName(u"LinearLayout2"_s);
    auto *disposicao = new QVBoxLayout(linear);
    disposicao->setContentsMargins(0, 0, 0, 0);
    TChrt_GraficoVendas = TDashboardRosca::Criar(linear, u"TChrt_GraficoVendas"_s, u"SeriePie"_s, SeriePie);
    TChrt_GraficoVendas->chart()->legend()->setAlignment(Qt::AlignLeft);
    disposicao->addWidget(TChrt_GraficoVendas);
    vertical->addWidget(linear);
    Pnl_Conteudo->layout()->addWidget(Pnl_Grafico1);
    Lbl_SemInformacoes->hide();
}

void TFrm_DashTiposDigitadosFMX::BuildMetaData(
    TAbsTransaction *pTransaction, TAbsQuery *pQuery, int pVersao, ordered_json &pDados)
{
    const int versao = TDashboardVersao::ParVersao(*pTransaction, pVersao).first().ID;
    const QString janela = TDashboardVersao::CondicaoData(
        u"TR.DATA_SOLICITACAO"_s, TDashboardVersao::JanelaLiberacao(*pTransaction->AbsDataBase(), versao));
    Abrir(*pQuery,
        u"select TR.TIPO, count(*) as TOTAL"_s + Juncoes() + u"where "_s + janela
            + u" and TR.FK_USUARIO = :USUARIO and TR.TIPO in ("_s + Tipos() + u") group by TR.TIPO"_s);
    for (; !pQuery->Eof(); pQuery->Next())
        pDados.push_back(
            { { "TIPO", TTarefaTipo::Texto(pQuery->FieldByName(u"TIPO"_s).AsInteger()).toStdString() },
                { "TOTAL", pQuery->FieldByName(u"TOTAL"_s).AsInteger() } });
    pQuery->Close();
}

void TFrm_DashTiposDigitadosFMX::onLoadComplete(TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo)
{
    TDashboardRosca::Preencher(
        *TChrt_GraficoVendas, *SeriePie, TDashboardCartao::Dados(FMetaData), FPaleta, "TIPO", "TOTAL");
}

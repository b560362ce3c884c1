#include "dashboards/fmx/TFrm_DashFiguraTesteFMX.h"

#include "core/TPN_Geral.h"
#include "dashboards/fmx/TDashboardCartao.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

TFrm_DashFiguraTesteFMX::TFrm_DashFiguraTesteFMX(QWidget *AOwner)
    : TFrm_ItemDashboardUsuarioFMX(AOwner)
    , Lbl_SemInformacoes(TDashboardCartao::Rotulo(
          *this, u"Lbl_SemInformacoes"_s, Pnl_Conteudo, 19, u"Segoe UI Light"_s, u"Sem Informações"_s))
{
    Lbl_SemInformacoes->hide();
}

// Tasks and analyses are inner joins: every query requires the task's type (not an import) and
// the analysis's status, which a request without either never meets. The rows counted are those
// of outer joins, and the optimiser may start from the analyses instead of every request.
QString TFrm_DashFiguraTesteFMX::JuncoesRequisicao(const QString &pAposVersao)
{
    return u"from REQUISICAO R inner join CADASTRO Cad on Cad.ID = R.FK_CADASTRO "
           "inner join SISTEMA St on St.ID = R.FK_SISTEMA inner join VERSAO Sv on Sv.ID = R.FK_VERSAO "_s
        + pAposVersao
        + u" inner join SYS_USUARIO Su on Su.ID = R.FK_PROGRAMADOR "
          "inner join TAREFA_REQUISICAO TR on R.ID = TR.FK_REQUISICAO inner join TAREFA T on T.ID = TR.FK_TAREFA "_s;
}

QString TFrm_DashFiguraTesteFMX::JuncaoAnalise()
{
    return u"inner join REQUISICAO_TESTE_ANALISE RTA on R.ID = RTA.FK_REQUISICAO "_s;
}

void TFrm_DashFiguraTesteFMX::Abrir(
    TAbsQuery &pQuery, const QString &pSQL, const std::vector<std::pair<const char *, int>> &pParametros)
{
    pQuery.Close();
    pQuery.SQL().SetText(pSQL);
    for (const auto &[nome, valor] : pParametros)
        pQuery.ParamByName(QString::fromLatin1(nome)).SetAsInteger(valor);
    pQuery.Open();
}

// ---------------------------------------------------------------------------------------------

TFrm_DashComparacaoTesteFMX::TFrm_DashComparacaoTesteFMX(QWidget *AOwner, int pTamanhoFigura)
    : TFrm_DashFiguraTesteFMX(AOwner)
    , FComparacao(*this, Pnl_Conteudo, u"Lbl_TotalPontos"_s, u"Lbl_TotalPontosAnt"_s, pTamanhoFigura)
{
    Lbl_TotalPontos = FComparacao.Total;
    Lbl_TotalPontosAnt = FComparacao.TotalAnterior;
    Lbl_Anterior = FComparacao.Anterior;
    Lbl_Percentual = FComparacao.Percentual;
    Lbl_Seta = FComparacao.Seta;
}

void TFrm_DashComparacaoTesteFMX::onLoading(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce,
    TDashboardPeriodoTipo, const QString &pPeriodo, int pEmpresa)
{
    CarregarVersao(pTransaction, pQuery, pForce, pPeriodo, pEmpresa, [&](int pVersao, ordered_json &pDados) {
        TDashboardComparacao::Comparar(
            *pTransaction, pVersao, pDados, ChaveAtual(), ChaveAnterior(), [&](int pDaVersao) {
                const ordered_json figura = Figura(
                    *pQuery, TDashboardVersao::JanelaLiberacao(*pTransaction->AbsDataBase(), pDaVersao));
                pQuery->Close();
                return figura;
            });
    });
}

void TFrm_DashComparacaoTesteFMX::Destacar(TDashboardItem pTipo, TColor pCor)
{
    FTipo = pTipo;
    FCorDestaque = TPN_Geral::ColorToAlphaColor(pCor);
    TDashboardCartao::Colorir(Lbl_TotalPontos, FCorDestaque);
}

void TFrm_DashComparacaoTesteFMX::MostrarFiguras(
    const std::function<QString(double)> &pTexto, QColor pSubida, QColor pDescida)
{
    FComparacao.Mostrar(
        TDashboardCartao::Dados(FMetaData), ChaveAtual(), ChaveAnterior(), pTexto, pSubida, pDescida);
}

ordered_json TFrm_DashComparacaoTesteFMX::Taxa(int pParte, int pTotal)
{
    if (pTotal == 0)
        return 0;
    return pParte * 100.0 / pTotal;
}

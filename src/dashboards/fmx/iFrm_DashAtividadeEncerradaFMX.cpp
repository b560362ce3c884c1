#include "dashboards/fmx/iFrm_DashAtividadeEncerradaFMX.h"

#include "core/TPN_Geral.h"
#include "dashboards/fmx/TDashboardVersao.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

namespace {

const QString kJuncoes = u"from REQUISICAO RQ "
                         "inner join REQUISICAO_TESTE_ANALISE RTA on RTA.FK_REQUISICAO = RQ.ID "
                         "inner join TAREFA_REQUISICAO TRR on RQ.ID = TRR.FK_REQUISICAO "
                         "inner join TAREFA TR on TR.ID = TRR.FK_TAREFA "
                         "inner join SYS_USUARIO SuA on SuA.ID = RTA.FK_USUARIO_TESTE "
                         "inner join CADASTRO Func on Func.ID = SuA.FK_FUNCIONARIO "_s;
const QString kFuncao = u"inner join CADASTRO_FUNCIONARIO CFunc on CFunc.FK_CADASTRO = Func.ID "
                        "inner join CADASTRO_FUNCAO CFN on CFN.ID = CFunc.FK_FUNCAO "_s;

} // namespace

TFrm_DashAtividadeEncerradaFMX::TFrm_DashAtividadeEncerradaFMX(QWidget *AOwner)
    : TFrm_DashTabelaTesterFMX(AOwner,
        { { "Lbl_Tester", "Tester", "LKP_TESTER_" }, { "Lbl_Dinamico", "Dinâmico", "DINAMICO_" },
            { "Lbl_ErroCritico", "Erro Crítico", "ERRO_CRITICO_" }, { "Lbl_Erro", "Erro", "ERRO_" },
            { "Lbl_CheckList", "CheckList", "CHECKLIST_" },
            { "Lbl_NovaFuncao", "Nova Função", "NOVA_FUNCAO_" }, { "Lbl_Total", "Total", nullptr } },
        281, 130)
{
    Montar();
}

void TFrm_DashAtividadeEncerradaFMX::onSetup()
{
    FTipo = TDashboardItem::TDshbdIt_AtividadeEncerrada;
    FCorDestaque = TPN_Geral::ColorToAlphaColor(4227072);
    Lbl_Titulo->setText(u"Atividades Encerradas"_s);
}

void TFrm_DashAtividadeEncerradaFMX::BuildMetaData(
    TAbsTransaction *pTransaction, TAbsQuery *pQuery, int pVersao, ordered_json &pDados)
{
    const int versao = VersaoAtual(*pTransaction, pVersao);
    const QString testado = TDashboardVersao::CondicaoTestePassado(
        u"RQ"_s, TDashboardVersao::JanelaLiberacao(*pTransaction->AbsDataBase(), versao));
    ListarTesters(*pTransaction, *pQuery,
        u"select first 10 SuA.NOME as LKP_TESTER, Func.ID as TESTER_ID, count(*) as QTDE "_s + kJuncoes
            + kFuncao + u"where "_s + testado
            + u" and RQ.STATUS in (4, 5) and TR.TIPO in (0, 1, 3, 6, 8) and CFN.TIPO in (5) and Func.STATUS "
              u"in (1) "
              "group by 1, 2 order by 1"_s,
        u"select count(*) as TOTAL "_s + kJuncoes + u"where "_s + testado
            + u" and RQ.STATUS in (4, 5) and TR.TIPO in (%1) and Func.ID = :ID"_s,
        { { 1, "NOVA_FUNCAO_" }, { 3, "ERRO_CRITICO_" }, { 0, "ERRO_" }, { 6, "CHECKLIST_" },
            { 8, "DINAMICO_" } },
        u"select count(*) as TOTAL "_s + kJuncoes + kFuncao + u"where "_s + testado
            + u" and RTA.STATUS_TESTE in (4) and TR.TIPO in (0, 1, 3, 6) and Func.STATUS in (1) and CFN.TIPO in (5)"_s,
        pDados);
}

void TFrm_DashAtividadeEncerradaFMX::onLoadComplete(TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo)
{
    MostrarTabela(false);
}

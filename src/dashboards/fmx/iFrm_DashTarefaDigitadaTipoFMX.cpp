#include "dashboards/fmx/iFrm_DashTarefaDigitadaTipoFMX.h"

#include "core/TPN_Geral.h"
#include "dashboards/fmx/TDashboardVersao.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

namespace {

const QString kJuncoes = u"from TAREFA T inner join SYS_USUARIO Usu on Usu.ID = T.FK_USUARIO "
                         "inner join CADASTRO Func on Func.ID = Usu.FK_FUNCIONARIO "
                         "inner join CADASTRO_FUNCIONARIO CFunc on CFunc.FK_CADASTRO = Func.ID "
                         "inner join CADASTRO_FUNCAO CFN on CFN.ID = CFunc.FK_FUNCAO "_s;
const QString kTesters = u" and T.TIPO in (0, 1, 3, 6) and CFN.TIPO in (5) and Func.STATUS in (1)"_s;

} // namespace

TFrm_DashTarefaDigitadaTipoFMX::TFrm_DashTarefaDigitadaTipoFMX(QWidget *AOwner)
    : TFrm_DashTabelaTesterFMX(AOwner,
        { { "Lbl_Tester", "Tester", "LKP_TESTER_" }, { "Lbl_NovaFuncao", "Nova Função", "NOVA_FUNCAO_" },
            { "Lbl_ErroCritico", "Erro Crítico", "ERRO_CRITICO_" }, { "Lbl_Erro", "Erro", "ERRO_" },
            { "Lbl_CheckList", "CheckList", "CHECKLIST_" }, { "Lbl_Total", "Total", nullptr } },
        281, 150)
{
    Montar();
}

void TFrm_DashTarefaDigitadaTipoFMX::onSetup()
{
    FTipo = TDashboardItem::TDshbdIt_TarefaDigitadaTipo;
    FCorDestaque = TPN_Geral::ColorToAlphaColor(16744576);
    Lbl_Titulo->setText(u"Tarefas Digitadas por Tipo"_s);
}

void TFrm_DashTarefaDigitadaTipoFMX::BuildMetaData(
    TAbsTransaction *pTransaction, TAbsQuery *pQuery, int pVersao, ordered_json &pDados)
{
    const int versao = VersaoAtual(*pTransaction, pVersao);
    const QString digitada = TDashboardVersao::CondicaoData(
        u"T.DATA_SOLICITACAO "_s, TDashboardVersao::JanelaLiberacao(*pTransaction->AbsDataBase(), versao));
    ListarTesters(*pTransaction, *pQuery,
        u"select first 10 Usu.NOME as LKP_TESTER, Usu.ID as TESTER_ID, count(*) as QTDE "_s + kJuncoes
            + u"where "_s + digitada + kTesters + u" group by 1, 2 order by 1"_s,
        u"select count(*) as TOTAL from TAREFA T where "_s + digitada
            + u" and T.TIPO in (%1) and T.FK_USUARIO = :ID"_s,
        { { 3, "ERRO_CRITICO_" }, { 0, "ERRO_" }, { 1, "NOVA_FUNCAO_" }, { 6, "CHECKLIST_" } },
        u"select count(*) as TOTAL "_s + kJuncoes + u"where "_s + digitada + kTesters, pDados);
}

void TFrm_DashTarefaDigitadaTipoFMX::onLoadComplete(TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo)
{
    MostrarTabela(true);
}

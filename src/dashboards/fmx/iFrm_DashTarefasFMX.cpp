#include "dashboards/fmx/iFrm_DashTarefasFMX.h"

#include "core/Rtl_Format.h"
#include "core/TPN_Geral.h"
#include "dashboards/fmx/TDashboardCartao.h"
#include "dashboards/fmx/TDashboardVersao.h"
#include "data/TAbsQuery.h"

#include <QGridLayout>
#include <QLayout>

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

namespace {

constexpr int kAguardandoDesenvolvimento = 4;

} // namespace

TFrm_DashTarefasFMX::TFrm_DashTarefasFMX(QWidget *AOwner)
    : TFrm_DashUsuarioFMX(AOwner)
{
    auto *colunas = new QWidget(Pnl_Conteudo);
    auto *grade = new QGridLayout(colunas);
    grade->setContentsMargins(0, 0, 0, 0);
    const auto coluna = [&](const QString &pTitulo, const QString &pNome, int pColuna) {
        TPNLabel *titulo
            = TDashboardCartao::Rotulo(*this, pNome + u"Titulo"_s, colunas, 19, u"Segoe UI Light"_s, pTitulo);
        TPNLabel *valor = TDashboardCartao::Rotulo(*this, pNome, colunas, 60);
        for (TPNLabel *rotulo : { titulo, valor })
            rotulo->setAlignment(Qt::AlignCenter);
        grade->addWidget(titulo, 0, pColuna);
        grade->addWidget(valor, 1, pColuna);
        grade->setColumnStretch(pColuna, 1);
        return valor;
    };
    Lbl_ParaMim = coluna(u"Para Mim"_s, u"Lbl_ParaMim"_s, 0);
    Lbl_Livres = coluna(u"Livres"_s, u"Lbl_Livres"_s, 1);
    grade->setRowStretch(1, 1);
    Pnl_Conteudo->layout()->addWidget(colunas);
    Montar();
}

void TFrm_DashTarefasFMX::onSetup()
{
    FTipo = TDashboardItem::TDshbdIt_Tarefas;
    FCorDestaque = TPN_Geral::ColorToAlphaColor(14095340);
    Lbl_Titulo->setText(u"Tarefas"_s);
}

double TFrm_DashTarefasFMX::Contar(TAbsQuery &pQuery, const QString &pCondicao) const
{
    pQuery.Close();
    pQuery.SQL().SetText(
        u"select count(*) as TOTAL from TAREFA TR "
        "inner join CADASTRO on CADASTRO.ID = TR.FK_CADASTRO "
        "inner join SYS_USUARIO on SYS_USUARIO.ID = TR.FK_USUARIO "
        "left join TAREFA_REQUISICAO TaR on TR.ID = TaR.FK_TAREFA "
        "left join REQUISICAO on REQUISICAO.ID = TaR.FK_REQUISICAO "
        "left join PROG_EQUIPE PE on PE.ID = TR.FK_EQUIPE "
        "where TR.STATUS = :STATUS "
        "and exists (select first 1 TI.ID from TAREFA_ITEM TI where TI.FK_TAREFA = TR.ID) "
        "and (exists (select first 1 PEU.ID from PROG_EQUIPE_USUARIO PEU "
        "where PEU.FK_EQUIPE = PE.ID and PEU.FK_USUARIO = :USUARIO) or TR.FK_EQUIPE is null) and "_s
        + pCondicao);
    pQuery.ParamByName(u"STATUS"_s).SetAsInteger(kAguardandoDesenvolvimento);
    pQuery.ParamByName(u"USUARIO"_s).SetAsInteger(FUsuario);
    pQuery.Open();
    const double total = pQuery.FieldByName(u"TOTAL"_s).AsInteger();
    pQuery.Close();
    return total;
}

void TFrm_DashTarefasFMX::BuildMetaData(TAbsTransaction *, TAbsQuery *pQuery, int, ordered_json &pDados)
{
    pDados["MINHAS_TAREFAS"] = Contar(*pQuery, u"TaR.FK_DESENVOLVEDOR = :USUARIO"_s);
    pDados["TAREFAS_LIVRE"]
        = Contar(*pQuery, u"TaR.FK_DESENVOLVEDOR is null and TR.DIFICULDADE_ESTIMADA < 4"_s);
}

void TFrm_DashTarefasFMX::onLoadComplete(TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo)
{
    const ordered_json &dados = TDashboardCartao::Dados(FMetaData);
    Lbl_ParaMim->setText(Rtl::FloatToStr(TDashboardVersao::Numero(dados, "MINHAS_TAREFAS")));
    Lbl_Livres->setText(Rtl::FloatToStr(TDashboardVersao::Numero(dados, "TAREFAS_LIVRE")));
}

#include "fixedreports/TDMRel_ControleTarefa.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TExceptions.h"
#include "core/TPN_Date.h"
#include "data/TAbsQuery.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"
#include "fixedreports/TRelFixo_Layout.h"
#include "reportengine/TRptBuilder.h"
#include "reportengine/TRptReport.h"

using namespace Qt::StringLiterals;
using namespace TRelFixo;

namespace {

constexpr double kLargura = 190;

// One of the four selects: the system condition S ("<> 2401" or "= 2401") and the version's. A
// task without system whose request has none either is a desktop one, so the missing system
// reads 0 rather than leaving the comparison unknown.
QString Select(const QString &pSistema, const QString &pTipo, const QString &pCondicaoSistema,
    const QString &pFiltro, const QString &pVersao)
{
    const QString sistema = u"(COALESCE(T.FK_SISTEMA, R.FK_SISTEMA, 0) %1)"_s.arg(pCondicaoSistema);
    const auto soma = [&sistema](const QString &pTipoTarefa, const QString &pNome) {
        const QString tipo = pTipoTarefa.isEmpty() ? QString() : u" and (t.tipo = "_s + pTipoTarefa + u')';
        return u"SUM(Case when (%1%2) then T.DIFICULDADE_ESTIMADA end) %3"_s.arg(sistema, tipo, pNome);
    };
    return u"select '%1' sistema, '%2' tipo,\n"_s.arg(pSistema, pTipo)
        + QStringList { soma(u"0"_s, u"erros"_s), soma(u"1"_s, u"novas_funcoes"_s),
              soma(u"2"_s, u"importacao"_s), soma(u"3"_s, u"erros_criticos"_s),
              soma(u"4"_s, u"configuracao"_s), soma(u"5"_s, u"analiseproblema"_s),
              soma(QString(), u"total"_s) }
              .join(u",\n"_s)
        + u"\nfrom tarefa T\n"
          "INNER JOIN TAREFA_REQUISICAO TR ON (TR.FK_TAREFA = T.ID)\n"
          "INNER JOIN REQUISICAO R ON (R.ID = TR.FK_REQUISICAO)\n"
          "WHERE "_s
        + pFiltro + pVersao
        + u"\ngroup by 1,2\nhaving (SUM(Case when (%1) then T.DIFICULDADE_ESTIMADA end)) > 0"_s.arg(sistema);
}

} // namespace

TDMRel_ControleTarefa::TDMRel_ControleTarefa(QObject *AOwner)
    : TDMRel_(AOwner)
{
    setObjectName(u"DMRel_ControleTarefa"_s);
    FQuery = NovaQuery(u"FQuery"_s);
    Pipeline = NovoPipeline(u"Pipeline"_s, FQuery);
    ppRep_ControleTarefa = NovoRelatorio(u"ppRep_ControleTarefa"_s);
    MontarLayout();
}

TDMRel_ControleTarefa::~TDMRel_ControleTarefa() = default;

QString TDMRel_ControleTarefa::RetornaFiltro() const
{
    TAbsDataBase &bd = *TBaseDadosPadrao::BD();
    const Variant inicio = bd.GetLookup(Variant(FVersao), u"FK_VERSAO"_s, u"VERSAO_LOG"_s,
        u"CAST(DATA_HORA AS DATE)"_s, u"STATUS = 0"_s, Trans());
    // Without the day it entered development there is no window to count in.
    if (inicio.IsNullOrEmpty()) {
        const Variant descricao
            = bd.GetLookup(Variant(FVersao), u"ID"_s, u"VERSAO"_s, u"DESCRICAO"_s, QString(), Trans());
        throw TExceptionValidacao(u"A versão %1 não tem a data em que entrou em desenvolvimento!"_s.arg(
            descricao.IsNullOrEmpty() ? QString::number(FVersao) : descricao.AsString()));
    }
    const Variant fim = bd.GetLookup(Variant(FVersao), u"FK_VERSAO"_s, u"VERSAO_LOG"_s,
        u"COALESCE(CAST(DATA_HORA AS DATE), CURRENT_DATE)"_s, u"STATUS = 1"_s, Trans());
    QString filtro;
    TPN_DataBase::FiltraData(filtro, u"CAST(R.DATA_FIM  AS DATE)"_s, Rtl::DateOf(inicio.AsDateTime()),
        Rtl::DateOf((fim.IsNullOrEmpty() ? Rtl::Now() : fim.AsDateTime()) - 1));
    if (FTipo <= 8)
        TPN_DataBase::FiltraNro(filtro, u"T.TIPO"_s, FTipo, TNumericoFiltro::Igual, true);
    if (FSistema != 0)
        TPN_DataBase::FiltraNro(filtro, u"R.FK_SISTEMA"_s, FSistema, TNumericoFiltro::Igual, true);
    if (FDataIni != 0 && FDataFim != 0 && TPN_Date::PeriodoValido(FDataIni, FDataFim))
        TPN_DataBase::FiltraData(filtro, u"cast(R.DATA_INICIO as date)"_s, FDataIni, FDataFim);
    return filtro;
}

void TDMRel_ControleTarefa::Prepare()
{
    IniciarTransacao();
    const QString filtro = RetornaFiltro();
    const QString esta = u" AND R.fk_versao = "_s + QString::number(FVersao);
    const QString anteriores = u" AND R.fk_versao <> "_s + QString::number(FVersao);
    const QString desktop = u"<> "_s + QString::number(kSistemaEcommerce);
    const QString ecommerce = u"= "_s + QString::number(kSistemaEcommerce);
    FQuery->Close();
    FQuery->SQL().SetText(QStringList { Select(u"Desktop"_s, u"Geral da versão"_s, desktop, filtro, esta),
                              Select(u"Desktop"_s, u"Versões anteriores"_s, desktop, filtro, anteriores),
                              Select(u"Ecommerce"_s, u"Geral da versão"_s, ecommerce, filtro, esta),
                              Select(u"Ecommerce"_s, u"Versões anteriores"_s, ecommerce, filtro, anteriores) }
                              .join(u"\nunion\n"_s)
        + u"\norder by 1, 2"_s);
}

void TDMRel_ControleTarefa::Gerar()
{
    Prepare();
    Entregar(*ppRep_ControleTarefa, u"Relatório de Controle de Tarefas - Pontuação"_s);
}

void TDMRel_ControleTarefa::MontarLayout()
{
    TRptReport &rel = *ppRep_ControleTarefa;
    rel.SetDataPipeline(Pipeline);
    TRptBand &cabecalho = *rel.PageHeader();
    cabecalho.HeightMm = 16;
    const TCabecalho padrao
        = CabecalhoPadrao(cabecalho, u"Relatório de Controle de Tarefas  - Pontuações"_s, kLargura, false);
    // The title keeps its own capitals.
    padrao.Titulo->Caption = u"Relatório de Controle de Tarefas  - Pontuações"_s;
    ppLabel7 = padrao.Empresa;
    ppLabel7->setObjectName(u"ppLabel7"_s);
    EmpresaDaCasa(*ppLabel7);

    TRptGroup *sistema = rel.AddGroup(u"ppGroup_Sistema"_s);
    sistema->BreakField = u"SISTEMA"_s;
    sistema->KeepTogether = true;
    TRptBand &topo = *sistema->Header();
    topo.HeightMm = 17;
    Texto(topo, Pipeline, u"SISTEMA"_s, 0, 60, QString(), 1)->Font.Bold = true;
    const QStringList legendas { u"Erros"_s, u"Novas Funções"_s, u"Importações"_s, u"Erros Críticos"_s,
        u"Configuração"_s, u"Análise Prob."_s, u"Total"_s };
    const QStringList campos { u"erros"_s, u"novas_funcoes"_s, u"importacao"_s, u"erros_criticos"_s,
        u"configuracao"_s, u"analiseproblema"_s, u"total"_s };
    constexpr double kTipo = 43;
    const double coluna = (kLargura - kTipo) / campos.size();
    // A caption wider than its column breaks into two lines.
    for (int i = 0; i < legendas.size(); ++i)
        TRptBuilder::WrapWhenWider(
            *Rotulo(topo, u"ppLbl_"_s + campos[i], legendas[i], kTipo + i * coluna, 7, coluna));

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 6;
    Texto(detalhe, Pipeline, u"TIPO"_s, 0, kTipo - 1);
    for (int i = 0; i < campos.size(); ++i) {
        detalhe.Add<TRptLine>(u"ppLine_"_s + campos[i], kTipo + i * coluna - 1, 0, 0.3, 6)->Vertical = true;
        Texto(detalhe, Pipeline, campos[i], kTipo + i * coluna, coluna - 2);
    }
}

#include "fixedreports/TDMRel_Tarefa.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TPN_Date.h"
#include "core/TTarefaStatus.h"
#include "core/TTarefaTipo.h"
#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "fixedreports/TRelDesenvolvimento.h"
#include "fixedreports/TRelFixo_Layout.h"
#include "reportengine/TRptReport.h"

using namespace Qt::StringLiterals;
using namespace TRelFixo;
using namespace TRelDesenvolvimento;

namespace {

constexpr double kLargura = 190;

const QString kSelect
    = u"select Tr.ID, Tr.TIPO, Tr.STATUS, Tr.ASSUNTO, Tr.FK_USUARIO, Tr.FK_CADASTRO, Tr.FK_VERSAO,\n"
      "Tr.FK_SISTEMA, Tr.CONTATO_CLIENTE, Tr.DATA_SOLICITACAO, Tr.DATA_FINALIZACAO,\n"
      "Usu.NOME, Cad.RAZAO_SOCIAL, Ver.DESCRICAO, TrIt.DESCRICAO_SOLICITACAO,\n"
      "TrIt.DESCRICAO_ANALISE, Req.TIPO Lkp_Sistema, Sis.Descricao Lkp_Sistema_Descricao,\n"
      "Ana.NOME ANALISTA\n"
      "from TAREFA Tr\n"
      "inner join SYS_USUARIO Usu on (Usu.ID = Tr.FK_USUARIO)\n"
      "inner join CADASTRO Cad on (Cad.ID = Tr.FK_CADASTRO)\n"
      "left join VERSAO Ver on (Ver.ID = Tr.FK_VERSAO)\n"
      "inner join TAREFA_ITEM TrIt on (TrIt.FK_TAREFA = Tr.ID)\n"
      "left join TAREFA_REQUISICAO Treq on (Treq.FK_TAREFA = Tr.ID)\n"
      "left join REQUISICAO Req on (Req.ID = Treq.FK_REQUISICAO)\n"
      "left join SISTEMA Sis on (Sis.ID = Tr.FK_SISTEMA)\n"
      "left join SYS_USUARIO Ana on (Ana.ID = TrIt.FK_USUARIO_ANALISE)"_s;

} // namespace

TDMRel_Tarefa::TDMRel_Tarefa(QObject *AOwner)
    : TDMRel_(AOwner)
{
    setObjectName(u"DMRel_Tarefa"_s);
    FQuery = NovaQuery(u"FQuery"_s);
    Pipeline = NovoPipeline(u"Pipeline"_s, FQuery);
    ppRep_TarefaSolicitacaoAnalitico = NovoRelatorio(u"ppRep_TarefaSolicitacaoAnalitico"_s);
    ppRep_TarefaHistorico = NovoRelatorio(u"ppRep_TarefaHistorico"_s);
    ppRep_SolicitacaoTipo = NovoRelatorio(u"ppRep_SolicitacaoTipo"_s);
    MontarAnalitico();
    MontarHistorico();
    MontarTipo();
    for (TRptReport *relatorio :
        { ppRep_TarefaSolicitacaoAnalitico, ppRep_TarefaHistorico, ppRep_SolicitacaoTipo })
        AjustarLegendas(*relatorio);
}

TDMRel_Tarefa::~TDMRel_Tarefa() = default;

QString TDMRel_Tarefa::GerarFiltro() const
{
    QString filtro;
    const auto igual = [&filtro](const QString &pCampo, int pValor) {
        TPN_DataBase::FiltraNro(filtro, pCampo, pValor, TNumericoFiltro::Igual, true);
    };
    if (FTarefaID != 0)
        igual(u"Tr.ID"_s, FTarefaID);
    if (FCliente != 0)
        igual(u"Tr.FK_CADASTRO"_s, FCliente);
    if (FUsuario != 0)
        igual(u"Tr.FK_USUARIO"_s, FUsuario);
    if (FVersao != 0)
        igual(u"Tr.FK_VERSAO"_s, FVersao);
    if (FEquipe != 0)
        igual(u"Tr.FK_EQUIPE"_s, FEquipe);
    if (FProjeto != 0)
        igual(u"Tr.FK_PROJETO"_s, FProjeto);
    if (!FSistemaIDs.isEmpty())
        TPN_DataBase::FiltraNros(filtro, u"coalesce(Req.FK_SISTEMA, Tr.FK_SISTEMA)"_s, &FSistemaIDs, true);
    if (FTipo != -1)
        igual(u"Tr.TIPO"_s, FTipo);
    if (FTipoSistema != -1)
        igual(u"Req.TIPO"_s, FTipoSistema);
    if (FStatus != -1)
        igual(u"Tr.STATUS"_s, FStatus);
    if (FDataIni != 0 && FDataFim != 0 && TPN_Date::PeriodoValido(FDataIni, FDataFim))
        TPN_DataBase::FiltraData(filtro, u"cast(Tr.DATA_SOLICITACAO as date)"_s, FDataIni, FDataFim);
    return filtro.isEmpty() ? filtro : u"Where "_s + filtro;
}

void TDMRel_Tarefa::Montar(TRptLabel &pEmpresa)
{
    IniciarTransacao();
    FQuery->Close();
    QString sql = kSelect;
    if (const QString filtro = GerarFiltro(); !filtro.isEmpty())
        sql += u'\n' + filtro;
    FQuery->SQL().SetText(sql + u"\norder by Tr.FK_CADASTRO"_s);
    // With no default company the label keeps its designed (empty) caption.
    if (GSysCfg().Geral.CfgDefault().EmpresaId != 0)
        pEmpresa.Caption = EmpresaConfigurada();
}

void TDMRel_Tarefa::GerarAnalitico()
{
    FTipo = -1;
    Montar(*ppLbl_EmpresaSolicit);
    Entregar(*ppRep_TarefaSolicitacaoAnalitico, u"Tarefa - Solicitações Analítico"_s);
}

void TDMRel_Tarefa::GerarHistorico()
{
    FTipo = -1;
    Montar(*ppLbl_EmpresaHistorico);
    Entregar(*ppRep_TarefaHistorico, u"Tarefa - Solicitações Histórico"_s);
}

void TDMRel_Tarefa::GerarTipo()
{
    Montar(*ppLbl_Empresa);
    Entregar(*ppRep_SolicitacaoTipo, u"Tarefa - Solicitações por Tipo"_s);
}

TRptLabel *TDMRel_Tarefa::Cabecalho(TRptReport &pRelatorio, const QString &pTitulo, const QString &pSubtitulo)
{
    pRelatorio.SetDataPipeline(Pipeline);
    TRptBand &titulo = *pRelatorio.Title();
    titulo.HeightMm = 21;
    TRptLabel *empresa = CabecalhoPadrao(titulo, pTitulo, kLargura, false).Empresa;
    if (!pSubtitulo.isEmpty())
        Rotulo(titulo, u"ppLbl_Subtitulo"_s, pSubtitulo, 0, 15, kLargura);
    return empresa;
}

TRptGroup &TDMRel_Tarefa::GrupoCliente(TRptReport &pRelatorio)
{
    TRptGroup *cliente = pRelatorio.AddGroup(u"ppGroup_Cliente"_s);
    cliente->BreakField = u"FK_CADASTRO"_s;
    TRptBand &topo = *cliente->Header();
    topo.HeightMm = 7;
    Rotulo(topo, u"ppLbl_Cliente"_s, u"Cliente:"_s, 0, 1, 16);
    Texto(topo, Pipeline, u"FK_CADASTRO"_s, 16, 16, QString(), 1)->Font.Bold = true;
    Texto(topo, Pipeline, u"RAZAO_SOCIAL"_s, 33, 157, QString(), 1)->Font.Bold = true;
    return *cliente;
}

void TDMRel_Tarefa::MontarAnalitico()
{
    TRptReport &rel = *ppRep_TarefaSolicitacaoAnalitico;
    ppLbl_EmpresaSolicit = Cabecalho(rel, u"Relatório de Tarefas - Solicitações"_s, u"Relatório Analítico"_s);
    ppLbl_EmpresaSolicit->setObjectName(u"ppLbl_EmpresaSolicit"_s);
    GrupoCliente(rel).KeepTogether = true;

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 26;
    Rotulo(detalhe, u"ppLbl_Tarefa"_s, u"Tarefa:"_s, 0, 0.5, 14);
    Texto(detalhe, Pipeline, u"ID"_s, 14, 18);
    Rotulo(detalhe, u"ppLbl_DataInicio"_s, u"Data Inicio:"_s, 34, 0.5, 20);
    Texto(detalhe, Pipeline, u"DATA_SOLICITACAO"_s, 54, 32, u"dd/mm/yyyy hh:nn"_s);
    Rotulo(detalhe, u"ppLbl_DataFim"_s, u"Data Fim:"_s, 88, 0.5, 17);
    Texto(detalhe, Pipeline, u"DATA_FINALIZACAO"_s, 105, 32, u"dd/mm/yyyy hh:nn"_s);
    Rotulo(detalhe, u"ppLbl_Versao"_s, u"Versão:"_s, 140, 0.5, 14);
    Texto(detalhe, Pipeline, u"DESCRICAO"_s, 154, 36);
    Rotulo(detalhe, u"ppLbl_TipoSistema"_s, u"Tipo Sistema:"_s, 0, 5.5, 23);
    auto *tipoSistema = Texto(detalhe, Pipeline, u"Lkp_Sistema"_s, 23, 25, QString(), 5.5);
    tipoSistema->setObjectName(u"ppDBText7"_s);
    TextoDoCodigo(*tipoSistema, TextoTipoSistema);
    Rotulo(detalhe, u"ppLbl_Sistema"_s, u"Sistema:"_s, 50, 5.5, 16);
    Texto(detalhe, Pipeline, u"Lkp_Sistema_Descricao"_s, 66, 60, QString(), 5.5);
    Rotulo(detalhe, u"ppLbl_Tipo"_s, u"Tipo:"_s, 128, 5.5, 10);
    auto *tipo = Texto(detalhe, Pipeline, u"TIPO"_s, 138, 52, QString(), 5.5);
    tipo->setObjectName(u"ppDBText9"_s);
    TextoDoCodigo(*tipo, TTarefaTipo::Texto);
    Rotulo(detalhe, u"ppLbl_Status"_s, u"Status:"_s, 0, 10.5, 14);
    auto *status = Texto(detalhe, Pipeline, u"STATUS"_s, 14, 50, QString(), 10.5);
    status->setObjectName(u"ppDBText8"_s);
    TextoDoCodigo(*status, TTarefaStatus::Texto);
    Rotulo(detalhe, u"ppLbl_Usuario"_s, u"Usuário:"_s, 66, 10.5, 16);
    Texto(detalhe, Pipeline, u"NOME"_s, 82, 40, QString(), 10.5);
    Rotulo(detalhe, u"ppLbl_Contato"_s, u"Contato Cliente:"_s, 124, 10.5, 28);
    Texto(detalhe, Pipeline, u"CONTATO_CLIENTE"_s, 152, 38, QString(), 10.5);
    Rotulo(detalhe, u"ppLbl_Solicitacao"_s, u"Solicitação:"_s, 0, 15.5, 21);
    Memo(detalhe, Pipeline, u"DESCRICAO_SOLICITACAO"_s, 21, 15.5, 169);
    detalhe.Add<TRptLine>(u"ppLine_Tarefa"_s, 0, 21, kLargura, 1);
}

void TDMRel_Tarefa::MontarHistorico()
{
    TRptReport &rel = *ppRep_TarefaHistorico;
    ppLbl_EmpresaHistorico
        = Cabecalho(rel, u"Relatório de Tarefas - Histórico"_s, u"Histórico de Solicitações"_s);
    ppLbl_EmpresaHistorico->setObjectName(u"ppLbl_EmpresaHistorico"_s);
    GrupoCliente(rel);

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 16;
    Rotulo(detalhe, u"ppLbl_Tarefa"_s, u"Tarefa:"_s, 0, 0.5, 14);
    Texto(detalhe, Pipeline, u"ID"_s, 14, 18);
    Rotulo(detalhe, u"ppLbl_Analista"_s, u"Analisado por:"_s, 100, 0.5, 25);
    Texto(detalhe, Pipeline, u"ANALISTA"_s, 125, 65);
    Rotulo(detalhe, u"ppLbl_Solicitacao"_s, u"Solicitação:"_s, 0, 5.5, 21);
    Memo(detalhe, Pipeline, u"DESCRICAO_SOLICITACAO"_s, 21, 5.5, 169);
    Rotulo(detalhe, u"ppLbl_Resposta"_s, u"Resposta:"_s, 0, 10.5, 21);
    Memo(detalhe, Pipeline, u"DESCRICAO_ANALISE"_s, 21, 10.5, 169);
}

void TDMRel_Tarefa::MontarTipo()
{
    TRptReport &rel = *ppRep_SolicitacaoTipo;
    ppLbl_Empresa = Cabecalho(rel, u"Relatório de Tarefas - Solicitações"_s, QString());
    ppLbl_Empresa->setObjectName(u"ppLbl_Empresa"_s);
    TRptBand &titulo = *rel.Title();
    Rotulo(titulo, u"ppLbl_Tipo"_s, u"Tipo:"_s, 0, 15, 10);
    auto *tipoTitulo = Texto(titulo, Pipeline, u"TIPO"_s, 10, 80, QString(), 15);
    tipoTitulo->setObjectName(u"ppDBText9"_s);
    TextoDoCodigo(*tipoTitulo, TTarefaTipo::Texto);
    GrupoCliente(rel);

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 11;
    Rotulo(detalhe, u"ppLbl_Tarefa"_s, u"Tarefa:"_s, 0, 0.5, 14);
    Texto(detalhe, Pipeline, u"ID"_s, 14, 18);
    Rotulo(detalhe, u"ppLbl_Usuario"_s, u"Usuário:"_s, 34, 0.5, 16);
    Texto(detalhe, Pipeline, u"NOME"_s, 50, 60);
    Rotulo(detalhe, u"ppLbl_Versao"_s, u"Versão:"_s, 112, 0.5, 14);
    Texto(detalhe, Pipeline, u"DESCRICAO"_s, 126, 64);
    Rotulo(detalhe, u"ppLbl_Solicitacao"_s, u"Solicitação:"_s, 0, 5.5, 21);
    Memo(detalhe, Pipeline, u"DESCRICAO_SOLICITACAO"_s, 21, 5.5, 169);
}

#include "development/requests/TCns_EtapasAcompanhamento.h"

#include "core/TPN_Date.h"
#include "core/TRequisicaoStatus.h"
#include "core/TTarefaStatus.h"
#include "core/TTarefaTipo.h"
#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"
#include "development/requests/TAcompanhamentoVersao.h"
#include "development/requests/TRequisicaoTextos.h"
#include "development/tasks/TTarefaCampos.h"

using namespace Qt::StringLiterals;
using namespace TTarefaCampos;
using namespace TTarefaStatus;

namespace {

// %1 REUNIAO_VERSAO after the ID where a list shows it.
const QString kColunasTarefa = uR"(Tar.ID,%1 Tar.FK_CADASTRO, Tar.FK_USUARIO, Tar.FK_SISTEMA,
  Coalesce(Req.FK_SISTEMA, Tar.FK_SISTEMA) FK_SISTEMA_GERAL, Coalesce(Req.FK_VERSAO,  Tar.FK_VERSAO) FK_VERSAO,
  Tr.FK_REQUISICAO, Tar.TIPO Tipo, Cli.RAZAO_SOCIAL Cliente, Tar.DATA_SOLICITACAO DataSolicitacao,
  Tar.DATA_FINALIZACAO DataFinalizacao, Tar.ASSUNTO TarefaAssunto, Usu.NOME UsuarioSolicitador, Tar.STATUS Status,
  Ver.DESCRICAO Versao, Sis_Geral.DESCRICAO Sistema_Geral, Sis.DESCRICAO Sistema, %2 StatusVersao,
  (select first 1 DESCRICAO_SOLICITACAO from TAREFA_ITEM TI where TI.FK_TAREFA = Tar.id order by DATA_SOLICITACAO desc) DESCRICAO_SOLICITACAO,
  US.NOME LKP_DESENVOLVEDOR, Req.DATA_INICIO)"_s;

// %1 the request's join, %2 the items'. US is the hand-over developer, DesReq the request's.
const QString kJuncoesTarefa = uR"(
from TAREFA Tar
inner join CADASTRO Cli on Cli.ID = Tar.FK_CADASTRO
inner join SYS_USUARIO Usu on Usu.ID = Tar.FK_USUARIO
left join VERSAO Ver on Ver.ID = Tar.FK_VERSAO
left join TAREFA_REQUISICAO Tr on Tr.FK_TAREFA = Tar.ID
%1
left join SYS_USUARIO US on US.ID = Tr.FK_DESENVOLVEDOR
left join SYS_USUARIO DesReq on DesReq.ID = Req.FK_PROGRAMADOR
left join SISTEMA Sis on Sis.ID = Tar.FK_SISTEMA
left join SISTEMA Sis_Geral on Sis_Geral.ID = Coalesce(Req.FK_SISTEMA, Tar.FK_SISTEMA)
%2)"_s;

const QString kRequisicaoDaTarefa = u"left join REQUISICAO Req on Req.ID = Tr.FK_REQUISICAO"_s;

// %1 the items' join.
const QString kRequisicoes = uR"(select (case when R.STATUS = 2 then 0 else 1 end) Ordem,
  Su.NOME LKP_PROGRAMADOR, Cad.RAZAO_SOCIAL LKP_CADASTRO, St.DESCRICAO LKP_DESCRICAO_SISTEMA,
  Sv.DESCRICAO LKP_DESCRICAO_VERSAO, TR.FK_ANALISTA ENVIADO_POR, R.DATA_INICIO, R.STATUS,
  cast(substring(R.PROBLEMA FROM 1 FOR 70) as varchar(80)) ||'...'PROBLEMA, R.PROBLEMA OBSERVACAO, R.DATA_FIM,
  R.TIPO, R.FK_SISTEMA, R.FK_VERSAO, R.FK_CADASTRO, R.FK_PROGRAMADOR, R.ID, R.PROBLEMA obs
from REQUISICAO R
inner join CADASTRO Cad on Cad.ID = R.FK_CADASTRO
inner join SISTEMA St on St.ID = R.FK_SISTEMA
inner join VERSAO Sv on Sv.ID = R.FK_VERSAO
inner join SYS_USUARIO Su on Su.ID = R.FK_PROGRAMADOR
left join TAREFA_REQUISICAO TR on R.ID = TR.FK_REQUISICAO
left join TAREFA T on T.ID = TR.FK_TAREFA
%1)"_s;

// %1 the items' join.
const QString kHistorico = uR"(select TL.* from TAREFA_STATUS_LOG TL
left join TAREFA TAR on TAR.ID = TL.FK_TAREFA
left join TAREFA_REQUISICAO Tr on Tr.FK_TAREFA = TAR.ID
left join REQUISICAO Req on Req.ID = Tr.FK_REQUISICAO
%1)"_s;

// The dates a row of each kind is placed in a version's window or a period by.
const QString kInicioTarefa = u"COALESCE(CAST(REQ.DATA_INICIO  AS DATE), CAST(TrIt.DATA_ANALISE AS DATE))"_s;
const QString kFimTarefa = u"COALESCE(CAST(REQ.DATA_FIM  AS DATE), CAST(TrIt.DATA_ANALISE AS DATE))"_s;
const QString kInicioRequisicao
    = u"COALESCE(CAST(R.DATA_INICIO  AS DATE), CAST(TrIt.DATA_ANALISE AS DATE))"_s;
const QString kFimRequisicao = u"COALESCE(CAST(R.DATA_FIM  AS DATE), CAST(TrIt.DATA_ANALISE AS DATE))"_s;

QString Numeros(std::initializer_list<int> pValores)
{
    QStringList textos;
    for (int valor : pValores)
        textos << QString::number(valor);
    return textos.join(u", "_s);
}

void FiltrarStatus(QString &pFiltro, const QString &pTarefa, std::initializer_list<int> pStatus)
{
    TPN_DataBase::Filtro(pFiltro, pTarefa + u".STATUS in ("_s + Numeros(pStatus) + u')', true);
}

constexpr std::initializer_list<int> kEmDesenvolvimento
    = { TrfSts_EmDesenvolvimento, TrfSts_AguardandoDesenvolvimento };
constexpr std::initializer_list<int> kFinalizadas
    = { TrfSts_AguardandoTeste, TrfSts_EmTeste, TrfSts_AguardandoVersao, TrfSts_Disponivel };

void MostrarTarefa(TAbsQuery &pQuery)
{
    TTextosCampo::Mostrar(pQuery.FieldByName(u"STATUS"_s), TTarefaStatus::Textos());
    TTextosCampo::Mostrar(pQuery.FieldByName(u"TIPO"_s), TTarefaTipo::Textos());
}

void MostrarRequisicao(TAbsQuery &pQuery)
{
    TTextosCampo::Mostrar(pQuery.FieldByName(u"STATUS"_s), TRequisicaoStatus::Textos());
    TTextosCampo::Mostrar(pQuery.FieldByName(u"TIPO"_s), TRequisicaoTextos::Tipos());
}

void AEsquerda(TAbsQuery &pQuery, const QStringList &pCampos)
{
    for (const QString &campo : pCampos)
        pQuery.FieldByName(campo).SetAlignment(TAlignment::taLeftJustify);
    pQuery.First();
}

} // namespace

// ---------------------------------------------------------------------------------------------

void TCns_EtapaAcompanhamento::LimpaFiltro()
{
    FEquipe = 0;
    FVersao = 0;
}

QString TCns_EtapaAcompanhamento::Montar(const QString &pSelect, const QString &pOrdem)
{
    const QString filtro = RetornaFiltro();
    return pSelect + (filtro.isEmpty() ? QString() : u"\nwhere "_s + filtro) + u'\n' + pOrdem;
}

void TCns_EtapaAcompanhamento::FiltrarEquipe(QString &pFiltro, const QString &pCampo) const
{
    FiltrarIgual(pFiltro, pCampo, FEquipe);
}

void TCns_EtapaAcompanhamento::FiltrarJanela(QString &pFiltro, const QString &pExpressao, int pEtapaFim) const
{
    if (FVersao != 0)
        TJanelaAcompanhamento::Ler(*Transaction(), FVersao, pEtapaFim).Filtrar(pFiltro, pExpressao);
}

QString TCns_EtapaAcompanhamento::JuncaoItens(const QString &pTarefa, bool pTodos)
{
    return pTodos
        ? u"left join TAREFA_ITEM TrIt on TrIt.FK_TAREFA = %1.ID"_s.arg(pTarefa)
        : u"inner join TAREFA_ITEM TrIt on TrIt.FK_TAREFA = %1.ID and TrIt.STATUS = 1"_s.arg(pTarefa);
}

void TCns_EtapaDesenvolvimento::LimpaFiltro()
{
    TCns_EtapaAcompanhamento::LimpaFiltro();
    FProjeto = 0;
}

void TCns_EtapaDesenvolvimento::FiltrarEtapa(QString &pFiltro, const QString &pTarefa) const
{
    if (!ModoProjeto)
        FiltrarStatus(pFiltro, pTarefa, kEmDesenvolvimento);
    else
        FiltrarIgual(pFiltro, pTarefa + u".FK_PROJETO"_s, FProjeto);
}

void TCns_EtapaFinalizada::LimpaFiltro()
{
    TCns_EtapaAcompanhamento::LimpaFiltro();
    FDataIni = 0;
    FDataFim = 0;
}

void TCns_EtapaFinalizada::FiltrarFinalizada(QString &pFiltro, const QString &pTarefa, const QString &pJanela,
    const QString &pPeriodo, int pEtapaFim) const
{
    FiltrarJanela(pFiltro, pJanela, pEtapaFim);
    if (TPN_Date::PeriodoValido(FDataIni, FDataFim))
        TPN_DataBase::FiltraData(pFiltro, pPeriodo, FDataIni, FDataFim);
    FiltrarStatus(pFiltro, pTarefa, kFinalizadas);
}

// ---------------------------------------------------------------------------------------------

QString TCns_TarefaDesenvolvimento::RetornaSQL()
{
    // The project's tasks and its finished ones (waiting for a version or available).
    const QString contagem
        = u"left join (select tar.fk_projeto, count(*) contagem from TAREFA tar where tar.fk_projeto = %1%2 "
          "group by tar.fk_projeto) %3 on (1 = 1)"_s;
    const QString colunas = u"select coalesce(total.contagem, 0) total, coalesce(Finalizado.contagem, 0) "
                            "contagem_tarefa,\n  coalesce(((Finalizado.contagem * 100) / total.contagem),0) "
                            "percentual, "_s
        + kColunasTarefa.arg(QString(), TVersaoEtapa::Coluna(u"Tar.FK_VERSAO"_s))
        + u",\n  ( coalesce(DesReq.NOME,US.NOME) ) DESENVOLVEDOR, Req.DATA_FIM, Req.STATUS STATUS_REQUISICAO"_s;
    const auto ramo = [&](const QString &pRequisicao) -> QString {
        return colunas + kJuncoesTarefa.arg(pRequisicao, JuncaoItens(u"Tar"_s, TodosOsItens())) + u'\n'
            + contagem.arg(FProjeto).arg(QString(), u"total"_s) + u'\n'
            + contagem.arg(FProjeto).arg(
                u" and tar.STATUS in (%1)"_s.arg(Numeros({ TrfSts_AguardandoVersao, TrfSts_Disponivel })),
                u"Finalizado"_s);
    };
    const QString filtro = RetornaFiltro();
    const QString primeiro
        = ramo(kRequisicaoDaTarefa) + (filtro.isEmpty() ? QString() : u"\nwhere "_s + filtro);
    // The tasks a failed test sent back, whatever the version's window. On the project screen
    // they are the project's too.
    QString devolvidas = u"where (1=1"_s;
    if (FEquipe != 0)
        devolvidas += u" and (Tar.FK_EQUIPE = %1)"_s.arg(FEquipe);
    devolvidas += u" and (tar.STATUS = %1)"_s.arg(TrfSts_EmTeste);
    if (ModoProjeto && FProjeto != 0)
        devolvidas += u" and (Tar.FK_PROJETO = %1)"_s.arg(FProjeto);
    const QString segundo
        = ramo(u"inner join REQUISICAO Req on Req.ID = Tr.FK_REQUISICAO and (Req.STATUS = %1)"_s.arg(
              TRequisicaoStatus::ReqSt_ErroTeste))
        + u'\n' + devolvidas + u')';
    return u"with tarefas as (\n"_s + primeiro + u"\nunion\n"_s + segundo
        + u")\nselect * from tarefas t order by T.DataSolicitacao  desc"_s;
}

QString TCns_TarefaDesenvolvimento::RetornaFiltro()
{
    QString filtro;
    FiltrarEquipe(filtro, u"Tar.FK_EQUIPE"_s);
    FiltrarJanela(filtro, kInicioTarefa, TVersaoEtapa::VrsEt_Teste);
    FiltrarEtapa(filtro, u"Tar"_s);
    return filtro;
}

void TCns_TarefaDesenvolvimento::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    MostrarTarefa(*FQuery);
    AEsquerda(*FQuery, { u"TIPO"_s, u"ID"_s, u"FK_REQUISICAO"_s, u"STATUS"_s });
}

// ---------------------------------------------------------------------------------------------

QString TCns_TarefaAguardandoDesenvolvimento::RetornaSQL()
{
    return Montar(u"select Tar.DATA_ENTREGA, "_s
            + kColunasTarefa.arg(QString(), TVersaoEtapa::Coluna(u"Tar.FK_VERSAO"_s)) + u",\n  "_s
            + DesenvolvedorRepassado(u"Tar"_s, u"Tr"_s, u"US"_s) + u" DesenvolvedorRepassado"_s
            + kJuncoesTarefa.arg(kRequisicaoDaTarefa, JuncaoItens(u"Tar"_s)),
        u" order by Tar.DATA_SOLICITACAO  desc"_s);
}

QString TCns_TarefaAguardandoDesenvolvimento::RetornaFiltro()
{
    QString filtro;
    FiltrarStatus(filtro, u"Tar"_s, { TrfSts_AnaliseAprovada });
    FiltrarEquipe(filtro, u"Tar.FK_EQUIPE"_s);
    FiltrarJanela(filtro, kInicioTarefa, TVersaoEtapa::VrsEt_Teste);
    return filtro;
}

void TCns_TarefaAguardandoDesenvolvimento::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    MostrarTarefa(*FQuery);
    AEsquerda(*FQuery, { u"TIPO"_s, u"ID"_s });
}

// ---------------------------------------------------------------------------------------------

void TCns_TarefaFinalizada::LimpaFiltro()
{
    TCns_EtapaFinalizada::LimpaFiltro();
    FAssunto.clear();
}

QString TCns_TarefaFinalizada::RetornaSQL()
{
    return Montar(u"select "_s
            + kColunasTarefa.arg(u" Tar.REUNIAO_VERSAO,"_s, TVersaoEtapa::Coluna(u"Tar.FK_VERSAO"_s))
            + u",\n  ( coalesce(DesReq.NOME,US.NOME) ) DESENVOLVEDOR, Req.DATA_FIM"_s
            + kJuncoesTarefa.arg(kRequisicaoDaTarefa, JuncaoItens(u"Tar"_s)),
        u" order by Tar.DATA_SOLICITACAO  desc"_s);
}

QString TCns_TarefaFinalizada::RetornaFiltro()
{
    QString filtro;
    FiltrarEquipe(filtro, u"Tar.FK_EQUIPE"_s);
    FiltrarFinalizada(filtro, u"Tar"_s, kFimTarefa, kFimTarefa, TVersaoEtapa::VrsEt_Teste);
    TPN_DataBase::FiltraNro(
        filtro, u"Req.STATUS"_s, TRequisicaoStatus::ReqSt_ErroTeste, TNumericoFiltro::Diferente, true);
    return filtro;
}

void TCns_TarefaFinalizada::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    MostrarTarefa(*FQuery);
    TTextosCampo::Mostrar(FQuery->FieldByName(u"REUNIAO_VERSAO"_s), TextosReuniaoVersao());
    AEsquerda(*FQuery, { u"TIPO"_s, u"ID"_s, u"FK_REQUISICAO"_s, u"STATUS"_s });
}

// ---------------------------------------------------------------------------------------------

QString TCns_ReqDesenvolvimentoAcompanhamento::RetornaSQL()
{
    return Montar(
        kRequisicoes.arg(JuncaoItens(u"T"_s, TodosOsItens())), u" Order by 1, R.DATA_INICIO DESC"_s);
}

QString TCns_ReqDesenvolvimentoAcompanhamento::RetornaFiltro()
{
    QString filtro;
    FiltrarEquipe(filtro, u"T.FK_EQUIPE"_s);
    FiltrarJanela(filtro, kInicioRequisicao, TVersaoEtapa::VrsEt_Disponivel);
    FiltrarEtapa(filtro, u"T"_s);
    return filtro;
}

void TCns_ReqDesenvolvimentoAcompanhamento::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    MostrarRequisicao(*FQuery);
    AEsquerda(*FQuery, { u"STATUS"_s, u"TIPO"_s, u"ID"_s });
}

QString TCns_ReqFinalizadaAcompanhamento::RetornaSQL()
{
    return Montar(kRequisicoes.arg(JuncaoItens(u"T"_s)), u" Order by 1, R.DATA_INICIO DESC"_s);
}

QString TCns_ReqFinalizadaAcompanhamento::RetornaFiltro()
{
    QString filtro;
    FiltrarEquipe(filtro, u"T.FK_EQUIPE"_s);
    FiltrarFinalizada(filtro, u"T"_s, kInicioRequisicao, kFimRequisicao, TVersaoEtapa::VrsEt_Disponivel);
    return filtro;
}

void TCns_ReqFinalizadaAcompanhamento::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    MostrarRequisicao(*FQuery);
    AEsquerda(*FQuery, { u"STATUS"_s, u"TIPO"_s, u"ID"_s });
}

// ---------------------------------------------------------------------------------------------

QString TCns_TarefaLogDesenvAcompanhamento::RetornaSQL()
{
    return Montar(
        kHistorico.arg(JuncaoItens(u"TAR"_s, TodosOsItens())), u"Order by TL.FK_TAREFA, TL.DATA_HORA DESC"_s);
}

QString TCns_TarefaLogDesenvAcompanhamento::RetornaFiltro()
{
    QString filtro;
    FiltrarEquipe(filtro, u"Tar.FK_EQUIPE"_s);
    FiltrarJanela(filtro, kInicioTarefa, TVersaoEtapa::VrsEt_Disponivel);
    FiltrarEtapa(filtro, u"Tar"_s);
    return filtro;
}

void TCns_TarefaLogDesenvAcompanhamento::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    TTextosCampo::Mostrar(FQuery->FieldByName(u"STATUS"_s), TTarefaStatus::Textos());
    AEsquerda(*FQuery, { u"STATUS"_s });
}

QString TCns_TarefaLogFinaliAcompanhamento::RetornaSQL()
{
    return Montar(kHistorico.arg(JuncaoItens(u"TAR"_s)), u"Order by TL.FK_TAREFA, TL.DATA_HORA DESC"_s);
}

QString TCns_TarefaLogFinaliAcompanhamento::RetornaFiltro()
{
    QString filtro;
    FiltrarEquipe(filtro, u"Tar.FK_EQUIPE"_s);
    FiltrarFinalizada(filtro, u"Tar"_s, kInicioTarefa, kFimTarefa, TVersaoEtapa::VrsEt_Disponivel);
    return filtro;
}

void TCns_TarefaLogFinaliAcompanhamento::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    TTextosCampo::Mostrar(FQuery->FieldByName(u"STATUS"_s), TTarefaStatus::Textos());
    AEsquerda(*FQuery, { u"STATUS"_s });
}

// ---------------------------------------------------------------------------------------------

QString TCns_RequisicaoTesteAcompanhamento::RetornaSQL()
{
    return Montar(u"select rt.ID, rt.FK_REQUISICAO, rt.FK_USUARIO, Usu.NOME LKP_USUARIO, rt.OBSERVACAO, "
                  "rt.DATA_INICIO, rt.DATA_FIM, rt.STATUS\n"
                  "from REQUISICAO_TESTE rt\n"
                  "inner join SYS_USUARIO Usu on Usu.ID = rt.FK_USUARIO\n"
                  "left join REQUISICAO Req on Req.ID = rt.FK_REQUISICAO\n"
                  "left join TAREFA_REQUISICAO Tr on Tr.FK_REQUISICAO = Req.ID\n"
                  "left join TAREFA Tar on Tar.ID = Tr.FK_TAREFA\n"_s
            + JuncaoItens(u"Tar"_s),
        u"Order by rt.FK_REQUISICAO, rt.DATA_INICIO desc"_s);
}

QString TCns_RequisicaoTesteAcompanhamento::RetornaFiltro()
{
    QString filtro;
    FiltrarEquipe(filtro, u"Tar.FK_EQUIPE"_s);
    FiltrarFinalizada(filtro, u"Tar"_s, kInicioTarefa, kFimTarefa, TVersaoEtapa::VrsEt_Disponivel);
    return filtro;
}

void TCns_RequisicaoTesteAcompanhamento::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    TTextosCampo::Mostrar(FQuery->FieldByName(u"STATUS"_s), TRequisicaoTextos::TesteStatus());
    AEsquerda(*FQuery, { u"STATUS"_s });
}

// ---------------------------------------------------------------------------------------------

QString TCns_VersaoLog::RetornaSQL()
{
    QString sql = u"select VL.*, (VS.DESCRICAO)versao_desc from VERSAO_LOG VL\n"
                  "inner join VERSAO VS on VS.ID = VL.FK_VERSAO"_s;
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += u"\nwhere "_s + filtro;
    return sql + u"\norder by VL.FK_VERSAO, VL.DATA_HORA, VL.ID"_s;
}

QString TCns_VersaoLog::RetornaFiltro()
{
    QString filtro;
    FiltrarIgual(filtro, u"VL.ID"_s, FID);
    FiltrarIgual(filtro, u"VL.FK_VERSAO"_s, FVersao);
    return filtro;
}

void TCns_VersaoLog::LimpaFiltro()
{
    FID = 0;
    FVersao = 0;
}

void TCns_VersaoLog::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    TTextosCampo::Mostrar(FQuery->FieldByName(u"STATUS"_s), TVersaoEtapa::Textos());
    FQuery->First();
}

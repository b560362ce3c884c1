#include "development/tasks/TCns_TarefaDetalhes.h"

#include "core/TTarefaStatus.h"
#include "data/TAbsQuery.h"
#include "data/dataset/TField.h"
#include "development/tasks/TCad_TarefaDetalhes.h"
#include "development/tasks/TTarefaCampos.h"

using namespace Qt::StringLiterals;
using namespace TTarefaCampos;

namespace {

// The solicitation and its analysis as one text, each under its caption.
const QString kSolicitacaoAnalise
    = uR"('Solicitação: ' || ASCII_CHAR(13) || coalesce(TRI.DESCRICAO_SOLICITACAO, '') || ASCII_CHAR(13) ||
  ASCII_CHAR(13) || 'Análise: ' || ASCII_CHAR(13) || coalesce(TRI.DESCRICAO_ANALISE, '') SOLICITACAO_ANALISE)"_s;

// The order only with a filter.
QString ComFiltro(const QString &pSelect, const QString &pFiltro, const QString &pOrdem)
{
    return pFiltro.isEmpty() ? pSelect : pSelect + u"\nwhere "_s + pFiltro + pOrdem;
}

// The order always.
QString ComOrdem(const QString &pSelect, const QString &pFiltro, const QString &pOrdem)
{
    return (pFiltro.isEmpty() ? pSelect : pSelect + u"\nwhere "_s + pFiltro) + pOrdem;
}

// An item is waiting, approved or rejected, told with the words of the task's analysis.
const QStringList &TextosStatusItem()
{
    static const QStringList textos = TTarefaStatus::Textos().mid(0, 3);
    return textos;
}

} // namespace

// ----------------------------------------------------------------------------------------------

QString TCns_TarefaItem::Select() const
{
    return uR"(select TA.DATA_ENTREGA, TA.CONTATO_CLIENTE, TA.CONTATO_EMAIL, TRI.ID, UA.NOME ANALISTA,
  US.NOME SOLICITADOR, TRI.STATUS, TRI.DESCRICAO_SOLICITACAO, TRI.DESCRICAO_ANALISE, TRI.DATA_SOLICITACAO,
  )"_s + kSolicitacaoAnalise
        + uR"(, TRI.DATA_ANALISE, TA.ID ID_TAREFA
from TAREFA_ITEM TRI
join TAREFA TA on TA.ID = TRI.FK_TAREFA)"_s
        + JuncaoRequisicao() + uR"(
left join SYS_USUARIO US on US.ID = TRI.FK_USUARIO_SOLICITACAO
left join SYS_USUARIO UA on UA.ID = TRI.FK_USUARIO_ANALISE)"_s;
}

// The tasks of the request, each once however many hand-over rows name it, so that each item
// is listed once; joined before the other tables, so that the request's rows are read first.
QString TCns_TarefaItem::JuncaoRequisicao() const
{
    return Requisicao == 0
        ? QString()
        : u"\njoin (select distinct Tr.FK_TAREFA, Tr.FK_REQUISICAO from TAREFA_REQUISICAO Tr) Tr "
          "on Tr.FK_TAREFA = TRI.FK_TAREFA"_s;
}

// The eighth column is the solicitation text.
QString TCns_TarefaItem::Ordem() const
{
    return u"\nOrder by 8 DESC"_s;
}

QString TCns_TarefaItem::RetornaSQL()
{
    return ComFiltro(Select(), RetornaFiltro(), Ordem());
}

QString TCns_TarefaItem::RetornaFiltro()
{
    QString filtro;
    FiltrarIgual(filtro, u"TRI.FK_TAREFA"_s, Tarefa);
    FiltrarIgual(filtro, u"Tr.FK_REQUISICAO"_s, Requisicao);
    if (StatusTarefaItem != kSemFiltro)
        TPN_DataBase::FiltraNro(filtro, u"TRI.STATUS"_s, StatusTarefaItem,
            StatusDiferente ? TNumericoFiltro::Diferente : TNumericoFiltro::Igual, true);
    return filtro;
}

void TCns_TarefaItem::LimpaFiltro()
{
    Tarefa = 0;
    Requisicao = 0;
}

void TCns_TarefaItem::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    TTextosCampo::Mostrar(FQuery->FieldByName(u"STATUS"_s), TextosStatusItem());
}

// ----------------------------------------------------------------------------------------------

QString TCns_TarefaItemFinal::Select() const
{
    return uR"(select first 1 TA.DATA_ENTREGA, TA.ID ID_TAREFA, TRI.ID, TRI.FK_USUARIO_ANALISE ANALISTA_ID,
  UA.NOME ANALISTA, US.NOME SOLICITADOR, TA.DIFICULDADE_ESTIMADA, TA.REUNIAO_VERSAO, TRI.STATUS,
  TRI.DESCRICAO_SOLICITACAO, TRI.DESCRICAO_ANALISE, TRI.DATA_SOLICITACAO, PE.TESTE, TA.ASSUNTO,
  )"_s + kSolicitacaoAnalise
        + uR"(, TRI.DATA_ANALISE
from TAREFA_ITEM TRI
join SYS_USUARIO US on US.ID = TRI.FK_USUARIO_SOLICITACAO)"_s
        + JuncaoRequisicao() + uR"(
left join SYS_USUARIO UA on UA.ID = TRI.FK_USUARIO_ANALISE
left join TAREFA TA on TA.ID = TRI.FK_TAREFA
left join PROG_EQUIPE PE on PE.ID = TA.FK_EQUIPE)"_s;
}

// Items not analysed yet come last.
QString TCns_TarefaItemFinal::Ordem() const
{
    return u"\nOrder by TRI.DATA_ANALISE DESC"_s;
}

void TCns_TarefaItemFinal::AfterOpenDtSet()
{
    TCns_TarefaItem::AfterOpenDtSet();
    TTextosCampo::Mostrar(FQuery->FieldByName(u"REUNIAO_VERSAO"_s), TextosReuniaoVersao());
}

// ----------------------------------------------------------------------------------------------

// Of two changes stamped at the same moment the later written comes first.
QString TCns_TarefaStatus::RetornaSQL()
{
    return ComOrdem(
        u"select * from TAREFA_STATUS_LOG"_s, RetornaFiltro(), u"\nOrder by DATA_HORA DESC, ID DESC"_s);
}

QString TCns_TarefaStatus::RetornaFiltro()
{
    QString filtro;
    FiltrarIgual(filtro, u"FK_TAREFA"_s, Tarefa);
    return filtro;
}

void TCns_TarefaStatus::LimpaFiltro()
{
    Tarefa = 0;
}

void TCns_TarefaStatus::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    TTextosCampo::Mostrar(FQuery->FieldByName(u"STATUS"_s), TTarefaStatus::Textos());
}

// ----------------------------------------------------------------------------------------------

QString TCns_TarefaDetalhe::RetornaFiltro()
{
    QString filtro;
    FiltrarIgual(filtro, ColunaTarefa(), TarefaID);
    return filtro;
}

void TCns_TarefaDetalhe::LimpaFiltro()
{
    TarefaID = 0;
}

// ----------------------------------------------------------------------------------------------

// Of two attachments stamped at the same moment the later written counts as the newer.
QString TCns_TarefaAnexo::RetornaSQL()
{
    return ComOrdem(u"select ANE.*, USU.NOME LKP_USUARIO\nfrom TAREFA_ANEXO ANE\n"
                    "left join SYS_USUARIO USU on USU.ID = ANE.FK_USUARIO"_s,
        RetornaFiltro(), u"\n order by ane.date_time, ane.ID "_s);
}

QString TCns_TarefaAnexo::ColunaTarefa() const
{
    return u"ANE.FK_TAREFA"_s;
}

void TCns_TarefaAnexo::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    TTextosCampo::Mostrar(FQuery->FieldByName(u"MOMENTO_ORIGEM"_s), TCad_TarefaAnexo::TextosMomentoOrigem());
    FQuery->Last();
}

// ----------------------------------------------------------------------------------------------

QString TCns_TarefaReferenciada::RetornaSQL()
{
    return ComOrdem(u"select TREF.*, TA.ASSUNTO LKP_TAREFA_REFERENCIADA\nfrom TAREFA_REFERENCIADA TREF\n"
                    "left join TAREFA TA on TA.ID = TREF.FK_TAREFA_REFERENCIADA"_s,
        RetornaFiltro(), QString());
}

QString TCns_TarefaReferenciada::ColunaTarefa() const
{
    return u"TREF.FK_TAREFA"_s;
}

void TCns_TarefaReferenciada::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    TTextosCampo::Mostrar(FQuery->FieldByName(u"TIPO"_s), TCad_TarefaReferenciada::TextosTipo());
}

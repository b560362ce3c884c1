#include "development/tasks/TCns_Tarefa.h"

#include "core/TPN_Date.h"
#include "core/TTarefaStatus.h"
#include "core/TTarefaTipo.h"
#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"
#include "development/tasks/TTarefaCampos.h"

using namespace Qt::StringLiterals;
using namespace TTarefaStatus;
using namespace TTarefaTipo;
using namespace TTarefaCampos;

namespace {

// The newest hand-over row of the task (%3 its join), its request and that request's version.
// The hand-over row follows the inner joins, so that a list of one developer's tasks drops the
// others' before joining the rest.
const QString kSelect
    = uR"(select TR.DATA_ENTREGA, TR.DATA_SOLICITACAO, TR.DATA_FINALIZACAO, TR.STATUS, TR.TIPO,
  TR.FK_VERSAO, TR.FK_SISTEMA, TR.FK_CADASTRO, TR.FK_USUARIO, TR.ID, TR.ASSUNTO, TR.CONTATO_CLIENTE,
  TR.CONTATO_EMAIL, TR.FK_PROJETO, TR.FK_EQUIPE, TR.QTDE_REFERENCIA, TR.PRIORIDADE, TR.IMPACTO, TR.INCIDENCIA,
  iif(TR.STATUS = %1, 0, 1) ORDEM, Su.NOME LKP_USUARIO, Cad.RAZAO_SOCIAL LKP_CADASTRO,
  Ve.DESCRICAO LKP_DESCRICAO_VERSAO, Prj.DESCRICAO LKP_PROJETO, Vr.DESCRICAO LKP_VERSAO_CORRECAO,
  Sis.DESCRICAO LKP_SISTEMA, US.NOME LKP_DESENVOLVEDOR, Cad.STATUS ATIVO,
  coalesce((select first 1 CadN.OPERACAO from CADASTRO_NEGATIVACAO CadN where CadN.FK_CADASTRO = Cad.ID
    order by CadN.DATA_HORA desc), 1) LKP_OPERACAO,
  %2 RISCO,
  coalesce(cast(dat.DATA_ANALISE as date), cast(TR.DATA_SOLICITACAO as date)) DATA_MOV
from TAREFA TR
join CADASTRO Cad on Cad.ID = TR.FK_CADASTRO
join SYS_USUARIO Su on Su.ID = TR.FK_USUARIO
%3 TAREFA_REQUISICAO TaR on TaR.FK_TAREFA = TR.ID
  and TaR.ID = (select max(H.ID) from TAREFA_REQUISICAO H where H.FK_TAREFA = TR.ID)
left join VERSAO Ve on Ve.ID = TR.FK_VERSAO
left join REQUISICAO Rq on Rq.ID = TaR.FK_REQUISICAO
left join VERSAO Vr on Vr.ID = Rq.FK_VERSAO
left join SISTEMA Sis on Sis.ID = TR.FK_SISTEMA
left join SYS_USUARIO US on US.ID = TaR.FK_DESENVOLVEDOR
left join PROJETO Prj on Prj.ID = TR.FK_PROJETO
left join (select ti.FK_TAREFA, max(ti.DATA_ANALISE) DATA_ANALISE from TAREFA_ITEM ti group by ti.FK_TAREFA) dat
  on dat.FK_TAREFA = TR.ID)"_s;

QString Numeros(std::initializer_list<int> pValores)
{
    QStringList textos;
    for (int valor : pValores)
        textos << QString::number(valor);
    return textos.join(u", "_s);
}

} // namespace

TCns_Tarefa::TCns_Tarefa(QObject *AOwner, TAbsDataBase *pBase)
    : TBasePesquisa(AOwner, pBase)
{
    LerSobDemanda();
}

QString TCns_Tarefa::Risco() const
{
    const QString pontuam = FiltrarUrgenciaAnalise
        ? u"TR.STATUS in (%1)"_s.arg(Numeros({ TrfSts_AguardandoAnalise, TrfSts_AguardandoReanalise }))
        : u"TR.STATUS not in (%1)"_s.arg(Numeros({ TrfSts_AguardandoVersao, TrfSts_Disponivel }));
    return Urgencia(u"TR"_s, pontuam);
}

QString TCns_Tarefa::RetornaSQL()
{
    // With a developer named, a task must have a hand-over row: an inner join lets the
    // database pick that row early.
    const bool porDesenvolvedor = !TarefaLivre && Desenvolvedor != 0;
    QString sql = kSelect.arg(
        QString::number(TrfSts_AnaliseReprovada), Risco(), porDesenvolvedor ? u"join"_s : u"left join"_s);
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += u"\nwhere "_s + filtro;
    return sql + u"\norder by coalesce(dat.DATA_ANALISE, TR.DATA_SOLICITACAO) "_s
        + (Analise ? u"Asc"_s : u"desc"_s);
}

QString TCns_Tarefa::RetornaFiltro()
{
    QString filtro;
    FiltrarIgual(filtro, u"TR.ID"_s, ID);
    FiltrarIgual(filtro, u"coalesce(Rq.FK_VERSAO, TR.FK_VERSAO)"_s, Versao);
    FiltrarIgual(filtro, u"TR.FK_PROJETO"_s, Projeto);
    if (Sistema != 0)
        TPN_DataBase::FiltraNro(filtro, u"TR.FK_SISTEMA"_s, Sistema, SistemaTipo, true);
    FiltrarIgual(filtro, u"Cad.FK_CADASTRO_GRUPO"_s, Grupo);
    if (StatusFiltrar)
        TPN_DataBase::FiltraNro(filtro, u"TR.STATUS"_s, Status, TNumericoFiltro::Igual, true);
    if (Analise)
        TPN_DataBase::Filtro(filtro,
            u"TR.STATUS in (%1)"_s.arg(Numeros({ TrfSts_AguardandoAnalise, TrfSts_AguardandoReanalise })),
            true);
    if (Desenvolvimento)
        TPN_DataBase::Filtro(filtro,
            u"TR.STATUS in (%1)"_s.arg(
                Numeros({ TrfSts_AguardandoDesenvolvimento, TrfSts_EmDesenvolvimento })),
            true);
    FiltrarIgual(filtro, u"TR.FK_USUARIO"_s, Usuario);
    FiltrarIgual(filtro, u"TR.FK_CADASTRO"_s, Cadastro);
    if (DataSolicitacao != 0)
        TPN_DataBase::FiltraData(
            filtro, u"Cast (TR.DATA_SOLICITACAO as Date)"_s, DataSolicitacao, TNumericoFiltro::Igual);
    if (Tipo != kSemFiltro)
        TPN_DataBase::FiltraNro(filtro, u"TR.TIPO"_s, Tipo, TNumericoFiltro::Igual, true);
    if (!Assunto.isEmpty())
        TPN_DataBase::FiltraStr(filtro, u"TR.ASSUNTO"_s, Assunto, TStringFiltro::Contem, true);
    if (TarefaLivre)
        TPN_DataBase::Filtro(filtro, u"TaR.FK_DESENVOLVEDOR is null"_s, true);
    else
        FiltrarIgual(filtro, u"TaR.FK_DESENVOLVEDOR"_s, Desenvolvedor);
    if (TPN_Date::PeriodoValido(DataIni, DataFin))
        TPN_DataBase::FiltraData(filtro, u"Cast (TR.DATA_SOLICITACAO as Date)"_s, DataIni, DataFin);
    if (ApenasComSolicitacao)
        TPN_DataBase::Filtro(
            filtro, u"exists(select TRI.ID from TAREFA_ITEM TRI where TR.ID = TRI.FK_TAREFA)"_s, true);
    if (Orcamento != 0)
        TPN_DataBase::Filtro(filtro,
            u"Exists(Select OT.ID from ORCAMENTO_TAREFA OT where OT.FK_TAREFA = TR.ID and OT.FK_ORCAMENTO = %1)"_s
                .arg(Orcamento),
            true);
    FiltrarIgual(filtro, u"TR.ID"_s, IdTarefa);
    FiltrarIgual(filtro, u"TR.FK_EQUIPE"_s, Equipe);
    // On the task's own team column, so that the test runs before the joins.
    if (ApenasMinhaEquipe)
        TPN_DataBase::Filtro(filtro,
            u"(Exists(Select PEU.ID from PROG_EQUIPE_USUARIO PEU where PEU.FK_EQUIPE = TR.FK_EQUIPE and "
            "PEU.FK_USUARIO = %1) or (TR.FK_EQUIPE is null))"_s.arg(UsuarioLogado()),
            true);
    return filtro;
}

void TCns_Tarefa::LimpaFiltro()
{
    ID = 0;
    Versao = 0;
    Projeto = 0;
    Sistema = 0;
    SistemaTipo = TNumericoFiltro::Igual;
    Grupo = 0;
    StatusFiltrar = false;
    Status = kSemFiltro;
    Desenvolvimento = false;
    Usuario = 0;
    Cadastro = 0;
    DataSolicitacao = 0;
    Tipo = kSemFiltro;
    Assunto.clear();
    TarefaLivre = false;
    Desenvolvedor = 0;
    DataIni = 0;
    DataFin = 0;
    ApenasComSolicitacao = false;
    Orcamento = 0;
    IdTarefa = 0;
    Equipe = 0;
    ApenasMinhaEquipe = false;
    FiltrarUrgenciaAnalise = true;
}

void TCns_Tarefa::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    TTextosCampo::Mostrar(FQuery->FieldByName(u"STATUS"_s), TTarefaStatus::Textos());
    TTextosCampo::Mostrar(FQuery->FieldByName(u"TIPO"_s), TTarefaTipo::Textos());
}

#include "development/requests/TCns_TarefaGeral.h"

#include "core/Rtl_DateTime.h"
#include "core/TPN_Date.h"
#include "core/TTarefaStatus.h"
#include "core/TTarefaTipo.h"
#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"
#include "development/requests/TAcompanhamentoVersao.h"

using namespace Qt::StringLiterals;
using namespace TTarefaCampos;

namespace {

// %1 the version's stage, %2 the handed-over developer, %3 the urgency. RISCO stays column 26:
// the urgency order names it by number.
const QString kSelect
    = uR"(select Tar.DATA_ENTREGA, Tar.REUNIAO_VERSAO, Tar.ID, Tar.FK_CADASTRO, Tar.FK_USUARIO,
  Tar.FK_SISTEMA, Tar.CONTATO_CLIENTE, Tar.CONTATO_EMAIL, Coalesce(Req.FK_SISTEMA, Tar.FK_SISTEMA) FK_SISTEMA_GERAL,
  Coalesce(Req.FK_VERSAO,  Tar.FK_VERSAO) FK_VERSAO, Tr.FK_REQUISICAO, Tar.TIPO Tipo, Cli.RAZAO_SOCIAL Cliente,
  Tar.DATA_SOLICITACAO DataSolicitacao, Tar.DATA_FINALIZACAO DataFinalizacao, Tar.ASSUNTO TarefaAssunto,
  Usu.NOME UsuarioSolicitador, Tar.STATUS Status, Ver.DESCRICAO Versao, Proj.DESCRICAO Projeto,
  Sis_Geral.DESCRICAO Sistema_Geral, Sis.DESCRICAO Sistema, %1 StatusVersao, PE.Descricao LKP_EQUIPE,
  %2 Desenvolvedor_Repassado, %3 RISCO
from TAREFA Tar
inner join CADASTRO Cli on Cli.ID = Tar.FK_CADASTRO
inner join SYS_USUARIO Usu on Usu.ID = Tar.FK_USUARIO
left join VERSAO Ver on Ver.ID = Tar.FK_VERSAO
left join PROJETO Proj on Proj.ID = Tar.FK_PROJETO
left join TAREFA_REQUISICAO Tr on Tr.FK_TAREFA = Tar.ID
left join REQUISICAO Req on Req.ID = Tr.FK_REQUISICAO
left join SISTEMA Sis on Sis.ID = Tar.FK_SISTEMA
left join PROG_EQUIPE PE on PE.ID = Tar.FK_EQUIPE
left join SISTEMA Sis_Geral on Sis_Geral.ID = Coalesce(Req.FK_SISTEMA, Tar.FK_SISTEMA)
left join SYS_USUARIO UsuP on UsuP.ID = Tr.FK_DESENVOLVEDOR)"_s;

// Some item of the task whose solicitation or analysis holds %1 (a quoted pattern), compared
// without regard to case.
const QString kDescricao
    = uR"(exists(select ti.DESCRICAO_SOLICITACAO from TAREFA_ITEM ti where (ti.FK_TAREFA = tar.id) and (cast(ti.DESCRICAO_SOLICITACAO as blob character set win1252) collate win_ptbr like UPPER(%1) or  cast(ti.DESCRICAO_ANALISE as blob character set win1252) collate win_ptbr like UPPER(%1))))"_s;

QString Contem(const QString &pTexto)
{
    return TPN_DataBase::QuotedStr(u'%' + pTexto.toUpper() + u'%');
}

} // namespace

TCns_TarefaGeral::TCns_TarefaGeral(QObject *AOwner, TAbsDataBase *pBase)
    : TBasePesquisa(AOwner, pBase)
{
    LerSobDemanda();
}

QString TCns_TarefaGeral::RetornaSQL()
{
    using namespace TTarefaStatus;
    const QString risco = Urgencia(
        u"Tar"_s, u"Tar.STATUS in (%1, %2)"_s.arg(TrfSts_AguardandoAnalise).arg(TrfSts_AguardandoReanalise));
    QString sql = kSelect.arg(TVersaoEtapa::Coluna(u"Tar.FK_VERSAO"_s),
        DesenvolvedorRepassado(u"Tar"_s, u"Tr"_s, u"UsuP"_s), risco);
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += u"\nwhere "_s + filtro;
    return sql
        + (FOrdenacao == TOrderTarefa::TOrderTrf_Risco ? u" order by 26  desc"_s
                                                       : u" order by Tar.DATA_SOLICITACAO  desc"_s);
}

QString TCns_TarefaGeral::RetornaFiltro()
{
    QString filtro;
    FiltrarIgual(filtro, u"Tar.ID"_s, FID);
    FiltrarIgual(filtro, u"Cli.ID"_s, FCliente);
    FiltrarIgual(filtro, u"Usu.ID"_s, FUsuario);
    FiltrarIgual(filtro, u"coalesce(UsuP.ID, Tr.FK_Desenvolvedor)"_s, FUsuarioP);
    if (FUsuarioT != 0)
        TPN_DataBase::Filtro(filtro,
            u"exists(select rt.id from requisicao_teste rt where rt.fk_requisicao = tr.fk_requisicao and "
            "rt.fk_usuario = %1)"_s.arg(FUsuarioT),
            true);
    FiltrarIgual(filtro, u"Coalesce(Req.FK_VERSAO,  Tar.FK_VERSAO)"_s, FVersao);
    FiltrarIgual(filtro, u"Tar.FK_PROJETO"_s, FProjeto);
    FiltrarIgual(filtro, u"Tar.FK_SISTEMA"_s, FSistema);
    FiltrarIgual(filtro, u"Cli.FK_CADASTRO_GRUPO"_s, FGrupo);
    if (!FAssunto.isEmpty())
        TPN_DataBase::Filtro(filtro,
            u"cast(UPPER(Tar.ASSUNTO) as blob character set win1252) LIKE "_s + Contem(FAssunto), true);
    if (!FDescricao.isEmpty())
        TPN_DataBase::Filtro(filtro, kDescricao.arg(Contem(FDescricao)), true);
    FiltrarEnumerado(filtro, u"Tar.STATUS"_s, FStatus);
    FiltrarEnumerado(filtro, u"Tar.REUNIAO_VERSAO"_s, FReuniaoVersao);
    FiltrarEnumerado(filtro, u"Tar.TIPO"_s, FTipo);
    // The end day whole, and not a moment of the next one.
    if (TPN_Date::PeriodoValido(FDataIni, FDataFin)) {
        TPN_DataBase::FiltraData(filtro, u"Tar.DATA_SOLICITACAO"_s, FDataIni, TNumericoFiltro::MaiorOuIgual);
        TPN_DataBase::FiltraData(
            filtro, u"Tar.DATA_SOLICITACAO"_s, Rtl::IncDay(FDataFin, 1), TNumericoFiltro::Menor);
    }
    // On the task's own team column: the team table is joined for its name only.
    if (!FEquipes.isEmpty())
        TPN_DataBase::FiltraNros(filtro, u"Tar.FK_EQUIPE"_s, FEquipes, true);
    return filtro;
}

void TCns_TarefaGeral::LimpaFiltro()
{
    FID = 0;
    FCliente = 0;
    FUsuario = 0;
    FUsuarioP = 0;
    FUsuarioT = 0;
    FVersao = 0;
    FProjeto = 0;
    FSistema = 0;
    FGrupo = 0;
    FDataIni = 0;
    FDataFin = 0;
    FAssunto.clear();
    FDescricao.clear();
    FStatus = kSemFiltro;
    FTipo = kSemFiltro;
    FReuniaoVersao = kSemFiltro;
    FEquipes.clear();
    FOrdenacao = TOrderTarefa::TOrderTrf_Data;
}

void TCns_TarefaGeral::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    TTextosCampo::Mostrar(FQuery->FieldByName(u"STATUS"_s), TTarefaStatus::Textos());
    TTextosCampo::Mostrar(FQuery->FieldByName(u"TIPO"_s), TTarefaTipo::Textos());
    TTextosCampo::Mostrar(FQuery->FieldByName(u"REUNIAO_VERSAO"_s), TextosReuniaoVersao());
    FQuery->First();
}

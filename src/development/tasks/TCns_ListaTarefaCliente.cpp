#include "development/tasks/TCns_ListaTarefaCliente.h"

#include "core/TRequisicaoStatus.h"
#include "core/TTarefaStatus.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TDataSet.h"

using namespace Qt::StringLiterals;

namespace {

// "(TAR.<column> = n) or (REQ.<column> = n)", the task's side or the request's.
QString EmUmDosLados(const QString &pColunaTarefa, const QString &pColunaRequisicao, int pValor)
{
    return u"(TAR.%1 = %3) or (REQ.%2 = %4)"_s.arg(pColunaTarefa, pColunaRequisicao).arg(pValor).arg(pValor);
}

} // namespace

QString TCns_ListaTarefaCliente::RetornaSQL()
{
    const QString sql
        = u"select (COALESCE(TAR.assunto||': ','')||cast(substring(REQ.problema from 1 for 500) as "
          "varchar(500)))Tarefa\n"
          "from REQUISICAO REQ\n"
          "left join tarefa_requisicao TARREQ on TARREQ.FK_REQUISICAO = REQ.ID\n"
          "left join tarefa TAR on TAR.ID = TARREQ.FK_TAREFA\n"
          " where "_s
        + RetornaFiltro();
    LimpaFiltro();
    return sql;
}

QString TCns_ListaTarefaCliente::RetornaFiltro()
{
    QString filtro;
    if (IDCadastro != 0)
        TPN_DataBase::Filtro(filtro, EmUmDosLados(u"FK_CADASTRO"_s, u"FK_CADASTRO"_s, IDCadastro), true);
    if (IDVersao != 0)
        TPN_DataBase::Filtro(filtro, EmUmDosLados(u"FK_VERSAO"_s, u"FK_VERSAO"_s, IDVersao), true);
    TPN_DataBase::Filtro(filtro,
        u"(TAR.STATUS = %1) or (REQ.STATUS = %2)"_s.arg(int(TTarefaStatus::TrfSts_Disponivel))
            .arg(int(TRequisicaoStatus::ReqSt_TesteFinalizado)),
        true);
    return filtro;
}

void TCns_ListaTarefaCliente::LimpaFiltro()
{
    IDCadastro = 0;
    IDVersao = 0;
}

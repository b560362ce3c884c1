#include "development/requests/TCns_RequisicaoTeste.h"

#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "development/requests/TRequisicaoTextos.h"
#include "development/tasks/TTarefaCampos.h"

using namespace Qt::StringLiterals;

QString TCns_RequisicaoTeste::RetornaSQL()
{
    QString sql = u"select rt.ID, rt.FK_REQUISICAO, rt.FK_USUARIO, Usu.NOME LKP_USUARIO, rt.OBSERVACAO,\n"
                  "  rt.DATA_INICIO, rt.DATA_FIM, rt.ERRO_TIPO, rt.STATUS\n"
                  "from REQUISICAO_TESTE rt\n"
                  "inner join SYS_USUARIO Usu on (Usu.ID = rt.FK_USUARIO)"_s;
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += u"\nwhere "_s + filtro;
    return sql + u"\norder by rt.DATA_INICIO desc"_s;
}

QString TCns_RequisicaoTeste::RetornaFiltro()
{
    QString filtro;
    TTarefaCampos::FiltrarIgual(filtro, u"rt.FK_REQUISICAO"_s, RequisicaoID);
    if (NaoIniciado)
        TPN_DataBase::FiltraNro(
            filtro, u"rt.STATUS"_s, TRequisicaoTextos::kTesteIniciado, TNumericoFiltro::Diferente, true);
    TTarefaCampos::FiltrarIgual(filtro, u"rt.FK_USUARIO"_s, UsuarioID);
    return filtro;
}

void TCns_RequisicaoTeste::LimpaFiltro()
{
    RequisicaoID = 0;
    UsuarioID = 0;
    NaoIniciado = false;
}

void TCns_RequisicaoTeste::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    TTextosCampo::Mostrar(FQuery->FieldByName(u"STATUS"_s), TRequisicaoTextos::TesteStatus());
    TField &erro = FQuery->FieldByName(u"ERRO_TIPO"_s);
    TTextosCampo::Mostrar(erro, TRequisicaoTextos::ErroTipos(), TRequisicaoTextos::kRegrasErroTipo);
    erro.SetAlignment(TAlignment::taLeftJustify);
    FQuery->First();
}

#include "support/tasks/TCns_TarefaSuporte.h"

#include "data/TAbsDtSet.h"
#include "data/TPN_DataBase.h"
#include "support/tasks/TCad_TarefaSuporte.h"

using namespace Qt::StringLiterals;

namespace {

void Igual(QString &pFiltro, const QString &pCampo, int pValor)
{
    TPN_DataBase::FiltraNro(pFiltro, pCampo, pValor, TNumericoFiltro::Igual, true);
}

} // namespace

QString TCns_TarefaSuporte::RetornaSQL()
{
    QString sql = uR"(select Ts.*, Grp.DESCRICAO LKP_GRUPO_EMPRESA, Cli.RAZAO_SOCIAL LKP_EMPRESA,
  Dep.DESCRICAO LKP_DEPARTAMENTO, Usu.NOME LKP_USUARIO, Res.RAZAO_SOCIAL LKP_RESPONSAVEL,
  Tec.RAZAO_SOCIAL LKP_TECNICO
from TAREFA_SUPORTE Ts
left join CADASTRO_GRUPO Grp on Grp.ID = Ts.FK_GRUPO
left join CADASTRO Cli on Cli.ID = Ts.FK_EMPRESA
left join CADASTRO_DEPARTAMENTO Dep on Dep.ID = Ts.FK_DEPARTAMENTO
left join SYS_USUARIO Usu on Usu.ID = Ts.FK_USUARIO
left join CADASTRO Res on Res.ID = Ts.FK_RESPONSAVEL
left join NEW_SUPORTE Sup on Sup.ID = Ts.FK_NEW_SUPORTE
left join CADASTRO Tec on Tec.ID = Sup.FK_TECNICO)"_s;
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += u"\nwhere "_s + filtro;
    return sql + u"\nOrder by TS.DATA_HORA DESC"_s;
}

QString TCns_TarefaSuporte::RetornaFiltro()
{
    QString filtro;
    if (FDepartamentoID != 0)
        Igual(filtro, u"Ts.FK_DEPARTAMENTO"_s, FDepartamentoID);
    if (FGrupoID != 0)
        Igual(filtro, u"Ts.FK_GRUPO"_s, FGrupoID);
    if (!FAssunto.isEmpty())
        TPN_DataBase::FiltraStr(filtro, u"Ts.ASSUNTO"_s, FAssunto, TStringFiltro::Contem, true);
    if (FEmpresaID != 0)
        Igual(filtro, u"Ts.FK_EMPRESA"_s, FEmpresaID);
    if (FUsuarioID != 0)
        Igual(filtro, u"Ts.FK_USUARIO"_s, FUsuarioID);
    if (FDataIni != 0 && FDataFim != 0 && FDataIni <= FDataFim)
        TPN_DataBase::FiltraData(filtro, u"Cast(Ts.DATA_HORA as date)"_s, FDataIni, FDataFim);
    if (FStatus != kTodos)
        Igual(filtro, u"Ts.STATUS"_s, FStatus);
    if (FTipo != kTodos)
        Igual(filtro, u"Ts.TIPO"_s, FTipo);
    return filtro;
}

void TCns_TarefaSuporte::LimpaFiltro()
{
    FID = 0;
    FDepartamentoID = 0;
    FGrupoID = 0;
    FEmpresaID = 0;
    FUsuarioID = 0;
    FAssunto.clear();
    FDataIni = 0;
    FDataFim = 0;
    FStatus = kTodos;
    FTipo = kTodos;
}

void TCns_TarefaSuporte::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    TCad_TarefaSuporte::MostrarTextos(*DtSet());
    DtSet()->First();
}

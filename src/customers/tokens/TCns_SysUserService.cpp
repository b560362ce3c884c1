#include "customers/tokens/TCns_SysUserService.h"

#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"

using namespace Qt::StringLiterals;

QString TCns_SysUserService::RetornaSQL()
{
    QString sql = u"select SUS.*, EMP.RAZAO_SOCIAL LKP_EMPRESA, GRP.DESCRICAO LKP_GRUPO\n"
                  "from SYS_USER_SERVICE SUS\n"
                  "left join CADASTRO EMP on EMP.ID = SUS.FK_EMPRESA\n"
                  "left join CADASTRO_GRUPO GRP on GRP.ID = EMP.FK_CADASTRO_GRUPO"_s;
    if (const QString filtro = RetornaFiltro(); !filtro.isEmpty())
        sql += u"\nwhere "_s + filtro;
    return sql + u"\norder by SUS.LOGIN"_s;
}

QString TCns_SysUserService::RetornaFiltro()
{
    QString filtro;
    if (Empresa != 0)
        TPN_DataBase::Filtro(filtro, u"SUS.FK_EMPRESA = :PEMPRESA"_s, true);
    if (Servico != -1)
        TPN_DataBase::Filtro(filtro, u"SUS.SERVICO = :PSERVICO"_s, true);
    if (Status != -1)
        TPN_DataBase::Filtro(filtro, u"SUS.STATUS = :PSTATUS"_s, true);
    return filtro;
}

void TCns_SysUserService::AtribuirParametros(TAbsQuery &pQuery)
{
    const QStringList usados = pQuery.ParamNames();
    const std::pair<const char *, int> valores[]
        = { { "PEMPRESA", Empresa }, { "PSERVICO", Servico }, { "PSTATUS", Status } };
    for (const auto &[nome, valor] : valores)
        if (usados.contains(QString::fromLatin1(nome)))
            pQuery.ParamByName(QString::fromLatin1(nome)).SetAsInteger(valor);
}

void TCns_SysUserService::LimpaFiltro()
{
    Empresa = 0;
    Servico = -1;
    Status = -1;
}

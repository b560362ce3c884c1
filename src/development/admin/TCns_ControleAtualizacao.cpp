#include "development/admin/TCns_ControleAtualizacao.h"

#include "customers/reports/TRelClientes.h"
#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"

using namespace Qt::StringLiterals;

QString TCns_ControleAtualizacao::RetornaSQL()
{
    QString interno
        = u"select CadSis.ID, CadCli.ID ID_CLIENTE, CadCli.RAZAO_SOCIAL LKP_CLIENTE,\n"
          "  CadGrp.ID FK_GRUPO, CadGrp.DESCRICAO LKP_GRUPO, Sis.ID FK_SISTEMA, Sis.DESCRICAO LKP_SISTEMA,\n"
          "  case when CadSis.TIPO = 0 then %1 else %2 end FK_ULTIMA_BUILD\n"
          "from CADASTRO_SISTEMA CadSis\n"
          "join SISTEMA Sis on Sis.ID = CadSis.FK_SISTEMA\n"
          "join CADASTRO CadCli on CadCli.ID = CadSis.FK_CADASTRO\n"
          "left join CADASTRO_GRUPO CadGrp on CadGrp.ID = CadCli.FK_CADASTRO_GRUPO"_s.arg(
              TRelClientes::UltimaBuild(
                  u"ID"_s, u"VP.TIPO = 0 and VP.FK_CADASTRO_GRUPO is null"_s, u"Sis.ID"_s),
              TRelClientes::UltimaBuild(u"ID"_s,
                  u"VP.TIPO = 1 and VP.FK_CADASTRO_GRUPO = CadCli.FK_CADASTRO_GRUPO"_s, u"Sis.ID"_s));
    QString filtro;
    if (Sistema != 0)
        TPN_DataBase::Filtro(filtro, u"CadSis.FK_SISTEMA = :SISTEMA"_s, true);
    if (Grupo != 0)
        TPN_DataBase::Filtro(filtro, u"CadCli.FK_CADASTRO_GRUPO = :GRUPO"_s, true);
    if (!filtro.isEmpty())
        interno += u"\nwhere "_s + filtro;
    QString sql
        = u"select X.*, Ult.DESCRICAO ULTIMA_VERSAO, Ult.FK_VERSAO FK_VERSAO_ULTIMA, V.DESCRICAO LKP_VERSAO\n"
          "from (\n"_s
        + interno
        + u") X\n"
          "left join VERSAO_PROGRAMA Ult on Ult.ID = X.FK_ULTIMA_BUILD\n"
          "left join VERSAO V on V.ID = Ult.FK_VERSAO"_s;
    if (const QString externo = RetornaFiltro(); !externo.isEmpty())
        sql += u"\nwhere "_s + externo;
    return sql
        + (PorVersao
                ? u"\norder by Ult.FK_VERSAO desc nulls last, X.LKP_SISTEMA, X.LKP_CLIENTE, X.ID_CLIENTE"_s
                : u"\norder by X.LKP_CLIENTE, X.ID_CLIENTE, X.LKP_SISTEMA"_s);
}

// The version narrows the newest build, outside the customers' select; system and group go inside.
QString TCns_ControleAtualizacao::RetornaFiltro()
{
    QString filtro;
    if (Versao != 0)
        TPN_DataBase::Filtro(filtro, u"Ult.FK_VERSAO = :VERSAO"_s, true);
    return filtro;
}

void TCns_ControleAtualizacao::LimpaFiltro()
{
    Sistema = 0;
    Grupo = 0;
    Versao = 0;
}

void TCns_ControleAtualizacao::AtribuirParametros(TAbsQuery &pQuery)
{
    Atribuir(pQuery, Sistema, Grupo, Versao);
}

void TCns_ControleAtualizacao::Atribuir(TAbsQuery &pQuery, int pSistema, int pGrupo, int pVersao)
{
    const QStringList usados = pQuery.ParamNames();
    const std::pair<const char *, int> valores[]
        = { { "SISTEMA", pSistema }, { "GRUPO", pGrupo }, { "VERSAO", pVersao } };
    for (const auto &[nome, valor] : valores)
        if (usados.contains(QString::fromLatin1(nome)))
            pQuery.ParamByName(QString::fromLatin1(nome)).SetAsInteger(valor);
}

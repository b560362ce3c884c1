#include "customers/tokens/TCns_TokenCliente.h"

#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"

using namespace Qt::StringLiterals;

QString TCns_TokenCliente::RetornaSQL()
{
    QString sql = Origem();
    if (const QString filtro = RetornaFiltro(); !filtro.isEmpty())
        sql += u"\nwhere "_s + filtro;
    return sql + u"\norder by "_s + Ordem();
}

QString TCns_TokenCliente::RetornaFiltro()
{
    const QString alias = Alias();
    QString filtro;
    if (ID != 0)
        TPN_DataBase::Filtro(filtro, alias + u".ID = :PID"_s, true);
    if (Cliente != 0)
        TPN_DataBase::Filtro(filtro, alias + u".FK_CADASTRO = :PCLIENTE"_s, true);
    if (!Descricao.isEmpty())
        TPN_DataBase::Filtro(filtro, alias + u".DESCRICAO like :PDESCRICAO"_s, true);
    if (!Token.isEmpty())
        TPN_DataBase::Filtro(filtro, u"UPPER("_s + alias + u".TOKEN) = :PTOKEN"_s, true);
    if (Grupo != 0)
        TPN_DataBase::Filtro(filtro, u"Cad.FK_CADASTRO_GRUPO = :PGRUPO"_s, true);
    return filtro;
}

void TCns_TokenCliente::AtribuirParametros(TAbsQuery &pQuery)
{
    const QStringList usados = pQuery.ParamNames();
    const std::pair<const char *, Variant> valores[] = {
        { "PID", Variant(ID) },
        { "PCLIENTE", Variant(Cliente) },
        { "PDESCRICAO", Variant(u'%' + Descricao + u'%') },
        { "PTOKEN", Variant(Token.toUpper()) },
        { "PGRUPO", Variant(Grupo) },
    };
    for (const auto &[nome, valor] : valores)
        if (usados.contains(QString::fromLatin1(nome)))
            pQuery.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
}

void TCns_TokenCliente::LimpaFiltro()
{
    ID = 0;
    Cliente = 0;
    Grupo = 0;
    Descricao.clear();
    Token.clear();
}

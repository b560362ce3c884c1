#include "development/admin/TCns_AtualizacaoDC.h"

#include "core/Rtl_DateTime.h"
#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "development/admin/TConsultaAdmin.h"

#include <QStringList>

using namespace Qt::StringLiterals;

// The customer's centres are read first and named in the condition, so the read goes through
// the index on the centre and the request time whatever the size of the table.
QString TCns_AtualizacaoDC::RetornaSQL()
{
    const Variant lista = Cliente == 0
        ? Variant::Null()
        : TConsultaAdmin::Valor(*Transaction(),
            u"select list(distinct FK_REPLICADOR_CENTRAL, ',') from REPLICADOR_SATELITE "
            "where FK_CADASTRO = :P1 and FK_REPLICADOR_CENTRAL is not null"_s,
            { Variant(Cliente) });
    QStringList centrais;
    for (const QString &parte :
        (lista.IsNullOrEmpty() ? QString() : lista.AsString()).split(u',', Qt::SkipEmptyParts))
        if (bool numero = false; parte.trimmed().toInt(&numero), numero)
            centrais << QString::number(parte.trimmed().toInt());
    FCentrais
        = centrais.isEmpty() ? u"1 = 0"_s : u"Ca.FK_REPLICADOR_CENTRAL in (%1)"_s.arg(centrais.join(u','));
    QString sql = Select();
    if (const QString filtro = RetornaFiltro(); !filtro.isEmpty())
        sql += u"\nwhere "_s + filtro;
    return sql + u'\n' + Ordem();
}

QString TCns_AtualizacaoDC::RetornaFiltro()
{
    QString filtro = TCns_CadastroAtualizacao::RetornaFiltro();
    TPN_DataBase::Filtro(filtro, FCentrais.isEmpty() ? u"1 = 0"_s : FCentrais, true);
    if (DataInicio.isValid())
        TPN_DataBase::Filtro(filtro, u"Ca.DATA_HORA_SOLICITACAO >= :INICIO"_s, true);
    if (DataFim.isValid())
        TPN_DataBase::Filtro(filtro, u"Ca.DATA_HORA_SOLICITACAO < :FIM"_s, true);
    if (Status >= 0)
        TPN_DataBase::Filtro(filtro, u"Ca.STATUS = :STATUS"_s, true);
    return filtro;
}

void TCns_AtualizacaoDC::LimpaFiltro()
{
    TCns_CadastroAtualizacao::LimpaFiltro();
    Cliente = 0;
    DataInicio = QDate();
    DataFim = QDate();
    Status = kTodos;
}

void TCns_AtualizacaoDC::AtribuirParametros(TAbsQuery &pQuery)
{
    TCns_CadastroAtualizacao::AtribuirParametros(pQuery);
    const QStringList usados = pQuery.ParamNames();
    if (usados.contains(u"INICIO"_s))
        pQuery.ParamByName(u"INICIO"_s).SetAsDateTime(Rtl::FromQDate(DataInicio));
    // The whole last day counts.
    if (usados.contains(u"FIM"_s))
        pQuery.ParamByName(u"FIM"_s).SetAsDateTime(Rtl::FromQDate(DataFim.addDays(1)));
    if (usados.contains(u"STATUS"_s))
        pQuery.ParamByName(u"STATUS"_s).SetAsInteger(Status);
}

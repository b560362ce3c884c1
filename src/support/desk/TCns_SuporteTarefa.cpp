#include "support/desk/TCns_SuporteTarefa.h"

#include "data/TAbsDtSet.h"
#include "data/TPN_DataBase.h"

using namespace Qt::StringLiterals;

QString TCns_SuporteTarefa::RetornaSQL()
{
    QString sql = u"select T.ID, T.ASSUNTO, T.STATUS from TAREFA T"_s;
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += u" where "_s + filtro;
    return sql + u" order by T.ID desc"_s;
}

QString TCns_SuporteTarefa::RetornaFiltro()
{
    QString filtro;
    if (FID != 0)
        TPN_DataBase::FiltraNro(filtro, u"T.FK_CADASTRO"_s, FID, TNumericoFiltro::Igual, true);
    if (FStatus != kQualquerStatus)
        TPN_DataBase::FiltraNro(filtro, u"T.STATUS"_s, FStatus, TNumericoFiltro::Igual, true);
    return filtro;
}

void TCns_SuporteTarefa::LimpaFiltro()
{
    FID = 0;
    FStatus = kQualquerStatus;
}

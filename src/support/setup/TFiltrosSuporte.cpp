#include "support/setup/TFiltrosSuporte.h"

#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"

using namespace Qt::StringLiterals;

namespace TFiltrosSuporte {

namespace {
const QString kParametro = u"DESCRICAO"_s;
}

QString Montar(const QString &pSelect, const QString &pFiltro, const QString &pOrdem)
{
    QString sql = pSelect;
    if (!pFiltro.isEmpty())
        sql += u"\nwhere "_s + pFiltro;
    return sql + u"\norder by "_s + pOrdem;
}

void FiltrarDescricao(QString &pFiltro, const QString &pCampo, const QString &pDescricao)
{
    if (!pDescricao.isEmpty())
        TPN_DataBase::Filtro(pFiltro, pCampo + u" like :"_s + kParametro, true);
}

void AtribuirDescricao(TAbsQuery &pQuery, const QString &pDescricao)
{
    if (pQuery.ParamNames().contains(kParametro))
        pQuery.ParamByName(kParametro).SetAsString(u'%' + pDescricao + u'%');
}

} // namespace TFiltrosSuporte

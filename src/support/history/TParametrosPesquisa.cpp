#include "support/history/TParametrosPesquisa.h"

#include "data/TAbsQuery.h"
#include "data/dataset/TDataSet.h"

using namespace Qt::StringLiterals;

namespace {

QString Nome(qsizetype pIndice)
{
    return u"TEXTO_"_s + QString::number(pIndice + 1);
}

} // namespace

QString TParametrosPesquisa::Contem(const QString &pTexto)
{
    return Valor(u'%' + pTexto + u'%');
}

QString TParametrosPesquisa::Valor(const QString &pTexto)
{
    FValores << pTexto;
    // The length a typed search can have; the cast lets the text meet a blob column.
    return u"cast(:"_s + Nome(FValores.size() - 1) + u" as varchar(8000))"_s;
}

void TParametrosPesquisa::Atribuir(TAbsQuery &pQuery) const
{
    const QStringList nomes = pQuery.ParamNames();
    for (qsizetype i = 0; i < FValores.size(); ++i)
        if (nomes.contains(Nome(i)))
            pQuery.ParamByName(Nome(i)).SetAsString(FValores.at(i));
}

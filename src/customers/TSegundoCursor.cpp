#include "customers/TSegundoCursor.h"

TSegundoCursor::TSegundoCursor(TDataSet &pOrigem, const QString &pCondicao)
{
    FCursor.CloneCursor(pOrigem);
    QString filtro = pOrigem.Filtered() ? pOrigem.Filter() : QString();
    if (!pCondicao.isEmpty())
        filtro = filtro.isEmpty() ? pCondicao : filtro + QStringLiteral(" and ") + pCondicao;
    FCursor.SetFilter(filtro);
    FCursor.SetFiltered(!filtro.isEmpty());
    FCursor.First();
}

Variant TSegundoCursor::ValorGravado(TDataSet &pOrigem, const QString &pCampo)
{
    if (pOrigem.State() == dsInsert || pOrigem.RecNo() < 1)
        return Variant::Null();
    TSegundoCursor cursor(pOrigem);
    cursor.FCursor.SetRecNo(pOrigem.RecNo());
    return cursor.FCursor.FieldByName(pCampo).AsVariant();
}

#include "data/TAbsQuery.h"

TAbsQuery::TAbsQuery(QObject *AOwner)
    : TAbsCustomQuery(AOwner)
{
}

void TAbsQuery::SetUniDirectional(bool pValue)
{
    Close();
    FUniDirectional = pValue;
}

void TAbsQuery::Open()
{
    VerificarTransacao();
    if (!Active())
        ExecutarPorTipo();
    if (!Active())
        return;
    for (const TOnAfterOpen &ouvinte : FListAfterOpen) {
        try {
            ouvinte(this);
        } catch (...) {
        }
    }
}

TTime FieldTime(const TField &pField)
{
    return Rtl::TimeOf(pField.AsDateTime());
}

qint64 FieldAsInt64(const TField &pField)
{
    return pField.AsLargeInt();
}

#include "data/TabsUpdateSQL.h"

#include "data/TAbsCustomQuery.h"

TabsUpdateSQL::TabsUpdateSQL(QObject *AOwner)
    : QObject(AOwner)
{
}

void TabsUpdateSQL::RefreshAll()
{
    if (FDataSet)
        FDataSet->SetRefreshMode(rmAll);
}

QStringList &TabsUpdateSQL::RefreshSQL()
{
    RefreshAll();
    return FRefreshSQL;
}

void TabsUpdateSQL::SetRefreshSQL(const QStringList &pLines)
{
    RefreshAll();
    FRefreshSQL = pLines;
}

void TabsUpdateSQL::SetDataSet(TAbsCustomQuery *pDataSet)
{
    FDataSet = pDataSet;
    if (!FRefreshSQL.isEmpty())
        RefreshAll();
}

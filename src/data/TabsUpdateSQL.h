#pragma once
// The update object of a query: the fetch-row text that reads a row again after it was
// written. Touching that text, or attaching an object that holds one, makes the query
// re-read every field of a posted row (refresh mode rmAll).

#include <QObject>
#include <QPointer>
#include <QStringList>

class TAbsCustomQuery;

class TabsUpdateSQL : public QObject {
    Q_OBJECT

public:
    explicit TabsUpdateSQL(QObject *AOwner = nullptr);

    // Reading sets the refresh mode too, as writing does.
    QStringList &RefreshSQL();
    void SetRefreshSQL(const QStringList &pLines);

    TAbsCustomQuery *DataSet() const { return FDataSet; }
    // The attach step.
    void SetDataSet(TAbsCustomQuery *pDataSet);

private:
    void RefreshAll();

    QPointer<TAbsCustomQuery> FDataSet;
    QStringList FRefreshSQL;
};

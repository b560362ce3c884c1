#pragma once
// The data source screens bind to: it names the dataset their controls show and edit, and
// gives grids one table model over it. Rebinding to another dataset tells the bound controls,
// which then rebind to it.

#include <QObject>
#include <QPointer>
#include <memory>

class TDataSet;
class TDataSetModel;

class TAbsDtSrc : public QObject {
    Q_OBJECT

public:
    explicit TAbsDtSrc(QObject *AOwner = nullptr);
    ~TAbsDtSrc() override;

    // nullptr when unbound or when the dataset was freed.
    TDataSet *DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet *pDataSet);
    // The grids' model over the bound dataset, made on first use and kept until the dataset
    // changes; nullptr while unbound.
    TDataSetModel *Model();

Q_SIGNALS:
    void DataSetChanged(TDataSet *pDataSet);

private:
    QPointer<TDataSet> FDataSet;
    std::unique_ptr<TDataSetModel> FModel;
};

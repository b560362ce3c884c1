#pragma once
// A report's view of one dataset of the data layer. A detail pipeline is linked to its master
// pipeline by field lists; while a report generates, the detail rows of each master row are found
// through an index built once per generation, never by scanning the detail for every master row.

#include "core/Rtl_Variant.h"
#include "data/dataset/TDataSet.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <optional>
#include <unordered_map>
#include <vector>

class TRptPipeline : public QObject {
    Q_OBJECT

public:
    explicit TRptPipeline(QObject *AOwner = nullptr, const QString &pName = QStringLiteral("ppDBPipeline"));

    TDataSet *DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet *pDataSet);

    // Whether generation opens a closed dataset, and closes again the datasets it opened. Both off
    // lets a pipeline be pointed at a dataset that is filled elsewhere.
    bool OpenDataSource = true;
    bool CloseDataSource = true;

    // Detail link: pDetailFields of this dataset equal pMasterFields of the master's current row
    // (";"-separated lists of the same length).
    void SetMaster(TRptPipeline *pMaster, const QString &pDetailFields, const QString &pMasterFields);
    TRptPipeline *Master() const { return FMaster; }
    const QStringList &DetailFields() const { return FDetailFields; }
    const QStringList &MasterFields() const { return FMasterFields; }

    // The field of the open dataset; ERptError naming pipeline and field when absent.
    TField &FieldByName(const QString &pName) const;
    Variant Value(const QString &pFieldName) const;

    // Generation: opens (per the switch) and indexes; the rows of the master's current row (all
    // rows of the view without a master) as 0-based view positions; moves the cursor; closes.
    void BeginGeneration();
    std::vector<int> CurrentRows() const;
    void MoveTo(int pRow);
    void EndGeneration();

private:
    // Null when a link field is null.
    std::optional<QString> KeyOf(const TDataSet &pDataSet, const std::vector<int> &pFields, int pRow) const;
    std::optional<QString> MasterKey() const;
    void BuildIndex();

    QPointer<TDataSet> FDataSet;
    QPointer<TRptPipeline> FMaster;
    QStringList FDetailFields;
    QStringList FMasterFields;
    bool FOpenedHere = false;
    int FGenerations = 0;
    std::unordered_map<QString, std::vector<int>> FIndex;
};

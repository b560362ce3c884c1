#pragma once
// Table model over a dataset for the grids: one column per visible field, one row per row
// of the dataset's view. Cells show the fields' display texts (display formats and
// OnGetText), edit through the edit text and post at once; Boolean fields are check boxes.
// The model follows the dataset's signals, so it keeps its own row count and changes it
// only inside the begin/end notifications Qt's views rely on.

#include "data/dataset/TDataSet.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <vector>

class TDataSetModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum TRole { RawValueRole = Qt::UserRole + 1 }; // the stored value as a QVariant

    explicit TDataSetModel(TDataSet *pDataSet, QObject *pParent = nullptr);

    TDataSet *DataSet() const { return FDataSet; }
    TField *FieldOfColumn(int pColumn) const;
    // The side a field's text keeps on screen.
    static Qt::Alignment Alinhamento(TAlignment pAlignment);

    int rowCount(const QModelIndex &pParent = QModelIndex()) const override;
    int columnCount(const QModelIndex &pParent = QModelIndex()) const override;
    QVariant data(const QModelIndex &pIndex, int pRole = Qt::DisplayRole) const override;
    QVariant headerData(
        int pSection, Qt::Orientation pOrientation, int pRole = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &pIndex) const override;
    bool setData(const QModelIndex &pIndex, const QVariant &pValue, int pRole = Qt::EditRole) override;
    // Rows the dataset reads on demand, as the view scrolls to them.
    bool canFetchMore(const QModelIndex &pParent) const override;
    void fetchMore(const QModelIndex &pParent) override;

private:
    void BeginReset();
    void EndReset();
    void ReadLayout();
    bool IsCell(const QModelIndex &pIndex) const;
    bool WriteCell(int pRow, TField &pField, const QVariant &pValue, int pRole);

    QPointer<TDataSet> FDataSet;
    std::vector<int> FColumns; // field index of each column
    int FRowCount = 0;
    bool FResetting = false;
};

#include "data/dataset/TDataSetModel.h"

Qt::Alignment TDataSetModel::Alinhamento(TAlignment pAlignment)
{
    switch (pAlignment) {
    case TAlignment::taRightJustify:
        return Qt::AlignRight;
    case TAlignment::taCenter:
        return Qt::AlignHCenter;
    case TAlignment::taLeftJustify:
        break;
    }
    return Qt::AlignLeft;
}

TDataSetModel::TDataSetModel(TDataSet *pDataSet, QObject *pParent)
    : QAbstractTableModel(pParent)
    , FDataSet(pDataSet)
{
    connect(pDataSet, &TDataSet::AboutToReset, this, &TDataSetModel::BeginReset);
    connect(pDataSet, &TDataSet::Reset, this, &TDataSetModel::EndReset);
    connect(pDataSet, &TDataSet::RowAboutToBeInserted, this,
        [this](int pRow) { beginInsertRows(QModelIndex(), pRow, pRow); });
    connect(pDataSet, &TDataSet::RowInserted, this, [this](int) {
        ++FRowCount;
        endInsertRows();
    });
    connect(pDataSet, &TDataSet::RowsFetched, this, [this](int pFirst, int pLast) {
        beginInsertRows(QModelIndex(), pFirst, pLast);
        FRowCount += pLast - pFirst + 1;
        endInsertRows();
    });
    connect(pDataSet, &TDataSet::RowAboutToBeRemoved, this,
        [this](int pRow) { beginRemoveRows(QModelIndex(), pRow, pRow); });
    connect(pDataSet, &TDataSet::RowRemoved, this, [this](int) {
        --FRowCount;
        endRemoveRows();
    });
    connect(pDataSet, &TDataSet::RowChanged, this, [this](int pRow) {
        if (pRow >= 0 && pRow < FRowCount && !FColumns.empty())
            Q_EMIT dataChanged(index(pRow, 0), index(pRow, int(FColumns.size()) - 1));
    });
    connect(pDataSet, &QObject::destroyed, this, [this] {
        FDataSet = nullptr;
        BeginReset();
        EndReset();
    });
    ReadLayout();
}

void TDataSetModel::BeginReset()
{
    if (FResetting)
        return;
    FResetting = true;
    beginResetModel();
}

void TDataSetModel::EndReset()
{
    if (!FResetting)
        BeginReset();
    ReadLayout();
    FResetting = false;
    endResetModel();
}

void TDataSetModel::ReadLayout()
{
    FColumns.clear();
    FRowCount = 0;
    if (!FDataSet || !FDataSet->Active())
        return;
    for (int i = 0; i < FDataSet->FieldCount(); ++i)
        if (FDataSet->Fields(i)->Visible())
            FColumns.push_back(i);
    FRowCount = FDataSet->FetchedCount();
}

TField *TDataSetModel::FieldOfColumn(int pColumn) const
{
    if (!FDataSet || pColumn < 0 || pColumn >= int(FColumns.size()))
        return nullptr;
    return FDataSet->Fields(FColumns[pColumn]);
}

int TDataSetModel::rowCount(const QModelIndex &pParent) const
{
    return pParent.isValid() ? 0 : FRowCount;
}

int TDataSetModel::columnCount(const QModelIndex &pParent) const
{
    return pParent.isValid() ? 0 : int(FColumns.size());
}

// While the dataset's controls are disabled the model may lag behind it: rows the
// dataset no longer has read as empty until the reset comes.
bool TDataSetModel::IsCell(const QModelIndex &pIndex) const
{
    return FDataSet && FDataSet->Active() && pIndex.isValid() && pIndex.row() < FRowCount
        && pIndex.row() < FDataSet->FetchedCount() && pIndex.column() < int(FColumns.size());
}

bool TDataSetModel::canFetchMore(const QModelIndex &pParent) const
{
    return !pParent.isValid() && FDataSet && !FResetting && FDataSet->CanFetchMore();
}

// A view asks from its painting and scrolling: a failed read is reported, never raised.
void TDataSetModel::fetchMore(const QModelIndex &pParent)
{
    if (!canFetchMore(pParent))
        return;
    try {
        FDataSet->FetchMore();
    } catch (const std::exception &e) {
        qWarning("TDataSetModel: reading more rows failed: %s", e.what());
    }
}

QVariant TDataSetModel::data(const QModelIndex &pIndex, int pRole) const
{
    if (!IsCell(pIndex))
        return QVariant();
    const int field = FColumns[pIndex.column()];
    const TField *column = FDataSet->Fields(field);
    const bool isBoolean = column->DataType() == ftBoolean;
    try {
        switch (pRole) {
        case Qt::DisplayRole:
            return isBoolean ? QVariant() : QVariant(FDataSet->DisplayTextAt(pIndex.row(), field));
        case Qt::EditRole:
            return FDataSet->TextAt(pIndex.row(), field);
        case Qt::CheckStateRole:
            if (!isBoolean)
                return QVariant();
            return FDataSet->ValueAt(pIndex.row(), field).ToQVariant().toBool() ? Qt::Checked : Qt::Unchecked;
        case Qt::TextAlignmentRole:
            return QVariant(Alinhamento(column->Alignment()) | Qt::AlignVCenter);
        case RawValueRole:
            return FDataSet->ValueAt(pIndex.row(), field).ToQVariant();
        default:
            return QVariant();
        }
    } catch (const std::exception &pError) {
        qWarning("TDataSetModel: cell text failed: %s", pError.what());
        return QVariant();
    }
}

QVariant TDataSetModel::headerData(int pSection, Qt::Orientation pOrientation, int pRole) const
{
    if (pRole != Qt::DisplayRole)
        return QVariant();
    if (pOrientation == Qt::Vertical)
        return pSection + 1;
    const TField *field = FieldOfColumn(pSection);
    return field ? QVariant(field->DisplayLabel()) : QVariant();
}

Qt::ItemFlags TDataSetModel::flags(const QModelIndex &pIndex) const
{
    if (!IsCell(pIndex))
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const TField *field = FieldOfColumn(pIndex.column());
    if (FDataSet->ReadOnly() || field->ReadOnly())
        return result;
    return result | (field->DataType() == ftBoolean ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

bool TDataSetModel::setData(const QModelIndex &pIndex, const QVariant &pValue, int pRole)
{
    if (!(flags(pIndex) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    TField *field = FieldOfColumn(pIndex.column());
    const bool isBoolean = field->DataType() == ftBoolean;
    if ((isBoolean && pRole != Qt::CheckStateRole) || (!isBoolean && pRole != Qt::EditRole))
        return false;
    return WriteCell(pIndex.row(), *field, pValue, pRole);
}

// A value the dataset refuses (conversion, validation, required field) leaves the row as
// it was; the grid keeps showing the stored value.
bool TDataSetModel::WriteCell(int pRow, TField &pField, const QVariant &pValue, int pRole)
{
    try {
        FDataSet->SetRecNo(pRow + 1);
        FDataSet->Edit();
        if (pRole == Qt::CheckStateRole)
            pField.SetAsBoolean(pValue.toInt() == Qt::Checked);
        else
            pField.SetText(pValue.toString());
        FDataSet->Post();
        return true;
    } catch (const std::exception &pError) {
        qWarning("TDataSetModel: edit refused: %s", pError.what());
        FDataSet->Cancel();
        return false;
    }
}

#include "data/TAbsDtSrc.h"

#include "data/dataset/TDataSet.h"
#include "data/dataset/TDataSetModel.h"

TAbsDtSrc::TAbsDtSrc(QObject *AOwner)
    : QObject(AOwner)
{
}

TAbsDtSrc::~TAbsDtSrc() = default;

void TAbsDtSrc::SetDataSet(TDataSet *pDataSet)
{
    if (FDataSet == pDataSet)
        return;
    FModel.reset();
    FDataSet = pDataSet;
    Q_EMIT DataSetChanged(pDataSet);
}

TDataSetModel *TAbsDtSrc::Model()
{
    if (!FDataSet)
        FModel.reset();
    else if (!FModel || FModel->DataSet() != FDataSet)
        FModel = std::make_unique<TDataSetModel>(FDataSet);
    return FModel.get();
}

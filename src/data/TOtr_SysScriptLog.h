#pragma once
// The record class of SYS_SCRIPT, the log of the free-SQL console: a new row carries the
// logged-in user and the local date and time.

#include "data/TBaseSistema.h"

class TOtr_SysScriptLog : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    virtual void DataSetNewRecord(TDataSet *pDataSet);

protected:
    void CreateBefore() override;
    void CreateAfter() override;
};

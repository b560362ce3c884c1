#include "data/TOtr_SysScriptLog.h"

#include "core/Rtl_DateTime.h"
#include "core/TDadosGerais.h"
#include "data/TAbsDtSet.h"

void TOtr_SysScriptLog::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ QStringLiteral("ID") });
    FDefTabela.TableName = QStringLiteral("SYS_SCRIPT");
    FDefTabela.Generator = QStringLiteral("GEN_SYS_SCRIPT_ID");
    FDefTabela.GeneratorField = QStringLiteral("ID");
    FDefTabela.SQL_Select = QStringLiteral("SELECT * FROM SYS_SCRIPT WHERE ID = :ID");
}

void TOtr_SysScriptLog::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
}

void TOtr_SysScriptLog::DataSetNewRecord(TDataSet *pDataSet)
{
    pDataSet->FieldByName(QStringLiteral("FK_USUARIO"))
        .SetAsInteger(TDadosGerais::getInstance().UsuarioAtual().ID);
    pDataSet->FieldByName(QStringLiteral("DATA_HORA")).SetAsDateTime(Rtl::Now());
}

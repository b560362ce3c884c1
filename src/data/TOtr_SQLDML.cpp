#include "data/TOtr_SQLDML.h"

#include "data/TAbsDtSrc.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"

TOtr_SQLDML::TOtr_SQLDML(QObject *AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase)
    , FQuery(new TAbsQuery(this))
    , FDtSrc(new TAbsDtSrc(this))
{
    FQuery->SetAbsTransaction(FTransaction);
    FDtSrc->SetDataSet(FQuery);
}

TField *TOtr_SQLDML::Campo(const QString &)
{
    return nullptr;
}

bool TOtr_SQLDML::TransacaoAtiva() const
{
    return FTransaction->InTransaction();
}

void TOtr_SQLDML::Preparar()
{
    if (!FTransaction->InTransaction())
        FTransaction->StartTransaction();
    FQuery->Close();
    FQuery->SQL().SetText(SQLTexto);
}

void TOtr_SQLDML::Abrir()
{
    Preparar();
    FQuery->Open();
}

void TOtr_SQLDML::Executar()
{
    Preparar();
    FQuery->ExecSQL();
}

void TOtr_SQLDML::Commit()
{
    if (!FTransaction->InTransaction())
        return;
    FQuery->Close();
    FTransaction->Commit();
}

void TOtr_SQLDML::Rollback()
{
    if (!FTransaction->InTransaction())
        return;
    FQuery->Close();
    FTransaction->Rollback();
}

#include "config/TSysCfgLoaderDefault.h"

#include "core/TExceptions.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"

TSysCfgLoaderDefault::TSysCfgLoaderDefault(QObject *AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase)
{
}

void TSysCfgLoaderDefault::Reportar(const Exception &E)
{
    if (FOnError)
        FOnError(nullptr, E);
}

bool TSysCfgLoaderDefault::ReadBoolean(TDataSet *pDtSet, const QString &pCampo, bool pDefault)
{
    try {
        return pDtSet->FieldByName(pCampo).AsString() == QLatin1String("S");
    } catch (const Exception &e) {
        Reportar(e);
        return pDefault;
    }
}

int TSysCfgLoaderDefault::ReadInteger(TDataSet *pDtSet, const QString &pCampo)
{
    try {
        return pDtSet->FieldByName(pCampo).AsInteger();
    } catch (const Exception &e) {
        Reportar(e);
        return 0;
    }
}

double TSysCfgLoaderDefault::ReadFloat(TDataSet *pDtSet, const QString &pCampo)
{
    try {
        return pDtSet->FieldByName(pCampo).AsFloat();
    } catch (const Exception &e) {
        Reportar(e);
        return 0;
    }
}

QString TSysCfgLoaderDefault::ReadString(TDataSet *pDtSet, const QString &pCampo, const QString &pDefault)
{
    try {
        return pDtSet->FieldByName(pCampo).AsString();
    } catch (const Exception &e) {
        Reportar(e);
        return FOnError ? QString() : pDefault;
    }
}

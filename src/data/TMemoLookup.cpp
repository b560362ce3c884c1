#include "data/TMemoLookup.h"

#include "core/TExceptions.h"

namespace {

TMemoLookup *Encontrar(const QObject *pMemo)
{
    return pMemo ? pMemo->findChild<TMemoLookup *>(TMemoLookup::NomePara(pMemo), Qt::FindDirectChildrenOnly)
                 : nullptr;
}

} // namespace

TMemoLookup::TMemoLookup(QObject *AOwner, TObservacaoTipo pTipo)
    : QObject(nullptr)
    , FTipo(pTipo)
{
    if (Encontrar(AOwner))
        throw EComponentError(QStringLiteral("A component named %1 already exists").arg(NomePara(AOwner)));
    setObjectName(NomePara(AOwner));
    setParent(AOwner);
}

QString TMemoLookup::NomePara(const QObject *pMemo)
{
    return pMemo->objectName() + QStringLiteral("_MemoLookup");
}

TObservacaoTipo TMemoLookup::TipoDe(const QObject *pMemo)
{
    const TMemoLookup *lookup = Encontrar(pMemo);
    return lookup ? lookup->GetTipo() : TObservacaoTipo::ObsTp_Geral;
}

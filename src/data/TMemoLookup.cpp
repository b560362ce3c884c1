#include "data/TMemoLookup.h"

#include "core/TExceptions.h"

namespace {

QString NomePara(const QObject *pOwner)
{
    return pOwner->objectName() + QStringLiteral("_MemoLookup");
}

QObject *OwnerSemOutro(QObject *pOwner)
{
    if (!pOwner)
        throw EArgumentNilException(QStringLiteral("AOwner"));
    if (TMemoLookup::De(pOwner))
        throw EComponentError(QStringLiteral("A component named %1 already exists.").arg(NomePara(pOwner)));
    return pOwner;
}

} // namespace

TMemoLookup::TMemoLookup(QObject *AOwner, TObservacaoTipo pTipo)
    : QObject(OwnerSemOutro(AOwner))
    , FTipo(pTipo)
{
    setObjectName(NomePara(AOwner));
}

TMemoLookup *TMemoLookup::De(const QObject *pOwner)
{
    return pOwner ? pOwner->findChild<TMemoLookup *>(NomePara(pOwner), Qt::FindDirectChildrenOnly) : nullptr;
}

#include "data/dataset/TAbsMemDataSet.h"

namespace {

void filterAndGoFirst(TDataSet &pDataSet, bool pFiltered, const std::function<void(bool)> &pInherited)
{
    pInherited(pFiltered);
    if (pFiltered && pDataSet.Active() && !pDataSet.IsEmpty())
        pDataSet.First();
}

} // namespace

TAbsMemDataSet::TAbsMemDataSet(QObject *AOwner)
    : TDataSet(AOwner)
{
}

// The table closes before the listeners go, so nothing closing it can reach them freed.
TAbsMemDataSet::~TAbsMemDataSet()
{
    try {
        Close();
    } catch (...) {
        qWarning("TAbsMemDataSet: an error while closing was discarded");
    }
}

void TAbsMemDataSet::IndexAdd(
    const QString &pName, const QString &pFields, bool pDecrescente, const QString &pFieldsDescrescente)
{
    TIndexDef def;
    def.Name = pName;
    def.Fields = pFields;
    def.DescFields = pFieldsDescrescente;
    if (pDecrescente)
        def.Options |= ixDescending;
    IndexDefs().Add(def);
    try {
        SetIndexName(pName);
    } catch (...) {
        IndexDefs().Remove(pName); // an index over unknown fields is not kept
        throw;
    }
    NotifyIndexChange();
}

const TIndexDef *TAbsMemDataSet::IndexFind(const QString &pIndexName) const
{
    return IndexDefs().Find(pIndexName);
}

void TAbsMemDataSet::ClearIndex()
{
    SetIndexName(QString());
    IndexDefs().Clear();
    NotifyIndexChange();
}

// From the last listener to the first; one that raises is dropped and the walk goes on.
void TAbsMemDataSet::NotifyIndexChange()
{
    for (int i = FListIndex.size() - 1; i >= 0; --i) {
        try {
            FListIndex[i](this);
        } catch (...) {
            FListIndex.removeAt(i);
        }
    }
}

void TAbsMemDataSet::SetPrecision(const QString &pFieldName, int pPrecision)
{
    const QString name = pFieldName.trimmed();
    TField *field = FindField(name);
    TFieldDef *def = FieldDefs().Find(name);
    if (!field && !def)
        FieldByName(name); // raises the field-not-found error
    const TFieldType type = field ? field->DataType() : def->DataType;
    if (TFieldKind::IsFloat(type)) {
        if (field)
            field->SetPrecision(pPrecision);
        if (def)
            def->Precision = pPrecision;
        return;
    }
    if (TFieldKind::IsDecimal(type)) {
        if (!Active() && def)
            def->Precision = pPrecision;
        return;
    }
    throw TExceptionErroInterno(QStringLiteral("O campo \"%1\" nao suporta configuracao de precisao.")
                                    .arg(field ? field->FieldName() : def->Name));
}

void TAbsMemDataSet::AddEventIndex(const TOnIndexChange &pEvent)
{
    if (pEvent)
        FListIndex.append(pEvent);
}

void TAbsMemDataSet::AddAfterPost(const TOnAfterPOst &pEvent)
{
    if (pEvent)
        FListAfterPost.append(pEvent);
}

void TAbsMemDataSet::SetFiltered(bool pFiltered)
{
    filterAndGoFirst(*this, pFiltered, [this](bool pValue) { TDataSet::SetFiltered(pValue); });
}

void TAbsMemDataSet::DoAfterPost()
{
    TDataSet::DoAfterPost();
    const QList<TOnAfterPOst> listeners = FListAfterPost;
    for (const TOnAfterPOst &listener : listeners) {
        try {
            listener(this);
        } catch (...) {
            // a listener's failure never reaches the code that posted
        }
    }
}

bool TAbsMemDataSet::HearsRowChanges() const
{
    return TDataSet::HearsRowChanges() || !FListAfterPost.isEmpty();
}

TAbsDataSetPaginado::TAbsDataSetPaginado(QObject *AOwner)
    : TAbsMemDataSet(AOwner)
{
}

void TAbsDataSetPaginado::AddAfterScrollListener(const TDataSetNotifyEvent &pAfterScroll)
{
    if (pAfterScroll)
        FAfterScrollListener.append(pAfterScroll);
}

void TAbsDataSetPaginado::EndLoading()
{
    if (FLoadingCount > 0)
        --FLoadingCount;
}

void TAbsDataSetPaginado::DoAfterScroll()
{
    TAbsMemDataSet::DoAfterScroll();
    if (Loading())
        return;
    const QList<TDataSetNotifyEvent> listeners = FAfterScrollListener;
    for (const TDataSetNotifyEvent &listener : listeners) {
        try {
            listener(this);
        } catch (...) {
            // a failing page load must not break the scroll that triggered it
        }
    }
}

bool TAbsDataSetPaginado::HearsScrolls() const
{
    return TAbsMemDataSet::HearsScrolls() || (!Loading() && !FAfterScrollListener.isEmpty());
}

TAbsRelDataset::TAbsRelDataset(QObject *AOwner)
    : TDataSet(AOwner)
{
}

TAbsRelDataset::~TAbsRelDataset()
{
    try {
        Close();
    } catch (...) {
        qWarning("TAbsRelDataset: an error while closing was discarded");
    }
}

void TAbsRelDataset::SetFiltered(bool pFiltered)
{
    filterAndGoFirst(*this, pFiltered, [this](bool pValue) { TDataSet::SetFiltered(pValue); });
}

#pragma once
// Shows the records of a dataset in a touch list: one row per record, each row a frame of the
// caller's class whose named components receive the display texts of chosen fields.
//
// Rows are read into a cache page by page as the user scrolls (query results, by default),
// all at once, or not cached at all (every row read from the dataset). Every move the adapter
// makes of the dataset runs between SavePosition and ReleasePosition: the dataset's controls
// are disabled meanwhile, its notifications are ignored, and the current record is put back,
// so a screen's record stays where it was while the list reads.
//
// Companions: TListViewExDataSetDataLink, through which the dataset's notifications reach
// the adapter, and TFrameBindingCache, which remembers in each row frame which component
// receives which field.

#include "core/Rtl_Variant.h"
#include "data/TAbsDtSrc.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TDataSetTypes.h"
#include "ui_fmx/toolkit/TNorviaFMXListView.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>

class QFrame;
class TDataSet;
class TField;
class TPNFrame;

// The row frame class: its meta-object (rows are recognised by it) and how to make one.
struct TListViewExDataSetFrameClass {
    const QMetaObject *MetaObject = nullptr;
    std::function<TPNFrame *(QWidget *pParent)> Create;

    explicit operator bool() const { return MetaObject && Create; }
    template <class TFrame> static TListViewExDataSetFrameClass Of()
    {
        return { &TFrame::staticMetaObject, [](QWidget *pParent) { return new TFrame(pParent); } };
    }
};

enum class TListViewExDataCacheMode : quint8 { dcmNone, dcmLazyRows, dcmFull };
using enum TListViewExDataCacheMode;

struct TListViewExDataSetPosition {
    TBookmark Bookmark;
    int RecNo = -1;
    bool WasEof = false;
};

enum class TFrameBindingTargetKind : quint8 {
    fbtkUnknown,
    fbtkTextView,
    fbtkLabel,
    fbtkCustomEdit,
    fbtkMemo
};
using enum TFrameBindingTargetKind;

using TListViewExDataSetBindEvent
    = std::function<void(QObject *Sender, TDataSet *ADataSet, TPNFrame *AFrame, int AIndex)>;
using TListViewExCachedBindEvent = std::function<void(QObject *Sender, const QStringList &AFieldNames,
    const QStringList &AValues, TPNFrame *AFrame, int AIndex)>;

// Which component of a row frame receives which field, one slot per component name. A slot
// whose component was freed reads as unresolved, so the next bind looks the name up again.
class TFrameBindingCache : public QObject {
    Q_OBJECT
public:
    explicit TFrameBindingCache(QObject *pParent = nullptr);

    void Configure(const QString &ABindingKey, int ACount);
    void SetTarget(int AIndex, QObject *AComponent);
    bool IsResolved(int AIndex) const;
    QObject *ComponentAt(int AIndex) const;
    TFrameBindingTargetKind KindAt(int AIndex) const;

    // "2|1:A|2:BC|" for the names A and BC.
    static QString BuildBindingKey(const QStringList &ANames);
    // Writes the text only when it differs.
    static void SetComponentText(QObject *AComponent, TFrameBindingTargetKind AKind, const QString &AText);

private:
    bool Valido(int AIndex) const { return AIndex >= 0 && AIndex < FComponents.size(); }

    QString FBindingKey;
    QList<QPointer<QObject>> FComponents;
    QList<TFrameBindingTargetKind> FKinds;
    QList<bool> FResolved;
};

class TAdapterListViewExDataSet;

// The dataset's notifications, from the data source's current dataset.
class TListViewExDataSetDataLink : public QObject {
    Q_OBJECT
public:
    explicit TListViewExDataSetDataLink(TAdapterListViewExDataSet *AAdapter);

    TAbsDtSrc *DataSource() const { return FDataSource; }
    void SetDataSource(TAbsDtSrc *pDataSource);
    TDataSet *DataSet() const;
    void Detach() { FAdapter = nullptr; }

private:
    void Ligar(TDataSet *pDataSet);
    void Reiniciou();
    void DadosMudaram();

    TAdapterListViewExDataSet *FAdapter;
    QPointer<TAbsDtSrc> FDataSource;
    QPointer<TDataSet> FDataSet;
    bool FAtivo = false;
    QList<QMetaObject::Connection> FLigacoes;
};

class TAdapterListViewExDataSet : public TListAdapterBase, public INorviaIncrementalListAdapter {
    Q_OBJECT
public:
    TAdapterListViewExDataSet(TAbsDtSrc *ADataSource, TListViewExDataSetFrameClass AFrameClass,
        const QStringList &AFieldNames, const QStringList &AComponentNames, float AItemHeight);
    TAdapterListViewExDataSet(TDataSet *ADataSet, TListViewExDataSetFrameClass AFrameClass,
        const QStringList &AFieldNames, const QStringList &AComponentNames, float AItemHeight);
    ~TAdapterListViewExDataSet() override;

    void SetDataSource(TAbsDtSrc *ADataSource);
    void SetDataSet(TDataSet *ADataSet);
    TDataSet *DataSet() const;

    void BeginDataPause() { ++FDataPauseCount; }
    void EndDataPause(bool ARefresh = true);
    void Clear() override;

    bool NeedsMoreItems(int ALastVisibleIndex) override;
    void LoadMoreItems() override;

    void RefreshItem(int AIndex);
    TPNFrame *VisibleFrame(int AIndex) const;
    // Moves the dataset to that row and leaves it there.
    bool SelectItem(int AIndex);

    TListViewExDataSetBindEvent OnBindView;
    TListViewExCachedBindEvent OnBindCachedView;
    TListViewExDataCacheMode DataCacheMode() const { return FDataCacheMode; }
    void SetDataCacheMode(TListViewExDataCacheMode AMode);
    int PageSize() const { return FPageSize; }
    void SetPageSize(int APageSize);
    int PrefetchPercent() const { return FPrefetchPercent; }
    void SetPrefetchPercent(int APercent) { FPrefetchPercent = std::clamp(APercent, 1, 99); }
    int LoadedCount() const { return FLoadedCount; }
    bool EndReached() const { return FEndReached; }
    int SelectedIndex() const { return FSelectedIndex; }
    void SetSelectedIndex(int AIndex);

    float GetItemDefaultHeight() override;
    int GetCount() override;
    QWidget *GetView(int AIndex, QWidget *AConvertView, QWidget *AParent) override;

private:
    friend class TListViewExDataSetDataLink;
    friend class TPosicaoGuardada;

    void Iniciar(TListViewExDataSetFrameClass AFrameClass, const QStringList &AFieldNames,
        const QStringList &AComponentNames, float AItemHeight);
    float AlturaPadrao() const;
    bool Editando() const;
    void UpdateAutoCacheMode();
    int CountRecords();
    bool LoadNextPage();
    bool PositionForNextPage(TDataSet &pDataSet);
    void LoadAllRows();
    void CacheRow(int AIndex);
    void ResolveFields();
    QString FieldDisplayText(int AIndex) const;
    void CapturePosition(TListViewExDataSetPosition &pPosicao) const;
    void SavePosition(TListViewExDataSetPosition &pPosicao);
    void ReleasePosition(TListViewExDataSetPosition &pPosicao, bool ARestore);
    void PutBack(const TListViewExDataSetPosition &pPosicao);
    bool MoveToIndex(TDataSet *ADataSet, int AIndex);
    TPNFrame *RowFrame(QWidget *pContainer) const;
    void AjustarAltura(QWidget *pContainer, TPNFrame *pFrame) const;
    void BindFrame(TPNFrame *AFrame, int AIndex);
    void FillComponents(TPNFrame *AFrame, const QStringList &ATexts);
    TFrameBindingCache *BindingCache(TPNFrame *AFrame);
    void ClearFrame(TPNFrame *AFrame);
    QFrame *EnsureSelectionBar(QWidget *pContainer);
    void UpdateSelectionBar(QWidget *pContainer, int AIndex);

    void HandleDataChanged();
    void ActiveChanged();
    void DataSetChanged();
    void ResetCache(bool AWithFieldLookup);

    bool FCacheModeExplicit = false;
    QString FComponentCacheKey;
    QStringList FComponentNames;
    int FCountCache = 0;
    bool FCountCacheValid = false;
    TListViewExDataCacheMode FDataCacheMode = dcmNone;
    bool FDataChangedPending = false;
    std::unique_ptr<TListViewExDataSetDataLink> FDataLink;
    int FDataPauseCount = 0;
    int FInternalDataSetNavigationCount = 0;
    QStringList FFieldNames;
    QList<TField *> FFields;
    QPointer<TDataSet> FFieldsCacheDataSet;
    bool FFieldsCacheValid = false;
    TListViewExDataSetFrameClass FFrameClass;
    bool FEndReached = false;
    float FItemHeight = 0;
    int FLoadedCount = 0;
    bool FLoadingPage = false;
    std::unique_ptr<TAbsDtSrc> FOwnedDataSource;
    int FPageSize = 100;
    int FPrefetchPercent = 70;
    QList<QStringList> FRows;
    int FSelectedIndex = -1;
};

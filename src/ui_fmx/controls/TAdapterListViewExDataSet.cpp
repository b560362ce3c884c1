#include "ui_fmx/controls/TAdapterListViewExDataSet.h"

#include "data/TAbsDtSrc.h"
#include "data/TAbsQuery.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNControles.h"
#include "ui_fmx/toolkit/TFmxControles.h"
#include "ui_fmx/toolkit/TPN_InterfaceFMX.h"

#include <QFrame>
#include <QVBoxLayout>

namespace {

const QString kCacheName = QStringLiteral("PN_ListViewBindingCache");
const QString kSelectionBarName = QStringLiteral("PN_ListViewSelectionBar");
const char *const kAlturaFrame = "PN_AlturaFrame";
constexpr float kDefaultRowHeight = 44;
constexpr TAlphaColor kSelectionColor = 0xFF3066A9;

QObject *FindInTree(QObject *pObjeto, const QString &pNome)
{
    if (pObjeto->objectName().compare(pNome, Qt::CaseInsensitive) == 0)
        return pObjeto;
    for (QObject *filho : pObjeto->children())
        if (QObject *achado = FindInTree(filho, pNome))
            return achado;
    return nullptr;
}

QObject *FindNamedComponent(TPNFrame *pOwner, const QString &pNome)
{
    if (!pOwner || pNome.trimmed().isEmpty())
        return nullptr;
    if (QObject *proprio = pOwner->FindComponent(pNome))
        return proprio;
    return FindInTree(pOwner, pNome);
}

TFrameBindingTargetKind KindOf(const QObject *pComponent)
{
    if (qobject_cast<const TTextView *>(pComponent))
        return fbtkTextView;
    if (qobject_cast<const QLabel *>(pComponent))
        return fbtkLabel;
    if (qobject_cast<const QLineEdit *>(pComponent))
        return fbtkCustomEdit;
    if (qobject_cast<const QPlainTextEdit *>(pComponent))
        return fbtkMemo;
    return fbtkUnknown;
}

} // namespace

// ---- binding cache ----------------------------------------------------------------------------

TFrameBindingCache::TFrameBindingCache(QObject *pParent)
    : QObject(pParent)
{
}

void TFrameBindingCache::Configure(const QString &ABindingKey, int ACount)
{
    if (ABindingKey == FBindingKey && FComponents.size() == ACount)
        return;
    FBindingKey = ABindingKey;
    FComponents = QList<QPointer<QObject>>(ACount);
    FKinds = QList<TFrameBindingTargetKind>(ACount, fbtkUnknown);
    FResolved = QList<bool>(ACount, false);
}

void TFrameBindingCache::SetTarget(int AIndex, QObject *AComponent)
{
    if (!Valido(AIndex))
        return;
    FComponents[AIndex] = AComponent;
    FResolved[AIndex] = true;
    FKinds[AIndex] = KindOf(AComponent);
}

bool TFrameBindingCache::IsResolved(int AIndex) const
{
    // A freed component leaves its slot to be looked up again.
    return Valido(AIndex) && FResolved[AIndex] && (FComponents[AIndex] || FKinds[AIndex] == fbtkUnknown);
}

QObject *TFrameBindingCache::ComponentAt(int AIndex) const
{
    return Valido(AIndex) ? FComponents[AIndex].data() : nullptr;
}

TFrameBindingTargetKind TFrameBindingCache::KindAt(int AIndex) const
{
    return Valido(AIndex) && FComponents[AIndex] ? FKinds[AIndex] : fbtkUnknown;
}

QString TFrameBindingCache::BuildBindingKey(const QStringList &ANames)
{
    QString chave = QString::number(ANames.size()) + QLatin1Char('|');
    for (const QString &nome : ANames)
        chave += QString::number(nome.size()) + QLatin1Char(':') + nome + QLatin1Char('|');
    return chave;
}

void TFrameBindingCache::SetComponentText(
    QObject *AComponent, TFrameBindingTargetKind AKind, const QString &AText)
{
    switch (AKind) {
    case fbtkTextView:
    case fbtkLabel:
        if (auto *rotulo = static_cast<QLabel *>(AComponent); rotulo->text() != AText)
            rotulo->setText(AText);
        break;
    case fbtkCustomEdit:
        if (auto *edit = static_cast<QLineEdit *>(AComponent); edit->text() != AText)
            edit->setText(AText);
        break;
    case fbtkMemo:
        if (auto *memo = static_cast<QPlainTextEdit *>(AComponent); memo->toPlainText() != AText)
            memo->setPlainText(AText);
        break;
    case fbtkUnknown:
        break;
    }
}

// ---- data link --------------------------------------------------------------------------------

TListViewExDataSetDataLink::TListViewExDataSetDataLink(TAdapterListViewExDataSet *AAdapter)
    : FAdapter(AAdapter)
{
}

TDataSet *TListViewExDataSetDataLink::DataSet() const
{
    return FDataSet;
}

void TListViewExDataSetDataLink::SetDataSource(TAbsDtSrc *pDataSource)
{
    for (const QMetaObject::Connection &ligacao : std::as_const(FLigacoes))
        disconnect(ligacao);
    FLigacoes.clear();
    FDataSource = pDataSource;
    Ligar(pDataSource ? pDataSource->DataSet() : nullptr);
    if (pDataSource)
        connect(pDataSource, &TAbsDtSrc::DataSetChanged, this, [this](TDataSet *pDataSet) {
            Ligar(pDataSet);
            if (FAdapter)
                FAdapter->ActiveChanged();
        });
}

void TListViewExDataSetDataLink::Ligar(TDataSet *pDataSet)
{
    for (const QMetaObject::Connection &ligacao : std::as_const(FLigacoes))
        disconnect(ligacao);
    FLigacoes.clear();
    FDataSet = pDataSet;
    FAtivo = pDataSet && pDataSet->Active();
    if (!pDataSet)
        return;
    FLigacoes << connect(pDataSet, &TDataSet::Reset, this, &TListViewExDataSetDataLink::Reiniciou)
              << connect(pDataSet, &TDataSet::RowInserted, this, &TListViewExDataSetDataLink::DadosMudaram)
              << connect(pDataSet, &TDataSet::RowRemoved, this, &TListViewExDataSetDataLink::DadosMudaram)
              << connect(pDataSet, &TDataSet::RowChanged, this, &TListViewExDataSetDataLink::DadosMudaram);
}

void TListViewExDataSetDataLink::Reiniciou()
{
    const bool ativo = FDataSet && FDataSet->Active();
    if (ativo != FAtivo) {
        FAtivo = ativo;
        if (FAdapter)
            FAdapter->ActiveChanged();
    } else {
        DadosMudaram();
    }
}

void TListViewExDataSetDataLink::DadosMudaram()
{
    if (FAdapter)
        FAdapter->DataSetChanged();
}

// ---- adapter: creation and data source --------------------------------------------------------

// A move of the dataset by the adapter: the position is saved at once and put back (or only
// released) once, also when an exception passes.
class TPosicaoGuardada {
public:
    explicit TPosicaoGuardada(TAdapterListViewExDataSet &pAdapter)
        : FAdapter(pAdapter)
    {
        FAdapter.SavePosition(FPosicao);
    }
    ~TPosicaoGuardada()
    {
        try {
            Liberar(true);
        } catch (...) {
        }
    }
    void Liberar(bool pRestaurar)
    {
        if (FLiberado)
            return;
        FLiberado = true;
        FAdapter.ReleasePosition(FPosicao, pRestaurar);
    }

private:
    TAdapterListViewExDataSet &FAdapter;
    TListViewExDataSetPosition FPosicao;
    bool FLiberado = false;
};

TAdapterListViewExDataSet::TAdapterListViewExDataSet(TAbsDtSrc *ADataSource,
    TListViewExDataSetFrameClass AFrameClass, const QStringList &AFieldNames,
    const QStringList &AComponentNames, float AItemHeight)
{
    Iniciar(std::move(AFrameClass), AFieldNames, AComponentNames, AItemHeight);
    SetDataSource(ADataSource);
}

TAdapterListViewExDataSet::TAdapterListViewExDataSet(TDataSet *ADataSet,
    TListViewExDataSetFrameClass AFrameClass, const QStringList &AFieldNames,
    const QStringList &AComponentNames, float AItemHeight)
{
    Iniciar(std::move(AFrameClass), AFieldNames, AComponentNames, AItemHeight);
    SetDataSet(ADataSet);
}

void TAdapterListViewExDataSet::Iniciar(TListViewExDataSetFrameClass AFrameClass,
    const QStringList &AFieldNames, const QStringList &AComponentNames, float AItemHeight)
{
    if (!AFrameClass)
        throw Exception(QStringLiteral("Classe do frame nao informada para o adapter."));
    FFrameClass = std::move(AFrameClass);
    FFieldNames = AFieldNames;
    FComponentNames = AComponentNames;
    FItemHeight = AItemHeight;
    FComponentCacheKey = TFrameBindingCache::BuildBindingKey(AComponentNames);
    FDataLink = std::make_unique<TListViewExDataSetDataLink>(this);
}

TAdapterListViewExDataSet::~TAdapterListViewExDataSet()
{
    ResetCache(true);
    FDataLink->Detach();
    FDataLink.reset();
    FOwnedDataSource.reset();
}

TDataSet *TAdapterListViewExDataSet::DataSet() const
{
    return FDataLink ? FDataLink->DataSet() : nullptr;
}

void TAdapterListViewExDataSet::SetDataSource(TAbsDtSrc *ADataSource)
{
    if (FOwnedDataSource && FOwnedDataSource.get() != ADataSource) {
        if (FDataLink->DataSource() == FOwnedDataSource.get())
            FDataLink->SetDataSource(nullptr);
        FOwnedDataSource.reset();
    }
    FDataLink->SetDataSource(ADataSource);
    UpdateAutoCacheMode();
    ResetCache(true);
    FSelectedIndex = -1;
    HandleDataChanged();
}

void TAdapterListViewExDataSet::SetDataSet(TDataSet *ADataSet)
{
    if (!FOwnedDataSource)
        FOwnedDataSource = std::make_unique<TAbsDtSrc>();
    FOwnedDataSource->SetDataSet(ADataSet);
    SetDataSource(FOwnedDataSource.get());
}

bool TAdapterListViewExDataSet::Editando() const
{
    const TDataSet *dados = DataSet();
    return dados && (dados->State() == dsEdit || dados->State() == dsInsert);
}

void TAdapterListViewExDataSet::UpdateAutoCacheMode()
{
    if (!FCacheModeExplicit)
        FDataCacheMode = qobject_cast<TAbsQuery *>(DataSet()) ? dcmLazyRows : dcmNone;
}

void TAdapterListViewExDataSet::SetDataCacheMode(TListViewExDataCacheMode AMode)
{
    FCacheModeExplicit = true;
    if (AMode == FDataCacheMode)
        return;
    FDataCacheMode = AMode;
    ResetCache(false);
    NotifyDataChanged();
}

void TAdapterListViewExDataSet::SetPageSize(int APageSize)
{
    APageSize = std::max(APageSize, 1);
    if (APageSize == FPageSize)
        return;
    FPageSize = APageSize;
    ResetCache(false);
    NotifyDataChanged();
}

void TAdapterListViewExDataSet::EndDataPause(bool ARefresh)
{
    if (FDataPauseCount > 0)
        --FDataPauseCount;
    if (FDataPauseCount == 0 && FDataChangedPending) {
        FDataChangedPending = false;
        if (ARefresh)
            HandleDataChanged();
    }
}

void TAdapterListViewExDataSet::Clear()
{
    FSelectedIndex = -1;
    ResetCache(true);
    TListAdapterBase::Clear();
}

// ---- counting and paging ----------------------------------------------------------------------

float TAdapterListViewExDataSet::GetItemDefaultHeight()
{
    return AlturaPadrao();
}

float TAdapterListViewExDataSet::AlturaPadrao() const
{
    return FItemHeight > 0 ? FItemHeight : kDefaultRowHeight;
}

int TAdapterListViewExDataSet::GetCount()
{
    switch (FDataCacheMode) {
    case dcmLazyRows:
        if (!FCountCacheValid)
            LoadNextPage();
        return int(FRows.size());
    case dcmFull:
        if (!FCountCacheValid)
            LoadAllRows();
        return int(FRows.size());
    case dcmNone:
        break;
    }
    if (!FCountCacheValid) {
        FCountCache = CountRecords();
        FCountCacheValid = true;
    }
    return FCountCache;
}

int TAdapterListViewExDataSet::CountRecords()
{
    TDataSet *dados = DataSet();
    if (!dados || !dados->Active() || dados->IsEmpty())
        return 0;
    if (qobject_cast<TAbsMemDataSet *>(dados))
        return dados->RecordCount();
    if (Editando())
        return FCountCacheValid ? FCountCache : dados->RecordCount();
    TPosicaoGuardada posicao(*this);
    dados->Last();
    return dados->RecordCount();
}

bool TAdapterListViewExDataSet::NeedsMoreItems(int ALastVisibleIndex)
{
    if (FDataCacheMode != dcmLazyRows || FEndReached || FLoadingPage || FLoadedCount == 0)
        return false;
    const int margem = std::max(FPageSize * (100 - FPrefetchPercent) / 100, 1);
    return ALastVisibleIndex >= FLoadedCount - margem;
}

void TAdapterListViewExDataSet::LoadMoreItems()
{
    if (LoadNextPage())
        NotifyDataChanged();
}

bool TAdapterListViewExDataSet::PositionForNextPage(TDataSet &pDataSet)
{
    try {
        pDataSet.SetRecNo(FLoadedCount + 1);
        if (!pDataSet.Eof() && pDataSet.RecNo() == FLoadedCount + 1)
            return true;
    } catch (const EDatabaseError &) {
    }
    pDataSet.First();
    return pDataSet.MoveBy(FLoadedCount) == FLoadedCount && !pDataSet.Eof();
}

bool TAdapterListViewExDataSet::LoadNextPage()
{
    TDataSet *dados = DataSet();
    if (FDataCacheMode != dcmLazyRows || FEndReached || FLoadingPage || !dados || !dados->Active()
        || Editando())
        return false;
    FLoadingPage = true;
    const int antes = FLoadedCount;
    try {
        TPosicaoGuardada posicao(*this);
        if (FLoadedCount == 0) {
            dados->First();
        } else if (!PositionForNextPage(*dados)) {
            FEndReached = true;
            FCountCache = FLoadedCount;
            FCountCacheValid = true;
            posicao.Liberar(true);
            FLoadingPage = false;
            return false;
        }
        FRows.reserve(FLoadedCount + FPageSize);
        for (int lidos = 0; lidos < FPageSize && !dados->Eof(); ++lidos) {
            CacheRow(FLoadedCount);
            ++FLoadedCount;
            dados->Next();
        }
        FRows.resize(FLoadedCount);
        FEndReached = dados->Eof();
        FCountCache = FLoadedCount;
        FCountCacheValid = true;
        posicao.Liberar(true);
    } catch (...) {
        FLoadedCount = antes;
        FRows.resize(antes);
        FEndReached = false;
        FCountCache = FLoadedCount;
        FCountCacheValid = FLoadedCount > 0;
        FLoadingPage = false;
        throw;
    }
    FLoadingPage = false;
    return FLoadedCount > antes;
}

void TAdapterListViewExDataSet::LoadAllRows()
{
    TDataSet *dados = DataSet();
    if (!dados || !dados->Active() || Editando())
        return;
    FRows.clear();
    FLoadedCount = 0;
    FLoadingPage = true;
    try {
        TPosicaoGuardada posicao(*this);
        dados->First();
        while (!dados->Eof()) {
            if (FRows.size() == FRows.capacity())
                FRows.reserve(FRows.size() + FPageSize);
            CacheRow(FLoadedCount);
            ++FLoadedCount;
            dados->Next();
        }
        FRows.resize(FLoadedCount);
        FEndReached = true;
        FCountCache = FLoadedCount;
        FCountCacheValid = true;
        posicao.Liberar(true);
    } catch (...) {
        FRows.clear();
        FLoadedCount = 0;
        FCountCache = 0;
        FCountCacheValid = false;
        FLoadingPage = false;
        throw;
    }
    FLoadingPage = false;
}

void TAdapterListViewExDataSet::CacheRow(int AIndex)
{
    ResolveFields();
    if (FRows.size() < AIndex + 1)
        FRows.resize(AIndex + 1);
    QStringList textos;
    for (int i = 0; i < FFieldNames.size(); ++i)
        textos << FieldDisplayText(i);
    FRows[AIndex] = textos;
}

void TAdapterListViewExDataSet::ResolveFields()
{
    TDataSet *dados = DataSet();
    if (FFieldsCacheValid && FFieldsCacheDataSet == dados && FFields.size() == FFieldNames.size())
        return;
    FFields.clear();
    for (const QString &nome : std::as_const(FFieldNames))
        FFields << (dados && !nome.trimmed().isEmpty() ? dados->FindField(nome.trimmed()) : nullptr);
    FFieldsCacheDataSet = dados;
    FFieldsCacheValid = true;
}

QString TAdapterListViewExDataSet::FieldDisplayText(int AIndex) const
{
    if (!DataSet() || AIndex < 0 || AIndex >= FFields.size() || !FFields[AIndex] || FFields[AIndex]->IsNull())
        return QString();
    return FFields[AIndex]->DisplayText();
}

// ---- position keeping -------------------------------------------------------------------------

void TAdapterListViewExDataSet::CapturePosition(TListViewExDataSetPosition &pPosicao) const
{
    pPosicao = {};
    TDataSet *dados = DataSet();
    if (!dados || !dados->Active() || dados->IsEmpty())
        return;
    pPosicao.WasEof = dados->Eof();
    try {
        pPosicao.RecNo = dados->RecNo();
    } catch (const EDatabaseError &) {
        pPosicao.RecNo = -1;
    }
    if (!pPosicao.WasEof)
        pPosicao.Bookmark = dados->GetBookmark();
}

void TAdapterListViewExDataSet::SavePosition(TListViewExDataSetPosition &pPosicao)
{
    ++FInternalDataSetNavigationCount;
    CapturePosition(pPosicao);
    if (TDataSet *dados = DataSet())
        dados->DisableControls();
}

void TAdapterListViewExDataSet::ReleasePosition(TListViewExDataSetPosition &pPosicao, bool ARestore)
{
    struct TFim {
        TAdapterListViewExDataSet *FAdapter;
        ~TFim()
        {
            // Enabling the controls notifies them; those notifications are the adapter's own.
            if (TDataSet *dados = FAdapter->DataSet())
                dados->EnableControls();
            --FAdapter->FInternalDataSetNavigationCount;
        }
    } fim { this };
    if (ARestore)
        PutBack(pPosicao);
    pPosicao.Bookmark = {};
}

void TAdapterListViewExDataSet::PutBack(const TListViewExDataSetPosition &pPosicao)
{
    TDataSet *dados = DataSet();
    if (!dados || !dados->Active())
        return;
    if (!pPosicao.WasEof) {
        if (!pPosicao.Bookmark.IsEmpty() && dados->BookmarkValid(pPosicao.Bookmark))
            dados->GotoBookmark(pPosicao.Bookmark);
        return;
    }
    if (FDataCacheMode == dcmNone) {
        dados->Last();
        dados->Next();
        return;
    }
    try {
        if (pPosicao.RecNo > 0) {
            dados->SetRecNo(pPosicao.RecNo);
            if (!dados->Eof())
                dados->Next();
        }
    } catch (const EDatabaseError &) {
    }
}

bool TAdapterListViewExDataSet::MoveToIndex(TDataSet *ADataSet, int AIndex)
{
    if (!ADataSet || !ADataSet->Active() || ADataSet->IsEmpty() || AIndex < 0)
        return false;
    if (FDataCacheMode != dcmNone && AIndex >= FLoadedCount)
        return false;
    if (FDataCacheMode == dcmNone && FCountCacheValid && AIndex >= FCountCache)
        return false;
    try {
        ADataSet->SetRecNo(AIndex + 1);
        if (ADataSet->RecNo() == AIndex + 1 && !ADataSet->Eof())
            return true;
    } catch (const EDatabaseError &) {
    }
    ADataSet->First();
    return ADataSet->MoveBy(AIndex) == AIndex && !ADataSet->Eof();
}

// ---- rows -------------------------------------------------------------------------------------

TPNFrame *TAdapterListViewExDataSet::RowFrame(QWidget *pContainer) const
{
    if (!pContainer)
        return nullptr;
    for (QObject *filho : pContainer->children())
        if (auto *frame = qobject_cast<TPNFrame *>(filho);
            frame && frame->metaObject()->inherits(FFrameClass.MetaObject))
            return frame;
    return nullptr;
}

void TAdapterListViewExDataSet::AjustarAltura(QWidget *pContainer, TPNFrame *pFrame) const
{
    const int alturaFrame = pFrame ? pFrame->property(kAlturaFrame).toInt() : 0;
    const float altura = FItemHeight <= 0 && alturaFrame > 0 ? float(alturaFrame) : AlturaPadrao();
    pContainer->setFixedHeight(int(altura));
}

QWidget *TAdapterListViewExDataSet::GetView(int AIndex, QWidget *AConvertView, QWidget *AParent)
{
    QWidget *container = qobject_cast<TViewGroup *>(AConvertView);
    if (!container) {
        auto *grupo = new TViewGroup(AParent);
        grupo->resize(AParent ? AParent->width() : 0, int(GetItemDefaultHeight()));
        grupo->setFocusPolicy(Qt::NoFocus);
        EnsureSelectionBar(grupo);
        auto *disposicao = new QVBoxLayout(grupo);
        disposicao->setContentsMargins(0, 0, 0, 0);
        TPNFrame *frame = FFrameClass.Create(grupo);
        frame->setProperty(kAlturaFrame, frame->height());
        frame->setFocusPolicy(Qt::NoFocus);
        disposicao->addWidget(frame);
        AjustarAltura(grupo, frame);
        TPN_InterfaceFMX::SetupInterfacePDV(grupo);
        container = grupo;
    }
    EnsureSelectionBar(container);
    if (TPNFrame *frame = RowFrame(container)) {
        AjustarAltura(container, frame);
        BindFrame(frame, AIndex);
    }
    UpdateSelectionBar(container, AIndex);
    return container;
}

void TAdapterListViewExDataSet::BindFrame(TPNFrame *AFrame, int AIndex)
{
    if (!AFrame)
        return;
    TDataSet *dados = DataSet();
    if (!dados || !dados->Active() || Editando() || AIndex < 0 || AIndex >= GetCount()) {
        ClearFrame(AFrame);
        return;
    }
    ResolveFields();
    if (FDataCacheMode != dcmNone) {
        if (AIndex >= FLoadedCount || AIndex >= FRows.size()) {
            ClearFrame(AFrame);
            return;
        }
        const QStringList textos = FRows[AIndex];
        FillComponents(AFrame, textos);
        if (OnBindCachedView)
            OnBindCachedView(this, FFieldNames, textos, AFrame, AIndex);
        if (OnBindView) {
            TPosicaoGuardada posicao(*this);
            if (MoveToIndex(dados, AIndex))
                OnBindView(this, dados, AFrame, AIndex);
            posicao.Liberar(true);
        }
        return;
    }
    TPosicaoGuardada posicao(*this);
    if (MoveToIndex(dados, AIndex)) {
        QStringList textos;
        for (int i = 0; i < FFieldNames.size(); ++i)
            textos << FieldDisplayText(i);
        FillComponents(AFrame, textos);
        if (OnBindCachedView)
            OnBindCachedView(this, FFieldNames, textos, AFrame, AIndex);
        if (OnBindView)
            OnBindView(this, dados, AFrame, AIndex);
    } else {
        ClearFrame(AFrame);
    }
    posicao.Liberar(true);
}

TFrameBindingCache *TAdapterListViewExDataSet::BindingCache(TPNFrame *AFrame)
{
    auto *cache = qobject_cast<TFrameBindingCache *>(AFrame->FindComponent(kCacheName));
    if (!cache)
        cache = AFrame->Criar<TFrameBindingCache>(kCacheName);
    cache->Configure(FComponentCacheKey, FComponentNames.size());
    for (int i = 0; i < FComponentNames.size(); ++i)
        if (!cache->IsResolved(i))
            cache->SetTarget(i, FindNamedComponent(AFrame, FComponentNames[i]));
    return cache;
}

void TAdapterListViewExDataSet::FillComponents(TPNFrame *AFrame, const QStringList &ATexts)
{
    TFrameBindingCache *cache = BindingCache(AFrame);
    for (int i = 0; i < FComponentNames.size(); ++i) {
        QObject *componente = cache->ComponentAt(i);
        const TFrameBindingTargetKind tipo = cache->KindAt(i);
        const bool numerico
            = i < FFields.size() && FFields[i] && TFieldKind::IsNumeric(FFields[i]->DataType());
        if (numerico && tipo == fbtkTextView) {
            auto *texto = static_cast<TTextView *>(componente);
            if (texto->Gravity() != (Qt::AlignVCenter | Qt::AlignRight))
                texto->SetGravity(Qt::AlignVCenter | Qt::AlignRight);
        } else if (numerico && tipo == fbtkLabel) {
            auto *rotulo = static_cast<QLabel *>(componente);
            const Qt::Alignment vertical = rotulo->alignment() & Qt::AlignVertical_Mask;
            if ((rotulo->alignment() & Qt::AlignHorizontal_Mask) != Qt::AlignRight)
                rotulo->setAlignment(Qt::AlignRight | vertical);
        }
        TFrameBindingCache::SetComponentText(componente, tipo, i < ATexts.size() ? ATexts[i] : QString());
    }
}

void TAdapterListViewExDataSet::ClearFrame(TPNFrame *AFrame)
{
    TFrameBindingCache *cache = BindingCache(AFrame);
    for (int i = 0; i < FComponentNames.size(); ++i)
        TFrameBindingCache::SetComponentText(cache->ComponentAt(i), cache->KindAt(i), QString());
}

QFrame *TAdapterListViewExDataSet::EnsureSelectionBar(QWidget *pContainer)
{
    if (auto *barra = pContainer->findChild<QFrame *>(kSelectionBarName, Qt::FindDirectChildrenOnly))
        return barra;
    auto *barra = new QFrame(pContainer);
    barra->setObjectName(kSelectionBarName);
    barra->setAttribute(Qt::WA_TransparentForMouseEvents);
    barra->hide();
    return barra;
}

void TAdapterListViewExDataSet::UpdateSelectionBar(QWidget *pContainer, int AIndex)
{
    QFrame *barra = EnsureSelectionBar(pContainer);
    TAlphaColor cor = TPN_InterfaceFMX::GetCor(QStringLiteral("CorTitulo"));
    if (cor == 0)
        cor = kSelectionColor;
    barra->setStyleSheet(
        QStringLiteral("background-color: #%1; border: none;").arg(cor & 0xFFFFFF, 6, 16, QLatin1Char('0')));
    barra->setGeometry(0, 0, 4, pContainer->height());
    barra->setVisible(AIndex == FSelectedIndex);
    if (barra->isVisibleTo(pContainer))
        barra->raise();
}

// ---- selection --------------------------------------------------------------------------------

bool TAdapterListViewExDataSet::SelectItem(int AIndex)
{
    TDataSet *dados = DataSet();
    if (!dados || !dados->Active() || dados->IsEmpty() || Editando() || AIndex < 0 || AIndex >= GetCount())
        return false;
    TPosicaoGuardada posicao(*this);
    const bool moveu = MoveToIndex(dados, AIndex);
    posicao.Liberar(false);
    return moveu;
}

void TAdapterListViewExDataSet::SetSelectedIndex(int AIndex)
{
    FSelectedIndex = AIndex < 0 || AIndex >= GetCount() ? -1 : AIndex;
    NotifyDataChanged();
}

TPNFrame *TAdapterListViewExDataSet::VisibleFrame(int AIndex) const
{
    TNorviaFMXListView *lista = ListView();
    if (!lista || AIndex < lista->FirstVisibleRowIndex() || AIndex > lista->LastVisibleRowIndex())
        return nullptr;
    return RowFrame(qobject_cast<TViewGroup *>(lista->VisibleRowView(AIndex)));
}

void TAdapterListViewExDataSet::RefreshItem(int AIndex)
{
    if (TPNFrame *frame = VisibleFrame(AIndex))
        BindFrame(frame, AIndex);
}

// ---- data changes -----------------------------------------------------------------------------

void TAdapterListViewExDataSet::HandleDataChanged()
{
    if (FInternalDataSetNavigationCount > 0)
        return;
    if (FDataPauseCount > 0 || Editando()) {
        FDataChangedPending = true;
        return;
    }
    FDataChangedPending = false;
    NotifyDataChanged();
}

void TAdapterListViewExDataSet::ActiveChanged()
{
    if (FInternalDataSetNavigationCount > 0)
        return;
    UpdateAutoCacheMode();
    ResetCache(true);
    HandleDataChanged();
}

void TAdapterListViewExDataSet::DataSetChanged()
{
    if (FInternalDataSetNavigationCount > 0)
        return;
    // Query rows do not change under a cache; their notifications are the cursor's own.
    if (qobject_cast<TAbsQuery *>(DataSet()) && FDataCacheMode != dcmNone)
        return;
    ResetCache(false);
    HandleDataChanged();
}

void TAdapterListViewExDataSet::ResetCache(bool AWithFieldLookup)
{
    FRows.clear();
    FLoadedCount = 0;
    FEndReached = false;
    FLoadingPage = false;
    FCountCache = 0;
    FCountCacheValid = false;
    FSelectedIndex = -1;
    FDataChangedPending = false;
    if (AWithFieldLookup) {
        FFields.clear();
        FFieldsCacheDataSet = nullptr;
        FFieldsCacheValid = false;
    }
}

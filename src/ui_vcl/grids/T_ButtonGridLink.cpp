#include "ui_vcl/grids/T_ButtonGridLink.h"

#include "widgets/TPNComponente.h"
#include "widgets/TPNForm.h"
#include "ui_vcl/grids/T_DBGridConfig.h"

#include <QScrollBar>
#include <QTimer>

namespace {

const QString kNomeEstado = QStringLiteral("PNGridLinkState");
const QString kHelp = QStringLiteral("_HELP");
const QString kShare = QStringLiteral("_SHARE");
const QString kConfig = QStringLiteral("_CONFIG");
const QString kSearch = QStringLiteral("_SEARCH");
constexpr int kTagIsento = -1;
constexpr int kTagLink = -703;
constexpr int kAtrasoMs = 1000;
constexpr int kGridsPorLote = 4;

constexpr int kLarguraLink = 19;
constexpr int kFonteLink = 15;

// The links sit beside the horizontal scroll bar, in the strip the grid keeps for it below its
// rows, so they never cover a row; the bar is therefore always shown. QTableView owns the
// viewport margins (it resets them for its headers), so no strip of our own could last there.
void AcomodarAoLadoDaBarra(TPNGrid *pGrid, QWidget *pLink)
{
    pGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Each new link goes next to the bar: the first one made ends up rightmost.
    pGrid->addScrollBarWidget(pLink, Qt::AlignRight);
}

bool PermiteConfigurarGrid(const TPNGrid *pGrid)
{
    static const QList<int> tags = { 0, 2, 3, 8, 9, -700 };
    return tags.contains(pGrid->Tag()) && T_DBGridConfig::PermiteConfigurar();
}

void GridsDoForm(QObject *pForm, QList<TPNGrid *> &pGrids)
{
    auto *dono = dynamic_cast<TPNComponentOwner *>(pForm);
    if (!dono)
        return;
    for (QObject *componente : dono->Components()) {
        if (auto *grid = qobject_cast<TPNGrid *>(componente))
            pGrids.append(grid);
        else if (qobject_cast<TPNFrame *>(componente))
            GridsDoForm(componente, pGrids);
    }
}

void ProcessarLoteGridLink(QPointer<QObject> pForm);

void AgendarLote(const QPointer<QObject> &pForm)
{
    QTimer::singleShot(0, pForm.data(), [pForm] { ProcessarLoteGridLink(pForm); });
}

void ProcessarLoteGridLink(QPointer<QObject> pForm)
{
    TGridLinkFormState *estado = pForm ? EstadoGridLink(pForm) : nullptr;
    if (!estado)
        return;
    try {
        for (int i = 0; i < kGridsPorLote; ++i)
            if (TPNGrid *grid = estado->ProximoGridPendente())
                T_ButtonGridLink::CriarLinks(grid);
        if (estado->TemGridsPendentes()) {
            AgendarLote(pForm);
            return;
        }
        estado->FConcluido = true;
    } catch (...) {
        // A grid that cannot take its links leaves the others as they are.
    }
    if (!estado->TemGridsPendentes())
        estado->FPendente = false;
}

void PassoAdiado(const QPointer<QObject> &pForm)
{
    TGridLinkFormState *estado = pForm ? EstadoGridLink(pForm) : nullptr;
    if (!estado || estado->FConcluido)
        return;
    estado->LimparGridsPendentes();
    QList<TPNGrid *> grids;
    GridsDoForm(pForm, grids);
    for (TPNGrid *grid : std::as_const(grids))
        estado->AdicionarGridPendente(grid);
    ProcessarLoteGridLink(pForm);
}

} // namespace

// ---- form state ---------------------------------------------------------------------------------

TGridLinkFormState::TGridLinkFormState(QObject *pOwner)
    : QObject(pOwner)
{
    setObjectName(kNomeEstado);
}

void TGridLinkFormState::LimparGridsPendentes()
{
    FGridsPendentes.clear();
    FIndiceGridPendente = 0;
}

void TGridLinkFormState::AdicionarGridPendente(TPNGrid *pGrid)
{
    if (pGrid)
        FGridsPendentes.append(pGrid);
}

TPNGrid *TGridLinkFormState::ProximoGridPendente()
{
    if (!TemGridsPendentes())
        return nullptr;
    return FGridsPendentes[FIndiceGridPendente++];
}

TGridLinkFormState *EstadoGridLink(QObject *pForm)
{
    auto *dono = dynamic_cast<TPNComponentOwner *>(pForm);
    return dono ? dono->ObterOuCriar<TGridLinkFormState>(kNomeEstado) : nullptr;
}

// ---- links --------------------------------------------------------------------------------------

T_ButtonGridLink::T_ButtonGridLink(
    TPNGrid *pGrid, const QString &pSufixo, TPNIcone pIcone, const QString &pHint)
    : TPNLabel(pGrid)
    , FGrid(pGrid)
{
    setObjectName(pGrid->objectName() + pSufixo);
    if (TPNComponentOwner *dono = ComponentOwner(pGrid))
        dono->InsertComponent(this);
    const TPNGlifo glifo = TPNIcones::Glifo(pIcone);
    QFont fonte(glifo.Familia);
    // The glyph fits the scroll bar's height.
    fonte.setPixelSize(qMin(kFonteLink, pGrid->horizontalScrollBar()->sizeHint().height()));
    setFont(fonte);
    setText(QString(glifo.Codigo));
    setAlignment(Qt::AlignCenter);
    setToolTip(pHint);
    SetTag(kTagLink);
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
    setFixedWidth(kLarguraLink);
    AcomodarAoLadoDaBarra(pGrid, this);
    show();
    if (TGridLinkFormState *estado = EstadoGridLink(ComponentOwnerObject(pGrid)))
        estado->Registrar(objectName(), this);
}

T_ButtonGridLink *T_ButtonGridLink::getInstanceNativo(TPNGrid *pGrid, const QString &pSufixo)
{
    return InstanciaDecorador<T_ButtonGridLink>(pGrid, pSufixo, &EstadoGridLink);
}

void T_ButtonGridLink::CriarLinks(TPNGrid *pGrid)
{
    if (!pGrid || pGrid->Tag() == kTagIsento)
        return;
    if (!T_LinkShowExportGrid::getInstance(pGrid))
        new T_LinkShowExportGrid(pGrid);
    if (PermiteConfigurarGrid(pGrid) && !T_LinkGridConfig::getInstance(pGrid))
        new T_LinkGridConfig(pGrid);
    if (!T_LinkSearchGridDB::getInstance(pGrid))
        new T_LinkSearchGridDB(pGrid);
}

void T_ButtonGridLink::FinalizarComponentes(QObject *pForm)
{
    TGridLinkFormState *estado = pForm ? EstadoGridLink(pForm) : nullptr;
    if (!estado || estado->FConcluido)
        return;
    try {
        QList<TPNGrid *> grids;
        GridsDoForm(pForm, grids);
        for (TPNGrid *grid : std::as_const(grids))
            CriarLinks(grid);
        estado->LimparGridsPendentes();
        estado->FConcluido = true;
    } catch (...) {
        estado->FPendente = false;
        throw;
    }
    estado->FPendente = false;
}

void T_ButtonGridLink::CreateComponentsTask(QObject *pForm)
{
    TGridLinkFormState *estado = pForm ? EstadoGridLink(pForm) : nullptr;
    if (!estado || estado->FPendente || estado->FConcluido)
        return;
    estado->FPendente = true;
    QTimer::singleShot(kAtrasoMs, pForm, [alvo = QPointer<QObject>(pForm)] { PassoAdiado(alvo); });
}

T_LinkShowExportGrid::T_LinkShowExportGrid(TPNGrid *pGrid)
    : T_ButtonGridLink(pGrid, kShare, TPNIcone::Compartilhar, QStringLiteral("Compartilhar"))
{
    OnClick = &T_DBGridConfig::MenuItemExportaDBGridClick;
}

T_ButtonGridLink *T_LinkShowExportGrid::getInstance(TPNGrid *pGrid)
{
    return getInstanceNativo(pGrid, kShare);
}

T_LinkGridConfig::T_LinkGridConfig(TPNGrid *pGrid)
    : T_ButtonGridLink(pGrid, kConfig, TPNIcone::Engrenagem, QStringLiteral("Configuração"))
{
    OnClick = &T_DBGridConfig::MenuItemConfiguraDBGridClick;
}

T_ButtonGridLink *T_LinkGridConfig::getInstance(TPNGrid *pGrid)
{
    return getInstanceNativo(pGrid, kConfig);
}

T_LinkSearchGridDB::T_LinkSearchGridDB(TPNGrid *pGrid)
    : T_ButtonGridLink(pGrid, kSearch, TPNIcone::Pesquisa, QStringLiteral("Localizar"))
    , FLocalizador(pGrid, true)
{
    OnClick = [this](QObject *) { FLocalizador.Click(); };
}

T_ButtonGridLink *T_LinkSearchGridDB::getInstance(TPNGrid *pGrid)
{
    return getInstanceNativo(pGrid, kSearch);
}

T_GridlinkHelp::T_GridlinkHelp(TPNGrid *pGrid)
    : T_ButtonGridLink(pGrid, kHelp, TPNIcone::Informacao, QStringLiteral("Legenda de cores"))
{
}

T_ButtonGridLink *T_GridlinkHelp::getInstance(TPNGrid *pGrid)
{
    return getInstanceNativo(pGrid, kHelp);
}

void T_GridlinkHelp::setOnHelp(TNotifyEvent pHandler)
{
    FOnHelp = std::move(pHandler);
    setVisible(true);
}

void T_GridlinkHelp::enterEvent(QEnterEvent *pEvento)
{
    TPNLabel::enterEvent(pEvento);
    if (FOnHelp)
        FOnHelp(this);
}

void T_GridlinkHelp::leaveEvent(QEvent *pEvento)
{
    TPNLabel::leaveEvent(pEvento);
    if (FOnHelp)
        FOnHelp(this);
}

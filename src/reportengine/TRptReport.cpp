#include "reportengine/TRptReport.h"

#include <algorithm>

#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptRun.h"

QSizeF TRptPageSetup::PageSizeMm() const
{
    return Orientation == QPageLayout::Landscape ? QSizeF(PaperMm.height(), PaperMm.width()) : PaperMm;
}

TRptBand::TRptBand(TRptReport *pReport, TRptBandKind pKind, TRptGroup *pGroup)
    : QObject(pReport)
    , FReport(pReport)
    , FKind(pKind)
    , FGroup(pGroup)
{
}

void TRptBand::Remove(TRptComponent *pComponent)
{
    const auto posicao = std::find(FComponents.begin(), FComponents.end(), pComponent);
    if (posicao == FComponents.end())
        return;
    FComponents.erase(posicao);
    delete pComponent;
}

TRptGroup::TRptGroup(TRptReport *pReport, const QString &pName)
    : QObject(pReport)
    , FHeader(new TRptBand(pReport, TRptBandKind::GroupHeader, this))
    , FFooter(new TRptBand(pReport, TRptBandKind::GroupFooter, this))
{
    setObjectName(pName);
    FHeader->HeightMm = 0;
    FFooter->HeightMm = 0;
}

Variant TRptGroup::BreakValue() const
{
    if (BreakFunction)
        return BreakFunction();
    // A group without a break field never breaks: its rows are one group.
    if (BreakField.trimmed().isEmpty())
        return Variant::Null();
    const TRptReport *report = static_cast<const TRptReport *>(parent());
    if (!report->DataPipeline())
        throw ERptError(QStringLiteral("O grupo \"%1\" precisa do pipeline do relatório.").arg(objectName()));
    return report->DataPipeline()->Value(BreakField);
}

TRptReport::TRptReport(QObject *AOwner, const QString &pName)
    : QObject(AOwner)
{
    setObjectName(pName);
}

TRptReport::~TRptReport() = default;

TRptBand *TRptReport::PageLayer()
{
    // Of no kind of its own: it is never one of the bands the run walks.
    if (!FPageLayer)
        FPageLayer = new TRptBand(this, TRptBandKind::PageHeader);
    return FPageLayer;
}

TRptBand *TRptReport::FindBand(TRptBandKind pKind) const
{
    for (TRptBand *band : FBands)
        if (band->Kind() == pKind)
            return band;
    return nullptr;
}

TRptBand *TRptReport::Band(TRptBandKind pKind)
{
    if (TRptBand *band = FindBand(pKind))
        return band;
    FBands.push_back(new TRptBand(this, pKind));
    return FBands.back();
}

TRptGroup *TRptReport::AddGroup(const QString &pName)
{
    FGroups.push_back(new TRptGroup(this, pName));
    return FGroups.back();
}

void TRptReport::RemoveGroup(TRptGroup *pGroup)
{
    const auto posicao = std::find(FGroups.begin(), FGroups.end(), pGroup);
    if (posicao == FGroups.end())
        return;
    for (TRptComponent *component : AllComponents())
        if (auto *calc = qobject_cast<TRptDBCalc *>(component); calc && calc->ResetGroup == pGroup) {
            calc->ResetOn = TRptResetOn::Report;
            calc->ResetGroup = nullptr;
        }
    FGroups.erase(posicao);
    delete pGroup->Header();
    delete pGroup->Footer();
    delete pGroup;
}

std::vector<TRptComponent *> TRptReport::AllComponents() const
{
    std::vector<TRptComponent *> components;
    const auto add = [&](const TRptBand *pBand) {
        if (pBand)
            components.insert(components.end(), pBand->Components().begin(), pBand->Components().end());
    };
    for (TRptBandKind kind : { TRptBandKind::Title, TRptBandKind::PageHeader })
        add(FindBand(kind));
    for (const TRptGroup *group : FGroups)
        add(group->Header());
    add(FindBand(TRptBandKind::Detail));
    for (auto group = FGroups.rbegin(); group != FGroups.rend(); ++group)
        add((*group)->Footer());
    for (TRptBandKind kind : { TRptBandKind::Summary, TRptBandKind::PageFooter })
        add(FindBand(kind));
    return components;
}

TRptReport *TRptReport::Root() const
{
    const TRptReport *report = this;
    while (report->FParentReport)
        report = report->FParentReport;
    return const_cast<TRptReport *>(report);
}

int TRptReport::Pass() const
{
    return Root()->FPass;
}
int TRptReport::PageNo() const
{
    return Root()->FPageNo;
}
int TRptReport::PageCount() const
{
    return Root()->FPageCount;
}
TDateTime TRptReport::PrintDateTime() const
{
    return Root()->FPrintDateTime;
}
bool TRptReport::Busy() const
{
    return Root()->FBusy;
}
void TRptReport::Cancel()
{
    Root()->FCancel = true;
}

bool TRptReport::Print(TRptDevice &pDevice)
{
    return Generate(pDevice, 0);
}

bool TRptReport::PrintDraft(TRptDevice &pDevice, int pPages)
{
    return Generate(pDevice, qMax(1, pPages));
}

bool TRptReport::Generate(TRptDevice &pDevice, int pDraftPages)
{
    if (FParentReport)
        return Root()->Generate(pDevice, pDraftPages);
    if (FBusy)
        throw ERptError(QStringLiteral("O relatório \"%1\" já está sendo gerado.").arg(objectName()));
    TRptRun run(*this, pDevice, pDraftPages);
    return run.Execute();
}

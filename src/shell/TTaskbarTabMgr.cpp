#include "shell/TTaskbarTabMgr.h"

#include "core/TPN_Geral.h"
#include "widgets/TPNForm.h"
#include "widgets/TPNMainForm.h"

#include <QMdiArea>
#include <QMdiSubWindow>

TTaskbarTabMgr::TTaskbarTabMgr(QObject *AOwner)
    : QObject(AOwner)
{
}

void TTaskbarTabMgr::AddTab(TPNForm *pForm)
{
    Limpar();
    for (const TTab &tab : std::as_const(FTabs))
        if (tab.Form == pForm)
            return;
    FTabs.append({ pForm, pForm->Caption() });
}

void TTaskbarTabMgr::RemoveTab(TPNForm *pForm)
{
    FTabs.removeIf([pForm](const TTab &pTab) { return pTab.Form == pForm || !pTab.Form; });
}

QList<TTaskbarTabMgr::TTab> TTaskbarTabMgr::TabsPorCaption(const QString &pCaption) const
{
    QList<TTab> achadas;
    for (const TTab &tab : FTabs)
        if (tab.Form && tab.Caption.trimmed() == pCaption.trimmed())
            achadas.append(tab);
    return achadas;
}

int TTaskbarTabMgr::Count() const
{
    return static_cast<int>(Tabs().size());
}

QList<TTaskbarTabMgr::TTab> TTaskbarTabMgr::Tabs() const
{
    QList<TTab> vivas;
    for (const TTab &tab : FTabs)
        if (tab.Form)
            vivas.append(tab);
    return vivas;
}

void TTaskbarTabMgr::Limpar()
{
    FTabs.removeIf([](const TTab &pTab) { return !pTab.Form; });
}

void TTaskbarTabMgr::SetTabActive(const QString &pCaption)
{
    const QList<TTab> achadas = TabsPorCaption(pCaption);
    if (!achadas.isEmpty())
        FAtiva = achadas.first().Form;
}

void TTaskbarTabMgr::TabAtivada(TPNForm *pForm)
{
    if (!pForm || TPN_Geral::ManipulandoCampos())
        return;
    TPNMainForm *principal = TPNMainForm::MainForm();
    if (QMdiSubWindow *janela = pForm->MdiSubWindow()) {
        janela->show();
        if (principal)
            principal->MDIClient()->setActiveSubWindow(janela);
    }
    pForm->show();
    if (principal) {
        principal->setWindowState(Qt::WindowNoState);
        principal->activateWindow();
        principal->setFocus();
    }
}

void TTaskbarTabMgr::TabFechada(TPNForm *pForm)
{
    if (!pForm || TPN_Geral::ManipulandoCampos())
        return;
    pForm->Close();
}

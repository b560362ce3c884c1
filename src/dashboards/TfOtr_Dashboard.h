#pragma once
// The dashboard layout's home panel: one per process, created on first use as a maximised
// child screen of the main window. Its cards come with the dashboard loaders; until then it is
// the empty page the home button and the last closed tab return to.

#include "core/IMainForm.h"
#include "platform/widgets/TPNForm.h"

#include <QPointer>

class TfOtr_Dashboard : public TPNForm, public IDashboard {
    Q_OBJECT

public:
    explicit TfOtr_Dashboard(QWidget *AOwner = nullptr);
    ~TfOtr_Dashboard() override;

    // Creates the panel into the main window when there is none.
    static TfOtr_Dashboard *GetInstance();
    // Makes this panel the dashboard main window's home panel.
    static void INICIALIZAR();

    // The panel shows nothing that could be refreshed.
    void Atualizar() override {}

private:
    static QPointer<TfOtr_Dashboard> FInstancia;
};

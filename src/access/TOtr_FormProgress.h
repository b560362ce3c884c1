#pragma once
// A minimal wait window: a caption centred in a small tool window over the main window.
// Every Show makes a new one; Close hides the last one shown.

#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"

#include <QObject>
#include <QPointer>
#include <QString>

class TOtr_FormProgress : public QObject {
    Q_OBJECT
public:
    explicit TOtr_FormProgress(QObject *Aowner = nullptr);

    // An empty caption shows nothing.
    void Show(const QString &pCaption, bool pStayOnTop);
    void Close();

    TPNForm *FormProgress() const { return FFormProgress; }
    TPNLabel *Lbl() const { return FLbl; }

private:
    QPointer<TPNForm> FFormProgress;
    QPointer<TPNLabel> FLbl;
};

#pragma once
// The base of the main windows: a form whose client area is an MDI area, into which forms of
// style fsMDIChild are placed. The first one created is the application's main form.

#include "widgets/TPNForm.h"

class QMdiArea;

class TPNMainForm : public TPNForm {
    Q_OBJECT
public:
    explicit TPNMainForm(QWidget *pParent = nullptr);
    ~TPNMainForm() override;

    // nullptr before a main form exists and after it is gone.
    static TPNMainForm *MainForm();

    QMdiArea *MDIClient() const { return FMdi; }
    // The form of the active MDI window; nullptr when none.
    TPNForm *ActiveMDIChild() const;
    QList<TPNForm *> MDIChildren() const;

private:
    QMdiArea *FMdi;
};

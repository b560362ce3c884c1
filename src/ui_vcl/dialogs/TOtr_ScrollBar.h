#pragma once
// Lets the mouse wheel scroll the scroll box under the pointer. Owned by its screen under the
// name "FScrollMouse"; the scroll boxes are those the screen owns when this is created.
//
// It takes the screen's OnMouseWheel and runs the kept handler after its own step. Qt already
// sends the wheel to the widget under the pointer, so a wheel that scrolled a box is consumed
// here: letting it through would scroll that box a second time.

#include "widgets/TPNForm.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>

class TPNScrollBox;

class TOtr_ScrollBar : public QObject {
    Q_OBJECT
public:
    explicit TOtr_ScrollBar(QObject *AOwner);

    void OnMouseWheel(
        QObject *Sender, Qt::KeyboardModifiers Shift, int WheelDelta, QPoint MousePos, bool &Handled);

private:
    QList<QPointer<TPNScrollBox>> FScrools;
    TMouseWheelEvent FEvent;
};

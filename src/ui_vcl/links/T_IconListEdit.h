#pragma once
// The list icon inside an edit that takes several values (Tag 13): hovering it shows how to
// separate them.

#include "widgets/TPNControles.h"
#include "ui_vcl/dialogs/Tf_PopUpListEdit.h"

#include <QPointer>

class T_IconListEdit : public TPNLabel {
    Q_OBJECT
public:
    explicit T_IconListEdit(QWidget *AOwner = nullptr);

    // Carried for callers; the icon does not use them.
    bool IsDBMemo = false;
    QPointer<TPNMemo> DBMemo;

    Tf_PopUpListEdit *PopUp() const { return FPopUp; }
    void MostrarDica();
    void EsconderDica();

protected:
    void enterEvent(QEnterEvent *pEvento) override;
    void leaveEvent(QEvent *pEvento) override;

private:
    QPointer<Tf_PopUpListEdit> FPopUp;
};

// Inside the edit's right end, as tall as the edit.
QObject *CriarIconeLista(QWidget *pEdit);

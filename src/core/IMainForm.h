#pragma once
// What the record links need of the main window: its screen registry and a way to show a
// registered screen, behind one interface that the main window installs at start-up; and the
// contract of a record screen that a link can position on a record.

#include "core/Rtl_Variant.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

// A record screen that can be positioned on record pID; pTipo carries an extra value. Refuses
// with a validation error while its record is being inserted or edited.
class IRegisterForm {
public:
    virtual ~IRegisterForm() = default;
    virtual void getRegistro(int pID, const Variant &pTipo) = 0;
};

// One screen of the main menu. FormClass is the screen's original class name; RegisterForm
// tells whether that class implements IRegisterForm; FormVariavel holds the live instance.
struct TMenuRec {
    QString FormClass;
    bool RegisterForm = false;
    QObject *Menu = nullptr;
    QPointer<QObject> *FormVariavel = nullptr;
};

class IMainFormMenus {
public:
    virtual ~IMainFormMenus() = default;

    virtual QList<TMenuRec> getRecMenu() const = 0;
    // Creates the screen into FormVariavel, or brings the existing one forward; may refuse
    // (missing permission) and leave FormVariavel empty.
    virtual void ShowForm(QPointer<QObject> &FormVariavel, const QString &FormClass) = 0;

    // The main window installs itself here (nullptr removes it); nullptr while none is.
    static void Instalar(IMainFormMenus *pMainForm);
    static IMainFormMenus *Instalado();
};

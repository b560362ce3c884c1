#pragma once
// The screens the program can open, by original class name. Each area registers its screens
// at start-up with the global variable that holds the instance; the main window, record links
// and alert handlers open them through here (by way of IMainForm::ShowForm, which checks the
// permission first). A name that is not registered belongs to a screen this build does not
// have yet.

#include "core/IMainForm.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <type_traits>

class TPNForm;

class TRegistroTelas {
public:
    // Creates the screen into its variable, or brings the existing instance forward, and
    // answers the instance (nullptr when its construction raised and was handled).
    using TAbrir = std::function<TPNForm *(Qt::WindowState pEstado)>;
    // The instance the variable holds now, without creating one.
    using TInstancia = std::function<TPNForm *()>;
    // A further instance of the screen, outside its variable (a duplicated tab).
    using TCriar = std::function<TPNForm *()>;

    TRegistroTelas() = delete;

    // A second registration of a name replaces the first. pRegisterForm tells whether the
    // screen can be positioned on a record (IRegisterForm).
    static void Registrar(const QString &pFormClass, TAbrir pAbrir, TInstancia pInstancia,
        bool pRegisterForm = false, TCriar pCriar = {});
    template <class TForm> static void Registrar(QPointer<TForm> &pVariavel)
    {
        Registrar(QString::fromLatin1(TForm::staticMetaObject.className()),
            [&pVariavel](Qt::WindowState pEstado) -> TPNForm * {
                TPN_Interface::CreateForm(pVariavel, pEstado);
                return pVariavel.data();
            },
            [&pVariavel]() -> TPNForm * { return pVariavel.data(); },
            std::is_base_of_v<IRegisterForm, TForm>, []() -> TPNForm * { return new TForm(nullptr); });
    }
    static void Remover(const QString &pFormClass);

    static bool Registrada(const QString &pFormClass);
    static bool RegisterForm(const QString &pFormClass);
    static QStringList Telas();
    // Raises TExceptionRecursoNaoDisponivel for a name that is not registered.
    static TPNForm *Abrir(const QString &pFormClass, Qt::WindowState pEstado = Qt::WindowMaximized);
    static TPNForm *Instancia(const QString &pFormClass);
    // A new instance, not yet set up; nullptr for a name not registered or registered without
    // a way to create further instances.
    static TPNForm *NovaInstancia(const QString &pFormClass);
    // The notice for a screen this build does not have.
    static QString TextoNaoDisponivel(const QString &pCaption);
};

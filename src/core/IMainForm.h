#pragma once
// The contracts between the main windows and the rest of the program. The controller builds
// menus through IMainFormMenus and opens screens through IMainForm; record links and the other
// areas below the shell reach the installed main window through IMainFormMenus::Instalado().
// The implementing windows own their lifetime: holding a pointer to an interface never keeps
// them alive.
//
// A screen is named by its original class name; the shell's screen registry knows how to open
// each one and keeps the screen's own variable, so a menu entry carries the name, not a pointer.

#include "core/Rtl_Variant.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>

class QObject;
class QWidget;
class TPNForm;
class TIniFile;

// A record screen that can be positioned on record pID; pTipo carries an extra value. Refuses
// with a validation error while its record is being inserted or edited.
class IRegisterForm {
public:
    virtual ~IRegisterForm() = default;
    virtual void getRegistro(int pID, const Variant &pTipo) = 0;
};

// One entry of the main menu: the screen's original class name, whether that screen can be
// positioned on a record (IRegisterForm), and the menu item.
struct TMenuRec {
    QString FormClass;
    QObject *Menu = nullptr;
    bool RegisterForm = false;
};

using TRecMenu = QHash<QObject *, TMenuRec>;

class IDashboard {
public:
    virtual ~IDashboard() = default;
    virtual void Atualizar() = 0;
};

class IMainForm {
public:
    virtual ~IMainForm() = default;
    virtual void ShowModuloChines(QObject *Sender) = 0;
    // Permission check, loading strip, creation into the screen's variable, close handler and
    // tab. A denied module shows "ACESSO RESTRITO!" and returns normally.
    virtual void ShowForm(const QString &pFormClass) = 0;
    virtual void AddFormLista(TPNForm *pForm) = 0;
    virtual void SetActiveClose(TPNForm *pForm) = 0;
    virtual void FecharTelaAtiva() = 0;
    // Exact caption, letter case included.
    virtual void MostrarTelaPorTitulo(const QString &pCaption) = 0;
    virtual void MenuDinamico() = 0;
};

class IMainFormMenus {
public:
    virtual ~IMainFormMenus() = default;
    virtual void CriarDivisoria(const QStringList &pCaminho) = 0;
    // An entry that opens no screen; the same path twice gives one entry.
    virtual void CriarMenu(const QStringList &pCaminho, const QString &pMenu, bool pEnabled) = 0;
    // An entry registered in the menu registry; disabled when the user's permission kind for
    // the screen's module is "no". A second registration of the same entry raises.
    virtual void CriarMenu(const QStringList &pCaminho, const QString &pFormClass, const QString &pMenu,
        bool pEnabled) = 0;
    virtual void SetMenuItens() = 0;
    virtual QWidget *getFaturaVencida() = 0;
    virtual QWidget *getFaturaAberta() = 0;
    // nullptr while the window has no home panel.
    virtual IDashboard *getDashboard() = 0;
    virtual QWidget *getEdPesquisa() = 0;
    virtual TRecMenu &getRecMenu() = 0;
    virtual void PreencheTelasMaisAcessadas() = 0;
    virtual void ShowPedido(int pPedidoID) = 0;
    // Creates the screen into FormVariavel, or brings the existing one forward; a missing
    // permission leaves FormVariavel empty.
    virtual void ShowForm(QPointer<QObject> &FormVariavel, const QString &FormClass) = 0;

    // The main window installs itself here (nullptr removes it), so the areas below the shell
    // reach its menus; nullptr while none is installed.
    static void Instalar(IMainFormMenus *pMainForm);
    static IMainFormMenus *Instalado();
};

class IGlobalSearch {
public:
    virtual ~IGlobalSearch() = default;
    // Entries without a click handler or hidden ones are ignored.
    virtual void AddListaSetEvento(QObject *pMenu, TIniFile &pIniFile) = 0;
    virtual void MostrarTelasMaisAcessadas() = 0;
    virtual void MostrarTelasPesquisadas() = 0;
    virtual void setEdPesquisaText(const QString &pText) = 0;
    virtual QString getPesquisaText() = 0;
};


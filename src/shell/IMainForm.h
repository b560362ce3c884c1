#pragma once
// The contracts between the main windows and the rest of the program. The controller builds
// menus through IMainFormMenus and opens screens through IMainForm; other areas open screens
// by asking the application's main window for IMainForm (MainFormInterface). The implementing
// windows own their lifetime: holding a pointer to an interface never keeps them alive.
//
// A screen is named by its original class name; TRegistroTelas knows how to open each one and
// keeps the screen's own variable, so the registry record carries the name, not a pointer.

#include "ui/vcl/dialogs/TModalEscurecer.h"

#include <QHash>
#include <QString>
#include <QStringList>

class QObject;
class QWidget;
class TPNForm;
class TIniFile;

struct TMenuRec {
    QString FormClass;
    QObject *Menu = nullptr;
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

// The application's main window as IMainForm; nullptr when there is none or it does not
// implement it.
IMainForm *MainFormInterface();
// The same check, raising TExceptionRecursoNaoDisponivel as the callers that need it do.
IMainForm &MainFormObrigatorio();

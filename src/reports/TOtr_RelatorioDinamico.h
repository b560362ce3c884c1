#pragma once
// The one object through which the program reaches the dynamic reports of SYS_RELATORIO: it
// lists every visible report in the menu of either main-window layout, checks a report and
// the user's permission when its entry is clicked, and answers the module catalogue with the
// reports' permission modules.
//
// A menu lists the active, released reports of this product line whose permission module
// exists; with pNorvia (the house's own installation) only the house's reports (customer 1),
// otherwise only the customers'. A report's NAVEGACAO_MENU is a path of captions separated by
// ">", the last one its own entry. Each element is matched with the entries already at its
// level, the static ones too, trimmed, without accents and ignoring case; the first match that
// has entries below it is entered, anything else creates a new entry. A new caption that this
// build created before gets " #n". The dashboard menu shows three levels below its root, so
// there the elements between the second and the last are joined into one entry ending in
// " (D)".
//
// A report whose permission module is missing from SYS_MODULO still gets its entry, disabled,
// so that the rest of the menu builds; the error goes to the log once per module.

#include "core/TTipoComum.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

class QMenuBar;
class QWidget;
class T_MenuDinamico;

class TOtr_RelatorioDinamico : public QObject {
    Q_OBJECT

public:
    // Clears the singleton reference and hands both main windows the menu builder.
    static void INICIALIZAR();
    static TOtr_RelatorioDinamico *getInstance();
    // On the default connection.
    static bool ExisteTabelaSysRelatorio();

    QList<TSysModulo> GetModulosRelatorioDinamico();
    // The active report pID; a record of zeros and empty texts when there is none.
    TSysRelatorio GetSysRelatorio(int pID);
    // The active reports, all of them for 0, in the database's order.
    QList<TSysRelatorio> GetListaSysRelatorio(int pID);

    // Nothing happens when SYS_RELATORIO does not exist.
    void MenuDinamico(QWidget *pForm, QMenuBar *pMainMenu, bool pNorvia);
    void MenuDinamico(QWidget *pForm, T_MenuDinamico *pMainMenu, bool pNorvia);
    // The click of every report entry; a sender that is no menu entry is ignored. Raises the
    // internal errors of a missing report, layout or module; shows "ACESSO RESTRITO!" when the
    // user may not open it.
    void MenuRelatorioClick(QObject *Sender);

    // Whether a report of product line pSistema belongs to the program whose InternalName is
    // pInternalName: the digits of the name are the program's product code. A name without
    // digits has none.
    static bool ProdutoConfere(const QString &pInternalName, TTipoModuloSistema pSistema);
    // The InternalName the menus compare with; the running program's by default.
    void SetInternalName(const QString &pInternalName) { FInternalName = pInternalName; }

private:
    TOtr_RelatorioDinamico();

    // The reports a menu lists, in list order.
    QList<TSysRelatorio> RelatoriosDoMenu(bool pNorvia);
    // Logs the missing module of pRelatorio the first time it is met.
    void RegistrarModuloAusente(const TSysRelatorio &pRelatorio, const QString &pCaption);

    QString FInternalName;
    QSet<QString> FModulosAusentesRegistrados;

    friend class TConstrutorMenuRelatorios;
};

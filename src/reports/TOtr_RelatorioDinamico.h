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
//
// A click on an entry the user may open shows the report's filter screen "ifSysRelatorio_" +
// report ID, built from the report's filter rows on the first click and shown again as the user
// left it while it stays open; closing it frees it. Its "Gerar" turns the values entered into
// named parameters and hands them, with the report's layout, to the installed report runner.

#include "core/TTipoComum.h"
#include "lookup/TOtr_RelatorioDinamicoUtils.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

class QMenuBar;
class QWidget;
class TPNForm;
class TPNScrollBox;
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

    // What "Gerar" of a filter screen hands the parameters to: the layout to run, the parameter
    // names and their values (same length and order) and the screen's caption. The background
    // runner of stored layouts unless another is set; an empty one puts the runner back.
    using TExecutorRelatorio = std::function<void(int pRelatorioItemID, const QStringList &pNomes,
        const QVariantList &pValores, const QString &pCaption)>;
    static void SetExecutorRelatorio(TExecutorRelatorio pExecutor);

    // Trimmed, without accents, lower case with the first letter upper-cased, the first "(d)"
    // as "(D)", and the letter after the blank upper-cased when there is exactly one blank:
    // "RELATÓRIO DE VENDAS" gives "Relatorio de vendas", "CONTAS PAGAR" "Contas Pagar".
    static QString FormatarDescricao(const QString &pTexto);

private:
    TOtr_RelatorioDinamico();

    // The reports a menu lists, in list order.
    QList<TSysRelatorio> RelatoriosDoMenu(bool pNorvia);
    // Logs the missing module of pRelatorio the first time it is met.
    void RegistrarModuloAusente(const TSysRelatorio &pRelatorio, const QString &pCaption);

    // ---- the filter screen (TOtr_RelatorioDinamico_Filtros.cpp) ----
    // The open filter screen of that name; nullptr when there is none.
    static TPNForm *TelaAberta(const QString &pNome);
    TPNForm *CriarFormRelatorio(const TSysRelatorio &pRelatorio, const QString &pNome);
    void CriarFiltros(TPNForm *pForm, TPNScrollBox *pScrollBox);
    void CarregarFiltros(TConfig *pConfig, const TSysRelatorio &pRelatorio);
    void GerarClick(QObject *Sender);
    void LookupExit(QObject *Sender);
    void LookupButtonClick(QObject *Sender);
    void LookupKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void LookupListaKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void LookupListaButtonClick(QObject *Sender);
    void LookupListaClickLink(QObject *Sender);
    // The description of code pCodigo of kind pTipo through its lookup definition; raises
    // "Lookup não implementado para o campo " + pNomeCampo when the kind has none.
    Variant DescricaoDoCodigo(
        TRelDinamicoTipoLkp pTipo, const QString &pNomeCampo, const QString &pCodigo) const;

    QString FInternalName;
    QSet<QString> FModulosAusentesRegistrados;
    TTipoLookupDefs FFieldLookupDef;

    friend class TConstrutorMenuRelatorios;
    friend class TConstrutorTelaFiltros;
};

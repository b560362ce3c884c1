#pragma once
// The global screen search: every menu entry with a command, with how often the user opened
// it, in one index; a popup of the layout in use lists the ten most used screens or the
// entries matching the typed text, ranked, and choosing one runs the entry's own command.
//
// Matching: the entry's path (great-grandparent, grandparent and parent captions, each with
// " ->", then its own caption, without "&", trimmed, without accents, upper case) contains
// the text; or, with every "," and "->" of the text as a blank, contains each of its words in
// any order (a double-quoted phrase is one word).

#include "core/TNotifyEvent.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QObject;
class QPoint;
class TAlertCommon;
class TIniFile;
class T_MenuDinamicoItem;

namespace GlobalSearch {

enum TTipoPesquisa { TpPsq_MaisAcessadas, TpPsq_Pesquisada };

// One search target (the controller has a usage entry of the same name of its own).
struct TEventos {
    std::function<void(QObject *Sender)> FEvento;
    QPointer<T_MenuDinamicoItem> FMenu;
    QPointer<QAction> FMenuItem;
    int FAcessos = 0;
    int FNiveis = 1;
    bool FEventoFiltrado = false;
    // Great-grandparent, grandparent and parent captions (blank when missing), as indexed.
    QString Nivel1, Nivel2, Nivel3;
    QString Caption;

    QString Caminho() const;
    QObject *Sender() const;
};

QString Normalizar(const QString &pTexto);
// The words of a normalised text: blanks separate, a double-quoted phrase stays one word.
QStringList Palavras(const QString &pNormalizado);
// pSemPalavras: the answer when the text leaves no word to test.
bool Corresponde(const QString &pCaminho, const QString &pTexto, bool pSemPalavras);

// Stable sorts by neighbour swaps, as the lists are ranked.
void OrdenarPorAcessos(QList<TEventos *> &pLista);
void OrdenarPorNivel(QList<TEventos *> &pLista);

// Dashboard popup: caption matches moved to the front up to the eleventh, filtering stops at
// the eleventh match. Answers the ranked copy; FEventoFiltrado marks the matches.
QList<TEventos *> RankearDashboard(const QList<TEventos *> &pIndice, const QString &pTexto);
// Classic popup: the index itself with every caption match first; every entry filtered.
void RankearClassico(QList<TEventos *> &pIndice, const QString &pTexto);

} // namespace GlobalSearch

class TOtr_GlobalSearchMenu {
public:
    static constexpr int kMaisAcessadas = 10;

    // Clears the singleton reference.
    static void INICIALIZAR();
    static TOtr_GlobalSearchMenu &getInstance();
    static bool Existe();

    // The popup of the layout in use, made on first read.
    TAlertCommon *MenuCentral();
    // Rebuilds the index from the main form's menus.
    void SetMenuItens();
    // Opens the popup, with pTexto typed in it when not empty.
    void OpenCentral(const QString &pTexto = QString());
    void FreeAndNilSearchMenu();
    // Where the popup's top-left corner goes, in global coordinates.
    void Posicionar(const QPoint &pOrigem);

    // Appends an index entry (the popups' AddListaSetEvento).
    GlobalSearch::TEventos &Adicionar(std::unique_ptr<GlobalSearch::TEventos> pEvento);
    QList<GlobalSearch::TEventos *> &Eventos() { return FEventos; }
    QList<GlobalSearch::TEventos *> &EventosOrdenados() { return FEventosOrdenados; }
    const QList<GlobalSearch::TEventos *> &EventosMaisAcessadas() const { return FEventosMaisAcessadas; }

    // A use count that is not a number counts as none.
    static int LerAcessos(const TIniFile &pIni, const QString &pMenu);

    ~TOtr_GlobalSearchMenu();

private:
    TOtr_GlobalSearchMenu() = default;
    void preencherListaMaisAcessadas();

    static std::unique_ptr<TOtr_GlobalSearchMenu> FInstancia;

    QPointer<TAlertCommon> FMenuCentral; // owned by the main form, freed here when still alive
    std::vector<std::unique_ptr<GlobalSearch::TEventos>> FDono;
    QList<GlobalSearch::TEventos *> FEventos;
    QList<GlobalSearch::TEventos *> FEventosOrdenados;
    QList<GlobalSearch::TEventos *> FEventosMaisAcessadas;
};

#include "shell/TOtr_GlobalSearchMenu.h"

#include "access/TOtr_Consulta.h"
#include "core/IMainForm.h"
#include "core/TConstanteInitialization.h"
#include "core/TIniFile.h"
#include "core/TPN_String.h"
#include "core/TTipoComum.h"
#include "widgets/TPNMainForm.h"
#include "shell/TOtr_MainController.h"
#include "shell/T_MenuDinamico.h"
#include "shell/TfOtr_SearchMenuCentral.h"

#include <QAction>

using namespace Qt::StringLiterals;

namespace GlobalSearch {

namespace {

QString SemE(const QString &pTexto)
{
    return QString(pTexto).remove(u'&');
}

template <class TAntes> void OrdenarEstavel(QList<GlobalSearch::TEventos *> &pLista, TAntes pTrocar)
{
    bool trocou = true;
    while (trocou) {
        trocou = false;
        for (qsizetype i = 0; i + 1 < pLista.size(); ++i)
            if (pTrocar(*pLista[i], *pLista[i + 1])) {
                pLista.swapItemsAt(i, i + 1);
                trocou = true;
            }
    }
}

bool CaptionContem(const GlobalSearch::TEventos &pEvento, const QString &pNormalizado)
{
    return Normalizar(SemE(pEvento.Caption)).contains(pNormalizado);
}

} // namespace

QString GlobalSearch::TEventos::Caminho() const
{
    QString caminho;
    for (const QString *nivel : { &Nivel1, &Nivel2, &Nivel3 })
        if (!nivel->trimmed().isEmpty())
            caminho += *nivel + u" ->"_s;
    return Normalizar(SemE(caminho + Caption));
}

QObject *GlobalSearch::TEventos::Sender() const
{
    if (FMenu)
        return FMenu.data();
    return FMenuItem.data();
}

QString Normalizar(const QString &pTexto)
{
    return TPN_String::SemAcento(pTexto.trimmed()).toUpper();
}

QStringList Palavras(const QString &pNormalizado)
{
    QStringList palavras;
    QString atual;
    bool frase = false;
    for (const QChar c : pNormalizado) {
        if (c == u'"') {
            frase = !frase;
            continue;
        }
        if (c == u' ' && !frase) {
            if (!atual.isEmpty())
                palavras << atual;
            atual.clear();
            continue;
        }
        atual += c;
    }
    if (!atual.isEmpty())
        palavras << atual;
    return palavras;
}

bool Corresponde(const QString &pCaminho, const QString &pTexto, bool pSemPalavras)
{
    QString texto = Normalizar(pTexto);
    if (pCaminho.contains(texto))
        return true;
    texto.replace(u","_s, u" "_s).replace(u"->"_s, u" "_s);
    const QStringList palavras = Palavras(texto);
    if (palavras.isEmpty())
        return pSemPalavras;
    for (const QString &palavra : palavras)
        if (!pCaminho.contains(palavra))
            return false;
    return true;
}

void OrdenarPorAcessos(QList<GlobalSearch::TEventos *> &pLista)
{
    OrdenarEstavel(pLista, [](const GlobalSearch::TEventos &a, const GlobalSearch::TEventos &b) {
        return a.FAcessos < b.FAcessos;
    });
}

void OrdenarPorNivel(QList<GlobalSearch::TEventos *> &pLista)
{
    OrdenarEstavel(pLista, [](const GlobalSearch::TEventos &a, const GlobalSearch::TEventos &b) {
        return b.FNiveis < a.FNiveis;
    });
}

QList<GlobalSearch::TEventos *> RankearDashboard(
    const QList<GlobalSearch::TEventos *> &pIndice, const QString &pTexto)
{
    constexpr int kLimite = 11;
    const QString normalizado = Normalizar(pTexto);
    QList<GlobalSearch::TEventos *> frente;
    QList<GlobalSearch::TEventos *> resto;
    for (GlobalSearch::TEventos *evento : pIndice) {
        if (frente.size() < kLimite && CaptionContem(*evento, normalizado))
            frente << evento;
        else
            resto << evento;
    }
    QList<GlobalSearch::TEventos *> ordenados = frente + resto;
    int encontrados = 0;
    for (GlobalSearch::TEventos *evento : ordenados) {
        evento->FEventoFiltrado = encontrados < kLimite && Corresponde(evento->Caminho(), pTexto, true);
        if (evento->FEventoFiltrado)
            ++encontrados;
    }
    return ordenados;
}

void RankearClassico(QList<GlobalSearch::TEventos *> &pIndice, const QString &pTexto)
{
    const QString normalizado = Normalizar(pTexto);
    OrdenarPorNivel(pIndice);
    OrdenarEstavel(pIndice, [&normalizado](const GlobalSearch::TEventos &a, const GlobalSearch::TEventos &b) {
        return !CaptionContem(a, normalizado) && CaptionContem(b, normalizado);
    });
    for (GlobalSearch::TEventos *evento : pIndice)
        evento->FEventoFiltrado = Corresponde(evento->Caminho(), pTexto, false);
}

} // namespace GlobalSearch

std::unique_ptr<TOtr_GlobalSearchMenu> TOtr_GlobalSearchMenu::FInstancia;

TOtr_GlobalSearchMenu::~TOtr_GlobalSearchMenu()
{
    FreeAndNilSearchMenu();
}

void TOtr_GlobalSearchMenu::INICIALIZAR()
{
    FInstancia.reset();
}

TOtr_GlobalSearchMenu &TOtr_GlobalSearchMenu::getInstance()
{
    if (!FInstancia)
        FInstancia.reset(new TOtr_GlobalSearchMenu());
    return *FInstancia;
}

bool TOtr_GlobalSearchMenu::Existe()
{
    return FInstancia != nullptr;
}

TAlertCommon *TOtr_GlobalSearchMenu::MenuCentral()
{
    if (!FMenuCentral) {
        QWidget *dono = TPNMainForm::MainForm();
        if (CoresSistema().Tipo != TSysTheme::TSysTheme_Padrao)
            FMenuCentral = new TfOtr_SearchMenuCentralDashboard2(dono);
        else
            FMenuCentral = new TfOtr_SearchMenuCentral(dono);
    }
    return FMenuCentral.data();
}

void TOtr_GlobalSearchMenu::FreeAndNilSearchMenu()
{
    delete FMenuCentral.data();
}

void TOtr_GlobalSearchMenu::Posicionar(const QPoint &pOrigem)
{
    MenuCentral()->move(pOrigem);
}

int TOtr_GlobalSearchMenu::LerAcessos(const TIniFile &pIni, const QString &pMenu)
{
    bool ok = false;
    const int acessos = pIni.ReadString(TOtr_MainControllerGenerica::SecaoPesquisaIni(), pMenu, u"0"_s)
                            .trimmed()
                            .toInt(&ok);
    return ok ? acessos : 0;
}

GlobalSearch::TEventos &TOtr_GlobalSearchMenu::Adicionar(std::unique_ptr<GlobalSearch::TEventos> pEvento)
{
    FEventos << pEvento.get();
    FDono.push_back(std::move(pEvento));
    return *FDono.back();
}

namespace {

bool Oferecido(QObject *pComponente)
{
    if (auto *entrada = qobject_cast<T_MenuDinamicoItem *>(pComponente))
        return entrada->Enabled()
            && !(entrada->MenuPrincipal() && entrada->MenuPrincipal()->objectName() == u"Mn_MaisAcessadas"_s)
            && entrada->objectName() != u"Mn_UsuarioPainelAviso"_s;
    if (auto *item = qobject_cast<QAction *>(pComponente))
        return item->isEnabled() && !item->isSeparator();
    return false;
}

} // namespace

void TOtr_GlobalSearchMenu::SetMenuItens()
{
    TOtr_Consulta::CriaPesquisaIni();
    auto *popup = dynamic_cast<IGlobalSearch *>(MenuCentral());
    TIniFile ini(ArquivoPesquisaIni);
    FEventos.clear();
    FEventosOrdenados.clear();
    FEventosMaisAcessadas.clear();
    FDono.clear();
    if (TPNMainForm *principal = TPNMainForm::MainForm()) {
        const bool dinamico
            = qobject_cast<TfOtr_SearchMenuCentralDashboard2 *>(FMenuCentral.data()) != nullptr;
        const QList<QObject *> componentes
            = dinamico ? QList<QObject *>(principal->children()) : [principal] {
                  QList<QObject *> itens;
                  for (QAction *item : principal->findChildren<QAction *>())
                      itens << item;
                  return itens;
              }();
        for (QObject *componente : componentes)
            if (Oferecido(componente)
                && (dinamico ? qobject_cast<T_MenuDinamicoItem *>(componente) != nullptr
                             : qobject_cast<QAction *>(componente) != nullptr))
                popup->AddListaSetEvento(componente, ini);
    }
    preencherListaMaisAcessadas();
}

void TOtr_GlobalSearchMenu::preencherListaMaisAcessadas()
{
    GlobalSearch::OrdenarPorAcessos(FEventos);
    FEventosMaisAcessadas = FEventos.mid(0, kMaisAcessadas);
}

void TOtr_GlobalSearchMenu::OpenCentral(const QString &pTexto)
{
    TAlertCommon *popup = MenuCentral();
    auto *pesquisa = dynamic_cast<IGlobalSearch *>(popup);
    if (!pTexto.isEmpty())
        pesquisa->setEdPesquisaText(pTexto);
    if (!pesquisa->getPesquisaText().isEmpty())
        pesquisa->MostrarTelasPesquisadas();
    else
        pesquisa->MostrarTelasMaisAcessadas();
    if (!popup->isVisible())
        popup->show();
    popup->Animation(false);
}

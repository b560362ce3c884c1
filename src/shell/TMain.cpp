#include "shell/TMain.h"

#include "core/TPN_Geral.h"
#include "shell/TAlertasShell.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

// The alert service starts this long after the window was first shown.
constexpr int kEsperaAlertas = 1000;

QString SemAtalho(const QString &pCaption)
{
    return QString(pCaption).remove(QLatin1Char('&'));
}

QMenu *SubMenu(const QList<QAction *> &pAcoes, const QString &pCaption)
{
    for (QAction *acao : pAcoes)
        if (acao->menu() && SemAtalho(acao->text()) == pCaption)
            return acao->menu();
    return nullptr;
}

QAction *Entrada(const QList<QAction *> &pAcoes, const QString &pCaption)
{
    for (QAction *acao : pAcoes)
        if (!acao->menu() && !acao->isSeparator() && SemAtalho(acao->text()) == pCaption)
            return acao;
    return nullptr;
}

} // namespace

TMain::TMain(QWidget *pParent)
    : TMainBase(pParent)
{
}

TMain::~TMain() = default;

void TMain::FormCreate()
{
    Controlador().Inicializar(this);
}

void TMain::showEvent(QShowEvent *pEvento)
{
    TPNMainForm::showEvent(pEvento);
    if (!FMostrado) {
        FMostrado = true;
        FormShow();
        QTimer::singleShot(kEsperaAlertas, this, [this] { TAlertasShell::IniciarAlertas(this); });
    }
}

void TMain::FormShow()
{
    getMainMenu()->clear();
    FClickHandlers.clear();
    getRecMenu().clear();
    Controlador().SetMenus(this);
}

// ---- menus ------------------------------------------------------------------------------------

TClickHandler TMain::ClickHandler(QAction *pAcao) const
{
    return FClickHandlers.value(pAcao);
}

void TMain::SetClickHandler(QAction *pAcao, TClickHandler pHandler)
{
    const bool novo = !FClickHandlers.contains(pAcao);
    FClickHandlers.insert(pAcao, std::move(pHandler));
    if (novo)
        connect(pAcao, &QAction::triggered, this, [this, pAcao] {
            if (const TClickHandler handler = FClickHandlers.value(pAcao))
                handler(pAcao);
        });
}

QObject *TMain::CaminharMenu(const QStringList &pCaminho)
{
    QMenuBar *barra = getMainMenu();
    QMenu *menu = nullptr;
    for (qsizetype i = 0; i + 1 < pCaminho.size(); ++i) {
        const QList<QAction *> acoes = menu ? menu->actions() : barra->actions();
        QMenu *sub = SubMenu(acoes, pCaminho[i]);
        if (!sub)
            sub = menu ? menu->addMenu(pCaminho[i]) : barra->addMenu(pCaminho[i]);
        menu = sub;
    }
    const QString ultimo = pCaminho.last();
    QAction *acao = Entrada(menu ? menu->actions() : barra->actions(), ultimo);
    if (!acao)
        acao = menu ? menu->addAction(ultimo) : barra->addAction(ultimo);
    return acao;
}

void TMain::CriarDivisoria(const QStringList &pCaminho)
{
    if (pCaminho.isEmpty())
        return;
    QMenuBar *barra = getMainMenu();
    QMenu *menu = nullptr;
    for (const QString &caption : pCaminho) {
        QMenu *sub = SubMenu(menu ? menu->actions() : barra->actions(), caption);
        if (!sub)
            sub = menu ? menu->addMenu(caption) : barra->addMenu(caption);
        menu = sub;
    }
    menu->addSeparator();
}

void TMain::CriarMenu(const QStringList &pCaminho, const QString &pMenu, bool pEnabled)
{
    if (pCaminho.isEmpty())
        return;
    auto *acao = static_cast<QAction *>(CaminharMenu(pCaminho));
    acao->setObjectName(pMenu);
    acao->setEnabled(pEnabled);
    SetClickHandler(acao, [](QObject *Sender) { Controlador().ClickMenu(Sender); });
}

void TMain::SetMenuItens()
{
    TOtr_MainController &controlador = Controlador();
    controlador.FEventos.clear();
    for (QAction *acao : getMainMenu()->findChildren<QAction *>()) {
        const TClickHandler handler = ClickHandler(acao);
        if (!handler)
            continue;
        controlador.FEventos.append(
            { handler, acao, TOtr_MainControllerGenerica::LerAcessos(acao->objectName()) });
        SetClickHandler(acao, [](QObject *Sender) { Controlador().ShowClickGenerico(Sender); });
    }
}

void TMain::PreencheTelasMaisAcessadas()
{
    QMenu *popup = getPopMnMaisAcessados();
    const QList<TEventos> &eventos = Controlador().FEventos;
    int mostrados = 0;
    for (qsizetype i = 0; i < eventos.size() && mostrados < 10; ++i) {
        if (eventos[i].FAcessos <= 0)
            continue;
        auto *entrada = qobject_cast<QAction *>(eventos[i].FMenu);
        QMenu *pai = entrada ? qobject_cast<QMenu *>(entrada->parent()) : nullptr;
        QMenu *avo = pai ? qobject_cast<QMenu *>(pai->parent()) : nullptr;
        const QString caption = CaptionMaisAcessada(avo ? SemAtalho(avo->title()) : QString(),
            pai ? SemAtalho(pai->title()) : QString(), EntradaCaption(eventos[i].FMenu));
        QAction *item = popup->addAction(caption);
        item->setProperty("Tag", static_cast<int>(i));
        connect(item, &QAction::triggered, this, [item] { Controlador().ShowClickBarraDinamica(item); });
        ++mostrados;
    }
}

// ---- screens ----------------------------------------------------------------------------------

bool TMain::PodeAbrirTela() const
{
    return !TPN_Geral::ManipulandoCampos();
}

void TMain::MostrarPainelInicial()
{
    if (auto *painel = dynamic_cast<TPNForm *>(getDashboard()))
        painel->show();
}

void TMain::MenuDinamico()
{
    MenuDinamicoRelatorios(getMainMenu());
}

#include "shell/TMain.h"

#include "access/TPN_ControleUsuario.h"
#include "access/TPN_Mensagem.h"
#include "access/T_ModulosSistema.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/Rtl_Ansi.h"
#include "core/TExceptions.h"
#include "core/TPN_CRC32.h"
#include "core/TPN_Geral.h"
#include "platform/widgets/TPNControles.h"
#include "shell/TRegistroTelas.h"
#include "shell/TTaskbarTabMgr.h"
#include "shell/T_MainValidaForm.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>

namespace {

TOtr_MainController &Controlador()
{
    TOtr_MainController *controlador = TOtr_MainController::getInstance();
    if (!controlador)
        throw TExceptionErroInterno(QStringLiteral("O controlador principal não foi criado."));
    return *controlador;
}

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

// " (" + the menu code of the module + ")": the CRC-32 of its upper-cased name.
QString SufixoCodigo(const QString &pModulo)
{
    const auto crc = static_cast<quint32>(StringCrc32(Rtl::ToAnsi(pModulo.toUpper())));
    return QStringLiteral(" (%1)").arg(crc, 8, 16, QLatin1Char('0')).toUpper();
}

QString ModuloDaTela(const QString &pMenu, const QString &pFormClass)
{
    if (pMenu == QLatin1String("Mn_ControleEntrega") || pMenu == QLatin1String("Mn_ControleEntregaProcesso"))
        return QStringLiteral("FuncControleEntrega");
    if (pMenu == QLatin1String("Mn_GradeProduto"))
        return QStringLiteral("TfCad_ProdutoGrade");
    return pFormClass;
}

} // namespace

TMain::TMain(QWidget *pParent)
    : TPNMainForm(pParent)
{
    IMainFormMenus::Instalar(this);
}

TMain::~TMain()
{
    if (IMainFormMenus::Instalado() == this)
        IMainFormMenus::Instalar(nullptr);
}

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

QAction *TMain::CaminharMenu(const QStringList &pCaminho)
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
    QAction *acao = CaminharMenu(pCaminho);
    acao->setObjectName(pMenu);
    acao->setEnabled(pEnabled);
    SetClickHandler(acao, [](QObject *Sender) { Controlador().ClickMenu(Sender); });
}

void TMain::CriarMenu(
    const QStringList &pCaminho, const QString &pFormClass, const QString &pMenu, bool pEnabled)
{
    CriarMenu(pCaminho, pMenu, pEnabled);
    RegistrarMenuTela(CaminharMenu(pCaminho), pFormClass);
}

void TMain::RegistrarMenuTela(QAction *pMenu, const QString &pFormClass)
{
    const QString modulo = ModuloDaTela(pMenu->objectName(), pFormClass);
    const TSysModulo sysModulo = TPN_ControleUsuario::ProcuraModulo(modulo, T_ModulosSistema::Modulos());
    if (Controlador().PermissaoTipo(sysModulo) == TSysPermicao::SysPerc_Nao)
        pMenu->setEnabled(false);
    if (GSysCfg().Geral.CodigoMenuUtiliza)
        pMenu->setText(pMenu->text() + SufixoCodigo(modulo));
    if (getRecMenu().contains(pMenu))
        throw TExceptionErroInterno(
            QStringLiteral("A entrada de menu \"%1\" já está registrada.").arg(pMenu->objectName()));
    getRecMenu().insert(pMenu, { pFormClass, pMenu, TRegistroTelas::RegisterForm(pFormClass) });
}

TRecMenu &TMain::getRecMenu()
{
    return Controlador().FRecMenu;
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
        QStringList partes;
        auto *entrada = qobject_cast<QAction *>(eventos[i].FMenu);
        QMenu *pai = entrada ? qobject_cast<QMenu *>(entrada->parent()) : nullptr;
        QMenu *avo = pai ? qobject_cast<QMenu *>(pai->parent()) : nullptr;
        if (avo && !avo->title().trimmed().isEmpty())
            partes << SemAtalho(avo->title()) + QStringLiteral(" ->");
        if (pai && !pai->title().trimmed().isEmpty())
            partes << SemAtalho(pai->title()) + QStringLiteral(" ->");
        partes << (entrada ? SemAtalho(entrada->text()) : eventos[i].FMenu->objectName());
        QAction *item = popup->addAction(partes.join(QString()));
        item->setProperty("Tag", static_cast<int>(i));
        connect(item, &QAction::triggered, this, [item] { Controlador().ShowClickBarraDinamica(item); });
        ++mostrados;
    }
}

// ---- screens ----------------------------------------------------------------------------------

void TMain::ShowModuloChines(QObject *Sender)
{
    Controlador().showModuloChines(Sender ? Sender->property("Tag").toInt() : 0);
}

QString TMain::CaptionDaTela(const QString &pFormClass) const
{
    for (const TMenuRec &registro : std::as_const(Controlador().FRecMenu))
        if (registro.FormClass == pFormClass)
            if (const auto *acao = qobject_cast<const QAction *>(registro.Menu))
                return SemAtalho(acao->text());
    return pFormClass;
}

void TMain::MostrarCarregando(bool pVisivel)
{
    TPNPanel *painel = getPnlCarregandoTela();
    painel->setVisible(pVisivel);
    if (pVisivel)
        painel->raise();
}

void TMain::ShowForm(QPointer<QObject> &FormVariavel, const QString &FormClass)
{
    ShowForm(FormClass);
    FormVariavel = TRegistroTelas::Instancia(FormClass);
}

void TMain::ShowForm(const QString &pFormClass)
{
    if (TPN_Geral::ManipulandoCampos())
        return;
    if (!T_ModulosSistema::ModulosExcecoes().contains(pFormClass)
        && !TPN_ControleUsuario::Permissao(pFormClass, T_ModulosSistema::Modulos())) {
        TPN_Mensagem::Aviso(QStringLiteral("ACESSO RESTRITO!"));
        return;
    }
    if (!TRegistroTelas::Registrada(pFormClass)) {
        TPN_Mensagem::Aviso(TRegistroTelas::TextoNaoDisponivel(CaptionDaTela(pFormClass)));
        return;
    }
    MostrarCarregando(true);
    QCoreApplication::processEvents();
    try {
        TPNForm *tela = TRegistroTelas::Abrir(pFormClass, Qt::WindowMaximized);
        if (tela) {
            if (QMdiSubWindow *janela = tela->MdiSubWindow())
                janela->show();
            SetActiveClose(tela);
            AddFormLista(tela);
        }
    } catch (...) {
        MostrarCarregando(false);
        throw;
    }
    MostrarCarregando(false);
}

void TMain::AddFormLista(TPNForm *pForm)
{
    QTabBar *abas = getTbCtrl();
    const QString caption = pForm->Caption().trimmed();
    int indice = -1;
    for (int i = 0; i < abas->count(); ++i)
        if (abas->tabText(i).trimmed() == caption)
            indice = i;
    if (indice < 0)
        indice = abas->addTab(pForm->Caption());
    abas->setCurrentIndex(indice);
    Controlador().FActTaskBar->AddTab(pForm);
}

void TMain::SetActiveClose(TPNForm *pForm)
{
    QPointer<TPNForm> tela = pForm;
    const bool instalado = static_cast<bool>(pForm->OnClose);
    pForm->OnClose = [this, tela](QObject *, TCloseAction &Action) {
        if (tela)
            TelaFormClose(tela, Action);
    };
    QMdiSubWindow *janela = pForm->MdiSubWindow();
    if (janela && !instalado)
        connect(janela, &QMdiSubWindow::windowStateChanged, this,
            [this, tela](Qt::WindowStates, Qt::WindowStates pNovo) {
                if (tela && (pNovo & Qt::WindowActive))
                    TelaFormActivate(tela);
            });
}

void TMain::TelaFormActivate(TPNForm *pForm)
{
    QTabBar *abas = getTbCtrl();
    for (int i = 0; i < abas->count(); ++i)
        if (abas->tabText(i).trimmed() == pForm->Caption().trimmed())
            abas->setCurrentIndex(i);
}

void TMain::TelaFormClose(TPNForm *pForm, TCloseAction &Action)
{
    if (TPN_Geral::ManipulandoCampos()) {
        Action = TCloseAction::caNone;
        return;
    }
    Action = T_MainValidaForm::FormObrigatorioFechamento(pForm) ? TCloseAction::caFree : TCloseAction::caHide;
    RemoverLista(pForm);
    if (getTbCtrl()->count() == 0)
        if (auto *painel = dynamic_cast<TPNForm *>(getDashboard()))
            painel->show();
}

void TMain::RemoverLista(TPNForm *pForm)
{
    QTabBar *abas = getTbCtrl();
    for (int i = abas->count() - 1; i >= 0; --i)
        if (abas->tabText(i).trimmed() == pForm->Caption().trimmed())
            abas->removeTab(i);
    Controlador().FActTaskBar->RemoveTab(pForm);
}

void TMain::FecharTelaAtiva()
{
    TPNForm *tela = ActiveMDIChild();
    if (!tela || !tela->CloseQuery())
        return;
    VoltarPaginas(tela);
    tela->Close();
}

void TMain::MostrarTelaPorTitulo(const QString &pCaption)
{
    for (TPNForm *tela : MDIChildren())
        if (tela->Caption() == pCaption) {
            if (QMdiSubWindow *janela = tela->MdiSubWindow()) {
                janela->show();
                MDIClient()->setActiveSubWindow(janela);
            }
            tela->show();
            return;
        }
}

void TMain::MenuDinamico()
{
    // The dynamic-report menus come with the dynamic reports.
}

// ---- contracts --------------------------------------------------------------------------------

IMainForm *MainFormInterface()
{
    return dynamic_cast<IMainForm *>(TPNMainForm::MainForm());
}

IMainForm &MainFormObrigatorio()
{
    IMainForm *main = MainFormInterface();
    if (!main)
        throw TExceptionRecursoNaoDisponivel(
            QStringLiteral("O Main Form não implementa a Interface necessaria! (IMainForm)"));
    return *main;
}

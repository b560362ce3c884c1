#include "shell/TOtr_MainController.h"
#include "shell/TOtr_GlobalSearchMenu.h"

#include "access/TLoginCredencialAutomatica.h"
#include "access/TOtr_Consulta.h"
#include "access/TPN_ControleUsuario.h"
#include "access/TPN_Mensagem.h"
#include "access/TfOtr_SplashScreen.h"
#include "core/TPN_Process.h"
#include "core/TPN_Sistema.h"
#include "core/T_Download.h"
#include "widgets/TPNMainForm.h"
#include "shell/TAlertasShell.h"
#include "shell/TRedesenhoSuspenso.h"
#include "shell/TRegistroTelas.h"
#include "shell/TTaskbarTabMgr.h"
#include "shell/T_MenuDinamico.h"
#include "shell/TfCfg_ImpressoraPadraoModal.h"

#include <QApplication>
#include <QMdiArea>
#include <QRandomGenerator>
#include <QTimer>

#include <memory>

namespace {

constexpr int kIntervaloAfterShow = 300;

TOtr_MainControllerGenerica::TEncerrar &Encerramento()
{
    static TOtr_MainControllerGenerica::TEncerrar encerrar;
    return encerrar;
}

TOtr_MainControllerGenerica::TReiniciar &Reinicio()
{
    static TOtr_MainControllerGenerica::TReiniciar reiniciar;
    return reiniciar;
}

// The new instance starts once this one has ended and released its database.
bool ReiniciarPrograma()
{
    return TPN_Process::PedirReinicio(
        { QCoreApplication::applicationFilePath(), {}, QCoreApplication::applicationDirPath() });
}

void ProcessarMensagens()
{
    QCoreApplication::processEvents();
}

QMdiArea *AreaFilhos(TPNForm *pMain)
{
    auto *principal = qobject_cast<TPNMainForm *>(pMain);
    return principal ? principal->MDIClient() : nullptr;
}

} // namespace

bool EhPainelInicial(const QObject *pForm)
{
    const QString nome = pForm->objectName();
    return nome.compare(QStringLiteral("fOtr_Dashboard"), Qt::CaseInsensitive) == 0
        || nome.compare(QStringLiteral("fOtr_AtualizacaoMeuSistema"), Qt::CaseInsensitive) == 0;
}

// ---- TOtr_MainControllerGenerica --------------------------------------------------------------

TOtr_MainControllerGenerica::TOtr_MainControllerGenerica(QObject *AOwner)
    : QObject(AOwner)
    , FDownload(new T_Download(this))
{
}

TOtr_MainControllerGenerica::~TOtr_MainControllerGenerica() = default;

QString TOtr_MainControllerGenerica::SecaoPesquisaIni()
{
    return QStringLiteral("Caldrix.exe");
}

int TOtr_MainControllerGenerica::LerAcessos(const QString &pMenu)
{
    bool ok = false;
    const int acessos
        = TOtr_Consulta::GetIniStr(SecaoPesquisaIni(), pMenu, QStringLiteral("0")).trimmed().toInt(&ok);
    return ok ? acessos : 0;
}

void TOtr_MainControllerGenerica::InstalarEncerramento(TEncerrar pEncerrar)
{
    Encerramento() = std::move(pEncerrar);
}

void TOtr_MainControllerGenerica::InstalarReinicio(TReiniciar pReiniciar)
{
    Reinicio() = std::move(pReiniciar);
}

IMainFormMenus *TOtr_MainControllerGenerica::MainMenus() const
{
    return dynamic_cast<IMainFormMenus *>(FMainForm.data());
}

void TOtr_MainControllerGenerica::Inicializar(IMainFormMenus *pMain)
{
    FMainForm = dynamic_cast<TPNForm *>(pMain);
    delete FActTaskBar;
    FActTaskBar = new TTaskbarTabMgr(this);
    FActTaskBar->SetActive(true);
    delete FTimerInicializacao;
    FTimerInicializacao = new QTimer(this);
    FTimerInicializacao->setInterval(kIntervaloAfterShow);
    FTimerInicializacao->setProperty("Tag", 0);
    connect(FTimerInicializacao, &QTimer::timeout, this, &TOtr_MainControllerGenerica::InicializaAfterShow);
    FTimerInicializacao->start();
    CriarPopupMenuPgCtrl();
}

void TOtr_MainControllerGenerica::InicializaAfterShow()
{
    if (FTimerInicializacao->property("Tag").toInt() == 1)
        return;
    FTimerInicializacao->setProperty("Tag", 1);
    if (!TPNMainForm::MainForm() || !MainMenus()) {
        FTimerInicializacao->setProperty("Tag", 0);
        return;
    }
    FTimerInicializacao->stop();
    if (FSplash) {
        FSplash->updateProgress(QStringLiteral("Consultando Faturas"));
        FSplash->updateProgress(QStringLiteral("Criando o Dashboard"));
    }
    MostrarPainelInicial();
    if (FSplash)
        FSplash->updateProgress(QStringLiteral("Carregando Configurações"));
    TOtr_Consulta::CriaPesquisaIni();
    if (auto *main = dynamic_cast<IMainForm *>(FMainForm.data()))
        main->MenuDinamico();
    FEventos.clear();
    MainMenus()->SetMenuItens();
    OrdernarLista();
    if (QWidget *pesquisa = MainMenus()->getEdPesquisa()) {
        TOtr_GlobalSearchMenu &busca = TOtr_GlobalSearchMenu::getInstance();
        busca.Posicionar(pesquisa->mapToGlobal(QPoint(0, 0)));
        busca.SetMenuItens();
    }
    FIniciado = true;
}

void TOtr_MainControllerGenerica::OrdernarLista()
{
    bool trocou = true;
    while (trocou) {
        trocou = false;
        for (qsizetype i = 0; i + 1 < FEventos.size(); ++i)
            if (FEventos[i].FAcessos < FEventos[i + 1].FAcessos) {
                FEventos.swapItemsAt(i, i + 1);
                trocou = true;
            }
    }
    if (IMainFormMenus *main = MainMenus())
        main->PreencheTelasMaisAcessadas();
}

void TOtr_MainControllerGenerica::ShowClickGenerico(QObject *Sender)
{
    if (!Sender)
        return;
    for (TEventos &evento : FEventos) {
        if (evento.FMenu != Sender || !evento.FEvento)
            continue;
        evento.FEvento(Sender);
        ++evento.FAcessos;
        TOtr_Consulta::SetIniStr(SecaoPesquisaIni(), Sender->objectName(), QString::number(evento.FAcessos));
        return;
    }
}

void TOtr_MainControllerGenerica::ShowClickBarraDinamica(QObject *Sender)
{
    if (!Sender)
        return;
    // The dashboard's list entries carry the index in their own Tag.
    const auto *item = qobject_cast<const T_MenuDinamicoItem *>(Sender);
    const QVariant tag = item ? QVariant(item->Tag) : Sender->property("Tag");
    if (!tag.isValid())
        return;
    const int indice = tag.toInt();
    if (indice >= 0 && indice < FEventos.size())
        ShowClickGenerico(FEventos[indice].FMenu);
}

TSysPermicao TOtr_MainControllerGenerica::PermissaoTipo(const TSysModulo &pModulo) const
{
    return TPN_ControleUsuario::PermissaoTipo(pModulo);
}

void TOtr_MainControllerGenerica::FecharTelas(bool pPaineisIniciais)
{
    auto *principal = qobject_cast<TPNMainForm *>(FMainForm.data());
    if (!principal)
        return;
    QList<TPNForm *> telas = principal->MDIChildren();
    for (qsizetype i = telas.size() - 1; i >= 0; --i) {
        QPointer<TPNForm> tela = telas[i];
        if (!tela || EhPainelInicial(tela) != pPaineisIniciais)
            continue;
        for (const TTaskbarTabMgr::TTab &tab : FActTaskBar->TabsPorCaption(tela->Caption())) {
            if (tab.Form)
                tab.Form->show();
            ProcessarMensagens();
        }
        try {
            // Close asks the screen first; a screen that refuses stays open with its tab.
            if (tela)
                tela->Close();
        } catch (...) {
        }
        ProcessarMensagens();
    }
}

bool TOtr_MainControllerGenerica::TarefasPendentes()
{
    const int restantes = FActTaskBar ? FActTaskBar->Count() : 0;
    if (restantes == 0)
        return false;
    TPN_Mensagem::Aviso(
        QStringLiteral("\nConclua as %1 tarefas pendentes e tente novamente.").arg(restantes));
    return true;
}

void TOtr_MainControllerGenerica::Encerrar()
{
    if (Encerramento()) {
        Encerramento()();
        return;
    }
    QCoreApplication::exit(0);
}

void TOtr_MainControllerGenerica::clickFechar(QObject *)
{
    if (!TPN_Mensagem::Confirmacao(QStringLiteral("Você deseja realmente finalizar o sistema?")))
        return;
    {
        TRedesenhoSuspenso redesenho(AreaFilhos(FMainForm));
        FecharTelas(false);
    }
    if (TarefasPendentes())
        return;
    Encerrar();
}

void TOtr_MainControllerGenerica::clickLogout(QObject *)
{
    {
        TRedesenhoSuspenso redesenho(AreaFilhos(FMainForm));
        FecharTelas(false);
        FecharTelas(true);
    }
    if (TarefasPendentes())
        return;
    TLoginCredencialAutomatica::Excluir();
    const bool iniciou = Reinicio() ? Reinicio()() : ReiniciarPrograma();
    if (!iniciou) {
        TPN_Mensagem::Aviso(QStringLiteral("Não foi possível iniciar o Caldrix novamente."));
        return;
    }
    Encerrar();
}

void TOtr_MainControllerGenerica::clickMinimize(QObject *)
{
    if (FMainForm)
        FMainForm->showMinimized();
}

// ---- TOtr_MainController ----------------------------------------------------------------------

namespace {

std::unique_ptr<TOtr_MainController> &Instancia()
{
    static std::unique_ptr<TOtr_MainController> instancia;
    return instancia;
}

} // namespace

TOtr_MainController::TOtr_MainController(QObject *AOwner)
    : TOtr_MainControllerGenerica(AOwner)
{
    FFlagNotificacaoCliente = true;
    FFlagPainelAviso = true;
}

void TOtr_MainController::INICIALIZAR()
{
    Instancia() = std::make_unique<TOtr_MainController>();
}

TOtr_MainController *TOtr_MainController::getInstance()
{
    return Instancia().get();
}

void TOtr_MainController::OpenPatternPrinters()
{
    TfCfg_ImpressoraPadraoModal dialogo;
    dialogo.ShowModal();
}

void TOtr_MainController::MostrarPainelInicial()
{
    if (IMainFormMenus *main = MainMenus())
        if (IDashboard *painel = main->getDashboard())
            painel->Atualizar();
}

void TOtr_MainController::ClickPainelAviso(QObject *)
{
    MainFormObrigatorio().ShowForm(QStringLiteral("TfOtr_PainelAviso"));
}

void TOtr_MainController::ClickNotificacaoCliente(QObject *)
{
    MainFormObrigatorio().ShowForm(QStringLiteral("TfCad_NotificacaoCliente"));
}

void TOtr_MainController::ClickHistoricoNotificacao()
{
    MainFormObrigatorio().ShowForm(QStringLiteral("TfCns_NotificacaoRecebida"));
}

// The notice-board and customer-notice links only where the controller offers them.
void TOtr_MainController::AbrirCentralAlertas()
{
    TLinksCentral links;
    if (FFlagPainelAviso)
        links.AbrirPainelCentral = [](QObject *pSender) { getInstance()->ClickPainelAviso(pSender); };
    if (FFlagNotificacaoCliente)
        links.AbrirNotificacaoCliente
            = [](QObject *pSender) { getInstance()->ClickNotificacaoCliente(pSender); };
    links.AbrirHistorico = [](QObject *) { getInstance()->ClickHistoricoNotificacao(); };
    if (!TAlertasShell::MostrarCentral(links))
        TPN_Mensagem::Aviso(TRegistroTelas::TextoNaoDisponivel(QStringLiteral("Central de Notificações")));
}

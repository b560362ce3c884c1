#include "shell/TMainBase.h"

#include "access/TPN_ControleUsuario.h"
#include "access/TPN_Mensagem.h"
#include "access/T_ModulosSistema.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/Rtl_Ansi.h"
#include "core/TExceptions.h"
#include "core/TPN_CRC32.h"
#include "core/TPN_Geral.h"
#include "widgets/TPNControles.h"
#include "shell/TRegistroTelas.h"
#include "shell/TTaskbarTabMgr.h"
#include "shell/T_MainValidaForm.h"
#include "shell/T_MenuDinamico.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>

namespace {

// " (" + the menu code of the module + ")": the CRC-32 of its upper-cased name.
QString SufixoCodigo(const QString &pModulo)
{
    const auto crc = static_cast<quint32>(StringCrc32(Rtl::ToAnsi(pModulo.toUpper())));
    return QStringLiteral(" (%1)").arg(crc, 8, 16, QLatin1Char('0')).toUpper();
}

TMainBase::TMenuDinamicoRelatorios &MenuDinamicoInstalado()
{
    static TMainBase::TMenuDinamicoRelatorios menu;
    return menu;
}

TMainBase::TCriarControleAgenda &ControleAgendaInstalado()
{
    static TMainBase::TCriarControleAgenda criar;
    return criar;
}

constexpr int kClienteCasa = 1;

QString ModuloDaTela(const QString &pMenu, const QString &pFormClass)
{
    if (pMenu == QLatin1String("Mn_ControleEntrega") || pMenu == QLatin1String("Mn_ControleEntregaProcesso"))
        return QStringLiteral("FuncControleEntrega");
    if (pMenu == QLatin1String("Mn_GradeProduto"))
        return QStringLiteral("TfCad_ProdutoGrade");
    return pFormClass;
}

} // namespace

TMainBase::TMainBase(QWidget *pParent)
    : TPNMainForm(pParent)
{
    IMainFormMenus::Instalar(this);
}

TMainBase::~TMainBase()
{
    if (IMainFormMenus::Instalado() == this)
        IMainFormMenus::Instalar(nullptr);
}

void TMainBase::InstalarMenuDinamico(TMenuDinamicoRelatorios pMenu)
{
    MenuDinamicoInstalado() = std::move(pMenu);
}

TMainBase::TCriarVigiaRequisicao &VigiaRequisicaoInstalada()
{
    static TMainBase::TCriarVigiaRequisicao criar;
    return criar;
}

void TMainBase::InstalarVigiaRequisicao(TCriarVigiaRequisicao pCriar)
{
    VigiaRequisicaoInstalada() = std::move(pCriar);
}

// The right of the request screen's own module, asked without any login prompt: a window that
// opens must not stop on an administrator's login.
void TMainBase::CriarVigiaRequisicao()
{
    if (!VigiaRequisicaoInstalada() || FVigiaRequisicao)
        return;
    bool permitido = false;
    try {
        const TSysModulo modulo
            = TPN_ControleUsuario::ProcuraModulo(QStringLiteral("TfCad_Requisicao"), T_ModulosSistema::Modulos());
        permitido = TPN_ControleUsuario::PermissaoTipo(modulo) != TSysPermicao::SysPerc_Nao;
    } catch (const std::exception &) {
        permitido = false;
    }
    if (permitido)
        FVigiaRequisicao = VigiaRequisicaoInstalada()(this);
}

void TMainBase::InstalarControleAgenda(TCriarControleAgenda pCriar)
{
    ControleAgendaInstalado() = std::move(pCriar);
}

void TMainBase::CriarControleAgenda()
{
    if (ControleAgendaInstalado() && !FControleAgenda)
        FControleAgenda = ControleAgendaInstalado()(this);
}

void TMainBase::MenuDinamicoRelatorios(QObject *pMenu)
{
    if (MenuDinamicoInstalado() && pMenu)
        MenuDinamicoInstalado()(this, pMenu, InstalacaoDaCasa());
}

bool TMainBase::InstalacaoDaCasa()
{
    const int cliente = GSysCfg().Geral.CIEmpresaID;
    return cliente == 0 || cliente == kClienteCasa;
}

TOtr_MainController &TMainBase::Controlador()
{
    TOtr_MainController *controlador = TOtr_MainController::getInstance();
    if (!controlador)
        throw TExceptionErroInterno(QStringLiteral("O controlador principal não foi criado."));
    return *controlador;
}

// ---- menu entries -----------------------------------------------------------------------------

QString TMainBase::EntradaCaption(const QObject *pEntrada)
{
    if (const auto *acao = qobject_cast<const QAction *>(pEntrada))
        return QString(acao->text()).remove(QLatin1Char('&'));
    if (const auto *item = qobject_cast<const T_MenuDinamicoItem *>(pEntrada))
        return item->Caption();
    return pEntrada ? pEntrada->objectName() : QString();
}

void TMainBase::EntradaSetCaption(QObject *pEntrada, const QString &pCaption)
{
    if (auto *acao = qobject_cast<QAction *>(pEntrada))
        acao->setText(pCaption);
    else if (auto *item = qobject_cast<T_MenuDinamicoItem *>(pEntrada))
        item->setCaption(pCaption);
}

void TMainBase::EntradaSetEnabled(QObject *pEntrada, bool pEnabled)
{
    if (auto *acao = qobject_cast<QAction *>(pEntrada))
        acao->setEnabled(pEnabled);
    else if (auto *item = qobject_cast<T_MenuDinamicoItem *>(pEntrada))
        item->setEnabled(pEnabled);
}

QString TMainBase::CaptionMaisAcessada(const QString &pAvo, const QString &pPai, const QString &pEntrada)
{
    QString caption;
    if (!pAvo.trimmed().isEmpty())
        caption += pAvo + QStringLiteral(" ->");
    if (!pPai.trimmed().isEmpty())
        caption += pPai + QStringLiteral(" ->");
    return caption + pEntrada;
}

int TMainBase::AbaAposFechar(int pSelecionada, int pFechada, int pAntes, int pDepois)
{
    if (pDepois == pAntes || pDepois == 0 || pSelecionada < 0)
        return -1;
    if (pFechada < pSelecionada || (pFechada == pSelecionada && pSelecionada == pDepois))
        return pSelecionada - 1;
    return pSelecionada;
}

void TMainBase::CriarMenu(
    const QStringList &pCaminho, const QString &pFormClass, const QString &pMenu, bool pEnabled)
{
    if (pCaminho.isEmpty())
        return;
    CriarMenu(pCaminho, pMenu, pEnabled);
    RegistrarMenuTela(CaminharMenu(pCaminho), pFormClass);
}

void TMainBase::RegistrarMenuTela(QObject *pMenu, const QString &pFormClass)
{
    const QString modulo = ModuloDaTela(pMenu->objectName(), pFormClass);
    const TSysModulo sysModulo = TPN_ControleUsuario::ProcuraModulo(modulo, T_ModulosSistema::Modulos());
    if (Controlador().PermissaoTipo(sysModulo) == TSysPermicao::SysPerc_Nao)
        EntradaSetEnabled(pMenu, false);
    if (GSysCfg().Geral.CodigoMenuUtiliza)
        EntradaSetCaption(pMenu, EntradaCaption(pMenu) + SufixoCodigo(modulo));
    if (getRecMenu().contains(pMenu))
        throw TExceptionErroInterno(
            QStringLiteral("A entrada de menu \"%1\" já está registrada.").arg(pMenu->objectName()));
    getRecMenu().insert(pMenu, { pFormClass, pMenu, TRegistroTelas::RegisterForm(pFormClass) });
}

TRecMenu &TMainBase::getRecMenu()
{
    return Controlador().FRecMenu;
}

// ---- screens ----------------------------------------------------------------------------------

void TMainBase::ShowModuloChines(QObject *Sender)
{
    Controlador().showModuloChines(Sender ? Sender->property("Tag").toInt() : 0);
}

QString TMainBase::CaptionDaTela(const QString &pFormClass) const
{
    for (const TMenuRec &registro : std::as_const(Controlador().FRecMenu))
        if (registro.FormClass == pFormClass && registro.Menu)
            return EntradaCaption(registro.Menu);
    return pFormClass;
}

void TMainBase::MostrarCarregando(bool pVisivel)
{
    TPNPanel *painel = getPnlCarregandoTela();
    if (pVisivel) {
        if (auto *texto = painel->findChild<QLabel *>())
            texto->setText(QStringLiteral("Carregando tela... aguarde."));
        painel->show();
        painel->raise();
        // The strip paints before the screen's construction keeps the main thread busy.
        QCoreApplication::processEvents();
    } else {
        painel->hide();
    }
}

void TMainBase::ShowForm(QPointer<QObject> &FormVariavel, const QString &FormClass)
{
    ShowForm(FormClass);
    FormVariavel = TRegistroTelas::Instancia(FormClass);
}

void TMainBase::ShowForm(const QString &pFormClass)
{
    if (!PodeAbrirTela())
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
    try {
        TPNForm *tela = TRegistroTelas::Abrir(pFormClass, Qt::WindowMaximized);
        if (tela) {
            if (QMdiSubWindow *janela = tela->MdiSubWindow()) {
                // Its tab names it and closes it: a caption bar of its own would only repeat them.
                janela->setWindowFlag(Qt::FramelessWindowHint);
                janela->showMaximized();
            }
            SetActiveClose(tela);
            AddFormLista(tela);
        }
    } catch (...) {
        MostrarCarregando(false);
        throw;
    }
    MostrarCarregando(false);
}

int TMainBase::IndiceAba(const QString &pCaption)
{
    QTabBar *abas = getTbCtrl();
    for (int i = 0; i < abas->count(); ++i)
        if (abas->tabText(i).trimmed() == pCaption.trimmed())
            return i;
    return -1;
}

void TMainBase::AddFormLista(TPNForm *pForm)
{
    if (IndiceAba(pForm->Caption()) >= 0)
        return;
    QTabBar *abas = getTbCtrl();
    const int indice = abas->addTab(pForm->Caption());
    Controlador().FActTaskBar->AddTab(pForm);
    abas->setCurrentIndex(indice);
}

void TMainBase::RemoverAba(TPNForm *pForm)
{
    const int indice = IndiceAba(pForm->Caption());
    if (indice >= 0)
        getTbCtrl()->removeTab(indice);
    if (getTbCtrl()->count() == 0)
        getTbCtrl()->setCurrentIndex(-1);
    Controlador().FActTaskBar->RemoveTab(pForm);
}

void TMainBase::AtivarAba(const QString &pCaption)
{
    const int indice = IndiceAba(pCaption);
    if (indice >= 0)
        getTbCtrl()->setCurrentIndex(indice);
}

void TMainBase::SetActiveClose(TPNForm *pForm)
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

void TMainBase::TelaFormActivate(TPNForm *pForm)
{
    AtivarAba(pForm->Caption());
}

void TMainBase::TelaFormClose(TPNForm *pForm, TCloseAction &Action)
{
    if (TPN_Geral::ManipulandoCampos()) {
        Action = TCloseAction::caNone;
        return;
    }
    Action = T_MainValidaForm::FormObrigatorioFechamento(pForm) ? TCloseAction::caFree : TCloseAction::caHide;
    RemoverAba(pForm);
    if (getTbCtrl()->count() == 0)
        MostrarPainelInicial();
}

void TMainBase::FecharTelaAtiva()
{
    FecharTela(ActiveMDIChild());
}

void TMainBase::FecharTela(TPNForm *pForm)
{
    if (!pForm || !pForm->CloseQuery())
        return;
    VoltarPaginas(pForm);
    pForm->Close();
}

void TMainBase::MostrarTelaPorTitulo(const QString &pCaption)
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

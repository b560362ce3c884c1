#include "shell/Tfrm_BarraModularMainController.h"

#include "access/TPN_ControleUsuario.h"
#include "access/TPN_Mensagem.h"
#include "access/T_ModulosSistema.h"
#include "core/TExceptions.h"
#include "core/TPN_Geral.h"
#include "core/TTipoComum.h"
#include "data/TPN_DataBase.h"
#include "widgets/TPNForm.h"
#include "widgets/TPNMainForm.h"
#include "shell/IMainForm.h"
#include "shell/TAlertasShell.h"
#include "shell/TMainBase.h"
#include "shell/TOtr_MainController.h"
#include "shell/TRedesenhoSuspenso.h"
#include "shell/TRegistroTelas.h"
#include "shell/TTaskbarTabMgr.h"
#include "shell/TfCfg_CoresSistema.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "widgets/TPNIcones.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kTagBarra = 999;
constexpr int kLarguraPesquisa = 337;
constexpr int kLarguraPesquisaEstreita = 200;
constexpr int kTelaLarga = 1366;
constexpr int kListaLarga = 380;
constexpr int kListaEstreita = 280;
constexpr int kTamanhoIcone = 16;

TOtr_MainController &Controlador()
{
    return *TOtr_MainController::getInstance();
}

QSize AreaDaTelaPrincipal()
{
    const QScreen *tela = QGuiApplication::primaryScreen();
    return tela ? tela->availableGeometry().size() : QSize();
}

int LarguraDaTela()
{
    const QScreen *tela = QGuiApplication::primaryScreen();
    return tela ? tela->geometry().width() : 0;
}

} // namespace

Tfrm_BarraModularMainController::Tfrm_BarraModularMainController(QWidget *AOwner)
    : TPNFrame(AOwner)
{
    setObjectName(QStringLiteral("frm_BarraModular"));
    CriarControles();
    CriarMenus();
    const bool lista = ModoLista();
    CmbBox_Forms->setVisible(lista);
    Btn_Fechar->setVisible(lista);
    TbCtrl_Forms->setVisible(!lista);
    Ed_Pesquisa->setFixedWidth(LarguraPesquisa(LarguraDaTela()));
    JvArwBtn_Modulos->hide();
    JvArwBtn_ReplicacaoStatus->setVisible(TPN_DataBase::TableExists(QStringLiteral("CHANGE_SATELITE"))
        || TPN_DataBase::TableExists(QStringLiteral("CHANGE_CENTRAL")));
    TAlertasShell::VincularContador(Lbl_MessageCount, Shp_MessageCount);
    TPN_Interface::SetupInterface(this);
    LigarEventos();
    for (QWidget *oculto : { JvArrowBtn_AcessoRemoto, JvArwBtn_Ajuda, JvArrowButton1, JvArwBtn_Suporte })
        oculto->hide();
    FrameCanResize();
}

int Tfrm_BarraModularMainController::LarguraPesquisa(int pLarguraTela)
{
    return pLarguraTela < kTelaLarga ? kLarguraPesquisaEstreita : kLarguraPesquisa;
}

int Tfrm_BarraModularMainController::LarguraLista(const QSize &pAreaTrabalho)
{
    return pAreaTrabalho.height() > 601 && pAreaTrabalho.width() > 801 ? kListaLarga : kListaEstreita;
}

bool Tfrm_BarraModularMainController::ModoLista() const
{
    return CoresSistema().ModeloNavegacao == TNavegacao::TNav_Lista;
}

QToolButton *Tfrm_BarraModularMainController::CriarBotao(
    const QString &pNome, const QString &pCaption, const QString &pHint, TPNIcone pIcone)
{
    auto *botao = new QToolButton(pnTitulo);
    botao->setObjectName(pNome);
    botao->setText(pCaption.isEmpty() ? pHint : pCaption);
    botao->setToolTip(pHint);
    botao->setIcon(TPNIcones::Icone(pIcone, QColor(0x40, 0x40, 0x40), kTamanhoIcone));
    botao->setIconSize(QSize(kTamanhoIcone, kTamanhoIcone));
    botao->setToolButtonStyle(Qt::ToolButtonTextOnly);
    botao->setAutoRaise(true);
    botao->setCursor(Qt::PointingHandCursor);
    pnTitulo->layout()->addWidget(botao);
    return botao;
}

void Tfrm_BarraModularMainController::CriarControles()
{
    auto *leiaute = new QVBoxLayout(this);
    leiaute->setContentsMargins(0, 0, 0, 0);
    leiaute->setSpacing(0);
    pnTitulo = new TPNPanel(this);
    pnTitulo->setObjectName(QStringLiteral("pnTitulo"));
    pnTitulo->setFixedHeight(27);
    // The row never widens the window: where its buttons' captions do not fit, they show their
    // icons instead (AjustarBotoesALargura).
    pnTitulo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    pnTitulo->installEventFilter(this);
    auto *linha = new QHBoxLayout(pnTitulo);
    linha->setContentsMargins(2, 0, 2, 0);
    linha->setSpacing(1);

    CmbBox_Forms = new QComboBox(pnTitulo);
    CmbBox_Forms->setObjectName(QStringLiteral("CmbBox_Forms"));
    CmbBox_Forms->setProperty("Tag", kTagBarra);
    linha->addWidget(CmbBox_Forms);
    JvArrBtn_MaisAcessados = CriarBotao(
        QStringLiteral("JvArrBtn_MaisAcessados"), {}, QStringLiteral("Favoritos (TOP 10)"), TPNIcone::Estrela);
    Ed_Pesquisa = new QLineEdit(pnTitulo);
    Ed_Pesquisa->setObjectName(QStringLiteral("Ed_Pesquisa"));
    Ed_Pesquisa->setPlaceholderText(QStringLiteral("Digite aqui para pesquisar"));
    linha->addWidget(Ed_Pesquisa);
    JvArwBtn_Link = CriarBotao(QStringLiteral("JvArwBtn_Link"), QStringLiteral("Links Uteis"),
        QStringLiteral("Links Úteis"), TPNIcone::Link);
    JvArrowButton1
        = CriarBotao(QStringLiteral("JvArrowButton1"), {}, QStringLiteral("Outras Soluções"), TPNIcone::Menu);
    JvArwBtn_Modulos = CriarBotao(QStringLiteral("JvArwBtn_Modulos"), {}, QStringLiteral("Módulos"), TPNIcone::Quadro);
    Btn_FaturaVencida
        = CriarBotao(QStringLiteral("Btn_FaturaVencida"), {}, QStringLiteral("Fatura Vencida"), TPNIcone::Aviso);
    Btn_FaturaAberta = CriarBotao(
        QStringLiteral("Btn_FaturaAberta"), {}, QStringLiteral("Fatura em Aberto"), TPNIcone::Informacao);
    Btn_FaturaVencida->hide();
    Btn_FaturaAberta->hide();
    JvArwBtn_Util = CriarBotao(
        QStringLiteral("JvArwBtn_Util"), {}, QStringLiteral("BackUp do Sistema"), TPNIcone::BancoDeDados);
    JvArwBtn_Logout
        = CriarBotao(QStringLiteral("JvArwBtn_Logout"), {}, QStringLiteral("Fazer Logoff"), TPNIcone::Sair);
    JvArwBtn_CorSistema = CriarBotao(
        QStringLiteral("JvArwBtn_CorSistema"), {}, QStringLiteral("Tema por Usuário"), TPNIcone::Pincel);
    JvArwBtn_MeuSistema
        = CriarBotao(QStringLiteral("JvArwBtn_MeuSistema"), {}, QStringLiteral("Meu Sistema"), TPNIcone::Casa);
    JvArwBtn_ReplicacaoStatus = CriarBotao(QStringLiteral("JvArwBtn_ReplicacaoStatus"), {},
        QStringLiteral("Status da Replicação"), TPNIcone::Recarregar);
    JvArwBtn_GerarAssinatura = CriarBotao(QStringLiteral("JvArwBtn_GerarAssinatura"), {},
        QStringLiteral("Gerar Assinatura E-mail"), TPNIcone::Email);
    JvArwBtn_Alerta = CriarBotao(QStringLiteral("JvArwBtn_Alerta"), {}, QStringLiteral("Alertas"), TPNIcone::Sino);
    // The badge sits over the alert button's top right corner.
    Shp_MessageCount = new TPNPanel(JvArwBtn_Alerta);
    Shp_MessageCount->setObjectName(QStringLiteral("Shp_MessageCount"));
    Shp_MessageCount->setGeometry(0, 0, 10, 10);
    Shp_MessageCount->hide();
    Lbl_MessageCount = new TPNLabel(Shp_MessageCount);
    Lbl_MessageCount->setObjectName(QStringLiteral("Lbl_MessageCount"));
    Lbl_MessageCount->setAlignment(Qt::AlignCenter);
    Lbl_MessageCount->hide();
    JvArwBtn_MinhaAgenda = CriarBotao(
        QStringLiteral("JvArwBtn_MinhaAgenda"), {}, QStringLiteral("Minha Agenda"), TPNIcone::Calendario);
    linha->addStretch(1);
    JvArwBtn_Ajuda = CriarBotao(QStringLiteral("JvArwBtn_Ajuda"), {}, QStringLiteral("Manual"), TPNIcone::Ajuda);
    JvArwBtn_Suporte
        = CriarBotao(QStringLiteral("JvArwBtn_Suporte"), {}, QStringLiteral("Suporte"), TPNIcone::Comentarios);
    JvArrowBtn_AcessoRemoto = CriarBotao(
        QStringLiteral("JvArrowBtn_AcessoRemoto"), {}, QStringLiteral("Acesso Remoto"), TPNIcone::Monitor);
    Btn_Fechar = new TPNButton(pnTitulo);
    Btn_Fechar->setObjectName(QStringLiteral("Btn_Fechar"));
    Btn_Fechar->SetTag(kTagBarra);
    Btn_Fechar->setText(QStringLiteral("Fechar"));
    Btn_Fechar->setFixedSize(72, 21);
    linha->addWidget(Btn_Fechar);

    TbCtrl_Forms = new QTabBar(this);
    TbCtrl_Forms->setObjectName(QStringLiteral("TbCtrl_Forms"));
    TbCtrl_Forms->setProperty("Tag", kTagBarra);
    TbCtrl_Forms->setExpanding(false);
    TbCtrl_Forms->setTabsClosable(true);
    TbCtrl_Forms->setMovable(true);
    ManterAlturaDeUmaFileiraDeAbas(*TbCtrl_Forms);
    leiaute->addWidget(pnTitulo);
    leiaute->addWidget(TbCtrl_Forms);
}

void Tfrm_BarraModularMainController::CriarMenus()
{
    PopMen_Link = new QMenu(this);
    PopMen_Link->setObjectName(QStringLiteral("PopMen_Link"));
    const struct {
        const char *Caption;
        int Tag;
    } links[] = {
        { "Consulta Nfe (Validade Jurídica)", 0 },
        { "Nota Fiscal Paulista", 1 },
        { "Sintegra - Cadastro de Inscrições Estaduais e CNPJ", 2 },
        { "Consulta Nacional ao CNPJ", 3 },
        { "Consulta ao CPF", 4 },
        { "Consulta aos Optantes pelo Simples Nacional", 7 },
        { "Acesso a Nfe da Prefeitura de S.P.", 8 },
        { "Prest. de Serviços de Outros Municipios (fora de SP)", 9 },
        { "Pesquisa de CEP e Endereços", 10 },
        { "Norvia Sistemas  - Ultimas Atualizações", 12 },
    };
    for (const auto &link : links) {
        QAction *item = PopMen_Link->addAction(QString::fromUtf8(link.Caption));
        item->setObjectName(QStringLiteral("PopMen_Link%1").arg(link.Tag));
        item->setProperty("Tag", link.Tag);
        FCliques.Definir(item, [this, tag = link.Tag](QObject *) {
            ExecutarProtegido(this, [tag] { Controlador().showLinkUteis(tag); });
        });
    }
    PopMen_Back = new QMenu(this);
    PopMen_Back->setObjectName(QStringLiteral("PopMen_Back"));
    const char *utilitarios[] = { "Backup", "Restaurar", "Upload" };
    for (int tag = 0; tag < 3; ++tag) {
        QAction *item = PopMen_Back->addAction(QString::fromLatin1(utilitarios[tag]));
        item->setObjectName(QStringLiteral("PopMen_Back%1").arg(tag));
        item->setProperty("Tag", tag);
        FCliques.Definir(item, [this, tag](QObject *) {
            ExecutarProtegido(this, [tag] { Controlador().showNorviaUtil(tag); });
        });
    }
    PopMn_MaisAcessados = new QMenu(this);
    PopMn_MaisAcessados->setObjectName(QStringLiteral("PopMn_MaisAcessados"));
    for (const auto &[botao, menu] :
        { std::pair { JvArwBtn_Link, PopMen_Link }, std::pair { JvArwBtn_Util, PopMen_Back },
            std::pair { JvArrBtn_MaisAcessados, PopMn_MaisAcessados } }) {
        botao->setMenu(menu);
        botao->setPopupMode(QToolButton::InstantPopup);
    }
}

void Tfrm_BarraModularMainController::LigarEventos()
{
    const auto protegido = [this](QToolButton *pBotao, std::function<void()> pAcao) {
        connect(pBotao, &QToolButton::clicked, this,
            [this, acao = std::move(pAcao)] { ExecutarProtegido(this, acao); });
    };
    protegido(JvArwBtn_Logout, [this] { Controlador().clickLogout(JvArwBtn_Logout); });
    protegido(JvArwBtn_ReplicacaoStatus,
        [this] { Controlador().clickShowStatusReplicacao(JvArwBtn_ReplicacaoStatus); });
    protegido(
        JvArwBtn_GerarAssinatura, [this] { Controlador().ClickGerarAssinatura(JvArwBtn_GerarAssinatura); });
    protegido(JvArwBtn_CorSistema, [this] { JvArwBtn_CorSistemaClick(); });
    protegido(JvArwBtn_MeuSistema, [this] { JvArwBtn_MeuSistemaClick(); });
    protegido(JvArwBtn_Alerta, [] { Controlador().AbrirCentralAlertas(); });
    protegido(JvArwBtn_MinhaAgenda, [this] { ShowAgenda(); });
    protegido(JvArwBtn_Ajuda, [] { Controlador().OpenAjuda(); });
    protegido(JvArwBtn_Suporte, [] { Controlador().OpenSuporte(); });
    Ed_Pesquisa->installEventFilter(this);
    TbCtrl_Forms->installEventFilter(this);
    Lbl_MessageCount->OnClick = [](QObject *) { Controlador().AbrirCentralAlertas(); };
    connect(Btn_Fechar, &QPushButton::clicked, this,
        [this] { ExecutarProtegido(this, [] { MainFormObrigatorio().FecharTelaAtiva(); }); });
    connect(TbCtrl_Forms, &QTabBar::currentChanged, this,
        [this](int pIndice) { ExecutarProtegido(this, [&] { TbCtrl_FormsChange(pIndice); }); });
    // After "Meu Sistema" the bar's current tab is still current to Qt: a click on it changes nothing.
    connect(TbCtrl_Forms, &QTabBar::tabBarClicked, this, [this](int pIndice) {
        if (FSemSelecao && pIndice >= 0 && pIndice == TbCtrl_Forms->currentIndex())
            ExecutarProtegido(this, [&] { TbCtrl_FormsChange(pIndice); });
    });
    connect(TbCtrl_Forms, &QTabBar::tabCloseRequested, this,
        [this](int pIndice) { ExecutarProtegido(this, [&] { TbCtrl_FormsClose(pIndice); }); });
    connect(CmbBox_Forms, &QComboBox::activated, this,
        [this](int pIndice) { ExecutarProtegido(this, [&] { CmbBox_FormsChange(pIndice); }); });
}

bool Tfrm_BarraModularMainController::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    // The box only opens the search popup, which has a box of its own over it.
    if (pObjeto == Ed_Pesquisa && pEvento->type() == QEvent::MouseButtonPress) {
        Controlador().ShowSearchMenu();
        return true;
    }
    if (pObjeto == pnTitulo && (pEvento->type() == QEvent::Resize || pEvento->type() == QEvent::LayoutRequest))
        AjustarBotoesALargura();
    if (pObjeto == TbCtrl_Forms && pEvento->type() == QEvent::MouseButtonPress) {
        auto *clique = static_cast<QMouseEvent *>(pEvento);
        if (clique->button() == Qt::MiddleButton) {
            ExecutarProtegido(this, [&] { TbCtrl_FormsMouseDown(clique); });
            return true;
        }
    }
    return TPNFrame::eventFilter(pObjeto, pEvento);
}

void Tfrm_BarraModularMainController::resizeEvent(QResizeEvent *pEvento)
{
    TPNFrame::resizeEvent(pEvento);
    FrameCanResize();
}

int Tfrm_BarraModularMainController::LarguraComTexto(const QToolButton &pBotao)
{
    // The style's frame around the content is the same for a caption as for an icon.
    const QFontMetrics metricas = pBotao.fontMetrics();
    const int texto = metricas.size(Qt::TextShowMnemonic, pBotao.text()).width() + 2 * metricas.horizontalAdvance(u' ');
    const int conteudo = pBotao.toolButtonStyle() == Qt::ToolButtonIconOnly ? pBotao.iconSize().width() : texto;
    return pBotao.sizeHint().width() - conteudo + texto;
}

void Tfrm_BarraModularMainController::AjustarBotoesALargura()
{
    QLayout *linha = pnTitulo->layout();
    const QMargins margens = linha->contentsMargins();
    int largura = margens.left() + margens.right();
    int visiveis = 0;
    QList<QToolButton *> botoes;
    for (int i = 0; i < linha->count(); ++i) {
        QWidget *widget = linha->itemAt(i)->widget();
        if (!widget || widget->isHidden())
            continue;
        ++visiveis;
        if (auto *botao = qobject_cast<QToolButton *>(widget)) {
            botoes << botao;
            largura += LarguraComTexto(*botao);
        } else {
            largura += linha->itemAt(i)->sizeHint().width();
        }
    }
    largura += qMax(0, visiveis - 1) * linha->spacing();
    const Qt::ToolButtonStyle estilo = largura <= pnTitulo->width() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly;
    for (QToolButton *botao : std::as_const(botoes))
        botao->setToolButtonStyle(estilo);
}

void Tfrm_BarraModularMainController::FrameCanResize()
{
    CmbBox_Forms->setFixedWidth(LarguraLista(AreaDaTelaPrincipal()));
}

// ---- the list of open screens -------------------------------------------------------------------

int Tfrm_BarraModularMainController::IndiceAba(const QString &pCaption) const
{
    for (int i = 0; i < TbCtrl_Forms->count(); ++i)
        if (TbCtrl_Forms->tabText(i).trimmed() == pCaption.trimmed())
            return i;
    return -1;
}

int Tfrm_BarraModularMainController::IndiceLista(const QString &pCaption) const
{
    for (int i = 0; i < CmbBox_Forms->count(); ++i)
        if (CmbBox_Forms->itemText(i).trimmed() == pCaption.trimmed())
            return i;
    return -1;
}

int Tfrm_BarraModularMainController::AbaSelecionada() const
{
    return FSemSelecao ? -1 : TbCtrl_Forms->currentIndex();
}

void Tfrm_BarraModularMainController::SelecionarAba(int pIndice)
{
    const QSignalBlocker bloqueio(TbCtrl_Forms);
    TbCtrl_Forms->setCurrentIndex(pIndice);
    FSemSelecao = pIndice < 0;
    FAbaAnterior = pIndice;
}

void Tfrm_BarraModularMainController::AddLista(const QString &pCaption)
{
    if (IndiceLista(pCaption) < 0) {
        CmbBox_Forms->addItem(pCaption);
        CmbBox_Forms->model()->sort(0);
        CmbBox_Forms->setCurrentIndex(IndiceLista(pCaption));
    }
    if (IndiceAba(pCaption) >= 0)
        return;
    int indice = 0;
    {
        const QSignalBlocker bloqueio(TbCtrl_Forms);
        indice = TbCtrl_Forms->addTab(pCaption);
    }
    if (auto *dono = qobject_cast<TPNMainForm *>(window()))
        for (TPNForm *tela : dono->MDIChildren())
            if (tela->Caption() == pCaption) {
                Controlador().FActTaskBar->AddTab(tela);
                break;
            }
    SelecionarAba(indice);
}

void Tfrm_BarraModularMainController::RemoveLista(const QString &pCaption)
{
    if (const int item = IndiceLista(pCaption); item >= 0) {
        CmbBox_Forms->removeItem(item);
        if (CmbBox_Forms->count() == 0)
            Btn_Fechar->hide();
    }
    if (const int aba = IndiceAba(pCaption); aba >= 0) {
        {
            const QSignalBlocker bloqueio(TbCtrl_Forms);
            TbCtrl_Forms->removeTab(aba);
        }
        if (TbCtrl_Forms->count() == 0)
            SelecionarAba(-1);
        else if (!FSemSelecao)
            FAbaAnterior = TbCtrl_Forms->currentIndex();
    }
    const QList<TTaskbarTabMgr::TTab> tabs = Controlador().FActTaskBar->TabsPorCaption(pCaption);
    if (!tabs.isEmpty())
        Controlador().FActTaskBar->RemoveTab(tabs.first().Form);
}

void Tfrm_BarraModularMainController::SetActive(const QString &pCaption)
{
    if (const int item = IndiceLista(pCaption); item >= 0)
        CmbBox_Forms->setCurrentIndex(item);
    if (const int aba = IndiceAba(pCaption); aba >= 0)
        SelecionarAba(aba);
    Controlador().FActTaskBar->SetTabActive(pCaption);
}

void Tfrm_BarraModularMainController::ShowActive(const QString &pCaption)
{
    MainFormObrigatorio().MostrarTelaPorTitulo(pCaption);
    Btn_Fechar->setVisible(ModoLista());
}

void Tfrm_BarraModularMainController::TbCtrl_FormsChange(int pIndice)
{
    // The layout editor keeps the current screen where it is.
    if (TPN_Geral::ManipulandoCampos()) {
        SelecionarAba(FSemSelecao ? -1 : FAbaAnterior);
        return;
    }
    if (TbCtrl_Forms->count() == 0)
        return;
    FSemSelecao = false;
    FAbaAnterior = pIndice;
    ShowActive(TbCtrl_Forms->tabText(pIndice >= 0 ? pIndice : 0));
}

// Every tab has its close button here, so the tab's own screen is brought forward first.
void Tfrm_BarraModularMainController::TbCtrl_FormsClose(int pIndice)
{
    if (TPN_Geral::ManipulandoCampos() || pIndice < 0)
        return;
    IMainForm &principal = MainFormObrigatorio();
    principal.MostrarTelaPorTitulo(TbCtrl_Forms->tabText(pIndice));
    principal.FecharTelaAtiva();
}

void Tfrm_BarraModularMainController::TbCtrl_FormsMouseDown(QMouseEvent *pEvento)
{
    if (TPN_Geral::ManipulandoCampos() || pEvento->button() != Qt::MiddleButton)
        return;
    const int pressionada = TbCtrl_Forms->tabAt(pEvento->position().toPoint());
    if (pressionada < 0)
        return;
    const int selecionada = AbaSelecionada();
    const int antes = TbCtrl_Forms->count();
    {
        TRedesenhoSuspenso redesenho(window());
        TbCtrl_FormsClose(pressionada);
    }
    if (const int restaurada
        = TMainBase::AbaAposFechar(selecionada, pressionada, antes, TbCtrl_Forms->count());
        restaurada >= 0)
        TbCtrl_FormsChange(restaurada);
}

void Tfrm_BarraModularMainController::CmbBox_FormsChange(int pIndice)
{
    if (CmbBox_Forms->count() > 0 && pIndice >= 0)
        ShowActive(CmbBox_Forms->itemText(pIndice));
}

// ---- buttons ------------------------------------------------------------------------------------

// A program built without the agenda's screens says the screen is not there, rather than
// checking a right to a screen it cannot open.
void Tfrm_BarraModularMainController::ShowAgenda()
{
    const QString tela = QStringLiteral("TfOtr_MinhaAgenda");
    if (!TRegistroTelas::Registrada(tela)) {
        TPN_Mensagem::Aviso(TRegistroTelas::TextoNaoDisponivel(QStringLiteral("Minha Agenda")));
        return;
    }
    MainFormObrigatorio().ShowForm(tela);
}

void Tfrm_BarraModularMainController::JvArwBtn_CorSistemaClick()
{
    if (!TPN_ControleUsuario::Permissao(QStringLiteral("TfCfg_CoresSistema"), T_ModulosSistema::Modulos()))
        throw TExceptionValidacao(QStringLiteral("Acesso não permitido!"));
    TfCfg_CoresSistema::AbrirTemaPorUsuario(TPNMainForm::MainForm());
}

void Tfrm_BarraModularMainController::JvArwBtn_MeuSistemaClick()
{
    TPNMainForm *principal = TPNMainForm::MainForm();
    if (auto *menus = dynamic_cast<IMainFormMenus *>(principal))
        if (auto *painel = dynamic_cast<TPNForm *>(menus->getDashboard())) {
            if (QMdiSubWindow *janela = painel->MdiSubWindow()) {
                janela->show();
                principal->MDIClient()->setActiveSubWindow(janela);
            }
            painel->show();
        }
    SelecionarAba(-1);
    CmbBox_Forms->setCurrentIndex(-1);
    Btn_Fechar->hide();
}

#include "shell/TfMainDashboard2.h"

#include "access/TPN_Mensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/Rtl_Ansi.h"
#include "core/TDadosGerais.h"
#include "core/TPN_Versao.h"
#include "core/TTipoComum.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNIcones.h"
#include "shell/TAlertasShell.h"
#include "shell/TOtr_GlobalSearchMenu.h"
#include "shell/TOtr_MainController.h"
#include "shell/TRegistroTelas.h"
#include "shell/T_MenuDinamico.h"
#include "ui_vcl/toolkit/TPN_InterfaceTema.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabBar>
#include <QVBoxLayout>

#include <tuple>

namespace {

constexpr int kAlturaBarraSuperior = 7;
constexpr int kAlturaCabecalho = 57;
constexpr int kAlturaMenu = 32;
constexpr int kAlturaAbas = 30;
constexpr int kAlturaCarregando = 20;
constexpr int kCorCarregando = 16756059;
constexpr int kCaracteresBase = 17;
constexpr int kFonteUsuario = 16;
constexpr int kFonteBase = 11;

void Fonte(QWidget *pControle, const QString &pNome, int pPixels, bool pNegrito = false)
{
    QFont fonte(pNome);
    fonte.setPixelSize(pPixels);
    fonte.setBold(pNegrito);
    pControle->setFont(fonte);
}

// A caption in a fixed-width header label is shown whole: where the designed font makes it
// wider than the label (a long user name or database alias), the font steps down until it fits.
void TextoInteiro(QLabel *pRotulo, const QString &pTexto, int pPixels)
{
    constexpr int kMenorFonte = 7;
    QFont fonte = pRotulo->font();
    fonte.setPixelSize(pPixels);
    while (fonte.pixelSize() > kMenorFonte
        && QFontMetrics(fonte).horizontalAdvance(pTexto) > pRotulo->contentsRect().width())
        fonte.setPixelSize(fonte.pixelSize() - 1);
    pRotulo->setFont(fonte);
    pRotulo->setText(pTexto);
}

TPNPanel *Painel(const QString &pNome, QWidget *pParent, int pTag)
{
    auto *painel = new TPNPanel(pParent);
    painel->setObjectName(pNome);
    painel->SetTag(pTag);
    return painel;
}

TPNLabel *Rotulo(const QString &pNome, QWidget *pParent, int pTag = 0)
{
    auto *rotulo = new TPNLabel(pParent);
    rotulo->setObjectName(pNome);
    rotulo->SetTag(pTag);
    return rotulo;
}

} // namespace

TfMainDashboard2::TfMainDashboard2(QWidget *pParent)
    : TMainDashboard(pParent)
{
    setObjectName(QStringLiteral("fMainDashboard2"));
    SetCaption(QStringLiteral("Norvia Sistemas - Principal"));
    setWindowFlag(Qt::FramelessWindowHint);
    Fonte(this, QStringLiteral("Am"), 11);
    resize(1172, 670);
    CriarControles();
    FormCreate();
    TAlertasShell::VincularContador(Lbl_MessageCount, Shp_MessageCount);
}

TfMainDashboard2::~TfMainDashboard2() = default;

QWidget *TfMainDashboard2::getEdPesquisa()
{
    return Ed_ConsultaTelas;
}

TPNLabel *TfMainDashboard2::CriarIcone(const QString &pNome, TPNIcone pIcone, QWidget *pParent)
{
    TPNLabel *icone = Rotulo(pNome, pParent, -701);
    const TPNGlifo glifo = TPNIcones::Glifo(pIcone);
    QFont fonte(glifo.Familia);
    fonte.setPixelSize(21);
    icone->setFont(fonte);
    icone->setText(glifo.Codigo);
    icone->setAlignment(Qt::AlignCenter);
    TPN_Tema::CorFonte(icone, 0xFFFFFF);
    return icone;
}

TPanelMenuTopDinamico *TfMainDashboard2::CriarBarraMenu(
    const QString &pNome, QWidget *pParent, QRect pGeometria)
{
    auto *barra = new TPanelMenuTopDinamico(pParent, true);
    barra->setObjectName(pNome);
    barra->DefinirTransparente(true);
    barra->setGeometry(pGeometria);
    barra->setCursor(Qt::PointingHandCursor);
    return barra;
}

void TfMainDashboard2::CriarControles()
{
    auto *leiaute = qobject_cast<QVBoxLayout *>(layout());
    leiaute->setSpacing(0);

    Pnl_BarraSuperior = Painel(QStringLiteral("Pnl_BarraSuperior"), this, -702);
    Pnl_BarraSuperior->setFixedHeight(kAlturaBarraSuperior);
    Pnl_BarraSuperior->installEventFilter(this);

    RzPanel1 = Painel(QStringLiteral("RzPanel1"), this, 0);
    RzPanel1->setFixedHeight(kAlturaCabecalho);
    CriarCabecalho(RzPanel1);

    Pnl_Menu = new TPanelMenuTopDinamico(this, true);
    Pnl_Menu->setObjectName(QStringLiteral("Pnl_Menu"));
    Pnl_Menu->setFixedHeight(kAlturaMenu);
    Pnl_Menu->DefinirCor(CoresSistema().CorTitulo);

    CriarAbas();

    Pnl_CarregandoTela = Painel(QStringLiteral("Pnl_CarregandoTela"), this, -2);
    Pnl_CarregandoTela->setFixedHeight(kAlturaCarregando);
    TPN_Tema::Pintar(Pnl_CarregandoTela, kCorCarregando);
    auto *carregando = new QHBoxLayout(Pnl_CarregandoTela);
    carregando->setContentsMargins(4, 0, 4, 0);
    TPNLabel *textoCarregando = Rotulo(QStringLiteral("Lbl_CarregandoTela"), Pnl_CarregandoTela);
    Fonte(textoCarregando, QStringLiteral("Segoe UI Semibold"), 13);
    TPN_Tema::CorFonte(textoCarregando, 0xFFFFFF);
    carregando->addWidget(textoCarregando);
    Pnl_CarregandoTela->hide();

    leiaute->insertWidget(0, Pnl_BarraSuperior);
    leiaute->insertWidget(1, RzPanel1);
    leiaute->insertWidget(2, Pnl_Menu);
    leiaute->insertWidget(3, RzPanel4);
    leiaute->addWidget(Pnl_CarregandoTela);

    RzPanel8 = Painel(QStringLiteral("RzPanel8"), this, -702);
    RzPanel8->setFixedSize(81, 20);
    auto *botoes = new QHBoxLayout(RzPanel8);
    botoes->setContentsMargins(0, 0, 0, 0);
    botoes->setSpacing(0);
    for (auto [botao, nome, caption] : { std::tuple { &Btn_Minimizar, "Btn_Minimizar", "―" },
             std::tuple { &Btn_Fechar, "Btn_Fechar", "X" } }) {
        *botao = new TPNButton(RzPanel8);
        (*botao)->setObjectName(QString::fromLatin1(nome));
        (*botao)->setText(QString::fromUtf8(caption));
        (*botao)->setFlat(true);
        (*botao)->setCursor(Qt::PointingHandCursor);
        Fonte(*botao, QStringLiteral("Segoe UI Semibold"), 16);
        TPN_Tema::CorFonte(*botao, 0xFFFFFF);
        botoes->addWidget(*botao);
    }
    PosicionarBotoesJanela();
}

void TfMainDashboard2::CriarCabecalho(QWidget *pCabecalho)
{
    auto *leiaute = new QHBoxLayout(pCabecalho);
    leiaute->setContentsMargins(0, 0, 0, 0);
    leiaute->setSpacing(0);

    RzPanel3 = Painel(QStringLiteral("RzPanel3"), pCabecalho, -702);
    RzPanel3->setFixedWidth(120);
    auto *logo = new QVBoxLayout(RzPanel3);
    logo->setContentsMargins(5, 5, 5, 0);
    Image5 = new TPNImage(RzPanel3);
    Image5->setObjectName(QStringLiteral("Image5"));
    Image5->setAlignment(Qt::AlignCenter);
    Lbl_Versao = Rotulo(QStringLiteral("Lbl_Versao"), RzPanel3);
    Lbl_Versao->setAlignment(Qt::AlignCenter);
    Lbl_Versao->setCursor(Qt::PointingHandCursor);
    Fonte(Lbl_Versao, QStringLiteral("Segoe UI Semibold"), 11);
    TPN_Tema::CorFonte(Lbl_Versao, 0xFFFFFF);
    logo->addWidget(Image5, 1);
    logo->addWidget(Lbl_Versao);

    RzPanel7 = Painel(QStringLiteral("RzPanel7"), pCabecalho, -702);
    RzLabel3 = CriarIcone(QStringLiteral("RzLabel3"), TPNIcone::Lista, RzPanel7);
    RzLabel3->setGeometry(5, 3, 29, 51);
    Pnl_TelaMaisAcessadas
        = CriarBarraMenu(QStringLiteral("Pnl_TelaMaisAcessadas"), RzPanel7, { 1, 3, 29, 51 });
    Ed_ConsultaTelas = new QLineEdit(RzPanel7);
    Ed_ConsultaTelas->setObjectName(QStringLiteral("Ed_ConsultaTelas"));
    Ed_ConsultaTelas->installEventFilter(this);
    Ed_ConsultaTelas->setPlaceholderText(QStringLiteral("Digite aqui para pesquisar"));
    Ed_ConsultaTelas->setGeometry(43, 14, 540, 29);
    Ed_ConsultaTelas->setStyleSheet(QStringLiteral("QLineEdit { border-radius: 5px; padding: 0 6px; }"));
    Fonte(Ed_ConsultaTelas, QStringLiteral("Tahoma"), 15);

    RzPanel6 = Painel(QStringLiteral("RzPanel6"), pCabecalho, -702);
    RzPanel6->setFixedWidth(82);
    RzLabel2 = CriarIcone(QStringLiteral("RzLabel2"), TPNIcone::Menu, RzPanel6);
    RzLabel2->setGeometry(0, 3, 20, 51);
    Pnl_MaisInfo = CriarBarraMenu(QStringLiteral("Pnl_MaisInfo"), RzPanel6, { 0, 3, 20, 51 });
    Lbl_Assinatura = CriarIcone(QStringLiteral("Lbl_Assinatura"), TPNIcone::Lapis, RzPanel6);
    Lbl_Assinatura->setGeometry(22, 3, 28, 51);
    Lbl_Assinatura->setCursor(Qt::PointingHandCursor);
    Lbl_Notificacoes = CriarIcone(QStringLiteral("Lbl_Notificacoes"), TPNIcone::Aviso, RzPanel6);
    Lbl_Notificacoes->setGeometry(52, 3, 28, 51);
    Lbl_Notificacoes->setCursor(Qt::PointingHandCursor);
    Shp_MessageCount = Painel(QStringLiteral("Shp_MessageCount"), RzPanel6, 0);
    Shp_MessageCount->setGeometry(68, 14, 10, 10);
    Shp_MessageCount->setStyleSheet(QStringLiteral("background: red; border-radius: 3px;"));
    Shp_MessageCount->hide();
    Lbl_MessageCount = Rotulo(QStringLiteral("Lbl_MessageCount"), RzPanel6);
    Lbl_MessageCount->setGeometry(68, 14, 10, 10);
    Lbl_MessageCount->setAlignment(Qt::AlignCenter);
    Fonte(Lbl_MessageCount, QStringLiteral("Segoe UI"), 8);
    TPN_Tema::CorFonte(Lbl_MessageCount, 0xFFFFFF);
    Lbl_MessageCount->hide();

    RzPanel2 = Painel(QStringLiteral("RzPanel2"), pCabecalho, -702);
    RzPanel2->setFixedWidth(200);
    Img_User = new TPNImage(RzPanel2);
    Img_User->setObjectName(QStringLiteral("Img_User"));
    Img_User->setGeometry(4, 8, 41, 41);
    Lbl_Usuario = Rotulo(QStringLiteral("Lbl_Usuario"), RzPanel2);
    Lbl_Usuario->setGeometry(52, 6, 140, 24);
    Lbl_Usuario->setAlignment(Qt::AlignCenter);
    Fonte(Lbl_Usuario, QStringLiteral("Segoe UI Semibold"), kFonteUsuario);
    TPN_Tema::CorFonte(Lbl_Usuario, 0xFFFFFF);
    Lbl_Path = Rotulo(QStringLiteral("Lbl_Path"), RzPanel2);
    Lbl_Path->setGeometry(52, 31, 140, 18);
    Lbl_Path->setAlignment(Qt::AlignCenter);
    Fonte(Lbl_Path, QStringLiteral("Segoe UI Semibold"), kFonteBase);
    TPN_Tema::CorFonte(Lbl_Path, 0xFFFFFF);
    Pnl_InfoUsuario = CriarBarraMenu(QStringLiteral("Pnl_InfoUsuario"), RzPanel2, { 0, 0, 201, 56 });

    for (TPNPanel *painel : { RzPanel1, RzPanel3, RzPanel7, RzPanel6, RzPanel2, Pnl_BarraSuperior })
        TPN_Tema::Pintar(painel, CoresSistema().CorTitulo);
    leiaute->addWidget(RzPanel3);
    leiaute->addWidget(RzPanel7, 1);
    leiaute->addWidget(RzPanel6);
    leiaute->addWidget(RzPanel2);
}

void TfMainDashboard2::CriarAbas()
{
    RzPanel4 = Painel(QStringLiteral("RzPanel4"), this, 0);
    RzPanel4->setFixedHeight(kAlturaAbas);
    auto *leiaute = new QHBoxLayout(RzPanel4);
    leiaute->setContentsMargins(0, 0, 0, 5);
    leiaute->setSpacing(0);

    RzPanel5 = Painel(QStringLiteral("RzPanel5"), RzPanel4, -702);
    RzPanel5->setFixedWidth(30);
    TPN_Tema::Pintar(RzPanel5, CoresSistema().CorTitulo);
    auto *home = new QVBoxLayout(RzPanel5);
    home->setContentsMargins(0, 0, 0, 0);
    home->setSpacing(0);
    Lbl_DashBoard = CriarIcone(QStringLiteral("Lbl_DashBoard"), TPNIcone::Grafico, RzPanel5);
    Lbl_DashBoard->setCursor(Qt::PointingHandCursor);
    Lbl_DashBoard->OnClick = [this](QObject *) { Lbl_DashBoardClick(); };
    Pn_DashBoardBar = Painel(QStringLiteral("Pn_DashBoardBar"), RzPanel5, -2);
    Pn_DashBoardBar->setFixedHeight(3);
    Pn_DashBoardBar->hide();
    home->addWidget(Lbl_DashBoard, 1);
    home->addWidget(Pn_DashBoardBar);

    TbCtrl_Forms = new QTabBar(RzPanel4);
    TbCtrl_Forms->setObjectName(QStringLiteral("TbCtrl_Forms"));
    TbCtrl_Forms->setProperty("Tag", -799);
    TbCtrl_Forms->setExpanding(false);
    TbCtrl_Forms->setMovable(true);
    TbCtrl_Forms->setTabsClosable(true);
    TbCtrl_Forms->setStyleSheet(QStringLiteral("QTabBar::tab { border-radius: 0px; padding: 2px 10px; }"
                                               "QTabBar::tab:selected { font-weight: bold; }"));
    ManterAlturaDeUmaFileiraDeAbas(*TbCtrl_Forms);
    leiaute->addWidget(RzPanel5);
    leiaute->addWidget(TbCtrl_Forms, 1);
}

void TfMainDashboard2::FormShow()
{
    TPN_Tema::Pintar(this, CoresSistema().CorFundo);
    EscreverCabecalho();
    TMainDashboard::FormShow();
    LigarEventos();
}

void TfMainDashboard2::EscreverCabecalho()
{
    Lbl_Versao->setText(Rtl::FromAnsi(TPN_Versao::GetVersion(TPN_Versao::GetCurrentVersion()))
        + QStringLiteral(" | ") + QString::number(GSysCfg().Geral.CIEmpresaID));
    TDadosGerais &dados = TDadosGerais::getInstance();
    TextoInteiro(Lbl_Usuario, dados.UsuarioAtual().Nome.toUpper(), kFonteUsuario);
    TextoInteiro(
        Lbl_Path, QStringLiteral("Base: ") + dados.DataBaseIniAlias().left(kCaracteresBase), kFonteBase);
}

void TfMainDashboard2::LigarEventos()
{
    connect(Btn_Fechar, &QPushButton::clicked, this, [this] { Controlador().clickFechar(Btn_Fechar); });
    connect(
        Btn_Minimizar, &QPushButton::clicked, this, [this] { Controlador().clickMinimize(Btn_Minimizar); });
    Lbl_Assinatura->OnClick = [](QObject *pSender) { Controlador().ClickGerarAssinatura(pSender); };
    Lbl_Notificacoes->OnClick = [](QObject *) { Controlador().AbrirCentralAlertas(); };
}

void TfMainDashboard2::PosicionarBotoesJanela()
{
    if (!RzPanel8)
        return;
    RzPanel8->move(width() - RzPanel8->width(), 0);
    RzPanel8->raise();
}

void TfMainDashboard2::resizeEvent(QResizeEvent *pEvento)
{
    TMainDashboard::resizeEvent(pEvento);
    PosicionarBotoesJanela();
}

bool TfMainDashboard2::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == Pnl_BarraSuperior && pEvento->type() == QEvent::MouseButtonPress) {
        Pnl_BarraSuperiorMouseDown(static_cast<QMouseEvent *>(pEvento));
        return true;
    }
    // The box only opens the search popup, which has a box of its own over it.
    if (pObjeto == Ed_ConsultaTelas && pEvento->type() == QEvent::MouseButtonPress) {
        if (!Resizing() && TOtr_GlobalSearchMenu::Existe())
            TOtr_GlobalSearchMenu::getInstance().OpenCentral();
        return true;
    }
    return TMainDashboard::eventFilter(pObjeto, pEvento);
}

#include "shell/TfMain.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/Rtl_Ansi.h"
#include "core/TDadosGerais.h"
#include "core/TPN_Versao.h"
#include "widgets/TPNControles.h"
#include "shell/Tfrm_BarraModularMainController.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QVBoxLayout>

TfMain::TfMain(QWidget *pParent)
    : TMain(pParent)
{
    setObjectName(QStringLiteral("fMain"));
    SetCaption(QStringLiteral("Norvia Sistemas - Principal"));
    CriarControles();
    FormCreate();
}

TfMain::~TfMain() = default;

TPNButton *TfMain::CriarBotao(const QString &pNome, const QString &pCaption, int pLargura, QWidget *pParent)
{
    auto *botao = new TPNButton(pParent);
    botao->setObjectName(pNome);
    botao->setText(pCaption);
    botao->SetTag(-1);
    botao->setFixedWidth(pLargura);
    return botao;
}

void TfMain::CriarControles()
{
    auto *leiaute = qobject_cast<QVBoxLayout *>(layout());

    pnTituloPrincipal = new TPNPanel(this);
    pnTituloPrincipal->setObjectName(QStringLiteral("pnTituloPrincipal"));
    pnTituloPrincipal->SetTag(-1);
    pnTituloPrincipal->installEventFilter(this);
    auto *titulo = new QHBoxLayout(pnTituloPrincipal);
    titulo->setContentsMargins(4, 0, 4, 0);
    auto *lblTitulo = new TPNLabel(pnTituloPrincipal);
    lblTitulo->setText(QStringLiteral("   .:: Norvia Sistemas ::."));
    // A press on the title text is a press on the strip.
    lblTitulo->setAttribute(Qt::WA_TransparentForMouseEvents);
    lbl_Versao = new TPNLabel(pnTituloPrincipal);
    lbl_Versao->setObjectName(QStringLiteral("lbl_Versao"));
    lbl_Versao->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl_Versao->OnDblClick = [this](QObject *) { lbl_VersaoDblClick(); };
    Btn_Minimizar
        = CriarBotao(QStringLiteral("Btn_Minimizar"), QStringLiteral("Minimizar"), 87, pnTituloPrincipal);
    Btn_Finalizar = CriarBotao(
        QStringLiteral("Btn_Finalizar"), QStringLiteral("Finalizar Sistema"), 165, pnTituloPrincipal);
    titulo->addWidget(lblTitulo, 1);
    titulo->addWidget(lbl_Versao);
    titulo->addWidget(Btn_Minimizar);
    titulo->addWidget(Btn_Finalizar);

    jtbMenus = new QWidget(this);
    jtbMenus->setObjectName(QStringLiteral("jtbMenus"));
    jtbMenus->setFixedHeight(kAlturaMenus);
    auto *menus = new QHBoxLayout(jtbMenus);
    menus->setContentsMargins(0, 0, 0, 0);
    MainMenu = new QMenuBar(jtbMenus);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    MainMenu->setNativeMenuBar(false);
    menus->addWidget(MainMenu);

    frm_BarraModular = new Tfrm_BarraModularMainController(this);

    Pnl_CarregandoTela = new TPNPanel(this);
    Pnl_CarregandoTela->setObjectName(QStringLiteral("Pnl_CarregandoTela"));
    Pnl_CarregandoTela->SetTag(-2);
    auto *carregando = new QHBoxLayout(Pnl_CarregandoTela);
    carregando->setContentsMargins(4, 0, 4, 0);
    auto *lblCarregando = new TPNLabel(Pnl_CarregandoTela);
    lblCarregando->setText(QStringLiteral("Carregando tela... aguarde."));
    carregando->addWidget(lblCarregando);
    Pnl_CarregandoTela->setFixedHeight(20);
    Pnl_CarregandoTela->hide();

    RzPanel1 = new TPNPanel(this);
    RzPanel1->setObjectName(QStringLiteral("RzPanel1"));
    RzPanel1->SetTag(-1);
    RzPanel1->setFixedHeight(18);
    auto *status = new QHBoxLayout(RzPanel1);
    status->setContentsMargins(4, 0, 4, 0);
    Lbl_Usuario = new TPNLabel(RzPanel1);
    Lbl_Usuario->setObjectName(QStringLiteral("Lbl_Usuario"));
    Lbl_Usuario->setText(QStringLiteral(".:: Usuário:"));
    status->addWidget(Lbl_Usuario);

    leiaute->insertWidget(0, pnTituloPrincipal);
    leiaute->insertWidget(1, jtbMenus);
    leiaute->insertWidget(2, frm_BarraModular);
    leiaute->addWidget(Pnl_CarregandoTela);
    leiaute->addWidget(RzPanel1);

    connect(Btn_Finalizar, &QPushButton::clicked, this,
        [this] { TOtr_MainController::getInstance()->clickFechar(Btn_Finalizar); });
    connect(Btn_Minimizar, &QPushButton::clicked, this,
        [this] { TOtr_MainController::getInstance()->clickMinimize(Btn_Minimizar); });
}

void TfMain::FormShow()
{
    lbl_Versao->setText(QStringLiteral("%1 - Sistema Caldrix (%2)")
                            .arg(GSysCfg().Geral.CIEmpresaID)
                            .arg(Rtl::FromAnsi(TPN_Versao::GetVersion(TPN_Versao::GetCurrentVersion()))));
    TDadosGerais &dados = TDadosGerais::getInstance();
    Lbl_Usuario->setText(QStringLiteral(".:: Usuário: %1 - Alias: %2 - Path: %3")
                             .arg(dados.UsuarioAtual().Nome, dados.DataBaseIniAlias(),
                                 QCoreApplication::applicationFilePath()));
    TMain::FormShow();
}

bool TfMain::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == pnTituloPrincipal && pEvento->type() == QEvent::MouseButtonPress) {
        pnTituloPrincipalMouseDown(static_cast<QMouseEvent *>(pEvento)->button());
        return true;
    }
    return TMain::eventFilter(pObjeto, pEvento);
}

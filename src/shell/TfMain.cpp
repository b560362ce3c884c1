#include "shell/TfMain.h"

#include "core/TDadosGerais.h"
#include "core/Rtl_Ansi.h"
#include "core/TPN_Versao.h"
#include "platform/widgets/TPNControles.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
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

TPNButton *TfMain::CriarBotao(const QString &pNome, const QString &pCaption, QWidget *pParent)
{
    auto *botao = new TPNButton(pParent);
    botao->setObjectName(pNome);
    botao->setText(pCaption);
    botao->SetTag(-1);
    return botao;
}

void TfMain::CriarControles()
{
    auto *leiaute = qobject_cast<QVBoxLayout *>(layout());

    pnTituloPrincipal = new TPNPanel(this);
    pnTituloPrincipal->setObjectName(QStringLiteral("pnTituloPrincipal"));
    pnTituloPrincipal->SetTag(-1);
    auto *titulo = new QHBoxLayout(pnTituloPrincipal);
    titulo->setContentsMargins(4, 0, 4, 0);
    auto *lblTitulo = new TPNLabel(pnTituloPrincipal);
    lblTitulo->setText(QStringLiteral("   .:: Norvia Sistemas ::."));
    lbl_Versao = new TPNLabel(pnTituloPrincipal);
    lbl_Versao->setObjectName(QStringLiteral("lbl_Versao"));
    lbl_Versao->setText(QStringLiteral("0 - Sistema Caldrix (%1)")
            .arg(Rtl::FromAnsi(TPN_Versao::GetVersion(TPN_Versao::GetCurrentVersion()))));
    lbl_Versao->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PopMn_MaisAcessados = new QMenu(this);
    PopMn_MaisAcessados->setObjectName(QStringLiteral("PopMn_MaisAcessados"));
    Btn_MaisAcessados = CriarBotao(QStringLiteral("Btn_MaisAcessados"), QStringLiteral("Mais Acessados"), pnTituloPrincipal);
    Btn_MaisAcessados->setMenu(PopMn_MaisAcessados);
    Btn_Minimizar = CriarBotao(QStringLiteral("Btn_Minimizar"), QStringLiteral("Minimizar"), pnTituloPrincipal);
    Btn_Logout = CriarBotao(QStringLiteral("Btn_Logout"), QStringLiteral("Logout"), pnTituloPrincipal);
    Btn_Finalizar = CriarBotao(QStringLiteral("Btn_Finalizar"), QStringLiteral("Finalizar Sistema"), pnTituloPrincipal);
    titulo->addWidget(lblTitulo, 1);
    titulo->addWidget(lbl_Versao);
    titulo->addWidget(Btn_MaisAcessados);
    titulo->addWidget(Btn_Minimizar);
    titulo->addWidget(Btn_Logout);
    titulo->addWidget(Btn_Finalizar);

    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    MainMenu->setNativeMenuBar(false);

    TbCtrl_Telas = new QTabBar(this);
    TbCtrl_Telas->setObjectName(QStringLiteral("TbCtrl_Telas"));
    TbCtrl_Telas->setExpanding(false);
    connect(TbCtrl_Telas, &QTabBar::tabBarClicked, this,
        [this](int pIndice) {
            if (pIndice >= 0)
                MostrarTelaPorTitulo(TbCtrl_Telas->tabText(pIndice));
        });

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

    Lbl_Usuario = new TPNLabel(this);
    Lbl_Usuario->setObjectName(QStringLiteral("Lbl_Usuario"));
    TDadosGerais &dados = TDadosGerais::getInstance();
    Lbl_Usuario->setText(QStringLiteral(".:: Usuário: %1   Base: %2   %3")
            .arg(dados.UsuarioAtual().Nome, dados.DataBaseIniAlias(),
                QCoreApplication::applicationFilePath()));

    leiaute->insertWidget(0, pnTituloPrincipal);
    leiaute->insertWidget(1, MainMenu);
    leiaute->insertWidget(2, TbCtrl_Telas);
    leiaute->addWidget(Pnl_CarregandoTela);
    leiaute->addWidget(Lbl_Usuario);

    connect(Btn_Finalizar, &QPushButton::clicked, this,
        [this] { TOtr_MainController::getInstance()->clickFechar(Btn_Finalizar); });
    connect(Btn_Logout, &QPushButton::clicked, this,
        [this] { TOtr_MainController::getInstance()->clickLogout(Btn_Logout); });
    connect(Btn_Minimizar, &QPushButton::clicked, this,
        [this] { TOtr_MainController::getInstance()->clickMinimize(Btn_Minimizar); });
}

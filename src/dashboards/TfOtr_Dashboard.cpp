#include "dashboards/TfOtr_Dashboard.h"

#include "access/TPN_Mensagem.h"
#include "core/TInstallSettings.h"
#include "core/TPN_Geral.h"
#include "core/TTipoComum.h"
#include "dashboards/TFrm_DashboardFiltros.h"
#include "dashboards/TfOtr_DashboardFMX.h"
#include "dashboards/fmx/TOtr_DashboardItemControllerFMX.h"
#include "dashboards/home/TOtr_AtualizacaoPonto.h"
#include "integrations/T_Navegador.h"
#include "widgets/TPNIcones.h"
#include "widgets/TPNMainForm.h"
#include "shell/TMainDashboard.h"
#include "shell/TRedesenhoSuspenso.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_InterfaceTema.h"

#include <QHBoxLayout>
#include <QMdiArea>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLarguraSelecao = 50;
constexpr int kLarguraBotao = 49;
constexpr int kPassoBotao = 41;
// Room between the title and the filters beside it.
constexpr int kFolgaTitulo = 16;
// A line of the no-page notice no longer than the eye follows.
constexpr int kLarguraAviso = 720;

const QString kUrlAnaliseClientes = u"DASHBOARD_URL_ANALISE_CLIENTES"_s;
const QString kUrlAnalytics = u"DASHBOARD_URL_ANALYTICS"_s;
const QString kUrlAnaliseBugs = u"DASHBOARD_URL_ANALISE_BUGS"_s;
const QString kUrlMonitorRecursos = u"DASHBOARD_URL_MONITOR_RECURSOS"_s;

TPNPanel *Painel(const QString &pNome, QWidget *pPai)
{
    auto *painel = new TPNPanel(pPai);
    painel->setObjectName(pNome);
    return painel;
}

} // namespace

QPointer<TfOtr_Dashboard> TfOtr_Dashboard::FInstancia;

TfOtr_Dashboard::TfOtr_Dashboard(QWidget *AOwner)
    : TPNForm(AOwner)
{
    // The close rule and "Finalizar" tell the home panels apart by this name.
    setObjectName(u"fOtr_Dashboard"_s);
    SetCaption(u"Meu Sistema"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    auto *disposicao = new QHBoxLayout(this);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->setSpacing(0);
    MontarOpcoes();
    MontarPrincipal();
    disposicao->addWidget(Pnl_Selecao);
    disposicao->addWidget(Pnl_Principal, 1);

    TPN_Interface::SetupInterface(this);
    // The dashboard screen has its own look, set when it shows.
    FForm = new TfOtr_DashboardFMX(TbSht_FMX);
    TbSht_FMX->layout()->addWidget(FForm);
    Frm_DashboardFiltros1->Inicializar(FForm);
    TFrm_DashboardFiltros::GetTipo()->OnGetTipo = [this] { return SetTipoDashboard(); };
    TPN_Tema::Pintar(Pnl_Divisoria, TPN_Geral::EscureceCor(CoresSistema().CorFundo, 15));

    Tm_Relodad = new QTimer(this);
    Tm_Relodad->setObjectName(u"Tm_Relodad"_s);
    Tm_Relodad->setInterval(kRecargaMs);
    connect(Tm_Relodad, &QTimer::timeout, this, [this] { Tm_RelodadTimer(); });
    Tm_Relodad->start();
    DestacarBotao(nullptr);
}

TfOtr_Dashboard::~TfOtr_Dashboard()
{
    Frm_DashboardFiltros1->Destruir();
}

void TfOtr_Dashboard::MontarOpcoes()
{
    Pnl_Selecao = Painel(u"Pnl_Selecao"_s, this);
    Pnl_Selecao->setFixedWidth(kLarguraSelecao);
    auto *selecao = new QHBoxLayout(Pnl_Selecao);
    selecao->setContentsMargins(0, 0, 0, 0);
    selecao->setSpacing(0);
    Pnl_Opcoes = Painel(u"Pnl_Opcoes"_s, Pnl_Selecao);
    Pnl_Divisoria = Painel(u"Pnl_Divisoria"_s, Pnl_Selecao);
    Pnl_Divisoria->setFixedWidth(1);
    selecao->addWidget(Pnl_Opcoes, 1);
    selecao->addWidget(Pnl_Divisoria);
    auto *opcoes = new QVBoxLayout(Pnl_Opcoes);
    opcoes->setContentsMargins(0, 0, 0, 0);
    opcoes->setSpacing(0);
    const auto botao = [&](const QString &pNome, TPNIcone pIcone, const QString &pDica) {
        auto *novo = new TPNButton(Pnl_Opcoes);
        novo->setObjectName(pNome);
        novo->setText(QString(TPNIcones::Glifo(pIcone).Codigo));
        novo->setToolTip(pDica);
        novo->setFlat(true);
        novo->setCursor(Qt::PointingHandCursor);
        novo->setFixedSize(kLarguraBotao, kPassoBotao);
        TPN_Tema::MarcarFonteDeIcone(novo);
        opcoes->addWidget(novo);
        return novo;
    };
    Btn_AnaliseClientes = botao(u"Btn_AnaliseClientes"_s, TPNIcone::GraficoPizza, u"Análise dos Clientes"_s);
    Btn_GerenciamentoTeste
        = botao(u"Btn_GerenciamentoTeste"_s, TPNIcone::Prancheta, u"Gerenciamento de Teste"_s);
    Btn_Teste = botao(u"Btn_Teste"_s, TPNIcone::Quadro, u"Dashboard Teste"_s);
    Btn_Programacao = botao(u"Btn_Programacao"_s, TPNIcone::Quadro, u"Dashboard Programação"_s);
    Btn_DashboardAnalytics = botao(u"Btn_DashboardAnalytics"_s, TPNIcone::GraficoLinha, u"Analytics"_s);
    Btn_Bug = botao(u"Btn_Bug"_s, TPNIcone::Inseto, u"Análise de Bugs"_s);
    Btn_Monitor = botao(u"Btn_Monitor"_s, TPNIcone::Monitor, u"Monitor de Recursos"_s);
    opcoes->addStretch();

    const auto ligar = [](TPNButton *pBotao, std::function<void()> pAcao) {
        pBotao->OnClick = [pAcao](QObject *pSender) { ExecutarProtegido(pSender, pAcao); };
    };
    ligar(Btn_Programacao, [this] {
        const TRedesenhoSuspenso bloqueio(this);
        AbrirCartoes(Btn_Programacao, TDashboardFiltro::TDshbdFltr_FiltroProgramacao,
            u"Dashboard - Programação"_s, &TfOtr_DashboardFMX::AbrirProgramacao);
    });
    ligar(Btn_Teste, [this] {
        const TRedesenhoSuspenso bloqueio(this);
        AbrirCartoes(Btn_Teste, TDashboardFiltro::TDshbdFltr_FiltroTestes, u"Dashboard - Teste"_s,
            &TfOtr_DashboardFMX::AbrirTeste);
    });
    ligar(Btn_GerenciamentoTeste, [this] {
        AbrirCartoes(Btn_GerenciamentoTeste, TDashboardFiltro::TDshbdFltr_FiltroGerenciamentoTeste,
            u"Dashboard - Gerenciamento Teste"_s, &TfOtr_DashboardFMX::AbrirGerenciamentoTeste);
    });
    ligar(Btn_Bug, [this] { AbrirPagina(Btn_Bug, u"Análise de Bugs - Norvia"_s, kUrlAnaliseBugs); });
    ligar(Btn_DashboardAnalytics,
        [this] { AbrirPagina(Btn_DashboardAnalytics, u"Analytics - Norvia"_s, kUrlAnalytics); });
    ligar(Btn_Monitor,
        [this] { AbrirPagina(Btn_Monitor, u"Monitor de Recursos - Norvia"_s, kUrlMonitorRecursos); });
    ligar(Btn_AnaliseClientes, [this] {
        AbrirPagina(Btn_AnaliseClientes, u"Análise dos Clientes - Norvia"_s, kUrlAnaliseClientes);
    });
}

void TfOtr_Dashboard::MontarPrincipal()
{
    Pnl_Principal = Painel(u"Pnl_Principal"_s, this);
    auto *principal = new QVBoxLayout(Pnl_Principal);
    principal->setContentsMargins(0, 0, 0, 0);
    principal->setSpacing(0);
    Pnl_Header = Painel(u"Pnl_Header"_s, Pnl_Principal);
    Pnl_Header->setFixedHeight(40);
    Lbl_TituloTela = new TPNLabel(Pnl_Header);
    Lbl_TituloTela->setObjectName(u"Lbl_TituloTela"_s);
    Lbl_TituloTela->setFont(QFont(u"Segoe UI"_s));
    Lbl_TituloTela->move(8, 10);
    Pnl_Filtros = Painel(u"Pnl_Filtros"_s, Pnl_Header);
    auto *filtros = new QHBoxLayout(Pnl_Filtros);
    filtros->setContentsMargins(0, 0, 0, 0);
    Frm_DashboardFiltros1 = new TFrm_DashboardFiltros(Pnl_Filtros);
    filtros->addWidget(Frm_DashboardFiltros1);
    Pnl_Filtros->resize(400, 36);
    principal->addWidget(Pnl_Header);

    TbCtrl_Principal = new QStackedWidget(Pnl_Principal);
    TbCtrl_Principal->setObjectName(u"TbCtrl_Principal"_s);
    TbSht_FMX = new QWidget(TbCtrl_Principal);
    TbSht_FMX->setObjectName(u"TbSht_FMX"_s);
    (new QVBoxLayout(TbSht_FMX))->setContentsMargins(0, 0, 0, 0);
    TbSht_Navegador = new QWidget(TbCtrl_Principal);
    TbSht_Navegador->setObjectName(u"TbSht_Navegador"_s);
    auto *navegador = new QVBoxLayout(TbSht_Navegador);
    frm_Navegador = new TFrm_Navegador(TbSht_Navegador);
    frm_Navegador->setObjectName(u"frm_Navegador"_s);
    navegador->addWidget(frm_Navegador);
    TbSht_SemPaineis = new QWidget(TbCtrl_Principal);
    TbSht_SemPaineis->setObjectName(u"TbSht_SemPaineis"_s);
    auto *semPaineis = new QVBoxLayout(TbSht_SemPaineis);
    semPaineis->setContentsMargins(48, 32, 48, 32);
    Lbl_SemPaineis = new TPNLabel(TbSht_SemPaineis);
    Lbl_SemPaineis->setObjectName(u"Lbl_SemPaineis"_s);
    Lbl_SemPaineis->setWordWrap(true);
    Lbl_SemPaineis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Lbl_SemPaineis->setMaximumWidth(kLarguraAviso);
    Lbl_SemPaineis->setText(
        u"Meu Sistema mostra os painéis de cartões e as páginas de análise que o usuário pode usar, um botão "
        "para cada um na coluna à esquerda:\n\n"
        "•  Dashboard Programação, para quem tem o cargo de programador no cadastro de funcionário;\n"
        "•  Dashboard Teste, para quem tem o cargo de testador;\n"
        "•  Gerenciamento de Teste, para quem tem a permissão \"Dashboard - Gerenciamento Teste\";\n"
        "•  Análise dos Clientes, Análise de Bugs e Monitor de Recursos, quando a instalação informa os seus "
        "endereços.\n\n"
        "Nenhum deles está disponível para este usuário. Peça ao administrador o cargo ou a permissão do "
        "painel que quer ver; o botão dele aparece aqui na próxima entrada no sistema."_s);
    semPaineis->addWidget(Lbl_SemPaineis);
    semPaineis->addStretch();
    TbCtrl_Principal->addWidget(TbSht_FMX);
    TbCtrl_Principal->addWidget(TbSht_Navegador);
    TbCtrl_Principal->addWidget(TbSht_SemPaineis);
    principal->addWidget(TbCtrl_Principal, 1);
}

TfOtr_Dashboard *TfOtr_Dashboard::GetInstance()
{
    if (!FInstancia) {
        TPNMainForm *principal = TPNMainForm::MainForm();
        const TRedesenhoSuspenso redesenho(principal ? principal->MDIClient() : nullptr);
        TPN_Interface::CreateForm(FInstancia, Qt::WindowMaximized);
    }
    return FInstancia;
}

void TfOtr_Dashboard::INICIALIZAR()
{
    TMainDashboard::InstalarPainelInicial([]() -> IDashboard * { return GetInstance(); });
    TOtr_AtualizacaoApuracaoFuncionario::INICIALIZAR();
}

QString TfOtr_Dashboard::Endereco(const QString &pChave)
{
    return TInstallSettings::Get(pChave, QString()).trimmed();
}

TDashboardFiltro TfOtr_Dashboard::SetTipoDashboard() const
{
    if (FForm->TbCtrl_Principal->currentWidget() == FForm->TbIt_Testes)
        return TDashboardFiltro::TDshbdFltr_FiltroTestes;
    if (FForm->TbCtrl_Principal->currentWidget() == FForm->TbIt_Programacao)
        return TDashboardFiltro::TDshbdFltr_FiltroProgramacao;
    return TDashboardFiltro::TDshbdFltr_FiltroGerenciamentoTeste;
}

void TfOtr_Dashboard::DestacarBotao(TPNButton *Sender)
{
    const QString familia = TPNIcones::Glifo(TPNIcone::Quadro).Familia;
    for (TPNButton *botao : Pnl_Opcoes->findChildren<TPNButton *>()) {
        const bool destacado = botao == Sender;
        QFont fonte(familia);
        fonte.setPixelSize(destacado ? 18 : 16);
        fonte.setBold(destacado);
        botao->setFont(fonte);
        TPN_Tema::CorFonte(botao, destacado ? CoresSistema().CorFontTitulo : CoresSistema().CorFont);
    }
}

void TfOtr_Dashboard::Centralizar()
{
    QFont fonte = Lbl_TituloTela->font();
    fonte.setPointSize(width() > 1024 ? 11 : 10);
    Lbl_TituloTela->setFont(fonte);
    Lbl_TituloTela->adjustSize();
    const int centro = (width() - Pnl_Selecao->width()) / 2 - Pnl_Filtros->width() / 2;
    Pnl_Filtros->move(std::max(centro, Lbl_TituloTela->geometry().right() + 1 + kFolgaTitulo), 2);
}

void TfOtr_Dashboard::FormShow()
{
    TbCtrl_Principal->setCurrentWidget(TbSht_FMX);
    Centralizar();
    Frm_DashboardFiltros1->CheckFiltroCache(SetTipoDashboard());
    Btn_GerenciamentoTeste->setVisible(FForm->Acesso().GerenciamentoTeste);
    Btn_Teste->setVisible(FForm->Acesso().Teste);
    Btn_Programacao->setVisible(FForm->Acesso().Programacao);
    Btn_DashboardAnalytics->setVisible(false);
    Btn_AnaliseClientes->setVisible(!Endereco(kUrlAnaliseClientes).isEmpty());
    Btn_Bug->setVisible(!Endereco(kUrlAnaliseBugs).isEmpty());
    Btn_Monitor->setVisible(!Endereco(kUrlMonitorRecursos).isEmpty());
    // The window opens on the first page the user has.
    for (TPNButton *botao :
        { Btn_AnaliseClientes, Btn_GerenciamentoTeste, Btn_Teste, Btn_Programacao, Btn_Bug, Btn_Monitor })
        if (!botao->isHidden()) {
            const QScopedValueRollback abrindo(FAbrindo, true);
            botao->click();
            return;
        }
    TbCtrl_Principal->setCurrentWidget(TbSht_SemPaineis);
    Lbl_TituloTela->setText(u"Meu Sistema"_s);
    Lbl_TituloTela->adjustSize();
    Pnl_Filtros->hide();
}

void TfOtr_Dashboard::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    if (!std::exchange(FMostrado, true))
        ExecutarProtegido(this, [this] { FormShow(); });
}

void TfOtr_Dashboard::resizeEvent(QResizeEvent *pEvento)
{
    TPNForm::resizeEvent(pEvento);
    if (FMostrado)
        Centralizar();
}

void TfOtr_Dashboard::AbrirCartoes(
    TPNButton *pBotao, TDashboardFiltro pFiltro, const QString &pTitulo, void (TfOtr_DashboardFMX::*pAbrir)())
{
    TOtr_DashboardItemControllerFMX *carregador = FForm->DashController();
    if (carregador->isLoading()) {
        TPN_Mensagem::Aviso(u"Aguarde o carregamento ser finalizado para alterar os gráficos"_s);
        return;
    }
    TbCtrl_Principal->setCurrentWidget(TbSht_FMX);
    DestacarBotao(pBotao);
    Pnl_Filtros->show();
    Lbl_TituloTela->setText(pTitulo);
    Centralizar();
    (FForm->*pAbrir)();
    if (carregador->FullLoaded())
        Frm_DashboardFiltros1->CheckFiltroCache(pFiltro);
    // A company's new database has no version yet: the window opening by itself at the login
    // shows the empty page, and only the person's own load is told why nothing loads.
    if (FAbrindo && Frm_DashboardFiltros1->ListaVersoesID().isEmpty())
        return;
    Frm_DashboardFiltros1->Recarregar(pFiltro);
}

void TfOtr_Dashboard::AbrirPagina(TPNButton *pBotao, const QString &pTitulo, const QString &pChave)
{
    TbCtrl_Principal->setCurrentWidget(TbSht_Navegador);
    Pnl_Filtros->hide();
    DestacarBotao(pBotao);
    Lbl_TituloTela->setText(pTitulo);
    Lbl_TituloTela->adjustSize();
    frm_Navegador->Mostrar(pTitulo, Endereco(pChave));
}

void TfOtr_Dashboard::Tm_RelodadTimer()
{
    try {
        Frm_DashboardFiltros1->RecarregarDashboard(false);
    } catch (const std::exception &) {
        // A background reload has nobody to tell; the next one tries again.
    }
}

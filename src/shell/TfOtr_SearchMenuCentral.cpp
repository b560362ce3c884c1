#include "shell/TfOtr_SearchMenuCentral.h"

#include "core/TColorTypes.h"
#include "core/TExceptions.h"
#include "core/TIniFile.h"
#include "core/TPN_Geral.h"
#include "core/TTipoComum.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNMainForm.h"
#include "shell/TMain.h"
#include "shell/T_MenuDinamico.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kGrupo = 7;
constexpr int kDebounce = 400;

TOtr_GlobalSearchMenu &Indice()
{
    return TOtr_GlobalSearchMenu::getInstance();
}

QString Nome(const QWidget *pForm, int pNumero, const QString &pSufixo = QString())
{
    return QString::fromLatin1(pForm->metaObject()->className()) + u'_' + QString::number(pNumero) + pSufixo;
}

QString Ancestral(const QString &pCaption)
{
    return QString(pCaption).remove(u'&') + u" ->"_s;
}

void Cor(QWidget *pParte, TColor pCor)
{
    pParte->setStyleSheet(u"background: %1;"_s.arg(ColorToQColor(pCor).name()));
}

QString Legenda(const QString &pCaption)
{
    return pCaption.trimmed();
}

} // namespace

// ---- the popup base ---------------------------------------------------------------------------------

TfOtr_SearchMenuCentralBase::TfOtr_SearchMenuCentralBase(QWidget *pOwner, int pLinhas, int pAlturaLinha)
    : TAlertCommon(pOwner, true)
    , FAlturaLinha(pAlturaLinha)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    auto *topo = new QWidget(this);
    topo->setObjectName(u"Pnl_Topo"_s);
    auto *linhaTopo = new QHBoxLayout(topo);
    Edt_Pesquisa = new QLineEdit(topo);
    Edt_Pesquisa->setObjectName(u"Edt_Pesquisa"_s);
    Edt_Pesquisa->setPlaceholderText(u"Digite aqui para pesquisar"_s);
    Edt_Pesquisa->setStyleSheet(u"QLineEdit { border-radius: 5px; padding: 0 6px; background: white; }"_s);
    Edt_Pesquisa->setMinimumHeight(29);
    linhaTopo->addWidget(Edt_Pesquisa);
    FConteudo = new QWidget(this);
    FConteudo->setObjectName(u"Pnl_Conteudo"_s);
    auto *linhaConteudo = new QHBoxLayout(FConteudo);
    linhaConteudo->setContentsMargins(0, 0, 0, 0);
    ScrollLista = new QScrollArea(FConteudo);
    ScrollLista->setObjectName(u"Pnl_Lista"_s);
    ScrollLista->setWidgetResizable(true);
    ScrollLista->setFrameShape(QFrame::NoFrame);
    ScrollLista->verticalScrollBar()->setSingleStep(pAlturaLinha);
    auto *lista = new QWidget(ScrollLista);
    FLista = new QVBoxLayout(lista);
    FLista->setContentsMargins(0, 0, 0, 0);
    FLista->setSpacing(0);
    FLista->addStretch(1);
    ScrollLista->setWidget(lista);
    linhaConteudo->addWidget(ScrollLista, 1);
    auto *rodape = new QWidget(this);
    rodape->setObjectName(u"Pnl_Rodape"_s);
    auto *linhaRodape = new QHBoxLayout(rodape);
    linhaRodape->setContentsMargins(6, 2, 6, 2);
    linhaRodape->addStretch(1);
    Lbl_Exibicao = new TPNLabel(rodape);
    Lbl_Exibicao->setObjectName(u"Lbl_Exibicao"_s);
    linhaRodape->addWidget(Lbl_Exibicao);
    coluna->addWidget(topo);
    coluna->addWidget(FConteudo, 1);
    coluna->addWidget(rodape);
    FTimer.setSingleShot(true);
    FTimer.setInterval(kDebounce);
    connect(&FTimer, &QTimer::timeout, this, &TfOtr_SearchMenuCentralBase::Atualizar);
    connect(Edt_Pesquisa, &QLineEdit::textChanged, this, &TfOtr_SearchMenuCentralBase::TextoMudou);
    Edt_Pesquisa->installEventFilter(this);
    installEventFilter(this);
    FListaPanels.reserve(pLinhas);
    for (int i = 0; i < pLinhas; ++i)
        FTags << -1;
}

void TfOtr_SearchMenuCentralBase::ConectarClique(QWidget *pParte, int pNumero)
{
    if (auto *clicavel = dynamic_cast<TPNClicavel *>(pParte))
        clicavel->OnClick = [this, pNumero](QObject *) { EscolherLinha(pNumero); };
}

void TfOtr_SearchMenuCentralBase::setEdPesquisaText(const QString &pText)
{
    Edt_Pesquisa->setText(pText);
    Edt_Pesquisa->setCursorPosition(int(pText.size()));
}

QString TfOtr_SearchMenuCentralBase::getPesquisaText()
{
    return Edt_Pesquisa->text();
}

void TfOtr_SearchMenuCentralBase::TextoMudou()
{
    if (!FFechar)
        FTimer.start();
}

void TfOtr_SearchMenuCentralBase::Atualizar()
{
    FTimer.stop();
    if (!Edt_Pesquisa->text().isEmpty())
        MostrarTelasPesquisadas();
    else
        MostrarTelasMaisAcessadas();
    if (!Edt_Pesquisa->hasFocus())
        Edt_Pesquisa->setFocus();
}

void TfOtr_SearchMenuCentralBase::Deactivate()
{
    FFechar = true;
    Edt_Pesquisa->clear();
    FFechar = false;
    TAlertCommon::Deactivate();
}

void TfOtr_SearchMenuCentralBase::LimparLinhas()
{
    for (qsizetype i = 0; i < FListaPanels.size(); ++i) {
        FListaPanels[i].Panel->hide();
        FTags[i] = -1;
        if (FListaPanels[i].Destacado)
            Destacar(FListaPanels[i], false);
    }
}

void TfOtr_SearchMenuCentralBase::MostrarTelasMaisAcessadas()
{
    FTipoPesquisa = GlobalSearch::TpPsq_MaisAcessadas;
    LimparLinhas();
    const QList<GlobalSearch::TEventos *> &lista = Indice().EventosMaisAcessadas();
    for (qsizetype i = 0;
         i < lista.size() && i < TOtr_GlobalSearchMenu::kMaisAcessadas && i < FListaPanels.size(); ++i)
        if (lista[i]->FAcessos > 0)
            Preencher(FListaPanels[i], *lista[i], int(i));
    Lbl_Exibicao->setText(u"Exibindo as 10 telas mais acessadas"_s);
}

void TfOtr_SearchMenuCentralBase::Listar(const QList<GlobalSearch::TEventos *> &pLista, bool pSoFiltrados)
{
    qsizetype linha = 0;
    for (qsizetype i = 0; i < pLista.size() && linha < FListaPanels.size(); ++i) {
        if (pSoFiltrados && !pLista[i]->FEventoFiltrado)
            continue;
        Preencher(FListaPanels[linha], *pLista[i], int(i));
        ++linha;
    }
}

void TfOtr_SearchMenuCentralBase::Preencher(
    TListaComponentes &pLinha, const GlobalSearch::TEventos &pEvento, int pTag)
{
    pLinha.Panel->show();
    const qsizetype numero = &pLinha - FListaPanels.data();
    FTags[numero] = pTag;
    pLinha.Panel->setProperty("Tag", pTag);
    const QString *niveis[] = { &pEvento.Nivel1, &pEvento.Nivel2, &pEvento.Nivel3 };
    TPNLabel *rotulos[] = { pLinha.Nivel1, pLinha.Nivel2, pLinha.Nivel3 };
    for (int i = 0; i < 3; ++i) {
        const bool tem = !niveis[i]->trimmed().isEmpty();
        rotulos[i]->setText(tem ? Ancestral(*niveis[i]) : QString());
        rotulos[i]->setVisible(tem);
    }
    pLinha.Nivel4->setText(QString(pEvento.Caption).remove(u'&'));
    pLinha.Panel->setToolTip(pEvento.Caminho());
}

bool TfOtr_SearchMenuCentralBase::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() != QEvent::KeyPress)
        return TAlertCommon::eventFilter(pObjeto, pEvento);
    switch (static_cast<QKeyEvent *>(pEvento)->key()) {
    case Qt::Key_Escape:
        Close();
        return true;
    case Qt::Key_Down:
        Descer();
        return true;
    case Qt::Key_Up:
        Subir();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        for (qsizetype i = 0; i < FListaPanels.size(); ++i)
            if (FListaPanels[i].Panel->isVisibleTo(this) && FListaPanels[i].Destacado) {
                EscolherLinha(int(i));
                break;
            }
        return true;
    default:
        return TAlertCommon::eventFilter(pObjeto, pEvento);
    }
}

void TfOtr_SearchMenuCentralBase::Descer()
{
    int novo = -1;
    for (qsizetype i = 0; i < FListaPanels.size(); ++i) {
        if (!FListaPanels[i].Panel->isVisibleTo(this) || !FListaPanels[i].Destacado)
            continue;
        if (i + 1 < FListaPanels.size() && FListaPanels[i + 1].Panel->isVisibleTo(this)) {
            Destacar(FListaPanels[i], false);
            novo = int(i + 1);
        }
        if (novo < 0)
            return;
        break;
    }
    if (novo < 0) {
        if (FListaPanels.isEmpty() || !FListaPanels.first().Panel->isVisibleTo(this))
            return;
        for (const TListaComponentes &linha : std::as_const(FListaPanels))
            if (linha.Destacado)
                return;
        novo = 0;
    }
    Destacar(FListaPanels[novo], true);
    QScrollBar *barra = ScrollLista->verticalScrollBar();
    if (novo % kGrupo == 0 || barra->value() < novo * AlturaLinha())
        barra->setValue((novo - novo % kGrupo) * AlturaLinha());
}

void TfOtr_SearchMenuCentralBase::Subir()
{
    for (qsizetype i = FListaPanels.size() - 1; i >= 0; --i) {
        if (!FListaPanels[i].Panel->isVisibleTo(this) || !FListaPanels[i].Destacado)
            continue;
        if (i == 0)
            return;
        Destacar(FListaPanels[i], false);
        const int novo = int(i - 1);
        Destacar(FListaPanels[novo], true);
        QScrollBar *barra = ScrollLista->verticalScrollBar();
        if (novo % kGrupo == 0 || barra->value() > novo * AlturaLinha())
            barra->setValue(std::max(0, (novo - kGrupo) * AlturaLinha()));
        return;
    }
}

void TfOtr_SearchMenuCentralBase::EscolherLinha(int pNumero)
{
    const int tag = FTags.value(pNumero, -1);
    const QList<GlobalSearch::TEventos *> &lista = ListaAtual();
    if (tag < 0 || tag >= lista.size())
        return;
    try {
        Escolher(*lista[tag]);
    } catch (const std::exception &e) {
        TPN_Interface::ExceptionShow(this, e);
    }
}

// ---- dashboard popup --------------------------------------------------------------------------------

TfOtr_SearchMenuCentralDashboard2::TfOtr_SearchMenuCentralDashboard2(QWidget *pOwner)
    : TfOtr_SearchMenuCentralBase(pOwner, 10, 54)
{
    setObjectName(u"fOtr_SearchMenuCentralDashboard2"_s);
    resize(600, 600);
    Pnl_Manual = new QWidget(FConteudo);
    Pnl_Manual->setObjectName(u"Pnl_Manual"_s);
    auto *manual = new QVBoxLayout(Pnl_Manual);
    auto *titulo = new TPNLabel(Pnl_Manual);
    titulo->setObjectName(u"Lbl_ManualOnline"_s);
    titulo->setText(u"Manual Online"_s);
    manual->addWidget(titulo);
    manual->addStretch(1);
    static_cast<QHBoxLayout *>(FConteudo->layout())->addWidget(Pnl_Manual, 1);
    Lbl_Carregando = new TPNLabel(ScrollLista->widget());
    Lbl_Carregando->setObjectName(u"Lbl_Carregando"_s);
    Lbl_Carregando->setText(u"Carregando..."_s);
    Lbl_Carregando->setAlignment(Qt::AlignCenter);
    FLista->insertWidget(0, Lbl_Carregando);
    for (int i = 0; i < 10; ++i)
        FListaPanels << CriarLinha(i);
}

TListaComponentes TfOtr_SearchMenuCentralDashboard2::CriarLinha(int pNumero)
{
    const QScreen *tela = screen();
    const int pontos = tela && tela->geometry().width() > 1280 ? 10 : 9;
    TListaComponentes linha;
    linha.Panel = new TPNPanel(ScrollLista->widget());
    linha.Panel->setObjectName(Nome(this, pNumero));
    linha.Panel->setFixedHeight(AlturaLinha());
    linha.Panel->setCursor(Qt::PointingHandCursor);
    auto *coluna = new QVBoxLayout(linha.Panel);
    coluna->setContentsMargins(6, 0, 6, 0);
    coluna->setSpacing(0);
    linha.PanelTop = new TPNPanel(linha.Panel);
    linha.PanelTop->setObjectName(Nome(this, pNumero, u"_top"_s));
    linha.PanelTop->setFixedHeight(27);
    linha.PanelBottom = new TPNPanel(linha.Panel);
    linha.PanelBottom->setObjectName(Nome(this, pNumero, u"_bottom"_s));
    coluna->addWidget(linha.PanelTop);
    coluna->addWidget(linha.PanelBottom);
    auto *topo = new QHBoxLayout(linha.PanelTop);
    topo->setContentsMargins(0, 0, 0, 0);
    auto *baixo = new QHBoxLayout(linha.PanelBottom);
    baixo->setContentsMargins(0, 0, 0, 0);
    auto rotulo = [&](QWidget *pPai, const QString &pSufixo, bool pProprio) {
        auto *r = new TPNLabel(pPai);
        r->setObjectName(Nome(this, pNumero, pSufixo));
        QFont fonte(u"Segoe UI"_s);
        fonte.setPointSize(pProprio ? pontos + 2 : pontos);
        fonte.setBold(pProprio);
        r->setFont(fonte);
        r->setAlignment(Qt::AlignLeft | (pProprio ? Qt::AlignTop : Qt::AlignBottom));
        ConectarClique(r, pNumero);
        return r;
    };
    linha.Nivel1 = rotulo(linha.PanelTop, u"_nivel1"_s, false);
    linha.Nivel2 = rotulo(linha.PanelTop, u"_nivel2"_s, false);
    linha.Nivel3 = rotulo(linha.PanelTop, u"_nivel3"_s, false);
    linha.Nivel4 = rotulo(linha.PanelBottom, u"_nivel4"_s, true);
    for (TPNLabel *r : { linha.Nivel1, linha.Nivel2, linha.Nivel3 })
        topo->addWidget(r);
    topo->addStretch(1);
    baixo->addWidget(linha.Nivel4);
    baixo->addStretch(1);
    for (QWidget *parte : { static_cast<QWidget *>(linha.Panel), static_cast<QWidget *>(linha.PanelTop),
             static_cast<QWidget *>(linha.PanelBottom) })
        ConectarClique(parte, pNumero);
    FLista->insertWidget(FLista->count() - 1, linha.Panel);
    linha.Panel->hide();
    Destacar(linha, false);
    return linha;
}

void TfOtr_SearchMenuCentralDashboard2::Destacar(TListaComponentes &pLinha, bool pDestacar)
{
    pLinha.Destacado = pDestacar;
    const TColor cor
        = pDestacar ? TPN_Geral::EscureceCor(CoresSistema().CorCard, 20) : CoresSistema().CorCard;
    const QString fonte = ColorToQColor(CoresSistema().CorFont).name();
    pLinha.Panel->setStyleSheet(
        u"QFrame, QLabel { background: %1; } QLabel { color: %2; }"_s.arg(ColorToQColor(cor).name(), fonte));
}

void TfOtr_SearchMenuCentralDashboard2::AddListaSetEvento(QObject *pMenu, TIniFile &pIniFile)
{
    auto *entrada = qobject_cast<T_MenuDinamicoItem *>(pMenu);
    if (!entrada)
        throw Exception(u"Invalid class typecast"_s);
    const auto clique = entrada->OnClick();
    T_MenuDinamicoItem *pai = entrada->Parent();
    T_MenuDinamicoItem *avo = pai ? pai->Parent() : nullptr;
    T_MenuDinamicoItem *bisavo = avo ? avo->Parent() : nullptr;
    if (!clique || !entrada->Visible() || (pai && !pai->Visible()) || (avo && !avo->Visible()))
        return;
    auto evento = std::make_unique<GlobalSearch::TEventos>();
    evento->FEvento = [clique](QObject *Sender) { clique(qobject_cast<T_MenuDinamicoItem *>(Sender)); };
    evento->FMenu = entrada;
    evento->FAcessos = TOtr_GlobalSearchMenu::LerAcessos(pIniFile, entrada->objectName());
    evento->Nivel1 = bisavo ? Legenda(bisavo->Caption()) : QString();
    evento->Nivel2 = avo ? Legenda(avo->Caption()) : QString();
    evento->Nivel3 = pai ? Legenda(pai->Caption()) : QString();
    evento->Caption = entrada->Caption();
    evento->FNiveis = 1 + int(!evento->Nivel1.isEmpty()) + int(!evento->Nivel2.isEmpty())
        + int(!evento->Nivel3.isEmpty());
    Indice().Adicionar(std::move(evento));
}

void TfOtr_SearchMenuCentralDashboard2::Dividir(bool pMetade)
{
    Pnl_Manual->setVisible(pMetade);
}

void TfOtr_SearchMenuCentralDashboard2::MostrarTelasMaisAcessadas()
{
    TfOtr_SearchMenuCentralBase::MostrarTelasMaisAcessadas();
    Dividir(false);
    Lbl_Carregando->hide();
}

void TfOtr_SearchMenuCentralDashboard2::MostrarTelasPesquisadas()
{
    FTipoPesquisa = GlobalSearch::TpPsq_Pesquisada;
    Dividir(true);
    Lbl_Carregando->hide();
    LimparLinhas();
    if (!FOrdenado) {
        GlobalSearch::OrdenarPorNivel(Indice().Eventos());
        FOrdenado = true;
    }
    Indice().EventosOrdenados() = GlobalSearch::RankearDashboard(Indice().Eventos(), Edt_Pesquisa->text());
    Listar(Indice().EventosOrdenados(), true);
    Lbl_Exibicao->setText(u"Exibindo os 10 primeiros resultados"_s);
}

const QList<GlobalSearch::TEventos *> &TfOtr_SearchMenuCentralDashboard2::ListaAtual() const
{
    return FTipoPesquisa == GlobalSearch::TpPsq_MaisAcessadas ? Indice().EventosMaisAcessadas()
                                                              : Indice().EventosOrdenados();
}

void TfOtr_SearchMenuCentralDashboard2::Escolher(GlobalSearch::TEventos &pEvento)
{
    const auto evento = pEvento.FEvento;
    QPointer<T_MenuDinamicoItem> entrada = pEvento.FMenu;
    Close();
    if (evento && entrada)
        evento(entrada.data());
}

void TfOtr_SearchMenuCentralDashboard2::showEvent(QShowEvent *pEvento)
{
    const TCoresSistema &cores = CoresSistema();
    findChild<QWidget *>(u"Pnl_Topo"_s)
        ->setStyleSheet(u"#Pnl_Topo { background: %1; }"_s.arg(ColorToQColor(cores.CorTitulo).name()));
    for (const char *nome : { "Pnl_Conteudo", "Pnl_Rodape" })
        Cor(findChild<QWidget *>(QString::fromLatin1(nome)), cores.CorCard);
    if (auto *menus = dynamic_cast<IMainFormMenus *>(TPNMainForm::MainForm()))
        if (QWidget *caixa = menus->getEdPesquisa()) {
            resize(caixa->width(), 600);
            move(x(), caixa->mapToGlobal(QPoint(0, 0)).y());
        }
    Dividir(!Edt_Pesquisa->text().isEmpty());
    TfOtr_SearchMenuCentralBase::showEvent(pEvento);
    Edt_Pesquisa->setFocus();
}

// ---- classic popup ----------------------------------------------------------------------------------

TfOtr_SearchMenuCentral::TfOtr_SearchMenuCentral(QWidget *pOwner)
    : TfOtr_SearchMenuCentralBase(pOwner, 30, 40)
{
    setObjectName(u"fOtr_SearchMenuCentral"_s);
    for (int i = 0; i < 30; ++i)
        FListaPanels << CriarLinha(i);
}

TListaComponentes TfOtr_SearchMenuCentral::CriarLinha(int pNumero)
{
    TListaComponentes linha;
    linha.Panel = new TPNPanel(ScrollLista->widget());
    linha.Panel->setObjectName(Nome(this, pNumero));
    linha.Panel->setFixedHeight(AlturaLinha());
    auto *fila = new QHBoxLayout(linha.Panel);
    fila->setContentsMargins(6, 0, 6, 0);
    TPNLabel **rotulos[] = { &linha.Nivel1, &linha.Nivel2, &linha.Nivel3, &linha.Nivel4 };
    const int pontos[] = { 10, 10, 10, 12 };
    for (int i = 0; i < 4; ++i) {
        auto *r = new TPNLabel(linha.Panel);
        r->setObjectName(Nome(this, pNumero, u"_nivel%1"_s.arg(i + 1)));
        QFont fonte(u"Segoe UI"_s);
        fonte.setPointSize(pontos[i]);
        r->setFont(fonte);
        r->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        ConectarClique(r, pNumero);
        fila->addWidget(r);
        *rotulos[i] = r;
    }
    fila->addStretch(1);
    ConectarClique(linha.Panel, pNumero);
    FLista->insertWidget(FLista->count() - 1, linha.Panel);
    linha.Panel->hide();
    Destacar(linha, false);
    return linha;
}

void TfOtr_SearchMenuCentral::Destacar(TListaComponentes &pLinha, bool pDestacar)
{
    pLinha.Destacado = pDestacar;
    const QString fundo = pDestacar
        ? ColorToQColor(TPN_Geral::ClareiaCor(CoresSistema().CorNotificacao, 50)).name()
        : u"transparent"_s;
    pLinha.Panel->setStyleSheet(
        u"TPNPanel { background: %1; } QLabel { color: white; background: transparent; }"_s.arg(fundo));
}

void TfOtr_SearchMenuCentral::AddListaSetEvento(QObject *pMenu, TIniFile &pIniFile)
{
    auto *item = qobject_cast<QAction *>(pMenu);
    if (!item)
        throw Exception(u"Invalid class typecast"_s);
    auto *janela = dynamic_cast<TMain *>(TPNMainForm::MainForm());
    const TClickHandler clique = janela ? janela->ClickHandler(item) : TClickHandler();
    auto *pai = qobject_cast<QMenu *>(item->parent());
    auto *avo = pai ? qobject_cast<QMenu *>(pai->parent()) : nullptr;
    auto *bisavo = avo ? qobject_cast<QMenu *>(avo->parent()) : nullptr;
    if (!clique || !item->isVisible() || (pai && !pai->menuAction()->isVisible())
        || (avo && !avo->menuAction()->isVisible()))
        return;
    auto evento = std::make_unique<GlobalSearch::TEventos>();
    evento->FEvento = clique;
    evento->FMenuItem = item;
    evento->FAcessos = TOtr_GlobalSearchMenu::LerAcessos(pIniFile, item->objectName());
    evento->Nivel1 = bisavo ? Legenda(bisavo->title()) : QString();
    evento->Nivel2 = avo ? Legenda(avo->title()) : QString();
    evento->Nivel3 = pai ? Legenda(pai->title()) : QString();
    evento->Caption = item->text();
    evento->FNiveis = 1 + int(!evento->Nivel1.isEmpty()) + int(!evento->Nivel2.isEmpty())
        + int(!evento->Nivel3.isEmpty());
    Indice().Adicionar(std::move(evento));
}

void TfOtr_SearchMenuCentral::MostrarTelasPesquisadas()
{
    FTipoPesquisa = GlobalSearch::TpPsq_Pesquisada;
    setUpdatesEnabled(false);
    LimparLinhas();
    GlobalSearch::RankearClassico(Indice().Eventos(), Edt_Pesquisa->text());
    Listar(Indice().Eventos(), true);
    const QString texto = GlobalSearch::Normalizar(Edt_Pesquisa->text());
    for (TListaComponentes &linha : FListaPanels)
        for (TPNLabel *rotulo : { linha.Nivel1, linha.Nivel2, linha.Nivel3, linha.Nivel4 }) {
            QFont fonte = rotulo->font();
            fonte.setBold(
                linha.Panel->isVisibleTo(this) && GlobalSearch::Normalizar(rotulo->text()).contains(texto));
            rotulo->setFont(fonte);
        }
    setUpdatesEnabled(true);
    Lbl_Exibicao->setText(u"Exibindo os 30 primeiros resultados"_s);
}

const QList<GlobalSearch::TEventos *> &TfOtr_SearchMenuCentral::ListaAtual() const
{
    return FTipoPesquisa == GlobalSearch::TpPsq_MaisAcessadas ? Indice().EventosMaisAcessadas()
                                                              : Indice().Eventos();
}

void TfOtr_SearchMenuCentral::Escolher(GlobalSearch::TEventos &pEvento)
{
    QPointer<QAction> item = pEvento.FMenuItem;
    for (GlobalSearch::TEventos *evento : Indice().Eventos())
        if (evento->FMenuItem == item && evento->FEvento) {
            const TClickHandler clique = evento->FEvento;
            Close();
            if (item)
                clique(item.data());
            return;
        }
}

void TfOtr_SearchMenuCentral::showEvent(QShowEvent *pEvento)
{
    resize(800, 420);
    if (CoresSistema().Tipo == TSysTheme::TSysTheme_Padrao)
        for (QWidget *parte : { static_cast<QWidget *>(this), findChild<QWidget *>(u"Pnl_Topo"_s),
                 findChild<QWidget *>(u"Pnl_Rodape"_s), static_cast<QWidget *>(ScrollLista) })
            Cor(parte, CoresSistema().CorNotificacao);
    TfOtr_SearchMenuCentralBase::showEvent(pEvento);
    Edt_Pesquisa->setFocus();
}

#include "shell/T_MenuDinamico.h"

#include "core/TPN_Geral.h"
#include "core/TTipoComum.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

int gAlturaLinha = 31;
QString gNomeFonte;
const QString kFonteIcones = QStringLiteral("Font Awesome 5 Pro Regular");
const QString kSeparador = QStringLiteral("-");
const QString kLinhaSeparador = QString(7, QChar(0x2E3B));
constexpr int kAtrasoAbrirMs = 200;
constexpr int kAtrasoFecharMs = 150;
constexpr int kMaximoLinhasColuna = 20;
// A group header inside a fly-out shows no arrow, also when its fly-out opens.
constexpr const char *kSetaDeCabecalho = "setaDeCabecalho";
// What a label is on its row, so that a wider column moves or widens it: "icone", "seta" or the text.
constexpr const char *kPapel = "papelNaLinha";
// Room kept beside a row's text: the arrow's place and a margin.
constexpr int kLarguraSeta = 10;
constexpr int kFolgaTexto = 8;

QScreen *MonitorDe(const QWidget *pJanela)
{
    QScreen *monitor = pJanela ? pJanela->screen() : nullptr;
    return monitor ? monitor : QGuiApplication::primaryScreen();
}

// A size or height of 0 keeps the desktop's.
void AplicarAlturaFonte(QLabel *pLabel, int pTamanho, int pAltura)
{
    QFont fonte = pLabel->font();
    if (pTamanho > 0)
        fonte.setPointSize(pTamanho);
    // A negative height is a character height in pixels.
    if (pAltura < 0)
        fonte.setPixelSize(-pAltura);
    pLabel->setFont(fonte);
}

int MaiorFundoDosFilhos(const QWidget *pColuna, const QWidget *pExceto = nullptr)
{
    int fundo = 0;
    for (const QWidget *filho : pColuna->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (filho != pExceto)
            fundo = std::max(fundo, filho->geometry().bottom() + 1);
    return fundo;
}

// Every row of a fly-out column as wide as pLargura, their labels moved with the right edge,
// and the drop-down widened as much.
void AlargarColuna(TPanelMenuTopDinamico *pColuna, int pLargura, bool pDireita)
{
    const int acrescimo = pLargura - pColuna->width();
    if (acrescimo <= 0)
        return;
    pColuna->resize(pLargura, pColuna->height());
    for (TPanelMenuTopDinamico *linha : pColuna->findChildren<TPanelMenuTopDinamico *>(Qt::FindDirectChildrenOnly)) {
        linha->resize(pLargura, linha->height());
        for (QLabel *label : linha->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            const QString papel = label->property(kPapel).toString();
            const bool colaNaDireita = papel == QLatin1String("seta") ? !pDireita : papel == QLatin1String("icone") && pDireita;
            if (colaNaDireita)
                label->move(label->x() + acrescimo, label->y());
            else if (papel.isEmpty())
                label->resize(label->width() + acrescimo, label->height());
        }
    }
    QWidget *dropDown = pColuna->parentWidget();
    dropDown->resize(dropDown->width() + acrescimo, dropDown->height());
}

int LinhasDe(const QWidget *pColuna)
{
    return static_cast<int>(pColuna->findChildren<TPanelMenuTopDinamico *>(Qt::FindDirectChildrenOnly).size());
}

} // namespace

TMedidasMenuDinamico MedidasMenuDinamicoPara(QSize pMonitor)
{
    if (pMonitor.width() > 1700 && pMonitor.height() > 900)
        return { 33, 200 };
    if (pMonitor.height() <= 800)
        return { 28, 180 };
    return { 31, 200 };
}

bool MenuDinamicoPrecisaNovaColuna(int pLinhas, int pAlturaLinha, int pTopoDropDown, int pAlturaAreaTrabalho)
{
    return pLinhas * pAlturaLinha + pTopoDropDown >= pAlturaAreaTrabalho - 40 || pLinhas >= kMaximoLinhasColuna;
}

// ---------------------------------------------------------------------------------------------

TPanelMenuTopDinamico::TPanelMenuTopDinamico(QWidget *pParent, bool pVisivel)
    : QFrame(pParent)
{
    setAttribute(Qt::WA_Hover);
    setVisible(pVisivel);
}

void TPanelMenuTopDinamico::SetVisible(bool pEnabled)
{
    if (FGetPosicao && pEnabled)
        move(FGetPosicao());
    setVisible(pEnabled);
    if (pEnabled)
        raise();
}

void TPanelMenuTopDinamico::DefinirCor(TColor pCor)
{
    FCor = pCor;
    update();
}

void TPanelMenuTopDinamico::paintEvent(QPaintEvent *)
{
    if (FTransparente)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF area = QRectF(rect()).adjusted(0, 0, -FSombra, -FSombra);
    if (FSombra > 0) {
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawRoundedRect(area.translated(FSombra, FSombra), FArredondamento, FArredondamento);
    }
    p.setBrush(ColorToQColor(FCor));
    p.drawRoundedRect(area, FArredondamento, FArredondamento);
}

void TPanelMenuTopDinamico::enterEvent(QEnterEvent *) { Q_EMIT Entrou(); }
void TPanelMenuTopDinamico::leaveEvent(QEvent *) { Q_EMIT Saiu(); }

void TPanelMenuTopDinamico::mouseReleaseEvent(QMouseEvent *evento)
{
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()))
        Q_EMIT Clicado();
}

TLabelMenuDinamico::TLabelMenuDinamico(QWidget *pParent)
    : QLabel(pParent)
{
    setAutoFillBackground(true);
}

void TLabelMenuDinamico::DefinirFundo(TColor pCor)
{
    FFundo = pCor;
    AplicarCores();
}

void TLabelMenuDinamico::DefinirCorFonte(TColor pCor)
{
    FCorFonte = pCor;
    AplicarCores();
}

void TLabelMenuDinamico::AplicarCores()
{
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, ColorToQColor(FFundo));
    paleta.setColor(QPalette::WindowText, ColorToQColor(FCorFonte));
    setPalette(paleta);
}

void TLabelMenuDinamico::mouseReleaseEvent(QMouseEvent *evento)
{
    if (evento->button() == Qt::LeftButton)
        Q_EMIT Clicado();
}

// ---------------------------------------------------------------------------------------------

T_MenuDinamico::T_MenuDinamico(QWidget *AOwner, TPanelMenuTopDinamico *pPanel)
    : QObject(AOwner)
    , FDono(AOwner)
    , FPanelPrincipal(pPanel)
    , FItems(new T_MenuDinamicoItem(AOwner))
{
    gNomeFonte = QApplication::font().family();
    const QScreen *monitor = MonitorDe(AOwner);
    const TMedidasMenuDinamico medidas = MedidasMenuDinamicoPara(monitor ? monitor->size() : QSize(1600, 900));
    gAlturaLinha = medidas.AlturaLinha;
    FItems->FNivel = 0;
    FItems->FPanelPrincipal = pPanel;
    FItems->FPanelItens = pPanel;
    FItems->FCurrentPanelItens = pPanel;
    FItems->FMenuPrincipal = this;
    FItems->FSelected = true;
    setLargura(medidas.Largura);
    // The desktop's font, as every other menu of the desktop.
    setFontSize(0);
    setFontHeigth(0);
    setTipo(TTipoMenu::TTpMn_Completo);
    setAlinhamento(TAlinhamentoMenu::TAl_Esquerda);
}

void T_MenuDinamico::setLargura(int pValor) { FLargura = FItems->Largura = pValor; }
void T_MenuDinamico::setFontSize(int pValor) { FFontSize = FItems->FontSize = pValor; }
void T_MenuDinamico::setFontHeigth(int pValor) { FFontHeigth = FItems->FontHeigth = pValor; }
void T_MenuDinamico::setTipo(TTipoMenu pValor) { FTipo = FItems->Tipo = pValor; }
void T_MenuDinamico::setAlinhamento(TAlinhamentoMenu pValor) { FAlinhamento = FItems->FAlinhamento = pValor; }
int T_MenuDinamico::AlturaLinha() { return gAlturaLinha; }
QString T_MenuDinamico::NomeFonte() { return gNomeFonte; }

// ---------------------------------------------------------------------------------------------

T_MenuDinamicoItem::T_MenuDinamicoItem(QObject *AOwner)
    : QObject(AOwner)
    , FCorFont(CoresSistema().CorFont)
{
}

void T_MenuDinamicoItem::setCaption(const QString &pCaption)
{
    FCaption = pCaption;
    if (FTexto)
        FTexto->setText(pCaption);
}

T_MenuDinamicoItem *T_MenuDinamicoItem::Find(const QString &pCaption) const
{
    return FItems.value(pCaption, nullptr);
}

QWidget *T_MenuDinamicoItem::JanelaDona() const
{
    QObject *dono = parent();
    while (dono && !dono->isWidgetType())
        dono = dono->parent();
    auto *janela = qobject_cast<QWidget *>(dono);
    return janela ? janela->window() : nullptr;
}

T_MenuDinamicoItem *T_MenuDinamicoItem::Hospedeiro()
{
    T_MenuDinamicoItem *hospedeiro = this;
    while (hospedeiro->FNivel > 2 && hospedeiro->FParent)
        hospedeiro = hospedeiro->FParent;
    return hospedeiro;
}

void T_MenuDinamicoItem::Add(T_MenuDinamicoItem *pItem)
{
    QScreen *monitor = MonitorDe(JanelaDona());
    pItem->FParent = this;
    pItem->Tipo = Tipo;
    pItem->Largura = Largura;
    pItem->FontSize = FontSize;
    pItem->FontHeigth = FontHeigth;
    pItem->FMenuPrincipal = FMenuPrincipal;
    pItem->FAlinhamento = FAlinhamento;

    T_MenuDinamicoItem *hospedeiro = Hospedeiro();
    if (FNivel >= 2 && hospedeiro->FCurrentPanelItens) {
        const int alturaArea = monitor ? monitor->availableGeometry().height() : 900;
        if (MenuDinamicoPrecisaNovaColuna(LinhasDe(hospedeiro->FCurrentPanelItens), gAlturaLinha,
                hospedeiro->FPanelItens->y(), alturaArea))
            hospedeiro->AbrirNovaColuna();
    }
    if (!FPanelItens)
        CriarDropDown();
    pItem->CriarLinha(this, Hospedeiro());
    if (!FSeta && FNivel >= 2)
        CriarSeta(pItem->FCorFont);
    pItem->PosicionarLinha(this, Hospedeiro());
    Registrar(pItem);
    if (FNivel >= 1)
        pItem->AbrirEspacoParaTexto();
}

// A fly-out row's whole text shows: its column grows to the widest text it holds.
void T_MenuDinamicoItem::AbrirEspacoParaTexto()
{
    const QMargins margens = FTexto->contentsMargins();
    const int largura = (FIcone ? FIcone->width() : 0) + margens.left() + margens.right()
        + FTexto->fontMetrics().horizontalAdvance(FTexto->text()) + kFolgaTexto + kLarguraSeta;
    auto *coluna = qobject_cast<TPanelMenuTopDinamico *>(FPanelPrincipal->parentWidget());
    if (coluna)
        AlargarColuna(coluna, largura, FAlinhamento == TAlinhamentoMenu::TAl_Direita);
}

void T_MenuDinamicoItem::AbrirNovaColuna()
{
    const TCoresSistema &cores = CoresSistema();
    FFirstPanel = false;
    auto *coluna = new TPanelMenuTopDinamico(FPanelItens);
    coluna->DefinirCor(cores.CorCard);
    const int esquerda = FCurrentPanelItens->geometry().right() + 1;
    coluna->setGeometry(esquerda, FCurrentPanelItens->y(), Largura, FCurrentPanelItens->height());
    FCurrentPanelItens = coluna;
    FPanelItens->resize(FPanelItens->width() + Largura, FPanelItens->height());
    FPanelItens->move(PosicaoDropDown());
}

void T_MenuDinamicoItem::CriarDropDown()
{
    const TCoresSistema &cores = CoresSistema();
    QWidget *janela = JanelaDona();
    auto *dropDown = new TPanelMenuTopDinamico(janela);
    dropDown->resize(Largura, 0);
    dropDown->DefinirSombra(3);
    dropDown->DefinirArredondamento(3);
    dropDown->DefinirCor(cores.CorCard);
    FPanelItens = dropDown;
    dropDown->move(PosicaoDropDown());
    QPointer<T_MenuDinamicoItem> item(this);
    dropDown->FGetPosicao = [item, dropDown]() { return item ? item->PosicaoDropDown() : dropDown->pos(); };
    if (FNivel == 1) {
        dropDown->raise();
        FPanelPrincipal->raise();
    }
    dropDown->setContentsMargins(4, 0, 0, 4);
    auto *coluna = new TPanelMenuTopDinamico(dropDown);
    coluna->DefinirCor(cores.CorCard);
    coluna->setGeometry(4, 0, Largura - 10, 0);
    connect(dropDown, &TPanelMenuTopDinamico::Entrou, this, [this, dropDown]() { OnMouseEnter(dropDown); });
    connect(dropDown, &TPanelMenuTopDinamico::Saiu, this, [this, dropDown]() { OnMouseLeave(dropDown); });
    FCurrentPanelItens = coluna;
    FFirstPanel = true;
}

QPoint T_MenuDinamicoItem::PosicaoDropDown() const
{
    const QWidget *janela = FPanelItens->parentWidget();
    const QSize tamanho = FPanelItens->size();
    const QPoint linha = FPanelPrincipal->mapTo(janela, QPoint(0, 0));
    int esquerda = linha.x();
    int topo = linha.y();
    if (FNivel == 1) {
        const TPanelMenuTopDinamico *barra = FMenuPrincipal->PanelPrincipal();
        topo = barra->mapTo(janela, QPoint(0, 0)).y() + barra->contentsRect().height() + 4;
    } else {
        // Beside the whole drop-down that holds the row (all its columns), never over it.
        const QWidget *pai = FPanelPrincipal->parentWidget()->parentWidget();
        const QRect areaPai(pai->mapTo(janela, QPoint(0, 0)), pai->size());
        esquerda = areaPai.right() + 1;
        if (esquerda + tamanho.width() > janela->width() && areaPai.left() - tamanho.width() >= 0)
            esquerda = areaPai.left() - tamanho.width();
        topo = std::min(topo, janela->height() - tamanho.height());
    }
    // The drop-downs are children of the window: what lies past its edges is not drawn.
    esquerda = std::min(esquerda, janela->width() - tamanho.width());
    return { std::max(esquerda, 0), std::max(topo, 0) };
}

void T_MenuDinamicoItem::CriarLinha(T_MenuDinamicoItem *pPai, T_MenuDinamicoItem *pHospedeiro)
{
    const TCoresSistema &cores = CoresSistema();
    const bool naBarra = pPai->FNivel == 0;
    auto *linha = new TPanelMenuTopDinamico(pHospedeiro->FCurrentPanelItens, naBarra);
    linha->DefinirCor(cores.CorCard);
    linha->resize(Largura, gAlturaLinha);
    connect(linha, &TPanelMenuTopDinamico::Entrou, this, [this, linha]() { OnMouseEnter(linha); });
    connect(linha, &TPanelMenuTopDinamico::Saiu, this, [this, linha]() { OnMouseLeave(linha); });
    FPanelPrincipal = linha;

    if (!Icone.isEmpty()) {
        FIcone = new TLabelMenuDinamico(linha);
        FIcone->hide();
        FIcone->setFont(QFont(kFonteIcones, 12));
        FIcone->DefinirCorFonte(FCorFont);
        FIcone->DefinirFundo(cores.CorCard);
        FIcone->setAlignment(Qt::AlignCenter);
        FIcone->setText(Icone);
        FIcone->setContentsMargins(5, 0, 0, 0);
        FIcone->setFixedWidth(20);
        FIcone->setProperty(kPapel, QStringLiteral("icone"));
    }

    FTexto = new TLabelMenuDinamico(linha);
    FTexto->setFont(QApplication::font());
    FTexto->setWordWrap(true);
    if (naBarra) {
        FTexto->setAlignment(Qt::AlignCenter);
        FTexto->DefinirFundo(cores.CorTitulo);
        FTexto->DefinirCorFonte(cores.CorFontMenuPrincipal);
    } else {
        FTexto->hide();
        const Qt::Alignment lado = FAlinhamento == TAlinhamentoMenu::TAl_Direita ? Qt::AlignRight : Qt::AlignLeft;
        FTexto->setAlignment(lado | Qt::AlignVCenter);
        FTexto->setContentsMargins(5, 0, 0, 0);
        FTexto->DefinirFundo(cores.CorCard);
        FTexto->DefinirCorFonte(FCorFont);
    }
    FTexto->setText(FCaption);
    if (FCaption == kSeparador) {
        FTexto->setContentsMargins(5, 0, 0, 0);
        FTexto->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        FTexto->setText(kLinhaSeparador);
        linha->resize(linha->width(), 10);
    }

    if (!naBarra) {
        AplicarAlturaFonte(FTexto, FontSize, FontHeigth);
        // As wide as its column, so that the arrow at its right edge shows.
        linha->resize(pHospedeiro->FCurrentPanelItens->width(), linha->height());
    } else if (Tipo == TTipoMenu::TTpMn_Simples) {
        FTexto->hide();
        if (FIcone)
            FIcone->hide();
        linha->DefinirTransparente(true);
        linha->setGeometry(pPai->FPanelPrincipal->rect());
    } else {
        const int larguraTexto = FTexto->fontMetrics().horizontalAdvance(FTexto->text());
        linha->resize(std::max(larguraTexto + 10, 60), pPai->FPanelPrincipal->height());
    }
}

void T_MenuDinamicoItem::CriarSeta(TColor pCorFonte)
{
    const TCoresSistema &cores = CoresSistema();
    FSeta = new TLabelMenuDinamico(FPanelPrincipal);
    FSeta->hide();
    const bool direita = FAlinhamento == TAlinhamentoMenu::TAl_Direita;
    FSeta->setText(QString(QChar(direita ? 0xF104 : 0xF105)));
    FSeta->setFont(QFont(kFonteIcones, 8));
    FSeta->setProperty(kPapel, QStringLiteral("seta"));
    FSeta->DefinirCorFonte(pCorFonte);
    FSeta->DefinirFundo(cores.CorCard);
    FSeta->setAlignment(Qt::AlignCenter);
    FSeta->setContentsMargins(0, 0, 5, 0);
    const int x = direita ? 0 : FPanelPrincipal->width() - kLarguraSeta;
    FSeta->setGeometry(x, 0, kLarguraSeta, FPanelPrincipal->height());
}

// Lays the labels out on the row and the row into its column.
void T_MenuDinamicoItem::PosicionarLinha(T_MenuDinamicoItem *pPai, T_MenuDinamicoItem *pHospedeiro)
{
    TPanelMenuTopDinamico *linha = FPanelPrincipal;
    const bool direita = FAlinhamento == TAlinhamentoMenu::TAl_Direita;
    int esquerdaTexto = 0;
    int larguraTexto = linha->width();
    if (FIcone) {
        FIcone->setGeometry(direita ? linha->width() - 20 : 0, 0, 20, linha->height());
        if (!direita)
            esquerdaTexto = 20;
        larguraTexto -= 20;
    }
    // A fly-out row keeps its arrow's place beside the text.
    if (pPai->FNivel > 0) {
        larguraTexto -= kLarguraSeta;
        if (direita)
            esquerdaTexto += kLarguraSeta;
    }
    FTexto->setGeometry(esquerdaTexto, 0, larguraTexto, linha->height());

    if (pPai->FNivel == 0) {
        QWidget *barra = pHospedeiro->FCurrentPanelItens;
        if (Tipo == TTipoMenu::TTpMn_Completo) {
            int esquerda = 0;
            for (const auto *irmao : barra->findChildren<TPanelMenuTopDinamico *>(Qt::FindDirectChildrenOnly))
                if (irmao != linha)
                    esquerda = std::max(esquerda, irmao->geometry().right() + 1);
            linha->move(esquerda, 0);
        }
        FNivel = 1;
        return;
    }

    QWidget *coluna = linha->parentWidget();
    linha->move(0, MaiorFundoDosFilhos(coluna, linha));
    if (pPai->FNivel >= 3) {
        QFont negrito = pPai->FTexto->font();
        negrito.setBold(true);
        pPai->FTexto->setFont(negrito);
        if (pPai->FSeta) {
            pPai->FSeta->setProperty(kSetaDeCabecalho, true);
            pPai->FSeta->hide();
            pPai->FSeta->DefinirCorFonte(CoresSistema().CorCard);
        }
        const QMargins margens = FTexto->contentsMargins();
        FTexto->setContentsMargins((margens.left() + 10) * (pPai->FNivel - 2), 0, 0, 0);
    }
    coluna->resize(coluna->width(), MaiorFundoDosFilhos(coluna));
    if (pHospedeiro->FFirstPanel)
        pHospedeiro->FPanelItens->resize(pHospedeiro->FPanelItens->width(), MaiorFundoDosFilhos(coluna) + 4);
    else
        coluna->resize(coluna->width(), pHospedeiro->FPanelItens->height() - 4);
    FNivel = pPai->FNivel + 1;
}

void T_MenuDinamicoItem::Registrar(T_MenuDinamicoItem *pItem)
{
    QString chave = pItem->FTexto->text();
    while (FItems.contains(chave))
        chave.prepend(QLatin1Char('+'));
    pItem->FTexto->setText(chave);
    FItems.insert(chave, pItem);
    if (pItem->FOnClick)
        pItem->RotearCliques();
}

void T_MenuDinamicoItem::setOnClick(std::function<void(T_MenuDinamicoItem *)> pOnClick)
{
    FOnClick = std::move(pOnClick);
    RotearCliques();
}

void T_MenuDinamicoItem::RotearCliques()
{
    if (FCliquesRoteados || !FPanelPrincipal || FNivel == 0)
        return;
    connect(FPanelPrincipal, &TPanelMenuTopDinamico::Clicado, this, &T_MenuDinamicoItem::Clique);
    if (FTexto)
        connect(FTexto, &TLabelMenuDinamico::Clicado, this, &T_MenuDinamicoItem::Clique);
    if (FIcone)
        connect(FIcone, &TLabelMenuDinamico::Clicado, this, &T_MenuDinamicoItem::Clique);
    FCliquesRoteados = true;
}

void T_MenuDinamicoItem::setEnabled(bool pEnabled)
{
    FEnabled = pEnabled;
    if (FNivel < 2)
        return;
    const TColor corFonte = CoresSistema().CorFont;
    FCorFont = pEnabled ? corFonte : TPN_Geral::ClareiaCor(corFonte, 40);
    for (TLabelMenuDinamico *label : { FTexto.data(), FIcone.data(), FSeta.data() })
        if (label)
            label->DefinirCorFonte(FCorFont);
}

void T_MenuDinamicoItem::setVisible(bool pVisible)
{
    FVisible = pVisible;
    if (FPanelItens && FNivel > 0)
        FPanelItens->setVisible(pVisible);
}

void T_MenuDinamicoItem::PintarLinha(TColor pFundo, TColor pFundoTexto)
{
    FPanelPrincipal->DefinirCor(pFundo);
    FTexto->DefinirFundo(pFundoTexto);
    for (TLabelMenuDinamico *label : { FIcone.data(), FSeta.data() })
        if (label)
            label->DefinirFundo(pFundo);
}

QTimer *T_MenuDinamicoItem::TimerFechar()
{
    if (!FTimer) {
        FTimer = new QTimer(this);
        FTimer->setInterval(kAtrasoFecharMs);
        connect(FTimer, &QTimer::timeout, this, &T_MenuDinamicoItem::OnTimer);
    }
    return FTimer;
}

QTimer *T_MenuDinamicoItem::TimerAbrir()
{
    if (!FTimerEnter) {
        FTimerEnter = new QTimer(this);
        FTimerEnter->setInterval(kAtrasoAbrirMs);
        connect(FTimerEnter, &QTimer::timeout, this, &T_MenuDinamicoItem::OnTimerEnter);
    }
    return FTimerEnter;
}

void T_MenuDinamicoItem::OnMouseEnter(QObject *Sender)
{
    for (T_MenuDinamicoItem *item = this; item; item = item->FParent)
        item->FSelected = true;
    const bool destaca = Sender != FPanelItens && FEnabled && (FNivel <= 2 || FItems.isEmpty());
    if (destaca && FPanelPrincipal && FTexto)
        PintarLinha(TPN_Geral::EscureceCor(FPanelPrincipal->Cor(), 20),
            TPN_Geral::EscureceCor(FTexto->Fundo(), 20));
    TimerFechar()->stop();
    TimerAbrir()->start();
}

void T_MenuDinamicoItem::OnMouseLeave(QObject *)
{
    const TCoresSistema &cores = CoresSistema();
    if (FPanelPrincipal && FTexto && FNivel > 0)
        PintarLinha(cores.CorCard, FNivel == 1 ? cores.CorTitulo : cores.CorCard);
    for (T_MenuDinamicoItem *item = this; item && item->FNivel >= 1; item = item->FParent)
        item->FSelected = false;
    TimerFechar()->start();
}

void T_MenuDinamicoItem::OnTimerEnter()
{
    TimerAbrir()->stop();
    if (!FSelected || !FPanelItens || FNivel == 0)
        return;
    FPanelItens->SetVisible(true);
    for (QWidget *controle : FPanelItens->findChildren<QWidget *>()) {
        if (auto *painel = qobject_cast<TPanelMenuTopDinamico *>(controle))
            painel->SetVisible(true);
        else if (!controle->property(kSetaDeCabecalho).toBool())
            controle->setVisible(true);
    }
}

void T_MenuDinamicoItem::OnTimer()
{
    TimerFechar()->stop();
    if (FSelected)
        return;
    if (FPanelItens && FNivel > 0)
        FPanelItens->SetVisible(false);
    for (T_MenuDinamicoItem *item = FParent; item && item->FNivel > 0; item = item->FParent)
        if (!item->FSelected && item->FPanelItens)
            item->FPanelItens->SetVisible(false);
}

void T_MenuDinamicoItem::Clique()
{
    if (!FEnabled)
        return;
    FSelected = false;
    OnMouseLeave(this);
    OnTimer();
    QApplication::processEvents();
    if (FOnClick)
        FOnClick(this);
}

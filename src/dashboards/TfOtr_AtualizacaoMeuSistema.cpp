#include "dashboards/TfOtr_AtualizacaoMeuSistema.h"

#include "access/Tf_Log.h"
#include "core/TExceptions.h"
#include "core/TMensagemDaCausa.h"
#include "core/TTipoComum.h"
#include "shell/TMain.h"
#include "shell/TOtr_GlobalSearchMenu.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceTema.h"

#include <QDebug>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kAlturaTopo = 65;
constexpr int kLarguraBotao = 70;
constexpr int kLarguraAviso = 560;
// The least the window restored from maximized is: the top bar's title and its three buttons
// side by side over a card's height; further cards are reached by scrolling.
constexpr int kLarguraMinima = 640;
constexpr int kAlturaCartao = 300;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;

// A stored setting that does not convert gives way to the card's default, so one garbled row
// cannot keep the card off the panel.
template <class T>
T LidoOuPadrao(const TFrm_AtualizacaoItem &pCartao, T (TFrm_AtualizacaoItem::*pLer)() const, T pPadrao,
    const char *pParametro)
{
    try {
        return (pCartao.*pLer)();
    } catch (const EConvertError &E) {
        qWarning().noquote() << u"Cartão %1: \"%2\" gravado inválido (%3); usado o padrão."_s.arg(
            pCartao.GetDescricao(), QString::fromLatin1(pParametro), MensagemDaCausa(E));
        return pPadrao;
    }
}

} // namespace

// ---- the card list ------------------------------------------------------------------------------

TOtr_AtualizacaoMeuSistema::TOtr_AtualizacaoMeuSistema(QObject *AOwner)
    : TBase(AOwner)
{
}

TOtr_AtualizacaoMeuSistema::~TOtr_AtualizacaoMeuSistema()
{
    Clear();
}

void TOtr_AtualizacaoMeuSistema::Popular(const QList<TCartaoMeuSistema> &pCartoes, QWidget *pDono)
{
    for (const TCartaoMeuSistema &cartao : pCartoes) {
        try {
            if (!cartao.GetPermicao())
                continue;
            vListaFrames.emplace_back(cartao.Criar(pDono));
        } catch (const std::exception &E) {
            if (FOnError)
                FOnError(this, E, cartao.MensagemErro);
        }
    }
}

void TOtr_AtualizacaoMeuSistema::Clear()
{
    std::vector<QPointer<TFrm_AtualizacaoItem>> cartoes;
    cartoes.swap(vListaFrames);
    for (const QPointer<TFrm_AtualizacaoItem> &cartao : cartoes)
        delete cartao.data();
}

TFrm_AtualizacaoItem *TOtr_AtualizacaoMeuSistema::Get(int pIndice) const
{
    if (pIndice < 0 || pIndice >= Count())
        throw EArgumentOutOfRangeException(u"Argument out of range"_s);
    return vListaFrames[static_cast<size_t>(pIndice)];
}

// ---- the form -----------------------------------------------------------------------------------

QPointer<TfOtr_AtualizacaoMeuSistema> TfOtr_AtualizacaoMeuSistema::FInstancia;

TfOtr_AtualizacaoMeuSistema::TfOtr_AtualizacaoMeuSistema(QWidget *AOwner)
    : TfOtr_AtualizacaoMeuSistema(AOwner, CartoesMeuSistema())
{
}

TfOtr_AtualizacaoMeuSistema::TfOtr_AtualizacaoMeuSistema(
    QWidget *AOwner, const QList<TCartaoMeuSistema> &pCartoes)
    : TPNForm(AOwner)
    , FArrasto(new TArrastoPainel(this))
{
    // The close rule and "Finalizar" tell the home panels apart by this name.
    setObjectName(u"fOtr_AtualizacaoMeuSistema"_s);
    SetCaption(u"Meu Sistema"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setMinimumSize(kLarguraMinima, kAlturaTopo + kAlturaCartao);
    CriarBarraTopo();
    Scr_Principal = new QScrollArea(this);
    Scr_Principal->setObjectName(u"Scr_Principal"_s);
    Scr_Principal->setFrameShape(QFrame::NoFrame);
    Scr_Principal->setWidgetResizable(false);
    // The background picture and the panel's colour show through.
    Scr_Principal->setAttribute(Qt::WA_TranslucentBackground);
    Scr_Principal->viewport()->setAutoFillBackground(false);
    Pn_Principal = Criar<TPNPanel>(u"Pn_Principal"_s);
    Pn_Principal->setAttribute(Qt::WA_TranslucentBackground);
    Pn_Principal->setFrameShape(QFrame::NoFrame);
    Scr_Principal->setWidget(Pn_Principal);
    FMenuVisible = new QMenu(this);
    FMenuVisible->setObjectName(u"MenuVisible"_s);
    OnClose = [this](QObject *, TCloseAction &Action) { FormClose(Action); };
    CriarAvisoSemCartoes();
    FormCreate(pCartoes);
    SeguirAtivacaoDaMoldura();
}

TfOtr_AtualizacaoMeuSistema::~TfOtr_AtualizacaoMeuSistema()
{
    // Cards store their arrangement while their panels still stand.
    if (FOtr_Controle)
        FOtr_Controle->Clear();
}

void TfOtr_AtualizacaoMeuSistema::CriarBarraTopo()
{
    Pn_Topo = Criar<TPNPanel>(u"Pn_Topo"_s);
    Pn_Topo->setFrameShape(QFrame::NoFrame);
    Lbl_Titulo = Criar<TPNLabel>(u"Lbl_Titulo"_s, Pn_Topo);
    Lbl_Titulo->setText(u"Meu Sistema "_s);
    Lbl_Titulo->setGeometry(16, 0, 400, kAlturaTopo);
    Btn_Atualizar = CriarBotao(u"Btn_Atualizar"_s, u"Atualizar"_s, Lbl_Atualizar, TPNIcone::Recarregar,
        [this] { Btn_AtualizarClick(); });
    Btn_Exibir
        = CriarBotao(u"Btn_Exibir"_s, u"Exibir"_s, Lbl_Exibir, TPNIcone::Olho, [this] { Btn_ExibirClick(); });
    Btn_ExibirTodos = CriarBotao(u"Btn_ExibirTodos"_s, u"Padrão"_s, Lbl_ExibirTodos, TPNIcone::Quadro,
        [this] { Btn_ExibirTodosClick(); });
}

TPNImage *TfOtr_AtualizacaoMeuSistema::CriarBotao(const QString &pNome, const QString &pLegenda,
    TPNLabel *&pLabel, TPNIcone pIcone, const std::function<void()> &pClique)
{
    auto *botao = Criar<TPNImage>(pNome, Pn_Topo);
    botao->setAlignment(Qt::AlignCenter);
    botao->setPixmap(TPNIcones::Icone(pIcone, Qt::white, 28).pixmap(28, 28));
    botao->setCursor(Qt::PointingHandCursor);
    botao->OnClick = [pClique](QObject *) { pClique(); };
    pLabel = Criar<TPNLabel>(u"Lbl_"_s + pNome.mid(4), Pn_Topo);
    pLabel->setText(pLegenda);
    pLabel->setAlignment(Qt::AlignCenter);
    pLabel->setCursor(Qt::PointingHandCursor);
    pLabel->OnClick = [pClique](QObject *) { pClique(); };
    return botao;
}

void TfOtr_AtualizacaoMeuSistema::CriarAvisoSemCartoes()
{
    Pn_SemCartoes = Criar<TPNPanel>(u"Pn_SemCartoes"_s, Pn_Principal);
    Pn_SemCartoes->setFrameShape(QFrame::NoFrame);
    Lbl_SemCartoes = Criar<TPNLabel>(u"Lbl_SemCartoes"_s, Pn_SemCartoes);
    Lbl_SemCartoes->setWordWrap(true);
    Lbl_SemCartoes->setAlignment(Qt::AlignCenter);
    Btn_EscolherCartoes = Criar<TPNButton>(u"Btn_EscolherCartoes"_s, Pn_SemCartoes);
    Btn_EscolherCartoes->setText(u"Escolher cartões"_s);
    Btn_EscolherCartoes->OnClick = [this](QObject *) { Btn_ExibirClick(); };
    auto *coluna = new QVBoxLayout(Pn_SemCartoes);
    coluna->setContentsMargins(24, 24, 24, 24);
    coluna->setSpacing(16);
    coluna->addWidget(Lbl_SemCartoes);
    coluna->addWidget(Btn_EscolherCartoes, 0, Qt::AlignHCenter);
}

// An empty panel says what it would show: the cards the user may have, and where to choose them.
void TfOtr_AtualizacaoMeuSistema::MostrarAvisoSemCartoes()
{
    QStringList cartoes;
    bool algumVisivel = false;
    for (const TPNPanel *painel : Paineis()) {
        algumVisivel = algumVisivel || !painel->isHidden();
        if (const TFrm_AtualizacaoItem *cartao = CartaoDoPainel(painel))
            cartoes << cartao->GetDescricao();
    }
    Pn_SemCartoes->setVisible(!algumVisivel);
    Btn_EscolherCartoes->setVisible(!cartoes.isEmpty());
    if (algumVisivel)
        return;
    if (cartoes.isEmpty())
        Lbl_SemCartoes->setText(
            u"Meu Sistema mostra em cartões o que pede a atenção do usuário: requisições com "
            "erro no teste, últimas versões, visitas e tarefas do suporte, domínios a expirar, "
            "disco do e-commerce, acompanhamentos, banco de horas e apuração do ponto.\n\n"
            "Nenhum cartão está liberado para este usuário: cada um acompanha a permissão da "
            "tela que abre. Peça ao administrador a permissão das telas cujos cartões quer "
            "ver; eles aparecem aqui na próxima entrada no sistema."_s);
    else
        Lbl_SemCartoes->setText(
            u"Nenhum cartão está sendo exibido.\n\nMeu Sistema mostra em cartões o que pede a "
            "sua atenção: %1.\n\nEscolha os cartões em \"Exibir\", no alto à direita, ou "
            "volte aos cartões padrão em \"Padrão\"."_s.arg(cartoes.join(u", "_s)));
    PosicionarBotoes();
}

void TfOtr_AtualizacaoMeuSistema::PosicionarBotoes()
{
    Pn_Topo->setGeometry(0, 0, width(), kAlturaTopo);
    Scr_Principal->setGeometry(0, kAlturaTopo, width(), qMax(0, height() - kAlturaTopo));
    AjustarSuperficie();
    const int larguraAviso = qMin(kLarguraAviso, Pn_Principal->width());
    const int alturaAviso = Pn_SemCartoes->layout()->heightForWidth(larguraAviso);
    Pn_SemCartoes->setGeometry((Pn_Principal->width() - larguraAviso) / 2,
        qMax(0, (Pn_Principal->height() - alturaAviso) / 3), larguraAviso,
        alturaAviso > 0 ? alturaAviso : Pn_SemCartoes->sizeHint().height());
    if (Img_Fundo)
        Img_Fundo->setGeometry(rect());
    int esquerda = width() - 3 * kLarguraBotao - 8;
    for (auto [botao, legenda] : { std::pair { Btn_Atualizar, Lbl_Atualizar },
             std::pair { Btn_Exibir, Lbl_Exibir }, std::pair { Btn_ExibirTodos, Lbl_ExibirTodos } }) {
        botao->setGeometry(esquerda, 4, kLarguraBotao, 38);
        legenda->setGeometry(esquerda, 42, kLarguraBotao, 19);
        esquerda += kLarguraBotao;
    }
}

void TfOtr_AtualizacaoMeuSistema::AjustarSuperficie()
{
    QRect cartoes;
    for (const TPNPanel *painel : Paineis())
        if (!painel->isHidden())
            cartoes |= painel->geometry();
    const QSize maxima = Scr_Principal->maximumViewportSize();
    const int barra = Scr_Principal->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Scr_Principal);
    QSize vista = maxima;
    if (cartoes.bottom() + 1 > vista.height())
        vista.rwidth() -= barra;
    if (cartoes.right() + 1 > vista.width())
        vista.rheight() -= barra;
    Pn_Principal->resize(
        qMax(vista.width(), cartoes.right() + 1), qMax(vista.height(), cartoes.bottom() + 1));
}

void TfOtr_AtualizacaoMeuSistema::resizeEvent(QResizeEvent *pEvento)
{
    TPNForm::resizeEvent(pEvento);
    PosicionarBotoes();
}

// A card moved, shown or hidden changes what the surface must hold.
bool TfOtr_AtualizacaoMeuSistema::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    switch (pEvento->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        if (pObjeto->parent() == Pn_Principal)
            AjustarSuperficie();
        break;
    default:
        break;
    }
    return TPNForm::eventFilter(pObjeto, pEvento);
}

void TfOtr_AtualizacaoMeuSistema::FormCreate(const QList<TCartaoMeuSistema> &pCartoes)
{
    FOtr_Controle = new TOtr_AtualizacaoMeuSistema(this);
    FLog = new Tf_Log(this, u"Erros ao carregar Meu Sistema"_s);
    FOtr_Controle->FOnError = [this](QObject *pSender, const std::exception &E, const QString &pMensagem) {
        FLog->ShowError(pSender, &E, pMensagem);
    };
    FOtr_Controle->Popular(pCartoes, this);
    if (FLog->NroErros() > 0) {
        FLog->setWindowFlag(Qt::WindowStaysOnTopHint);
        FLog->SetPosition(TPosition::poScreenCenter);
        FLog->show();
        FLog->raise();
    }
    for (int i = 0; i < FOtr_Controle->Count(); ++i)
        CriarPainelItem(FOtr_Controle->Get(i));

    TCoresSistema cores = CoresSistema();
    cores.FontName = u"Segoe UI Light"_s;
    TPN_Interface::SetupInterface(this, cores);
    TPN_Tema::Pintar(Pn_Topo, clBlack);
    for (TPNImage *botao : { Btn_Atualizar, Btn_Exibir, Btn_ExibirTodos })
        TPN_Tema::Pintar(botao, clBlack);
    for (TPNLabel *label : { Lbl_Titulo, Lbl_Atualizar, Lbl_Exibir, Lbl_ExibirTodos })
        TPN_Tema::CorFonte(label, clWhite);
    QFont titulo = Lbl_Titulo->font();
    titulo.setPixelSize(26);
    Lbl_Titulo->setFont(titulo);

    FFTimer = new QTimer(this);
    FFTimer->setObjectName(u"FFTimer"_s);
    FFTimer->setInterval(kIntervaloTimer);
    connect(FFTimer, &QTimer::timeout, this, [this] { TimerAtualizar(); });
    FFTimer->start();
    AssumirImagemInicial();
    MostrarAvisoSemCartoes();
    PosicionarBotoes();
}

void TfOtr_AtualizacaoMeuSistema::AssumirImagemInicial()
{
    TCoresSistema &cores = CoresSistema();
    if (cores.ImagemInicial.isEmpty())
        return;
    if (!FImagemFundo.loadFromData(cores.ImagemInicial)) {
        cores.ImagemInicial.clear();
        return;
    }
    Img_Fundo = Criar<TPNImage>(u"Img_Fundo"_s);
    Img_Fundo->setScaledContents(true);
    Img_Fundo->setPixmap(FImagemFundo);
    Img_Fundo->lower();
}

void TfOtr_AtualizacaoMeuSistema::CriarPainelItem(TFrm_AtualizacaoItem *pCartao)
{
    auto *painel = Criar<TPNPanel>(u"Pn_Item%1"_s.arg(Paineis().size() + 1), Pn_Principal);
    painel->SetTag(kTagPainel);
    painel->setFrameShape(QFrame::NoFrame);
    painel->setContentsMargins(0, 0, 0, 0);
    pCartao->setParent(painel);
    pCartao->move(0, 0);
    pCartao->show();
    painel->resize(pCartao->TamanhoComprimento(), pCartao->TamanhoAltura());
    painel->move(LidoOuPadrao(*pCartao, &TFrm_AtualizacaoItem::GetLeft, pCartao->GetDefaultLeft(), "Left"),
        LidoOuPadrao(*pCartao, &TFrm_AtualizacaoItem::GetTop, pCartao->GetDefaultTop(), "Top"));
    painel->setVisible(pCartao->GetVisible());
    const TColor cor = LidoOuPadrao(*pCartao, &TFrm_AtualizacaoItem::Cor, TColor(-1), "Cor");
    // -1: nothing stored, the panel stays clear and the panel area shows through.
    if (cor != -1)
        TPN_Tema::Pintar(painel, cor);
    FArrasto->Observar(painel, [painel] { return painel; });
    painel->installEventFilter(this);
    painel->raise();
}

QList<TPNPanel *> TfOtr_AtualizacaoMeuSistema::Paineis() const
{
    QList<TPNPanel *> paineis;
    for (QObject *componente : Components())
        if (auto *painel = qobject_cast<TPNPanel *>(componente); painel && painel->Tag() == kTagPainel)
            paineis << painel;
    return paineis;
}

TFrm_AtualizacaoItem *TfOtr_AtualizacaoMeuSistema::CartaoDoPainel(const TPNPanel *pPainel)
{
    return pPainel->findChild<TFrm_AtualizacaoItem *>(QString(), Qt::FindDirectChildrenOnly);
}

TfOtr_AtualizacaoMeuSistema *TfOtr_AtualizacaoMeuSistema::GetInstance()
{
    if (!FInstancia)
        TPN_Interface::CreateForm(FInstancia, Qt::WindowMaximized);
    return FInstancia;
}

void TfOtr_AtualizacaoMeuSistema::INICIALIZAR()
{
    TMain::InstalarPainelInicial([]() -> IDashboard * { return GetInstance(); });
}

void TfOtr_AtualizacaoMeuSistema::Atualizar()
{
    AtualizarEm(QDateTime::currentDateTimeUtc());
}

bool TfOtr_AtualizacaoMeuSistema::AtualizarEm(const QDateTime &pAgora)
{
    if (FUltimaAtualizacao.isValid() && FUltimaAtualizacao.secsTo(pAgora) < kIntervaloAtualizacao)
        return false;
    FUltimaAtualizacao = pAgora;
    for (TPNPanel *painel : Paineis())
        if (!painel->isHidden())
            if (TFrm_AtualizacaoItem *cartao = CartaoDoPainel(painel))
                cartao->Atualizar();
    return true;
}

void TfOtr_AtualizacaoMeuSistema::AtualizarForcado()
{
    FUltimaAtualizacao = QDateTime();
    Atualizar();
}

// A window of its own is activated by the window system. One in the main window's MDI area is
// activated by its frame: the main window's own activation (a dialog closed, the program chosen
// again) reaches every screen inside it, and would bring the panel maximized over the screen the
// user works on.
bool TfOtr_AtualizacaoMeuSistema::event(QEvent *pEvento)
{
    if (!MdiSubWindow()) {
        if (pEvento->type() == QEvent::WindowActivate)
            FormActivate();
        else if (pEvento->type() == QEvent::WindowDeactivate)
            FormDeactivate();
    }
    return TPNForm::event(pEvento);
}

void TfOtr_AtualizacaoMeuSistema::SeguirAtivacaoDaMoldura()
{
    QMdiSubWindow *janela = MdiSubWindow();
    if (!janela)
        return;
    connect(janela, &QMdiSubWindow::windowStateChanged, this,
        [this](Qt::WindowStates pAntes, Qt::WindowStates pAgora) {
            if ((pAgora & Qt::WindowActive) && !(pAntes & Qt::WindowActive))
                FormActivate();
            else if (!(pAgora & Qt::WindowActive) && (pAntes & Qt::WindowActive))
                FormDeactivate();
        });
}

void TfOtr_AtualizacaoMeuSistema::FormActivate()
{
    if (QMdiSubWindow *janela = MdiSubWindow())
        janela->showMaximized();
    else
        SetWindowState(Qt::WindowMaximized);
    FFTimer->start();
}

void TfOtr_AtualizacaoMeuSistema::FormDeactivate()
{
    FFTimer->stop();
}

void TfOtr_AtualizacaoMeuSistema::FormClose(TCloseAction &Action)
{
    FOtr_Controle->Clear();
    delete FOtr_Controle;
    FOtr_Controle = nullptr;
    if (FInstancia == this)
        FInstancia = nullptr;
    Action = TCloseAction::caFree;
}

void TfOtr_AtualizacaoMeuSistema::Btn_AtualizarClick()
{
    AtualizarForcado();
}

void TfOtr_AtualizacaoMeuSistema::Btn_ExibirClick()
{
    FMenuVisible->clear();
    const QList<QObject *> componentes = Components();
    for (TPNPanel *painel : Paineis()) {
        const TFrm_AtualizacaoItem *cartao = CartaoDoPainel(painel);
        QAction *item = FMenuVisible->addAction(cartao ? cartao->GetDescricao() : QString());
        item->setCheckable(true);
        item->setChecked(!painel->isHidden());
        const int tag = static_cast<int>(componentes.indexOf(painel));
        connect(item, &QAction::triggered, this, [this, tag] {
            // The menu is rebuilt after this click has finished with the item.
            QTimer::singleShot(0, this, [this, tag] { MenuVisibleClick(tag); });
        });
    }
    FMenuVisible->popup(Btn_Exibir->mapToGlobal(QPoint(0, Btn_Exibir->height())));
}

void TfOtr_AtualizacaoMeuSistema::MenuVisibleClick(int pTag)
{
    const QList<QObject *> componentes = Components();
    if (pTag >= 0 && pTag < componentes.size())
        if (auto *painel = qobject_cast<TPNPanel *>(componentes[pTag]);
            painel && painel->Tag() == kTagPainel) {
            painel->raise();
            painel->setVisible(painel->isHidden());
        }
    MostrarAvisoSemCartoes();
    AtualizarForcado();
    Btn_ExibirClick();
}

void TfOtr_AtualizacaoMeuSistema::Btn_ExibirTodosClick()
{
    for (TPNPanel *painel : Paineis()) {
        TFrm_AtualizacaoItem *cartao = CartaoDoPainel(painel);
        if (!cartao)
            continue;
        painel->show();
        painel->resize(cartao->TamanhoComprimento(), cartao->TamanhoAltura());
        painel->move(cartao->GetDefaultLeft(), cartao->GetDefaultTop());
        painel->setVisible(cartao->GetVisiblePadrao());
        cartao->SetCorPadrao();
    }
    MostrarAvisoSemCartoes();
    AtualizarForcado();
}

void TfOtr_AtualizacaoMeuSistema::TimerAtualizar()
{
    Atualizar();
}

void TfOtr_AtualizacaoMeuSistema::keyPressEvent(QKeyEvent *pEvento)
{
    const QString texto = pEvento->text();
    if (pEvento->key() != Qt::Key_Escape && !texto.isEmpty() && texto.at(0).isPrint())
        ShowSearchMenu(texto);
    TPNForm::keyPressEvent(pEvento);
}

void TfOtr_AtualizacaoMeuSistema::ShowSearchMenu(const QString &pTexto)
{
    if (!TOtr_GlobalSearchMenu::Existe())
        return;
    TOtr_GlobalSearchMenu &busca = TOtr_GlobalSearchMenu::getInstance();
    if (!busca.Eventos().isEmpty())
        busca.OpenCentral(pTexto);
}

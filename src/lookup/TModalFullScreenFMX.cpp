#include "lookup/TModalFullScreenFMX.h"

#include "access/TDialogoFMX.h"
#include "core/TExceptions.h"
#include "widgets/TPNFormFramework.h"
#include "ui_fmx/toolkit/TPN_InterfaceFMX.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QGraphicsEffect>
#include <QLayout>
#include <QPainter>
#include <QPropertyAnimation>
#include <QVBoxLayout>

TModalFullScreenFMX::TModalFullScreenFMX(QWidget *AOwner)
    : TPNForm(AOwner)
    , FFill(QColor::fromRgba(kFundoTranslucido))
{
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_TranslucentBackground);
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetKeyPreview(true);
    SetFrameworkForm(*this, TFrameworkAtivo::fwFMX);
    FOpenAnimationTimer.setSingleShot(true);
    FOpenAnimationTimer.setInterval(1);
    connect(&FOpenAnimationTimer, &QTimer::timeout, this, [this] { IniciarEntrada(); });
}

TModalFullScreenFMX::~TModalFullScreenFMX()
{
    FOpenAnimationTimer.stop();
    PararAnimacoes();
}

void TModalFullScreenFMX::SetFill(const QColor &pFill)
{
    FFill = pFill;
    update();
}

void TModalFullScreenFMX::paintEvent(QPaintEvent *)
{
    QPainter pintor(this);
    pintor.setCompositionMode(QPainter::CompositionMode_Source);
    pintor.fillRect(rect(), FFill);
}

void TModalFullScreenFMX::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    try {
        FormShow(this);
    } catch (const std::exception &e) {
        // Nothing may leave an event handler: the failure is shown and the showing cancelled.
        TPN_Interface::ExceptionShow(this, e);
        QMetaObject::invokeMethod(
            this, [this] { SetModalResult(mrCancel); }, Qt::QueuedConnection);
    }
}

void TModalFullScreenFMX::FormShow(QObject *)
{
    FOpenAnimationTimer.stop();
    PararAnimacoes();
    FClosingWithAnimation = false;
    FCloseModalResult = mrNone;
    AjustarTelaCheia();
    FAnimationHost->move(width(), 0);
    raise();
    activateWindow();
    FOpenAnimationTimer.start();
    TPN_InterfaceFMX::SetupInterfacePDV(this);
    if (OnShow)
        OnShow(this);
}

void TModalFullScreenFMX::AjustarTelaCheia()
{
    setWindowState(Qt::WindowNoState);
    setGeometry(TelaInteira());
    CriarHostAnimacao();
    FAnimationHost->setGeometry(0, 0, width(), height());
    FAnimationHost->setVisible(true);
    FAnimationHost->raise();
}

void TModalFullScreenFMX::resizeEvent(QResizeEvent *pEvento)
{
    TPNForm::resizeEvent(pEvento);
    if (FAnimationHost)
        FAnimationHost->resize(size());
}

void TModalFullScreenFMX::CriarHostAnimacao()
{
    if (FAnimationHost)
        return;
    const QString nome = NomeConteudoAnimado();
    QWidget *conteudo
        = FAnimatedContent ? FAnimatedContent.data() : qobject_cast<QWidget *>(FindComponent(nome));
    if (!conteudo)
        throw Exception(QStringLiteral("Controle \"%1\" nao encontrado para animacao.").arg(nome));
    QWidget *pai = conteudo->parentWidget();
    if (!pai)
        throw Exception(QStringLiteral("O controle \"%1\" nao possui um Parent valido.").arg(nome));
    // The host is placed by hand: a layout would put it back while it slides.
    if (QLayout *leiaute = pai->layout())
        leiaute->removeWidget(conteudo);
    FAnimationHost = new QWidget(pai);
    FAnimationHost->setGeometry(conteudo->geometry());
    auto *preenche = new QVBoxLayout(FAnimationHost);
    preenche->setContentsMargins(0, 0, 0, 0);
    conteudo->setParent(FAnimationHost);
    preenche->addWidget(conteudo);
    conteudo->show();
    FAnimationHost->show();
    FAnimatedContent = conteudo;
    CriarAnimacoes();
}

void TModalFullScreenFMX::CriarAnimacoes()
{
    FOpenAnimation = new QPropertyAnimation(FAnimationHost, "pos", FAnimationHost);
    FOpenAnimation->setObjectName(QStringLiteral("Ani_Abertura"));
    FOpenAnimation->setDuration(kEntradaMs);
    FOpenAnimation->setEasingCurve(QEasingCurve::OutQuad);
    connect(FOpenAnimation, &QAbstractAnimation::finished, this, [this] { EntradaConcluida(); });
    FCloseAnimation = new QPropertyAnimation(FAnimationHost, "pos", FAnimationHost);
    FCloseAnimation->setObjectName(QStringLiteral("Ani_Fechamento"));
    FCloseAnimation->setDuration(kSaidaMs);
    FCloseAnimation->setEasingCurve(QEasingCurve::InQuad);
    connect(FCloseAnimation, &QAbstractAnimation::finished, this, [this] { SaidaConcluida(); });
}

void TModalFullScreenFMX::PararAnimacoes()
{
    for (QPropertyAnimation *animacao : { FOpenAnimation, FCloseAnimation })
        if (animacao)
            animacao->stop();
}

void TModalFullScreenFMX::Deslizar(QPropertyAnimation *pAnimacao, int pDestino)
{
    PararAnimacoes();
    pAnimacao->setStartValue(FAnimationHost->pos());
    pAnimacao->setEndValue(QPoint(pDestino, 0));
    DesabilitarEfeitos();
    FAnimationHost->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    pAnimacao->start();
}

void TModalFullScreenFMX::IniciarEntrada()
{
    if (FClosingWithAnimation)
        return;
    Deslizar(FOpenAnimation, 0);
}

void TModalFullScreenFMX::EntradaConcluida()
{
    FAnimationHost->move(0, 0);
    FAnimationHost->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    RestaurarEfeitos();
    AberturaConcluida();
}

void TModalFullScreenFMX::FecharAnimado(TModalResult AModalResult)
{
    if (FClosingWithAnimation)
        return;
    FClosingWithAnimation = true;
    FCloseModalResult = AModalResult;
    FechamentoIniciado();
    FOpenAnimationTimer.stop();
    PararAnimacoes();
    AjustarTelaCheia();
    Deslizar(FCloseAnimation, width());
}

void TModalFullScreenFMX::SaidaConcluida()
{
    FAnimationHost->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    RestaurarEfeitos();
    SolicitarFechamento(FCloseModalResult);
}

void TModalFullScreenFMX::SolicitarFechamento(TModalResult AModalResult)
{
    if (OnCloseRequest)
        OnCloseRequest(this, AModalResult);
    else
        SetModalResult(AModalResult);
}

void TModalFullScreenFMX::DesabilitarEfeitos()
{
    if (!FDisabledEffects.isEmpty())
        return;
    for (QWidget *controle : findChildren<QWidget *>())
        if (QGraphicsEffect *efeito = controle->graphicsEffect(); efeito && efeito->isEnabled()) {
            efeito->setEnabled(false);
            FDisabledEffects << efeito;
        }
}

void TModalFullScreenFMX::RestaurarEfeitos()
{
    for (const QPointer<QGraphicsEffect> &efeito : std::as_const(FDisabledEffects))
        if (efeito)
            efeito->setEnabled(true);
    FDisabledEffects.clear();
}

#include "access/TDialogoFMX.h"

#include "widgets/TPNControles.h"
#include "widgets/TPNFormFramework.h"
#include "widgets/TPNMainForm.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kMargemTela = 32;

} // namespace

QRect AreaDeTrabalho()
{
    const TPNMainForm *principal = TPNMainForm::MainForm();
    if (principal && principal->screen())
        return principal->screen()->availableGeometry();
    if (const QScreen *tela = QGuiApplication::primaryScreen())
        return tela->availableGeometry();
    return TelaInteira();
}

QRect TelaInteira()
{
    const QScreen *tela = QGuiApplication::primaryScreen();
    return tela ? tela->geometry() : QRect();
}

TDialogoFMX::TDialogoFMX(
    const QString &pNomeCard, int pLarguraMin, int pLarguraMax, int pAlturaMax, QWidget *AOwner)
    : TPNForm(AOwner)
    , FVw_BlackBackground(new QWidget(this))
    , FCard(Criar<TPNPanel>(pNomeCard))
    , FConteudo(nullptr)
    , FOpacidadeSombra(new QGraphicsOpacityEffect(this))
    , FOpacidadeCard(new QGraphicsOpacityEffect(this))
    , FEntradaSombra(NovaAnimacao(FOpacidadeSombra, kEntradaMs))
    , FEntradaCard(NovaAnimacao(FOpacidadeCard, kEntradaMs))
    , FSaidaSombra(NovaAnimacao(FOpacidadeSombra, kSaidaMs))
    , FSaidaCard(NovaAnimacao(FOpacidadeCard, kSaidaMs))
    , FLarguraMin(pLarguraMin)
    , FLarguraMax(pLarguraMax)
{
    SetFrameworkForm(*this, TFrameworkAtivo::fwFMX);
    setWindowFlag(Qt::Window);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetKeyPreview(true);
    FVw_BlackBackground->setObjectName(QStringLiteral("Vw_BlackBackground"));
    FVw_BlackBackground->setStyleSheet(QStringLiteral("background: black"));
    FVw_BlackBackground->setAttribute(Qt::WA_StyledBackground);
    FVw_BlackBackground->setGraphicsEffect(FOpacidadeSombra);
    FEntradaSombra->setEndValue(kOpacidadeSombra);
    FEntradaCard->setEndValue(1.0);
    FSaidaSombra->setEndValue(0.0);
    FSaidaCard->setEndValue(0.0);
    FEntradaSombra->setObjectName(QStringLiteral("Ani_EntradaSombra"));
    FSaidaSombra->setObjectName(QStringLiteral("Ani_SaidaSombra"));

    // The card carries the fade; its face inside carries the shadow (one effect per widget).
    FCard->setGraphicsEffect(FOpacidadeCard);
    FCard->setMaximumHeight(pAlturaMax);
    auto *face = new QFrame(FCard);
    face->setObjectName(QStringLiteral("Rct_Card"));
    SetCorCard(Qt::white);
    auto *sombra = new QGraphicsDropShadowEffect(face);
    sombra->setBlurRadius(24);
    sombra->setOffset(0, 4);
    face->setGraphicsEffect(sombra);
    auto *moldura = new QVBoxLayout(FCard);
    moldura->setContentsMargins(12, 12, 12, 12);
    moldura->addWidget(face);
    FConteudo = new QVBoxLayout(face);
    FConteudo->setContentsMargins(24, 20, 24, 20);
    auto *leiaute = new QVBoxLayout(this);
    leiaute->addWidget(FCard, 0, Qt::AlignCenter);
    FVw_BlackBackground->lower();
}

QPropertyAnimation *TDialogoFMX::NovaAnimacao(QGraphicsOpacityEffect *pEfeito, int pDuracao)
{
    auto *animacao = new QPropertyAnimation(pEfeito, "opacity", this);
    animacao->setDuration(pDuracao);
    return animacao;
}

double TDialogoFMX::OpacidadeSombra() const
{
    return FOpacidadeSombra->opacity();
}

double TDialogoFMX::OpacidadeCard() const
{
    return FOpacidadeCard->opacity();
}

void TDialogoFMX::SetCorCard(const QColor &pCor)
{
    if (auto *face = FCard->findChild<QFrame *>(QStringLiteral("Rct_Card")))
        face->setStyleSheet(
            QStringLiteral("QFrame#Rct_Card { background: %1; border-radius: 14px; }").arg(pCor.name()));
}

void TDialogoFMX::UsarFechamentoAnimado(TModalResult pPadrao)
{
    FResult = pPadrao;
    connect(FSaidaSombra, &QAbstractAnimation::finished, this, [this] {
        FFechamentoConcluido = true;
        SetModalResult(FResult);
    });
    OnCloseQuery = [this, pPadrao](QObject *, bool &CanClose) {
        CanClose = FFechamentoConcluido;
        if (!CanClose)
            FecharCom(pPadrao);
    };
}

void TDialogoFMX::PrepararEntrada(const QRect &pTela, TModalResult pResposta)
{
    PararAnimacoes();
    setGeometry(pTela);
    FClosing = false;
    FFechamentoConcluido = false;
    FResult = pResposta;
    SetModalResult(mrNone);
    FOpacidadeSombra->setOpacity(0);
    FOpacidadeCard->setOpacity(0);
}

void TDialogoFMX::IniciarEntrada()
{
    FEntradaSombra->setStartValue(0.0);
    FEntradaCard->setStartValue(0.0);
    FEntradaSombra->start();
    FEntradaCard->start();
}

void TDialogoFMX::PararAnimacoes()
{
    for (QPropertyAnimation *animacao : { FEntradaSombra, FEntradaCard, FSaidaSombra, FSaidaCard })
        animacao->stop();
}

void TDialogoFMX::FecharCom(TModalResult pResposta)
{
    if (FClosing)
        return;
    FClosing = true;
    FResult = pResposta;
    FEntradaSombra->stop();
    FEntradaCard->stop();
    Saida(FSaidaCard, FOpacidadeCard);
    Saida(FSaidaSombra, FOpacidadeSombra);
}

void TDialogoFMX::Saida(QPropertyAnimation *pAnimacao, QGraphicsOpacityEffect *pEfeito)
{
    pAnimacao->setStartValue(pEfeito->opacity());
    pAnimacao->start();
}

void TDialogoFMX::resizeEvent(QResizeEvent *pEvento)
{
    TPNForm::resizeEvent(pEvento);
    FVw_BlackBackground->setGeometry(rect());
    AjustarCard();
}

void TDialogoFMX::SetLarguraCard(int pLarguraMin, int pLarguraMax)
{
    FLarguraMin = pLarguraMin;
    FLarguraMax = pLarguraMax;
    AjustarCard();
}

void TDialogoFMX::AjustarCard()
{
    FCard->setFixedWidth(qBound(FLarguraMin, width() - 2 * kMargemTela, FLarguraMax));
}

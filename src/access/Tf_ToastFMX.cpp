#include "access/Tf_ToastFMX.h"

#include "access/TDialogoFMX.h"
#include "access/Tf_Toast.h"
#include "core/TColorTypes.h"
#include "core/TTipoComum.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNFormFramework.h"
#include "widgets/TPNIcones.h"
#include "widgets/TPNMainForm.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>

namespace {

constexpr int kLarguraDesenho = 860;
constexpr int kLarguraLateral = 8;
constexpr int kDistanciaMinima = 10;

QList<Tf_ToastFMX *> Toasts()
{
    QList<Tf_ToastFMX *> toasts;
    for (TPNForm *form : TPNForm::Forms())
        if (auto *toast = qobject_cast<Tf_ToastFMX *>(form))
            toasts << toast;
    return toasts;
}

QString CorCss(const QColor &pCor)
{
    return pCor.name(QColor::HexRgb);
}

} // namespace

Tf_ToastFMX::Tf_ToastFMX(QWidget *AOwner)
    : TPNForm(AOwner)
    , FRec_Lateral(nullptr)
    , FTxt_Mensagem(nullptr)
    , FTxt_Fechar(nullptr)
{
    setObjectName(QStringLiteral("f_ToastFMX"));
    SetFrameworkForm(*this, TFrameworkAtivo::fwFMX);
    setWindowFlags(
        Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    SetBorderStyle(TFormBorderStyle::bsNone);
    resize(kLarguraDesenho, kAltura);

    auto *fundo = Criar<TPNPanel>(QStringLiteral("Rec_Fundo"));
    fundo->setStyleSheet(QStringLiteral("#Rec_Fundo { background: white; }"));
    auto *sombra = new QGraphicsDropShadowEffect(fundo);
    sombra->setOffset(3, 3);
    sombra->setBlurRadius(13);
    sombra->setColor(QColor(0, 0, 0, 0x66));
    fundo->setGraphicsEffect(sombra);
    FRec_Lateral = Criar<TPNPanel>(QStringLiteral("Rec_Lateral"), fundo);
    FRec_Lateral->setFixedWidth(kLarguraLateral);
    FTxt_Mensagem = Criar<TPNLabel>(QStringLiteral("Txt_Mensagem"), fundo);
    FTxt_Mensagem->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont fonte = FTxt_Mensagem->font();
    fonte.setPixelSize(15);
    FTxt_Mensagem->setFont(fonte);
    FTxt_Mensagem->setStyleSheet(QStringLiteral("color: #2F343A;"));
    FTxt_Fechar = Criar<TPNLabel>(QStringLiteral("Txt_Fechar"), fundo);
    FTxt_Fechar->setText(QString(QChar(0xF00D)));
    QFont glifo(TPNIcones::Glifo(TPNIcone::Aviso).Familia);
    glifo.setPixelSize(22);
    FTxt_Fechar->setFont(glifo);
    FTxt_Fechar->setAlignment(Qt::AlignCenter);
    FTxt_Fechar->OnClick = [this](QObject *) { Close(); };

    auto *linha = new QHBoxLayout(fundo);
    linha->setContentsMargins(0, 0, 10, 0);
    linha->addWidget(FRec_Lateral);
    linha->addSpacing(12);
    linha->addWidget(FTxt_Mensagem, 1);
    linha->addWidget(FTxt_Fechar);
    auto *leiaute = new QHBoxLayout(this);
    leiaute->setContentsMargins(0, 0, 3, 3);
    leiaute->addWidget(fundo);

    FTimer.setInterval(kIntervaloPadrao);
    FTimer.setSingleShot(true);
    connect(&FTimer, &QTimer::timeout, this, &Tf_ToastFMX::Expirar);
}

Tf_ToastFMX *Tf_ToastFMX::GetInstance()
{
    for (Tf_ToastFMX *toast : Toasts())
        if (toast->isHidden())
            return toast;
    auto *toast = new Tf_ToastFMX();
    connect(qApp, &QCoreApplication::aboutToQuit, toast, &QObject::deleteLater);
    return toast;
}

void Tf_ToastFMX::SetAviso(const QString &pAviso, int pTimer)
{
    // The accent is opaque whatever the stored colour carries in its top byte.
    QColor acento = ColorToQColor(CoresSistema().CorNotificacao);
    acento.setAlpha(255);
    FRec_Lateral->setStyleSheet(QStringLiteral("#Rec_Lateral { background: %1; }").arg(CorCss(acento)));
    FTxt_Fechar->setStyleSheet(QStringLiteral("color: %1;").arg(CorCss(acento)));
    if (pTimer != 0)
        FTimer.setInterval(pTimer);
    FTxt_Mensagem->setText(Tf_Toast::TextoUmaLinha(pAviso));
    show();
}

QString Tf_ToastFMX::Mensagem() const
{
    return FTxt_Mensagem->text();
}

int Tf_ToastFMX::TopoLivre(const QRect &pArea) const
{
    int topo = pArea.top() + pArea.height() - int(pArea.height() * 0.15) - kAltura;
    bool perto = true;
    while (perto) {
        perto = false;
        for (const Tf_ToastFMX *outro : Toasts())
            if (outro != this && outro->isVisible() && qAbs(outro->y() - topo) < kDistanciaMinima) {
                topo -= kPassoEmpilhar;
                perto = true;
                break;
            }
    }
    return topo;
}

void Tf_ToastFMX::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    const QRect area = AreaDeTrabalho();
    const int largura = int(area.width() * 0.7);
    setGeometry(area.left() + (area.width() - largura) / 2, TopoLivre(area), largura, kAltura);
    raise();
    FTimer.start();
}

void Tf_ToastFMX::hideEvent(QHideEvent *pEvento)
{
    FTimer.stop();
    TPNForm::hideEvent(pEvento);
}

void Tf_ToastFMX::Expirar()
{
    const TPNMainForm *principal = TPNMainForm::MainForm();
    if (!principal || !principal->isMinimized()) {
        Close();
        return;
    }
    const QList<Tf_ToastFMX *> toasts = Toasts();
    for (auto it = toasts.crbegin(); it != toasts.crend(); ++it)
        (*it)->Close();
}

#include "access/Tf_Toast.h"

#include "access/TModoInterface.h"
#include "core/TColorTypes.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNIcones.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QScreen>

namespace {

constexpr int kIntervaloPadrao = 6000;
constexpr int kTamanhoFonteDesenho = 16;
int GContador = 0;

QString CorCss(int pCor)
{
    return ColorToQColor(pCor).name();
}

bool JanelaPrincipalMinimizada()
{
    for (TPNForm *form : TPNForm::Forms())
        if (form->inherits("TPNMainForm"))
            return form->isMinimized();
    return false;
}

} // namespace

Tf_Toast::Tf_Toast(QWidget *AOwner)
    : TPNForm(AOwner)
    , FLbl_Mensagem(nullptr)
{
    setObjectName(QStringLiteral("f_Toast"));
    setWindowFlags(
        Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    SetBorderStyle(TFormBorderStyle::bsNone);
    resize(800, 40);
    auto *leiaute = new QHBoxLayout(this);
    leiaute->setContentsMargins(3, 3, 3, 3);
    const QString familia = TPNIcones::Glifo(TPNIcone::Aviso).Familia;
    auto *icone = Criar<TPNLabel>(QStringLiteral("Lbl_IconeTitulo"));
    icone->setText(QString(QChar(0xF06A)));
    icone->setFixedWidth(70);
    icone->setAlignment(Qt::AlignCenter);
    icone->setFont(QFont(familia));
    FLbl_Mensagem = Criar<TPNLabel>(QStringLiteral("Lbl_Mensagem"));
    FLbl_Mensagem->setAlignment(Qt::AlignCenter);
    QFont fonte(QStringLiteral("Segoe UI"));
    fonte.setPixelSize(kTamanhoFonteDesenho);
    FLbl_Mensagem->setFont(fonte);
    // The free icon font lacks the house's close glyph; its plain cross stands in.
    auto *fechar = Criar<TPNLabel>(QStringLiteral("Lbl_IconeFechar"));
    fechar->setText(QString(QChar(0xF00D)));
    fechar->setFixedWidth(34);
    fechar->setFont(QFont(familia));
    fechar->OnClick = [this](QObject *) { hide(); };
    leiaute->addWidget(icone);
    leiaute->addWidget(FLbl_Mensagem, 1);
    leiaute->addWidget(fechar);
    FTimer.setInterval(kIntervaloPadrao);
    FTimer.setSingleShot(true);
    connect(&FTimer, &QTimer::timeout, this, &Tf_Toast::Expirar);
}

Tf_Toast *Tf_Toast::GetInstance()
{
    ++GContador;
    auto *toast = new Tf_Toast();
    connect(qApp, &QCoreApplication::aboutToQuit, toast, &QObject::deleteLater);
    return toast;
}

int Tf_Toast::Contador()
{
    return GContador;
}

void Tf_Toast::SetAviso(const QString &pAviso, int pTimer)
{
    const QString cor = CorCss(CoresSistema().CorNotificacao);
    setStyleSheet(
        QStringLiteral("Tf_Toast { border: 3px solid %1; } #Lbl_IconeTitulo, #Lbl_IconeFechar { color: %1; }")
            .arg(cor));
    if (pTimer != 0)
        FTimer.setInterval(pTimer);
    FLbl_Mensagem->setText(TextoUmaLinha(pAviso));
    show();
}

QString Tf_Toast::TextoUmaLinha(const QString &pAviso)
{
    QString texto = pAviso;
    return texto.replace(QLatin1Char('\r'), QLatin1Char(' ')).remove(QLatin1Char('\n'));
}

QRect Tf_Toast::Geometria(const QRect &pMonitor, int pContador)
{
    const int largura = int(pMonitor.width() * 0.7);
    const int esquerda = pMonitor.left() + (pMonitor.width() - largura) / 2;
    int topo = pMonitor.top() + pMonitor.height() - int(pMonitor.height() * 0.15);
    if (pContador > 1)
        topo = topo - pContador * 50 + 50;
    return QRect(esquerda, topo, largura, 40);
}

int Tf_Toast::TamanhoFonte(int pLarguraMonitor, int pDesenho)
{
    if (pLarguraMonitor <= 1280)
        return 8;
    if (pLarguraMonitor <= 1600)
        return 10;
    return pDesenho;
}

QString Tf_Toast::Mensagem() const
{
    return FLbl_Mensagem->text();
}

void Tf_Toast::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    const QScreen *tela = screen() ? screen() : QGuiApplication::primaryScreen();
    if (tela) {
        setGeometry(Geometria(tela->geometry(), GContador));
        QFont fonte = FLbl_Mensagem->font();
        fonte.setPixelSize(TamanhoFonte(tela->geometry().width(), kTamanhoFonteDesenho));
        FLbl_Mensagem->setFont(fonte);
    }
    FLbl_Mensagem->setAutoFillBackground(!TModoInterface::Dashboard());
    FTimer.start();
    QCoreApplication::processEvents();
}

void Tf_Toast::Expirar()
{
    if (JanelaPrincipalMinimizada()) {
        GContador = 0;
        const QList<TPNForm *> formas = TPNForm::Forms();
        for (auto it = formas.crbegin(); it != formas.crend(); ++it)
            if (auto *toast = qobject_cast<Tf_Toast *>(*it))
                toast->deleteLater();
        return;
    }
    --GContador;
    hide();
}

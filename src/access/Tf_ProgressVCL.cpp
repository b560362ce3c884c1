#include "access/Tf_ProgressVCL.h"

#include "access/TAnelProgresso.h"
#include "access/TModoInterface.h"
#include "core/TColorTypes.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace TPNTeclado;

namespace {

QFont FonteSegoe(int pPixels)
{
    QFont fonte(QStringLiteral("Segoe UI"));
    fonte.setPixelSize(pPixels);
    return fonte;
}

QString Cor(int pCor)
{
    return ColorToQColor(pCor).name();
}

void MostrarSeHouverTexto(TPNLabel &pLabel, const QString &pTexto)
{
    pLabel.setText(pTexto);
    pLabel.setVisible(!pTexto.isEmpty());
}

} // namespace

Tf_ProgressVCL::Tf_ProgressVCL(QWidget *AOwner)
    : TPNForm(AOwner)
    , FPnl_GeralNovo(Criar<TPNPanel>(QStringLiteral("Pnl_GeralNovo")))
    , FLbl_Titulo(Criar<TPNLabel>(QStringLiteral("Lbl_Titulo"), FPnl_GeralNovo))
    , FLbl_Status(Criar<TPNLabel>(QStringLiteral("Lbl_Status"), FPnl_GeralNovo))
    , FProgressFixo(new TIndicadorGiro(100, FPnl_GeralNovo))
    , FProgressDinamico(new TAnelProgresso(FPnl_GeralNovo))
    , FPnl_CancelarNovo(Criar<TPNPanel>(QStringLiteral("Pnl_CancelarNovo")))
    , FBtn_Cancelar(Criar<TPNButton>(QStringLiteral("Btn_Cancelar"), FPnl_CancelarNovo))
{
    setObjectName(QStringLiteral("f_ProgressVCL"));
    setWindowFlag(Qt::Window);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetPosition(TPosition::poMainFormCenter);
    SetKeyPreview(true);
    setFixedWidth(530);
    setStyleSheet(QStringLiteral("background: white"));

    FLbl_Titulo->setText(QStringLiteral("Aguarde"));
    FLbl_Titulo->setFont(FonteSegoe(21));
    FLbl_Titulo->setAlignment(Qt::AlignCenter);
    FLbl_Status->setFont(FonteSegoe(19));
    FLbl_Status->setAlignment(Qt::AlignCenter);
    FLbl_Status->setWordWrap(true);
    FProgressFixo->setObjectName(QStringLiteral("ProgressFixo"));
    FProgressFixo->setFixedSize(120, 120);
    FProgressDinamico->setObjectName(QStringLiteral("ProgressDinamico"));
    FProgressDinamico->setFixedSize(120, 120);
    FProgressDinamico->setFont(FonteSegoe(20));
    FProgressDinamico->SetMostrarTexto(true);
    FPnl_GeralNovo->setFixedHeight(kAlturaGeral);
    auto *geral = new QVBoxLayout(FPnl_GeralNovo);
    geral->addWidget(FLbl_Titulo);
    geral->addWidget(FProgressFixo, 0, Qt::AlignHCenter);
    geral->addWidget(FProgressDinamico, 0, Qt::AlignHCenter);
    geral->addWidget(FLbl_Status);

    FPnl_CancelarNovo->setFixedHeight(kAlturaCancelar);
    FBtn_Cancelar->setText(QStringLiteral("Cancelar"));
    FBtn_Cancelar->setFixedWidth(110);
    FBtn_Cancelar->setFlat(true);
    FBtn_Cancelar->OnClick = [this](QObject *) { Cancelar(this); };
    auto *cancelar = new QHBoxLayout(FPnl_CancelarNovo);
    cancelar->setContentsMargins(0, 0, 0, 0);
    cancelar->addWidget(FBtn_Cancelar, 0, Qt::AlignHCenter);

    auto *leiaute = new QVBoxLayout(this);
    leiaute->setContentsMargins(0, 0, 0, 0);
    leiaute->setSpacing(0);
    leiaute->addWidget(FPnl_GeralNovo);
    leiaute->addWidget(FPnl_CancelarNovo);

    OnKeyDown = [this](QObject *, quint16 &Key, Qt::KeyboardModifiers) {
        if (Key == VK_ESCAPE) {
            Cancelar(this);
            Key = 0;
        }
    };
    SetMensagem(QString());
    SetButtonCancelar(false);
    SetProgressBarVisivel(true);
}

QString Tf_ProgressVCL::Titulo() const
{
    return FLbl_Titulo->text();
}

void Tf_ProgressVCL::SetTitulo(const QString &pTitulo)
{
    MostrarSeHouverTexto(*FLbl_Titulo, pTitulo);
}

QString Tf_ProgressVCL::Mensagem() const
{
    return FLbl_Status->text();
}

void Tf_ProgressVCL::SetMensagem(const QString &pMensagem)
{
    MostrarSeHouverTexto(*FLbl_Status, pMensagem);
}

bool Tf_ProgressVCL::ButtonCancelar() const
{
    return !FPnl_CancelarNovo->isHidden();
}

void Tf_ProgressVCL::SetButtonCancelar(bool pVisivel)
{
    FPnl_CancelarNovo->setVisible(pVisivel);
    AjustarAltura();
}

bool Tf_ProgressVCL::ProgressBarVisivel() const
{
    return !FProgressDinamico->isHidden();
}

void Tf_ProgressVCL::SetProgressBarVisivel(bool pVisivel)
{
    FProgressDinamico->setVisible(pVisivel);
    FProgressFixo->setVisible(!pVisivel);
    if (pVisivel || !isVisible())
        FProgressFixo->Parar();
    else
        FProgressFixo->Iniciar();
    AjustarAltura();
}

void Tf_ProgressVCL::AjustarAltura()
{
    setFixedHeight(kAlturaGeral + (ButtonCancelar() ? kAlturaCancelar : 0));
}

void Tf_ProgressVCL::Atualizar(double pPercentual, const QString &pMensagem)
{
    // The gauge counts whole steps of 0..100, as the original's integer position did.
    FProgressDinamico->SetValor(int(pPercentual));
    SetMensagem(pMensagem);
}

void Tf_ProgressVCL::showEvent(QShowEvent *pEvento)
{
    SetKeyPreview(true);
    FLbl_Titulo->setVisible(!FLbl_Titulo->text().isEmpty());
    AplicarCores();
    if (!ProgressBarVisivel())
        FProgressFixo->Iniciar();
    TPNForm::showEvent(pEvento);
}

void Tf_ProgressVCL::hideEvent(QHideEvent *pEvento)
{
    FProgressFixo->Parar();
    TPNForm::hideEvent(pEvento);
}

void Tf_ProgressVCL::AplicarCores()
{
    const TCoresSistema &cores = CoresSistema();
    if (!TModoInterface::Dashboard()) {
        FBtn_Cancelar->setStyleSheet(
            QStringLiteral("background: %1; border: none").arg(Cor(cores.CorBotaoPrincipal)));
        return;
    }
    FBtn_Cancelar->setStyleSheet(QStringLiteral("background: %1; color: %2; border: none")
                                     .arg(Cor(cores.CorBotaoPrincipal), Cor(cores.CorFonteBotaoPrincipal)));
    const QString texto = QStringLiteral("color: %1").arg(Cor(cores.CorTitulo));
    FLbl_Titulo->setStyleSheet(texto);
    FLbl_Status->setStyleSheet(texto);
    FProgressDinamico->SetCores(
        ColorToQColor(cores.CorCard), ColorToQColor(cores.CorTitulo), ColorToQColor(cores.CorTitulo));
    FProgressFixo->SetCores(
        ColorToQColor(cores.CorReadOnly), ColorToQColor(cores.CorCard), ColorToQColor(cores.CorTitulo));
    setStyleSheet(QStringLiteral("background: %1").arg(Cor(cores.CorCard)));
}

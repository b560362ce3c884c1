#include "access/Tf_ProgressFMX.h"

#include "access/TAnelProgresso.h"
#include "access/TModoInterface.h"
#include "core/Rtl_Format.h"
#include "core/TColorTypes.h"
#include "core/TPN_Geral.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace TPNTeclado;

namespace {

// The text colour of the FMX theme's "CorFonteTitulo", the buttons' text outside the dashboard.
constexpr TAlphaColor kCorFonteTitulo = 0xFFFFFFFF;

QFont FonteFMX(int pPixels)
{
    QFont fonte(QStringLiteral("Segoe UI"));
    fonte.setPixelSize(pPixels);
    return fonte;
}

QString Rgb(TAlphaColor pCor)
{
    return QColor::fromRgba(pCor).name();
}

TAlphaColor Alpha(int pCor)
{
    return ColorToQColor(pCor).rgba();
}

} // namespace

Tf_ProgressFMX::Tf_ProgressFMX(QWidget *AOwner)
    : TDialogoFMX(QStringLiteral("Ll_Card"), 560, 560, QWIDGETSIZE_MAX, AOwner)
    , FTxt_Titulo(Criar<TPNLabel>(QStringLiteral("Txt_Titulo"), Card()))
    , FPrg_Determinado(new TAnelProgresso(Card()))
    , FTxt_Percentual(nullptr)
    , FAni_Indeterminado(new TIndicadorGiro(80, Card()))
    , FVsv_Mensagem(Criar<TPNScrollBox>(QStringLiteral("Vsv_Mensagem"), Card()))
    , FTxt_Mensagem(nullptr)
    , FLl_Botoes(Criar<TPNPanel>(QStringLiteral("Ll_Botoes"), Card()))
    , FBtn_Cancelar(nullptr)
{
    setObjectName(QStringLiteral("f_ProgressFMX"));
    FTxt_Titulo->setFont(FonteFMX(27));
    FTxt_Titulo->setAlignment(Qt::AlignCenter);
    FPrg_Determinado->setObjectName(QStringLiteral("Prg_Determinado"));
    FPrg_Determinado->setFixedSize(132, 132);
    FTxt_Percentual = Criar<TPNLabel>(QStringLiteral("Txt_Percentual"), FPrg_Determinado);
    FTxt_Percentual->setFont(FonteFMX(28));
    FTxt_Percentual->setAlignment(Qt::AlignCenter);
    (new QGridLayout(FPrg_Determinado))->addWidget(FTxt_Percentual, 0, 0);
    FAni_Indeterminado->setObjectName(QStringLiteral("Ani_Indeterminado"));
    FAni_Indeterminado->setFixedSize(72, 72);
    auto *indicadores = new QHBoxLayout;
    indicadores->addWidget(FPrg_Determinado, 0, Qt::AlignCenter);
    indicadores->addWidget(FAni_Indeterminado, 0, Qt::AlignCenter);

    FVsv_Mensagem->setFrameShape(QFrame::NoFrame);
    FVsv_Mensagem->setWidgetResizable(true);
    FVsv_Mensagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FTxt_Mensagem = Criar<TPNLabel>(QStringLiteral("Txt_Mensagem"), FVsv_Mensagem);
    FTxt_Mensagem->setFont(FonteFMX(20));
    FTxt_Mensagem->setWordWrap(true);
    FTxt_Mensagem->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    FVsv_Mensagem->setWidget(FTxt_Mensagem);

    FBtn_Cancelar = Criar<TPNButton>(QStringLiteral("Btn_Cancelar"), FLl_Botoes);
    FBtn_Cancelar->setText(QStringLiteral("Cancelar"));
    FBtn_Cancelar->setFixedSize(176, 54);
    FBtn_Cancelar->OnClick = [this](QObject *) { Cancelar(this); };
    auto *botoes = new QHBoxLayout(FLl_Botoes);
    botoes->setContentsMargins(0, 0, 0, 0);
    botoes->addWidget(FBtn_Cancelar, 0, Qt::AlignCenter);

    Conteudo()->addWidget(FTxt_Titulo);
    Conteudo()->addLayout(indicadores);
    Conteudo()->addWidget(FVsv_Mensagem);
    Conteudo()->addWidget(FLl_Botoes);
    OnKeyDown = [this](QObject *, quint16 &Key, Qt::KeyboardModifiers) {
        if (Key == VK_ESCAPE) {
            Cancelar(this);
            Key = 0;
        }
    };
    SetTitulo(QStringLiteral("Aguarde"));
    SetMensagem(QString());
    SetButtonCancelar(false);
    SetProgressBarVisivel(true);
    Atualizar(0, QString());
    AplicarCores();
}

QString Tf_ProgressFMX::Titulo() const
{
    return FTxt_Titulo->text();
}

void Tf_ProgressFMX::SetTitulo(const QString &pTitulo)
{
    FTxt_Titulo->setText(pTitulo);
    FTxt_Titulo->setVisible(!pTitulo.isEmpty());
}

QString Tf_ProgressFMX::Mensagem() const
{
    return FTxt_Mensagem->text();
}

void Tf_ProgressFMX::SetMensagem(const QString &pMensagem)
{
    FTxt_Mensagem->setText(pMensagem);
    FVsv_Mensagem->setVisible(!pMensagem.isEmpty());
    DimensionarMensagem();
}

int Tf_ProgressFMX::AlturaMensagem(const QString &pTexto)
{
    const int linhas = 1 + int(pTexto.count(QLatin1Char('\n')));
    const int quebradas = (int(pTexto.size()) + 47) / 48;
    return qMax(qMax(linhas, quebradas) * 27, 54);
}

void Tf_ProgressFMX::DimensionarMensagem()
{
    const int altura = AlturaMensagem(FTxt_Mensagem->text());
    FTxt_Mensagem->setFixedHeight(altura);
    FVsv_Mensagem->setFixedHeight(qMin(altura, kAlturaMaximaRolagem));
}

bool Tf_ProgressFMX::ButtonCancelar() const
{
    return !FLl_Botoes->isHidden();
}

void Tf_ProgressFMX::SetButtonCancelar(bool pVisivel)
{
    FLl_Botoes->setVisible(pVisivel);
}

void Tf_ProgressFMX::SetProgressBarVisivel(bool pVisivel)
{
    FProgressBarVisivel = pVisivel;
    FPrg_Determinado->setVisible(pVisivel);
    FTxt_Percentual->setVisible(pVisivel);
    FAni_Indeterminado->setVisible(!pVisivel);
    AtualizarGiro();
}

void Tf_ProgressFMX::AtualizarGiro()
{
    if (!FProgressBarVisivel && isVisible())
        FAni_Indeterminado->Iniciar();
    else
        FAni_Indeterminado->Parar();
}

QString Tf_ProgressFMX::Percentagem() const
{
    return FTxt_Percentual->text();
}

void Tf_ProgressFMX::Atualizar(double pPercentual, const QString &pMensagem)
{
    const int percentual = int(Rtl::Round(pPercentual));
    FPrg_Determinado->SetValor(percentual);
    FTxt_Percentual->setText(QString::number(percentual) + QLatin1Char('%'));
    SetMensagem(pMensagem);
}

void Tf_ProgressFMX::AplicarCores()
{
    const TCoresSistema &cores = CoresSistema();
    const bool dashboard = TModoInterface::Dashboard();
    const TAlphaColor botao = Alpha(cores.CorBotaoPrincipal);
    SetCorCard(QColor::fromRgba(Alpha(cores.CorCard)));
    const QString titulo = QStringLiteral("color: %1").arg(Rgb(Alpha(cores.CorTitulo)));
    FTxt_Titulo->setStyleSheet(titulo);
    FTxt_Percentual->setStyleSheet(titulo);
    FTxt_Mensagem->setStyleSheet(QStringLiteral("color: %1").arg(Rgb(Alpha(cores.CorFont))));
    FPrg_Determinado->SetCores(QColor::fromRgba(Alpha(dashboard ? cores.CorReadOnly : cores.CorFundo)),
        QColor::fromRgba(Alpha(cores.CorTitulo)), QColor::fromRgba(Alpha(cores.CorTitulo)));
    const TAlphaColor texto = dashboard ? Alpha(cores.CorFonteBotaoPrincipal) : kCorFonteTitulo;
    FBtn_Cancelar->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; border: 1px solid %1; color: %2; border-radius: "
                       "10px; font-size: 19px }"
                       "QPushButton:focus { background: %3; border-color: %3 }"
                       "QPushButton:hover { background: %4; border-color: %4 }")
            .arg(Rgb(botao), Rgb(texto), Rgb(TPN_Geral::EscureceAlphaColor(botao, 15)),
                Rgb(TPN_Geral::EscureceAlphaColor(botao, 20))));
}

void Tf_ProgressFMX::showEvent(QShowEvent *pEvento)
{
    AplicarCores();
    PrepararEntrada(AreaDeTrabalho(), mrNone);
    DimensionarMensagem();
    TDialogoFMX::showEvent(pEvento);
    IniciarEntrada();
    AtualizarGiro();
}

void Tf_ProgressFMX::hideEvent(QHideEvent *pEvento)
{
    FAni_Indeterminado->Parar();
    TDialogoFMX::hideEvent(pEvento);
}

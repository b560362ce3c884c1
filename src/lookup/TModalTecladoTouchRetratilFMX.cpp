#include "lookup/TModalTecladoTouchRetratilFMX.h"

#include "core/TConstanteInitialization.h"
#include "core/TExceptions.h"
#include "core/TIniFile.h"
#include "widgets/TPNIcones.h"
#include "ui_fmx/toolkit/TFmxControles.h"
#include "ui_fmx/touch/TFrm_TecladoTouch.h"

#include <QDir>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const QString kArquivoPreferencia = QStringLiteral("UtilizaTecladoTouch.ini");
const QString kSecaoPreferencia = QStringLiteral("TECLADO_TOUCH");
const QString kChavePreferencia = QStringLiteral("UTILIZA");
constexpr TAlphaColor kBordaTeclado = 0xFFE7EEF4;
constexpr TAlphaColor kFundoAba = 0xFFF3F3F3;
constexpr TAlphaColor kCorOcultar = 0xFF3066A9;
constexpr TAlphaColor kCorExibir = 0xFF5B5B5B;
constexpr int kAlturaCabecalho = 52;
constexpr QMargins kMargensComTeclado(5, 0, 5, 0);
constexpr QMargins kMargensSemTeclado(140, 0, 100, 0);

void Glifo(TButtonView &pBotao, TPNIcone pIcone, int pTamanho, TAlphaColor pCor)
{
    const TPNGlifo glifo = TPNIcones::Glifo(pIcone);
    QFont fonte(glifo.Familia);
    fonte.setPointSize(pTamanho);
    pBotao.setFont(fonte);
    pBotao.setText(QString(glifo.Codigo));
    pBotao.SetTextColor(pCor);
    pBotao.setFocusPolicy(Qt::NoFocus);
    pBotao.setCursor(Qt::PointingHandCursor);
}

QString PastaPreferencia()
{
    return TConstanteInitialization::GetPastaInstalacao();
}

} // namespace

TModalTecladoTouchRetratilFMX::TModalTecladoTouchRetratilFMX(QWidget *AOwner)
    : TModalFullScreenFMX(AOwner)
{
}

bool TModalTecladoTouchRetratilFMX::LerPreferenciaTeclado()
{
    try {
        const QString pasta = PastaPreferencia();
        if (pasta.trimmed().isEmpty())
            return true;
        return TIniFile(pasta + kArquivoPreferencia).ReadBool(kSecaoPreferencia, kChavePreferencia, true);
    } catch (const std::exception &) {
        return true; // an unreadable choice shows the keyboard
    }
}

void TModalTecladoTouchRetratilFMX::GravarPreferenciaTeclado(bool pVisivel)
{
    try {
        const QString pasta = PastaPreferencia();
        if (pasta.trimmed().isEmpty() || !QDir().mkpath(pasta))
            return;
        TIniFile arquivo(pasta + kArquivoPreferencia);
        arquivo.WriteBool(kSecaoPreferencia, kChavePreferencia, pVisivel);
        arquivo.UpdateFile();
    } catch (const std::exception &) {
        // The choice is a convenience: a workstation that cannot keep it asks again next time.
    }
}

void TModalTecladoTouchRetratilFMX::Loaded()
{
    InicializarTeclado();
}

void TModalTecladoTouchRetratilFMX::InicializarTeclado()
{
    if (FTecladoInicializado)
        return;
    FTecladoContainer = ObterContainerTeclado();
    FEditorCard = ObterCardEditor();
    if (!FTecladoContainer)
        throw Exception(QStringLiteral("Container do teclado touch nao informado."));
    if (!FEditorCard)
        throw Exception(QStringLiteral("Card editor do teclado touch nao informado."));
    if (FEditorCard->parentWidget() != FTecladoContainer)
        throw Exception(QStringLiteral("O card editor deve ser filho direto do container do teclado touch."));
    CriarPainelTeclado();
    CriarAbaTeclado();
    connect(
        FBtn_ExibirTeclado, &QPushButton::clicked, this, [this] { BotaoTecladoClick(FBtn_ExibirTeclado); });
    connect(
        FBtn_OcultarTeclado, &QPushButton::clicked, this, [this] { BotaoTecladoClick(FBtn_OcultarTeclado); });
    FTecladoDisponivel = true;
    FTecladoInicializado = true;
    AplicarEstadoTeclado(LerPreferenciaTeclado());
}

// Card, keyboard panel and tab side by side; the spacers are the card's margins.
void TModalTecladoTouchRetratilFMX::CriarPainelTeclado()
{
    auto *leiaute = qobject_cast<QBoxLayout *>(FTecladoContainer->layout());
    if (!leiaute) {
        delete FTecladoContainer->layout();
        leiaute = new QHBoxLayout(FTecladoContainer);
        leiaute->setContentsMargins(0, 0, 0, 0);
        leiaute->addWidget(FEditorCard, 1);
    }
    leiaute->setSpacing(0);
    if (leiaute->indexOf(FEditorCard) < 0)
        leiaute->addWidget(FEditorCard, 1);
    FEspacoEsquerdo = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    FEspacoDireito = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    leiaute->insertSpacerItem(leiaute->indexOf(FEditorCard), FEspacoEsquerdo);
    leiaute->insertSpacerItem(leiaute->indexOf(FEditorCard) + 1, FEspacoDireito);

    FVw_Teclado = Criar<TViewGroup>(QStringLiteral("Vw_TecladoRetratil"), FTecladoContainer);
    FVw_Teclado->SetStyleName(QStringLiteral("CorFrente"));
    FVw_Teclado->SetBackgroundColor(0xFFFFFFFF);
    FVw_Teclado->SetBorderColor(kBordaTeclado);
    FVw_Teclado->setFixedWidth(kLarguraTeclado);
    auto *coluna = new QVBoxLayout(FVw_Teclado);
    coluna->setContentsMargins(1, 0, 0, 0);
    FVw_TecladoCabecalho = Criar<TViewGroup>(QStringLiteral("Vw_TecladoRetratilCabecalho"), FVw_Teclado);
    FVw_TecladoCabecalho->SetStyleName(QStringLiteral("CorFrente"));
    FVw_TecladoCabecalho->SetBackgroundColor(0xFFFFFFFF);
    FVw_TecladoCabecalho->setFixedHeight(kAlturaCabecalho);
    auto *linha = new QHBoxLayout(FVw_TecladoCabecalho);
    linha->setContentsMargins(5, 5, 5, 5);
    linha->addStretch();
    FBtn_OcultarTeclado
        = Criar<TButtonView>(QStringLiteral("Btn_OcultarTecladoRetratil"), FVw_TecladoCabecalho);
    FBtn_OcultarTeclado->SetStyleName(QStringLiteral("CorBotaoInvertido"));
    FBtn_OcultarTeclado->setFixedSize(42, 42);
    FBtn_OcultarTeclado->setToolTip(QStringLiteral("Ocultar teclado touch"));
    Glifo(*FBtn_OcultarTeclado, TPNIcone::SetaDireita, 18, kCorOcultar);
    linha->addWidget(FBtn_OcultarTeclado);
    FKeyboardFrame = Criar<TFrm_TecladoTouch>(QStringLiteral("Frm_TecladoRetratil"), FVw_Teclado);
    FKeyboardFrame->setFixedSize(kLarguraTeclado, kLarguraTeclado);
    coluna->addWidget(FVw_TecladoCabecalho);
    coluna->addStretch();
    coluna->addWidget(FKeyboardFrame, 0, Qt::AlignCenter);
    coluna->addStretch();
    leiaute->addWidget(FVw_Teclado);
}

void TModalTecladoTouchRetratilFMX::CriarAbaTeclado()
{
    FVw_AbaTeclado = Criar<TViewGroup>(QStringLiteral("Vw_AbaTecladoRetratil"), FTecladoContainer);
    FVw_AbaTeclado->SetStyleName(QStringLiteral("CorFundo"));
    FVw_AbaTeclado->SetBackgroundColor(kFundoAba);
    FVw_AbaTeclado->setFixedWidth(kLarguraAba);
    FVw_AbaTeclado->hide();
    auto *centro = new QVBoxLayout(FVw_AbaTeclado);
    centro->setContentsMargins(0, 0, 0, 0);
    FBtn_ExibirTeclado = Criar<TButtonView>(QStringLiteral("Btn_ExibirTecladoRetratil"), FVw_AbaTeclado);
    FBtn_ExibirTeclado->SetStyleName(QStringLiteral("CorFrente"));
    FBtn_ExibirTeclado->SetBackgroundColor(0xFFFFFFFF);
    FBtn_ExibirTeclado->setFixedSize(39, 138);
    FBtn_ExibirTeclado->setToolTip(QStringLiteral("Exibir teclado touch"));
    Glifo(*FBtn_ExibirTeclado, TPNIcone::Teclado, 28, kCorExibir);
    centro->addWidget(FBtn_ExibirTeclado, 0, Qt::AlignCenter);
    qobject_cast<QBoxLayout *>(FTecladoContainer->layout())->addWidget(FVw_AbaTeclado);
}

void TModalTecladoTouchRetratilFMX::AplicarEstadoTeclado(bool pVisivel)
{
    if (!FTecladoInicializado)
        return;
    const bool mostrar = FTecladoDisponivel && pVisivel;
    FVw_Teclado->setVisible(mostrar);
    FVw_AbaTeclado->setVisible(FTecladoDisponivel && !pVisivel);
    const QMargins margens = FTecladoDisponivel && !pVisivel ? kMargensSemTeclado : kMargensComTeclado;
    SetMargensCard(margens.left(), margens.right());
    FTecladoVisivel = mostrar;
}

void TModalTecladoTouchRetratilFMX::SetMargensCard(int pEsquerda, int pDireita)
{
    FMargensCard = QMargins(pEsquerda, 0, pDireita, 0);
    FEspacoEsquerdo->changeSize(pEsquerda, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    FEspacoDireito->changeSize(pDireita, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    FTecladoContainer->layout()->invalidate();
}

void TModalTecladoTouchRetratilFMX::BotaoTecladoClick(QObject *Sender)
{
    if (Sender == FBtn_ExibirTeclado)
        ExpandirTeclado();
    else
        RetrairTeclado();
}

void TModalTecladoTouchRetratilFMX::ExpandirTeclado()
{
    AplicarEstadoTeclado(true);
    GravarPreferenciaTeclado(true);
}

void TModalTecladoTouchRetratilFMX::RetrairTeclado()
{
    AplicarEstadoTeclado(false);
    GravarPreferenciaTeclado(false);
}

void TModalTecladoTouchRetratilFMX::DefinirTecladoDisponivel(bool ADisponivel)
{
    if (!FTecladoInicializado)
        return;
    FTecladoDisponivel = ADisponivel;
    AplicarEstadoTeclado(ADisponivel && LerPreferenciaTeclado());
}

void TModalTecladoTouchRetratilFMX::AberturaConcluida()
{
    TModalFullScreenFMX::AberturaConcluida();
    SetFill(Qt::white);
}

void TModalTecladoTouchRetratilFMX::FechamentoIniciado()
{
    SetFill(QColor::fromRgba(kFundoTranslucido));
    TModalFullScreenFMX::FechamentoIniciado();
}

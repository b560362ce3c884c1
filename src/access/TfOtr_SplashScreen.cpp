#include "access/TfOtr_SplashScreen.h"

#include "core/Rtl_Format.h"
#include "core/TColorTypes.h"
#include "core/TTipoComum.h"
#include "widgets/TPNControles.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr TColor kCorProjeto = 11294733;

QFont SegoeUI(int pPixels)
{
    QFont fonte(QStringLiteral("Segoe UI"));
    fonte.setPixelSize(pPixels);
    return fonte;
}

TPNLabel *RotuloBranco(TPNLabel *pRotulo, int pPixels, const QString &pTexto)
{
    pRotulo->setFont(SegoeUI(pPixels));
    pRotulo->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    pRotulo->setAlignment(Qt::AlignCenter);
    pRotulo->setText(pTexto);
    return pRotulo;
}

void PintarFundo(QWidget *pJanela, TColor pCor)
{
    QPalette paleta = pJanela->palette();
    paleta.setColor(QPalette::Window, ColorToQColor(pCor));
    pJanela->setPalette(paleta);
    pJanela->setAutoFillBackground(true);
}

} // namespace

TfOtr_SplashScreen::TfOtr_SplashScreen(QWidget *AOwner)
    : TPNForm(AOwner)
    , FImage1(Criar<TPNImage>(QStringLiteral("Image1")))
    , FPnl_Conteudo(Criar<TPNPanel>(QStringLiteral("Pnl_Conteudo")))
    , FLbl_ProcessoTexto(Criar<TPNLabel>(QStringLiteral("Lbl_ProcessoTexto"), FPnl_Conteudo))
    , FLbl_Processo(Criar<TPNLabel>(QStringLiteral("Lbl_Processo"), FPnl_Conteudo))
{
    setObjectName(QStringLiteral("fOtr_SplashScreen"));
    SetBorderStyle(TFormBorderStyle::bsNone);
    PintarFundo(this, kCorProjeto);
    FPnl_Conteudo->setStyleSheet(QStringLiteral("background: transparent;"));
    RotuloBranco(FLbl_ProcessoTexto, 20, QStringLiteral("Esse processo pode levar alguns segundos."));
    RotuloBranco(FLbl_Processo, 27, QStringLiteral("Iniciando Sistema"));
    auto *coluna = new QVBoxLayout(FPnl_Conteudo);
    coluna->addWidget(FLbl_ProcessoTexto);
    coluna->addWidget(FLbl_Processo);
    FPnl_Conteudo->setFixedHeight(FPnl_Conteudo->sizeHint().height());
    if (const QScreen *tela = QGuiApplication::primaryScreen())
        CobrirAreaDeTrabalho(tela->availableGeometry());
    PintarFundo(this, CoresSistema().CorTitulo);
}

void TfOtr_SplashScreen::CobrirAreaDeTrabalho(const QRect &pAreaTrabalho)
{
    setGeometry(pAreaTrabalho);
    FImage1->setGeometry(rect());
    const int topo = static_cast<int>(Rtl::Round(height() / 2.0 - FPnl_Conteudo->height() / 2.0));
    FPnl_Conteudo->setGeometry(0, topo, width(), FPnl_Conteudo->height());
}

void TfOtr_SplashScreen::updateProgress(const QString &pTexto)
{
    FLbl_Processo->setText(pTexto);
    FLbl_Processo->repaint();
    QCoreApplication::processEvents();
}

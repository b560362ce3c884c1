#include "access/TfrmLoading.h"

#include "widgets/TPNControles.h"
#include "widgets/TPNIcones.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kQuadros = 8;
constexpr int kTamanhoQuadro = 96;
constexpr int kIntervaloQuadroMs = 100;

// The frames of the animation: the loading glyph turned by an eighth of a turn each.
QList<QPixmap> QuadrosDaAnimacao()
{
    const QPixmap glifo = TPNIcones::Icone(TPNIcone::Carregando, QColor(0x0D, 0x58, 0xAC), kTamanhoQuadro)
                              .pixmap(kTamanhoQuadro, kTamanhoQuadro);
    QList<QPixmap> quadros;
    for (int i = 0; i < kQuadros; ++i) {
        QPixmap quadro(kTamanhoQuadro, kTamanhoQuadro);
        quadro.fill(Qt::transparent);
        QPainter pintor(&quadro);
        pintor.setRenderHint(QPainter::SmoothPixmapTransform);
        pintor.translate(kTamanhoQuadro / 2.0, kTamanhoQuadro / 2.0);
        pintor.rotate(i * 360.0 / kQuadros);
        pintor.drawPixmap(-kTamanhoQuadro / 2, -kTamanhoQuadro / 2, glifo);
        quadros << quadro;
    }
    return quadros;
}

} // namespace

TfrmLoading::TfrmLoading(QWidget *AOwner)
    : TPNForm(AOwner)
    , FRzAnimator1(Criar<TPNImage>(QStringLiteral("RzAnimator1")))
    , FRzPnl_Caption(Criar<TPNPanel>(QStringLiteral("RzPnl_Caption")))
    , FRzLbl_Caption(Criar<TPNLabel>(QStringLiteral("RzLbl_Caption"), FRzPnl_Caption))
    , FTemporizador(new QTimer(this))
    , FImageList1(QuadrosDaAnimacao())
{
    setObjectName(QStringLiteral("frmLoading"));
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetPosition(TPosition::poOwnerFormCenter);
    // Only the animation and the caption show: the window itself is see-through.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(256, 167);
    FRzAnimator1->setAlignment(Qt::AlignCenter);
    FRzPnl_Caption->setStyleSheet(QStringLiteral("background: transparent;"));
    FRzLbl_Caption->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(FRzPnl_Caption))->addWidget(FRzLbl_Caption);
    auto *coluna = new QVBoxLayout(this);
    coluna->addWidget(FRzAnimator1, 1);
    coluna->addWidget(FRzPnl_Caption);
    FTemporizador->setInterval(kIntervaloQuadroMs);
    connect(FTemporizador, &QTimer::timeout, this, &TfrmLoading::ProximoQuadro);
    FRzAnimator1->setPixmap(FImageList1.first());
}

void TfrmLoading::Loading(TEnumOperacao tpOperacao)
{
    if (tpOperacao == TEnumOperacao::eOp_Show)
        show();
    else
        Close();
    QCoreApplication::processEvents();
}

void TfrmLoading::showEvent(QShowEvent *pEvento)
{
    FRzLbl_Caption->setText(FCaption);
    CentralizarNoDono();
    FTemporizador->start();
    TPNForm::showEvent(pEvento);
}

void TfrmLoading::hideEvent(QHideEvent *pEvento)
{
    FTemporizador->stop();
    TPNForm::hideEvent(pEvento);
}

void TfrmLoading::CentralizarNoDono()
{
    const QWidget *dono = parentWidget() ? parentWidget()->window() : nullptr;
    if (!dono)
        return;
    const QRect area = dono->frameGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
}

void TfrmLoading::ProximoQuadro()
{
    FQuadro = (FQuadro + 1) % FImageList1.size();
    FRzAnimator1->setPixmap(FImageList1.at(FQuadro));
}

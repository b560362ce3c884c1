#include "ui_vcl/dialogs/TFrm_Search.h"

#include "core/TColorTypes.h"
#include "widgets/TPNIcones.h"

#include <QMouseEvent>

TFrm_Search::TFrm_Search(QWidget *pParent)
    : TPNFrame(pParent)
{
    resize(234, 128);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, ColorToQColor(clSkyBlue));
    setPalette(paleta);
    setToolTip(QStringLiteral("[F3] para continuar a busca"));
    Lbl_Localizar = Criar<TPNLabel>(QStringLiteral("Lbl_Localizar"));
    Lbl_Localizar->setText(QStringLiteral("Localizar"));
    Lbl_Localizar->setGeometry(8, 4, 180, 20);
    Lbl_Localizar->setAttribute(Qt::WA_TransparentForMouseEvents);
    Img_Close = Criar<TPNImage>(QStringLiteral("Img_Close"));
    Img_Close->setPixmap(TPNIcones::Icone(TPNIcone::Fechar, Qt::black, 16).pixmap(16, 16));
    Img_Close->setGeometry(210, 4, 18, 18);
    Img_Close->setCursor(Qt::PointingHandCursor);
    Img_Close->OnClick = [this](QObject *) { FecharClick(); };
    PnContent = Criar<TPNPanel>(QStringLiteral("PnContent"));
    PnContent->setGeometry(4, 26, 226, 98);
}

void TFrm_Search::FecharClick()
{
    if (QWidget *painel = parentWidget())
        painel->hide();
    if (FOnWindowEvent)
        FOnWindowEvent(nullptr);
}

void TFrm_Search::IniciarArraste(const QPointF &pPosicaoGlobal)
{
    QWidget *painel = parentWidget();
    if (!painel)
        return;
    painel->raise();
    FInicioArraste = pPosicaoGlobal.toPoint();
    FOrigemPainel = painel->pos();
}

void TFrm_Search::Arrastar(const QPointF &pPosicaoGlobal)
{
    if (QWidget *painel = parentWidget())
        painel->move(FOrigemPainel + (pPosicaoGlobal.toPoint() - FInicioArraste));
}

// The drag belongs to the frame: the viewer under it does not see the press. Presses on the
// content panel itself reach the frame, since a panel does not take them.
void TFrm_Search::mousePressEvent(QMouseEvent *pEvento)
{
    if (pEvento->button() != Qt::LeftButton)
        return TPNFrame::mousePressEvent(pEvento);
    IniciarArraste(pEvento->globalPosition());
    pEvento->accept();
}

void TFrm_Search::mouseMoveEvent(QMouseEvent *pEvento)
{
    if (!pEvento->buttons().testFlag(Qt::LeftButton))
        return TPNFrame::mouseMoveEvent(pEvento);
    Arrastar(pEvento->globalPosition());
    pEvento->accept();
}

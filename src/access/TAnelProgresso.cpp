#include "access/TAnelProgresso.h"

#include <QPainter>
#include <QTimer>

namespace {

QRectF AreaDoAnel(const QWidget &pWidget, qreal pEspessura)
{
    const qreal lado = qMin(pWidget.width(), pWidget.height()) - pEspessura;
    return QRectF((pWidget.width() - lado) / 2, (pWidget.height() - lado) / 2, lado, lado);
}

} // namespace

TAnelProgresso::TAnelProgresso(QWidget *pParent)
    : QWidget(pParent)
{
}

void TAnelProgresso::SetValor(int pValor)
{
    FValor = qBound(0, pValor, 100);
    update();
}

void TAnelProgresso::SetMostrarTexto(bool pMostrar)
{
    FMostrarTexto = pMostrar;
    update();
}

void TAnelProgresso::SetCores(const QColor &pFundo, const QColor &pFrente, const QColor &pTexto)
{
    FFundo = pFundo;
    FFrente = pFrente;
    FTexto = pTexto;
    update();
}

void TAnelProgresso::paintEvent(QPaintEvent *)
{
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    const qreal espessura = qMax<qreal>(4, width() / 12.0);
    const QRectF area = AreaDoAnel(*this, espessura);
    pintor.setPen(QPen(FFundo, espessura));
    pintor.drawEllipse(area);
    pintor.setPen(QPen(FFrente, espessura, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock.
    pintor.drawArc(area, 90 * 16, -FValor * 360 * 16 / 100);
    if (FMostrarTexto) {
        pintor.setPen(FTexto);
        pintor.drawText(rect(), Qt::AlignCenter, QString::number(FValor) + QLatin1Char('%'));
    }
}

TIndicadorGiro::TIndicadorGiro(int pIntervaloMs, QWidget *pParent)
    : QWidget(pParent)
    , FTemporizador(new QTimer(this))
{
    FTemporizador->setInterval(pIntervaloMs);
    connect(FTemporizador, &QTimer::timeout, this, [this] {
        FPasso = (FPasso + 1) % kSegmentos;
        update();
    });
}

void TIndicadorGiro::Iniciar()
{
    FTemporizador->start();
}

void TIndicadorGiro::Parar()
{
    FTemporizador->stop();
}

bool TIndicadorGiro::Rodando() const
{
    return FTemporizador->isActive();
}

void TIndicadorGiro::SetCores(const QColor &pInativo, const QColor &pProgresso, const QColor &pTransicao)
{
    FInativo = pInativo;
    FProgresso = pProgresso;
    FTransicao = pTransicao;
    update();
}

void TIndicadorGiro::paintEvent(QPaintEvent *)
{
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    const qreal espessura = qMax<qreal>(4, width() / 10.0);
    const QRectF area = AreaDoAnel(*this, espessura);
    const int arco = 360 * 16 / kSegmentos;
    for (int i = 0; i < kSegmentos; ++i) {
        const int distancia = (i - FPasso + kSegmentos) % kSegmentos;
        const QColor cor = distancia == 0 ? FProgresso : distancia == 1 ? FTransicao : FInativo;
        pintor.setPen(QPen(cor, espessura, Qt::SolidLine, Qt::FlatCap));
        pintor.drawArc(area, 90 * 16 - i * arco, -(arco - 2 * 16));
    }
}

#include "app/TIconePrograma.h"

#include <QPainter>

QImage TIconePrograma::Desenhar(int pLado)
{
    QImage imagem(pLado, pLado, QImage::Format_ARGB32_Premultiplied);
    imagem.fill(Qt::transparent);
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor(0x1f, 0x5f, 0xa8));
    const qreal raio = pLado * 0.18;
    pintor.drawRoundedRect(QRectF(0, 0, pLado, pLado), raio, raio);
    const qreal traco = pLado * 0.16;
    pintor.setPen(QPen(Qt::white, traco, Qt::SolidLine, Qt::FlatCap));
    pintor.setBrush(Qt::NoBrush);
    const qreal margem = pLado * 0.22 + traco / 2;
    constexpr int kInicio = 45 * 16;
    constexpr int kAbertura = 270 * 16;
    pintor.drawArc(QRectF(margem, margem, pLado - 2 * margem, pLado - 2 * margem), kInicio, kAbertura);
    return imagem;
}

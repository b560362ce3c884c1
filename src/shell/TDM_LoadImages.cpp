#include "shell/TDM_LoadImages.h"

#include <QPainter>
#include <QPainterPath>

#include <exception>
#include <memory>
#include <stdexcept>

namespace {

std::unique_ptr<TDM_LoadImages> &InstanciaUnica()
{
    static std::unique_ptr<TDM_LoadImages> instancia;
    return instancia;
}

const QColor kCinzaGlyph(0x60, 0x60, 0x60);

QImage DesenhaMais()
{
    QImage imagem(15, 15, QImage::Format_ARGB32);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.fillRect(6, 2, 3, 11, QColor(0x2e, 0x9d, 0x3a));
    p.fillRect(2, 6, 11, 3, QColor(0x2e, 0x9d, 0x3a));
    return imagem;
}

// A lens and handle on a white ground; 24-bit like the bitmaps of the search fields.
QImage DesenhaLupa(int largura, int altura)
{
    QImage imagem(largura, altura, QImage::Format_RGB888);
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal lado = qMin(largura, altura) * 0.65;
    p.setPen(QPen(kCinzaGlyph, qMax(1.5, lado / 7.0)));
    p.drawEllipse(QRectF(1, 1, lado, lado));
    p.drawLine(QPointF(lado * 0.85 + 1, lado * 0.85 + 1), QPointF(largura - 2, altura - 2));
    return imagem;
}

QImage DesenhaSilhueta()
{
    QImage imagem(900, 900, QImage::Format_RGB32);
    imagem.fill(QColor(0xe4, 0xe6, 0xe9));
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xa8, 0xad, 0xb4));
    p.drawEllipse(QRectF(300, 160, 300, 300));
    QPainterPath tronco;
    tronco.addEllipse(QRectF(140, 520, 620, 620));
    p.drawPath(tronco);
    return imagem;
}

QImage DesenhaPropaganda(int indice)
{
    static const QColor cores[] = {QColor(0x1f, 0x4e, 0x79), QColor(0x2e, 0x75, 0x4f),
        QColor(0x7a, 0x3e, 0x8c), QColor(0xb0, 0x5a, 0x1e)};
    QImage imagem(360, 525, QImage::Format_RGB32);
    QPainter p(&imagem);
    QLinearGradient fundo(0, 0, 0, 525);
    fundo.setColorAt(0, cores[indice].lighter(140));
    fundo.setColorAt(1, cores[indice]);
    p.fillRect(imagem.rect(), fundo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(QRectF(60 + indice * 20, 120, 240, 240));
    return imagem;
}

} // namespace

TDM_LoadImages::TDM_LoadImages(QObject *AOwner)
    : QObject(AOwner)
    , FImagemAdd(DesenhaMais())
    , FLupaDashboard2(DesenhaLupa(17, 13))
    , FLupaGrandeDashboard2(DesenhaLupa(22, 22))
    , FSemImagemGuest(DesenhaSilhueta())
{
    setObjectName(QStringLiteral("DM_LoadImages"));
    for (int i = 0; i < 4; ++i)
        FPropagandaVertical.append(DesenhaPropaganda(i));
}

TDM_LoadImages::~TDM_LoadImages() = default;

void TDM_LoadImages::INICIALIZAR()
{
    try {
        InstanciaUnica() = std::make_unique<TDM_LoadImages>();
    } catch (const std::exception &) {
        InstanciaUnica() = std::make_unique<TDM_LoadImages>();
    }
}

TDM_LoadImages *TDM_LoadImages::Instancia()
{
    return InstanciaUnica().get();
}

const QImage &TDM_LoadImages::getImagemAdd() const { return FImagemAdd; }
const QImage &TDM_LoadImages::getImagemLupaDashboard2() const { return FLupaDashboard2; }
const QImage &TDM_LoadImages::getImagemLupaGrandeDashboard2() const { return FLupaGrandeDashboard2; }
const QImage &TDM_LoadImages::getNoImageGuest() const { return FSemImagemGuest; }

const QImage &TDM_LoadImages::getPropagandaVertical(int pIndex) const
{
    if (pIndex < 0 || pIndex >= FPropagandaVertical.size())
        throw std::out_of_range("advertising picture index out of range");
    return FPropagandaVertical.at(pIndex);
}

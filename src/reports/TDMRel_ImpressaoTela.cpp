#include "reports/TDMRel_ImpressaoTela.h"

#include "core/TExceptions.h"

#include <QImage>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

constexpr double kCabecalho = 0.06;
constexpr double kTitulo = 0.05;

} // namespace

void TDMRel_ImpressaoTela::Pintar(QPainter &pPintor, const QRect &pPagina, const QString &pCaption,
    const QString &pEmpresa, const QImage &pImagem)
{
    const int alturaCabecalho = qRound(pPagina.height() * kCabecalho);
    const int alturaTitulo = qRound(pPagina.height() * kTitulo);
    const QRect cabecalho(pPagina.left(), pPagina.top(), pPagina.width(), alturaCabecalho);
    const QRect titulo(pPagina.left(), cabecalho.bottom() + 1, pPagina.width(), alturaTitulo);
    const QRect corpo(
        pPagina.left(), titulo.bottom() + 1, pPagina.width(), pPagina.bottom() - titulo.bottom());
    QFont fonte = pPintor.font();
    fonte.setPixelSize(qMax(1, alturaCabecalho / 2));
    fonte.setBold(true);
    pPintor.setFont(fonte);
    pPintor.drawText(cabecalho, Qt::AlignLeft | Qt::AlignVCenter, pEmpresa);
    pPintor.drawLine(cabecalho.bottomLeft(), cabecalho.bottomRight());
    fonte.setPixelSize(qMax(1, alturaTitulo / 2));
    pPintor.setFont(fonte);
    pPintor.drawText(titulo, Qt::AlignHCenter | Qt::AlignVCenter, pCaption);
    const QSize tamanho = pImagem.size().scaled(corpo.size(), Qt::KeepAspectRatio);
    pPintor.drawImage(
        QRect(QPoint(corpo.left() + (corpo.width() - tamanho.width()) / 2, corpo.top()), tamanho), pImagem);
}

void TDMRel_ImpressaoTela::ImprimirAba(
    const QString &pCaption, const QString &pEmpresa, const QString &pArquivo)
{
    const QImage imagem(pArquivo);
    if (imagem.isNull())
        throw CannotOpenFile(pArquivo, QStringLiteral("a imagem não pôde ser lida"));
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(pCaption);
    QPrintPreviewDialog visualizador(&impressora);
    visualizador.setWindowTitle(QStringLiteral("Tela :") + pCaption);
    QObject::connect(
        &visualizador, &QPrintPreviewDialog::paintRequested, &visualizador, [&](QPrinter *pImpressora) {
            QPainter pintor(pImpressora);
            Pintar(pintor,
                pImpressora->pageLayout()
                    .paintRectPixels(pImpressora->resolution())
                    .translated(
                        -pImpressora->pageLayout().paintRectPixels(pImpressora->resolution()).topLeft()),
                pCaption, pEmpresa, imagem);
        });
    visualizador.exec();
}

#pragma once
// The screen-print report: one page with the company's name in the header, the screen's caption
// as title and the image of the screen below, shown in the print preview titled "Tela :" and
// the caption, from which the user prints.

#include <QString>

class QImage;
class QPainter;
class QRect;

class TDMRel_ImpressaoTela {
public:
    // Raises EFOpenError when the image cannot be read.
    void ImprimirAba(const QString &pCaption, const QString &pEmpresa, const QString &pArquivo);

    // Paints the page into pPagina: header, title, and the image scaled to the rest, its
    // proportions kept.
    static void Pintar(QPainter &pPintor, const QRect &pPagina, const QString &pCaption,
        const QString &pEmpresa, const QImage &pImagem);
};

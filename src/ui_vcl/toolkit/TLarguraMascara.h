#pragma once
// The width a masked edit needs to show its whole value, each blank of the mask as a digit, in
// its own font and style: a date, a postal code or a CNPJ is never cut at its first digit.

#include "widgets/TPNControles.h"

#include <QStyle>
#include <QStyleOptionFrame>

inline int LarguraDoValorMascarado(const QLineEdit &pEdit)
{
    QStyleOptionFrame opcao;
    opcao.initFrom(&pEdit);
    opcao.lineWidth = pEdit.hasFrame() ? pEdit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, &pEdit) : 0;
    const QMargins margens = pEdit.textMargins() + pEdit.contentsMargins();
    const QSize texto(pEdit.fontMetrics().horizontalAdvance(QString(pEdit.displayText().size(), u'0')) + 4
            + margens.left() + margens.right(),
        pEdit.fontMetrics().height());
    return pEdit.style()->sizeFromContents(QStyle::CT_LineEdit, &opcao, texto, &pEdit).width();
}

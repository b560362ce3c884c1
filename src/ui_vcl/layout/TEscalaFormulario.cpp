#include "ui_vcl/layout/TEscalaFormulario.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace {

const char *const kEscalado = "caldrixEscalado";

QSize Escalar(const QSize &pTamanho, double pFator)
{
    return QSize(qRound(pTamanho.width() * pFator), qRound(pTamanho.height() * pFator));
}

// Fonts are read before any is changed: a control inherits its parent's font, which must
// not count twice.
void EscalarFonte(QWidget *pWidget, QFont fonte, double pFator)
{
    if (fonte.pixelSize() > 0)
        fonte.setPixelSize(qMax(1, qRound(fonte.pixelSize() * pFator)));
    else if (fonte.pointSizeF() > 0)
        fonte.setPointSizeF(fonte.pointSizeF() * pFator);
    pWidget->setFont(fonte);
}

// Fixed sizes scale; controls placed by hand move and resize; the rest follows its layout.
void EscalarControle(QWidget *pWidget, double pFator)
{
    if (pWidget->minimumSize() == pWidget->maximumSize() && !pWidget->minimumSize().isEmpty())
        pWidget->setFixedSize(Escalar(pWidget->minimumSize(), pFator));
    else if (pWidget->minimumHeight() == pWidget->maximumHeight() && pWidget->minimumHeight() > 0)
        pWidget->setFixedHeight(qRound(pWidget->minimumHeight() * pFator));
    const QWidget *pai = pWidget->parentWidget();
    if (pai && !pai->layout())
        pWidget->setGeometry(qRound(pWidget->x() * pFator), qRound(pWidget->y() * pFator),
            qRound(pWidget->width() * pFator), qRound(pWidget->height() * pFator));
}

} // namespace

double TEscalaFormulario::Fator(const QSize &pDesenho, const QSize &pTela)
{
    if (pDesenho.isEmpty() || pTela.isEmpty())
        return 1.0;
    return qMin(double(pTela.width()) / pDesenho.width(), double(pTela.height()) / pDesenho.height());
}

void TEscalaFormulario::Aplicar(QWidget *pForm, const QSize &pDesenho)
{
    if (!pForm || pForm->property(kEscalado).toBool())
        return;
    const QScreen *tela = QGuiApplication::primaryScreen();
    const double fator = Fator(pDesenho, tela ? tela->availableGeometry().size() : pDesenho);
    pForm->setProperty(kEscalado, true);
    QList<QWidget *> widgets = pForm->findChildren<QWidget *>();
    widgets.prepend(pForm);
    QList<QFont> fontes;
    for (const QWidget *widget : std::as_const(widgets))
        fontes << widget->font();
    for (qsizetype i = 0; i < widgets.size(); ++i)
        EscalarFonte(widgets[i], fontes[i], fator);
    for (qsizetype i = 1; i < widgets.size(); ++i)
        EscalarControle(widgets[i], fator);
    pForm->resize(Escalar(pDesenho, fator));
}

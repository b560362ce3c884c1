#pragma once
// Stretches a form laid out for a fixed design size to the primary screen, its fonts with it:
// every size and font of the form and its controls grows or shrinks by the one factor that
// fits the design into the screen.

#include <QSize>

class QWidget;

class TEscalaFormulario {
public:
    TEscalaFormulario() = delete;

    // The factor that fits pDesenho into pTela keeping its proportions.
    static double Fator(const QSize &pDesenho, const QSize &pTela);
    // Scales the form, its controls' geometry and fonts from pDesenho to the primary screen;
    // a form scaled once is left alone.
    static void Aplicar(QWidget *pForm, const QSize &pDesenho);
};

#include "ui_vcl/toolkit/TPN_InterfaceTema.h"

#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace TPN_Tema {

namespace {

constexpr const char *kFonteDeIcone = "PNFonteDeIcone";

constexpr QPalette::ColorRole kPapeisTexto[] = { QPalette::WindowText, QPalette::Text, QPalette::ButtonText };
constexpr QPalette::ColorGroup kGruposAtivos[] = { QPalette::Active, QPalette::Inactive };

TColor ParaTColor(const QColor &pCor)
{
    return static_cast<TColor>(pCor.red() | (pCor.green() << 8) | (pCor.blue() << 16));
}

QString Css(TColor pCor)
{
    return ColorToQColor(pCor).name();
}

QString FolhaLinhaInferior(const QWidget *pWidget)
{
    const QString classe = QString::fromLatin1(pWidget->metaObject()->className());
    return QStringLiteral("%1 { border: none; border-bottom: 1px solid %2; background-color: %4; }"
                          " %1:focus { border-bottom: 2px solid %3; }")
        .arg(classe, Css(pWidget->property("FlatColor").toInt()),
            Css(pWidget->property("FrameHotColor").toInt()), Css(pWidget->property("CorFundoLinha").toInt()));
}

// A control made translucent is never filled: Qt would count it opaque, paint nothing beneath it,
// yet skip its background, and it would show as a black block.
void Preencher(QWidget *pWidget, bool pPreencher)
{
    pWidget->setAutoFillBackground(pPreencher && !pWidget->testAttribute(Qt::WA_TranslucentBackground));
}

} // namespace

void CorFundo(QWidget *pWidget, TColor pCor)
{
    QPalette paleta = pWidget->palette();
    const QColor cor = ColorToQColor(pCor);
    paleta.setColor(QPalette::Window, cor);
    paleta.setColor(QPalette::Base, cor);
    paleta.setColor(QPalette::Button, cor);
    pWidget->setPalette(paleta);
}

TColor CorFundoAtual(const QWidget *pWidget)
{
    return ParaTColor(pWidget->palette().color(QPalette::Active, QPalette::Base));
}

void Pintar(QWidget *pWidget, TColor pCor)
{
    CorFundo(pWidget, pCor);
    Preencher(pWidget, true);
}

TColor CorFonteAtual(const QWidget *pWidget)
{
    return ParaTColor(pWidget->palette().color(QPalette::Active, QPalette::WindowText));
}

void CorFonte(QWidget *pWidget, TColor pCor)
{
    QPalette paleta = pWidget->palette();
    const QColor cor = ColorToQColor(pCor);
    for (QPalette::ColorGroup grupo : kGruposAtivos)
        for (QPalette::ColorRole papel : kPapeisTexto)
            paleta.setColor(grupo, papel, cor);
    pWidget->setPalette(paleta);
}

bool FonteEmCorPadrao(const QWidget *pWidget)
{
    const TColor atual = CorFonteAtual(pWidget);
    return atual == clPreto || atual == ColorToRGB(clWindowText);
}

void CorFontePadrao(QWidget *pWidget, TColor pCor)
{
    if (FonteEmCorPadrao(pWidget))
        CorFonte(pWidget, pCor);
}

void CorFonteDesabilitada(QWidget *pWidget, TColor pCor)
{
    QPalette paleta = pWidget->palette();
    for (QPalette::ColorRole papel : kPapeisTexto)
        paleta.setColor(QPalette::Disabled, papel, ColorToQColor(pCor));
    pWidget->setPalette(paleta);
}

void ClearType(QWidget *pWidget)
{
    QFont fonte = pWidget->font();
    fonte.setStyleStrategy(QFont::PreferAntialias);
    pWidget->setFont(fonte);
}

void MarcarFonteDeIcone(QWidget *pWidget)
{
    pWidget->setProperty(kFonteDeIcone, true);
}

void FonteNome(QWidget *pWidget, const QString &pNome)
{
    if (pWidget->property(kFonteDeIcone).toBool())
        return;
    QFont fonte = pWidget->font();
    fonte.setFamily(pNome);
    pWidget->setFont(fonte);
}

void FonteTamanho(QWidget *pWidget, int pPontos)
{
    QFont fonte = pWidget->font();
    fonte.setPointSize(pPontos);
    pWidget->setFont(fonte);
}

void FonteNegrito(QWidget *pWidget, bool pNegrito)
{
    QFont fonte = pWidget->font();
    fonte.setBold(pNegrito);
    pWidget->setFont(fonte);
}

void Transparente(QWidget *pWidget, bool pTransparente)
{
    Preencher(pWidget, !pTransparente);
}

void Moldura(QFrame *pFrame, TMoldura pMoldura)
{
    pFrame->setProperty("Moldura", static_cast<int>(pMoldura));
    switch (pMoldura) {
    case TMoldura::Nenhuma:
        pFrame->setFrameStyle(QFrame::NoFrame);
        break;
    case TMoldura::Plana:
    case TMoldura::Arredondada:
        pFrame->setFrameStyle(QFrame::Box | QFrame::Plain);
        pFrame->setLineWidth(1);
        break;
    case TMoldura::Negrito:
        pFrame->setFrameStyle(QFrame::Box | QFrame::Plain);
        pFrame->setLineWidth(2);
        break;
    case TMoldura::Elevada:
        pFrame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        pFrame->setLineWidth(1);
        break;
    }
}

TMoldura MolduraDe(const QFrame *pFrame)
{
    const QVariant moldura = pFrame->property("Moldura");
    if (moldura.isValid())
        return static_cast<TMoldura>(moldura.toInt());
    return pFrame->frameShape() == QFrame::NoFrame ? TMoldura::Nenhuma : TMoldura::Plana;
}

void CorMoldura(QWidget *pWidget, TColor pCor)
{
    pWidget->setProperty("FlatColor", pCor);
}

void LinhaInferior(QWidget *pWidget, TColor pCor, TColor pCorFoco, TColor pCorFundo)
{
    pWidget->setProperty("FlatColor", pCor);
    pWidget->setProperty("FrameHotColor", pCorFoco);
    pWidget->setProperty("FrameSides", QStringLiteral("Bottom"));
    pWidget->setProperty("CorFundoLinha", pCorFundo);
    Pintar(pWidget, pCorFundo);
    pWidget->setStyleSheet(FolhaLinhaInferior(pWidget));
}

void EncolherUmPixelUmaVez(QWidget *pWidget)
{
    // Themed again under other colours, the control must not keep shrinking.
    if (pWidget->property("PNEncolhido").toBool())
        return;
    pWidget->setProperty("PNEncolhido", true);
    pWidget->resize(pWidget->width() - 1, pWidget->height() - 1);
    if (pWidget->minimumHeight() == pWidget->maximumHeight() && pWidget->minimumHeight() > 0)
        pWidget->setFixedHeight(pWidget->height());
}

} // namespace TPN_Tema

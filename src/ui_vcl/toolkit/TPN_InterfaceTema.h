#pragma once
// The vocabulary both themings are written in: what a colours record turns into on a widget.
// A colour goes to the palette (background: Window and Base with the background filled; text:
// WindowText, Text and ButtonText), a font change to the widget's font. Frame colours, frame
// sides and read-only colours, which Qt widgets do not carry, are kept as widget properties
// ("FlatColor", "FrameHotColor", "FrameSides", "ReadOnlyColor") and shown through a style
// sheet where the look needs them.

#include "core/TColorTypes.h"

#include <QFrame>
#include <QString>

class QWidget;

namespace TPN_Tema {

enum class TMoldura : quint8 { Nenhuma, Plana, Negrito, Arredondada, Elevada };

inline constexpr TColor clBtnShadow = clSystemColor | 16;
inline constexpr TColor clBranco = 0xFFFFFF;
inline constexpr TColor clPreto = 0;

// The colour alone; Pintar also fills the background with it (an opaque control), except on a
// control made translucent (Qt::WA_TranslucentBackground), which keeps showing what lies beneath.
void CorFundo(QWidget *pWidget, TColor pCor);
void Pintar(QWidget *pWidget, TColor pCor);
// The background an enabled control of that palette is drawn on.
TColor CorFundoAtual(const QWidget *pWidget);
// The colour the widget's text is drawn in.
TColor CorFonteAtual(const QWidget *pWidget);
void CorFonte(QWidget *pWidget, TColor pCor);
// Default colour rule: a text left in the window-text colour or black takes pCor; a colour
// chosen for the control stays.
void CorFontePadrao(QWidget *pWidget, TColor pCor);
bool FonteEmCorPadrao(const QWidget *pWidget);
void CorFonteDesabilitada(QWidget *pWidget, TColor pCor);
void ClearType(QWidget *pWidget);
// Leaves the family of an icon's glyph font alone: it is the icon itself.
void FonteNome(QWidget *pWidget, const QString &pNome);
// Marks a widget whose font is a glyph font (link icons).
void MarcarFonteDeIcone(QWidget *pWidget);
void FonteTamanho(QWidget *pWidget, int pPontos);
void FonteNegrito(QWidget *pWidget, bool pNegrito);
// A transparent control shows its parent's background; a translucent one is never made opaque.
void Transparente(QWidget *pWidget, bool pTransparente);
void Moldura(QFrame *pFrame, TMoldura pMoldura);
TMoldura MolduraDe(const QFrame *pFrame);
void CorMoldura(QWidget *pWidget, TColor pCor);
// The bottom line of the dashboard edits: frame in pCor, pCorFoco while focused, only the
// bottom side, the field on pCorFundo.
void LinhaInferior(QWidget *pWidget, TColor pCor, TColor pCorFoco, TColor pCorFundo);
// Width and height shrink by one pixel once per control, however often it is themed.
void EncolherUmPixelUmaVez(QWidget *pWidget);

} // namespace TPN_Tema

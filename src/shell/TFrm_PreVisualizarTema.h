#pragma once
// A miniature of the dashboard layout that shows what a built-in theme looks like: a top bar
// with a search box and a help glyph, a left block with the dashboard glyph and its bar, the
// four kinds of button (enabled and disabled), a page control with labels, an edit, a combo
// and a multi-select, all on the background panel. It has no behaviour of its own.
//
// The toolkit's set-up styles a frame once, so a screen shows another theme on a new frame
// (TFrm_PreVisualizarTema::Mostrar replaces the one in its host).

#include "core/TTipoComum.h"
#include "widgets/TPNControles.h"

#include <QList>

class TMultiSelect;

class TFrm_PreVisualizarTema : public TPNFrame {
    Q_OBJECT
public:
    explicit TFrm_PreVisualizarTema(QWidget *pParent = nullptr);

    // A new frame in pHost's layout, in place of the one there, styled with pTema; the
    // preview edit gets the width pLarguraEdit. pRotulosPretos also gives the content labels
    // black text.
    static TFrm_PreVisualizarTema *Mostrar(
        QWidget &pHost, const TCoresSistema &pTema, int pLarguraEdit, bool pRotulosPretos);

    TPNPanel *Pnl_FundoTema = nullptr;
    TPNLabel *Lbl_DashBoard = nullptr;
    TPNPanel *Pn_DashBoardBar = nullptr;
    TPNEdit *Ed_Preview = nullptr;
    QList<TPNButton *> Botoes; // "Botão 1" .. "Botão 4", then their disabled copies
    QList<TPNLabel *> Conteudos; // "Conteúdo 1" .. "Conteúdo 3"

private:
    void CriarBarraSuperior(QWidget *pFundo);
    void CriarBlocoEsquerdo(QWidget *pFundo);
    void CriarBotoes(QWidget *pFundo);
    void CriarPaginas(QWidget *pFundo);
    void Pintar(const TCoresSistema &pTema);
};

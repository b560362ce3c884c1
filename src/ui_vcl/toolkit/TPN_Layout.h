#pragma once
// The layout builder of the classic screens: a screen writes its widgets and layouts as one
// nested expression with the shape of the form, in the manner of
//
//     Montar(this, Coluna {
//         Kit(Pnl_Botoes, u"Pnl_Botoes"_s).Conteudo(Linha { Kit(Btn_Novo, u"Btn_Novo"_s).Texto(...), Estica()
//         }), Kit(PgCtrl_Cadastro, u"PgCtrl_Cadastro"_s).Paginas({
//             Pagina(TbSht_Consulta, u"TbSht_Consulta"_s, u"Consulta"_s, Coluna { Grade { ... }, ... }),
//         }).Fator(1),
//     });
//
// Kit creates a control of the widget kit, names it (objectName, which stored layouts and
// the layout editor key on), and lets its caption, items, Tag and other settings be given
// where it is placed. Montar builds the Qt layouts and makes the screen (form or frame) the
// owner of every control Kit created, in the order they stand in the expression, exactly as
// Criar would: the set-up walk, theming and binding see no difference.
//
// Rows and columns are box layouts; a Grade lists its rows cell by cell (Vazio leaves a cell
// empty, Ocupar spans cells); a Formulario lists caption and field pairs. A caption text in
// any place is a plain label. Fator and Alinhar place an item in its row or column.

#include "widgets/TPNComponente.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QLayout;
class QWidget;
class TPNTabSheet;

namespace TPN_Layout {

class TItem {
public:
    // Nothing: an empty place.
    TItem();
    // A widget made elsewhere, placed here as it is.
    TItem(QWidget *pWidget);
    // A caption: a plain label with that text.
    TItem(const QString &pTexto);

    // The stretch factor in a row or column.
    TItem &Fator(int pFator);
    TItem &Alinhar(Qt::Alignment pAlinhamento);
    // The cells a grid item covers from its own.
    TItem &Ocupar(int pLinhas, int pColunas);

protected:
    enum class TTipo : quint8 { Widget, Texto, Linha, Coluna, Grade, Formulario, Estica, Vazio };
    explicit TItem(TTipo pTipo);

    TTipo FTipo;
    QWidget *FWidget = nullptr;
    // Made by Kit: the screen becomes its owner when it is laid out.
    bool FDoKit = false;
    QString FTexto;
    std::vector<TItem> FItens; // a row's or column's items, a form's fields, a page control's pages
    std::vector<std::vector<TItem>> FLinhas; // a grid's rows
    std::vector<QString> FRotulos; // a form's captions, one per field
    std::shared_ptr<const TItem> FConteudo; // the layout inside a widget
    int FFator = 0;
    Qt::Alignment FAlinhamento;
    int FLinhasOcupadas = 1;
    int FColunasOcupadas = 1;

    friend class TMontagem;
    friend TItem Pagina(TPNTabSheet *&, const QString &, const QString &, const TItem &);
};

class Coluna : public TItem {
public:
    Coluna(std::initializer_list<TItem> pItens);
};

class Linha : public TItem {
public:
    Linha(std::initializer_list<TItem> pItens);
    // A row whose items are counted at run time.
    explicit Linha(std::vector<TItem> pItens);
};

class Grade : public TItem {
public:
    Grade(std::initializer_list<std::initializer_list<TItem>> pLinhas);
    // A grid whose cells are counted at run time.
    explicit Grade(std::vector<std::vector<TItem>> pLinhas);
};

struct TCampo {
    QString Rotulo; // empty: the field takes the whole row
    TItem Campo;
};

class Formulario : public TItem {
public:
    Formulario(std::initializer_list<TCampo> pCampos);
    explicit Formulario(const std::vector<TCampo> &pCampos);
};

// Free space that grows before the next item.
TItem Estica(int pFator = 0);
// An empty grid cell.
TItem Vazio();

// A control of the kit made by the builder; its settings return the same item, so that they
// chain where it is placed.
template <class T> class TKit : public TItem {
public:
    explicit TKit(T *pWidget)
        : TItem(pWidget)
    {
        FDoKit = true;
    }

    T *Widget() const { return static_cast<T *>(FWidget); }
    TKit &Texto(const QString &pTexto)
    {
        Widget()->setText(pTexto);
        return *this;
    }
    TKit &Titulo(const QString &pTitulo)
    {
        Widget()->setTitle(pTitulo);
        return *this;
    }
    TKit &Itens(const QStringList &pItens)
    {
        Widget()->addItems(pItens);
        return *this;
    }
    TKit &Tag(int pTag)
    {
        Widget()->SetTag(pTag);
        return *this;
    }
    // Any other setting, on the control itself.
    TKit &Com(const std::function<void(T &)> &pAjuste)
    {
        pAjuste(*Widget());
        return *this;
    }
    // The layout inside a panel, group box or page.
    TKit &Conteudo(const TItem &pLayout)
    {
        FConteudo = std::make_shared<const TItem>(pLayout);
        return *this;
    }
    // A page control's pages (Pagina), in order.
    TKit &Paginas(std::initializer_list<TItem> pPaginas)
    {
        FItens.assign(pPaginas.begin(), pPaginas.end());
        return *this;
    }
    TKit &Paginas(const std::vector<TItem> &pPaginas)
    {
        FItens.assign(pPaginas.begin(), pPaginas.end());
        return *this;
    }
};

// A control made before its parent gets the size Qt gives a new child rather than a window's,
// so that what is placed beside it before the layout runs (record links) lands as it would
// beside a control made on its parent.
void ComoFilho(QWidget &pControle);

// A control of the kit named pNome, kept in pCampo.
template <class T> TKit<T> Kit(T *&pCampo, const QString &pNome)
{
    pCampo = new T(nullptr);
    ComoFilho(*pCampo);
    pCampo->setObjectName(pNome);
    return TKit<T>(pCampo);
}

// A control the screen does not keep in a field of its own.
template <class T> TKit<T> Kit(const QString &pNome)
{
    T *controle = nullptr;
    return Kit(controle, pNome);
}

// One colour square of a legend, named pNome: a shape, which draws its own colour, so that the
// theme that paints every panel and label of a screen leaves it as it is.
TItem QuadradoDeLegenda(const QString &pNome, const QColor &pCor);
// An entry of a status legend: the colour square ("Shp_" and pNome's part after its prefix)
// and the label pNome of pTexto beside it.
TItem RotuloNaCor(const QString &pNome, const QString &pTexto, const QColor &pCor);

// A tab sheet of a page control, with its caption and its layout.
TItem Pagina(TPNTabSheet *&pPagina, const QString &pNome, const QString &pCaption, const TItem &pLayout);

// Lays pLayout out as pAlvo's layout; pDono becomes the owner of every control Kit made in
// it. pAlvo is pDono's own widget or one of its descendants.
void Montar(TPNComponentOwner &pDono, QWidget *pAlvo, const TItem &pLayout);
// The screen's whole layout.
template <class TDono> void Montar(TDono *pDono, const TItem &pLayout)
{
    Montar(*pDono, pDono, pLayout);
}

} // namespace TPN_Layout

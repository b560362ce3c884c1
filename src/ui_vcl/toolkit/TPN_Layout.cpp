#include "ui_vcl/toolkit/TPN_Layout.h"

#include "core/TExceptions.h"
#include "widgets/TPNControles.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TPN_Layout {

TItem::TItem()
    : FTipo(TTipo::Vazio)
{
}

TItem::TItem(QWidget *pWidget)
    : FTipo(TTipo::Widget)
    , FWidget(pWidget)
{
}

TItem::TItem(const QString &pTexto)
    : FTipo(TTipo::Texto)
    , FTexto(pTexto)
{
}

TItem::TItem(TTipo pTipo)
    : FTipo(pTipo)
{
}

TItem &TItem::Fator(int pFator)
{
    FFator = pFator;
    return *this;
}

TItem &TItem::Alinhar(Qt::Alignment pAlinhamento)
{
    FAlinhamento = pAlinhamento;
    return *this;
}

TItem &TItem::Ocupar(int pLinhas, int pColunas)
{
    FLinhasOcupadas = pLinhas;
    FColunasOcupadas = pColunas;
    return *this;
}

Coluna::Coluna(std::initializer_list<TItem> pItens)
    : TItem(TTipo::Coluna)
{
    FItens.assign(pItens.begin(), pItens.end());
}

Linha::Linha(std::initializer_list<TItem> pItens)
    : TItem(TTipo::Linha)
{
    FItens.assign(pItens.begin(), pItens.end());
}

Linha::Linha(std::vector<TItem> pItens)
    : TItem(TTipo::Linha)
{
    FItens = std::move(pItens);
}

Formulario::Formulario(std::initializer_list<TCampo> pCampos)
    : Formulario(std::vector<TCampo>(pCampos))
{
}

Formulario::Formulario(const std::vector<TCampo> &pCampos)
    : TItem(TTipo::Formulario)
{
    for (const TCampo &campo : pCampos) {
        FRotulos.push_back(campo.Rotulo);
        FItens.push_back(campo.Campo);
    }
}

namespace {

class TEspaco : public TItem {
public:
    explicit TEspaco(TTipo pTipo, int pFator = 0)
        : TItem(pTipo)
    {
        Fator(pFator);
    }
    using TItem::TTipo;
};

// The lines a memo shows and the rows a grid shows at the least, so that a field never
// collapses to a sliver when its window is small.
constexpr int kLinhasDoMemo = 4;
constexpr int kLinhasDaGrade = 4;

int AlturaMinimaDe(const QWidget *pWidget)
{
    if (auto *memo = qobject_cast<const QPlainTextEdit *>(pWidget))
        return memo->fontMetrics().lineSpacing() * kLinhasDoMemo + 2 * memo->frameWidth()
            + 2 * int(memo->document()->documentMargin());
    if (auto *texto = qobject_cast<const QTextEdit *>(pWidget))
        return texto->fontMetrics().lineSpacing() * kLinhasDoMemo + 2 * texto->frameWidth()
            + 2 * int(texto->document()->documentMargin());
    if (auto *grade = qobject_cast<const QTableView *>(pWidget))
        return grade->verticalHeader()->defaultSectionSize() * kLinhasDaGrade
            + (grade->horizontalHeader()->isHidden() ? 0 : grade->horizontalHeader()->sizeHint().height())
            + 2 * grade->frameWidth();
    return 0;
}

// A memo, a grid or a page control takes the height its window can spare.
bool CresceSozinho(const QWidget *pWidget)
{
    return AlturaMinimaDe(pWidget) > 0 || qobject_cast<const QTabWidget *>(pWidget);
}

} // namespace

void ComoFilho(QWidget &pControle)
{
    pControle.resize(100, 30);
    pControle.setAttribute(Qt::WA_Resized, false);
}

TItem Estica(int pFator)
{
    return TEspaco(TEspaco::TTipo::Estica, pFator);
}

TItem Vazio()
{
    return TEspaco(TEspaco::TTipo::Vazio);
}

TItem QuadradoDeLegenda(const QString &pNome, const QColor &pCor)
{
    const TColor classica = TColor(pCor.red() | pCor.green() << 8 | pCor.blue() << 16);
    return Kit<TPNShape>(pNome).Com([classica](TPNShape &pQuadrado) {
        pQuadrado.SetBrushColor(classica);
        pQuadrado.setFixedSize(16, 16);
    });
}

TItem RotuloNaCor(const QString &pNome, const QString &pTexto, const QColor &pCor)
{
    return Linha { QuadradoDeLegenda(u"Shp_"_s + pNome.mid(pNome.indexOf(u'_') + 1), pCor),
        Kit<TPNLabel>(pNome).Texto(pTexto) };
}

TItem Pagina(TPNTabSheet *&pPagina, const QString &pNome, const QString &pCaption, const TItem &pLayout)
{
    TKit<TPNTabSheet> pagina = Kit(pPagina, pNome);
    pagina.Conteudo(pLayout);
    pagina.FTexto = pCaption;
    return pagina;
}

// One walk over the expression: layouts are made as they are met, and each control Kit
// made joins the owner's components before the controls inside it.
class TMontagem {
public:
    explicit TMontagem(TPNComponentOwner &pDono)
        : FDono(pDono)
    {
    }

    void Colocar(QWidget *pAlvo, const TItem &pLayout) { pAlvo->setLayout(Layout(pLayout)); }

    // Every row of a grid covers as many columns as the first, spans counted (Vazio fills a
    // shorter one): a wider row would put its last cells in columns no other row has, where
    // the screen's width may leave them unseen, so the screen is refused as it is built.
    static void VerificarLarguras(const std::vector<std::vector<TItem>> &pLinhas)
    {
        for (size_t linha = 1; linha < pLinhas.size(); ++linha)
            if (Largura(pLinhas[linha]) != Largura(pLinhas.front()))
                throw TExceptionErroInterno(
                    QStringLiteral("Grade com linhas de larguras diferentes: a linha %1 ocupa %2 colunas e a "
                                   "primeira %3.")
                        .arg(linha + 1)
                        .arg(Largura(pLinhas[linha]))
                        .arg(Largura(pLinhas.front())));
    }

private:
    static int Largura(const std::vector<TItem> &pLinha)
    {
        int colunas = 0;
        for (const TItem &item : pLinha)
            colunas += item.FColunasOcupadas;
        return colunas;
    }
    // An item that holds a memo, a grid or a page control, at any depth: it takes the spare
    // height of its column, unless the screen gave the column's stretch itself.
    static bool Cresce(const TItem &pItem)
    {
        if (pItem.FWidget && CresceSozinho(pItem.FWidget))
            return true;
        if (pItem.FConteudo && Cresce(*pItem.FConteudo))
            return true;
        const auto cresce = [](const TItem &pFilho) { return Cresce(pFilho); };
        if (std::any_of(pItem.FItens.begin(), pItem.FItens.end(), cresce))
            return true;
        return std::any_of(pItem.FLinhas.begin(), pItem.FLinhas.end(),
            [&](const std::vector<TItem> &pLinha) { return std::any_of(pLinha.begin(), pLinha.end(), cresce); });
    }
    static bool FatoresDados(const std::vector<TItem> &pItens)
    {
        return std::any_of(pItens.begin(), pItens.end(), [](const TItem &pItem) {
            return pItem.FFator != 0 || pItem.FTipo == TItem::TTipo::Estica;
        });
    }
    // A memo or grid made with no height of its own gets room for a few lines, and never less
    // than the scroll area's own minimum (a small font's few lines can be less).
    static void DarAlturaMinima(QWidget *pWidget)
    {
        const int linhas = AlturaMinimaDe(pWidget);
        const int altura = linhas > 0 ? std::max(linhas, pWidget->minimumSizeHint().height()) : 0;
        if (altura > 0 && pWidget->minimumHeight() == 0 && altura <= pWidget->maximumHeight())
            pWidget->setMinimumHeight(altura);
    }

    static bool EhLayout(const TItem &pItem)
    {
        return pItem.FTipo == TItem::TTipo::Linha || pItem.FTipo == TItem::TTipo::Coluna
            || pItem.FTipo == TItem::TTipo::Grade || pItem.FTipo == TItem::TTipo::Formulario;
    }

    QLayout *Layout(const TItem &pItem)
    {
        switch (pItem.FTipo) {
        case TItem::TTipo::Linha:
            return Caixa(new QHBoxLayout, pItem);
        case TItem::TTipo::Coluna:
            return Caixa(new QVBoxLayout, pItem);
        case TItem::TTipo::Grade:
            return GradeDe(pItem);
        case TItem::TTipo::Formulario:
            return FormularioDe(pItem);
        default:
            throw TExceptionErroInterno(QStringLiteral("Um widget não é um layout."));
        }
    }

    // The widget of a widget or caption item, set up with what lies inside it.
    QWidget *Widget(const TItem &pItem)
    {
        if (pItem.FTipo == TItem::TTipo::Texto)
            return new QLabel(pItem.FTexto);
        QWidget *widget = pItem.FWidget;
        DarAlturaMinima(widget);
        if (pItem.FDoKit)
            FDono.InsertComponent(widget);
        if (pItem.FConteudo)
            Colocar(widget, *pItem.FConteudo);
        if (auto *paginas = qobject_cast<TPNPageControl *>(widget))
            for (const TItem &pagina : pItem.FItens)
                paginas->AddPage(static_cast<TPNTabSheet *>(Widget(pagina)), pagina.FTexto);
        return widget;
    }

    QLayout *Caixa(QBoxLayout *pCaixa, const TItem &pItem)
    {
        const bool esticarQuemCresce = pItem.FTipo == TItem::TTipo::Coluna && !FatoresDados(pItem.FItens);
        for (const TItem &item : pItem.FItens) {
            const int fator = esticarQuemCresce && Cresce(item) ? 1 : item.FFator;
            if (item.FTipo == TItem::TTipo::Estica)
                pCaixa->addStretch(item.FFator);
            else if (EhLayout(item))
                pCaixa->addLayout(Layout(item), fator);
            else if (item.FTipo != TItem::TTipo::Vazio)
                pCaixa->addWidget(Widget(item), fator, item.FAlinhamento);
        }
        return pCaixa;
    }

    // A caption: a plain text, or a label that has its text as it is laid out (a bound
    // label gets its value later).
    static bool EhRotulo(const TItem &pItem)
    {
        if (pItem.FTipo == TItem::TTipo::Texto)
            return true;
        const auto *rotulo = qobject_cast<const QLabel *>(pItem.FWidget);
        return pItem.FTipo == TItem::TTipo::Widget && rotulo && !rotulo->text().isEmpty();
    }

    // A button sizes its column by its caption; it never needs the spare width.
    static bool EhBotao(const TItem &pItem)
    {
        return pItem.FTipo == TItem::TTipo::Widget && qobject_cast<const QAbstractButton *>(pItem.FWidget);
    }

    // When a grid has columns of captions only (captions beside their fields), those keep their
    // captions' width and the columns of fields take the spare width, so that a caption stands
    // beside its field and not a column's width away from it. A grid whose captions stand above
    // their fields, in the fields' own columns, is left as it is.
    static void EsticarColunasDeCampos(QGridLayout &pGrade, const std::vector<std::vector<TItem>> &pLinhas)
    {
        std::vector<int> rotulos;
        std::vector<int> campos;
        for (const std::vector<TItem> &linha : pLinhas) {
            size_t coluna = 0;
            for (const TItem &item : linha) {
                if (rotulos.size() <= coluna) {
                    rotulos.resize(coluna + 1);
                    campos.resize(coluna + 1);
                }
                if (item.FColunasOcupadas == 1 && item.FTipo != TItem::TTipo::Vazio
                    && item.FTipo != TItem::TTipo::Estica && !EhBotao(item))
                    ++(EhRotulo(item) ? rotulos : campos)[coluna];
                coluna += size_t(item.FColunasOcupadas);
            }
        }
        bool colunaDeRotulos = false;
        for (size_t coluna = 0; coluna < campos.size(); ++coluna)
            colunaDeRotulos = colunaDeRotulos || (rotulos[coluna] > 0 && campos[coluna] == 0);
        if (!colunaDeRotulos)
            return;
        for (size_t coluna = 0; coluna < campos.size(); ++coluna)
            if (campos[coluna] > 0 && rotulos[coluna] == 0)
                pGrade.setColumnStretch(int(coluna), 1);
    }

    // A field narrower than its cell (a code edit of fixed width) stands at the cell's left,
    // under or after its caption, instead of in the middle of the cell.
    static Qt::Alignment AlinhamentoNaGrade(const TItem &pItem, const QWidget *pWidget)
    {
        if (pItem.FAlinhamento || pWidget->maximumWidth() >= QWIDGETSIZE_MAX
            || pWidget->minimumWidth() != pWidget->maximumWidth())
            return pItem.FAlinhamento;
        return Qt::AlignLeft;
    }

    QLayout *GradeDe(const TItem &pItem)
    {
        auto *grade = new QGridLayout;
        EsticarColunasDeCampos(*grade, pItem.FLinhas);
        for (int linha = 0; linha < int(pItem.FLinhas.size()); ++linha) {
            int coluna = 0;
            for (const TItem &item : pItem.FLinhas[size_t(linha)]) {
                if (EhLayout(item))
                    grade->addLayout(Layout(item), linha, coluna, item.FLinhasOcupadas, item.FColunasOcupadas,
                        item.FAlinhamento);
                else if (item.FTipo != TItem::TTipo::Vazio && item.FTipo != TItem::TTipo::Estica) {
                    QWidget *widget = Widget(item);
                    grade->addWidget(widget, linha, coluna, item.FLinhasOcupadas, item.FColunasOcupadas,
                        AlinhamentoNaGrade(item, widget));
                }
                coluna += item.FColunasOcupadas;
            }
            const std::vector<TItem> &itens = pItem.FLinhas[size_t(linha)];
            if (std::any_of(itens.begin(), itens.end(), [](const TItem &pCelula) { return Cresce(pCelula); }))
                grade->setRowStretch(linha, 1);
        }
        return grade;
    }

    QLayout *FormularioDe(const TItem &pItem)
    {
        auto *formulario = new QFormLayout;
        for (size_t i = 0; i < pItem.FItens.size(); ++i) {
            const TItem &campo = pItem.FItens[i];
            const QString &rotulo = pItem.FRotulos[i];
            if (EhLayout(campo))
                rotulo.isEmpty() ? formulario->addRow(Layout(campo))
                                 : formulario->addRow(rotulo, Layout(campo));
            else
                rotulo.isEmpty() ? formulario->addRow(Widget(campo))
                                 : formulario->addRow(rotulo, Widget(campo));
        }
        return formulario;
    }

    TPNComponentOwner &FDono;
};

Grade::Grade(std::initializer_list<std::initializer_list<TItem>> pLinhas)
    : TItem(TTipo::Grade)
{
    for (const auto &linha : pLinhas)
        FLinhas.emplace_back(linha.begin(), linha.end());
    TMontagem::VerificarLarguras(FLinhas);
}

Grade::Grade(std::vector<std::vector<TItem>> pLinhas)
    : TItem(TTipo::Grade)
{
    FLinhas = std::move(pLinhas);
    TMontagem::VerificarLarguras(FLinhas);
}

void Montar(TPNComponentOwner &pDono, QWidget *pAlvo, const TItem &pLayout)
{
    TMontagem(pDono).Colocar(pAlvo, pLayout);
}

} // namespace TPN_Layout

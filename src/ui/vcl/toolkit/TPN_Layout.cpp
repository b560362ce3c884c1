#include "ui/vcl/toolkit/TPN_Layout.h"

#include "core/TExceptions.h"
#include "platform/widgets/TPNControles.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>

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
        for (const TItem &item : pItem.FItens) {
            if (item.FTipo == TItem::TTipo::Estica)
                pCaixa->addStretch(item.FFator);
            else if (EhLayout(item))
                pCaixa->addLayout(Layout(item), item.FFator);
            else if (item.FTipo != TItem::TTipo::Vazio)
                pCaixa->addWidget(Widget(item), item.FFator, item.FAlinhamento);
        }
        return pCaixa;
    }

    QLayout *GradeDe(const TItem &pItem)
    {
        auto *grade = new QGridLayout;
        for (int linha = 0; linha < int(pItem.FLinhas.size()); ++linha) {
            int coluna = 0;
            for (const TItem &item : pItem.FLinhas[size_t(linha)]) {
                if (EhLayout(item))
                    grade->addLayout(Layout(item), linha, coluna, item.FLinhasOcupadas, item.FColunasOcupadas,
                        item.FAlinhamento);
                else if (item.FTipo != TItem::TTipo::Vazio && item.FTipo != TItem::TTipo::Estica)
                    grade->addWidget(Widget(item), linha, coluna, item.FLinhasOcupadas, item.FColunasOcupadas,
                        item.FAlinhamento);
                coluna += item.FColunasOcupadas;
            }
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

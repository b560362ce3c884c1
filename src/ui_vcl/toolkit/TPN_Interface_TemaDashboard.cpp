// Dashboard theming of the classic controls, laid over the standard theming: flat edits with
// a bottom line, tabs with a bottom bar, button families with their own text colours, value
// boxes and cards.
#include "ui_vcl/toolkit/TPN_Interface.h"

#include "core/TPN_Geral.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNIcones.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/toolkit/TPN_InterfaceTema.h"

#include <QAction>
#include <QStyledItemDelegate>
#include <QTabBar>

#include <typeinfo>

using namespace TPN_Tema;

namespace {

QString Css(TColor pCor)
{
    return ColorToQColor(pCor).name();
}

TColor CorDoPai(const QWidget *pControle, const TCoresSistema &pCores)
{
    const QWidget *pai = pControle->parentWidget();
    if (!pai)
        return pCores.CorFundo;
    const QColor cor = pai->palette().color(QPalette::Window);
    return static_cast<TColor>(cor.red() | (cor.green() << 8) | (cor.blue() << 16));
}

bool PaiEhPainelTransparente(const QWidget *pControle)
{
    const auto *painel = qobject_cast<const TPNPanel *>(pControle->parentWidget());
    return painel && !painel->autoFillBackground();
}

// Button text rule: a caption left in the theme's text colour or black takes pCor.
void RegraTextoBotao(TPNButton *pBotao, TColor pCor, const TCoresSistema &pCores)
{
    const TColor atual = CorFonteAtual(pBotao);
    if (atual == ColorToRGB(pCores.CorFont) || atual == clPreto)
        CorFonte(pBotao, pCor);
}

void CorDoBotao(TPNButton *pBotao, TColor pCor)
{
    Pintar(pBotao, pCor);
    pBotao->setProperty("HotTrackColor", pCor);
    QPalette paleta = pBotao->palette();
    paleta.setColor(QPalette::Highlight, ColorToQColor(pCor));
    pBotao->setPalette(paleta);
}

struct TRegraBotaoDashboard {
    int Tag;
    TColor TCoresSistema::*Cor;
    TColor TCoresSistema::*Texto;
    bool RegraTexto; // the text rule, else the colour outright
    TColor TCoresSistema::*TextoDesabilitado; // nullptr: unchanged
    bool FontePequena;
};

const TRegraBotaoDashboard kRegrasBotao[] = {
    { 0, &TCoresSistema::CorBotaoSecundario, &TCoresSistema::CorFonteBotaoSecundario, true,
        &TCoresSistema::CorFonteBotaoSecundarioDesabilitado, true },
    { 1, &TCoresSistema::CorBotaoOutros, &TCoresSistema::CorFonteBotaoOutros, true,
        &TCoresSistema::CorFonteBotaoOutrosDesabilitado, true },
    { 2, &TCoresSistema::CorBotaoPrincipal, &TCoresSistema::CorFonteBotaoPrincipal, true,
        &TCoresSistema::CorFonteBotaoPrincipalDesabilitado, true },
    { 3, &TCoresSistema::CorBotaoPadrao, &TCoresSistema::CorFonteBotaoPadrao, false,
        &TCoresSistema::CorFonteBotaoPadraoDesabilitado, false },
    { 4, &TCoresSistema::CorTitulo, &TCoresSistema::CorFontInvertida, false, nullptr, false },
    { 5, &TCoresSistema::CorBotaoSecundario, &TCoresSistema::CorFonteBotaoSecundario, true,
        &TCoresSistema::CorFonteBotaoSecundarioDesabilitado, false },
    { 999, &TCoresSistema::CorBotaoSecundario, &TCoresSistema::CorFonteBotaoSecundario, true,
        &TCoresSistema::CorFonteBotaoSecundarioDesabilitado, true },
};

void SetarBotao(TPNButton *pBotao, const TCoresSistema &pCores)
{
    pBotao->setFlat(pCores.Flat);
    ClearType(pBotao);
    FonteNome(pBotao, pCores.FontName);
    const TColor pai = CorDoPai(pBotao, pCores);
    Pintar(pBotao, pai);
    CorMoldura(pBotao, TPN_Geral::ClareiaCor(PaiEhPainelTransparente(pBotao) ? pCores.CorFundo : pai, 1));
    if (!pBotao->testAttribute(Qt::WA_SetPalette))
        CorFonte(pBotao, clPreto);
    for (const TRegraBotaoDashboard &regra : kRegrasBotao) {
        if (regra.Tag != pBotao->Tag())
            continue;
        CorDoBotao(pBotao, pCores.*regra.Cor);
        if (regra.RegraTexto)
            RegraTextoBotao(pBotao, pCores.*regra.Texto, pCores);
        else
            CorFonte(pBotao, pCores.*regra.Texto);
        if (regra.TextoDesabilitado)
            CorFonteDesabilitada(pBotao, pCores.*regra.TextoDesabilitado);
        if (regra.FontePequena) {
            FonteTamanho(pBotao, 8);
            FonteNegrito(pBotao, false);
        }
        if (regra.Tag == 999)
            FonteNome(pBotao, QStringLiteral("Segoe UI"));
    }
}

void SetarPaginas(TPNPageControl *pPaginas, const TCoresSistema &pCores)
{
    const bool card = pPaginas->Tag() == -700;
    const TColor fundo = card ? pCores.CorCard : pCores.CorFundo;
    QTabBar *abas = pPaginas->tabBar();
    CorFonte(abas, pCores.CorFont);
    CorFonteDesabilitada(abas, TPN_Geral::EscureceCor(fundo, 60));
    abas->setProperty("SelectedTextColor", pCores.CorFontTitulo);
    abas->setProperty("BottomBarColor", pCores.CorFontTitulo);
    abas->setProperty("FlatColor", fundo);
    abas->setStyleSheet(QStringLiteral("QTabBar::tab { color: %1; background: %2; padding: 4px 10px;"
                                       " border-top-left-radius: 4px; border-top-right-radius: 4px; }"
                                       " QTabBar::tab:selected { color: %3; font-weight: bold;"
                                       " border-bottom: 2px solid %3; }"
                                       " QTabBar::tab:disabled { color: %4; }")
                            .arg(Css(pCores.CorFont), Css(fundo), Css(pCores.CorFontTitulo),
                                Css(TPN_Geral::EscureceCor(fundo, 60))));
    FonteTamanho(pPaginas, 10);
    ClearType(pPaginas);
    if (card)
        Pintar(pPaginas, pCores.CorCard);
}

void FonteDeEdicao(QWidget *pEdicao, const TCoresSistema &pCores)
{
    FonteNome(pEdicao, pCores.FontName);
    ClearType(pEdicao);
    CorFonte(pEdicao, pCores.CorFont);
}

void SetarEdicao(TPNEdit *pEdicao, const TCoresSistema &pCores)
{
    FonteDeEdicao(pEdicao, pCores);
    if (auto *botao = qobject_cast<TPNButtonEdit *>(pEdicao)) {
        botao->Botao()->setIcon(TPNIcones::Icone(TPNIcone::Pesquisa, ColorToQColor(pCores.CorFont)));
        botao->setProperty("FlatButtonColor", pCores.CorFundoEdit);
        LinhaInferior(botao, pCores.CorFont, pCores.CorTitulo, pCores.CorFundoEdit);
    } else if (!qobject_cast<TPNMaskEdit *>(pEdicao) && pEdicao->Tag() == -700) {
        LinhaInferior(pEdicao, pCores.CorTitulo, pCores.CorTitulo, pCores.CorFundo);
    } else {
        pEdicao->setProperty("ReadOnlyColor", pCores.CorReadOnly);
        LinhaInferior(pEdicao, pCores.CorFont, pCores.CorTitulo, pCores.CorFundoEdit);
    }
    EncolherUmPixelUmaVez(pEdicao);
}

void SetarMemo(TPNMemo *pMemo, const TCoresSistema &pCores)
{
    FonteDeEdicao(pMemo, pCores);
    pMemo->setProperty("ReadOnlyColor", pCores.CorReadOnly);
    LinhaInferior(pMemo, pCores.CorFont, pCores.CorTitulo, pCores.CorFundoEdit);
    if (pMemo->Tag() == -1) {
        pMemo->setProperty("FrameSides", QString());
        pMemo->setStyleSheet(
            QStringLiteral("TPNMemo { border: none; background-color: %1; }").arg(Css(pCores.CorFundoEdit)));
    }
    EncolherUmPixelUmaVez(pMemo);
}

void SetarRotulo(TPNLabel *pRotulo, const TCoresSistema &pCores)
{
    ClearType(pRotulo);
    if (MolduraDe(pRotulo) != TMoldura::Nenhuma) {
        // A framed label shows a value: it becomes a filled box.
        Moldura(pRotulo, TMoldura::Nenhuma);
        CorFonte(pRotulo, pCores.CorFontLabelDestaque);
        CorMoldura(pRotulo, pCores.CorFontLabelDestaque);
        Pintar(pRotulo, pCores.CorReadOnly);
        EncolherUmPixelUmaVez(pRotulo);
    }
    if (pRotulo->Tag() != -666 && !pRotulo->testAttribute(Qt::WA_SetFont)) {
        CorFonte(pRotulo, pCores.CorFont);
        ClearType(pRotulo);
    }
}

void SetarPainel(TPNPanel *pPainel, const TCoresSistema &pCores)
{
    ClearType(pPainel);
    switch (pPainel->Tag()) {
    case -703:
        Pintar(pPainel, pCores.CorCard);
        Moldura(pPainel, TMoldura::Plana);
        break;
    case -704:
        Pintar(pPainel, pCores.CorCard);
        Moldura(pPainel, TMoldura::Arredondada);
        break;
    case -705:
        Pintar(pPainel, 0xF9F4F1);
        Moldura(pPainel, TMoldura::Arredondada);
        break;
    case 1:
        Pintar(pPainel, pCores.CorCard);
        Moldura(pPainel, TMoldura::Plana);
        break;
    default:
        Moldura(pPainel, TMoldura::Nenhuma);
        break;
    }
}

void SetarGrade(TPNGrid *pGrade, const TCoresSistema &pCores)
{
    Pintar(pGrade, pCores.CorFundo);
    CorFonte(pGrade, pCores.CorFont);
    ClearType(pGrade);
    if (pGrade->Tag() == -700) {
        pGrade->setEditTriggers(QAbstractItemView::NoEditTriggers);
        pGrade->setSelectionBehavior(QAbstractItemView::SelectRows);
    }
    const QAbstractItemDelegate *delegado = pGrade->itemDelegate();
    if (delegado && typeid(*delegado) == typeid(QStyledItemDelegate))
        TPN_Interface::SetDrawColumnCell(pGrade, &TPN_Interface::DrawColumnCellDefault);
}

void SetarCombo(TPNComboBox *pCombo, const TCoresSistema &pCores)
{
    CorFonte(pCombo, pCores.CorFont);
    ClearType(pCombo);
    pCombo->setProperty("FlatButtonColor", pCores.CorFundoEdit);
    LinhaInferior(pCombo, pCores.CorFont, pCores.CorTitulo, pCores.CorFundoEdit);
}

} // namespace

void TPN_Interface::SetarInterfaceIndividualDashboard2(QObject *pComp, const TCoresSistema &pCores)
{
    if (auto *botao = qobject_cast<TPNButton *>(pComp)) {
        SetarBotao(botao, pCores);
    } else if (auto *paginas = qobject_cast<TPNPageControl *>(pComp)) {
        SetarPaginas(paginas, pCores);
    } else if (auto *pagina = qobject_cast<TPNTabSheet *>(pComp)) {
        FonteTamanho(pagina, 8);
        ClearType(pagina);
    } else if (auto *data = qobject_cast<TPNDateEdit *>(pComp)) {
        ClearType(data);
        if (data->Tag() >= 0)
            FonteNome(data, pCores.FontName);
        LinhaInferior(data, pCores.CorFont, pCores.CorTitulo, pCores.CorFundoEdit);
    } else if (auto *edicao = qobject_cast<TPNEdit *>(pComp)) {
        SetarEdicao(edicao, pCores);
    } else if (auto *memo = qobject_cast<TPNMemo *>(pComp)) {
        SetarMemo(memo, pCores);
    } else if (auto *rotulo = qobject_cast<TPNLabel *>(pComp)) {
        SetarRotulo(rotulo, pCores);
    } else if (auto *grupo = qobject_cast<TPNGroupBox *>(pComp)) {
        CorFonte(grupo, pCores.CorFontTitulo);
        CorMoldura(grupo, TPN_Geral::EscureceCor(pCores.CorFundo, 5));
        ClearType(grupo);
    } else if (auto *seletor = qobject_cast<TMultiSelect *>(pComp)) {
        CorFonte(seletor, pCores.CorFont);
        for (QWidget *parte : { static_cast<QWidget *>(seletor->Button()), static_cast<QWidget *>(seletor->EdPesquisa()),
                 static_cast<QWidget *>(seletor->ScrollLeft()), static_cast<QWidget *>(seletor->ScrollRight()) })
            SetarInterfaceIndividualDashboard2(parte, pCores);
        seletor->SetButtonGlyph(TPNIcones::Icone(TPNIcone::Pesquisa, ColorToQColor(pCores.CorFont), 20));
    } else if (auto *painel = qobject_cast<TPNPanel *>(pComp)) {
        SetarPainel(painel, pCores);
    } else if (auto *rolagem = qobject_cast<TPNScrollBox *>(pComp)) {
        rolagem->setFrameShape(QFrame::NoFrame);
    } else if (auto *combo = qobject_cast<TPNComboBox *>(pComp)) {
        SetarCombo(combo, pCores);
    } else if (auto *grade = qobject_cast<TPNGrid *>(pComp)) {
        if (grade->Tag() != -1)
            SetarGrade(grade, pCores);
    }
}

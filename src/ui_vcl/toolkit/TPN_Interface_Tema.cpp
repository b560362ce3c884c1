// Standard theming of the classic controls: a colours record turned into the properties of the
// kit's controls, by class and Tag.
#include "ui_vcl/toolkit/TPN_Interface.h"

#include "widgets/TPNControles.h"
#include "widgets/TPNMainForm.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/layout/TGroupBoxDinamico.h"
#include "ui_vcl/toolkit/TPN_InterfaceSetup.h"
#include "ui_vcl/toolkit/TPN_InterfaceTema.h"

#include <QAbstractItemView>
#include <QAction>
#include <QHeaderView>
#include <QMdiArea>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTabBar>

#include <optional>
#include <typeinfo>

using namespace TPN_Tema;

namespace {

constexpr int kAlturaMinimaCombo = 21;
constexpr int kAlturaMinimaItemCombo = 15;
constexpr double kFatorFonteTouchPDV = 1.4;
constexpr double kFatorColunaTouchPDV = 1.2;
const QString kSegoeUI = QStringLiteral("Segoe UI");

// One row of the label table; an empty member leaves that property as it is.
struct TRegraRotulo {
    int Tag;
    std::optional<bool> AutoSize;
    std::optional<Qt::Alignment> Alinhamento;
    std::optional<TMoldura> Moldura;
    std::optional<int> Tamanho;
    bool Negrito = false;
    std::optional<int> Altura;
};

const Qt::Alignment kCentro = Qt::AlignHCenter;
const Qt::Alignment kDireita = Qt::AlignRight;
const Qt::Alignment kEsquerda = Qt::AlignLeft;

const TRegraRotulo kRegrasRotulo[] = {
    { 10, true, kCentro, TMoldura::Nenhuma, 8, false, 21 },
    { 11, false, kDireita, TMoldura::Plana, 8, false, 21 },
    { 12, false, kEsquerda, TMoldura::Plana, 8, false, 21 },
    { 13, false, kDireita, TMoldura::Plana, 8, true, 21 },
    { 14, false, kEsquerda, TMoldura::Plana, 8, true, 21 },
    { 15, false, kDireita, TMoldura::Plana, 12, false, 21 },
    { 16, false, kEsquerda, TMoldura::Plana, 12, false, 21 },
    { 17, false, kDireita, TMoldura::Plana, 12, true, 21 },
    { 18, false, kEsquerda, TMoldura::Plana, 12, true, 21 },
    { 19, false, kDireita, TMoldura::Plana, 14, false, 21 },
    { 20, false, kEsquerda, TMoldura::Plana, 14, false, 21 },
    { 21, false, kDireita, TMoldura::Plana, 14, true, 21 },
    { 22, false, kEsquerda, TMoldura::Plana, 14, true, 21 },
    { 25, false, {}, TMoldura::Plana, {}, false, {} },
    { 26, false, kEsquerda, TMoldura::Nenhuma, 8, false, 21 },
    { 28, false, kEsquerda, TMoldura::Plana, 12, false, 27 },
    { 29, false, kCentro, {}, 8, true, {} },
    { 30, false, kEsquerda, TMoldura::Plana, 8, false, 110 },
    { 31, false, kDireita, TMoldura::Nenhuma, 8, false, 21 },
};

void AlinharHorizontal(QLabel *pRotulo, Qt::Alignment pHorizontal)
{
    pRotulo->setAlignment((pRotulo->alignment() & ~Qt::AlignHorizontal_Mask) | pHorizontal);
}

void AlinharVertical(QLabel *pRotulo, Qt::Alignment pVertical)
{
    pRotulo->setAlignment((pRotulo->alignment() & ~Qt::AlignVertical_Mask) | pVertical);
}

void AplicarRegraRotulo(TPNLabel *pRotulo, const TRegraRotulo &pRegra)
{
    if (pRegra.Alinhamento)
        AlinharHorizontal(pRotulo, *pRegra.Alinhamento);
    if (pRegra.Moldura)
        Moldura(pRotulo, *pRegra.Moldura);
    if (pRegra.Tamanho) {
        FonteTamanho(pRotulo, *pRegra.Tamanho);
        FonteNegrito(pRotulo, pRegra.Negrito);
    }
    if (pRegra.Altura)
        pRotulo->setFixedHeight(*pRegra.Altura);
    if (pRegra.AutoSize.value_or(false))
        pRotulo->adjustSize();
}

// The variants of the label table that are more than sizes and frames. True when the
// label's treatment stops here.
bool AplicarRotuloEspecial(TPNLabel *pRotulo, const TCoresSistema &pCores)
{
    const bool dashboard = pCores.Tipo == TSysTheme::TSysTheme_Dashboard2;
    switch (pRotulo->Tag()) {
    case 27:
        AlinharVertical(pRotulo, Qt::AlignTop);
        return false;
    case 30:
        pRotulo->setWordWrap(true);
        pRotulo->resize(300, pRotulo->height());
        AlinharVertical(pRotulo, Qt::AlignTop);
        return false;
    case 31:
        Pintar(pRotulo, pCores.CorFundo);
        return false;
    case -99:
        Moldura(pRotulo, TMoldura::Negrito);
        pRotulo->setProperty("BorderColor", pCores.CorTitulo);
        CorMoldura(pRotulo, pCores.CorTitulo);
        FonteNome(pRotulo, pCores.FontName);
        Transparente(pRotulo, true);
        return false;
    case -667:
        FonteNome(pRotulo, pCores.FontName);
        CorFonte(pRotulo, pCores.CorFontSecundaria);
        Pintar(pRotulo, pCores.CorTitulo);
        return false;
    case -700:
    case -701:
    case -702:
        if (pRotulo->Tag() == -701)
            CorFonte(pRotulo, pCores.CorFontInvertida);
        else if (pRotulo->Tag() == -702)
            CorFonte(pRotulo, dashboard ? pCores.CorFontLabelDestaque : pCores.CorFont);
        Transparente(pRotulo, true);
        AlinharVertical(pRotulo, Qt::AlignVCenter);
        return true;
    case -703:
        CorFonte(pRotulo, dashboard ? pCores.CorFontLabelDestaque : pCores.CorFont);
        CorMoldura(pRotulo, CorFonteAtual(pRotulo));
        Pintar(pRotulo, dashboard ? pCores.CorReadOnly : pCores.CorFundo);
        AlinharVertical(pRotulo, Qt::AlignVCenter);
        return true;
    default:
        return false;
    }
}

void SetarRotulo(TPNLabel *pRotulo, const TCoresSistema &pCores)
{
    CorFontePadrao(pRotulo, pCores.CorFont);
    if (pRotulo->Tag() == -666)
        return;
    ClearType(pRotulo);
    Moldura(pRotulo, TMoldura::Nenhuma);
    if (pRotulo->Tag() >= 0) {
        Transparente(pRotulo, true);
        AlinharVertical(pRotulo, Qt::AlignVCenter);
        pRotulo->setProperty("BorderColor", clPreto);
        FonteNome(pRotulo, pCores.FontName);
        CorMoldura(pRotulo, clBtnShadow);
    }
    for (const TRegraRotulo &regra : kRegrasRotulo)
        if (regra.Tag == pRotulo->Tag())
            AplicarRegraRotulo(pRotulo, regra);
    if (AplicarRotuloEspecial(pRotulo, pCores))
        return;
    ClearType(pRotulo);
    if (pRotulo->Tag() >= 0)
        CorFundo(pRotulo, pCores.CorFundo);
    CorFontePadrao(pRotulo, pCores.CorFont);
    FonteNome(pRotulo, pCores.FontName);
}

void SetarPainel(TPNPanel *pPainel, const TCoresSistema &pCores)
{
    ClearType(pPainel);
    if (pCores.Flat)
        Moldura(pPainel, TMoldura::Nenhuma);
    switch (pPainel->Tag()) {
    case 0:
        Transparente(pPainel, true);
        break;
    case 1:
        Pintar(pPainel, pCores.CorCard);
        Moldura(pPainel, TMoldura::Plana);
        break;
    case 666:
    case -99:
        Transparente(pPainel, true);
        Moldura(pPainel, TMoldura::Negrito);
        CorMoldura(pPainel, pCores.CorTitulo);
        break;
    case -705:
        Pintar(pPainel, 0xF9F4F1);
        Moldura(pPainel, TMoldura::Arredondada);
        break;
    case -702:
        Pintar(pPainel, pCores.CorTitulo);
        break;
    case -701:
        Pintar(pPainel, pCores.CorCard);
        Moldura(pPainel, TMoldura::Plana);
        CorMoldura(pPainel, pCores.CorFundo);
        break;
    case -700:
        Pintar(pPainel, pCores.CorCard);
        break;
    case -3:
        Pintar(pPainel, pCores.CorBotaoSecundario);
        Moldura(pPainel, TMoldura::Elevada);
        break;
    case -2:
        break;
    default:
        Pintar(pPainel, pCores.CorTitulo);
        break;
    }
    FonteNome(pPainel, pCores.FontName);
    CorFontePadrao(pPainel, pCores.CorFont);
}

void FonteBotaoPequena(TPNButton *pBotao, const TCoresSistema &pCores)
{
    CorFontePadrao(pBotao, pCores.CorFont);
    FonteTamanho(pBotao, 8);
    FonteNegrito(pBotao, false);
}

// The button colour of a tag: it fills the button and is its hot-track and highlight colour.
void CorDoBotao(TPNButton *pBotao, TColor pCor)
{
    Pintar(pBotao, pCor);
    pBotao->setProperty("HotTrackColor", pCor);
    QPalette paleta = pBotao->palette();
    paleta.setColor(QPalette::Highlight, ColorToQColor(pCor));
    pBotao->setPalette(paleta);
}

void SetarBotao(TPNButton *pBotao, const TCoresSistema &pCores)
{
    pBotao->setFlat(pCores.Flat && !pBotao->text().isEmpty());
    ClearType(pBotao);
    FonteNome(pBotao, pCores.FontName);
    CorMoldura(pBotao, clBranco);
    switch (pBotao->Tag()) {
    case 0:
        CorDoBotao(pBotao, pCores.CorBotaoSecundario);
        FonteBotaoPequena(pBotao, pCores);
        break;
    case 1:
        CorDoBotao(pBotao, pCores.CorBotaoOutros);
        FonteBotaoPequena(pBotao, pCores);
        break;
    case 2:
        CorDoBotao(pBotao, pCores.CorBotaoPrincipal);
        FonteBotaoPequena(pBotao, pCores);
        break;
    case 3:
        CorDoBotao(pBotao, pCores.CorBotaoPadrao);
        CorFonte(pBotao, pCores.CorFont);
        break;
    case 4:
        CorDoBotao(pBotao, pCores.CorTitulo);
        CorFonte(pBotao, pCores.CorFont);
        break;
    case 5:
        CorDoBotao(pBotao, pCores.CorBotaoSecundario);
        CorFontePadrao(pBotao, pCores.CorFont);
        break;
    case 999:
        CorDoBotao(pBotao, pCores.CorBotaoSecundario);
        FonteBotaoPequena(pBotao, pCores);
        FonteNome(pBotao, kSegoeUI);
        break;
    default:
        break;
    }
}

void SetarGrade(TPNGrid *pGrade, const TCoresSistema &pCores)
{
    ClearType(pGrade);
    pGrade->setFrameShape(QFrame::NoFrame);
    // The proportional column resize reads the reference width from here.
    if (pGrade->toolTip().trimmed().isEmpty())
        pGrade->setToolTip(QString::number(pGrade->width()));
    QHeaderView *titulos = pGrade->horizontalHeader();
    CorFonte(titulos, pCores.CorFont);
    FonteNome(pGrade, kSegoeUI);
    FonteNome(titulos, kSegoeUI);
    FonteTamanho(titulos, 8);
    FonteNegrito(titulos, false);
    if (TPN_Interface::ContextoLayoutPDVTouch() && TPN_Interface::ContextoSistemaTouch()) {
        FonteTamanho(titulos, static_cast<int>(titulos->font().pointSize() * kFatorFonteTouchPDV));
        FonteTamanho(pGrade, static_cast<int>(pGrade->font().pointSize() * kFatorFonteTouchPDV));
        for (int coluna = 0; coluna < titulos->count(); ++coluna)
            pGrade->setColumnWidth(
                coluna, static_cast<int>(pGrade->columnWidth(coluna) * kFatorColunaTouchPDV));
    }
    if (pGrade->Tag() != -700)
        titulos->setDefaultAlignment(Qt::AlignCenter);
}

// A painter of the toolkit's is a delegate of its own class; Qt's default is not.
bool TemDesenhoProprio(const QAbstractItemView *pVisao)
{
    const QAbstractItemDelegate *delegado = pVisao ? pVisao->itemDelegate() : nullptr;
    return dynamic_cast<const QStyledItemDelegate *>(delegado)
        && typeid(*delegado) != typeid(QStyledItemDelegate);
}

QString FonteDoCombo(const TPNComboBox *pCombo, const TCoresSistema &pCores, bool pCasoSegoe)
{
    if (TPN_Interface::ContextoSistemaTouch() && TPN_Interface::ContextoSistemaTouchFontePadrao()
        && pCombo->Tag() >= 0)
        return QStringLiteral("Segoe UI Light");
    if (pCasoSegoe && pCombo->Tag() == 999)
        return kSegoeUI;
    return pCores.FontName;
}

void AlturasDoCombo(TPNComboBox *pCombo)
{
    const int alvo = qMax(pCombo->height(), kAlturaMinimaCombo);
    const int item = qMax(pCombo->property("ItemHeight").toInt(), kAlturaMinimaItemCombo);
    pCombo->setProperty("ItemHeight", item);
    pCombo->setMinimumHeight(alvo);
    pCombo->resize(pCombo->width(), alvo);
}

void SetarCombo(TPNComboBox *pCombo, const TCoresSistema &pCores)
{
    const bool raize = pCombo->Tag() != -666;
    FonteNome(pCombo, FonteDoCombo(pCombo, pCores, raize));
    if (!TemDesenhoProprio(pCombo->view()))
        TPN_Interface::SetDrawComboBoxItem(pCombo, &TPN_Interface::DrawComboBoxItemDefault);
    ClearType(pCombo);
    if (raize) {
        pCombo->setProperty("FlatButtonColor", pCores.CorFundo);
        CorMoldura(pCombo, pCores.CorFundo);
        CorFonte(pCombo, clWindowText);
        QFont fonte = pCombo->font();
        fonte.setPixelSize(11);
        fonte.setBold(false);
        fonte.setItalic(false);
        pCombo->setFont(fonte);
    }
    AlturasDoCombo(pCombo);
}

void SetarForm(TPNForm *pForm, const TCoresSistema &pCores)
{
    ClearType(pForm);
    auto *principal = qobject_cast<TPNMainForm *>(pForm);
    if (principal && !pCores.ImagemInicial.isEmpty()) {
        QPixmap imagem;
        if (imagem.loadFromData(pCores.ImagemInicial))
            principal->MDIClient()->setBackground(imagem);
    }
    if (pForm->Tag() != 99)
        Pintar(pForm, pCores.CorFundo);
}

void SetarPaginas(TPNPageControl *pPaginas, const TCoresSistema &pCores)
{
    ClearType(pPaginas);
    Pintar(pPaginas, pCores.CorFundo);
    FonteNome(pPaginas, kSegoeUI);
    CorFonte(pPaginas->tabBar(), pCores.CorFont);
    CorFonteDesabilitada(pPaginas->tabBar(), pCores.CorFont);
}

} // namespace

void TPN_Interface::InstalarTemas()
{
    EtapasSetup().TemaPadrao = &TPN_Interface::SetarInterfaceIndividual;
    EtapasSetup().TemaDashboard2 = &TPN_Interface::SetarInterfaceIndividualDashboard2;
}

void TPN_Interface::SetarInterfaceIndividual(QObject *pComp, const TCoresSistema &pCores)
{
    auto *controle = qobject_cast<QWidget *>(pComp);
    if (!controle)
        return;
    SetarTControl(controle, pCores);
    if (qobject_cast<TPNEdit *>(controle)) {
        ClearType(controle);
        FonteNome(controle, pCores.FontName);
    }
}

void TPN_Interface::SetarTControl(QWidget *pComp, const TCoresSistema &pCores)
{
    if (auto *rotulo = qobject_cast<TPNLabel *>(pComp))
        SetarRotulo(rotulo, pCores);
    else
        SetarTWinControl(pComp, pCores);
}

void TPN_Interface::SetarTWinControl(QWidget *pComp, const TCoresSistema &pCores)
{
    // The picker and the collapsible box come before the panel and the group box they are.
    if (auto *caixa = qobject_cast<TGroupBoxDinamico *>(pComp)) {
        FonteTamanho(caixa, 10);
        FonteNegrito(caixa, true);
        Pintar(caixa, pCores.CorFundo);
        ClearType(caixa);
    } else if (auto *seletor = qobject_cast<TMultiSelect *>(pComp)) {
        seletor->SetEditColor(clBranco);
        seletor->SetlkpColor(clBranco);
        seletor->SetBackGroundColor(pCores.CorFundo);
        Pintar(seletor, pCores.CorFundo);
        ClearType(seletor);
    } else if (auto *painel = qobject_cast<TPNPanel *>(pComp)) {
        SetarPainel(painel, pCores);
    } else if (auto *botao = qobject_cast<TPNButton *>(pComp)) {
        SetarBotao(botao, pCores);
    } else if (auto *caixa = qobject_cast<TPNCheckBox *>(pComp)) {
        ClearType(caixa);
        CorFonte(caixa, pCores.CorFont);
    } else if (auto *edicao = qobject_cast<TPNButtonEdit *>(pComp)) {
        edicao->Botao()->setShortcut(QKeySequence());
    } else if (auto *grade = qobject_cast<TPNGrid *>(pComp)) {
        if (grade->Tag() != -1)
            SetarGrade(grade, pCores);
    } else if (auto *imagem = qobject_cast<TPNImage *>(pComp)) {
        Pintar(imagem, clBranco);
    } else if (auto *paginas = qobject_cast<TPNPageControl *>(pComp)) {
        SetarPaginas(paginas, pCores);
    } else if (auto *pagina = qobject_cast<TPNTabSheet *>(pComp)) {
        ClearType(pagina);
        FonteNome(pagina, kSegoeUI);
    } else if (auto *combo = qobject_cast<TPNComboBox *>(pComp)) {
        SetarCombo(combo, pCores);
    } else if (auto *grupo = qobject_cast<TPNGroupBox *>(pComp)) {
        ClearType(grupo);
        Pintar(grupo, pCores.CorFundo);
        CorFonte(grupo, pCores.CorFont);
        FonteNome(grupo, pCores.FontName);
    } else if (auto *form = qobject_cast<TPNForm *>(pComp)) {
        SetarForm(form, pCores);
    }
}

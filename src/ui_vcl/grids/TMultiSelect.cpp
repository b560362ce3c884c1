#include "ui_vcl/grids/TMultiSelect.h"

#include "core/TExceptions.h"
#include "ui_vcl/toolkit/TPN_InterfaceTema.h"
#include "widgets/TPNForm.h"
#include "widgets/TPNIcones.h"
#include "widgets/TPNTeclado.h"

#include <QKeyEvent>

#include <algorithm>

using namespace TPN_Tema;

namespace {

constexpr int kLarguraBotao = 30;
constexpr int kMargemEdit = 2;
constexpr int kPassoRolagem = 20;
// The fixed estimate of a character's width in a chip.
constexpr int kLarguraCaractere = 6;

void SemFoco(QWidget *pControle)
{
    pControle->setFocusPolicy(Qt::NoFocus);
}

TPNLabel *CriarIconeChip(TPNPanel *pChip, int pLeft, int pAltura)
{
    auto *icone = new TPNLabel(pChip);
    icone->setGeometry(pLeft, 1, pAltura - 3, pAltura - 4);
    icone->setAlignment(Qt::AlignCenter);
    icone->setFrameShape(QFrame::Box);
    icone->raise();
    return icone;
}

} // namespace

TMultiSelect::TMultiSelect(QWidget *pParent)
    : TPNPanel(pParent)
    , FFundo(new TPNPanel(this))
    , FScrollBox(new TPNScrollBox(FFundo))
    , FButon(new TPNButton(FFundo))
    , FEd_Pesquisa(new TPNEdit(FFundo))
    , FScrollLeft(new TPNButton(FFundo))
    , FScrollRight(new TPNButton(FFundo))
{
    setFrameShape(QFrame::NoFrame);
    FFundo->setFrameShape(QFrame::NoFrame);
    FScrollBox->setFrameShape(QFrame::NoFrame);
    FScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FScrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FScrollBox->setWidget(new QWidget);
    SemFoco(FScrollBox);
    SemFoco(FScrollLeft);
    SemFoco(FScrollRight);
    FButon->setFocusPolicy(Qt::StrongFocus);
    SetButtonGlyph(TPNIcones::Icone(TPNIcone::Pesquisa));
    SetScrollLeftGlyph(TPNIcones::Icone(TPNIcone::SetaEsquerda));
    SetScrollRightGlyph(TPNIcones::Icone(TPNIcone::SetaDireita));

    FButon->OnClick = [this](QObject *) {
        if (OnClickButton)
            OnClickButton(this);
    };
    FScrollLeft->OnClick = [this](QObject *) { RolarEsquerda(); };
    FScrollRight->OnClick = [this](QObject *) { RolarDireita(); };
    FEd_Pesquisa->OnKeyPress = [this](QObject *, QChar &Key) {
        if (edtOnKeyPress)
            edtOnKeyPress(this, Key);
    };
    FEd_Pesquisa->installEventFilter(this);
    OnEnable = [this](QObject *) { HabilitarPartes(true); };
    OnDisable = [this](QObject *) { HabilitarPartes(false); };

    SetTabPrimario(FTabOrder);
    // One row of chips: a layout that gives the picker more height would give every chip's
    // remove label that height as its width too.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    resize(450, 25);
    Arranjar();
}

void TMultiSelect::Arranjar()
{
    FFundo->setGeometry(0, 1, width(), qMax(0, height() - 2));
    const int altura = FFundo->height();
    int esquerda = 0;
    int direita = FFundo->width();
    if (FButtonAlign == TAlinhamento::alEsquerda) {
        FButon->setGeometry(esquerda, 0, kLarguraBotao, altura);
        esquerda += kLarguraBotao;
    } else {
        direita -= kLarguraBotao;
        FButon->setGeometry(direita, 0, kLarguraBotao, altura);
    }
    FEd_Pesquisa->setVisible(FEditVisivel);
    if (FEditVisivel) {
        FEd_Pesquisa->setGeometry(
            esquerda + kMargemEdit, kMargemEdit, FLarguraEdit, qMax(0, altura - 2 * kMargemEdit));
        esquerda += FLarguraEdit + 2 * kMargemEdit;
    }
    FScrollLeft->setGeometry(esquerda, 0, kLarguraBotao, altura);
    esquerda += kLarguraBotao;
    direita -= kLarguraBotao;
    FScrollRight->setGeometry(direita, 0, kLarguraBotao, altura);
    FScrollBox->setGeometry(esquerda, 0, qMax(0, direita - esquerda), altura);
    AreaDosChips()->resize(FScrollBox->size());
    // A row scrolled while the picker was narrower comes back as far as its new room lets the
    // first chip show again, the last one staying in sight.
    if (!FChips.isEmpty() && FChips.first()->x() < 0) {
        const int folga = FScrollBox->width() - (FChips.last()->x() + FChips.last()->width());
        if (folga > 0)
            MoverChips(std::min(folga, -FChips.first()->x()));
    }
}

QSize TMultiSelect::minimumSizeHint() const
{
    const int edit = FEditVisivel ? FLarguraEdit + 2 * kMargemEdit : 0;
    const int altura = FEd_Pesquisa->minimumSizeHint().height() + 2 * kMargemEdit + 2;
    int chip = kLarguraBotao;
    for (const TPNPanel *cada : FChips)
        chip = std::max(chip, cada->width());
    return { 3 * kLarguraBotao + edit + chip, altura };
}

QSize TMultiSelect::sizeHint() const
{
    const QSize minimo = minimumSizeHint();
    return { minimo.width() + 4 * kLarguraBotao, minimo.height() };
}

QWidget *TMultiSelect::AreaDosChips() const
{
    return FScrollBox->widget();
}

// A chip added while the picker has no height yet (on a page not shown so far) gets the
// height the picker will have, not none.
int TMultiSelect::AlturaArea() const
{
    constexpr int kSemAltura = 4;
    return FScrollBox->height() > kSemAltura ? FScrollBox->height() : minimumSizeHint().height() - 2;
}

void TMultiSelect::resizeEvent(QResizeEvent *pEvento)
{
    TPNPanel::resizeEvent(pEvento);
    Arranjar();
}

void TMultiSelect::Add(const QString &pTexto, const Variant &pKey)
{
    if (!FAddValorIgual && FListaKey.contains(pKey))
        return;
    Arranjar();
    const int esquerda = FChips.isEmpty() ? 0 : FChips.last()->x() + FChips.last()->width();
    TPNPanel *chip = CriarChip(pTexto);
    chip->move(esquerda, chip->y());
    FChips.append(chip);
    FLookup = chip;
    chip->show();
    updateGeometry();

    FScrollPosIni += chip->width();
    if (FScrollPosIni > FScrollBox->width())
        while (chip->x() + chip->width() > FScrollBox->width())
            RolarDireita();

    FListaLookup.append(pTexto);
    FListaKey.append(pKey);
}

TPNPanel *TMultiSelect::CriarChip(const QString &pTexto)
{
    const int h = AlturaArea();
    const QString legenda = QLatin1Char(' ') + pTexto + QLatin1Char(' ');
    // At least the text's own width, where the font is wider than the estimate.
    const int larguraTexto
        = qMax(kLarguraCaractere * int(legenda.size()), fontMetrics().horizontalAdvance(legenda));
    const int icones = FExibeSetLink ? 2 : 1;

    auto *chip = new TPNPanel(AreaDosChips());
    chip->setFrameShape(QFrame::NoFrame);
    chip->setGeometry(0, 1, larguraTexto + icones * (h - 2), h - 2);
    Pintar(chip, FLkpColor);
    SemFoco(chip);
    chip->setEnabled(FScrollBox->isEnabled());

    auto *rotulo = new TPNLabel(chip);
    // The label stops where the icons begin, so that no text lies under them.
    rotulo->setGeometry(0, 0, larguraTexto, chip->height());
    rotulo->setText(legenda);
    rotulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rotulo->setFrameShape(QFrame::Box);
    // The spaces round the text are its margin: a framed label's own indent would push the text
    // into the line.
    rotulo->setIndent(0);
    Pintar(rotulo, FLkpColor);

    auto *remover = CriarIconeChip(chip, larguraTexto + (FExibeSetLink ? h - 2 : 0), h);
    remover->setText(QStringLiteral("X"));
    FonteNegrito(remover, true);
    remover->OnClick = [this, chip](QObject *) { RemoverChip(chip); };

    if (FExibeSetLink) {
        auto *link = CriarIconeChip(chip, larguraTexto, h);
        const TPNGlifo glifo = TPNIcones::Glifo(TPNIcone::Lapis);
        FonteNome(link, glifo.Familia);
        link->setText(glifo.Codigo);
        link->setCursor(Qt::PointingHandCursor);
        link->OnClick = [this](QObject *pSender) {
            if (OnClickLinkButton)
                OnClickLinkButton(pSender);
        };
    }
    return chip;
}

void TMultiSelect::RemoverChip(TPNPanel *pChip)
{
    const int indice = FChips.indexOf(pChip);
    if (indice < 0)
        return;
    FScroolRetroceder = true;
    MoverChips(-pChip->width(), indice + 1);
    while (FScroolRetroceder)
        RolarEsquerda();
    FListaKey.removeAt(indice);
    FListaLookup.removeAt(indice);
    FChips.removeAt(indice);
    updateGeometry();
    pChip->hide();
    // The click that removes the chip is still being delivered to its "X".
    pChip->deleteLater();
}

void TMultiSelect::Clear()
{
    for (TPNPanel *chip : std::as_const(FChips)) {
        chip->hide();
        chip->deleteLater();
    }
    FChips.clear();
    updateGeometry();
    FListaKey.clear();
    FListaLookup.clear();
}

void TMultiSelect::MoverChips(int pDeslocamento, int pAPartirDe)
{
    for (int i = pAPartirDe; i < FChips.size(); ++i)
        FChips[i]->move(FChips[i]->x() + pDeslocamento, FChips[i]->y());
}

void TMultiSelect::RolarDireita()
{
    if (!FChips.isEmpty() && FChips.last()->x() + FChips.last()->width() > FScrollBox->width())
        MoverChips(-kPassoRolagem);
}

void TMultiSelect::RolarEsquerda()
{
    if (!FChips.isEmpty() && FChips.first()->x() < 1)
        MoverChips(kPassoRolagem);
    else
        FScroolRetroceder = false;
}

Variant TMultiSelect::RetornaListaKeyItem(int pIndex) const
{
    if (pIndex < 0 || pIndex >= FListaKey.size())
        throw EArgumentOutOfRangeException(QStringLiteral("Argument out of range"));
    return FListaKey[pIndex];
}

QString TMultiSelect::RetornaListaLookupItem(int pIndex) const
{
    if (pIndex < 0 || pIndex >= FListaLookup.size())
        throw EArgumentOutOfRangeException(QStringLiteral("Argument out of range"));
    return FListaLookup[pIndex];
}

void TMultiSelect::SetEditFocus()
{
    if (FEd_Pesquisa->isVisible())
        FEd_Pesquisa->setFocus(Qt::OtherFocusReason);
}

void TMultiSelect::SetButtonGlyph(const QIcon &pGlyph)
{
    FButon->setIcon(pGlyph);
}

void TMultiSelect::SetScrollLeftGlyph(const QIcon &pGlyph)
{
    FScrollLeft->setIcon(pGlyph);
}

void TMultiSelect::SetScrollRightGlyph(const QIcon &pGlyph)
{
    FScrollRight->setIcon(pGlyph);
}

void TMultiSelect::SetButtonAlign(TAlinhamento pAlign)
{
    FButtonAlign = pAlign == TAlinhamento::alEsquerda ? pAlign : TAlinhamento::alDireita;
    Arranjar();
}

bool TMultiSelect::ButtonTabStop() const
{
    return TabStop(FButon);
}

void TMultiSelect::SetButtonTabStop(bool pTabStop)
{
    SetTabStop(FButon, pTabStop);
}

void TMultiSelect::SetEditVisible(bool pVisible)
{
    FEditVisivel = pVisible;
    updateGeometry();
    Arranjar();
}

void TMultiSelect::SetEditColor(TColor pCor)
{
    FCorEdit = pCor;
    Pintar(FEd_Pesquisa, pCor);
}

void TMultiSelect::SetEditWidth(int pWidth)
{
    FLarguraEdit = qMax(0, pWidth);
    updateGeometry();
    Arranjar();
}

QString TMultiSelect::EditText() const
{
    return FEd_Pesquisa->text();
}

void TMultiSelect::SetEditText(const QString &pText)
{
    FEd_Pesquisa->setText(pText);
}

bool TMultiSelect::EditTabStop() const
{
    return TabStop(FEd_Pesquisa);
}

void TMultiSelect::SetEditTabStop(bool pTabStop)
{
    SetTabStop(FEd_Pesquisa, pTabStop);
}

void TMultiSelect::SetlkpColor(TColor pCor)
{
    FLkpColor = pCor;
    if (!FLookup)
        return;
    Pintar(FLookup, pCor);
    for (QWidget *rotulo : FLookup->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (rotulo->autoFillBackground())
            Pintar(rotulo, pCor);
}

void TMultiSelect::SetBackGroundColor(TColor pCor)
{
    FCorFundo = pCor;
    Pintar(FScrollBox, pCor);
    Pintar(AreaDosChips(), pCor);
}

void TMultiSelect::SetTabPrimario(TTabOrdem pOrdem)
{
    FTabOrder = pOrdem;
    if (pOrdem == TTabOrdem::tbEdit)
        QWidget::setTabOrder(FEd_Pesquisa, FButon);
    else
        QWidget::setTabOrder(FButon, FEd_Pesquisa);
}

void TMultiSelect::SetEnabled(bool pEnabled)
{
    const bool antes = isEnabled();
    setEnabled(pEnabled);
    if (isEnabled() == antes)
        DispararEnabled();
}

void TMultiSelect::changeEvent(QEvent *pEvento)
{
    TPNPanel::changeEvent(pEvento);
    if (pEvento->type() == QEvent::EnabledChange)
        DispararEnabled();
}

void TMultiSelect::DispararEnabled()
{
    const TNotifyEvent &evento = isEnabled() ? OnEnable : OnDisable;
    if (evento)
        evento(this);
}

void TMultiSelect::HabilitarPartes(bool pEnabled)
{
    for (QWidget *parte : { static_cast<QWidget *>(FButon), static_cast<QWidget *>(FEd_Pesquisa),
             static_cast<QWidget *>(FScrollBox), static_cast<QWidget *>(FScrollLeft),
             static_cast<QWidget *>(FScrollRight) })
        parte->setEnabled(pEnabled);
    for (TPNPanel *chip : std::as_const(FChips))
        chip->setEnabled(pEnabled);
}

bool TMultiSelect::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == FEd_Pesquisa) {
        switch (pEvento->type()) {
        case QEvent::KeyPress:
            return TeclaDaPesquisa(static_cast<QKeyEvent *>(pEvento));
        case QEvent::FocusIn:
            if (edtOnEnter)
                edtOnEnter(this);
            break;
        case QEvent::FocusOut:
            if (edtOnExit)
                edtOnExit(this);
            break;
        default:
            break;
        }
    }
    return TPNPanel::eventFilter(pObjeto, pEvento);
}

// Enter in an empty search edit moves on to the next control; every other key goes to the
// screen's handler first, which consumes it by changing it.
bool TMultiSelect::TeclaDaPesquisa(QKeyEvent *pEvento)
{
    const quint16 original = TPNTeclado::VirtualKey(pEvento->key());
    if (original == TPNTeclado::VK_RETURN && FEd_Pesquisa->text().trimmed().isEmpty()) {
        if (TPNForm *form = FormOf(this))
            MoverFocoAdiante(form);
        return true;
    }
    if (!edtOnKeyDown || original == 0)
        return false;
    quint16 tecla = original;
    edtOnKeyDown(this, tecla, pEvento->modifiers());
    return tecla != original;
}

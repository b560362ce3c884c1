#include "ui_vcl/layout/TGroupBoxDinamico.h"

#include <QEvent>
#include <QLayout>
#include <QMouseEvent>

#include <algorithm>
#include <functional>

namespace {

// How close to the top (or left) edge a click must land to toggle the box.
constexpr int kFaixaDoClique = 15;

bool EmLayoutDoPai(const QWidget *pControle)
{
    const QWidget *pai = pControle->parentWidget();
    return pai && pai->layout() && pai->layout()->indexOf(const_cast<QWidget *>(pControle)) >= 0;
}

// The open size of a box a layout places: at least what its own layout needs.
int AbertoQueCabe(const QWidget &pCaixa, int pTamanho, bool pVertical)
{
    if (!EmLayoutDoPai(&pCaixa) || !pCaixa.layout())
        return pTamanho;
    const QSize minimo = pCaixa.layout()->totalMinimumSize();
    return std::max(pTamanho, pVertical ? minimo.height() : minimo.width());
}

// The open size is applied again once the box's own layout has settled, so that a size set
// before the contents were laid out still fits them.
class TReaplicarAoDispor : public QObject {
public:
    explicit TReaplicarAoDispor(QObject *pCaixa, std::function<void()> pReaplicar)
        : QObject(pCaixa)
        , FReaplicar(std::move(pReaplicar))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *pEvento) override
    {
        if (pEvento->type() == QEvent::LayoutRequest)
            FReaplicar();
        return false;
    }

private:
    std::function<void()> FReaplicar;
};

} // namespace

TGroupBoxDinamico::TGroupBoxDinamico(QWidget *pParent)
    : TPNGroupBox(pParent)
{
    resize(350, FTamanhoAberto);
    AplicarCaptionDoEstado();
    installEventFilter(new TReaplicarAoDispor(this, [this] {
        if (FAbertoDefault)
            AplicarTamanhoDoEstado();
    }));
}

void TGroupBoxDinamico::SetAberto(bool pAberto)
{
    FAbertoDefault = pAberto;
    AplicarTamanhoDoEstado();
    AplicarCaptionDoEstado();
    const TNotifyEvent &evento = pAberto ? OnOpen : OnClose;
    if (evento)
        evento(this);
    ExibirControles(pAberto);
}

void TGroupBoxDinamico::SetCaptionAberto(const QString &pCaption)
{
    FCaptionGroupAberto = pCaption;
    AplicarCaptionDoEstado();
}

void TGroupBoxDinamico::SetCaptionFechado(const QString &pCaption)
{
    FCaptionGroupFechado = pCaption;
    AplicarCaptionDoEstado();
}

void TGroupBoxDinamico::SetTamanhoAberto(int pTamanho)
{
    FTamanhoAberto = pTamanho;
    AplicarTamanhoDoEstado();
}

void TGroupBoxDinamico::SetTamanhoFechado(int pTamanho)
{
    FTamanhoFechado = pTamanho;
    AplicarTamanhoDoEstado();
}

void TGroupBoxDinamico::SetAberturaOrientacao(TpOriantacao pOrientacao)
{
    FOrientacao = pOrientacao;
    AplicarTamanhoDoEstado();
}

int TGroupBoxDinamico::TamanhoAtual() const
{
    return FOrientacao == TpOriantacao::orVertical ? height() : width();
}

// A box that a layout places keeps the size only as a fixed one; open, it is never smaller
// than what its own layout needs, so that its fields and buttons show whole.
void TGroupBoxDinamico::AplicarTamanho(int pTamanho)
{
    const bool fixo = EmLayoutDoPai(this);
    if (pTamanho == FTamanhoAberto)
        pTamanho = AbertoQueCabe(*this, pTamanho, FOrientacao == TpOriantacao::orVertical);
    if (FOrientacao == TpOriantacao::orVertical) {
        if (fixo)
            setFixedHeight(pTamanho);
        resize(width(), pTamanho);
    } else {
        if (fixo)
            setFixedWidth(pTamanho);
        resize(pTamanho, height());
    }
}

void TGroupBoxDinamico::AplicarTamanhoDoEstado()
{
    AplicarTamanho(FAbertoDefault ? FTamanhoAberto : FTamanhoFechado);
}

void TGroupBoxDinamico::AplicarCaptionDoEstado()
{
    setTitle(FAbertoDefault ? FCaptionGroupAberto : FCaptionGroupFechado);
}

void TGroupBoxDinamico::ExibirDadosGroupBox()
{
    const bool fechar
        = TamanhoAtual() == AbertoQueCabe(*this, FTamanhoAberto, FOrientacao == TpOriantacao::orVertical);
    AplicarTamanho(fechar ? FTamanhoFechado : FTamanhoAberto);
    setTitle(fechar ? FCaptionGroupFechado : FCaptionGroupAberto);
    SetAberto(!fechar);
}

// The controls placed directly on the box; labels are drawn, not windowed, and stay out.
QList<QWidget *> TGroupBoxDinamico::Controles() const
{
    QList<QWidget *> controles;
    for (QWidget *filho : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<TPNLabel *>(filho))
            controles.append(filho);
    return controles;
}

void TGroupBoxDinamico::ExibirControles(bool pVisivel)
{
    if (pVisivel == FVisivel)
        return;
    const QList<QWidget *> controles = Controles();
    if (pVisivel) {
        for (QWidget *controle : controles)
            controle->setVisible(FComponentList.value(controle, true));
    } else {
        FComponentList.clear();
        for (QWidget *controle : controles) {
            FComponentList.insert(controle, !controle->isHidden());
            if (qobject_cast<TPNButton *>(controle))
                controle->hide();
        }
    }
    FVisivel = pVisivel;
}

void TGroupBoxDinamico::HabilitarAllTabStop(bool pEnabled)
{
    for (QWidget *filho : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const bool edicao = qobject_cast<TPNEdit *>(filho) && !qobject_cast<TPNMaskEdit *>(filho);
        const bool combo = qobject_cast<TPNComboBox *>(filho) && !qobject_cast<TPNLookupComboBox *>(filho);
        if (edicao || combo || qobject_cast<TPNButton *>(filho))
            SetTabStop(filho, pEnabled);
    }
}

bool TGroupBoxDinamico::CliqueAlterna(const QPoint &pPosicao) const
{
    switch (FAbertoAuto) {
    case TpAbertoAuto::clkTopo:
        return FOrientacao == TpOriantacao::orVertical && pPosicao.y() < kFaixaDoClique;
    case TpAbertoAuto::clkEsquerda:
        return FOrientacao == TpOriantacao::orHorizontal && pPosicao.x() < kFaixaDoClique;
    case TpAbertoAuto::clkNone:
        return false;
    }
    return false;
}

void TGroupBoxDinamico::mouseReleaseEvent(QMouseEvent *pEvento)
{
    TPNGroupBox::mouseReleaseEvent(pEvento);
    const QPoint posicao = pEvento->position().toPoint();
    if (pEvento->button() == Qt::LeftButton && rect().contains(posicao) && CliqueAlterna(posicao))
        ExibirDadosGroupBox();
}

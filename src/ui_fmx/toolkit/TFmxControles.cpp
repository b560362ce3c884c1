#include "ui_fmx/toolkit/TFmxControles.h"

#include "core/TExceptions.h"
#include "widgets/TPNTeclado.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {

QString CorCss(TAlphaColor pCor)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg((pCor >> 16) & 0xFF)
        .arg((pCor >> 8) & 0xFF)
        .arg(pCor & 0xFF)
        .arg((pCor >> 24) & 0xFF);
}

} // namespace

void TFmxEventos::DoExit(QObject *pSender)
{
    if (OnExit)
        OnExit(pSender);
}

void TFmxEventos::Entrou(QObject *pSender)
{
    try {
        if (OnEnter)
            OnEnter(pSender);
    } catch (const EAbort &) {
    } catch (const std::exception &e) {
        TPN_Interface::ExceptionShow(pSender, e);
    }
}

void TFmxEventos::Saiu(QObject *pSender)
{
    try {
        DoExit(pSender);
    } catch (const EAbort &) {
    } catch (const std::exception &e) {
        TPN_Interface::ExceptionShow(pSender, e);
    }
}

void TFmxEventos::TratarTecla(
    QWidget *pControle, QKeyEvent *pEvento, const std::function<void(QKeyEvent *)> &pPadrao)
{
    if (!OnKeyDown) {
        pPadrao(pEvento);
        if (OnTyping && !pEvento->text().isEmpty())
            OnTyping(pControle);
        return;
    }
    quint16 tecla = TPNTeclado::VirtualKey(pEvento->key());
    const QChar original = TPNTeclado::KeyChar(*pEvento);
    QChar caractere = original;
    OnKeyDown(pControle, tecla, caractere, pEvento->modifiers());
    if (tecla == 0 && caractere.isNull()) {
        pEvento->accept();
        return;
    }
    if (caractere == original) {
        pPadrao(pEvento);
    } else {
        QKeyEvent trocado(pEvento->type(), pEvento->key(), pEvento->modifiers(), QString(caractere));
        pPadrao(&trocado);
        pEvento->accept();
    }
    if (OnTyping && !caractere.isNull() && caractere.unicode() > 31)
        OnTyping(pControle);
}

void TFmxVisual::SetBackgroundColor(TAlphaColor pCor)
{
    FFundo = pCor;
    Aplicar();
}

void TFmxVisual::SetBackgroundKind(TBrushKind pTipo)
{
    FTipoFundo = pTipo;
    Aplicar();
}

void TFmxVisual::SetBorderColor(TAlphaColor pCor)
{
    FBorda = pCor;
    Aplicar();
}

void TFmxVisual::SetTextColor(TAlphaColor pCor)
{
    FTexto = pCor;
    Aplicar();
}

void TFmxVisual::SetFontFamily(const QString &pFonte)
{
    FFonte = pFonte;
    Aplicar();
}

void TFmxVisual::SetTextAlign(Qt::Alignment pAlinhamento)
{
    FAlinhamento = pAlinhamento;
    Aplicar();
}

void TFmxVisual::Aplicar()
{
    QStringList regras;
    if (FTipoFundo == TBrushKind::None)
        regras << QStringLiteral("background: transparent;");
    else if (FFundo != 0)
        regras << QStringLiteral("background-color: %1;").arg(CorCss(FFundo));
    if (FBorda != 0)
        regras << QStringLiteral("border: 1px solid %1;").arg(CorCss(FBorda));
    if (FTexto != 0)
        regras << QStringLiteral("color: %1;").arg(CorCss(FTexto));
    if (!FFonte.isEmpty())
        regras << QStringLiteral("font-family: \"%1\";").arg(FFonte);
    if (FAlinhamento.testFlag(Qt::AlignLeft))
        regras << QStringLiteral("text-align: left;");
    else if (FAlinhamento.testFlag(Qt::AlignRight))
        regras << QStringLiteral("text-align: right;");
    else if (FAlinhamento.testFlag(Qt::AlignHCenter))
        regras << QStringLiteral("text-align: center;");
    // A rule without a selector would reach every widget inside this one as well.
    QWidget *widget = Widget();
    const QString marca = QString::number(reinterpret_cast<quintptr>(widget), 16);
    widget->setProperty("fmxVisual", marca);
    widget->setStyleSheet(
        QStringLiteral("*[fmxVisual=\"%1\"] { %2 }").arg(marca, regras.join(QLatin1Char(' '))));
}

TView::TView(QWidget *pParent)
    : QFrame(pParent)
{
}

TViewGroup::TViewGroup(QWidget *pParent)
    : TView(pParent)
{
}

TLinearLayout::TLinearLayout(QWidget *pParent)
    : TViewGroup(pParent)
{
}

TTextView::TTextView(QWidget *pParent)
    : QLabel(pParent)
{
    SetBackgroundKind(TBrushKind::None);
}

void TTextView::mouseReleaseEvent(QMouseEvent *pEvento)
{
    QLabel::mouseReleaseEvent(pEvento);
    if (pEvento->button() == Qt::LeftButton && rect().contains(pEvento->position().toPoint())
        && Click(this))
        pEvento->accept();
}

void TTextView::mouseDoubleClickEvent(QMouseEvent *pEvento)
{
    QLabel::mouseDoubleClickEvent(pEvento);
    if (pEvento->button() == Qt::LeftButton && DblClick(this))
        pEvento->accept();
}

TButtonView::TButtonView(QWidget *pParent)
    : QPushButton(pParent)
{
}

TFmxEdit::TFmxEdit(QWidget *pParent)
    : TPNEdit(pParent)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChangeTracking)
            OnChangeTracking(this);
    });
}

void TFmxEdit::focusInEvent(QFocusEvent *pEvento)
{
    TPNEdit::focusInEvent(pEvento);
    Entrou(this);
}

void TFmxEdit::focusOutEvent(QFocusEvent *pEvento)
{
    TPNEdit::focusOutEvent(pEvento);
    Saiu(this);
}

void TFmxEdit::keyPressEvent(QKeyEvent *pEvento)
{
    TratarTecla(this, pEvento, [this](QKeyEvent *e) { TPNEdit::keyPressEvent(e); });
}

TEditView::TEditView(QWidget *pParent)
    : QLineEdit(pParent)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChangeTracking)
            OnChangeTracking(this);
    });
}

void TEditView::focusInEvent(QFocusEvent *pEvento)
{
    QLineEdit::focusInEvent(pEvento);
    Entrou(this);
}

void TEditView::focusOutEvent(QFocusEvent *pEvento)
{
    QLineEdit::focusOutEvent(pEvento);
    Saiu(this);
}

void TEditView::keyPressEvent(QKeyEvent *pEvento)
{
    TratarTecla(this, pEvento, [this](QKeyEvent *e) { QLineEdit::keyPressEvent(e); });
}

TFmxMemo::TFmxMemo(QWidget *pParent)
    : TPNMemo(pParent)
{
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (OnChangeTracking)
            OnChangeTracking(this);
    });
}

void TFmxMemo::focusInEvent(QFocusEvent *pEvento)
{
    TPNMemo::focusInEvent(pEvento);
    Entrou(this);
}

void TFmxMemo::focusOutEvent(QFocusEvent *pEvento)
{
    TPNMemo::focusOutEvent(pEvento);
    Saiu(this);
}

void TFmxMemo::keyPressEvent(QKeyEvent *pEvento)
{
    TratarTecla(this, pEvento, [this](QKeyEvent *e) { TPNMemo::keyPressEvent(e); });
}

TFmxEventos *FmxEventos(QObject *pControle)
{
    if (auto *edit = qobject_cast<TFmxEdit *>(pControle))
        return edit;
    if (auto *view = qobject_cast<TEditView *>(pControle))
        return view;
    if (auto *memo = qobject_cast<TFmxMemo *>(pControle))
        return memo;
    return nullptr;
}

TFmxEdit *FmxEdit(QObject *pControle)
{
    return qobject_cast<TFmxEdit *>(pControle);
}

QFont FonteFmx(const QString &pFamilia, int pTamanho)
{
    QFont fonte(pFamilia);
    fonte.setPointSize(pTamanho);
    return fonte;
}

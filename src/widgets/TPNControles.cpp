#include "widgets/TPNControles.h"

#include "widgets/TPNMascara.h"
#include "widgets/TPNTeclado.h"
#include "widgets/TPNToolkitHook.h"

#include "core/TExceptions.h"
#include "core/TPN_String.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

#include <algorithm>

namespace {

bool CliqueEsquerdoDentro(const QWidget *pControle, const QMouseEvent *pEvento)
{
    return pEvento->button() == Qt::LeftButton && pControle->rect().contains(pEvento->position().toPoint());
}

} // namespace

bool TPNClicavel::Click(QObject *pSender) const
{
    if (!OnClick)
        return false;
    OnClick(pSender);
    return true;
}

bool TPNClicavel::DblClick(QObject *pSender) const
{
    if (!OnDblClick)
        return false;
    OnDblClick(pSender);
    return true;
}

TPNLabel::TPNLabel(QWidget *pParent)
    : QLabel(pParent)
{
}

void TPNLabel::mouseReleaseEvent(QMouseEvent *pEvento)
{
    QLabel::mouseReleaseEvent(pEvento);
    if (CliqueEsquerdoDentro(this, pEvento) && Click(this))
        pEvento->accept();
}

void TPNLabel::mouseDoubleClickEvent(QMouseEvent *pEvento)
{
    QLabel::mouseDoubleClickEvent(pEvento);
    if (pEvento->button() == Qt::LeftButton && DblClick(this))
        pEvento->accept();
}

void TPNFoco::Entrar(QObject *pSender, const QFocusEvent *pEvento)
{
    // Coming back to a window the focus never left is no entry.
    if (FComFoco || pEvento->reason() == Qt::PopupFocusReason)
        return;
    FComFoco = true;
    try {
        if (OnEnter)
            OnEnter(pSender);
    } catch (const std::exception &erro) {
        TPNToolkitHook::ExceptionShow(pSender, erro);
    }
}

void TPNFoco::Sair(QObject *pSender, const QFocusEvent *pEvento)
{
    if (!FComFoco || pEvento->reason() == Qt::ActiveWindowFocusReason
        || pEvento->reason() == Qt::PopupFocusReason)
        return;
    FComFoco = false;
    try {
        if (OnExit)
            OnExit(pSender);
    } catch (const std::exception &erro) {
        TPNToolkitHook::ExceptionShow(pSender, erro);
    }
}

namespace {

// A control character that comes into a text box (a NUL, a bell, an escape, pasted from another
// program) is no text a person means: it is left out as it comes in, so that a box holding only
// such characters is empty. A box of several lines keeps its tabs and line breaks.
qsizetype Controles(QStringView pTexto, bool pLinhas)
{
    return std::count_if(
        pTexto.cbegin(), pTexto.cend(), [pLinhas](QChar c) { return TPN_String::EhControle(c, pLinhas); });
}

void TirarControles(QPlainTextEdit &pMemo)
{
    QTextDocument &documento = *pMemo.document();
    if (!TPN_String::TemControles(documento.toRawText(), true))
        return;
    QTextCursor corte(&documento);
    corte.joinPreviousEditBlock();
    for (int posicao = documento.characterCount() - 1; posicao >= 0; --posicao)
        if (TPN_String::EhControle(documento.characterAt(posicao), true)) {
            corte.setPosition(posicao);
            corte.setPosition(posicao + 1, QTextCursor::KeepAnchor);
            corte.removeSelectedText();
        }
    corte.endEditBlock();
}

// A password cut to the box's room would not be the one the person meant, and a hidden box
// never shows what was cut: a paste that does not fit is refused with the limit instead.
bool RecusarSenhaLonga(QLineEdit &pEdit)
{
    if (pEdit.echoMode() == QLineEdit::Normal)
        return false;
    const QString colado = TPN_String::SemControles(QGuiApplication::clipboard()->text(), false);
    if (pEdit.text().size() - pEdit.selectedText().size() + colado.size() <= pEdit.maxLength())
        return false;
    TPNToolkitHook::ExceptionShow(&pEdit,
        TExceptionValidacao(
            QStringLiteral("A senha pode ter no máximo %1 caracteres.").arg(pEdit.maxLength())));
    return true;
}

} // namespace

TPNEdit::TPNEdit(QWidget *pParent)
    : QLineEdit(pParent)
{
    // Connected first, so that whoever reads the box on the same signal reads it clean.
    connect(this, &QLineEdit::textEdited, this, [this](const QString &pTexto) {
        if (!TPN_String::TemControles(pTexto, false))
            return;
        const int cursor = cursorPosition();
        const qsizetype antes = Controles(QStringView(pTexto).left(cursor), false);
        setText(TPN_String::SemControles(pTexto, false));
        setCursorPosition(int(cursor - antes));
    });
}

void TPNEdit::keyPressEvent(QKeyEvent *pEvento)
{
    if (pEvento->matches(QKeySequence::Paste) && RecusarSenhaLonga(*this)) {
        pEvento->accept();
        return;
    }
    const QChar original = TPNTeclado::KeyChar(*pEvento);
    if (!OnKeyPress || original.isNull()) {
        QLineEdit::keyPressEvent(pEvento);
        return;
    }
    QChar tecla = original;
    OnKeyPress(this, tecla);
    if (tecla == original) {
        QLineEdit::keyPressEvent(pEvento);
    } else if (tecla.isNull()) {
        pEvento->accept();
    } else {
        // A filter that changed the character (a decimal separator) types the new one.
        QKeyEvent trocado(pEvento->type(), pEvento->key(), pEvento->modifiers(), QString(tecla));
        QLineEdit::keyPressEvent(&trocado);
        pEvento->accept();
    }
}

TPNMaskEdit::TPNMaskEdit(QWidget *pParent)
    : TPNEdit(pParent)
{
}

void TPNMaskEdit::AplicarMascara(const QString &pEditMask)
{
    FEditMask = pEditMask;
    setInputMask(pEditMask.isEmpty() ? QString() : TPNMascara::ParaQt(pEditMask));
}

QString TPNMaskEdit::TextoMascarado() const
{
    return TPNMascara::Texto(*this, FEditMask);
}

TPNNumericEdit::TPNNumericEdit(QWidget *pParent)
    : TPNEdit(pParent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

TPNDateEdit::TPNDateEdit(QWidget *pParent)
    : QDateEdit(pParent)
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
}

namespace {

// F5 alone presses the button of the edit it reaches, as a click does, while the edit and its
// button are enabled and shown. A form that previews its keys sees F5 first (the application's
// filter runs before this one) and keeps it when it consumes it; no window shortcut takes it.
class TF5DoBotao : public QObject {
public:
    explicit TF5DoBotao(TPNButtonEdit *pEdit)
        : QObject(pEdit)
        , FEdit(pEdit)
    {
    }

    bool eventFilter(QObject *, QEvent *pEvento) override
    {
        const bool atalho = pEvento->type() == QEvent::ShortcutOverride;
        if ((!atalho && pEvento->type() != QEvent::KeyPress)
            || !Pressiona(*static_cast<QKeyEvent *>(pEvento)))
            return false;
        pEvento->accept();
        if (!atalho)
            FEdit->Botao()->trigger();
        return !atalho;
    }

private:
    bool Pressiona(const QKeyEvent &pTecla) const
    {
        const QAction *botao = FEdit->Botao();
        return pTecla.key() == Qt::Key_F5 && pTecla.modifiers() == Qt::NoModifier && FEdit->OnButtonClick
            && FEdit->isEnabled() && botao->isVisible() && botao->isEnabled();
    }

    TPNButtonEdit *FEdit;
};

} // namespace

TPNButtonEdit::TPNButtonEdit(QWidget *pParent)
    : TPNEdit(pParent)
    , FBotao(addAction(QIcon(), QLineEdit::TrailingPosition))
{
    installEventFilter(new TF5DoBotao(this));
    FBotao->setText(QStringLiteral("..."));
    connect(FBotao, &QAction::triggered, this, [this] {
        if (OnButtonClick)
            OnButtonClick(this);
    });
}

TPNSpinEdit::TPNSpinEdit(QWidget *pParent)
    : QSpinBox(pParent)
{
}

void TPNSpinEdit::focusInEvent(QFocusEvent *pEvento)
{
    QSpinBox::focusInEvent(pEvento);
    Entrar(this, pEvento);
}

void TPNSpinEdit::focusOutEvent(QFocusEvent *pEvento)
{
    QSpinBox::focusOutEvent(pEvento);
    Sair(this, pEvento);
}

namespace {

// A combo's list drops below the box (above it near the screen's foot) with up to
// kLinhasDaLista rows, as the original's lists do, instead of a menu laid over the box that the
// screen's edge cuts to two or three rows.
constexpr int kLinhasDaLista = 10;

class TEstiloListaSuspensa : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint pDica, const QStyleOption *pOpcao, const QWidget *pWidget,
        QStyleHintReturn *pRetorno) const override
    {
        return pDica == SH_ComboBox_Popup ? 0 : QProxyStyle::styleHint(pDica, pOpcao, pWidget, pRetorno);
    }
};

QStyle *EstiloListaSuspensa()
{
    static QPointer<QStyle> estilo;
    if (!estilo && qApp) {
        estilo = new TEstiloListaSuspensa(QStyleFactory::create(QApplication::style()->name()));
        estilo->setParent(qApp);
    }
    return estilo;
}

} // namespace

TPNComboBox::TPNComboBox(QWidget *pParent)
    : QComboBox(pParent)
{
    if (QStyle *estilo = EstiloListaSuspensa())
        setStyle(estilo);
    setMaxVisibleItems(kLinhasDaLista);
    // Items filled after the box is first shown (a lookup's) widen it too: its layout asks its
    // size again. (Qt's own AdjustToContents would resize the box to its hint by itself, off
    // the width its layout gave it.)
    for (const auto sinal : { &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved })
        connect(model(), sinal, this, [this] { updateGeometry(); });
    connect(model(), &QAbstractItemModel::modelReset, this, [this] { updateGeometry(); });
}

QSize TPNComboBox::sizeHint() const
{
    return ComItensInteiros(QComboBox::sizeHint());
}

QSize TPNComboBox::minimumSizeHint() const
{
    return ComItensInteiros(QComboBox::minimumSizeHint());
}

// A closed list draws its item in its field, 1 px in from each side (an editable one in its
// line edit, 2 px in). A theme's style sheet that gives the box a border and no padding reports
// a field of its own, wider than the one the program's style then draws the item in: the box is
// as wide as the widest item needs in both.
QSize TPNComboBox::ComItensInteiros(QSize pTamanho) const
{
    if (count() == 0)
        return pTamanho;
    QStyleOptionComboBox opcao;
    initStyleOption(&opcao);
    opcao.rect = QRect(QPoint(0, 0), pTamanho);
    int borda = 0;
    for (const QStyle *estilo : { style(), QApplication::style() })
        borda = std::max(borda,
            pTamanho.width()
                - estilo->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, this)
                      .width());
    auto &medida = FLarguraDosItens;
    if (medida.Itens != count() || medida.Fonte != font().key() || medida.Estilo != style()) {
        medida = { count(), font().key(), style(), 0 };
        const QFontMetrics medidas = fontMetrics();
        for (int i = 0; i < count(); ++i)
            medida.Largura = std::max(medida.Largura,
                medidas.horizontalAdvance(itemText(i)) + (itemIcon(i).isNull() ? 0 : iconSize().width() + 4));
    }
    const int folga = isEditable() ? 4 : 2;
    return { std::max(pTamanho.width(), medida.Largura + borda + folga), pTamanho.height() };
}

TPNLookupComboBox::TPNLookupComboBox(QWidget *pParent)
    : TPNComboBox(pParent)
{
}

TPNMemo::TPNMemo(QWidget *pParent)
    : QPlainTextEdit(pParent)
{
    connect(this, &QPlainTextEdit::textChanged, this, [this] { TirarControles(*this); });
}

TPNCheckBox::TPNCheckBox(QWidget *pParent)
    : QCheckBox(pParent)
{
}

namespace {

void ConverterAoDigitar(QLineEdit &pEdit, QString (QString::*pConverter)() const &)
{
    // The box's text, not the signal's: an earlier handler may have changed it already.
    QObject::connect(&pEdit, &QLineEdit::textEdited, &pEdit, [&pEdit, pConverter] {
        const QString atual = pEdit.text();
        const QString convertido = (atual.*pConverter)();
        if (convertido == atual)
            return;
        const int cursor = pEdit.cursorPosition();
        pEdit.setText(convertido);
        pEdit.setCursorPosition(cursor);
    });
}

// A key filter sees typed characters only; the line edit runs its validator on every change
// of its text, so the validator is what also catches a paste, a drop and setText.
class TValidadorDigitos : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &pTexto, int &pPosicao) const override
    {
        QString digitos;
        int posicao = 0;
        for (qsizetype i = 0; i < pTexto.size(); ++i) {
            const QChar c = pTexto.at(i);
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                continue;
            digitos.append(c);
            if (i < pPosicao)
                ++posicao;
        }
        pTexto = digitos;
        pPosicao = posicao;
        return Acceptable;
    }
};

} // namespace

void SomenteDigitos(QLineEdit &pEdit)
{
    pEdit.setValidator(new TValidadorDigitos(&pEdit));
}

void MaiusculasAoDigitar(QLineEdit &pEdit)
{
    ConverterAoDigitar(pEdit, &QString::toUpper);
}

void MinusculasAoDigitar(QLineEdit &pEdit)
{
    ConverterAoDigitar(pEdit, &QString::toLower);
}

TPNGrid::TPNGrid(QWidget *pParent)
    : QTableView(pParent)
{
}

void TPNGrid::SomenteLeitura(TPNGrid &pGrade)
{
    pGrade.setEditTriggers(QAbstractItemView::NoEditTriggers);
    pGrade.setSelectionBehavior(QAbstractItemView::SelectRows);
}

void TPNGrid::SomenteLeituraUmaLinha(TPNGrid &pGrade)
{
    SomenteLeitura(pGrade);
    pGrade.setSelectionMode(QAbstractItemView::SingleSelection);
}

void TPNGrid::keyPressEvent(QKeyEvent *pEvento)
{
    if (OnKeyDown) {
        quint16 tecla = TPNTeclado::VirtualKey(pEvento->key());
        OnKeyDown(this, tecla, pEvento->modifiers());
        if (tecla == 0) {
            pEvento->accept();
            return;
        }
    }
    QTableView::keyPressEvent(pEvento);
}

TPNButton::TPNButton(QWidget *pParent)
    : QPushButton(pParent)
{
    connect(this, &QPushButton::clicked, this, [this] { Click(this); });
}

TPNPanel::TPNPanel(QWidget *pParent)
    : QFrame(pParent)
{
}

void TPNPanel::mouseReleaseEvent(QMouseEvent *pEvento)
{
    QFrame::mouseReleaseEvent(pEvento);
    if (CliqueEsquerdoDentro(this, pEvento) && Click(this))
        pEvento->accept();
}

void TPNPanel::mouseDoubleClickEvent(QMouseEvent *pEvento)
{
    QFrame::mouseDoubleClickEvent(pEvento);
    if (pEvento->button() == Qt::LeftButton && DblClick(this))
        pEvento->accept();
}

TPNScrollBox::TPNScrollBox(QWidget *pParent)
    : QScrollArea(pParent)
{
}

TPNTabSheet::TPNTabSheet(QWidget *pParent)
    : QWidget(pParent)
{
}

TPNPageControl *TPNTabSheet::PageControl() const
{
    // QTabWidget keeps its pages in an inner stack, so the page control is two levels up.
    for (QObject *ancestral = parent(); ancestral; ancestral = ancestral->parent())
        if (auto *paginas = qobject_cast<TPNPageControl *>(ancestral))
            return paginas->indexOf(const_cast<TPNTabSheet *>(this)) >= 0 ? paginas : nullptr;
    return nullptr;
}

TPNPageControl::TPNPageControl(QWidget *pParent)
    : QTabWidget(pParent)
{
}

void TPNPageControl::AddPage(TPNTabSheet *pPagina, const QString &pCaption)
{
    addTab(pPagina, pCaption);
}

int AlturaDeUmaFileiraDeAbas(const QTabBar &pAbas)
{
    // As QTabBar sizes a tab: its caption's line or its close button, the style's spacing around.
    QStyleOptionTab opcao;
    opcao.initFrom(&pAbas);
    opcao.shape = pAbas.shape();
    opcao.documentMode = pAbas.documentMode();
    opcao.text = QStringLiteral("Ág");
    const QStyle *estilo = pAbas.style();
    if (pAbas.tabsClosable())
        opcao.rightButtonSize = QSize(estilo->pixelMetric(QStyle::PM_TabCloseIndicatorWidth, nullptr, &pAbas),
            estilo->pixelMetric(QStyle::PM_TabCloseIndicatorHeight, nullptr, &pAbas));
    const QFontMetrics metricas = pAbas.fontMetrics();
    const QSize conteudo(metricas.horizontalAdvance(opcao.text),
        qMax(opcao.rightButtonSize.height(), metricas.height())
            + estilo->pixelMetric(QStyle::PM_TabBarTabVSpace, &opcao, &pAbas));
    return estilo->sizeFromContents(QStyle::CT_TabBarTab, &opcao, conteudo, &pAbas).height();
}

namespace {

class TAlturaDasAbas : public QObject {
public:
    explicit TAlturaDasAbas(QTabBar &pAbas)
        : QObject(&pAbas)
        , FAbas(pAbas)
    {
        pAbas.installEventFilter(this);
        Ajustar();
    }

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override
    {
        if (pObjeto == &FAbas && (pEvento->type() == QEvent::FontChange || pEvento->type() == QEvent::StyleChange))
            Ajustar();
        return QObject::eventFilter(pObjeto, pEvento);
    }

private:
    void Ajustar() { FAbas.setFixedHeight(AlturaDeUmaFileiraDeAbas(FAbas)); }

    QTabBar &FAbas;
};

} // namespace

void ManterAlturaDeUmaFileiraDeAbas(QTabBar &pAbas)
{
    new TAlturaDasAbas(pAbas);
}

TPNGroupBox::TPNGroupBox(QWidget *pParent)
    : QGroupBox(pParent)
{
}

TPNImage::TPNImage(QWidget *pParent)
    : QLabel(pParent)
{
}

void TPNImage::mouseReleaseEvent(QMouseEvent *pEvento)
{
    QLabel::mouseReleaseEvent(pEvento);
    if (CliqueEsquerdoDentro(this, pEvento) && Click(this))
        pEvento->accept();
}

void TPNImage::mouseDoubleClickEvent(QMouseEvent *pEvento)
{
    QLabel::mouseDoubleClickEvent(pEvento);
    if (pEvento->button() == Qt::LeftButton && DblClick(this))
        pEvento->accept();
}

TPNFrame::TPNFrame(QWidget *pParent)
    : QFrame(pParent)
{
}

TPNShape::TPNShape(QWidget *pParent)
    : QWidget(pParent)
{
    resize(65, 65);
}

void TPNShape::SetBrushColor(TColor pCor)
{
    FBrushColor = pCor;
    update();
}

void TPNShape::SetPen(TColor pCor, int pLargura)
{
    FPenColor = pCor;
    FPenWidth = pLargura;
    update();
}

void TPNShape::paintEvent(QPaintEvent *)
{
    QPainter pintor(this);
    pintor.setBrush(ColorToQColor(FBrushColor));
    QPen caneta(ColorToQColor(FPenColor));
    caneta.setWidth(FPenWidth);
    caneta.setJoinStyle(Qt::MiterJoin);
    pintor.setPen(FPenWidth > 0 ? caneta : QPen(Qt::NoPen));
    const int meio = FPenWidth / 2;
    pintor.drawRect(rect().adjusted(meio, meio, -meio - (FPenWidth % 2), -meio - (FPenWidth % 2)));
}

void TPNShape::mousePressEvent(QMouseEvent *pEvento)
{
    QWidget::mousePressEvent(pEvento);
    if (pEvento->button() == Qt::LeftButton && OnMouseDown) {
        OnMouseDown(this);
        pEvento->accept();
    }
}

void TPNShape::mouseReleaseEvent(QMouseEvent *pEvento)
{
    QWidget::mouseReleaseEvent(pEvento);
    if (CliqueEsquerdoDentro(this, pEvento) && Click(this))
        pEvento->accept();
}

void TPNShape::mouseDoubleClickEvent(QMouseEvent *pEvento)
{
    if (pEvento->button() == Qt::LeftButton && OnMouseDown)
        OnMouseDown(this);
    if (pEvento->button() == Qt::LeftButton && DblClick(this))
        pEvento->accept();
}

void TPNShape::enterEvent(QEnterEvent *pEvento)
{
    QWidget::enterEvent(pEvento);
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TPNShape::leaveEvent(QEvent *pEvento)
{
    QWidget::leaveEvent(pEvento);
    if (OnMouseLeave)
        OnMouseLeave(this);
}

void TPNEdit::focusInEvent(QFocusEvent *pEvento)
{
    QLineEdit::focusInEvent(pEvento);
    Entrar(this, pEvento);
}

void TPNEdit::focusOutEvent(QFocusEvent *pEvento)
{
    QLineEdit::focusOutEvent(pEvento);
    Sair(this, pEvento);
}

void TPNDateEdit::focusInEvent(QFocusEvent *pEvento)
{
    QDateEdit::focusInEvent(pEvento);
    Entrar(this, pEvento);
}

void TPNDateEdit::focusOutEvent(QFocusEvent *pEvento)
{
    QDateEdit::focusOutEvent(pEvento);
    Sair(this, pEvento);
}

void TPNComboBox::focusInEvent(QFocusEvent *pEvento)
{
    QComboBox::focusInEvent(pEvento);
    Entrar(this, pEvento);
}

void TPNComboBox::focusOutEvent(QFocusEvent *pEvento)
{
    QComboBox::focusOutEvent(pEvento);
    Sair(this, pEvento);
}

void TPNMemo::focusInEvent(QFocusEvent *pEvento)
{
    QPlainTextEdit::focusInEvent(pEvento);
    Entrar(this, pEvento);
}

void TPNMemo::focusOutEvent(QFocusEvent *pEvento)
{
    QPlainTextEdit::focusOutEvent(pEvento);
    Sair(this, pEvento);
}

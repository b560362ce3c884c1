#include "widgets/TPNForm.h"

#include "widgets/TPNMainForm.h"
#include "widgets/TPNTeclado.h"
#include "widgets/TPNToolkitHook.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QWheelEvent>

namespace {

const QEvent::Type kEventoTeclaPostada = static_cast<QEvent::Type>(QEvent::registerEventType());

class TTeclaPostada : public QEvent {
public:
    explicit TTeclaPostada(quint16 pKey)
        : QEvent(kEventoTeclaPostada)
        , Key(pKey)
    {
    }
    const quint16 Key;
};

QList<QPointer<TPNForm>> &ListaForms()
{
    static QList<QPointer<TPNForm>> forms;
    return forms;
}

// Hands key presses and wheels to the preview of the form they are aimed at. An event that no
// control accepts travels up to the parents, passing the application's filter at every step;
// only the first step is the form's to preview.
class TPreVisaoTeclas : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override
    {
        if (pEvento->type() == QEvent::Show) {
            if (auto *form = qobject_cast<TPNForm *>(pObjeto)) {
                // A window restored by the window manager stays where the user left it.
                if (!pEvento->spontaneous())
                    form->AplicarPosicao();
                PrepararTeclas(form);
            }
            return false;
        }
        if (pEvento->type() == QEvent::ShowToParent) {
            if (auto *form = qobject_cast<TPNForm *>(pObjeto))
                MostrarMoldura(form);
            return false;
        }
        if (pEvento->type() == QEvent::KeyRelease)
            FUltimo = {};
        const bool tecla = pEvento->type() == QEvent::KeyPress;
        if ((!tecla && pEvento->type() != QEvent::Wheel) || !pObjeto->isWidgetType())
            return false;
        if (EhPropagacao(pObjeto, pEvento)) {
            FUltimo.Receptor = pObjeto;
            return false;
        }
        FUltimo = { pEvento, pObjeto };
        // A pop-up menu runs its own keys (Return picks the item, Esc closes the menu), even
        // when it belongs to a form that previews its keys.
        if (qobject_cast<QMenu *>(static_cast<QWidget *>(pObjeto)->window()))
            return false;
        TPNForm *form = FormOf(static_cast<QWidget *>(pObjeto));
        if (!form)
            return false;
        return tecla ? PreverTecla(form, static_cast<QKeyEvent *>(pEvento))
                     : PreverRoda(form, static_cast<QWheelEvent *>(pEvento));
    }

private:
    // An MDI child shown shows its frame, hidden until then, in the state the form was given.
    static void MostrarMoldura(TPNForm *form)
    {
        QMdiSubWindow *moldura = form->MdiSubWindow();
        if (!moldura || !moldura->isHidden())
            return;
        if (form->WindowState() == Qt::WindowNoState)
            moldura->show();
        else
            moldura->setWindowState(form->WindowState());
    }

    // The form's key handler runs once with no key as the form shows, before the form's own
    // show handling: what the key protocol sets up on a form (the permission guard of a record
    // screen's buttons) is in place before the first click, not only after the first key.
    static void PrepararTeclas(TPNForm *form)
    {
        if (!form->OnKeyDown)
            return;
        quint16 nenhuma = 0;
        try {
            form->OnKeyDown(form, nenhuma, Qt::NoModifier);
        } catch (const std::exception &erro) {
            TPNToolkitHook::ExceptionShow(form, erro);
        }
    }

    static bool PreverTecla(TPNForm *form, const QKeyEvent *tecla)
    {
        if (!form->KeyPreview() || !form->OnKeyDown)
            return false;
        const quint16 original = TPNTeclado::VirtualKey(tecla->key());
        if (original == 0)
            return false;
        quint16 key = original;
        form->OnKeyDown(form, key, tecla->modifiers());
        return key != original;
    }

    static bool PreverRoda(TPNForm *form, const QWheelEvent *roda)
    {
        if (!form->OnMouseWheel)
            return false;
        bool handled = false;
        form->OnMouseWheel(
            form, roda->modifiers(), roda->angleDelta().y(), roda->globalPosition().toPoint(), handled);
        return handled;
    }

    bool EhPropagacao(QObject *pObjeto, QEvent *pEvento) const
    {
        if (FUltimo.Evento != pEvento || !FUltimo.Receptor)
            return false;
        for (QObject *filho = FUltimo.Receptor->parent(); filho; filho = filho->parent())
            if (filho == pObjeto)
                return true;
        return false;
    }

    struct {
        const QEvent *Evento = nullptr;
        QPointer<QObject> Receptor;
    } FUltimo;
};

void InstalarPreVisaoTeclas()
{
    static QPointer<TPreVisaoTeclas> filtro;
    if (!filtro && qApp) {
        filtro = new TPreVisaoTeclas(qApp);
        qApp->installEventFilter(filtro);
    }
}

void CaberNoMinimo(QMdiSubWindow &pJanela)
{
    if (!(pJanela.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        pJanela.resize(pJanela.size().expandedTo(pJanela.minimumSizeHint()));
}

// Follows the layout requests of a normal MDI window.
class TCrescerAoMinimo : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override
    {
        if (pEvento->type() == QEvent::LayoutRequest)
            if (auto *janela = qobject_cast<QMdiSubWindow *>(pObjeto); janela && janela->isVisible())
                CaberNoMinimo(*janela);
        return false;
    }
};

} // namespace

TPNForm::TPNForm(QWidget *pParent)
    : QWidget(pParent, Qt::Window)
{
    ListaForms().append(this);
    InstalarPreVisaoTeclas();
}

TPNForm::~TPNForm()
{
    ListaForms().removeAll(this);
    if (FLoop)
        FLoop->quit();
}

QList<TPNForm *> TPNForm::Forms()
{
    QList<TPNForm *> forms;
    for (const QPointer<TPNForm> &form : ListaForms())
        if (form)
            forms.append(form.data());
    return forms;
}

void TPNForm::PostKeyDown(quint16 pKey)
{
    QCoreApplication::postEvent(this, new TTeclaPostada(pKey));
}

void TPNForm::customEvent(QEvent *pEvento)
{
    if (pEvento->type() != kEventoTeclaPostada) {
        QWidget::customEvent(pEvento);
        return;
    }
    quint16 key = static_cast<TTeclaPostada *>(pEvento)->Key;
    if (OnKeyDown)
        OnKeyDown(this, key, Qt::NoModifier);
}

void TPNForm::SetFormStyle(TFormStyle pFormStyle)
{
    FFormStyle = pFormStyle;
    if (pFormStyle != TFormStyle::fsMDIChild || FSubJanela)
        return;
    TPNMainForm *principal = TPNMainForm::MainForm();
    if (!principal || principal == this)
        return;
    // The frame appears when the form is shown: a state set here would show it before the
    // constructor has built the controls its show handling uses.
    FSubJanela = principal->MDIClient()->addSubWindow(this);
    // A screen restored to a normal window is never smaller than its layout needs: the MDI
    // area would otherwise cut its controls below their minimum.
    // The same holds when its layout grows while it is shown normal (a label filled with a record's
    // text, a page with more fields).
    QMdiSubWindow *janela = FSubJanela;
    connect(janela, &QMdiSubWindow::windowStateChanged, janela, [janela](Qt::WindowStates, Qt::WindowStates pNovo) {
        if (!(pNovo & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
            CaberNoMinimo(*janela);
    });
    janela->installEventFilter(new TCrescerAoMinimo(janela));
}

void TPNForm::SetBorderStyle(TFormBorderStyle pBorderStyle)
{
    FBorderStyle = pBorderStyle;
    AplicarMoldura();
}

namespace {

// The window a form of pPosition is centred on; nullptr: the screen.
QWidget *ReferenciaDaPosicao(const TPNForm &pForm, TPosition pPosition)
{
    const auto visivel = [&pForm](QWidget *pJanela) {
        return pJanela && pJanela != &pForm && pJanela->isVisible() ? pJanela : nullptr;
    };
    QWidget *principal = visivel(TPNMainForm::MainForm());
    if (pPosition == TPosition::poOwnerFormCenter && pForm.parentWidget())
        if (QWidget *dono = visivel(pForm.parentWidget()->window()))
            return dono;
    return pPosition == TPosition::poMainFormCenter || pPosition == TPosition::poOwnerFormCenter ? principal
                                                                                                 : nullptr;
}

QScreen *TelaDaPosicao(const TPNForm &pForm)
{
    if (const TPNMainForm *principal = TPNMainForm::MainForm(); principal && principal->screen())
        return principal->screen();
    return pForm.screen() ? pForm.screen() : QGuiApplication::primaryScreen();
}

} // namespace

void TPNForm::AplicarPosicao()
{
    const bool centrada = FPosition == TPosition::poMainFormCenter || FPosition == TPosition::poOwnerFormCenter
        || FPosition == TPosition::poScreenCenter || FPosition == TPosition::poDesktopCenter;
    if (!centrada || !isWindow() || FSubJanela || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QScreen *tela = TelaDaPosicao(*this);
    if (!tela)
        return;
    const QRect area = tela->availableGeometry();
    const QWidget *referencia = ReferenciaDaPosicao(*this, FPosition);
    const QRect alvo = QStyle::alignedRect(
        Qt::LeftToRight, Qt::AlignCenter, size(), referencia ? referencia->frameGeometry() : area);
    // A dialog larger than what it is centred on still starts inside the screen.
    move(qBound(area.left(), alvo.left(), qMax(area.left(), area.x() + area.width() - width())),
        qBound(area.top(), alvo.top(), qMax(area.top(), area.y() + area.height() - height())));
}

void TPNForm::MaximizarSobrePrincipal()
{
    const TPNMainForm *principal = TPNMainForm::MainForm();
    if (!principal || principal == this || !principal->isVisible()) {
        SetWindowState(Qt::WindowMaximized);
        return;
    }
    SetPosition(TPosition::poMainFormCenter);
    resize(principal->size());
}

void TPNForm::AplicarMoldura()
{
    if (!isWindow())
        return;
    const bool visivel = isVisible();
    setWindowFlag(Qt::FramelessWindowHint, FBorderStyle == TFormBorderStyle::bsNone);
    if (visivel)
        show();
}

Qt::WindowState TPNForm::WindowState() const
{
    return FWindowState;
}

void TPNForm::SetWindowState(Qt::WindowState pWindowState)
{
    FWindowState = pWindowState;
    // A hidden MDI frame takes its state when the form is shown: setting it would show it.
    if (FSubJanela && FSubJanela->isHidden())
        return;
    QWidget *janela = FSubJanela ? static_cast<QWidget *>(FSubJanela.data()) : this;
    janela->setWindowState(pWindowState);
}

void TPNForm::DisableAlign()
{
    if (FAlignDesligado++ == 0 && layout())
        layout()->setEnabled(false);
}

void TPNForm::EnableAlign()
{
    if (FAlignDesligado == 0)
        return;
    if (--FAlignDesligado == 0 && layout()) {
        layout()->setEnabled(true);
        layout()->activate();
    }
}

namespace {

// The MDI area activates the next screen as a normal window when a maximized one goes: the
// screen that comes forward takes the maximized state over, as the others keep it.
void EsconderSubJanela(QMdiSubWindow &pJanela)
{
    const bool maximizada = pJanela.isMaximized();
    QMdiArea *area = pJanela.mdiArea();
    pJanela.hide();
    if (!maximizada || !area)
        return;
    QMdiSubWindow *proxima = area->activeSubWindow();
    if (!proxima || !proxima->isVisible()) {
        proxima = nullptr;
        for (QMdiSubWindow *janela : area->subWindowList(QMdiArea::ActivationHistoryOrder))
            if (janela->isVisible())
                proxima = janela;
    }
    if (proxima && !proxima->isMaximized()) {
        proxima->showMaximized();
        area->setActiveSubWindow(proxima);
    }
}

} // namespace

bool TPNForm::CloseQuery()
{
    bool podeFechar = true;
    if (OnCloseQuery)
        OnCloseQuery(this, podeFechar);
    return podeFechar;
}

void TPNForm::Close()
{
    if (FFechando || !CloseQuery())
        return;
    TCloseAction acao = TCloseAction::caHide;
    if (OnClose)
        OnClose(this, acao);
    if (acao == TCloseAction::caNone)
        return;
    if (FLoop && FModalResult == mrNone)
        FModalResult = mrCancel;
    if (acao == TCloseAction::caMinimize) {
        SetWindowState(Qt::WindowMinimized);
    } else {
        FFechando = true;
        if (FSubJanela)
            EsconderSubJanela(*FSubJanela);
        hide();
        FFechando = false;
    }
    if (FLoop)
        FLoop->quit();
    if (acao == TCloseAction::caFree) {
        // Gone for whoever looks a window up from now on, though its deletion waits for the
        // event loop: a lookup before then would hand out a window about to be destroyed.
        ListaForms().removeAll(this);
        if (FSubJanela)
            FSubJanela->deleteLater();
        else
            deleteLater();
    }
}

void TPNForm::closeEvent(QCloseEvent *pEvento)
{
    // The window manager's close goes through the same protocol; hiding is Close's business.
    pEvento->ignore();
    if (!FFechando)
        Close();
}

TModalResult TPNForm::ShowModal()
{
    return ShowModal({});
}

TModalResult TPNForm::ShowModal(const std::function<void()> &pAoMostrar)
{
    QEventLoop loop;
    FLoop = &loop;
    FModalResult = mrNone;
    if (pAoMostrar) {
        try {
            pAoMostrar();
        } catch (...) {
            FLoop = nullptr;
            throw;
        }
    }
    // A form may decide while it is being shown (a login given on the command line); then
    // there is nothing left to wait for.
    if (FModalResult != mrNone) {
        FLoop = nullptr;
        return FModalResult;
    }
    setWindowModality(Qt::ApplicationModal);
    show();
    if (isVisible() && FModalResult == mrNone)
        loop.exec();
    FLoop = nullptr;
    setWindowModality(Qt::NonModal);
    return FModalResult;
}

void TPNForm::SetModalResult(TModalResult pModalResult)
{
    FModalResult = pModalResult;
    if (FLoop && pModalResult != mrNone)
        Close();
}

TPNForm *FormOf(const QWidget *pControle)
{
    for (const QWidget *w = pControle; w; w = w->parentWidget())
        if (auto *form = qobject_cast<const TPNForm *>(w))
            return const_cast<TPNForm *>(form);
    return nullptr;
}

bool EhMemo(const QWidget *pControle)
{
    return qobject_cast<const QPlainTextEdit *>(pControle) || qobject_cast<const QTextEdit *>(pControle);
}

void MoverFocoAdiante(TPNForm *pForm)
{
    QWidget *inicio = pForm->focusWidget() ? pForm->focusWidget() : pForm;
    for (QWidget *w = inicio->nextInFocusChain(); w && w != inicio; w = w->nextInFocusChain())
        if (w != pForm && pForm->isAncestorOf(w) && TabStop(w) && w->isVisible() && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

void VoltarPaginas(TPNForm *pForm)
{
    const QList<QObject *> componentes = pForm->Components();
    for (auto componente = componentes.crbegin(); componente != componentes.crend(); ++componente)
        if (auto *paginas = qobject_cast<QTabWidget *>(*componente))
            paginas->setCurrentIndex(0);
}

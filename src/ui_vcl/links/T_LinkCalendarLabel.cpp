#include "ui_vcl/links/T_LinkCalendarLabel.h"

#include "core/Rtl_DateTime.h"
#include "core/TColorTypes.h"
#include "core/TTipoComum.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNComponente.h"
#include "widgets/TPNForm.h"
#include "widgets/TPNIcones.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceTema.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLayout>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextCharFormat>

namespace {

constexpr int kTagSemCalendario = -999;
constexpr int kTagComParametros = -998;

T_LinkCalendarLabel::TAbrirParametros &HandlerParametros()
{
    static T_LinkCalendarLabel::TAbrirParametros handler;
    return handler;
}

// A tab sheet's parent is the tab widget's inner stack; the page control is the container.
QWidget *ContainerPai(const QWidget *pWidget)
{
    QWidget *pai = pWidget->parentWidget();
    if (qobject_cast<QStackedWidget *>(pai) && qobject_cast<QTabWidget *>(pai->parentWidget()))
        return pai->parentWidget();
    return pai;
}

int AlturaDasAbas(const QTabWidget *pPaginas)
{
    return pPaginas->tabBar() ? pPaginas->tabBar()->height() : 0;
}

bool EdicaoPermitida(const QWidget *pEdit)
{
    const auto *linha = qobject_cast<const QLineEdit *>(pEdit);
    return pEdit->isEnabled() && !(linha && linha->isReadOnly());
}

// No digit: empty, or only the mask's separators.
bool SemData(const QString &pTexto)
{
    return std::none_of(pTexto.cbegin(), pTexto.cend(), [](QChar pChar) { return pChar.isDigit(); });
}

void AplicarCores(QCalendarWidget *pCalendario)
{
    const TCoresSistema &cores = CoresSistema();
    const bool dashboard = cores.Tipo == TSysTheme::TSysTheme_Dashboard2;
    QPalette paleta = pCalendario->palette();
    paleta.setColor(QPalette::Window, ColorToQColor(cores.CorFundo));
    paleta.setColor(QPalette::Base, ColorToQColor(cores.CorFundo));
    paleta.setColor(QPalette::Button, ColorToQColor(cores.CorFundo));
    paleta.setColor(QPalette::ButtonText, ColorToQColor(cores.CorFont));
    paleta.setColor(QPalette::Highlight, ColorToQColor(cores.CorBotaoOutros));
    paleta.setColor(QPalette::Text, ColorToQColor(dashboard ? cores.CorFontTitulo : cores.CorFontSecundaria));
    // Days of the neighbouring months.
    paleta.setColor(QPalette::Disabled, QPalette::Text,
        ColorToQColor(dashboard ? cores.CorFontSecundaria : cores.CorFontTitulo));
    pCalendario->setPalette(paleta);
}

} // namespace

T_LinkCalendarLabel::T_LinkCalendarLabel(QWidget *AOwner)
    : TPNLabel(AOwner)
    , FCalendar(new QCalendarWidget(AOwner))
    , FParameterButton(new TPNButton(AOwner))
{
    IconePesquisaPadrao = QString(TPNIcones::Glifo(TPNIcone::Pesquisa).Codigo);
    SetTag(kTagSemCalendario);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    AtualizarIconePesquisaPadrao();
    OnClick = [this](QObject *) {
        try {
            Abrir();
        } catch (const std::exception &erro) {
            TPN_Interface::ExceptionShow(this, erro);
        }
    };

    FCalendar->setObjectName(QStringLiteral("Calendario"));
    FCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    FCalendar->setGridVisible(false);
    FCalendar->setFixedSize(kLarguraCalendario, kAlturaCalendario);
    FCalendar->hide();
    AplicarCores(FCalendar);
    connect(FCalendar, &QCalendarWidget::clicked, this, &T_LinkCalendarLabel::Escolher);
    connect(FCalendar, &QCalendarWidget::activated, this, &T_LinkCalendarLabel::Escolher);

    FParameterButton->setObjectName(QStringLiteral("BotaoParametros"));
    FParameterButton->setText(TextoBotaoParametros);
    FParameterButton->setFocusPolicy(Qt::NoFocus);
    FParameterButton->hide();
    connect(FParameterButton, &QPushButton::pressed, this, &T_LinkCalendarLabel::AbrirParametros);

    connect(qApp, &QApplication::focusChanged, this,
        [this](QWidget *, QWidget *pNovo) { FocoMudou(pNovo); });
    // The calendar and the button may live in another container; they go with the icon.
    connect(this, &QObject::destroyed, FCalendar.data(), &QObject::deleteLater);
    connect(this, &QObject::destroyed, FParameterButton.data(), &QObject::deleteLater);
}

void T_LinkCalendarLabel::SetOnAbrirParametros(TAbrirParametros pHandler)
{
    HandlerParametros() = std::move(pHandler);
}

void T_LinkCalendarLabel::SetParentEdit(QWidget *pEdit)
{
    if (FParentEdit)
        FParentEdit->removeEventFilter(this);
    FParentEdit = pEdit;
    if (pEdit)
        pEdit->installEventFilter(this);
}

void T_LinkCalendarLabel::AtualizarIconePesquisaPadrao()
{
    const TPNGlifo glifo = TPNIcones::Glifo(FExibeBotaoParametros ? TPNIcone::Pesquisa : TPNIcone::Calendario);
    QFont fonte = font();
    fonte.setFamily(glifo.Familia);
    setFont(fonte);
    TPN_Tema::MarcarFonteDeIcone(this);
    setText(FExibeBotaoParametros ? IconePesquisaPadrao : QString(glifo.Codigo));
}

void T_LinkCalendarLabel::EditEnabled(QObject *)
{
    if (!FParentEdit)
        return;
    setEnabled(FParentEdit->isEnabled());
    if (!FParentEdit->isEnabled())
        Esconder();
}

void T_LinkCalendarLabel::EditVisible(QObject *)
{
    if (FParentEdit)
        setVisible(FParentEdit->isVisibleTo(FParentEdit->parentWidget()));
}

QWidget *T_LinkCalendarLabel::ContainerDoCalendario(const QWidget *pEdit)
{
    QWidget *container = ContainerPai(pEdit);
    if (!container)
        return nullptr;
    const bool formAlto = qobject_cast<TPNForm *>(container) && container->height() >= kAlturaCalendario;
    if (formAlto || !ContainerPai(container))
        return container;
    container = ContainerPai(container);
    const auto *paginas = qobject_cast<QTabWidget *>(container);
    const bool subir = (paginas && AlturaDasAbas(paginas) <= kAlturaCalendario)
        || container->height() <= kAlturaCalendario;
    if (subir && ContainerPai(container))
        container = ContainerPai(container);
    return container;
}

QPoint T_LinkCalendarLabel::PosicaoCalendario(const QWidget *pEdit, const QWidget *pContainer)
{
    const QPoint origem = pEdit->mapTo(pContainer, QPoint(0, 0));
    const int x = origem.x();
    const int y = origem.y();
    const int espacoAbaixo = pContainer->height() - (y + pEdit->height());
    const bool cabeADireita = pContainer->width() - (x + pEdit->width()) >= kLarguraCalendario;
    QPoint posicao;
    if (espacoAbaixo >= kAlturaCalendario)
        posicao = QPoint(cabeADireita ? x + pEdit->width() : x + pEdit->width() - kLarguraCalendario,
            y + pEdit->height());
    else
        posicao = QPoint(cabeADireita ? x + pEdit->width() : x - kLarguraCalendario,
            y + pEdit->height() - kAlturaCalendario);
    posicao.setY(std::max(0, posicao.y()));
    return posicao;
}

void T_LinkCalendarLabel::Abrir()
{
    QWidget *edit = FParentEdit;
    if (!edit || !FCalendar || !FParameterButton)
        return;
    if (auto *mascara = qobject_cast<TPNMaskEdit *>(edit)) {
        FExibeBotaoParametros = mascara->Tag() == kTagComParametros;
        AtualizarIconePesquisaPadrao();
    }
    if (!EdicaoPermitida(edit))
        return;
    QWidget *container = ContainerDoCalendario(edit);
    if (!container)
        return;
    const auto *linha = qobject_cast<QLineEdit *>(edit);
    const QString texto = linha ? linha->text().trimmed() : QString();
    // An edit holding no valid date raises here, before anything is shown.
    const QDate data = SemData(texto) ? QDate::currentDate() : Rtl::ToQDate(Rtl::StrToDate(texto));
    FCalendar->setParent(container);
    FCalendar->move(PosicaoCalendario(edit, container));
    FCalendar->setSelectedDate(data);
    QCoreApplication::processEvents();
    FCalendar->show();
    FCalendar->raise();
    PosicionarBotaoParametros();
    FParameterButton->setVisible(BotaoOferecido());
    if (BotaoOferecido())
        FParameterButton->raise();
    FCalendar->setFocus();
    QCoreApplication::processEvents();
}

void T_LinkCalendarLabel::Escolher(const QDate &pData)
{
    QWidget *edit = FParentEdit;
    // Enter after a click reports the same day again.
    if (!edit || !FCalendar || !FCalendar->isVisible())
        return;
    if (!edit->isEnabled())
        Esconder();
    TPNFieldDataLink *dados = TPNFieldDataLink::De(edit);
    TDataSet *dataSet = dados ? dados->DataSet() : nullptr;
    if (dataSet) {
        if (dataSet->State() != dsInsert && dataSet->State() != dsEdit)
            dataSet->Edit();
        dataSet->FieldByName(dados->FieldName()).SetAsDateTime(Rtl::FromQDate(pData));
    } else if (auto *linha = qobject_cast<QLineEdit *>(edit)) {
        linha->setText(Rtl::DateToStr(Rtl::FromQDate(pData)));
    }
    edit->setFocus();
    Esconder();
}

void T_LinkCalendarLabel::Esconder()
{
    if (FCalendar)
        FCalendar->hide();
    if (FParameterButton)
        FParameterButton->hide();
}

bool T_LinkCalendarLabel::BotaoOferecido() const
{
    return FExibeBotaoParametros && HandlerParametros();
}

void T_LinkCalendarLabel::PosicionarBotaoParametros()
{
    QWidget *pai = FCalendar ? FCalendar->parentWidget() : nullptr;
    if (!BotaoOferecido() || !pai || !FParameterButton)
        return;
    FParameterButton->setParent(pai);
    FParameterButton->setText(TextoBotaoParametros);
    const QRect calendario = FCalendar->geometry();
    int topo = calendario.top() + calendario.height();
    if (topo + kAlturaBotaoParametros > pai->height())
        topo = calendario.top() - kAlturaBotaoParametros;
    FParameterButton->setGeometry(calendario.left(), topo, calendario.width(), kAlturaBotaoParametros);
}

void T_LinkCalendarLabel::FocoMudou(QWidget *pNovo)
{
    if (!FCalendar || !FCalendar->isVisible())
        return;
    if (pNovo && (pNovo == FCalendar || FCalendar->isAncestorOf(pNovo)))
        return;
    Esconder();
}

void T_LinkCalendarLabel::AbrirParametros()
{
    Esconder();
    if (const TAbrirParametros &handler = HandlerParametros())
        handler(this);
}

bool T_LinkCalendarLabel::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == FParentEdit) {
        if (pEvento->type() == QEvent::EnabledChange)
            EditEnabled(pObjeto);
        else if (pEvento->type() == QEvent::ShowToParent || pEvento->type() == QEvent::HideToParent)
            EditVisible(pObjeto);
        else if (pEvento->type() == QEvent::Resize)
            PosicionarLinkCalendario(this);
    }
    return TPNLabel::eventFilter(pObjeto, pEvento);
}

// ---- placement and factory ------------------------------------------------------------------

namespace {

// Whether a layout of pWidget's parent places it (its size then follows its minimum).
bool PostoPorLayout(const QWidget *pWidget)
{
    const QWidget *pai = pWidget->parentWidget();
    if (!pai || !pai->layout())
        return false;
    QList<const QLayout *> layouts { pai->layout() };
    while (!layouts.isEmpty()) {
        const QLayout *layout = layouts.takeFirst();
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem *item = layout->itemAt(i);
            if (item->widget() == pWidget)
                return true;
            if (item->layout())
                layouts << item->layout();
        }
    }
    return false;
}

} // namespace

// The icon sits inside the edit's right end, and the edit's text stops before it, so that it
// never covers the year; a laid-out edit is at least wide enough for a whole date beside it.
void PosicionarLinkCalendario(T_LinkCalendarLabel *pLink)
{
    QWidget *edit = pLink->ParentEdit();
    if (!edit)
        return;
    const QRect r = edit->rect();
    const int tamanho = pLink->font().pointSize();
    const int largura = tamanho > 8 ? tamanho + 10 : 14;
    pLink->setGeometry(r.width() - largura - 2, 2, largura, r.height() - 4);
    if (auto *linha = qobject_cast<QLineEdit *>(edit)) {
        QMargins margens = linha->textMargins();
        margens.setRight(largura + 2);
        linha->setTextMargins(margens);
        const int minima = linha->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + largura + 12;
        if (PostoPorLayout(edit) && edit->minimumWidth() < minima)
            edit->setMinimumWidth(minima);
    }
}

QObject *CriarLinkCalendario(QWidget *pEdit)
{
    // A masked date edit that is also bound is reached by the set-up and by the binder.
    const QList<T_LinkCalendarLabel *> existentes
        = pEdit->findChildren<T_LinkCalendarLabel *>(QString(), Qt::FindDirectChildrenOnly);
    if (std::any_of(existentes.cbegin(), existentes.cend(),
            [pEdit](const T_LinkCalendarLabel *pLink) { return pLink->ParentEdit() == pEdit; }))
        return nullptr;
    auto *link = new T_LinkCalendarLabel(pEdit);
    link->setObjectName(pEdit->objectName() + QStringLiteral("_CALENDARIO"));
    if (TPNComponentOwner *dono = ComponentOwner(pEdit))
        dono->InsertComponent(link);
    QFont fonte = link->font();
    fonte.setPointSize(pEdit->font().pointSize() > 0 ? pEdit->font().pointSize() : 8);
    link->setFont(fonte);
    link->SetParentEdit(pEdit);
    if (const auto *mascara = qobject_cast<TPNMaskEdit *>(pEdit))
        link->SetExibeBotaoParametros(mascara->Tag() == kTagComParametros);
    link->AtualizarIconePesquisaPadrao();
    if (CoresSistema().Tipo == TSysTheme::TSysTheme_Dashboard2) {
        QPalette paleta = link->palette();
        paleta.setColor(QPalette::WindowText, ColorToQColor(CoresSistema().CorFontLabelDestaque));
        link->setPalette(paleta);
    }
    PosicionarLinkCalendario(link);
    link->raise();
    return link;
}

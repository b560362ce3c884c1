// Every entry of the main menu and of the main window's own bars (the classic bar's "Meu
// Sistema", the dashboard's user menu), in the real main window of each layout, as the
// administrator and as the support user:
// the entry triggered as a click does, the screen it opens shown maximized and normal, its first
// action (the search, or "Atualizar" and "Novo" then "Cancelar") clicked, the screen closed with
// what that action opened beside it (a report's preview); the program alive after all. On each
// screen and each dialog it opens: no visible control overlaps a visible sibling, none is
// smaller than its minimum size hint or lies outside its parent; a dialog stands centred on the
// main window; a lookup list shows its rows as it opens. What a person reads is checked too,
// with the main window at 1600 x 1000, 1366 x 768 and 1024 x 768: no label, button, box,
// column title or visible cell shows its text cut (also with the first action's rows, at the
// first two sizes), every field and memo has its caption
// beside or above it, no field is narrower than its value, no icon lies over a field or a
// caption's text and none stands far from what it acts on, no row of tabs cuts its captions,
// every grid has its column titles and opens at its first column with no column cut while it
// has room, every legend square shows, a lookup shows its caption, a donut is large enough to
// read; and the main window's own bars at both sizes: their buttons whole, inside the window,
// none over another, their tabs whole. The dashboard layout's home panel is checked so for each
// user with a card dashboard, the classic home panel so for each user once its cards have their
// rows, the common lookups as F5 opens them in their screens' boxes and the layout explorer's
// folders one by one; and every fly-out of the dashboard's menu opens beside its parent. Each
// entry's path is printed with what its screens showed. A fault names the entry's path. With
// CALDRIX_TELAS naming a folder, a picture of the main window with every screen is saved there
// at 1600 x 1000 and 1024 x 768.

#include "DemonstracaoTeste.h"

#include "../support/TRespostasModais.h"
#include "../support/TTextosCortados.h"
#include "../support/TestSupport.h"

#include "dashboards/TfOtr_Dashboard.h"
#include "dashboards/TfOtr_DashboardFMX.h"
#include "dashboards/fmx/TOtr_DashboardItemControllerFMX.h"
#include "dashboards/TfOtr_AtualizacaoMeuSistema.h"
#include "dashboards/home/TDBCtrlGrid.h"
#include "dashboards/home/TOtr_AtualizacaoItem.h"
#include "lookup/TfCns_Generica.h"
#include "widgets/TPNControles.h"
#include "shell/TMainDashboard.h"
#include "shell/T_MenuDinamico.h"
#include "ui_vcl/layout/TGroupBoxDinamico.h"
#include "ui_vcl/toolkit/TLarguraMascara.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPieSeries>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QTabWidget>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QStyle>
#include <QTextDocument>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <iostream>

using namespace Qt::StringLiterals;

namespace {

using TLayout = TDemonstracaoTeste::TLayout;

// How far from the main window's centre a dialog may stand (it settles by a few pixels).
constexpr int kFolgaCentro = 8;
// A preview still reading its rows is asked to close this many times, this many ms apart.
constexpr int kTentativasFechar = 100;
constexpr int kEsperaFechar = 100;

struct TEntrada {
    QString Caminho;
    std::function<void()> Acionar;
};

// The entries that end or restart the session, or hide the main window: the walk would leave
// the program.
bool EncerraSessao(const QString &pCaminho)
{
    static const QStringList kFins { u"Sair"_s, u"Trocar Usuário"_s, u"Reiniciar"_s, u"Fechar o Sistema"_s,
        u"Fechar sistema"_s, u"Minimizar"_s };
    return std::any_of(kFins.begin(), kFins.end(), [&](const QString &pFim) { return pCaminho.endsWith(pFim); });
}

void EntradasDoMenu(QMenu *pMenu, const QString &pCaminho, QList<TEntrada> &pEntradas)
{
    for (QAction *acao : pMenu->actions()) {
        if (acao->isSeparator() || !acao->isVisible())
            continue;
        const QString caminho = pCaminho + u" > "_s + acao->text().remove(u'&');
        if (acao->menu())
            EntradasDoMenu(acao->menu(), caminho, pEntradas);
        else if (acao->isEnabled())
            pEntradas << TEntrada { caminho, [acao] { acao->trigger(); } };
    }
}

QList<TEntrada> EntradasClassicas(QMenuBar *pBarra)
{
    QList<TEntrada> entradas;
    for (QAction *acao : pBarra->actions()) {
        if (!acao->isVisible())
            continue;
        const QString caminho = acao->text().remove(u'&');
        if (acao->menu())
            EntradasDoMenu(acao->menu(), caminho, entradas);
        else if (acao->isEnabled())
            entradas << TEntrada { caminho, [acao] { acao->trigger(); } };
    }
    return entradas;
}

void EntradasDashboard(T_MenuDinamicoItem *pItem, const QString &pCaminho, QList<TEntrada> &pEntradas)
{
    QStringList captions = pItem->Items().keys();
    captions.sort();
    for (const QString &caption : captions) {
        T_MenuDinamicoItem *item = pItem->Items().value(caption);
        if (caption.endsWith(u'-') || !item->Visible() || !item->Enabled())
            continue;
        const QString caminho = pCaminho.isEmpty() ? caption : pCaminho + u" > "_s + caption;
        if (!item->Items().isEmpty())
            EntradasDashboard(item, caminho, pEntradas);
        else
            pEntradas << TEntrada { caminho, [item] { item->Clique(); } };
    }
}

// A widget drawn by its container as part of itself (scroll bars, viewports, headers, the pages
// of a stack, an MDI area's windows, a splitter's handles): its place is the container's affair.
bool InternoDoConteiner(const QWidget *pWidget)
{
    const QWidget *pai = pWidget->parentWidget();
    if (!pai)
        return true;
    if (qobject_cast<const QAbstractScrollArea *>(pai) || qobject_cast<const QStackedWidget *>(pai)
        || qobject_cast<const QTabWidget *>(pai) || qobject_cast<const QSplitter *>(pai)
        || qobject_cast<const QMdiSubWindow *>(pWidget) || qobject_cast<const QAbstractSpinBox *>(pai)
        || qobject_cast<const QComboBox *>(pai) || qobject_cast<const QLineEdit *>(pai)
        || qobject_cast<const QTabBar *>(pai) || qobject_cast<const QScrollBar *>(pWidget))
        return true;
    // The contents of a scroll area move under its viewport.
    const QWidget *avo = pai->parentWidget();
    return (avo && qobject_cast<const QAbstractScrollArea *>(avo))
        || (avo && qobject_cast<const QAbstractScrollArea *>(avo->parentWidget()));
}

// A control a person reads or clicks: what must not lie under another.
bool EhControle(const QWidget *pWidget)
{
    return qobject_cast<const QAbstractButton *>(pWidget) || qobject_cast<const QLineEdit *>(pWidget)
        || qobject_cast<const QComboBox *>(pWidget) || qobject_cast<const QAbstractSpinBox *>(pWidget)
        || qobject_cast<const QAbstractItemView *>(pWidget) || qobject_cast<const QPlainTextEdit *>(pWidget)
        || qobject_cast<const QTextEdit *>(pWidget)
        || (qobject_cast<const QLabel *>(pWidget) && !static_cast<const QLabel *>(pWidget)->text().isEmpty());
}

QString Nome(const QWidget *pWidget)
{
    const QString nome = pWidget->objectName();
    return QString::fromLatin1(pWidget->metaObject()->className())
        + (nome.isEmpty() ? QString() : u" "_s + nome);
}

// What shows of pWidget, in pJanela's coordinates: its rectangle clipped by every parent's.
QRect AreaVisivel(const QWidget *pWidget, const QWidget &pJanela)
{
    QRect area(pWidget->mapTo(&pJanela, QPoint(0, 0)), pWidget->size());
    for (const QWidget *pai = pWidget->parentWidget(); pai && pai != &pJanela; pai = pai->parentWidget())
        area &= QRect(pai->mapTo(&pJanela, QPoint(0, 0)), pai->size());
    return area;
}

// A closed collapsible box shows its caption strip only: what lies inside is cut off on purpose.
bool EmCaixaFechada(const QWidget *pWidget, const QWidget &pJanela)
{
    for (const QWidget *pai = pWidget->parentWidget(); pai && pai != &pJanela; pai = pai->parentWidget())
        if (auto *caixa = qobject_cast<const TGroupBoxDinamico *>(pai); caixa && !caixa->Aberto())
            return true;
    return false;
}

// The scroll area whose viewport clips pWidget; nullptr for the window itself.
const QWidget *Recorte(const QWidget *pWidget, const QWidget &pJanela)
{
    for (const QWidget *pai = pWidget->parentWidget(); pai && pai != &pJanela; pai = pai->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(pai))
            return pai;
    return nullptr;
}

// No caption: an empty text, or one glyph of the icon font (a private-use character).
bool SoSimbolo(const QString &pTexto)
{
    const QString texto = pTexto.trimmed();
    return texto.isEmpty() || (texto.size() == 1 && texto.front().category() == QChar::Other_PrivateUse);
}

// What a widget needs to show whole. A button showing one glyph of the icon font needs the
// glyph's room, not the width the style gives a button of words.
QSize MinimoNecessario(const QWidget *pWidget)
{
    if (auto *botao = qobject_cast<const QAbstractButton *>(pWidget);
        botao && !botao->text().trimmed().isEmpty() && SoSimbolo(botao->text())) {
        const QFontMetrics medidas = botao->fontMetrics();
        return { medidas.horizontalAdvance(botao->text().trimmed()), medidas.height() };
    }
    return pWidget->minimumSizeHint();
}

// What is wrong with the visible widgets inside pJanela's layout: a widget outside its parent,
// one laid out below its minimum size hint, and a control over another (in the window's
// coordinates, so that a corner icon over a field in a panel below counts too).
QStringList DefeitosDeDisposicao(const QWidget &pJanela)
{
    QStringList defeitos;
    struct TControle {
        const QWidget *Widget;
        const QWidget *Recorte;
        QRect Area;
    };
    QList<TControle> controles;
    for (const QWidget *widget : pJanela.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&pJanela) || widget->isWindow() || EmCaixaFechada(widget, pJanela))
            continue;
        if (EhControle(widget) && !InternoDoConteiner(widget))
            controles << TControle { widget, Recorte(widget, pJanela), AreaVisivel(widget, pJanela) };
        if (InternoDoConteiner(widget))
            continue;
        const QWidget *pai = widget->parentWidget();
        const QRect area = widget->geometry();
        if (!pai->rect().adjusted(-1, -1, 1, 1).contains(area))
            defeitos << u"%1 \"%3\" fora de %2 (%4,%5 %6x%7 em %8x%9)"_s.arg(Nome(widget), Nome(pai),
                qobject_cast<const QLabel *>(widget) ? static_cast<const QLabel *>(widget)->text() : QString())
                            .arg(area.x())
                            .arg(area.y())
                            .arg(area.width())
                            .arg(area.height())
                            .arg(pai->width())
                            .arg(pai->height());
        const QSize minimo = MinimoNecessario(widget);
        const bool noLayout = pai->layout() && pai->layout()->indexOf(const_cast<QWidget *>(widget)) >= 0;
        const auto *caixa = qobject_cast<const TGroupBoxDinamico *>(widget);
        if (noLayout && minimo.isValid() && !(caixa && !caixa->Aberto()) && widget->sizePolicy().horizontalPolicy() != QSizePolicy::Ignored
            && (area.width() < minimo.width() || area.height() < minimo.height()))
            defeitos << u"%1 %2x%3 abaixo do mínimo %4x%5"_s.arg(Nome(widget))
                            .arg(area.width())
                            .arg(area.height())
                            .arg(minimo.width())
                            .arg(minimo.height());
    }
    for (qsizetype i = 0; i < controles.size(); ++i)
        for (qsizetype j = i + 1; j < controles.size(); ++j) {
            const TControle &um = controles[i];
            const TControle &outro = controles[j];
            if (um.Recorte != outro.Recorte || um.Widget->isAncestorOf(outro.Widget)
                || outro.Widget->isAncestorOf(um.Widget))
                continue;
            const QRect comum = um.Area.intersected(outro.Area);
            if (comum.width() > 2 && comum.height() > 2)
                defeitos << u"%1 sobre %2"_s.arg(Nome(outro.Widget), Nome(um.Widget));
        }
    return defeitos;
}

// ---- What a person reads on a screen -------------------------------------------------------

// How far a caption may stand from its field: beside it, or just above it.
constexpr int kDistanciaAoLado = 120;
constexpr int kDistanciaAcima = 14;
// The record and memo links beside captions and memos carry this Tag.
constexpr int kTagIcone = -703;

bool DentroDeLista(const QWidget *pWidget, const QWidget &pJanela)
{
    for (const QWidget *pai = pWidget->parentWidget(); pai && pai != &pJanela; pai = pai->parentWidget())
        if (qobject_cast<const QAbstractItemView *>(pai) || qobject_cast<const QAbstractSpinBox *>(pai)
            || qobject_cast<const QComboBox *>(pai))
            return true;
    return false;
}

// A place a person types or picks a value in.
bool EhCampo(const QWidget *pWidget)
{
    return qobject_cast<const QLineEdit *>(pWidget) || qobject_cast<const QComboBox *>(pWidget)
        || qobject_cast<const QAbstractSpinBox *>(pWidget) || EhMemo(pWidget);
}

bool EhIcone(const QWidget *pWidget)
{
    return TagOf(pWidget) == kTagIcone;
}

// The rectangle a label's text is drawn in, in pJanela's coordinates.
QRect TextoDoRotulo(const QLabel *pRotulo, const QWidget &pJanela)
{
    const QRect conteudo = pRotulo->contentsRect();
    QRect texto = Qt::mightBeRichText(pRotulo->text()) || pRotulo->wordWrap()
        ? conteudo
        : pRotulo->style()->itemTextRect(pRotulo->fontMetrics(), conteudo, int(pRotulo->alignment()), true,
              pRotulo->text());
    return QRect(pRotulo->mapTo(&pJanela, texto.topLeft()), texto.size());
}

struct TCena {
    struct TCampo {
        const QWidget *Widget;
        QRect Area;
    };
    QList<TCampo> Campos;
    QList<QRect> Rotulos; // the captions' texts
};

TCena CenaDe(const QWidget &pJanela)
{
    TCena cena;
    for (const QWidget *widget : pJanela.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&pJanela) || widget->isWindow() || EmCaixaFechada(widget, pJanela)
            || DentroDeLista(widget, pJanela) || AreaVisivel(widget, pJanela).isEmpty())
            continue;
        if (EhCampo(widget))
            cena.Campos << TCena::TCampo { widget, QRect(widget->mapTo(&pJanela, QPoint(0, 0)), widget->size()) };
        else if (auto *rotulo = qobject_cast<const QLabel *>(widget);
                 rotulo && !EhIcone(rotulo) && !SoSimbolo(rotulo->text()))
            cena.Rotulos << TextoDoRotulo(rotulo, pJanela);
        else if (auto *marca = qobject_cast<const QCheckBox *>(widget); marca && !marca->text().isEmpty())
            cena.Rotulos << QRect(marca->mapTo(&pJanela, QPoint(0, 0)), marca->size());
    }
    return cena;
}

bool MesmaFaixa(const QRect &pUm, const QRect &pOutro)
{
    return pUm.center().y() >= pOutro.top() && pUm.center().y() <= pOutro.bottom();
}

// A caption right beside pArea on its row (nothing between), or just above it.
bool TemRotulo(const TCena &pCena, const QRect &pArea)
{
    for (const QRect &rotulo : pCena.Rotulos) {
        const bool aoLado = MesmaFaixa(rotulo, pArea) && rotulo.right() <= pArea.left() + 2
            && pArea.left() - rotulo.right() <= kDistanciaAoLado
            && std::none_of(pCena.Campos.begin(), pCena.Campos.end(), [&](const TCena::TCampo &pOutro) {
                   return MesmaFaixa(pOutro.Area, pArea) && pOutro.Area.left() > rotulo.right()
                       && pOutro.Area.right() < pArea.left();
               });
        const bool acima = rotulo.bottom() <= pArea.top() + 2 && pArea.top() - rotulo.bottom() <= kDistanciaAcima
            && rotulo.left() >= pArea.left() - kDistanciaAcima && rotulo.left() < pArea.right();
        if (aoLado || acima)
            return true;
    }
    return false;
}

bool Titulado(const QWidget *pWidget)
{
    if (auto *caixa = qobject_cast<const QGroupBox *>(pWidget))
        return !caixa->title().trimmed().isEmpty();
    const QWidget *pilha = pWidget->parentWidget();
    return qobject_cast<const TGroupBoxDinamico *>(pWidget)
        || (pilha && qobject_cast<const QTabWidget *>(pilha->parentWidget()));
}

// The titled box or page that holds pCampo and no other field: its title names it.
bool TituloDaCaixa(const TCena &pCena, const QWidget *pCampo, const QWidget &pJanela)
{
    for (const QWidget *pai = pCampo->parentWidget(); pai && pai != &pJanela; pai = pai->parentWidget()) {
        if (std::count_if(pCena.Campos.begin(), pCena.Campos.end(),
                [&](const TCena::TCampo &pOutro) { return pai->isAncestorOf(pOutro.Widget); })
            > 1)
            return false;
        if (Titulado(pai))
            return true;
    }
    return false;
}

bool ContemWidget(QLayoutItem *pItem, const QWidget *pWidget)
{
    if (!pItem)
        return false;
    if (pItem->widget())
        return pItem->widget() == pWidget || pItem->widget()->isAncestorOf(pWidget);
    if (QLayout *layout = pItem->layout())
        for (int i = 0; i < layout->count(); ++i)
            if (ContemWidget(layout->itemAt(i), pWidget))
                return true;
    return false;
}

// The caption of the form row that holds pCampo, in any form layout of its parents.
bool RotuloDoFormulario(const QWidget *pCampo, const QWidget &pJanela)
{
    for (const QWidget *pai = pCampo->parentWidget(); pai && pai != pJanela.parentWidget(); pai = pai->parentWidget()) {
        if (!pai->layout())
            continue;
        QList<QFormLayout *> formularios = pai->layout()->findChildren<QFormLayout *>();
        if (auto *proprio = qobject_cast<QFormLayout *>(pai->layout()))
            formularios << proprio;
        for (const QFormLayout *formulario : std::as_const(formularios))
            for (int linha = 0; linha < formulario->rowCount(); ++linha)
                if (ContemWidget(formulario->itemAt(linha, QFormLayout::FieldRole), pCampo))
                    if (const QLayoutItem *rotulo = formulario->itemAt(linha, QFormLayout::LabelRole))
                        if (auto *texto = qobject_cast<const QLabel *>(rotulo->widget()))
                            return !SoSimbolo(texto->text());
    }
    return false;
}

// A field is named by a caption beside or above it, by its form row's caption, by its placeholder, by the titled box it
// is alone in, or, as a code's description is, by the field just before it on its row.
bool Rotulado(const TCena &pCena, const TCena::TCampo &pCampo, const QWidget &pJanela, int pProfundidade = 0)
{
    if (auto *edicao = qobject_cast<const QLineEdit *>(pCampo.Widget); edicao && !edicao->placeholderText().isEmpty())
        return true;
    if (TemRotulo(pCena, pCampo.Area) || TituloDaCaixa(pCena, pCampo.Widget, pJanela)
        || RotuloDoFormulario(pCampo.Widget, pJanela))
        return true;
    if (pCena.Campos.size() == 1)
        return true; // the one text of a dialog
    if (pProfundidade > 4)
        return false;
    return std::any_of(pCena.Campos.begin(), pCena.Campos.end(), [&](const TCena::TCampo &pAnterior) {
        return pAnterior.Widget != pCampo.Widget && MesmaFaixa(pAnterior.Area, pCampo.Area)
            && pAnterior.Area.right() < pCampo.Area.left() && pCampo.Area.left() - pAnterior.Area.right() <= 16
            && Rotulado(pCena, pAnterior, pJanela, pProfundidade + 1);
    });
}

// The width the field needs to show its value whole: a number's or date's, a list's as Qt
// measures them, a masked edit's whole mask.
int LarguraNecessaria(const QWidget *pCampo)
{
    if (auto *numero = qobject_cast<const QAbstractSpinBox *>(pCampo))
        return numero->minimumSizeHint().width();
    if (auto *edicao = qobject_cast<const QLineEdit *>(pCampo); edicao && !edicao->inputMask().isEmpty())
        return LarguraDoValorMascarado(*edicao);
    // A list's own minimum, which Qt takes from its items.
    if (auto *lista = qobject_cast<const QComboBox *>(pCampo))
        return lista->minimumSizeHint().width();
    return 0;
}

// A legend's colour square: a shape (not a line drawn along a panel's edge), or a small panel
// of a legend.
bool EhQuadradoDeLegenda(const QWidget *pWidget)
{
    const QString nome = pWidget->objectName();
    const bool linha
        = std::max(pWidget->width(), pWidget->height()) > 4 * std::min(pWidget->width(), pWidget->height());
    return (qobject_cast<const TPNShape *>(pWidget) && !linha)
        || (qobject_cast<const QFrame *>(pWidget) && !qobject_cast<const QLabel *>(pWidget)
            && pWidget->findChildren<QWidget *>().isEmpty() && pWidget->width() <= 24 && pWidget->height() <= 24
            && (nome.contains(u"Legenda"_s) || nome.contains(u"Cor"_s)));
}

// A square too small to see, or drawn in its background's colour (a theme painted over it).
QString DefeitoDoQuadrado(const QWidget *pQuadrado)
{
    const QRect area = pQuadrado->geometry();
    if (area.width() < 6 || area.height() < 6)
        return u"quadrado de legenda %1 invisível (%2x%3)"_s.arg(Nome(pQuadrado)).arg(area.width()).arg(area.height());
    QWidget *pai = pQuadrado->parentWidget();
    const QImage imagem = pai->grab().toImage().scaled(pai->size());
    const QColor centro = imagem.pixelColor(area.center());
    const QColor fora = imagem.pixelColor(area.left() >= 3 ? area.left() - 3 : area.right() + 3, area.center().y());
    if (centro == fora)
        return u"quadrado de legenda %1 sem cor (%2)"_s.arg(Nome(pQuadrado), centro.name());
    return {};
}

QString Onde(const QRect &pArea)
{
    return u"em %1,%2"_s.arg(pArea.x()).arg(pArea.y());
}

// A donut drawn smaller than half of its chart's shorter side: squeezed by the chart's own
// margins or its legend, it cannot be read.
QString DefeitoDaRosca(const QChartView *pGrafico)
{
    const QRectF area = pGrafico->chart()->plotArea();
    const int lado = std::min(pGrafico->width(), pGrafico->height());
    for (const QAbstractSeries *serie : pGrafico->chart()->series())
        if (auto *rosca = qobject_cast<const QPieSeries *>(serie); rosca && rosca->count() > 0) {
            const int diametro = int(std::min(area.width(), area.height()) * rosca->pieSize());
            if (diametro < lado / 2)
                return u"rosca %1 de %2 px num gráfico de %3x%4"_s.arg(Nome(pGrafico))
                    .arg(diametro)
                    .arg(pGrafico->width())
                    .arg(pGrafico->height());
        }
    return {};
}

// How far an icon on a caption may stand from what it acts on.
constexpr int kDistanciaDoIcone = 24;

int Afastamento(int pInicio, int pFim, int pOutroInicio, int pOutroFim)
{
    return std::max({ 0, pOutroInicio - pFim, pInicio - pOutroFim });
}

// An icon on a caption (a lookup's pencil) stands beside what it acts on: the caption's text
// (its left end while it has none), a field on its row, or the field under the caption it
// names; not at the far end of a caption stretched along its row.
bool IconeLongeDoCampo(const QWidget *pIcone, const TCena &pCena, const QWidget &pJanela)
{
    const auto *rotulo = qobject_cast<const QLabel *>(pIcone->parentWidget());
    if (!rotulo)
        return false;
    const QRect area(pIcone->mapTo(&pJanela, QPoint(0, 0)), pIcone->size());
    const QRect caixa(rotulo->mapTo(&pJanela, QPoint(0, 0)), rotulo->size());
    QRect texto = TextoDoRotulo(rotulo, pJanela);
    if (SoSimbolo(rotulo->text()))
        texto = QRect(caixa.topLeft(), QSize(1, caixa.height()));
    const auto aoLado = [&](const QRect &pOutro) {
        return MesmaFaixa(area, pOutro) && Afastamento(area.left(), area.right(), pOutro.left(), pOutro.right()) <= kDistanciaDoIcone;
    };
    if (aoLado(texto))
        return false;
    return std::none_of(pCena.Campos.begin(), pCena.Campos.end(), [&](const TCena::TCampo &pCampo) {
        const bool abaixo = pCampo.Area.top() >= caixa.bottom() && pCampo.Area.top() - caixa.bottom() <= kDistanciaAcima
            && std::abs(pCampo.Area.left() - caixa.left()) <= kDistanciaDoIcone && area.left() <= pCampo.Area.right();
        return aoLado(pCampo.Area) || abaixo;
    });
}

// A row of tabs lower than its tabs: their captions cut at the bottom.
void AbasCortadas(const QTabBar *pAbas, const QWidget &pJanela, QStringList &pDefeitos)
{
    const QRect visivel = AreaVisivel(pAbas, pJanela);
    for (int i = 0; i < pAbas->count(); ++i) {
        const QRect aba(pAbas->mapTo(&pJanela, pAbas->tabRect(i).topLeft()), pAbas->tabRect(i).size());
        if (aba.left() < visivel.right() && aba.right() > visivel.left() && aba.bottom() > visivel.bottom())
            pDefeitos << u"aba \"%1\" de %2 cortada embaixo (%3 de %4 px)"_s.arg(pAbas->tabText(i), Nome(pAbas))
                             .arg(std::max(0, visivel.bottom() - aba.top() + 1))
                             .arg(aba.height());
    }
}

// A grid's column whose title or values are cut while the grid leaves room at its right.
void ColunasCortadas(const QTableView *pGrade, QStringList &pDefeitos)
{
    const QHeaderView *cabecalho = pGrade->horizontalHeader();
    const QAbstractItemModel *modelo = pGrade->model();
    if (!modelo || cabecalho->isHidden() || cabecalho->length() >= pGrade->viewport()->width())
        return;
    for (int coluna = 0; coluna < modelo->columnCount(); ++coluna) {
        if (pGrade->isColumnHidden(coluna) || cabecalho->sectionSize(coluna) == 0)
            continue;
        const int titulo = pGrade->horizontalHeader()->fontMetrics().horizontalAdvance(
                               modelo->headerData(coluna, Qt::Horizontal).toString())
            + 8;
        int valor = 0;
        for (int linha = 0; linha < std::min(modelo->rowCount(), 20); ++linha)
            valor = std::max(valor,
                pGrade->fontMetrics().horizontalAdvance(modelo->index(linha, coluna).data().toString()) + 6);
        if (cabecalho->sectionSize(coluna) < std::max(titulo, valor))
            pDefeitos << u"%1: coluna \"%2\" cortada com espaço livre (%3 de %4)"_s.arg(Nome(pGrade),
                modelo->headerData(coluna, Qt::Horizontal).toString())
                             .arg(cabecalho->sectionSize(coluna))
                             .arg(std::max(titulo, valor));
    }
}

// What keeps a person from reading a screen: a field without its caption (a memo too), a
// caption far from its field, a field narrower than its value, an icon over a field or over
// its caption's text, a grid without column titles or opened scrolled sideways, a column cut
// while its grid has room, a legend's colour square that cannot be seen, a lookup whose
// caption cannot be seen, a donut too small to read.
QStringList DefeitosDeLeitura(const QWidget &pJanela)
{
    QStringList defeitos;
    const TCena cena = CenaDe(pJanela);
    for (const TCena::TCampo &campo : cena.Campos) {
        if (!Rotulado(cena, campo, pJanela))
            defeitos << u"%1 sem rótulo %2"_s.arg(EhMemo(campo.Widget) ? u"memo"_s : u"campo"_s,
                Nome(campo.Widget) + u" "_s + Onde(campo.Area));
        if (const int largura = LarguraNecessaria(campo.Widget); largura > campo.Area.width())
            defeitos << u"%1 mais estreito (%2) que o seu valor (%3)"_s.arg(Nome(campo.Widget))
                            .arg(campo.Area.width())
                            .arg(largura);
    }
    for (const QWidget *widget : pJanela.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&pJanela) || widget->isWindow() || EmCaixaFechada(widget, pJanela))
            continue;
        const QRect area(widget->mapTo(&pJanela, QPoint(0, 0)), widget->size());
        if (EhIcone(widget)) {
            if (IconeLongeDoCampo(widget, cena, pJanela))
                defeitos << u"ícone %1 longe do seu campo %2"_s.arg(Nome(widget), Onde(area));
            for (const TCena::TCampo &campo : cena.Campos)
                if (area.intersected(campo.Area).width() > 2 && area.intersected(campo.Area).height() > 2)
                    defeitos << u"ícone %1 sobre %2"_s.arg(Nome(widget), Nome(campo.Widget));
            for (const QRect &rotulo : cena.Rotulos)
                if (area.intersected(rotulo).width() > 2 && area.intersected(rotulo).height() > 2)
                    defeitos << u"ícone %1 sobre o texto de um rótulo %2"_s.arg(Nome(widget), Onde(rotulo));
        }
        if (EhQuadradoDeLegenda(widget))
            if (const QString defeito = DefeitoDoQuadrado(widget); !defeito.isEmpty())
                defeitos << defeito;
        if (auto *grafico = qobject_cast<const QChartView *>(widget))
            if (const QString defeito = DefeitoDaRosca(grafico); !defeito.isEmpty())
                defeitos << defeito;
        if (auto *grade = qobject_cast<const QTableView *>(widget); grade && !DentroDeLista(grade, pJanela)) {
            // No columns, or only columns of no width: a blank area where the titles belong.
            if (!grade->model() || grade->model()->columnCount() == 0
                || (!grade->horizontalHeader()->isHidden() && grade->horizontalHeader()->length() == 0))
                defeitos << u"grade %1 sem títulos de coluna"_s.arg(Nome(grade));
            else if (grade->horizontalScrollBar()->value() > 0)
                defeitos << u"grade aberta rolada: %1"_s.arg(Nome(grade));
            ColunasCortadas(grade, defeitos);
        }
    }
    if (auto *consulta = qobject_cast<const TfCns_Generica *>(&pJanela);
        consulta && consulta->windowFlags().testFlag(Qt::FramelessWindowHint)) {
        const QList<QLabel *> rotulos = consulta->findChildren<QLabel *>();
        if (std::none_of(rotulos.begin(), rotulos.end(), [&](const QLabel *pRotulo) {
                return pRotulo->isVisible() && pRotulo->text().contains(consulta->windowTitle().trimmed());
            }))
            defeitos << u"consulta sem título visível"_s;
    }
    for (const QTabBar *abas : pJanela.findChildren<QTabBar *>())
        if (abas->isVisibleTo(&pJanela) && !EmCaixaFechada(abas, pJanela))
            AbasCortadas(abas, pJanela, defeitos);
    return defeitos;
}

// What the main window itself shows wrong at its size: its tab row cut, a button of its bars
// squeezed, over another or outside the window.
QStringList DefeitosDaJanelaPrincipal(const QWidget &pPrincipal)
{
    QStringList defeitos;
    for (const char *barra : { "jtbMenus", "frm_BarraModular" })
        if (auto *widget = pPrincipal.findChild<QWidget *>(QString::fromLatin1(barra)); widget && widget->isVisible()) {
            defeitos << DefeitosDeDisposicao(*widget);
            for (const QAbstractButton *botao : widget->findChildren<QAbstractButton *>())
                if (botao->isVisibleTo(&pPrincipal)
                    && !pPrincipal.rect().contains(QRect(botao->mapTo(&pPrincipal, QPoint(0, 0)), botao->size())))
                    defeitos << u"botão %1 fora da janela"_s.arg(Nome(botao));
        }
    // The screens' own tabs are their checks' affair.
    for (const QTabBar *abas : pPrincipal.findChildren<QTabBar *>()) {
        bool deTela = false;
        for (const QWidget *pai = abas->parentWidget(); pai && !deTela; pai = pai->parentWidget())
            deTela = qobject_cast<const QMdiSubWindow *>(pai) != nullptr;
        if (!deTela && abas->isVisibleTo(&pPrincipal))
            AbasCortadas(abas, pPrincipal, defeitos);
    }
    return defeitos;
}

class PasseioMenu : public TDemonstracaoTeste {
protected:
    void SetUp() override
    {
        TDemonstracaoTeste::SetUp();
        // As the program's application object sets it: calendars and dates in Portuguese.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        // Leaving an edit is confirmed, so that "Cancelar" and closing do what they ask.
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            const qsizetype antes = Mensagens.size();
            Exibir(pDialogo);
            if (Mensagens.size() > antes && Mensagens.last().startsWith(u"Deseja cancelar"_s))
                // The classic box says yes with Sim, the dashboard's with Confirmar.
                for (const QString &nome : { u"Btn_Sim"_s, u"Btn_Fechar"_s })
                    if (auto *sim = pDialogo.findChild<QAbstractButton *>(nome)) {
                        sim->click();
                        break;
                    }
        });
    }

    void Passear(TLayout pLayout, const QString &pUsuario = u"ADMIN"_s)
    {
        ASSERT_NE(Entrar(pUsuario, pLayout), 0);
        ASSERT_EQ(Layout(), pLayout) << pUsuario.toStdString() << "'s layout";
        FMain->setGeometry(QRect(QPoint(0, 0), QSize(1600, 1000)));
        QCoreApplication::processEvents();
        FPrefixo = pLayout == TLayout::Dashboard ? u"dashboard"_s : u"classico"_s;
        if (pUsuario != u"ADMIN"_s)
            FPrefixo += u"-"_s + pUsuario.toLower();
        if (!qEnvironmentVariableIsEmpty("CALDRIX_TELAS"))
            QTest::qWait(3000); // the home panel's charts load in the background
        Fotografar(u"principal"_s);

        QList<TEntrada> entradas;
        if (auto *dashboard = qobject_cast<TfMainDashboard2 *>(FMain.get()))
            EntradasDashboard(dashboard->MainMenu()->Items(), {}, entradas);
        else
            entradas = EntradasClassicas(BarraDeMenu());
        ASSERT_GT(entradas.size(), 50) << "the menu's entries";
        entradas << EntradasDasBarras();

        for (const TEntrada &entrada : entradas) {
            if (EncerraSessao(entrada.Caminho))
                continue;
            FEntrada = entrada.Caminho;
            // Named before it opens, so that a screen that takes the program down is known.
            std::cout << "[passeio] " << FPrefixo.toStdString() << ": " << FEntrada.toStdString() << std::endl;
            const qsizetype defeitos = FDefeitos.size();
            Visitar(entrada);
            if (!Mensagens.isEmpty())
                std::cout << "[passeio]   " << Mensagens.join(u" | "_s).toStdString() << std::endl;
            Resultado(FDefeitos.mid(defeitos));
            if (Mensagens.join(u'|').contains(u"ainda não está disponível"_s))
                FSemTela << FEntrada;
            ASSERT_TRUE(FMain && FMain->isVisible()) << "the main window after " << FEntrada.toStdString();
        }
        EXPECT_TRUE(FDefeitos.isEmpty()) << FDefeitos.size() << " faults:\n"
                                         << FDefeitos.join(u'\n').toStdString();
    }

    // The screens the main window opens from its own bars beside its menu: the dashboard's user
    // menu, the classic bar's home cards (open since the login, and shown again as the screens
    // before close: closed first, so that the walk meets them as they open).
    QList<TEntrada> EntradasDasBarras()
    {
        QList<TEntrada> entradas;
        if (auto *dashboard = qobject_cast<TfMainDashboard2 *>(FMain.get())) {
            EntradasDashboard(dashboard->MenuInfoUsuario()->Items(), {}, entradas);
        } else if (auto *casa = FMain->findChild<QAbstractButton *>(u"JvArwBtn_MeuSistema"_s)) {
            entradas << TEntrada { u"Barra > "_s + casa->text(), [this, casa] {
                                      for (TPNForm *tela : TPNForm::Forms())
                                          if (tela->inherits("TfOtr_AtualizacaoMeuSistema") && tela->isVisible())
                                              Fechar(*tela);
                                      QTest::mouseClick(casa, Qt::LeftButton);
                                  } };
        }
        return entradas;
    }

    // What the entry's screens showed, under its name in the output.
    static void Resultado(const QStringList &pDefeitos)
    {
        if (pDefeitos.isEmpty())
            std::cout << "[passeio]   ok" << std::endl;
        for (const QString &defeito : pDefeitos)
            std::cout << "[passeio]   FALHA " << defeito.toStdString() << std::endl;
    }

    void Visitar(const TEntrada &pEntrada)
    {
        QList<QPointer<TPNForm>> antes;
        for (TPNForm *tela : TPNForm::Forms())
            if (tela->isVisible())
                antes << tela;
        Mensagens.clear();
        for (int i = 0; i < 8; ++i)
            FModais.Adicionar([this](QWidget &pDialogo) { Dialogo(pDialogo); });
        pEntrada.Acionar();
        Assentar();
        FModais.Descartar();

        // The screens the entry opened in the main window, then the windows of their own it
        // left open (a modeless tool window).
        QList<QPointer<TPNForm>> novas;
        for (TPNForm *tela : TPNForm::Forms())
            if (tela->isVisible() && !antes.contains(tela) && tela != FMain.get())
                novas << tela;
        for (const QPointer<TPNForm> &tela : novas)
            if (tela && tela->isVisible() && tela->MdiSubWindow())
                Trabalhar(*tela);
        for (const QPointer<TPNForm> &tela : novas)
            if (tela && tela->isVisible() && tela->isWindow()) {
                Verificar(*tela, u"janela"_s);
                Fechar(*tela);
            }
        FecharAbertasDepois(antes, novas);
    }

    // What the screens' first actions opened beside them (a report's preview in a tab of its
    // own) is closed, so that the next entry's screen is the only one shown. A preview refuses
    // to close while it still reads its rows: it is asked again until it has them.
    void FecharAbertasDepois(const QList<QPointer<TPNForm>> &pAntes, const QList<QPointer<TPNForm>> &pNovas)
    {
        QList<QPointer<TPNForm>> depois;
        for (TPNForm *tela : TPNForm::Forms())
            if (tela->isVisible() && tela != FMain.get() && !pAntes.contains(tela) && !pNovas.contains(tela))
                depois << tela;
        for (const QPointer<TPNForm> &tela : std::as_const(depois)) {
            for (int i = 0; i < 4; ++i)
                FModais.Adicionar([this](QWidget &pDialogo) { Dialogo(pDialogo); });
            for (int tentativa = 0; tela && tela->isVisible() && tentativa < kTentativasFechar; ++tentativa) {
                tela->Close();
                Assentar();
                if (tela && tela->isVisible())
                    QTest::qWait(kEsperaFechar);
            }
            FModais.Descartar();
            if (tela && tela->isVisible())
                Registrar(u"%1 aberta pela primeira ação não fechou"_s.arg(tela->windowTitle()));
        }
    }

    // The screen maximized, then normal, its first action, then closed.
    void Trabalhar(TPNForm &pTela)
    {
        QPointer<TPNForm> tela(&pTela);
        QWidget *moldura = pTela.MdiSubWindow() ? static_cast<QWidget *>(pTela.MdiSubWindow()) : &pTela;
        moldura->showMaximized();
        Assentar();
        AguardarCartoes();
        Verificar(pTela, u"maximizada 1600x1000"_s);
        VerificarPrincipal(u"1600x1000"_s);
        Trazer(moldura);
        Fotografar(FEntrada);
        if (!tela)
            return;
        const QRect original = FMain->geometry();
        for (const QSize tamanho : { QSize(1366, 768), QSize(1024, 768) }) {
            FMain->resize(tamanho);
            Assentar();
            const QString onde = u"%1x%2"_s.arg(tamanho.width()).arg(tamanho.height());
            if (tela)
                Verificar(*tela, u"maximizada "_s + onde);
            VerificarPrincipal(onde);
        }
        FMain->setGeometry(original);
        Assentar();
        if (!tela)
            return;
        moldura->showNormal();
        Assentar();
        Verificar(pTela, u"normal"_s);
        PrimeiraAcao(pTela);
        if (!tela)
            return;
        // Read again with what its first action listed, and pictured, when the screen is still there.
        moldura->showMaximized();
        Trazer(moldura);
        LerTextos(*tela, original);
        if (tela && moldura->isVisible())
            Fotografar(FEntrada);
        if (tela)
            Fechar(*tela);
    }

    // The texts of a screen maximized at both sizes of the main window, as they are now.
    void LerTextos(TPNForm &pTela, const QRect &pOriginal)
    {
        QPointer<TPNForm> tela(&pTela);
        for (const QSize tamanho : { QSize(1600, 1000), QSize(1366, 768) }) {
            FMain->resize(tamanho);
            Assentar();
            if (!tela)
                return;
            for (const QString &defeito : TestSupport::TextosCortados(*tela))
                Registrar(u"%1 (com a lista, %2x%3): %4"_s.arg(tela->windowTitle())
                              .arg(tamanho.width())
                              .arg(tamanho.height())
                              .arg(defeito));
        }
        FMain->setGeometry(pOriginal);
        Assentar();
    }

    // A screen's window in front of the main window's others, for its picture.
    static void Trazer(QWidget *pMoldura)
    {
        if (auto *janela = qobject_cast<QMdiSubWindow *>(pMoldura); janela && janela->mdiArea())
            janela->mdiArea()->setActiveSubWindow(janela);
        pMoldura->raise();
        Assentar();
    }

    void PrimeiraAcao(TPNForm &pTela)
    {
        QPointer<TPNForm> tela(&pTela);
        for (int i = 0; i < 8; ++i)
            FModais.Adicionar([this](QWidget &pDialogo) { Dialogo(pDialogo); });
        if (QAbstractButton *pesquisa = Botao(pTela,
                { u"BtBtn_Pesquisar"_s, u"Btn_Pesquisar"_s, u"Btn_Pesquisa"_s, u"Btn_PesquisaSimples"_s })) {
            QTest::mouseClick(pesquisa, Qt::LeftButton);
            Assentar();
            if (tela)
                GravarSemMudar(*tela);
        } else {
            // A list shown by "Atualizar" is listed first; "Novo" and "Cancelar" leave it shown.
            if (QAbstractButton *atualizar = Botao(pTela, { u"Btn_Atualizar"_s })) {
                QTest::mouseClick(atualizar, Qt::LeftButton);
                Assentar();
            }
            if (QAbstractButton *novo = tela ? Botao(*tela, { u"Btn_Novo"_s }) : nullptr) {
                QTest::mouseClick(novo, Qt::LeftButton);
                Assentar();
                if (tela)
                    Verificar(*tela, u"novo registro"_s);
                if (tela)
                    if (QAbstractButton *cancelar = Botao(*tela, { u"Btn_Cancelar"_s }))
                        QTest::mouseClick(cancelar, Qt::LeftButton);
            }
        }
        Assentar();
        FModais.Descartar();
        if (tela)
            Verificar(*tela, u"após a primeira ação"_s);
    }

    // The first row found, edited and saved as it is: the list reopens after the save, and its
    // columns keep their captions.
    void GravarSemMudar(TPNForm &pTela)
    {
        QAbstractButton *editar = Botao(pTela, { u"Btn_Editar"_s });
        if (!editar || SalvaEmServicoExterno(FEntrada))
            return;
        QPointer<TPNForm> tela(&pTela);
        const QHash<const QTableView *, QStringList> antes = Titulos(pTela);
        QTest::mouseClick(editar, Qt::LeftButton);
        Assentar();
        if (!tela)
            return;
        Verificar(*tela, u"editando"_s);
        if (QAbstractButton *gravar = Botao(*tela, { u"Btn_Gravar"_s })) {
            QTest::mouseClick(gravar, Qt::LeftButton);
            Assentar();
        }
        if (!tela)
            return;
        if (QAbstractButton *cancelar = Botao(*tela, { u"Btn_Cancelar"_s }))
            QTest::mouseClick(cancelar, Qt::LeftButton);
        Assentar();
        if (!tela)
            return;
        const QHash<const QTableView *, QStringList> depois = Titulos(*tela);
        for (auto grade = antes.cbegin(); grade != antes.cend(); ++grade)
            if (depois.contains(grade.key()) && depois.value(grade.key()) != grade.value())
                Registrar(u"títulos de %1 após gravar: %2 (antes %3)"_s.arg(Nome(grade.key()),
                    depois.value(grade.key()).join(u','), grade.value().join(u',')));
    }

    // A save that also writes to a web service outside (the Pix tokens): a test never saves there.
    static bool SalvaEmServicoExterno(const QString &pEntrada) { return pEntrada.contains(u"Pix"_s); }

    // The column captions of every visible grid of pTela.
    static QHash<const QTableView *, QStringList> Titulos(const TPNForm &pTela)
    {
        QHash<const QTableView *, QStringList> titulos;
        for (const QTableView *grade : pTela.findChildren<QTableView *>()) {
            if (!grade->isVisible() || !grade->model() || grade->model()->columnCount() == 0)
                continue;
            QStringList colunas;
            for (int coluna = 0; coluna < grade->model()->columnCount(); ++coluna)
                colunas << grade->model()->headerData(coluna, Qt::Horizontal).toString();
            titulos.insert(grade, colunas);
        }
        return titulos;
    }

    static QAbstractButton *Botao(TPNForm &pTela, const QStringList &pNomes)
    {
        for (const QString &nome : pNomes)
            for (QAbstractButton *botao : pTela.findChildren<QAbstractButton *>(nome))
                if (botao->isVisible() && botao->isEnabled())
                    return botao;
        return nullptr;
    }

    void Fechar(TPNForm &pTela)
    {
        QPointer<TPNForm> tela(&pTela);
        for (int i = 0; i < 4; ++i)
            FModais.Adicionar([this](QWidget &pDialogo) { Dialogo(pDialogo); });
        pTela.Close();
        Assentar();
        FModais.Descartar();
        if (tela && tela->isVisible())
            Registrar(u"%1 não fechou: %2"_s.arg(Nome(tela), Mensagens.join(u'|')));
    }

    // A modal dialog the entry opened: where it stands, how it is laid out, a lookup's rows;
    // then it is closed.
    void Dialogo(QWidget &pDialogo)
    {
        QTimer::singleShot(0, &pDialogo, [this, janela = QPointer<QWidget>(&pDialogo)] {
            if (!janela)
                return;
            const QPoint desvio = janela->frameGeometry().center() - FMain->frameGeometry().center();
            if (desvio.manhattanLength() > kFolgaCentro)
                Registrar(u"diálogo \"%1\" fora do centro (%2,%3)"_s.arg(janela->windowTitle())
                              .arg(desvio.x())
                              .arg(desvio.y()));
            Verificar(*janela, u"diálogo"_s);
            if (auto *consulta = qobject_cast<TfCns_Generica *>(janela.data()))
                if (consulta->Grid()->model() && consulta->Grid()->model()->rowCount() == 0)
                    Registrar(u"a consulta \"%1\" abriu sem linhas"_s.arg(janela->windowTitle()));
            QTest::keyClick(janela, Qt::Key_Escape);
            if (janela && janela->isVisible())
                janela->close();
        });
    }

    void Verificar(const QWidget &pJanela, const QString &pMomento)
    {
        for (const QString &defeito :
            DefeitosDeDisposicao(pJanela) + DefeitosDeLeitura(pJanela) + TestSupport::TextosCortados(pJanela))
            Registrar(u"%1 (%2): %3"_s.arg(pJanela.windowTitle(), pMomento, defeito));
    }

    void VerificarPrincipal(const QString &pMomento)
    {
        for (const QString &defeito : DefeitosDaJanelaPrincipal(*FMain))
            Registrar(u"janela principal (%1): %2"_s.arg(pMomento, defeito));
    }

    void Registrar(const QString &pDefeito)
    {
        const QString linha = FPrefixo + u": "_s + FEntrada + u": "_s + pDefeito;
        if (!FDefeitos.contains(linha))
            FDefeitos << linha;
    }

    // The rows of the home panels' cards, which come from their queue in the background, arrived.
    static void AguardarCartoes()
    {
        TFilaSerial &fila = TOtr_AtualizacaoMeuSistemaBackground::getInstance()->FilaSerial();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !fila.Executando() && fila.Pendentes() == 0; }, 30000))
            << "the home panels' cards loading";
        Assentar();
    }

    // The events the entry posted, run; the timers of the dialogs' answers among them.
    static void Assentar()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    // The lookup F5 opens in pCaixa, as a person presses it there, read as the walk reads a
    // dialog once its rows are listed, then left with Escape.
    void LerConsulta(QWidget &pCaixa)
    {
        bool aberta = false;
        FModais.Adicionar([&](QWidget &pDialogo) {
            aberta = qobject_cast<TfCns_Generica *>(&pDialogo) != nullptr;
            Dialogo(pDialogo);
        });
        pCaixa.setFocus();
        QTest::keyClick(&pCaixa, Qt::Key_F5);
        Assentar();
        FModais.Descartar();
        if (!aberta)
            Registrar(u"F5 em %1 não abriu a consulta"_s.arg(Nome(&pCaixa)));
    }

    // The screen the menu's entry at pCaminho opens, of the class pClasse.
    TPNForm *AbrirTela(const QStringList &pCaminho, const char *pClasse)
    {
        EXPECT_TRUE(AbrirMenu(pCaminho)) << pCaminho.join(u'>').toStdString();
        Assentar();
        for (TPNForm *tela : TPNForm::Forms())
            if (tela->inherits(pClasse) && tela->isVisible())
                return tela;
        ADD_FAILURE() << pCaminho.join(u'>').toStdString() << ": " << Mensagens.join(u'|').toStdString();
        return nullptr;
    }

    // The main window with what it shows, at both sizes, into the folder CALDRIX_TELAS names.
    void Fotografar(const QString &pNome)
    {
        const QString pasta = qEnvironmentVariable("CALDRIX_TELAS");
        if (pasta.isEmpty())
            return;
        // The status line names the program's own file, not this test's: the installed program
        // beside it (scripts/telas.sh runs the walk from the installation), else the built one.
        const QDir aqui(QCoreApplication::applicationDirPath());
        const QString programa = QFileInfo::exists(aqui.filePath(u"caldrix"_s))
            ? aqui.filePath(u"caldrix"_s)
            : QDir::cleanPath(aqui.filePath(u"../src/caldrix"_s));
        if (auto *usuario = FMain->findChild<QLabel *>(u"Lbl_Usuario"_s))
            usuario->setText(usuario->text().replace(QCoreApplication::applicationFilePath(), programa));
        QString arquivo = FPrefixo + u"-"_s + pNome;
        arquivo.replace(QRegularExpression(u"[^A-Za-z0-9À-ú]+"_s), u"-"_s);
        const QRect original = FMain->geometry();
        for (const QSize tamanho : { QSize(1600, 1000), QSize(1024, 768) }) {
            FMain->resize(tamanho);
            Assentar();
            FMain->grab().save(QDir(pasta).filePath(u"%1-%2x%3.png"_s.arg(arquivo)
                                                        .arg(tamanho.width())
                                                        .arg(tamanho.height())));
        }
        FMain->setGeometry(original);
        Assentar();
    }

    TestSupport::TRespostasModais FModais;
    // The entries that said their screen is not there yet.
    QStringList FSemTela;
    QString FPrefixo;
    QString FEntrada;
    QStringList FDefeitos;
};

// The entries the README lists as opening no screen yet, as the walk names them: the quoted
// captions of each item of its list "Entries without a screen yet".
QStringList SemTelaNoReadme()
{
    QFile arquivo(QDir(TestSupport::SourceDir()).filePath(u"README.md"_s));
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << arquivo.fileName().toStdString();
    const QStringList linhas = QString::fromUtf8(arquivo.readAll()).split(u'\n');
    QStringList entradas;
    auto linha = std::find_if(linhas.begin(), linhas.end(),
        [](const QString &pLinha) { return pLinha.startsWith(u"Entries without a screen yet"_s); });
    if (linha == linhas.end()) {
        ADD_FAILURE() << "the README's list of entries without a screen";
        return entradas;
    }
    for (++linha; linha != linhas.end() && !linha->startsWith(u'#'); ++linha) {
        if (!linha->startsWith(u"- "_s))
            continue;
        QStringList captions;
        for (const QRegularExpressionMatch &caption : QRegularExpression(u"\"([^\"]+)\""_s).globalMatch(*linha))
            captions << caption.captured(1);
        entradas << captions.join(u" > "_s);
    }
    return entradas;
}

// Every entry of the classic menu, and the README's list of those that open no screen yet is
// exactly the entries that say so.
TEST_F(PasseioMenu, EveryEntryOfTheClassicMenuOpensItsScreenWhole)
{
    Passear(TLayout::Classico);
    QStringList lista = SemTelaNoReadme();
    lista.sort();
    FSemTela.sort();
    EXPECT_EQ(FSemTela, lista);
}

TEST_F(PasseioMenu, EveryEntryOfTheDashboardMenuOpensItsScreenWhole)
{
    Passear(TLayout::Dashboard);
}

// The support user's entries, in both layouts: the screens as his rights and his own rows
// show them.
TEST_F(PasseioMenu, EveryEntryOfTheClassicMenuOpensItsScreenWholeForTheSupportUser)
{
    // His own theme row chooses the dashboard: without it he meets the classic layout.
    FObservador->Executar(
        u"delete from SYS_CORES where FK_USUARIO = (select ID from SYS_USUARIO where NOME = 'SUPORTE')"_s);
    Passear(TLayout::Classico, u"SUPORTE"_s);
}

TEST_F(PasseioMenu, EveryEntryOfTheDashboardMenuOpensItsScreenWholeForTheSupportUser)
{
    Passear(TLayout::Dashboard, u"SUPORTE"_s);
}

// The common lookups the screens open, as a person opens them with F5 in their boxes, in both
// layouts: the customer, version, system, user, programmer, tester, project and company-group
// lookups of "Consulta de Tarefas", the employee and company-group lookups of the users screen.
// Each lists its rows as it opens and shows its titles, its filter bar and the rows in sight whole.
TEST_F(PasseioMenu, TheLookupsTheScreensOpenShowTheirRowsWhole)
{
    const struct {
        QStringList Caminho;
        const char *Classe;
        QStringList Caixas;
    } telas[] = {
        { { u"Tarefa"_s, u"Consulta"_s }, "TfCns_Tarefa",
            { u"BtnEd_Cliente"_s, u"BtnEd_Versao"_s, u"BtnEd_Sistema"_s, u"BtnEd_Usuario"_s,
                u"BtnEd_Programador"_s, u"BtnEd_Tester"_s, u"BtnEd_Projeto"_s, u"BtnEd_EmpresaGrupo"_s } },
        { { u"Cadastro"_s, u"Usuário"_s }, "TfCad_Usuario", { u"Ed_Funcionario"_s, u"Ed_GrupoEmpresa"_s } },
    };
    int lidas = 0;
    for (const TLayout layout : { TLayout::Classico, TLayout::Dashboard }) {
        ASSERT_NE(Entrar(u"ADMIN"_s, layout), 0);
        FPrefixo = layout == TLayout::Dashboard ? u"dashboard"_s : u"classico"_s;
        FMain->setGeometry(QRect(QPoint(0, 0), QSize(1600, 1000)));
        Assentar();
        for (const auto &entrada : telas) {
            TPNForm *tela = AbrirTela(entrada.Caminho, entrada.Classe);
            if (!tela)
                continue;
            QPointer<TPNForm> viva(tela);
            for (const QString &nome : entrada.Caixas) {
                FEntrada = entrada.Caminho.join(u" > "_s) + u" > "_s + nome;
                auto *caixa = viva ? viva->findChild<QWidget *>(nome) : nullptr;
                if (!caixa || !caixa->isVisible()) {
                    Registrar(u"sem a caixa à vista"_s);
                    continue;
                }
                LerConsulta(*caixa);
                ++lidas;
            }
            if (viva)
                Fechar(*viva);
        }
    }
    EXPECT_EQ(lidas, 20);
    EXPECT_TRUE(FDefeitos.isEmpty()) << FDefeitos.size() << " faults:\n" << FDefeitos.join(u'\n').toStdString();
}

// The layout explorer as the administrator opens it from its menu entry, at the three sizes of
// the main window: each folder clicked as a person does, its layouts' names and days whole.
TEST_F(PasseioMenu, TheLayoutExplorerShowsEachFoldersLayoutsWhole)
{
    ASSERT_NE(Entrar(u"ADMIN"_s), 0);
    FPrefixo = u"explorador de layouts"_s;
    int lidas = 0;
    for (const QSize tamanho : { QSize(1600, 1000), QSize(1366, 768), QSize(1024, 768) }) {
        FMain->setGeometry(QRect(QPoint(0, 0), tamanho));
        Assentar();
        FEntrada = u"%1x%2"_s.arg(tamanho.width()).arg(tamanho.height());
        NoExplorador(FModais, [&](TRelExplorador &pExplorador) {
            auto *arvore = pExplorador.findChild<QTreeWidget *>(u"Tvw_Pastas"_s);
            auto *itens = pExplorador.findChild<QTableWidget *>(u"Grd_Itens"_s);
            ASSERT_TRUE(arvore && itens);
            for (QTreeWidgetItemIterator no(arvore); *no; ++no) {
                arvore->scrollToItem(*no);
                QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {}, arvore->visualItemRect(*no).center());
                if (itens->rowCount() == 0)
                    continue;
                ++lidas;
                Verificar(pExplorador, (*no)->text(0));
            }
        });
    }
    EXPECT_GT(lidas, 0) << "the folders with layouts";
    EXPECT_TRUE(FDefeitos.isEmpty()) << FDefeitos.size() << " faults:\n" << FDefeitos.join(u'\n').toStdString();
}

// The classic layout's home panel "Meu Sistema" as each user finds it after login, once its
// cards have their rows, at the three sizes of the main window: the cards' titles and the texts
// their repeating rows paint whole (a version's release day, a visit's customer).
TEST_F(PasseioMenu, TheClassicHomePanelShowsEveryCardWhole)
{
    FPrefixo = u"meu sistema"_s;
    // Their own theme rows choose the dashboard: without them they meet the classic layout.
    FObservador->Executar(u"delete from SYS_CORES where FK_USUARIO in "
                          "(select ID from SYS_USUARIO where NOME in ('SUPORTE', 'PROGRAMADOR'))"_s);
    int grades = 0;
    for (const QString &usuario : { u"ADMIN"_s, u"SUPORTE"_s, u"PROGRAMADOR"_s }) {
        ASSERT_NE(Entrar(usuario), 0);
        ASSERT_EQ(Layout(), TLayout::Classico) << usuario.toStdString();
        FEntrada = usuario;
        TfOtr_AtualizacaoMeuSistema *painel = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (TPNForm *tela : TPNForm::Forms())
                    if (auto *achada = qobject_cast<TfOtr_AtualizacaoMeuSistema *>(tela); achada && achada->isVisible())
                        painel = achada;
                return painel != nullptr;
            },
            10000))
            << usuario.toStdString() << "'s home panel";
        AguardarCartoes();
        for (const TDBCtrlGrid *grade : painel->findChildren<TDBCtrlGrid *>())
            if (grade->isVisible() && grade->model() && grade->model()->rowCount() > 0)
                ++grades;
        for (const QSize tamanho : { QSize(1600, 1000), QSize(1366, 768), QSize(1024, 768) }) {
            FMain->setGeometry(QRect(QPoint(0, 0), tamanho));
            Assentar();
            Verificar(*painel, u"%1x%2"_s.arg(tamanho.width()).arg(tamanho.height()));
        }
        std::cout << "[passeio] " << FPrefixo.toStdString() << ": " << usuario.toStdString() << std::endl;
        Resultado(FDefeitos.filter(u": "_s + usuario + u": "_s));
    }
    EXPECT_GT(grades, 0) << "the cards with rows";
    EXPECT_TRUE(FDefeitos.isEmpty()) << FDefeitos.size() << " faults:\n" << FDefeitos.join(u'\n').toStdString();
}

// The dashboard layout's home panel as each user with a card dashboard finds it after login,
// once its cards have loaded, at both sizes of the main window: every card's content whole (a
// table's titles above its rows, nothing cut at the page's right), each donut as large as its
// panel allows.
TEST_F(PasseioMenu, TheDashboardHomePanelShowsEveryCardWhole)
{
    FPrefixo = u"painel inicial"_s;
    for (const QString &usuario : { u"ADMIN"_s, u"TESTADOR"_s, u"PROGRAMADOR"_s }) {
        ASSERT_NE(Entrar(usuario, TLayout::Dashboard), 0);
        FEntrada = usuario;
        auto *painel = dynamic_cast<TfOtr_Dashboard *>(TMainDashboard::PainelInicialInstalado());
        ASSERT_TRUE(painel) << "the home panel";
        TOtr_DashboardItemControllerFMX *carregador = painel->Form()->DashController();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return painel->isVisible() && carregador->ThreadsAtivas() == 0 && !carregador->isLoading(); },
            30000))
            << usuario.toStdString() << "'s cards loading";
        for (const QSize tamanho : { QSize(1600, 1000), QSize(1024, 768) }) {
            FMain->setGeometry(QRect(QPoint(0, 0), tamanho));
            Assentar();
            Verificar(*painel, u"%1x%2"_s.arg(tamanho.width()).arg(tamanho.height()));
        }
        std::cout << "[passeio] " << FPrefixo.toStdString() << ": " << usuario.toStdString() << std::endl;
        Resultado(FDefeitos.filter(u": "_s + usuario + u": "_s));
    }
    EXPECT_TRUE(FDefeitos.isEmpty()) << FDefeitos.size() << " faults:\n" << FDefeitos.join(u'\n').toStdString();
}

// Every fly-out of the dashboard's main menu, opened as a person points at its entry, at both
// sizes of the main window: beside the drop-down that holds its entry, never over it, and
// inside the window.
TEST_F(PasseioMenu, EveryFlyOutOfTheDashboardMenuOpensBesideItsParent)
{
    ASSERT_NE(Entrar(u"ADMIN"_s, TLayout::Dashboard), 0);
    auto *dashboard = qobject_cast<TfMainDashboard2 *>(FMain.get());
    ASSERT_TRUE(dashboard) << "the dashboard layout";
    // The start-up's splash over the window gone, as a person waits for it.
    ASSERT_TRUE(QTest::qWaitFor([] { return TOtr_MainController::getInstance()->FSplash.isNull(); }, 10000));
    Assentar();
    const auto apontar = [](QWidget *pAlvo) { QTest::mouseMove(pAlvo, pAlvo->rect().center()); };
    QStringList defeitos;
    int abertos = 0;
    for (const QSize tamanho : { QSize(1600, 1000), QSize(1024, 768) }) {
        FMain->setGeometry(QRect(QPoint(0, 0), tamanho));
        Assentar();
        const QString onde = u"%1x%2"_s.arg(tamanho.width()).arg(tamanho.height());
        for (T_MenuDinamicoItem *raiz : dashboard->MainMenu()->Items()->Items()) {
            if (!raiz->Visible() || raiz->Items().isEmpty())
                continue;
            for (T_MenuDinamicoItem *entrada : raiz->Items()) {
                if (!entrada->Visible() || entrada->Items().isEmpty())
                    continue;
                const QString caminho = onde + u": "_s + raiz->Caption() + u" > "_s + entrada->Caption();
                apontar(raiz->PanelLinha());
                if (!QTest::qWaitFor([&] { return entrada->PanelLinha()->isVisible(); }, 2000)) {
                    defeitos << caminho + u": a entrada não apareceu"_s;
                    continue;
                }
                apontar(entrada->PanelLinha());
                if (!QTest::qWaitFor([&] { return entrada->PanelItens()->isVisible(); }, 2000)) {
                    defeitos << caminho + u": o submenu não abriu"_s;
                    continue;
                }
                ++abertos;
                const QRect pai = raiz->PanelItens()->geometry();
                const QRect submenu = entrada->PanelItens()->geometry();
                if (submenu.intersects(pai))
                    defeitos << caminho + u": submenu em %1+%2 sobre o menu em %3+%4"_s.arg(submenu.x())
                                              .arg(submenu.width())
                                              .arg(pai.x())
                                              .arg(pai.width());
                if (!FMain->rect().contains(submenu))
                    defeitos << caminho + u": submenu fora da janela (%1,%2 %3x%4)"_s.arg(submenu.x())
                                              .arg(submenu.y())
                                              .arg(submenu.width())
                                              .arg(submenu.height());
            }
            // The pointer away from the menu, on a corner no drop-down of it covers: it closes.
            const QRect janela = FMain->rect().adjusted(5, 5, -5, -5);
            for (const QPoint canto : { janela.bottomLeft(), janela.bottomRight(), janela.center() }) {
                const QList<T_MenuDinamicoItem *> ramos = QList<T_MenuDinamicoItem *> { raiz } + raiz->Items().values();
                if (std::none_of(ramos.begin(), ramos.end(), [&](const T_MenuDinamicoItem *pRamo) {
                        return pRamo->PanelItens() && pRamo->PanelItens()->geometry().contains(canto);
                    })) {
                    QTest::mouseMove(FMain.get(), canto);
                    break;
                }
            }
            if (!QTest::qWaitFor([&] { return !raiz->PanelItens()->isVisible(); }, 2000))
                defeitos << onde + u": "_s + raiz->Caption() + u": o menu não fechou"_s;
        }
    }
    EXPECT_GT(abertos, 0) << "the menu's sub-menus";
    EXPECT_TRUE(defeitos.isEmpty()) << defeitos.size() << " faults:\n" << defeitos.join(u'\n').toStdString();
}

// The support user's entries he has no right to stand greyed out in both layouts, and a click
// on one opens nothing and says nothing.
TEST_F(PasseioMenu, AnEntryWithoutTheRightIsGreyedOutAndAClickDoesNothing)
{
    for (const TLayout layout : { TLayout::Classico, TLayout::Dashboard }) {
        ASSERT_NE(Entrar(u"SUPORTE"_s, layout), 0);
        const qsizetype telas = TPNForm::Forms().size();
        Mensagens.clear();
        if (auto *dashboard = qobject_cast<TfMainDashboard2 *>(FMain.get())) {
            QList<T_MenuDinamicoItem *> vedadas;
            QList<T_MenuDinamicoItem *> pendentes { dashboard->MainMenu()->Items() };
            while (!pendentes.isEmpty())
                for (T_MenuDinamicoItem *item : pendentes.takeFirst()->Items()) {
                    if (!item->Items().isEmpty())
                        pendentes << item;
                    else if (item->Visible() && !item->Enabled())
                        vedadas << item;
                }
            ASSERT_FALSE(vedadas.isEmpty()) << "the dashboard's entries the support user has no right to";
            vedadas.first()->Clique();
        } else {
            QMenu *menu = nullptr;
            QAction *vedada = nullptr;
            QList<QMenu *> menus;
            for (QAction *acao : BarraDeMenu()->actions())
                if (acao->menu())
                    menus << acao->menu();
            while (!menus.isEmpty() && !vedada) {
                QMenu *atual = menus.takeFirst();
                for (QAction *acao : atual->actions()) {
                    if (acao->menu())
                        menus << acao->menu();
                    else if (!acao->isSeparator() && acao->isVisible() && !acao->isEnabled() && !vedada) {
                        vedada = acao;
                        menu = atual;
                    }
                }
            }
            ASSERT_TRUE(vedada) << "the classic menu's entries the support user has no right to";
            menu->popup(FMain->geometry().center());
            ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(vedada).center());
            menu->close();
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(TPNForm::Forms().size(), telas);
        EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
    }
}

} // namespace

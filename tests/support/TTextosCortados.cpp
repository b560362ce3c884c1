#include "TTextosCortados.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <climits>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TestSupport {

namespace {

constexpr int kSemLimite = INT_MAX / 4;

QString Nome(const QWidget *pWidget)
{
    const QString nome = pWidget->objectName();
    return QString::fromLatin1(pWidget->metaObject()->className())
        + (nome.isEmpty() ? QString() : u" "_s + nome);
}

// The part of pWidget a person sees, in its own coordinates: its rectangle clipped by every
// parent's up to its window. Inside a scroll area that can scroll one way nothing clips that
// way: what lies beyond is reached by scrolling.
QRect Visivel(const QWidget &pWidget)
{
    QRect area = pWidget.rect();
    QPoint origem(0, 0);
    bool rolaNaLargura = false;
    bool rolaNaAltura = false;
    for (const QWidget *filho = &pWidget; !filho->isWindow() && filho->parentWidget();
         filho = filho->parentWidget()) {
        const QWidget *pai = filho->parentWidget();
        origem += filho->pos();
        if (auto *rolagem = qobject_cast<const QAbstractScrollArea *>(pai->parentWidget());
            rolagem && rolagem->viewport() == pai) {
            rolaNaLargura = rolaNaLargura || rolagem->horizontalScrollBar()->maximum() > 0;
            rolaNaAltura = rolaNaAltura || rolagem->verticalScrollBar()->maximum() > 0;
        }
        QRect corte = pai->rect().translated(-origem);
        if (rolaNaLargura)
            corte.setLeft(-kSemLimite), corte.setRight(kSemLimite);
        if (rolaNaAltura)
            corte.setTop(-kSemLimite), corte.setBottom(kSemLimite);
        area &= corte;
    }
    return area;
}

// One text and where it is drawn: the room it needs, the room its widget gives it and how it
// stands there. It is cut when it needs more room than it has, or when what it covers of its
// room is not all in sight.
struct TTexto {
    QString Oque;
    QString Texto;
    QSize Precisa;
    QRect Area;
    Qt::Alignment Alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
};

void Conferir(const QWidget &pWidget, const TTexto &pTexto, const QRect &pVisivel, QStringList &pDefeitos)
{
    const bool cabe
        = pTexto.Precisa.width() <= pTexto.Area.width() && pTexto.Precisa.height() <= pTexto.Area.height();
    const QRect ocupa = QStyle::alignedRect(pWidget.layoutDirection(), pTexto.Alinhamento,
        pTexto.Precisa.boundedTo(pTexto.Area.size()).expandedTo(QSize(1, 1)), pTexto.Area);
    // A text out of sight altogether (a closed box's, a screen's past the window's edge) is
    // not read at all; one that shows in part is cut.
    const QRect visto = ocupa & pVisivel;
    if ((cabe && visto == ocupa) || visto.isEmpty())
        return;
    QString texto = pTexto.Texto.simplified();
    if (texto.size() > 60)
        texto = texto.left(57) + u"..."_s;
    pDefeitos << u"%1 \"%2\" cortado (precisa %3x%4, tem %5x%6, à vista %7x%8)"_s.arg(pTexto.Oque, texto)
                     .arg(pTexto.Precisa.width())
                     .arg(pTexto.Precisa.height())
                     .arg(pTexto.Area.width())
                     .arg(pTexto.Area.height())
                     .arg(visto.width())
                     .arg(visto.height());
}

// One glyph of the icon font (a private-use character): a picture, as large as its ink.
bool EhGlifo(const QString &pTexto)
{
    const QString texto = pTexto.trimmed();
    return texto.size() == 1 && texto.front().category() == QChar::Other_PrivateUse;
}

// A number, a date or a time reads as one word: broken at its blank it is broken inside.
bool UmaPalavra(const QString &pTexto)
{
    static const QRegularExpression kNumero(u"^[\\d\\s/:.,+-]+$"_s);
    return kNumero.match(pTexto.trimmed()).hasMatch();
}

// The room a text takes in pLargura: its own lines, or with word wrap the lines it breaks into,
// a word wider than the line standing out of it. A glyph's ink is rounded outward to whole
// pixels on each side: its faint edge may pass its box by one.
QSize Tamanho(const QFontMetrics &pMedidas, const QString &pTexto, int pFlags = Qt::TextShowMnemonic,
    bool pQuebra = false, int pLargura = kSemLimite)
{
    if (EhGlifo(pTexto))
        return pMedidas.tightBoundingRect(pTexto.trimmed()).size() - QSize(1, 1);
    if (!pQuebra || UmaPalavra(pTexto))
        return pMedidas.size(pFlags, pTexto);
    return pMedidas
        .boundingRect(QRect(0, 0, std::max(pLargura, 1), kSemLimite), pFlags | Qt::TextWordWrap, pTexto)
        .size();
}

// What of a caption's text takes room that shows: the blanks at the end it is not aligned to
// run past its box unseen.
QString Desenhado(const QLabel &pRotulo)
{
    QString texto = pRotulo.text();
    const Qt::Alignment alinhamento = QStyle::visualAlignment(pRotulo.layoutDirection(), pRotulo.alignment());
    if (alinhamento & Qt::AlignLeft)
        while (texto.endsWith(u' '))
            texto.chop(1);
    else if (alinhamento & Qt::AlignRight)
        while (texto.startsWith(u' '))
            texto.remove(0, 1);
    return texto;
}

// The room QLabel draws its text in: inside its frame and margin, less the indent a framed
// label gives its text.
QRect AreaDoRotulo(const QLabel &pRotulo)
{
    const int margem = pRotulo.margin();
    QRect area = pRotulo.contentsRect().adjusted(margem, margem, -margem, -margem);
    int recuo = pRotulo.indent();
    if (recuo < 0 && pRotulo.frameWidth() > 0)
        recuo = pRotulo.fontMetrics().horizontalAdvance(u'x') / 2 - margem;
    if (recuo > 0) {
        const Qt::Alignment alinhamento
            = QStyle::visualAlignment(pRotulo.layoutDirection(), pRotulo.alignment());
        if (alinhamento & Qt::AlignLeft)
            area.setLeft(area.left() + recuo);
        if (alinhamento & Qt::AlignRight)
            area.setRight(area.right() - recuo);
        if (alinhamento & Qt::AlignTop)
            area.setTop(area.top() + recuo);
        if (alinhamento & Qt::AlignBottom)
            area.setBottom(area.bottom() - recuo);
    }
    return area;
}

void Rotulo(const QLabel &pRotulo, QStringList &pDefeitos)
{
    const QString texto = pRotulo.text();
    if (texto.trimmed().isEmpty())
        return;
    const QRect area = AreaDoRotulo(pRotulo);
    QSize precisa;
    if (pRotulo.textFormat() == Qt::RichText
        || (pRotulo.textFormat() == Qt::AutoText && Qt::mightBeRichText(texto))) {
        QTextDocument documento;
        documento.setDefaultFont(pRotulo.font());
        documento.setDocumentMargin(0);
        documento.setHtml(texto);
        if (pRotulo.wordWrap())
            documento.setTextWidth(area.width());
        precisa = QSize(int(std::ceil(documento.idealWidth())), int(std::ceil(documento.size().height())));
    } else {
        precisa = Tamanho(pRotulo.fontMetrics(), Desenhado(pRotulo),
            pRotulo.buddy() ? int(Qt::TextShowMnemonic) : 0, pRotulo.wordWrap(), area.width());
    }
    Conferir(pRotulo, { u"rótulo "_s + Nome(&pRotulo), texto, precisa, area, pRotulo.alignment() },
        Visivel(pRotulo), pDefeitos);
}

void BotaoDePressao(const QPushButton &pBotao, QStringList &pDefeitos)
{
    if (pBotao.text().trimmed().isEmpty())
        return;
    QStyleOptionButton opcao;
    opcao.initFrom(&pBotao);
    opcao.features = QStyleOptionButton::None;
    if (pBotao.isFlat())
        opcao.features |= QStyleOptionButton::Flat;
    if (pBotao.menu())
        opcao.features |= QStyleOptionButton::HasMenu;
    if (pBotao.autoDefault())
        opcao.features |= QStyleOptionButton::AutoDefaultButton;
    if (pBotao.isDefault())
        opcao.features |= QStyleOptionButton::DefaultButton;
    opcao.text = pBotao.text();
    opcao.icon = pBotao.icon();
    opcao.iconSize = pBotao.iconSize();
    const QRect area = pBotao.style()->subElementRect(QStyle::SE_PushButtonContents, &opcao, &pBotao);
    QSize precisa = Tamanho(pBotao.fontMetrics(), opcao.text);
    if (!opcao.icon.isNull())
        precisa.rwidth() += opcao.iconSize.width() + 4;
    if (pBotao.menu())
        precisa.rwidth() += pBotao.style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opcao, &pBotao);
    Conferir(pBotao, { u"botão "_s + Nome(&pBotao), opcao.text, precisa, area, Qt::AlignCenter },
        Visivel(pBotao), pDefeitos);
}

void Marca(const QAbstractButton &pMarca, QStyle::SubElement pConteudo, QStringList &pDefeitos)
{
    if (pMarca.text().trimmed().isEmpty())
        return;
    QStyleOptionButton opcao;
    opcao.initFrom(&pMarca);
    opcao.text = pMarca.text();
    opcao.icon = pMarca.icon();
    opcao.iconSize = pMarca.iconSize();
    const QRect area = pMarca.style()->subElementRect(pConteudo, &opcao, &pMarca);
    QSize precisa = Tamanho(pMarca.fontMetrics(), opcao.text);
    if (!opcao.icon.isNull())
        precisa.rwidth() += opcao.iconSize.width() + 4;
    Conferir(pMarca, { u"marca "_s + Nome(&pMarca), opcao.text, precisa, area }, Visivel(pMarca), pDefeitos);
}

void BotaoDeFerramenta(const QToolButton &pBotao, QStringList &pDefeitos)
{
    if (pBotao.toolButtonStyle() == Qt::ToolButtonIconOnly || pBotao.text().trimmed().isEmpty())
        return;
    QStyleOptionToolButton opcao;
    opcao.initFrom(&pBotao);
    opcao.text = pBotao.text();
    opcao.icon = pBotao.icon();
    opcao.iconSize = pBotao.iconSize();
    opcao.toolButtonStyle = pBotao.toolButtonStyle();
    opcao.subControls = QStyle::SC_ToolButton;
    if (pBotao.popupMode() == QToolButton::MenuButtonPopup) {
        opcao.subControls |= QStyle::SC_ToolButtonMenu;
        opcao.features |= QStyleOptionToolButton::MenuButtonPopup;
    }
    const int moldura = pBotao.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, &pBotao);
    const QRect area = pBotao.style()
                           ->subControlRect(QStyle::CC_ToolButton, &opcao, QStyle::SC_ToolButton, &pBotao)
                           .adjusted(moldura, moldura, -moldura, -moldura);
    QSize precisa = Tamanho(pBotao.fontMetrics(), opcao.text);
    const bool icone = !opcao.icon.isNull() && opcao.toolButtonStyle != Qt::ToolButtonTextOnly;
    if (icone && opcao.toolButtonStyle == Qt::ToolButtonTextUnderIcon)
        precisa = QSize(
            std::max(precisa.width(), opcao.iconSize.width()), precisa.height() + opcao.iconSize.height());
    else if (icone)
        precisa.rwidth() += opcao.iconSize.width() + 4;
    Conferir(pBotao, { u"botão "_s + Nome(&pBotao), opcao.text, precisa, area, Qt::AlignCenter },
        Visivel(pBotao), pDefeitos);
}

// A line edit draws its text inside its frame, its text margins, the buttons it holds and a
// margin of 2 px each side; a longer text scrolls inside it, partly hidden.
void Edicao(const QLineEdit &pEdicao, QStringList &pDefeitos)
{
    const QString texto = pEdicao.displayText().isEmpty() ? pEdicao.placeholderText() : pEdicao.displayText();
    if (texto.trimmed().isEmpty())
        return;
    QStyleOptionFrame opcao;
    opcao.initFrom(&pEdicao);
    opcao.lineWidth = pEdicao.hasFrame()
        ? pEdicao.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, &pEdicao)
        : 0;
    opcao.midLineWidth = 0;
    opcao.state |= QStyle::State_Sunken;
    QRect area = pEdicao.style()->subElementRect(QStyle::SE_LineEditContents, &opcao, &pEdicao);
    area = area.marginsRemoved(pEdicao.textMargins());
    for (const QWidget *dentro : pEdicao.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (dentro->isVisibleTo(&pEdicao) && area.intersects(dentro->geometry()))
            area.setWidth(area.width() - dentro->width());
    constexpr int kMargem = 2;
    area.adjust(kMargem, 0, -kMargem, 0);
    Conferir(pEdicao,
        { u"caixa "_s + Nome(&pEdicao), texto, QSize(pEdicao.fontMetrics().horizontalAdvance(texto), 0), area,
            pEdicao.alignment() },
        Visivel(pEdicao), pDefeitos);
}

// A closed list shows its current item in its edit field (an editable one in its line edit),
// 1 px in from each side. A style sheet that gives the box no padding leaves the drawing of
// the item to the program's style, with that style's field.
void Lista(const QComboBox &pLista, QStringList &pDefeitos)
{
    if (pLista.isEditable() || pLista.currentText().trimmed().isEmpty())
        return;
    QStyleOptionComboBox opcao;
    opcao.initFrom(&pLista);
    opcao.editable = false;
    opcao.frame = pLista.hasFrame();
    opcao.currentText = pLista.currentText();
    opcao.currentIcon = pLista.itemIcon(pLista.currentIndex());
    opcao.iconSize = pLista.iconSize();
    opcao.subControls = QStyle::SC_All;
    QRect area
        = pLista.style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, &pLista);
    if (QStyle *programa = QApplication::style(); programa != pLista.style())
        area &= programa->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, &pLista);
    area.adjust(1, 0, -1, 0);
    int precisa = pLista.fontMetrics().horizontalAdvance(opcao.currentText);
    if (!opcao.currentIcon.isNull())
        precisa += opcao.iconSize.width() + 4;
    Conferir(pLista, { u"caixa "_s + Nome(&pLista), opcao.currentText, QSize(precisa, 0), area },
        Visivel(pLista), pDefeitos);
}

// The titles of the columns whose whole width shows: a sorted column's arrow and a title's icon
// take their room, and the style bolds the titles of the columns the selection crosses.
void Titulos(const QHeaderView &pTitulos, QStringList &pDefeitos)
{
    const QAbstractItemModel *modelo = pTitulos.model();
    if (pTitulos.orientation() != Qt::Horizontal || !modelo)
        return;
    const QStyle *estilo = pTitulos.style();
    const int margem = estilo->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &pTitulos);
    const QRect visivel = Visivel(*pTitulos.viewport());
    for (int coluna = 0; coluna < pTitulos.count(); ++coluna) {
        const int largura = pTitulos.sectionSize(coluna);
        const int inicio = pTitulos.sectionViewportPosition(coluna);
        if (pTitulos.isSectionHidden(coluna) || largura == 0 || inicio < 0
            || inicio + largura > pTitulos.viewport()->width())
            continue;
        const QString texto = modelo->headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString();
        if (texto.trimmed().isEmpty())
            continue;
        QStyleOptionHeader opcao;
        opcao.initFrom(&pTitulos);
        opcao.state |= QStyle::State_Horizontal;
        opcao.rect = QRect(inicio, 0, largura, pTitulos.viewport()->height());
        opcao.section = coluna;
        opcao.text = texto;
        if (pTitulos.isSortIndicatorShown() && pTitulos.sortIndicatorSection() == coluna)
            opcao.sortIndicator = pTitulos.sortIndicatorOrder() == Qt::AscendingOrder
                ? QStyleOptionHeader::SortDown
                : QStyleOptionHeader::SortUp;
        QRect area = estilo->subElementRect(QStyle::SE_HeaderLabel, &opcao, &pTitulos);
        if (!modelo->headerData(coluna, Qt::Horizontal, Qt::DecorationRole).isNull())
            area.setLeft(
                area.left() + estilo->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &pTitulos) + margem);
        const QVariant fonteDoModelo = modelo->headerData(coluna, Qt::Horizontal, Qt::FontRole);
        QFont fonte = fonteDoModelo.canConvert<QFont>() ? fonteDoModelo.value<QFont>() : pTitulos.font();
        if (pTitulos.highlightSections())
            fonte.setBold(true);
        const QVariant alinhamento = modelo->headerData(coluna, Qt::Horizontal, Qt::TextAlignmentRole);
        const QSize precisa(QFontMetrics(fonte).size(0, texto).width(), 0);
        Conferir(*pTitulos.viewport(),
            { u"título de coluna de "_s + Nome(pTitulos.parentWidget()), texto, precisa, area,
                alinhamento.isValid() ? Qt::Alignment(alinhamento.toInt()) : pTitulos.defaultAlignment() },
            visivel, pDefeitos);
    }
}

// The cells a table shows whole, in the rows it shows: the room its delegate asks for the cell
// as it paints it (its font and colours of the row, the icon, the check box, the style's
// margins; a wrapped text at the cell's width) against the cell. One fault per column.
void Celulas(const QTableView &pGrade, QStringList &pDefeitos)
{
    const QAbstractItemModel *modelo = pGrade.model();
    if (!modelo || modelo->rowCount() == 0)
        return;
    const QWidget &janela = *pGrade.viewport();
    const QRect visivel = Visivel(janela);
    int ultima = pGrade.rowAt(janela.height() - 1);
    if (ultima < 0)
        ultima = modelo->rowCount() - 1;
    for (int coluna = 0; coluna < modelo->columnCount(); ++coluna) {
        if (pGrade.isColumnHidden(coluna))
            continue;
        for (int linha = std::max(pGrade.rowAt(0), 0); linha <= ultima; ++linha) {
            const QModelIndex indice = modelo->index(linha, coluna);
            const QRect celula = pGrade.visualRect(indice);
            const QString texto = indice.data(Qt::DisplayRole).toString();
            if (pGrade.isRowHidden(linha) || celula.isEmpty() || !janela.rect().contains(celula)
                || pGrade.indexWidget(indice) || texto.trimmed().isEmpty())
                continue;
            QStyleOptionViewItem opcao;
            opcao.initFrom(&pGrade);
            opcao.rect = celula;
            opcao.font = pGrade.font();
            opcao.fontMetrics = pGrade.fontMetrics();
            opcao.showDecorationSelected = true;
            if (pGrade.selectionModel() && pGrade.selectionModel()->isSelected(indice))
                opcao.state |= QStyle::State_Selected;
            if (pGrade.wordWrap() && !UmaPalavra(texto))
                opcao.features |= QStyleOptionViewItem::WrapText;
            const QSize precisa = pGrade.itemDelegateForIndex(indice)->sizeHint(opcao, indice);
            const qsizetype antes = pDefeitos.size();
            Conferir(janela,
                { u"célula (coluna \"%1\") de %2"_s.arg(
                      modelo->headerData(coluna, Qt::Horizontal).toString(), Nome(&pGrade)),
                    texto, precisa, celula },
                visivel, pDefeitos);
            if (pDefeitos.size() > antes)
                break;
        }
    }
}

// A widget that paints texts of its own (a card's repeating rows) says what it paints and where:
// each text is read as a caption in that room.
bool Pintados(const QWidget &pWidget, QStringList &pDefeitos)
{
    if (pWidget.metaObject()->indexOfMethod("TextosPintados()") < 0)
        return false;
    QVariantList textos;
    QMetaObject::invokeMethod(const_cast<QWidget *>(&pWidget), "TextosPintados", Qt::DirectConnection,
        Q_RETURN_ARG(QVariantList, textos));
    const QRect visivel = Visivel(pWidget);
    for (const QVariant &item : std::as_const(textos)) {
        const QVariantMap texto = item.toMap();
        const QString escrito = texto.value(u"texto"_s).toString();
        if (escrito.trimmed().isEmpty())
            continue;
        // Measured unrounded: a painter elides a text that passes its room by a fraction of a pixel.
        const QFontMetricsF medidas(texto.value(u"fonte"_s).value<QFont>());
        const int largura = int(std::ceil(medidas.horizontalAdvance(escrito)));
        Conferir(pWidget,
            { u"texto pintado de "_s + Nome(&pWidget), escrito, QSize(largura, 0),
                texto.value(u"area"_s).toRect(), Qt::Alignment(texto.value(u"alinhamento"_s).toInt()) },
            visivel, pDefeitos);
    }
    return true;
}

} // namespace

QStringList TextosCortados(const QWidget &pJanela)
{
    QStringList defeitos;
    for (const QWidget *widget : pJanela.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&pJanela) || widget->isWindow() || Visivel(*widget).isEmpty())
            continue;
        if (Pintados(*widget, defeitos))
            continue;
        if (auto *rotulo = qobject_cast<const QLabel *>(widget))
            Rotulo(*rotulo, defeitos);
        else if (auto *botao = qobject_cast<const QPushButton *>(widget))
            BotaoDePressao(*botao, defeitos);
        else if (auto *marca = qobject_cast<const QCheckBox *>(widget))
            Marca(*marca, QStyle::SE_CheckBoxContents, defeitos);
        else if (auto *opcao = qobject_cast<const QRadioButton *>(widget))
            Marca(*opcao, QStyle::SE_RadioButtonContents, defeitos);
        else if (auto *ferramenta = qobject_cast<const QToolButton *>(widget))
            BotaoDeFerramenta(*ferramenta, defeitos);
        else if (auto *edicao = qobject_cast<const QLineEdit *>(widget))
            Edicao(*edicao, defeitos);
        else if (auto *lista = qobject_cast<const QComboBox *>(widget))
            Lista(*lista, defeitos);
        else if (auto *titulos = qobject_cast<const QHeaderView *>(widget))
            Titulos(*titulos, defeitos);
        else if (auto *grade = qobject_cast<const QTableView *>(widget))
            Celulas(*grade, defeitos);
    }
    return defeitos;
}

} // namespace TestSupport

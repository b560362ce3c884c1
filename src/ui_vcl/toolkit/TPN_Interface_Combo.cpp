#include "ui_vcl/toolkit/TPN_Interface.h"

#include "core/TExceptions.h"
#include "core/TPN_Geral.h"
#include "core/TTipoComum.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseSistema.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNIcones.h"
#include "widgets/TPNTeclado.h"
#include "ui_vcl/toolkit/TPNDataLink.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace {

constexpr int kCorItemDesabilitado = 7171437;
constexpr int kVerdeAcao = 12639424;
constexpr int kLarguraIlimitada = 32767;
constexpr int kTamanhoFiguraAdicionar = 16;
constexpr quint16 kVkF5 = 116;

QColor CorDe(int pCorBgr)
{
    return QColor(pCorBgr & 0xFF, (pCorBgr >> 8) & 0xFF, (pCorBgr >> 16) & 0xFF);
}

// Owner drawing of a combo's list: each item goes to the chosen painter.
class TPNComboItemDelegate : public QStyledItemDelegate {
public:
    TPNComboItemDelegate(QComboBox *pCombo, TPN_Interface::TDrawComboBoxItem pDesenho)
        : QStyledItemDelegate(pCombo)
        , FCombo(pCombo)
        , FDesenho(std::move(pDesenho))
    {
    }

    void paint(
        QPainter *pPainter, const QStyleOptionViewItem &pOpcao, const QModelIndex &pIndice) const override
    {
        pPainter->save();
        pPainter->setFont(pOpcao.font);
        pPainter->setBrush(pOpcao.state.testFlag(QStyle::State_Selected) ? pOpcao.palette.highlight()
                                                                         : pOpcao.palette.base());
        pPainter->setPen(pOpcao.state.testFlag(QStyle::State_Selected)
                ? pOpcao.palette.color(QPalette::HighlightedText)
                : pOpcao.palette.color(QPalette::Text));
        FDesenho(FCombo, pPainter, pIndice.row(), pOpcao.rect, pOpcao.state);
        pPainter->restore();
    }

private:
    QComboBox *FCombo;
    TPN_Interface::TDrawComboBoxItem FDesenho;
};

void CorDaFonte(QComboBox *pCombo, QPainter *pCanvas, QStyle::State pState)
{
    if (!pCombo->isEnabled())
        pCanvas->setPen(CorDe(kCorItemDesabilitado));
    else if (!pState.testFlag(QStyle::State_Selected))
        pCanvas->setPen(CorDe(CoresSistema().CorFont));
}

void Preencher(QPainter *pCanvas, const QRect &pRect)
{
    pCanvas->fillRect(pRect, pCanvas->brush());
}

void EscreverItem(QPainter *pCanvas, const QRect &pRect, const QString &pTexto)
{
    pCanvas->drawText(pRect.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, pTexto);
}

void EstiloDeAcao(QPainter *pCanvas)
{
    QFont fonte = pCanvas->font();
    fonte.setBold(true);
    pCanvas->setFont(fonte);
    const TCoresSistema &cores = CoresSistema();
    if (cores.Tipo == TSysTheme::TSysTheme_Dashboard2) {
        pCanvas->setBrush(CorDe(cores.CorReadOnly));
        pCanvas->setPen(CorDe(cores.CorFontLabelDestaque));
    } else {
        pCanvas->setBrush(CorDe(TPN_Geral::EscureceCor(kVerdeAcao, 20)));
        pCanvas->setPen(Qt::black);
    }
}

void AdicionarItemDeAcao(QComboBox *pComboBox, const QString &pItem)
{
    pComboBox->addItem(pItem);
    if (qobject_cast<TPNComboBox *>(pComboBox))
        TPN_Interface::SetDrawComboBoxItem(pComboBox, &TPN_Interface::DrawComboBoxItemAdd);
}

TBaseSistema *RegistroDoCombo(QObject *pCombo)
{
    const TPNFieldDataLink *link = TPNFieldDataLink::De(pCombo);
    TDataSet *dataSet = link ? link->DataSet() : nullptr;
    auto *registro = dataSet ? qobject_cast<TBaseSistema *>(dataSet->parent()) : nullptr;
    return registro && registro->DtSet() == dataSet ? registro : nullptr;
}

QSize Medir(const QFontMetrics &pMetrica, const QString &pText, int pMaxWidth)
{
    const int largura = pMaxWidth < 1 ? kLarguraIlimitada : pMaxWidth;
    const int quebra = pMaxWidth > 0 ? Qt::TextWordWrap : 0;
    return pMetrica
        .boundingRect(QRect(0, 0, largura, kLarguraIlimitada), Qt::AlignLeft | Qt::AlignTop | quebra, pText)
        .size();
}

} // namespace

void TPN_Interface::SetDrawComboBoxItem(QComboBox *pComboBox, TDrawComboBoxItem pDesenho)
{
    pComboBox->setItemDelegate(new TPNComboItemDelegate(pComboBox, std::move(pDesenho)));
}

void TPN_Interface::DrawComboBoxItemDefault(
    QComboBox *Control, QPainter *Canvas, int Index, const QRect &Rect, QStyle::State State)
{
    CorDaFonte(Control, Canvas, State);
    Preencher(Canvas, Rect);
    EscreverItem(Canvas, Rect, Control->itemText(Index));
}

void TPN_Interface::DrawComboBoxItemAdd(
    QComboBox *Control, QPainter *Canvas, int Index, const QRect &Rect, QStyle::State State)
{
    if (!qobject_cast<TPNComboBox *>(Control))
        throw TExceptionValidacao(QStringLiteral("Componente inválido!"));
    CorDaFonte(Control, Canvas, State);
    const int total = Control->count();
    if (Index == total - 2 || Index == total - 1)
        EstiloDeAcao(Canvas);
    Preencher(Canvas, Rect);
    if (Index == total - 2) {
        const QPixmap figura
            = TPNIcones::Icone(TPNIcone::Mais, Canvas->pen().color()).pixmap(kTamanhoFiguraAdicionar);
        Canvas->drawPixmap(Rect.right() - kTamanhoFiguraAdicionar - 2, Rect.top() + 1, figura);
    }
    EscreverItem(Canvas, Rect, Control->itemText(Index).trimmed());
}

void TPN_Interface::AddItemAtualizarComboBox(QComboBox *pComboBox)
{
    AdicionarItemDeAcao(pComboBox, QStringLiteral("ATUALIZAR LISTA          "));
}

void TPN_Interface::AddItemIncluirComboBox(QComboBox *pComboBox)
{
    AdicionarItemDeAcao(pComboBox, QStringLiteral("INCLUIR NOVO [F5]          "));
}

void TPN_Interface::PopulaComboBoxList(
    TPNComboBox *pComboBox, const QStringList &pDescList, const QStringList &pIdList)
{
    TPNFieldDataLink *link = TPNFieldDataLink::De(pComboBox);
    const bool preencher = !pDescList.isEmpty() && !pIdList.isEmpty();
    if (link && !preencher)
        return;
    {
        const QSignalBlocker silencio(pComboBox);
        pComboBox->clear();
        if (preencher)
            for (qsizetype i = 0; i < pDescList.size(); ++i)
                pComboBox->addItem(pDescList[i], i < pIdList.size() ? QVariant(pIdList[i]) : QVariant());
    }
    if (link)
        link->Refresh();
}

void TPN_Interface::DBComboBox_Incluir(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    Q_UNUSED(Shift);
    auto *combo = qobject_cast<QComboBox *>(Sender);
    if (!combo || Key != kVkF5 || combo->count() == 0)
        return;
    const int ultimo = combo->count() - 1;
    if (combo->currentIndex() == ultimo)
        Q_EMIT combo->currentIndexChanged(ultimo);
    else
        combo->setCurrentIndex(ultimo);
}

void TPN_Interface::DBComboBox_SetNullOnDelete(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    Q_UNUSED(Shift);
    if (Key != TPNTeclado::VK_DELETE || !qobject_cast<TPNComboBox *>(Sender))
        return;
    TBaseSistema *registro = RegistroDoCombo(Sender);
    if (!registro)
        return;
    const TDataSetState estado = registro->DtSet()->State();
    if (estado != dsEdit && estado != dsInsert)
        registro->Editar();
    registro->Campo(TPNFieldDataLink::De(Sender)->FieldName())->Clear();
}

void TPN_Interface::DBComboBox_SetNullOnDeleteAndIncluir(
    QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == kVkF5)
        DBComboBox_Incluir(Sender, Key, Shift);
    else
        DBComboBox_SetNullOnDelete(Sender, Key, Shift);
}

QSize TPN_Interface::MeasureText(const QFont &pFont, const QString &pText, int pMaxWidth)
{
    if (pText.isEmpty())
        return QSize(0, 0);
    const QFontMetrics metrica(pFont);
    QSize tamanho = Medir(metrica, pText, pMaxWidth);
    if (tamanho.height() == 0)
        tamanho.setHeight(metrica.height());
    return tamanho;
}

QSize TPN_Interface::MeasureText(QPainter *pCanvas, const QString &pText, int pMaxWidth)
{
    if (pText.isEmpty())
        return QSize(0, 0);
    const QFontMetrics metrica = pCanvas->fontMetrics();
    QSize tamanho = Medir(metrica, pText, pMaxWidth);
    if (tamanho.height() == 0)
        tamanho.setHeight(metrica.boundingRect(QStringLiteral("Wg")).height());
    return tamanho;
}

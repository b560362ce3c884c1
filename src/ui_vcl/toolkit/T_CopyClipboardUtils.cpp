#include "ui_vcl/toolkit/T_CopyClipboardUtils.h"

#include "access/TPN_Mensagem.h"
#include "widgets/TPNControles.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>

#include <optional>

namespace {

// The nearest kit control the click reached: a memo receives its clicks on its viewport.
QWidget *ControleDoClique(QObject *pObjeto)
{
    for (QObject *atual = pObjeto; atual; atual = atual->parent()) {
        if (qobject_cast<TPNEdit *>(atual) || qobject_cast<TPNLabel *>(atual)
            || qobject_cast<TPNMemo *>(atual) || qobject_cast<TPNComboBox *>(atual))
            return static_cast<QWidget *>(atual);
        if (atual->isWidgetType() && static_cast<QWidget *>(atual)->isWindow())
            return nullptr;
    }
    return nullptr;
}

bool Bloqueado(const QWidget &pControle, bool pSomenteLeitura)
{
    return !pControle.isEnabled() || pSomenteLeitura;
}

struct TRecusa { };

// The text to copy; nothing for an editable control. A hidden password refuses.
std::optional<QString> TextoACopiar(const QWidget *pControle)
{
    if (const auto *edit = qobject_cast<const TPNEdit *>(pControle)) {
        if (!Bloqueado(*edit, edit->isReadOnly()))
            return std::nullopt;
        if (edit->echoMode() != QLineEdit::Normal)
            throw TRecusa();
        return edit->text();
    }
    if (const auto *rotulo = qobject_cast<const TPNLabel *>(pControle))
        return rotulo->text();
    if (const auto *memo = qobject_cast<const TPNMemo *>(pControle))
        return Bloqueado(*memo, memo->isReadOnly()) ? std::optional<QString>(memo->toPlainText())
                                                    : std::nullopt;
    if (const auto *combo = qobject_cast<const TPNComboBox *>(pControle))
        return combo->currentText();
    return std::nullopt;
}

} // namespace

bool T_CopyClipboardUtils::AppMessage(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() != QEvent::MouseButtonDblClick
        || static_cast<QMouseEvent *>(pEvento)->button() != Qt::LeftButton)
        return false;
    if (QWidget *controle = ControleDoClique(pObjeto))
        Copiar(controle);
    return false;
}

bool T_CopyClipboardUtils::Copiar(QWidget *pControle)
{
    std::optional<QString> texto;
    try {
        texto = TextoACopiar(pControle);
    } catch (const TRecusa &) {
        TPN_Mensagem::Toast(QStringLiteral("Não é permitido copiar informações sigilosas!"));
        return false;
    }
    if (!texto)
        return false;
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->setText(*texto);
    if (!clipboard->text().isEmpty())
        TPN_Mensagem::Toast(QStringLiteral("Texto copiado para área de transferência!"));
    return true;
}
